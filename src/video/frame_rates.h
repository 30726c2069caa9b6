#pragma once
// The video's frame rates, in frames a second of the run's virtual time, and what the writer's arithmetic
// needs of them.

#include <chrono>
#include <cstdint>

#include "video/video_container.h"

namespace askalot {

inline constexpr int kFramesPerSecond = 60;
// GIF delays count hundredths of a second, and its players stretch any delay under two of them.
inline constexpr int kGifFramesPerSecond = 50;

// The writer finds the frames before a moment by counting in three-hundredths of a second (the frame of a
// moment is a whole number of them), so each rate must divide 300.
using FrameClockUnits = std::chrono::duration<int64_t, std::ratio<1, 300>>;
static_assert(FrameClockUnits::period::den % kFramesPerSecond == 0);
static_assert(FrameClockUnits::period::den % kGifFramesPerSecond == 0);
// A GIF frame lasts a whole number of hundredths of a second.
static_assert(100 % kGifFramesPerSecond == 0);
inline constexpr int kGifFrameDelayCentiseconds = 100 / kGifFramesPerSecond;

constexpr int framesPerSecondOf(VideoContainer container) {
    return container == VideoContainer::Gif ? kGifFramesPerSecond : kFramesPerSecond;
}

}  // namespace askalot
