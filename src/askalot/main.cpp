// askalot: the program in a window.

#include "askalot/window_program.h"

int main() { return askalot::runInWindow("askalot"); }
