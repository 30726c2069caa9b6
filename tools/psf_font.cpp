/*
 * Loads bitmap fonts by decompressing a file into memory, picking a parser from the leading magic
 * bytes and filling one PsfFont. A single Reader passes through the parsing steps, and its
 * position carries their order: header, glyph bitmaps, then the optional unicode table. The table
 * has to come after the glyphs because its entries carry no glyph numbers and are matched to the
 * loaded glyphs by counting. A failed check throws, so no half-filled font is returned.
 */
#include "psf_font.h"

#include <algorithm>
#include <stdexcept>
#include <zlib.h>

#include "machine/utf8.h"

namespace askalot {
namespace {

constexpr uint8_t kPsf1Magic[] = {0x36, 0x04};
constexpr uint8_t kPsf2Magic[] = {0x72, 0xb5, 0x4a, 0x86};
constexpr uint8_t kPsf1Has512Glyphs = 0x01;
constexpr uint8_t kPsf1HasTable = 0x02;
constexpr uint8_t kPsf1HasSequences = 0x04;
constexpr uint32_t kPsf2HasTable = 0x01;

// Reads little-endian fields and fails, naming the font, instead of running past its end.
class Reader {
public:
    // Keeps a view and a reference rather than copies, so both the data and the name must outlive
    // the reader.
    Reader(std::span<const uint8_t> data, const std::string& name) : data_(data), name_(name) {}

    bool startsWith(std::span<const uint8_t> magic) const {
        return data_.size() >= magic.size() && std::equal(magic.begin(), magic.end(), data_.begin());
    }
    std::span<const uint8_t> take(std::size_t count) {
        // position_ never exceeds the size, so this subtraction cannot wrap, whereas position_ +
        // count could for a huge count.
        if (count > data_.size() - position_) fail("is cut short");
        std::span<const uint8_t> bytes = data_.subspan(position_, count);
        position_ += count;
        return bytes;
    }
    uint8_t byte() { return take(1)[0]; }
    uint8_t peek() const {
        if (position_ == data_.size()) fail("is cut short");
        return data_[position_];
    }
    std::span<const uint8_t> rest() const { return data_.subspan(position_); }
    uint16_t u16() {
        std::span<const uint8_t> b = take(2);
        return static_cast<uint16_t>(b[0] | b[1] << 8);
    }
    uint32_t u32() {
        std::span<const uint8_t> b = take(4);
        // Bytes are widened first because a plain byte promotes to signed int, where 0x80 << 24
        // would not fit.
        return uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
    }
    void seek(std::size_t position) {
        if (position > data_.size()) fail("is cut short");
        position_ = position;
    }
    [[noreturn]] void fail(const std::string& why) const { throw std::runtime_error(name_ + " " + why); }

private:
    std::span<const uint8_t> data_;
    const std::string& name_;
    std::size_t position_ = 0;
};

void readGlyphs(Reader& in, PsfFont& font, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        std::span<const uint8_t> rows = in.take(static_cast<std::size_t>(font.height));
        font.glyphs.emplace_back(rows.begin(), rows.end());
    }
}

// Each glyph's entry lists 16-bit code points, then sequences each led by 0xFFFE, and ends with 0xFFFF.
void readPsf1Table(Reader& in, PsfFont& font) {
    for (std::size_t glyph = 0; glyph < font.glyphs.size(); ++glyph) {
        bool inSequences = false;
        for (uint16_t code = in.u16(); code != 0xFFFF; code = in.u16()) {
            if (code == 0xFFFE) inSequences = true;
            // emplace keeps an existing entry, so a code point listed for glyphs 3 and 9 stays
            // with 3.
            if (!inSequences) font.glyphOf.emplace(code, glyph);
        }
    }
}

char32_t readUtf8(Reader& in) {
    const std::span<const uint8_t> rest = in.rest();
    // Decodes from a view that leaves the position alone; only a valid character's own bytes are
    // then consumed.
    const Utf8Char next = firstUtf8Char({reinterpret_cast<const char*>(rest.data()), rest.size()});
    if (next.length == 0) in.fail("has a broken unicode table");
    in.take(next.length);
    return next.codePoint;
}

// Each glyph's entry lists UTF-8 characters, then sequences each led by 0xFE, and ends with 0xFF.
void readPsf2Table(Reader& in, PsfFont& font) {
    for (std::size_t glyph = 0; glyph < font.glyphs.size(); ++glyph) {
        bool inSequences = false;
        // 0xFE and 0xFF never occur in UTF-8, so one peeked byte tells a marker from a character.
        for (uint8_t lead = in.peek(); lead != 0xFF; lead = in.peek()) {
            if (lead == 0xFE) {
                in.take(1);
                inSequences = true;
                continue;
            }
            // Characters inside sequences are still decoded, to step past them, but not recorded.
            const char32_t code = readUtf8(in);
            if (!inSequences) font.glyphOf.emplace(code, glyph);
        }
        in.take(1);
    }
}

PsfFont parsePsf1(Reader& in, PsfFont font) {
    in.take(2);
    uint8_t mode = in.byte();
    font.height = in.byte();
    if (font.height == 0) in.fail("has glyphs 0 rows high");
    // With one byte per row, 256 glyphs of 16 rows take 4096 bytes.
    readGlyphs(in, font, (mode & kPsf1Has512Glyphs) ? 512 : 256);
    if (mode & (kPsf1HasTable | kPsf1HasSequences)) readPsf1Table(in, font);
    return font;
}

PsfFont parsePsf2(Reader& in, PsfFont font) {
    in.take(4);
    in.u32();  // version
    uint32_t headerSize = in.u32();
    uint32_t flags = in.u32();
    uint32_t count = in.u32();
    uint32_t bytesPerGlyph = in.u32();
    uint32_t height = in.u32();
    uint32_t width = in.u32();
    // 8 pixels fill one byte, so a 16-row glyph must take exactly 16 bytes.
    if (width != 8 || height == 0 || height > 255 || bytesPerGlyph != height) in.fail("is not a font 8 pixels wide");
    // The magic and the seven fields above fill 32 bytes; a smaller size would place glyphs inside
    // them.
    if (headerSize < 32) in.fail("has a broken header");
    font.height = static_cast<int>(height);
    // A longer header is accepted, and its extra bytes are skipped.
    in.seek(headerSize);
    if (count > 65536) in.fail("claims too many glyphs");
    readGlyphs(in, font, count);
    if (flags & kPsf2HasTable) readPsf2Table(in, font);
    return font;
}

}  // namespace

std::span<const uint8_t> PsfFont::find(char32_t codePoint) const {
    auto found = glyphOf.find(codePoint);
    if (found == glyphOf.end()) return {};
    // The span borrows the font's own storage, so it is valid only while the font lives and its
    // glyphs stay unchanged.
    return glyphs[found->second];
}

PsfFont parsePsfFont(std::span<const uint8_t> data, const std::string& name) {
    Reader in(data, name);
    PsfFont font;
    font.name = name;
    if (in.startsWith(kPsf1Magic)) return parsePsf1(in, std::move(font));
    if (in.startsWith(kPsf2Magic)) return parsePsf2(in, std::move(font));
    in.fail("is not a PSF font");
}

PsfFont readPsfFont(const std::string& gzipPath) {
    gzFile file = gzopen(gzipPath.c_str(), "rb");
    if (!file) throw std::runtime_error("cannot open " + gzipPath + " (is the console-data package installed?)");
    std::vector<uint8_t> data;
    uint8_t buffer[16384];
    int got = 0;
    while ((got = gzread(file, buffer, sizeof buffer)) > 0) data.insert(data.end(), buffer, buffer + got);
    // gzread gives 0 at the end and -1 on error; the result is kept so the file is closed before
    // throwing.
    bool failed = got < 0;
    gzclose(file);
    if (failed) throw std::runtime_error("cannot read " + gzipPath);
    return parsePsfFont(data, gzipPath);
}

}  // namespace askalot
