/*
 * Logs the address instead of opening it; the base class has already recorded it.
 */
#include "engine/platform/HeadlessPlatform.h"

#include "engine/core/Log.h"

namespace engine::platform {

void HeadlessPlatform::systemOpenAddress(const std::string& address) {
    log::Info("headless: not opening {}", address);
}

} // namespace engine::platform
