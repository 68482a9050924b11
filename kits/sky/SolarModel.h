#pragma once
// Where the sun stands for a date and clock time: a plain solar model (declination from the day of the
// year, hour angle from the clock), good to a degree or two, which is all a game sky needs.
#include <glm/vec3.hpp>

namespace kits::sky {

struct SolarModel {
    float latitude = 30; // degrees north
    // The clock time at which the sun is highest. 13:00 is a clock an hour ahead of the sun, as most
    // places keep in practice; at 30°N in early January the sun then rises just before 08:00 and sets
    // just after 18:00.
    float solarNoonHour = 13;

    // Unit vector from the ground towards the sun in world axes (+X east, +Y up, +Z north).
    glm::vec3 TowardsSun(int dayOfYear, double hours) const;
    // Degrees above the horizon (negative: below it).
    float Elevation(int dayOfYear, double hours) const;
};

} // namespace kits::sky
