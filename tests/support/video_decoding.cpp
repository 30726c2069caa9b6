/*
 * Decodes video files through FFmpeg in two ways. One reads the whole file once, collecting stream
 * properties, frame times, sound samples and the pictures shown at the wanted times; the other
 * seeks to each time first and decodes from where the seek lands. Both keep the latest frame in
 * hand until the next one arrives, because only then is it known how long the frame was showing,
 * and both drain the decoder at the end to get the frames it still holds back.
 */
#include "support/video_decoding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

namespace askalot::testing {
namespace {

// FFmpeg reports failure as a negative number; zero and positive results, such as stream indexes,
// pass.
void check(int result, const char* what) {
    if (result < 0) throw std::runtime_error(what);
}

// Closes the input on every way out, including a thrown check; closing does nothing while the
// pointer is still null.
struct Demuxer {
    AVFormatContext* format = nullptr;
    ~Demuxer() { avformat_close_input(&format); }
};

struct Decoder {
    AVCodecContext* context = nullptr;
    ~Decoder() { avcodec_free_context(&context); }
};

// The stream's parameters must be copied into the context before it is opened, since the decoder
// sets itself up from them.
void openDecoder(Decoder& decoder, const AVStream* stream) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (codec == nullptr) throw std::runtime_error("no decoder");
    decoder.context = avcodec_alloc_context3(codec);
    check(avcodec_parameters_to_context(decoder.context, stream->codecpar), "bad stream");
    decoder.context->pkt_timebase = stream->time_base;
    // Pictures on several threads: the tests decode a good many of them.
    decoder.context->thread_count = 0;
    check(avcodec_open2(decoder.context, codec, nullptr), "cannot open the decoder");
}

// Rows in a frame may be padded, so they are copied one at a time into a tight plane. With width
// 320 and a line size of 384, row 2 is read from byte 768 and written at 640.
std::vector<uint8_t> planeOf(const AVFrame& frame, int plane, int width, int height) {
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = frame.data[plane] + static_cast<std::ptrdiff_t>(y) * frame.linesize[plane];
        std::copy(row, row + width, pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    return pixels;
}

// YUV planes are copied as decoded, without colour conversion, so a comparison sees the decoder's
// own values.
DecodedPicture pictureOf(const AVFrame& frame, double time, double frameTime) {
    DecodedPicture picture;
    picture.time = time;
    picture.frameTime = frameTime;
    picture.width = frame.width;
    picture.height = frame.height;
    const auto format = static_cast<AVPixelFormat>(frame.format);
    if (format == AV_PIX_FMT_YUV420P) {
        picture.yuv = true;
        picture.y = planeOf(frame, 0, frame.width, frame.height);
        picture.u = planeOf(frame, 1, frame.width / 2, frame.height / 2);
        picture.v = planeOf(frame, 2, frame.width / 2, frame.height / 2);
        return picture;
    }
    // The GIF decoder's pictures: B, G, R, A bytes.
    if (format != AV_PIX_FMT_BGRA) throw std::runtime_error("unexpected picture");
    picture.rgb.reserve(static_cast<std::size_t>(frame.width) * frame.height * 3);
    for (int y = 0; y < frame.height; ++y) {
        const uint8_t* row = frame.data[0] + static_cast<std::ptrdiff_t>(y) * frame.linesize[0];
        for (int x = 0; x < frame.width; ++x) {
            // Reorders to R, G, B and drops alpha: bytes 10, 20, 30, 255 become 30, 20, 10.
            picture.rgb.insert(picture.rgb.end(), {row[x * 4 + 2], row[x * 4 + 1], row[x * 4]});
        }
    }
    return picture;
}

}  // namespace

DecodedVideo decodeVideo(const std::filesystem::path& path, const std::vector<double>& pictureTimes) {
    Demuxer demuxer;
    check(avformat_open_input(&demuxer.format, path.c_str(), nullptr, nullptr), "cannot open the video");
    check(avformat_find_stream_info(demuxer.format, nullptr), "cannot read the streams");
    const int videoIndex = av_find_best_stream(demuxer.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    check(videoIndex, "no picture");
    // This index is not checked, because a file without sound is valid; a negative index then
    // matches no packet.
    const int audioIndex = av_find_best_stream(demuxer.format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    const AVStream* videoStream = demuxer.format->streams[videoIndex];

    DecodedVideo video;
    video.format = demuxer.format->iformat->name;
    video.videoCodec = avcodec_get_name(videoStream->codecpar->codec_id);
    video.pixelFormat = av_get_pix_fmt_name(static_cast<AVPixelFormat>(videoStream->codecpar->format));
    video.width = videoStream->codecpar->width;
    video.height = videoStream->codecpar->height;
    Decoder picture;
    openDecoder(picture, videoStream);
    Decoder sound;
    const AVStream* audioStream = nullptr;
    if (audioIndex >= 0) {
        audioStream = demuxer.format->streams[audioIndex];
        video.audioCodec = avcodec_get_name(audioStream->codecpar->codec_id);
        video.sampleRate = audioStream->codecpar->sample_rate;
        video.channels = audioStream->codecpar->ch_layout.nb_channels;
        openDecoder(sound, audioStream);
    }

    // Times count from the picture's start, which a container may have moved for the sound's encoder delay.
    const double origin = videoStream->start_time == AV_NOPTS_VALUE
                              ? 0.0
                              : static_cast<double>(videoStream->start_time) * av_q2d(videoStream->time_base);
    // The frames go by once, in time order, so the wanted times are sorted to be served by a
    // single forward walk. The pictures therefore come back in order of time, not in the caller's
    // order.
    std::vector<double> wanted = pictureTimes;
    std::sort(wanted.begin(), wanted.end());
    std::size_t nextWanted = 0;
    std::unique_ptr<AVFrame, void (*)(AVFrame*)> frame(av_frame_alloc(), [](AVFrame* f) { av_frame_free(&f); });
    std::unique_ptr<AVFrame, void (*)(AVFrame*)> held(av_frame_alloc(), [](AVFrame* f) { av_frame_free(&f); });
    bool holding = false;
    double heldTime = 0;
    bool audioStarted = false;

    // A frame shows from its time until the next; a wanted time is served by the last frame at or before it.
    const auto takePicture = [&](double end) {
        if (!holding) return;
        // The end is exclusive: with frames at 0.0 and 0.1, a wanted time of 0.1 is left for the
        // second frame.
        while (nextWanted < wanted.size() && wanted[nextWanted] < end) {
            if (wanted[nextWanted] >= heldTime) {
                video.pictures.push_back(pictureOf(*held, wanted[nextWanted], heldTime));
            }
            ++nextWanted;
        }
    };
    const auto receive = [&](Decoder& decoder, const AVStream* stream) {
        // One packet may yield no frame or several, so this takes frames until the decoder returns
        // a negative result, which it also does when it merely needs more input.
        while (avcodec_receive_frame(decoder.context, frame.get()) >= 0) {
            const int64_t stamp = frame->pts != AV_NOPTS_VALUE ? frame->pts : frame->best_effort_timestamp;
            const double time = static_cast<double>(stamp) * av_q2d(stream->time_base) - origin;
            if (stream == videoStream) {
                // The held frame must serve its times before it is replaced below, as the new
                // frame's start is the held one's end.
                takePicture(time);
                ++video.frames;
                video.frameTimes.push_back(time);
                const double duration = static_cast<double>(frame->pkt_duration) * av_q2d(stream->time_base);
                video.videoEnd = std::max(video.videoEnd, time + duration);
                av_frame_unref(held.get());
                // This shares the reference-counted pixel buffers instead of copying them; the
                // target has to be unreferenced first or its old buffers would leak.
                av_frame_ref(held.get(), frame.get());
                holding = true;
                heldTime = time;
            } else {
                // Measured from the picture's start, so it is negative when the sound begins
                // earlier.
                if (!audioStarted) video.audioStart = time;
                audioStarted = true;
                const auto* samples = reinterpret_cast<const float*>(frame->extended_data[0]);
                if (frame->format != AV_SAMPLE_FMT_FLTP && frame->format != AV_SAMPLE_FMT_FLT) {
                    throw std::runtime_error("unexpected sample format");
                }
                // Packed samples interleave the channels, so stereo reads 0, 2, 4 and so on;
                // planar samples have the first channel alone in this plane, hence a step of 1.
                const int step = frame->format == AV_SAMPLE_FMT_FLT ? frame->ch_layout.nb_channels : 1;
                for (int i = 0; i < frame->nb_samples; ++i) video.audio.push_back(samples[i * step]);
            }
            av_frame_unref(frame.get());
        }
    };

    std::unique_ptr<AVPacket, void (*)(AVPacket*)> packet(av_packet_alloc(), [](AVPacket* p) { av_packet_free(&p); });
    while (av_read_frame(demuxer.format, packet.get()) >= 0) {
        if (packet->stream_index == videoIndex) {
            if ((packet->flags & AV_PKT_FLAG_KEY) != 0) {
                // The flag and time come from the packet, so this records what the container
                // marks, not what the decoder finds.
                video.keyFrames.push_back(static_cast<double>(packet->pts) * av_q2d(videoStream->time_base) - origin);
            }
            check(avcodec_send_packet(picture.context, packet.get()), "cannot decode the picture");
            // Emptying the decoder after each packet keeps it ready for the next; a full one would
            // refuse the packet, and the check would throw.
            receive(picture, videoStream);
        } else if (packet->stream_index == audioIndex) {
            check(avcodec_send_packet(sound.context, packet.get()), "cannot decode the sound");
            receive(sound, audioStream);
        }
        av_packet_unref(packet.get());
    }
    // A null packet tells the decoder that the input has ended, so it releases the frames it kept
    // for reordering or threading.
    avcodec_send_packet(picture.context, nullptr);
    receive(picture, videoStream);
    if (audioStream != nullptr) {
        avcodec_send_packet(sound.context, nullptr);
        receive(sound, audioStream);
    }
    // No later frame closes the last one, so its own end does.
    takePicture(video.videoEnd);
    return video;
}

// Works in two passes: the first only finds where each jump lands, the second decodes once per
// landing place. Results are stored by index, so they keep the order of `times`.
std::vector<DecodedPicture> jumpTo(const std::filesystem::path& path, const std::vector<double>& times) {
    Demuxer demuxer;
    check(avformat_open_input(&demuxer.format, path.c_str(), nullptr, nullptr), "cannot open the video");
    check(avformat_find_stream_info(demuxer.format, nullptr), "cannot read the streams");
    const int videoIndex = av_find_best_stream(demuxer.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    check(videoIndex, "no picture");
    const AVStream* stream = demuxer.format->streams[videoIndex];
    const double origin = stream->start_time == AV_NOPTS_VALUE
                              ? 0.0
                              : static_cast<double>(stream->start_time) * av_q2d(stream->time_base);
    Decoder decoder;
    openDecoder(decoder, stream);
    std::unique_ptr<AVFrame, void (*)(AVFrame*)> frame(av_frame_alloc(), [](AVFrame* f) { av_frame_free(&f); });
    std::unique_ptr<AVPacket, void (*)(AVPacket*)> packet(av_packet_alloc(), [](AVPacket* p) { av_packet_free(&p); });
    const auto jump = [&](double time) {
        // Adds the origin back and converts seconds to stream units: with a time base of 1/1000
        // and an origin of 0.021, time 1.5 becomes 1521.
        const auto target = static_cast<int64_t>(std::llround((time + origin) / av_q2d(stream->time_base)));
        check(av_seek_frame(demuxer.format, videoIndex, target, AVSEEK_FLAG_BACKWARD), "cannot seek");
        // Discards frames left from the previous position and ends the draining state, so that one
        // decoder can serve every landing.
        avcodec_flush_buffers(decoder.context);
    };
    // On true the packet is left filled, and the caller must unreference it; packets of other
    // streams are released here.
    const auto nextVideoPacket = [&] {
        while (av_read_frame(demuxer.format, packet.get()) >= 0) {
            if (packet->stream_index == videoIndex) return true;
            av_packet_unref(packet.get());
        }
        return false;
    };

    // Where each jump lands: the file position of the first picture read after it. Jumps that land alike
    // are served by one decoding from there, as each of them would have decoded the same frames.
    std::map<int64_t, std::vector<std::size_t>> landings;
    for (std::size_t i = 0; i < times.size(); ++i) {
        jump(times[i]);
        if (!nextVideoPacket()) throw std::runtime_error("no picture after a jump");
        // With key frames indexed at 0 and 1, jumps to 0.2 and 0.7 share one entry, while 1.3 gets
        // its own.
        landings[packet->pos].push_back(i);
        av_packet_unref(packet.get());
    }
    std::vector<DecodedPicture> pictures(times.size());
    for (auto& [position, jumps] : landings) {
        // Serving only moves forward through the frames, so the group's jumps must be in ascending
        // time.
        std::sort(jumps.begin(), jumps.end(), [&](std::size_t a, std::size_t b) { return times[a] < times[b]; });
        jump(times[jumps.front()]);
        // Each frame serves the jumps up to the next frame; the first frame also those before it.
        std::size_t next = 0;
        bool first = true;
        std::unique_ptr<AVFrame, void (*)(AVFrame*)> held(av_frame_alloc(), [](AVFrame* f) { av_frame_free(&f); });
        double heldTime = 0;
        const auto serveUntil = [&](double end) {
            // The margin absorbs rounding: for a frame starting at 0.5, a jump to 0.4999999 is not
            // served by the frame before but waits for that one.
            for (; next < jumps.size() && times[jumps[next]] < end - 1e-6; ++next) {
                pictures[jumps[next]] = pictureOf(*held, times[jumps[next]], heldTime);
            }
        };
        const auto receive = [&] {
            // Stops once the last jump is served, leaving the rest of the file undecoded.
            while (next < jumps.size() && avcodec_receive_frame(decoder.context, frame.get()) >= 0) {
                const int64_t stamp = frame->pts != AV_NOPTS_VALUE ? frame->pts : frame->best_effort_timestamp;
                const double at = static_cast<double>(stamp) * av_q2d(stream->time_base) - origin;
                // Nothing is held when the first frame arrives. Jumps before it stay waiting, and
                // the second frame's arrival gives them the first one.
                if (!first) serveUntil(at);
                first = false;
                av_frame_unref(held.get());
                // Moves the buffers over and leaves `frame` empty for the next receive.
                av_frame_move_ref(held.get(), frame.get());
                heldTime = at;
            }
        };
        while (next < jumps.size()) {
            if (!nextVideoPacket()) break;
            check(avcodec_send_packet(decoder.context, packet.get()), "cannot decode the picture");
            av_packet_unref(packet.get());
            receive();
        }
        // Near the end of the file the needed frames may still be inside the decoder, so it is
        // drained here too.
        avcodec_send_packet(decoder.context, nullptr);
        receive();
        if (first) throw std::runtime_error("no picture after a jump");
        // Jumps still waiting lie at or after the last frame's start, or before a lone first
        // frame, and that held frame serves them all.
        serveUntil(std::numeric_limits<double>::infinity());
    }
    return pictures;
}

}  // namespace askalot::testing
