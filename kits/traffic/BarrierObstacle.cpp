/*
 * Compares sines instead of angles: with closedWithin at 30, the arm blocks while |y| is under
 * 0.5.
 */
#include "kits/traffic/BarrierObstacle.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/Object.h"

namespace kits::traffic {

bool BarrierObstacle::Blocking() const {
    return std::abs(object().Forward().y) < std::sin(glm::radians(closedWithin));
}

} // namespace kits::traffic
