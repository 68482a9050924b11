/*
 * Keeps a date and the seconds since its midnight, and carries elapsed time over into days and
 * years. Set tests all its arguments before it writes any field, so a throw leaves the old date
 * standing.
 */
#include "kits/sky/SkyClock.h"

#include <stdexcept>

#include <fmt/format.h>

namespace kits::sky {
namespace {
void Require(bool ok, std::string_view field, int value, std::string_view range) {
    if (!ok) throw std::invalid_argument(fmt::format("sky clock: {} {} is outside {}", field, value, range));
}
} // namespace

bool SkyClock::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

void SkyClock::Set(int year, int dayOfYear, int hour, int minute, int second) {
    Require(year >= 1, "year", year, "1 and later");
    Require(dayOfYear >= 1 && dayOfYear <= DaysInYear(year), "day of year", dayOfYear,
            fmt::format("1..{}", DaysInYear(year)));
    Require(hour >= 0 && hour <= 24, "hour", hour, "0..24");
    Require(minute >= 0 && minute <= 59, "minute", minute, "0..59");
    Require(second >= 0 && second <= 59, "second", second, "0..59");
    if (hour == 24 && (minute != 0 || second != 0))
        throw std::invalid_argument(fmt::format(
            "sky clock: 24:{:02}:{:02} is past midnight; only 24:00:00 is allowed", minute, second));
    year_ = year;
    day_ = dayOfYear;
    seconds_ = hour * 3600.0 + minute * 60.0 + second;
}

void SkyClock::Advance(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0)) return;
    seconds_ += seconds;
    // The 86400 s that Set stores for hour 24 rolls over here: day 365 of 2021 at 24:00 plus 1 s
    // becomes day 1 of 2022 at 1 s.
    while (seconds_ >= kSecondsPerDay) {
        seconds_ -= kSecondsPerDay;
        if (++day_ > DaysInYear(year_)) {
            day_ = 1;
            ++year_;
        }
    }
}

} // namespace kits::sky
