#pragma once
// The advertising service the game talks to: consent, start-up, loading rewarded adverts and showing
// them. It stands in for a mobile advertising SDK with house adverts. Every answer comes later, on the
// main thread, from this component's routines; loading and watching run on real time, so adverts load
// and play while the game is paused. Put it on an object that survives scene changes.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "kits/ads/AdConsent.h"
#include "kits/ads/RewardedAd.h"

namespace kits::ads {

class AdService : public engine::Component {
public:
    // `ad` is set on success; otherwise `error` says why nothing loaded.
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, const std::string& error)>;

    void SetConsent(MediationNetwork network, NetworkConsent consent);
    const NetworkConsent& Consent(MediationNetwork network) const;
    void SetRequestConfiguration(RequestConfiguration configuration) { configuration_ = configuration; }
    const RequestConfiguration& GetRequestConfiguration() const { return configuration_; }

    // Starts the service once; `onStarted` runs when it is ready (a later call changes nothing).
    void Start(std::function<void()> onStarted);
    bool Started() const { return started_; }

    // Asks the network for an advert of `unit`; `done` runs after the load time, whatever the answer.
    void LoadRewarded(std::string unit, LoadCallback done);
    // Puts a loaded advert on screen. `onReward` runs when it has been watched to the end; the advert's
    // onClosed when it leaves the screen, or its onFailedToShow when it cannot be shown.
    void Show(std::shared_ptr<RewardedAd> ad, std::function<void()> onReward);

    // The advert on screen, for the interface to draw; nullptr when none is.
    const RewardedAd* Showing() const { return showing_.get(); }
    // The player's close button: before the end the advert closes without its reward.
    void CloseShowing();

private:
    engine::Routine StartCo(std::function<void()> onStarted);
    engine::Routine LoadCo(std::string unit, LoadCallback done);
    engine::Routine ShowCo(std::shared_ptr<RewardedAd> ad, std::function<void()> onReward);
    engine::Routine FailToShowCo(std::shared_ptr<RewardedAd> ad, std::string reason);
    std::string loadProblem(const std::string& unit) const;
    bool closesNow(const RewardedAd& ad, bool skipping) const;

    std::array<NetworkConsent, 3> consents_;
    RequestConfiguration configuration_;
    bool starting_ = false;
    bool started_ = false;
    std::shared_ptr<RewardedAd> showing_;
};

} // namespace kits::ads
