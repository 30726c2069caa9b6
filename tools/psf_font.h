#pragma once
// A console font in the PSF1 or PSF2 format, gzip-compressed as Debian's console-data ships it.
// Only fonts 8 pixels wide are read: every glyph row is one byte, the leftmost pixel in the top bit.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace askalot {

struct PsfFont {
    std::string name;
    int height = 0;
    std::vector<std::vector<uint8_t>> glyphs;
    // From the font's unicode table: the first glyph listed for each single code point.
    std::map<char32_t, std::size_t> glyphOf;

    // The rows of the glyph that shows `codePoint`, or an empty span if the font has none.
    std::span<const uint8_t> find(char32_t codePoint) const;
};

// Throws std::runtime_error, naming `name`, if the data is not a whole PSF font 8 pixels wide.
PsfFont parsePsfFont(std::span<const uint8_t> data, const std::string& name);
// Throws std::runtime_error if the file cannot be read or holds no such font.
PsfFont readPsfFont(const std::string& gzipPath);

}  // namespace askalot
