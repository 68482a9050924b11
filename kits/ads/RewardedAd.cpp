/*
 * Asks the network afresh at every check, and on destruction releases whatever the two callbacks
 * had captured.
 */
#include "kits/ads/RewardedAd.h"

#include "kits/ads/AdNetwork.h"

namespace kits::ads {

bool RewardedAd::CanShow() const {
    return state_ == AdState::Loaded && AdNetwork::Outcome() != AdOutcome::Empty;
}

void RewardedAd::Destroy() {
    state_ = AdState::Destroyed;
    onClosed = nullptr;
    onFailedToShow = nullptr;
}

} // namespace kits::ads
