/*
 * Prints the fault, then asserts; with NDEBUG defined it returns to the caller.
 */
#include "services/programming_error.h"

#include <cassert>
#include <cstdio>

namespace askalot {

void reportProgrammingError(std::string_view what, std::string_view text, std::size_t position) {
    // The precisions bound the views, which need not end in a null.
    std::fprintf(stderr, "askalot: programming error: %.*s in \"%.*s\" at position %zu\n",
                 static_cast<int>(what.size()), what.data(), static_cast<int>(text.size()), text.data(), position + 1);
    assert(!"programming error");
}

}  // namespace askalot
