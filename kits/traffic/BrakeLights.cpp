/*
 * Looks the driver up once at start, then polls it each frame; without a driver the lamps count as
 * unlit.
 */
#include "kits/traffic/BrakeLights.h"

#include "kits/traffic/CarDriver.h"

namespace kits::traffic {

void BrakeLights::OnStart() {
    driver_ = GetComponent<CarDriver>();
}

void BrakeLights::OnFrame() {
    const CarDriver* driver = driver_.get();
    bool lit = driver && driver->BrakeLightsOn();
    if (lit == lit_) return;
    // Recorded even without a renderer, so Lit() still follows the driver.
    lit_ = lit;
    if (auto* renderer = lamps.get()) renderer->SetSharedMaterial(lit ? on : off, slot);
}

} // namespace kits::traffic
