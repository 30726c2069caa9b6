/*
 * Maps the path's last extension, put in lower case, to a container: "RUN.MP4" gives Mp4, while
 * "run.mp4.bak" or a name without an extension gives nothing.
 */
#include "video/video_container.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace askalot {

std::optional<VideoContainer> videoContainerOf(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".mp4") return VideoContainer::Mp4;
    if (extension == ".webm") return VideoContainer::WebM;
    if (extension == ".gif") return VideoContainer::Gif;
    return std::nullopt;
}

}  // namespace askalot
