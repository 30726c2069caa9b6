#pragma once
// A failure of SDL that the program cannot go on without (no display, no renderer), carrying SDL's
// own explanation.

#include <stdexcept>
#include <string>

namespace askalot {

class SdlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "what: SDL's message"
[[noreturn]] void throwSdlError(const std::string& what);

}  // namespace askalot
