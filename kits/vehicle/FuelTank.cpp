/*
 * Burns fuel in proportion to engine speed and time: 2000 rpm for 10 s at rate 1 takes 2 litres.
 */
#include "kits/vehicle/FuelTank.h"

#include <algorithm>

namespace kits::vehicle {

void FuelTank::Consume(float engineRpm, float seconds) {
    if (!consumptionEnabled) return;
    level =
        std::clamp(level - engineRpm / 10000.0f * consumptionRate * seconds, 0.0f, std::max(capacity, 0.0f));
}

} // namespace kits::vehicle
