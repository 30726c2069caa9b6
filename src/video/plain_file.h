#pragma once
// Only a file that is not there yet, or a plain file, is written as a video, and so only such a file is ever
// removed after a failed run.

#include <filesystem>

namespace askalot {

// Throws VideoFailure when something other than a plain file is at `path`.
void refuseAllButPlainFiles(const std::filesystem::path& path);

}  // namespace askalot
