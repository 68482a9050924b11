#pragma once
// The far side of the stand-in advertising service: whether the network fills requests and how a shown
// advert ends when nobody is there to close it (headless runs). The settings file gives the fill; test
// scripts override it with `ads fill|skip|empty`. Process-wide, as the real network is.
#include <optional>

#include "kits/ads/AdOutcome.h"

namespace kits::ads {

class AdNetwork {
public:
    // The override when one is set, else the settings' fill (Rewarded or Empty).
    static AdOutcome Outcome();
    static void SetOutcome(AdOutcome outcome);
    static void ClearOutcome();

    // True when a player closes shown adverts (a window draws them); false: they close by themselves,
    // after the countdown (Rewarded) or before it ends (Skipped).
    static bool PlayerCloses();
    static void SetPlayerCloses(bool playerCloses);

private:
    static std::optional<AdOutcome>& overrideSlot();
    static bool& playerClosesSlot();
};

} // namespace kits::ads
