#pragma once
// The speaker's music: tune strings and tones, queued on the sound queue, with the waiting rules of
// foreground playing. The tune settings carry over from one call to the next.

#include <map>
#include <string>
#include <string_view>

namespace askalot {

class SoundQueue;
class Keyboard;

enum class Articulation : uint8_t { Normal, Legato, Staccato };

struct TuneSettings {
    int tempo = 120;  // quarter notes per minute
    int length = 4;   // 4 is a quarter note
    int octave = 4;
    Articulation articulation = Articulation::Normal;
    bool foreground = true;
};

class TunePlayer {
public:
    TunePlayer(SoundQueue& queue, Keyboard& keyboard);

    // The texts that an X command can reference: "X" then the name, then ";" (as in "XSCALE;").
    void defineText(std::string name, std::string text);

    void play(std::string_view tune);
    void tone(int frequency, float clockTicks);
    // The short signal of the line editor and the keyboard.
    void beep();

    const TuneSettings& settings() const { return settings_; }

private:
    void queue(uint16_t frequency, uint32_t queueTicks);
    void waitUntilQuiet();
    void waitForRoom();

    SoundQueue& queue_;
    Keyboard& keyboard_;
    TuneSettings settings_;
    std::map<std::string, std::string, std::less<>> texts_;
};

// The pitch of a note (semitone 0 = C to 11 = B) in an octave 0 to 6, in Hz.
int noteFrequency(int semitone, int octave);

}  // namespace askalot
