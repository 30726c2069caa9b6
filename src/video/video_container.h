#pragma once
// The kinds of video the runner writes, told by the file's extension.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace askalot {

enum class VideoContainer : uint8_t {
    Mp4,   // H.264 and AAC
    WebM,  // VP9 and Opus
    Gif,   // the picture alone, in the colour registers' exact colours
};

// ".mp4", ".webm" or ".gif", in any case.
std::optional<VideoContainer> videoContainerOf(const std::filesystem::path& path);

}  // namespace askalot
