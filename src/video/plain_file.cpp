/*
 * Judges what the path leads to, through symbolic links, so a directory or device is refused while
 * a missing file passes.
 */
#include "video/plain_file.h"

#include "video/video_failure.h"

namespace askalot {

void refuseAllButPlainFiles(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        throw VideoFailure("cannot write the video " + path.string() + ": not a plain file");
    }
}

}  // namespace askalot
