/*
 * Keeps two process-wide switches that decide how adverts answer and who closes them. Outcome
 * prefers the override and otherwise reads the settings at each call, so clearing the override
 * brings the settings back into force.
 */
#include "kits/ads/AdNetwork.h"

#include "engine/files/ServicesSettings.h"

namespace kits::ads {

AdOutcome AdNetwork::Outcome() {
    if (overrideSlot()) return *overrideSlot();
    return engine::files::ServicesSettings::Shared().ads.fill ? AdOutcome::Rewarded : AdOutcome::Empty;
}

void AdNetwork::SetOutcome(AdOutcome outcome) {
    overrideSlot() = outcome;
}

void AdNetwork::ClearOutcome() {
    overrideSlot().reset();
}

bool AdNetwork::PlayerCloses() {
    return playerClosesSlot();
}

void AdNetwork::SetPlayerCloses(bool playerCloses) {
    playerClosesSlot() = playerCloses;
}

std::optional<AdOutcome>& AdNetwork::overrideSlot() {
    // A function-local static is built on first use, so callers need not care about start-up order
    // between files.
    static std::optional<AdOutcome> outcome;
    return outcome;
}

bool& AdNetwork::playerClosesSlot() {
    static bool playerCloses = false;
    return playerCloses;
}

} // namespace kits::ads
