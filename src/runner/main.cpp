// askalot-headless: the program on a virtual clock, with keys from a script (see README.md).

#include <iostream>
#include <string_view>
#include <vector>

#include "runner/headless_command.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return askalot::runHeadlessCommand(arguments, std::cin, std::cerr);
}
