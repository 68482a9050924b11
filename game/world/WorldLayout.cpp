/*
 * Looks up countries and links by name with linear searches; the pointers returned lead into the
 * layout's own vectors, so they stop being valid once those vectors grow or are destroyed.
 */
#include "game/world/WorldLayout.h"

#include <algorithm>

namespace game {

const WorldCountry* WorldLayout::Country(std::string_view name) const {
    auto it = std::find_if(countries.begin(), countries.end(), [&](const auto& c) { return c.name == name; });
    return it == countries.end() ? nullptr : &*it;
}

// The two names match a link in either order.
const WorldLink* WorldLayout::Link(std::string_view a, std::string_view b) const {
    auto it = std::find_if(links.begin(), links.end(), [&](const auto& l) {
        return (l.first == a && l.second == b) || (l.first == b && l.second == a);
    });
    return it == links.end() ? nullptr : &*it;
}

} // namespace game
