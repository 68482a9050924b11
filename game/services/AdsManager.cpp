/*
 * Takes rewarded adverts from consent to outcome. InitializeAdSdk sends the consent and starts the
 * service, whose callback requests one advert of each kind; onLoaded keeps the advert or schedules
 * a retry, and closing an advert requests the next. RewardedAdFor must name the asking feature
 * before ShowRewardedVideoAd is called, since dispatch uses that text to find the component that
 * receives the result. The normal and the special kind run through the same code, with Kind
 * pointing at the fields of the chosen one.
 */
#include "game/services/AdsManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/files/ServicesSettings.h"
#include "engine/platform/Platform.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/RewardedAdHandler.h"
#include "kits/ads/HouseAdvertView.h"

namespace game {

engine::Ref<AdsManager> AdsManager::instance;

namespace {

using kits::ads::RewardedAd;

// The purpose is compared with RewardedAdFor, the type with a component's TypeName, and the
// operation is passed to that component as text.
struct Handler {
    std::string_view purpose, type, operation;
};

// Which scene component handles the outcome of each advert purpose, tested in this order.
constexpr std::array<Handler, 7> kHandlers = {{
    {"MainFreeCash", "GamePlayUIController", "FreeGoldRewardedOrNot"},
    {"UnlockCountry", "GamePlayUIController", "CountryUnlockedOrNot"},
    {"UnlockCargoJob", "GamePlayUIController", "CargoJobUnlockedOrNot"},
    {"Eagle", "EagleManager", "EagleRewardedOrNotCo"},
    {"PlayFreeCash", "PlayController", "FreeGoldRewardedOrNot"},
    {"CutDistance", "PlayController", "CutDistanceOrNot"},
    {"TollGateTax", "PlayController", "TollGateTaxPaidOrNotCo"},
}};

// The longest pause between load attempts is 2^6 s.
constexpr std::int32_t kMaxBackOffExponent = 6;

// The search is by interface, so a cast to Component is needed to read the type name. The first
// match wins; null means none was found.
RewardedAdHandler* findHandler(const engine::Engine& engine, std::string_view type) {
    for (RewardedAdHandler* handler : engine.FindComponents<RewardedAdHandler>()) {
        auto* component = dynamic_cast<engine::Component*>(handler);
        if (component && component->TypeName() == type) return handler;
    }
    return nullptr;
}

} // namespace

// Holds references, so writing through a Kind changes the manager's own fields.
struct AdsManager::Kind {
    const std::string& unit;
    std::shared_ptr<RewardedAd>& ad;
    std::int32_t& attempts;
    bool& loading;
    // Name under which the retry is scheduled and cancelled; it differs per kind, so one kind's
    // retry does not cancel the other's.
    const char* reloadCall;
};

AdsManager::Kind AdsManager::kind(bool special) {
    if (special)
        return {RewardedSpecialAdId, rewardedSpecialAd, ReloadRewardedSpecialAdAttempts, loading_.at(1),
                "ReloadRewardedSpecialAd"};
    return {RewardedAdId, rewardedAd, ReloadRewardedAdAttempts, loading_.at(0), "ReloadRewardedAd"};
}

AdsManager& AdsManager::Instance() {
    // AddComponent has to run OnCreate before it returns, because that is what sets the instance
    // dereferenced below.
    if (!instance) engine::Engine::Current().CreateObject("AdsManager").AddComponent<AdsManager>();
    return *instance;
}

void AdsManager::OnCreate() {
    // A second manager removes its whole object and leaves the first one in charge.
    if (instance && instance.get() != this) {
        engine::Destroy(object());
        return;
    }
    instance = this;
    engine().SurviveSceneChanges(object());
    engine::platform::Platform::Current().SetKeepScreenAwake(true);
    // The service delivers every advert event from its routines, on the main thread.
    service_ = object().AddComponent<kits::ads::AdService>();
    object().AddComponent<kits::ads::HouseAdvertView>();
    const auto& settings = engine::files::ServicesSettings::Shared().ads;
    // Only empty fields are filled, so a value already set on the component wins over the
    // settings.
    if (RewardedAdId.empty()) RewardedAdId = settings.rewardedUnit;
    if (RewardedSpecialAdId.empty()) RewardedSpecialAdId = settings.rewardedSpecialUnit;
    if (PrivacyPolicyLink.empty()) PrivacyPolicyLink = settings.privacyPolicy;
}

void AdsManager::InitializeAdSdk(bool IsAdsPersonalizationAllowed) {
    using kits::ads::MediationNetwork;
    const bool p = IsAdsPersonalizationAllowed;
    // Consent goes out before Start, so it is in place when the first adverts are requested. Note
    // the inverted flag: with personalization allowed, user_consent is true and do_not_sell is
    // false.
    service_->SetConsent(MediationNetwork::First, {{{"user_consent", p}, {"do_not_sell", !p}}, ""});
    service_->SetConsent(MediationNetwork::Second, {{{"ccpa", p}, {"gdpr", p}}, "v1.0.0"});
    service_->SetConsent(MediationNetwork::Third, {{{"gdpr.consent", p}, {"privacy.consent", p}}, ""});
    service_->SetRequestConfiguration({kits::ads::ContentRating::MatureAudience, false, false});
    engine::Ref<AdsManager> self(this);
    service_->Start([self] {
        if (!self) return;
        self->LoadRewardedAd(false);
        self->LoadRewardedAd(true);
    });
}

void AdsManager::LoadRewardedAd(bool special) {
    Kind k = kind(special);
    // One request per kind at a time: its answer decides what happens next.
    if (k.loading) return;
    // The advert still held is given up before the request, so this kind reports not ready until
    // onLoaded delivers another.
    if (k.ad) {
        k.ad->Destroy();
        k.ad.reset();
    }
    k.loading = true;
    engine::Ref<AdsManager> self(this);
    service_->LoadRewarded(k.unit, [self, special](std::shared_ptr<RewardedAd> ad, const std::string& error) {
        if (self) self->onLoaded(special, std::move(ad), error);
    });
}

void AdsManager::onLoaded(bool special, std::shared_ptr<RewardedAd> ad, const std::string& error) {
    Kind k = kind(special);
    // Cleared on success and failure alike; left set, it would make every later LoadRewardedAd of
    // this kind return at once.
    k.loading = false;
    // Drops a retry still waiting from an earlier failure, which would otherwise destroy an advert
    // loaded in the meantime.
    CancelCall(k.reloadCall);
    if (!ad) {
        k.attempts += 1;
        // The pause doubles with each failure in a row: the first gives 2 s, the third 8 s, the
        // sixth and later ones 64 s.
        double delay = std::ldexp(1.0, std::min(kMaxBackOffExponent, k.attempts));
        engine::log::Info("{} advert not loaded ({}); next try in {} s", special ? "special" : "normal",
                          error, delay);
        CallLater(k.reloadCall, delay, [this, special] { LoadRewardedAd(special); });
        return;
    }
    k.attempts = 0;
    k.ad = std::move(ad);
    engine::Ref<AdsManager> self(this);
    // Closing reports no result: the reward comes through the callback given to Show, and this one
    // only requests the next advert.
    k.ad->onClosed = [self, special] {
        if (self) self->LoadRewardedAd(special);
    };
    k.ad->onFailedToShow = [self, special](const std::string&) {
        if (!self) return;
        self->RewardedVideoAdResult(false);
        self->LoadRewardedAd(special);
    };
}

bool AdsManager::IsRewardedAdReadyToShow() const {
    return rewardedAd && rewardedAd->CanShow();
}

bool AdsManager::IsRewardedSpecialAdReadyToShow() const {
    return rewardedSpecialAd && rewardedSpecialAd->CanShow();
}

bool AdsManager::IsInternetReachable() const {
    return engine::platform::Platform::Current().IsNetworkReachable();
}

bool AdsManager::showReadyAd(bool special) {
    bool ready = special ? IsRewardedSpecialAdReadyToShow() : IsRewardedAdReadyToShow();
    // Showing needs both a loaded advert and a network; false lets the caller try the other kind
    // or report failure.
    if (!ready || !IsInternetReachable()) return false;
    engine::Ref<AdsManager> self(this);
    service_->Show(special ? rewardedSpecialAd : rewardedAd, [self] {
        if (self) self->RewardedVideoAdResult(true);
    });
    return true;
}

void AdsManager::ShowRewardedVideoAd(bool _isSpecialRewarded) {
    bool shown = false;
    // Whatever goes wrong here, the feature that asked hears "no advert".
    engine::SafeCall(this, "ShowRewardedVideoAd", [&] {
        // A special request falls back to the normal advert, but a normal request does not try the
        // special one.
        shown = (_isSpecialRewarded && showReadyAd(true)) || showReadyAd(false);
        if (shown) return;
        // This point is also reached with adverts loaded but no network. The tests keep those
        // adverts, since LoadRewardedAd would destroy them.
        if (!IsRewardedSpecialAdReadyToShow()) LoadRewardedAd(true);
        if (!IsRewardedAdReadyToShow()) LoadRewardedAd(false);
    });
    if (!shown) RewardedVideoAdResult(false);
}

void AdsManager::RewardedVideoAdResult(bool result) {
    // Sent before dispatch, while RewardedAdFor still holds the purpose the advert was shown for.
    if (result) AnalyticsManager::Instance().RewardedAdWatchedFor(RewardedAdFor);
    // The handler's failure ends its own operation, not the advert's.
    engine::SafeCall(this, "RewardedVideoAdResult", [&] { dispatch(result); });
}

void AdsManager::dispatch(bool result) {
    auto entry = std::find_if(kHandlers.begin(), kHandlers.end(),
                              [&](const Handler& h) { return h.purpose == RewardedAdFor; });
    // A purpose outside the table, such as the initial "None", has no handler, and its result is
    // dropped without a message.
    if (entry == kHandlers.end()) return;
    if (RewardedAdHandler* handler = findHandler(engine(), entry->type))
        handler->RunRewardedAdOperation(entry->operation, result);
}

void AdsManager::ShowPrivacyPolicy() {
    if (PrivacyPolicyLink.empty()) {
        engine::log::Warning("no privacy policy address is set (services.json: ads.privacy_policy)");
        return;
    }
    engine::platform::Platform::Current().OpenAddress(PrivacyPolicyLink);
}

engine::Routine AdsManager::CheckInternetConnectionCo() {
    if (IsInternetReachable()) co_return;
    auto& clock = engine().clock();
    // Remembered so that a game already slowed or paused returns to that scale and not to 1.
    double rememberedTimeScale = clock.TimeScale();
    clock.SetTimeScale(0);
    if (NoInternetPopup) NoInternetPopup->SetActive(true);
    // Waiting by frames keeps the check running while the time scale is 0; a wait in game seconds
    // would not end.
    while (!IsInternetReachable())
        co_await engine::NextFrame{};
    if (NoInternetPopup) NoInternetPopup->SetActive(false);
    clock.SetTimeScale(rememberedTimeScale);
}

// Shows no advert and sets the continue flag at once, whatever the argument.
void AdsManager::ShowInterstitial(bool /*_isSpecialInterstitial*/) {
    AfterAd();
}

void AdsManager::AfterAd() {
    // Nothing in this class clears the flag again; it stays true until the public field is written
    // from outside.
    IsMoveOn = true;
}

bool AdsManager::MoveOnAfterAd() const {
    return IsMoveOn;
}

} // namespace game
