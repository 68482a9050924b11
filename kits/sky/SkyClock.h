#pragma once
// The sky's calendar and clock: a year, a day of that year and the time of day in seconds. Midnight
// can be written as 24:00 of a day (the end of it) as well as 00:00 of the next.
#include <string>

namespace kits::sky {

class SkyClock {
public:
    static constexpr double kSecondsPerDay = 24 * 60 * 60;

    static bool IsLeapYear(int year);
    static int DaysInYear(int year) { return IsLeapYear(year) ? 366 : 365; }

    // Throws std::invalid_argument, naming the value, when a field is out of range: day 1 to the
    // year's length, hour 0..24 (24 only as 24:00:00), minute and second 0..59.
    void Set(int year, int dayOfYear, int hour, int minute, int second);
    // Moves the clock on, rolling over into the next days and years.
    void Advance(double seconds);

    int Year() const { return year_; }
    int DayOfYear() const { return day_; }
    // 0..24; exactly 24 only after Set(…, 24, 0, 0).
    double Hours() const { return seconds_ / 3600.0; }

private:
    int year_ = 2021;
    int day_ = 1;
    double seconds_ = 12 * 3600.0;
};

} // namespace kits::sky
