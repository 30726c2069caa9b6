#pragma once
// A video that cannot be written: a path that cannot be opened, an encoder that fails, a full disk.

#include <stdexcept>
#include <string>

namespace askalot {

struct VideoFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws VideoFailure("<what>: <FFmpeg's words for result>") when result is an FFmpeg error code.
int checkAv(int result, const std::string& what);

}  // namespace askalot
