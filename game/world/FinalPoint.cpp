/*
 * Converts delivery points to and from their names and tests which country one belongs to, all
 * from a single name table.
 */
#include "game/world/FinalPoint.h"

#include <array>
#include <string>

#include "game/world/Countries.h"
#include "game/world/EnumNames.h"

namespace game {

namespace {
// The order must follow the enumeration, because NameIn uses the value as an index: value 6 is
// SaudiArabiaFinalPoint1.
constexpr std::array<std::string_view, 18> kNames{
    "PakistanFinalPoint1", "PakistanFinalPoint2", "IndiaFinalPoint1",       "IndiaFinalPoint2",
    "ChinaFinalPoint1",    "ChinaFinalPoint2",    "SaudiArabiaFinalPoint1", "SaudiArabiaFinalPoint2",
    "EgyptFinalPoint1",    "EgyptFinalPoint2",    "EuropeFinalPoint1",      "EuropeFinalPoint2",
    "TurkeyFinalPoint1",   "TurkeyFinalPoint2",   "IranFinalPoint1",        "IranFinalPoint2",
    "RussiaFinalPoint1",   "RussiaFinalPoint2"};
} // namespace

std::optional<std::string_view> MemberName(FinalPoint value) {
    return NameIn(kNames, value);
}
std::optional<FinalPoint> ParseFinalPoint(std::string_view name) {
    return ValueIn<FinalPoint>(kNames, name);
}

bool IsFinalPointOf(FinalPoint point, std::string_view country) {
    auto name = MemberName(point);
    // A value outside the enumeration or an unknown country belongs nowhere, so the answer is
    // false.
    if (!name || !countries::IsCountry(country)) return false;
    std::string expected(country);
    return *name == expected + "FinalPoint1" || *name == expected + "FinalPoint2";
}

} // namespace game
