/*
 * Converts between keys and their names through one table, by direct index one way and by a linear
 * search the other.
 */
#include "engine/input/Key.h"

#include "engine/core/TextCompare.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

// The order must match the Key enum, as position is the only link: Digit0 has the value 26 and
// finds "0" after the 26 letters. Extra names fail to compile, but missing ones would leave empty
// names at the end.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "A",          "B",         "C",          "D",           "E",
    "F",          "G",         "H",          "I",           "J",
    "K",          "L",         "M",          "N",           "O",
    "P",          "Q",         "R",          "S",           "T",
    "U",          "V",         "W",          "X",           "Y",
    "Z",          "0",         "1",          "2",           "3",
    "4",          "5",         "6",          "7",           "8",
    "9",          "Space",     "Enter",      "Escape",      "Backspace",
    "Tab",        "LeftShift", "RightShift", "LeftControl", "RightControl",
    "LeftAlt",    "RightAlt",  "UpArrow",    "DownArrow",   "LeftArrow",
    "RightArrow", "F1",        "F2",         "F3",          "F4",
    "F5",         "F6",        "F7",         "F8",          "F9",
    "F10",        "F11",       "F12"};

} // namespace

std::string_view KeyName(Key key) {
    int index = static_cast<int>(key);
    // Key::Count and values outside the enum give "None", which KeyFromName does not turn back
    // into a key.
    return index >= 0 && index < kKeyCount ? kNames[std::size_t(index)] : std::string_view("None");
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (int i = 0; i < kKeyCount; ++i)
        if (EqualsIgnoringCase(kNames[std::size_t(i)], name)) return static_cast<Key>(i);
    return std::nullopt;
}

} // namespace engine
