#include "game/startup/Welcome.h"

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

constexpr const char* kHeadphoneKey = "UseHeadphone";
constexpr engine::Color kLogoColor{0.996f, 0.4156f, 0, 1}; // the logo's orange
constexpr const char* kLoadingScene = "GameLoading";

} // namespace

void Welcome::OnCreate() {
    engine::platform::Platform::Current().SetKeepScreenAwake(true);
    engine::InitTweens(engine());
    StartRoutine("WelcomeCo", WelcomeCo());
}

engine::Routine Welcome::WelcomeCo() {
    co_await engine::WaitRealtime{1};
    // The fades keep to the real-time waits around them.
    engine::TweenColor(*Logo, kLogoColor, WelcomeWaitTime).SetRealTime();
    engine::TweenColor(*text, engine::colors::White, WelcomeWaitTime).SetRealTime();
    StartAS->Play();
    co_await engine::WaitRealtime{WelcomeWaitTime};
    // Only a stored "No" asks: a player who confirmed once (or a store without the key) goes on.
    if (engine::prefs::PrefStore::Shared().GetString(kHeadphoneKey) == "No")
        HeadphonePanel->SetActive(true);
    else
        engine().LoadScene(kLoadingScene);
}

void Welcome::LetsGo() {
    HeadphonePanel->SetActive(false);
    engine::prefs::PrefStore::Shared().SetString(kHeadphoneKey, "Yes");
    engine().LoadScene(kLoadingScene);
}

} // namespace game
