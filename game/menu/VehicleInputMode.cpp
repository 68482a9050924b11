/*
 * Keeps the steering mode in one file-local variable that starts as on-screen buttons.
 */
#include "game/menu/VehicleInputMode.h"

namespace game {
namespace {
std::int32_t mode = VehicleInputMode::kButtons;
} // namespace

std::int32_t VehicleInputMode::Current() {
    return mode;
}

void VehicleInputMode::Set(std::int32_t m) {
    mode = m;
}

} // namespace game
