/*
 * Walks text one UTF-8 sequence at a time and stops at the first that is cut short or ill formed.
 */
#include "engine/nrbf/Utf8.h"

#include <cstdint>

namespace engine::nrbf {

namespace {

bool Continuation(std::uint8_t b) {
    return (b & 0xc0) == 0x80;
}

// Length of the well-formed sequence starting at i, or 0.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    auto at = [&](std::size_t k) { return static_cast<std::uint8_t>(text[i + k]); };
    std::uint8_t lead = at(0);
    std::size_t left = text.size() - i;
    if (lead < 0x80) return 1;
    // Leads 0xc0 and 0xc1 could only spell values below 0x80, so they fall through to 0. Testing
    // left first keeps at(1) inside the text.
    if (lead >= 0xc2 && lead <= 0xdf) return left >= 2 && Continuation(at(1)) ? 2 : 0;
    if (lead >= 0xe0 && lead <= 0xef) {
        if (left < 3 || !Continuation(at(1)) || !Continuation(at(2))) return 0;
        if (lead == 0xe0 && at(1) < 0xa0) return 0; // overlong
        if (lead == 0xed && at(1) > 0x9f) return 0; // surrogate
        return 3;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        if (left < 4 || !Continuation(at(1)) || !Continuation(at(2)) || !Continuation(at(3))) return 0;
        if (lead == 0xf0 && at(1) < 0x90) return 0; // overlong
        if (lead == 0xf4 && at(1) > 0x8f) return 0; // past U+10FFFF
        return 4;
    }
    return 0;
}

} // namespace

std::size_t FirstInvalidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto length = SequenceLength(text, i);
        // For the bytes 61 C3, 61 gives length 1, then C3 has no byte after it and gives 0, so the
        // result is 1.
        if (length == 0) return i;
        i += length;
    }
    return std::string_view::npos;
}

} // namespace engine::nrbf
