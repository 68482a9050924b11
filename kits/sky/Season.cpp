#include "kits/sky/Season.h"

namespace kits::sky {
namespace {
// First day of each season in a common year: 21 March, 21 June, 23 September, 21 December.
constexpr int kSpringStarts = 80;
constexpr int kSummerStarts = 172;
constexpr int kAutumnStarts = 266;
constexpr int kWinterStarts = 355;
} // namespace

Season SeasonOfDay(int dayOfYear, bool leapYear) {
    int day = leapYear && dayOfYear > 59 ? dayOfYear - 1 : dayOfYear; // 29 February counts as 28th
    if (day < kSpringStarts || day >= kWinterStarts) return Season::Winter;
    if (day < kSummerStarts) return Season::Spring;
    if (day < kAutumnStarts) return Season::Summer;
    return Season::Autumn;
}

std::string_view SeasonName(Season season) {
    switch (season) {
    case Season::Spring:
        return "Spring";
    case Season::Summer:
        return "Summer";
    case Season::Autumn:
        return "Autumn";
    case Season::Winter:
        return "Winter";
    }
    return "Winter";
}

} // namespace kits::sky
