/*
 * Turns a negative FFmpeg result into a thrown VideoFailure and hands any other result back
 * unchanged.
 */
#include "video/video_failure.h"

extern "C" {
#include <libavutil/error.h>
}

namespace askalot {

int checkAv(int result, const std::string& what) {
    if (result >= 0) return result;
    char words[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, words, sizeof words);
    throw VideoFailure(what + ": " + words);
}

}  // namespace askalot
