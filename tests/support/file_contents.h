#pragma once
// A whole file as a text, for tests that check what a run wrote.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace askalot::testing {

inline std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace askalot::testing
