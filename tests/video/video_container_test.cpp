/*
 * Checks which container a file name selects by its extension, and that a name without a known one
 * gives nullopt.
 */
#include "video/video_container.h"

#include <gtest/gtest.h>

namespace askalot {
namespace {

// Only the last extension counts, so quiz.mp4.txt gives none although it contains .mp4, and
// neither does a bare .mp4.
TEST(VideoContainer, IsToldByTheExtensionInAnyCase) {
    // clang-format off
    const std::pair<const char*, std::optional<VideoContainer>> cases[] = {
        {"quiz.mp4", VideoContainer::Mp4},   {"runs/Quiz.MP4", VideoContainer::Mp4},
        {"quiz.webm", VideoContainer::WebM}, {"quiz.gif", VideoContainer::Gif},
        {"quiz.tar.gif", VideoContainer::Gif}, {"quiz.mp4.txt", std::nullopt},
        {"mp4", std::nullopt},               {".mp4", std::nullopt},
        {"quiz.", std::nullopt},             {"quiz.mkv", std::nullopt},
    };
    // clang-format on
    for (const auto& [name, container] : cases) EXPECT_EQ(videoContainerOf(name), container) << name;
}

}  // namespace
}  // namespace askalot
