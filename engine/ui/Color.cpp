/*
 * Turns colour text into a Color. Names and hex digits both become one packed 32-bit number, red
 * in the highest byte and alpha in the lowest, which is then split into channels from 0 to 1.
 */
#include "engine/ui/Color.h"

#include "engine/core/TextCompare.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace engine {
namespace {

// A name in lower case with its packed colour, alpha included.
struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

// The names a label's colour tags may use, with the web's values for them.
constexpr std::array kNames{
    NamedColor{"aqua", 0x00ffffff},      NamedColor{"black", 0x000000ff},
    NamedColor{"blue", 0x0000ffff},      NamedColor{"brown", 0xa52a2aff},
    NamedColor{"cyan", 0x00ffffff},      NamedColor{"darkblue", 0x0000a0ff},
    NamedColor{"fuchsia", 0xff00ffff},   NamedColor{"green", 0x008000ff},
    NamedColor{"grey", 0x808080ff},      NamedColor{"gray", 0x808080ff},
    NamedColor{"lightblue", 0xadd8e6ff}, NamedColor{"lime", 0x00ff00ff},
    NamedColor{"magenta", 0xff00ffff},   NamedColor{"maroon", 0x800000ff},
    NamedColor{"navy", 0x000080ff},      NamedColor{"olive", 0x808000ff},
    NamedColor{"orange", 0xffa500ff},    NamedColor{"purple", 0x800080ff},
    NamedColor{"red", 0xff0000ff},       NamedColor{"silver", 0xc0c0c0ff},
    NamedColor{"teal", 0x008080ff},      NamedColor{"white", 0xffffffff},
    NamedColor{"yellow", 0xffff00ff},
};

Color fromRgba(std::uint32_t v) {
    // Orange, 0xffa500ff, gives red 1, green 165/255 (about 0.65), blue 0 and alpha 1.
    auto channel = [&](int shift) { return float((v >> shift) & 0xff) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::optional<Color> parseHex(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // Checked beforehand because from_chars stops quietly at the first character that is no digit
    // and would accept the part before it. Eight hex digits just fill the 32 bits, so overflow
    // cannot occur.
    for (char c : digits)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    std::uint32_t v = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), v, 16);
    // Without an alpha pair the colour is opaque: ff0000 becomes 0xff0000ff.
    if (digits.size() == 6) v = (v << 8) | 0xff;
    return fromRgba(v);
}

} // namespace

std::optional<Color> ParseColor(std::string_view text) {
    // Text starting with # is never tried as a name; a lone # has no digits and yields nothing.
    if (!text.empty() && text.front() == '#') return parseHex(text.substr(1));
    for (const auto& named : kNames)
        if (EqualsIgnoringCase(named.name, text)) return fromRgba(named.rgba);
    return std::nullopt;
}

} // namespace engine
