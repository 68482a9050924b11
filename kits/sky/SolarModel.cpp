/*
 * Turns the date into a declination and the clock into an hour angle, then combines both with the
 * latitude into a direction whose height gives the elevation.
 */
#include "kits/sky/SolarModel.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace kits::sky {
namespace {
constexpr double kAxialTilt = 23.44; // degrees
constexpr double kPi = std::numbers::pi;

double DeclinationRadians(int dayOfYear) {
    // Lowest at the December solstice, ten days before the year turns.
    return glm::radians(-kAxialTilt) * std::cos(2 * kPi / 365.0 * (dayOfYear + 10));
}
} // namespace

glm::vec3 SolarModel::TowardsSun(int dayOfYear, double hours) const {
    double declination = DeclinationRadians(dayOfYear);
    // The sky turns 15° an hour: with solar noon at 13, 07:00 gives -90°, which puts the sun on
    // the east side.
    double hourAngle = glm::radians(15.0 * (hours - solarNoonHour));
    double lat = glm::radians(double(latitude));
    double east = -std::cos(declination) * std::sin(hourAngle);
    double north =
        std::sin(declination) * std::cos(lat) - std::cos(declination) * std::cos(hourAngle) * std::sin(lat);
    // This is the sine of the elevation. At solar noon it reduces to cos(lat - declination), so
    // latitude 30 at declination 23.44 gives 83.44°.
    double up =
        std::sin(declination) * std::sin(lat) + std::cos(declination) * std::cos(hourAngle) * std::cos(lat);
    return glm::normalize(glm::vec3(float(east), float(up), float(north)));
}

float SolarModel::Elevation(int dayOfYear, double hours) const {
    return glm::degrees(std::asin(TowardsSun(dayOfYear, hours).y));
}

} // namespace kits::sky
