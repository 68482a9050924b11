#pragma once
// One key of the preference store with its value, as listed by PrefStore::Entries.
#include <string>

#include "engine/prefs/PrefValue.h"

namespace engine::prefs {

struct PrefEntry {
    std::string key;
    PrefValue value;

    PrefType Type() const { return TypeOf(value); }
    bool operator==(const PrefEntry&) const = default;
};

} // namespace engine::prefs
