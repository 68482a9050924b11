#pragma once
// The four seasons of the northern hemisphere, by astronomical dates (equinoxes and solstices).
#include <string_view>

namespace kits::sky {

enum class Season { Spring, Summer, Autumn, Winter };

// The season a day of the year (1 = 1 January) falls in; leap years move the dates by a day.
Season SeasonOfDay(int dayOfYear, bool leapYear);
std::string_view SeasonName(Season season);

} // namespace kits::sky
