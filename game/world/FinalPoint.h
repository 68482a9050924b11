#pragma once
// Delivery points, two per country; the member name is the name of a child of the driving scene's
// final-points holder.
#include <optional>
#include <string_view>

namespace game {

enum class FinalPoint {
    PakistanFinalPoint1,
    PakistanFinalPoint2,
    IndiaFinalPoint1,
    IndiaFinalPoint2,
    ChinaFinalPoint1,
    ChinaFinalPoint2,
    SaudiArabiaFinalPoint1,
    SaudiArabiaFinalPoint2,
    EgyptFinalPoint1,
    EgyptFinalPoint2,
    EuropeFinalPoint1,
    EuropeFinalPoint2,
    TurkeyFinalPoint1,
    TurkeyFinalPoint2,
    IranFinalPoint1,
    IranFinalPoint2,
    RussiaFinalPoint1,
    RussiaFinalPoint2,
};

std::optional<std::string_view> MemberName(FinalPoint value);
std::optional<FinalPoint> ParseFinalPoint(std::string_view name);
// True when the delivery point lies in that country (its name starts with the country string).
bool IsFinalPointOf(FinalPoint point, std::string_view country);

} // namespace game
