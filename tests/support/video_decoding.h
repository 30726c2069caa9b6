#pragma once
// Reads a video file back for the recording tests: its streams' properties, the pictures shown at chosen
// times, and the whole sound as samples. Every time counts from the start of the picture stream.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace askalot::testing {

struct DecodedPicture {
    double time = 0;       // what was asked for
    double frameTime = 0;  // the frame shown then began at this time
    int width = 0;
    int height = 0;
    // YUV 4:2:0 pictures as the decoder gives them: the Y plane, then the U and V planes of half the width and
    // height. Any other picture as RGB: 3 bytes a pixel, row by row.
    bool yuv = false;
    std::vector<uint8_t> y, u, v;
    std::vector<uint8_t> rgb;
};

struct DecodedVideo {
    std::string format;      // the demuxer's name, e.g. "mov,mp4,m4a,3gp,3g2,mj2"
    std::string videoCodec;  // "h264", "vp9", "gif"
    std::string pixelFormat;
    int width = 0;
    int height = 0;
    int frames = 0;
    double videoEnd = 0;             // the last frame's end
    std::vector<double> frameTimes;  // every frame's start, in order
    std::vector<double> keyFrames;   // the key frames' starts, as the container marks them
    std::string audioCodec;          // empty without sound
    int sampleRate = 0;
    int channels = 0;
    double audioStart = 0;
    std::vector<float> audio;              // from audioStart, the first channel
    std::vector<DecodedPicture> pictures;  // one for each time asked for, in the order of time
};

// Throws std::runtime_error when the file cannot be read.
DecodedVideo decodeVideo(const std::filesystem::path& path, const std::vector<double>& pictureTimes = {});

// The pictures a player shows when it jumps to each time, one jump after another, as players do: by the
// container's index to the last key frame it lists at or before the time, then decoding on to the time. Where
// the first frame decoded lies after the time, that frame is what the player shows.
std::vector<DecodedPicture> jumpTo(const std::filesystem::path& path, const std::vector<double>& times);

}  // namespace askalot::testing
