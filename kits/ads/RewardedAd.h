#pragma once
// One rewarded advert of an advert unit, from the moment it has loaded. It can be shown once, as a
// full-screen house advert with a countdown; an interface draws it from State() and RemainingSeconds().
// Its owner hears of the end through the two events, always on the main thread.
#include <functional>
#include <string>

namespace kits::ads {

enum class AdState {
    Loaded,    // ready to be shown
    Showing,   // on screen, counting down
    Closable,  // watched to the end: the reward is granted, the close button shows
    Closed,    // gone from the screen
    Destroyed, // thrown away by its owner
};

class RewardedAd {
public:
    explicit RewardedAd(std::string unit) : unit_(std::move(unit)) {}
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    const std::string& Unit() const { return unit_; }
    AdState State() const { return state_; }
    // Loaded and the network still has adverts to give.
    bool CanShow() const;
    // Seconds of the countdown left (the whole length before showing, 0 once watched).
    double RemainingSeconds() const { return remaining_; }
    bool Rewarded() const { return rewarded_; }
    // Drops the events: nothing is delivered for this advert any more.
    void Destroy();

    std::function<void()> onClosed;
    std::function<void(const std::string& reason)> onFailedToShow;

private:
    friend class AdService;
    std::string unit_;
    AdState state_ = AdState::Loaded;
    double remaining_ = 0;
    bool rewarded_ = false;
    bool closeRequested_ = false;
};

} // namespace kits::ads
