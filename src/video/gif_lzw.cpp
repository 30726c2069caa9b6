#include "video/gif_lzw.h"

#include <array>
#include <memory>

namespace askalot {
namespace {

constexpr int kLargestCodeSize = 12;
constexpr int kCodes = 1 << kLargestCodeSize;

// Codes of varying width, packed from the lowest bit up.
class CodeWriter {
public:
    explicit CodeWriter(std::vector<uint8_t>& out) : out_(out) {}
    void put(int code, int size) {
        held_ |= static_cast<uint32_t>(code) << count_;
        count_ += size;
        for (; count_ >= 8; count_ -= 8, held_ >>= 8) out_.push_back(static_cast<uint8_t>(held_));
    }
    void flush() {
        if (count_ > 0) out_.push_back(static_cast<uint8_t>(held_));
    }

private:
    std::vector<uint8_t>& out_;
    uint32_t held_ = 0;
    int count_ = 0;
};

// The strings so far, each known by the code of its prefix and its last index: a hash table with room to spare,
// so that a search seldom goes past its first slot.
class StringTable {
public:
    static constexpr int kMissing = -1;
    void clear() { keys_.fill(kEmpty); }
    int find(int prefix, uint8_t index) const {
        const uint32_t key = keyOf(prefix, index);
        for (uint32_t slot = slotOf(key);; slot = (slot + 1) & kMask) {
            if (keys_[slot] == key) return codes_[slot];
            if (keys_[slot] == kEmpty) return kMissing;
        }
    }
    void add(int prefix, uint8_t index, int code) {
        const uint32_t key = keyOf(prefix, index);
        uint32_t slot = slotOf(key);
        while (keys_[slot] != kEmpty) slot = (slot + 1) & kMask;
        keys_[slot] = key;
        codes_[slot] = static_cast<uint16_t>(code);
    }

private:
    static constexpr int kSlotBits = kLargestCodeSize + 2;
    static constexpr uint32_t kSlots = 1u << kSlotBits;
    static constexpr uint32_t kMask = kSlots - 1;
    static constexpr uint32_t kEmpty = ~0u;
    static uint32_t keyOf(int prefix, uint8_t index) { return static_cast<uint32_t>(prefix) << 8 | index; }
    static uint32_t slotOf(uint32_t key) { return (key * 2654435761u) >> (32 - kSlotBits); }
    std::array<uint32_t, kSlots> keys_{};
    std::array<uint16_t, kSlots> codes_{};
};

}  // namespace

std::vector<uint8_t> compressGifLzw(std::span<const uint8_t> indexes, int minimumCodeSize) {
    const int clearCode = 1 << minimumCodeSize;
    const int endCode = clearCode + 1;
    std::vector<uint8_t> out;
    out.reserve(indexes.size() / 8 + 16);
    CodeWriter writer(out);
    const auto table = std::make_unique<StringTable>();
    table->clear();
    int codeSize = minimumCodeSize + 1;
    int nextCode = endCode + 1;
    writer.put(clearCode, codeSize);
    if (!indexes.empty()) {
        int prefix = indexes[0];
        for (const uint8_t index : indexes.subspan(1)) {
            const int found = table->find(prefix, index);
            if (found != StringTable::kMissing) {
                prefix = found;
                continue;
            }
            writer.put(prefix, codeSize);
            table->add(prefix, index, nextCode);
            // The decoder learns each string a code later than this side, and so widens its codes when the
            // string it learns has the code one below the next power of two: here, on reaching that power.
            if (nextCode == 1 << codeSize && codeSize < kLargestCodeSize) ++codeSize;
            if (++nextCode == kCodes) {
                writer.put(clearCode, codeSize);
                table->clear();
                codeSize = minimumCodeSize + 1;
                nextCode = endCode + 1;
            }
            prefix = index;
        }
        writer.put(prefix, codeSize);
        // The decoder learns one more string from the last code, which may widen the end code.
        if (nextCode == 1 << codeSize && codeSize < kLargestCodeSize) ++codeSize;
    }
    writer.put(endCode, codeSize);
    writer.flush();
    return out;
}

}  // namespace askalot
