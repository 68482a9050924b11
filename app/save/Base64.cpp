/*
 * Converts bytes to padded base64 text and back, working in groups of three bytes and four
 * characters. Encoding cannot fail on its input, while decoding throws at the first problem and so
 * never returns partial data. Empty input gives empty output both ways.
 */
#include "app/save/Base64.h"

#include <array>
#include <stdexcept>

namespace app::save {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> ReverseAlphabet() {
    std::array<int, 256> values{};
    // -1 marks bytes outside the alphabet; zero would not do, as it is the value of 'A'.
    values.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        values.at(std::uint8_t(kAlphabet[i])) = int(i);
    return values;
}

} // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Bytes fill the 24 bits from the top and missing ones stay zero: the single byte 0x4D
        // yields the indices 19 and 16, then two pads, "TQ==".
        std::uint32_t group = std::uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) group |= std::uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) group |= bytes[i + 2];
        out += kAlphabet[group >> 18 & 63];
        out += kAlphabet[group >> 12 & 63];
        out += i + 1 < bytes.size() ? kAlphabet[group >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[group & 63] : '=';
    }
    return out;
}

std::vector<std::uint8_t> Base64Decode(std::string_view text) {
    static constexpr auto kValues = ReverseAlphabet();
    if (text.size() % 4 != 0) throw std::invalid_argument("base64 text length is not a multiple of 4");
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        // Padding counts only in the final group; an '=' earlier looks up as -1 and is rejected.
        int padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        std::uint32_t group = 0;
        for (int k = 0; k < 4; ++k) {
            int value = k >= 4 - padding ? 0 : kValues.at(std::uint8_t(text[i + std::size_t(k)]));
            if (value < 0) throw std::invalid_argument("base64 text has a character outside the alphabet");
            group = group << 6 | std::uint32_t(value);
        }
        if (padding == 1 && text[i + 2] == '=') throw std::invalid_argument("base64 padding is malformed");
        out.push_back(std::uint8_t(group >> 16));
        if (padding < 2) out.push_back(std::uint8_t(group >> 8));
        if (padding < 1) out.push_back(std::uint8_t(group));
    }
    return out;
}

} // namespace app::save
