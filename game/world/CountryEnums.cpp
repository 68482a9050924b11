// Names of FromCountry and ToCountry: both follow the countries' enumeration order.
#include "game/world/Countries.h"
#include "game/world/EnumNames.h"
#include "game/world/FromCountry.h"
#include "game/world/ToCountry.h"

namespace game {

// The value is the position in the table, so 3 is SaudiArabia in both enums, and reordering the
// table would rename both.
std::optional<std::string_view> MemberName(FromCountry value) {
    return NameIn(countries::kEnumerationOrder, value);
}
// C++ cannot overload on the return type alone, so each enum has its own parse function.
std::optional<FromCountry> ParseFromCountry(std::string_view name) {
    return ValueIn<FromCountry>(countries::kEnumerationOrder, name);
}

std::optional<std::string_view> MemberName(ToCountry value) {
    return NameIn(countries::kEnumerationOrder, value);
}
std::optional<ToCountry> ParseToCountry(std::string_view name) {
    return ValueIn<ToCountry>(countries::kEnumerationOrder, name);
}

} // namespace game
