/*
 * Runs the life of a rewarded advert as routines on this component: a delayed start, a delayed
 * load that yields an advert or an error text, and a frame-by-frame show. Start must have finished
 * before a load can succeed, and only one advert is on screen at a time. While showing, the
 * advert's own state carries control: CloseShowing or a destroyed state is noticed by the loop in
 * ShowCo on a later frame. Callbacks go through deliver, which skips empty ones.
 */
#include "kits/ads/AdService.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/files/ServicesSettings.h"
#include "engine/platform/Platform.h"
#include "kits/ads/AdNetwork.h"

namespace kits::ads {
namespace {

const engine::files::ServicesSettings::Ads& settings() {
    return engine::files::ServicesSettings::Shared().ads;
}

// Runs an event handler of the game. It is copied first, as the handler may destroy the advert and
// with it the function; its failure is logged and ends only that handler, not the advert's routine.
template <typename F, typename... Args> void deliver(const F& event, Args&&... args) {
    if (auto copy = event) engine::SafeCall("advert event", [&] { copy(std::forward<Args>(args)...); });
}

} // namespace

void AdService::SetConsent(MediationNetwork network, NetworkConsent consent) {
    // The enum value is the array index; at() throws for a value outside the three networks.
    consents_.at(static_cast<std::size_t>(network)) = std::move(consent);
}

const NetworkConsent& AdService::Consent(MediationNetwork network) const {
    return consents_.at(static_cast<std::size_t>(network));
}

void AdService::Start(std::function<void()> onStarted) {
    if (starting_) return;
    // Set at once, whereas started_ waits for the next frame, so a second Start in between cannot
    // launch another routine.
    starting_ = true;
    StartRoutine("StartCo", StartCo(std::move(onStarted)));
}

engine::Routine AdService::StartCo(std::function<void()> onStarted) {
    co_await engine::NextFrame{};
    started_ = true;
    deliver(onStarted);
}

void AdService::LoadRewarded(std::string unit, LoadCallback done) {
    StartRoutine("LoadCo", LoadCo(std::move(unit), std::move(done)));
}

std::string AdService::loadProblem(const std::string& unit) const {
    // The first problem found is the one reported; an empty string means the load may succeed.
    if (!started_) return "the advert service is not started";
    if (unit.empty()) return "no advert unit is set";
    if (!engine::platform::Platform::Current().IsNetworkReachable()) return "no network connection";
    if (AdNetwork::Outcome() == AdOutcome::Empty) return "no advert available (no fill)";
    return {};
}

engine::Routine AdService::LoadCo(std::string unit, LoadCallback done) {
    co_await engine::WaitRealtime{settings().loadSeconds};
    // Checked after the wait, so what counts is the state when the answer is due: a load asked for
    // before start-up finishes can still succeed.
    std::string problem = loadProblem(unit);
    if (problem.empty())
        deliver(done, std::make_shared<RewardedAd>(unit), std::string());
    else
        deliver(done, std::shared_ptr<RewardedAd>(), problem);
}

void AdService::Show(std::shared_ptr<RewardedAd> ad, std::function<void()> onReward) {
    if (!ad) return;
    if (showing_ || !ad->CanShow()) {
        // The reason is chosen before the advert is moved into the routine, and the failure
        // arrives a frame later, never inside Show itself.
        std::string reason = showing_ ? "another advert is on screen" : "the advert cannot be shown";
        StartRoutine("FailToShowCo", FailToShowCo(std::move(ad), std::move(reason)));
        return;
    }
    StartRoutine("ShowCo", ShowCo(std::move(ad), std::move(onReward)));
}

engine::Routine AdService::FailToShowCo(std::shared_ptr<RewardedAd> ad, std::string reason) {
    co_await engine::NextFrame{};
    deliver(ad->onFailedToShow, reason);
}

void AdService::CloseShowing() {
    if (showing_) showing_->closeRequested_ = true;
}

bool AdService::closesNow(const RewardedAd& ad, bool skipping) const {
    // A close request or destruction wins over everything else, whether or not a player is there
    // to close adverts.
    if (ad.closeRequested_ || ad.state_ == AdState::Destroyed) return true;
    if (AdNetwork::PlayerCloses()) return false;
    // Nobody watches headless: the advert is skipped at once or closed as soon as it may be.
    return skipping || ad.state_ == AdState::Closable;
}

engine::Routine AdService::ShowCo(std::shared_ptr<RewardedAd> ad, std::function<void()> onReward) {
    const auto& clock = engine().clock();
    // A fixed end time on the real clock keeps the countdown from drifting with frame length.
    const double end = clock.RealTime() + settings().watchSeconds;
    const bool skipping = AdNetwork::Outcome() == AdOutcome::Skipped;
    showing_ = ad;
    ad->state_ = AdState::Showing;
    ad->remaining_ = settings().watchSeconds;
    while (true) {
        co_await engine::NextFrame{};
        // Tested before the countdown, so a close request pending on the frame the time runs out
        // still ends the advert without a reward.
        if (closesNow(*ad, skipping)) break;
        ad->remaining_ = std::max(0.0, end - clock.RealTime());
        // With 5 seconds from clock 100, the end is 105: at 103 there are 2 left, at 105.1 there
        // are 0 and the reward is given. Later frames stop here because the state is no longer
        // Showing, so it is paid once.
        if (ad->remaining_ > 0 || ad->state_ != AdState::Showing) continue;
        ad->state_ = AdState::Closable;
        // State and flag are set before the handler runs, so it already sees a finished, rewarded
        // advert.
        ad->rewarded_ = true;
        deliver(onReward);
    }
    // Released before onClosed runs, so that handler can show another advert without being told
    // one is on screen.
    showing_.reset();
    // An advert destroyed while showing keeps that state and gets no onClosed.
    if (ad->state_ == AdState::Destroyed) co_return;
    ad->state_ = AdState::Closed;
    deliver(ad->onClosed);
}

} // namespace kits::ads
