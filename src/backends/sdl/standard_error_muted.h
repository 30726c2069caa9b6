#pragma once
// Standard error sent to nowhere for a while: the libraries under SDL (ALSA, Wayland) report a missing
// sound card or display there by themselves, in many lines; the program says it once, in its own line.

namespace askalot {

class StandardErrorMuted {
public:
    StandardErrorMuted();
    ~StandardErrorMuted();
    StandardErrorMuted(const StandardErrorMuted&) = delete;
    StandardErrorMuted& operator=(const StandardErrorMuted&) = delete;

private:
    int saved_;  // the real standard error, -1 if it could not be kept
};

}  // namespace askalot
