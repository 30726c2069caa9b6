#pragma once
// Presses that the page hands to the program besides its key events: the keys of its key row, the text of
// its editable element (an on-screen keyboard, an input method, a paste), and the keys typed after the run
// was started but before the program listened. The page keeps them in Module.pageInputs until the program
// takes them; each goes the way a key event of the page goes.

namespace askalot {

class WebPlatform;

// From now on the page's presses go to `platform`, beginning with those it has kept.
void listenToPageInputs(WebPlatform& platform);
// The program no longer listens: the page keeps what comes for the next run.
void stopListeningToPageInputs();

}  // namespace askalot
