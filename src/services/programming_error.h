#pragma once
// The program passes the services only valid arguments; anything else is a fault of the program itself.
// It is reported with a clear message on standard error (and stops a debug build), and the service then
// leaves the rest of its work undone rather than read out of bounds or loop.

#include <string_view>

namespace askalot {

void reportProgrammingError(std::string_view what, std::string_view text, std::size_t position);

}  // namespace askalot
