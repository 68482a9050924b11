#pragma once
// The one advert manager of the game, alive from the entry scene to the end: starts the advertising
// service once the privacy policy is accepted, keeps a normal and a special rewarded advert loaded
// (retrying with a growing pause when loading fails), shows one when a feature asks and hands the
// outcome to that feature's handler in the open scene. It also opens the privacy policy, is the
// continuation hook of scene changes and can hold the game while there is no internet.
//
// The advert units and the privacy address are settings (services.json, "ads"), taken when the
// manager is created; a scene may still set the fields before use.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kits/ads/AdService.h"
#include "kits/ads/RewardedAd.h"

namespace game {

class AdsManager : public engine::Component {
public:
    static engine::Ref<AdsManager> instance;
    // The live manager; makes a bare one on an object named "AdsManager" when there is none.
    static AdsManager& Instance();

    std::string RewardedAdId;
    std::string RewardedSpecialAdId;
    std::shared_ptr<kits::ads::RewardedAd> rewardedAd;
    std::shared_ptr<kits::ads::RewardedAd> rewardedSpecialAd;
    std::int32_t ReloadRewardedAdAttempts = 0;
    std::int32_t ReloadRewardedSpecialAdAttempts = 0;
    std::string RewardedAdFor = "None";
    std::string PrivacyPolicyLink;
    engine::Ref<engine::Object> NoInternetPopup;
    bool IsMoveOn = false;

    void InitializeAdSdk(bool IsAdsPersonalizationAllowed);
    void ShowRewardedVideoAd(bool _isSpecialRewarded);
    void RewardedVideoAdResult(bool result);
    bool IsRewardedAdReadyToShow() const;
    bool IsRewardedSpecialAdReadyToShow() const;
    void ShowPrivacyPolicy();
    bool IsInternetReachable() const;
    engine::Routine CheckInternetConnectionCo();
    void ShowInterstitial(bool _isSpecialInterstitial);
    void AfterAd();
    bool MoveOnAfterAd() const;

    // The advertising service the manager drives (for the interface that draws shown adverts).
    kits::ads::AdService* Service() const { return service_.get(); }

    void OnCreate() override;

private:
    struct Kind; // the fields of one rewarded advert kind
    Kind kind(bool special);
    void LoadRewardedAd(bool special);
    void onLoaded(bool special, std::shared_ptr<kits::ads::RewardedAd> ad, const std::string& error);
    bool showReadyAd(bool special);
    void dispatch(bool result);

    engine::Ref<kits::ads::AdService> service_;
    std::array<bool, 2> loading_{}; // a load of that kind is on its way (normal, special)
};

} // namespace game
