#include <optional>
#include <string>
#include <string_view>

#include "services/line_reader.h"

namespace askalot {

namespace {

std::size_t skipPast(std::string_view line, std::size_t from, std::string_view skipped) {
    const std::size_t next = line.find_first_not_of(skipped, from);
    return next == std::string_view::npos ? line.size() : next;
}

}  // namespace

std::optional<std::string> splitField(std::string_view line) {
    const std::size_t start = skipPast(line, 0, " \t\n");
    if (start == line.size()) return std::string();

    if (line[start] == '"') {
        const std::size_t close = line.find('"', start + 1);
        if (close == std::string_view::npos) return std::string(line.substr(start + 1));
        // After the closing mark only blanks and tabs may follow.
        if (skipPast(line, close + 1, " \t") != line.size()) return std::nullopt;
        return std::string(line.substr(start + 1, close - start - 1));
    }

    // A comma would start a second field, and the line holds one.
    if (line.find(',', start) != std::string_view::npos) return std::nullopt;
    std::string_view field = line.substr(start);
    field.remove_suffix(field.size() - (field.find_last_not_of(' ') + 1));
    return std::string(field);
}

}  // namespace askalot
