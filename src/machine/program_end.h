#pragma once
// Ending the run unwinds to main with this exception, so that the window, the audio device and the
// terminal are restored by destructors.

namespace askalot {

struct ProgramEnd {
    int status = 0;
};

}  // namespace askalot
