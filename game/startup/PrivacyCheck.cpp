#include "game/startup/PrivacyCheck.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PrefStore.h"
#include "game/services/AdsManager.h"

namespace game {
namespace {

constexpr const char* kAcceptedKey = "IsPrivacyAccepted";
constexpr int kWelcomeSceneIndex = 1;

engine::prefs::PrefStore& prefs() {
    return engine::prefs::PrefStore::Shared();
}

} // namespace

void PrivacyCheck::OnStart() {
    StartRoutine("StartingCo", StartingCo());
}

engine::Routine PrivacyCheck::StartingCo() {
    if (!prefs().HasKey(kAcceptedKey)) prefs().SetString(kAcceptedKey, "No");
    co_await engine::WaitRealtime{1};
    StartGame();
}

void PrivacyCheck::StartGame() {
    if (prefs().GetString(kAcceptedKey) == "Yes")
        StartRoutine("LoadNextSceneCo", LoadNextSceneCo());
    else
        PrivacyPanel->SetActive(true);
}

void PrivacyCheck::AcceptPrivacyAndProceed() {
    prefs().SetString(kAcceptedKey, "Yes");
    StartRoutine("LoadNextSceneCo", LoadNextSceneCo());
}

void PrivacyCheck::ShowPrivacyPolicy() {
    AdsManager::Instance().ShowPrivacyPolicy();
}

engine::Routine PrivacyCheck::LoadNextSceneCo() {
    PrivacyPanel->SetActive(false);
    LoadingPanel->SetActive(true);
    // Personalised adverts are allowed once the policy is accepted; the start-up does not wait for
    // the advertising service, so it goes on without a network.
    AdsManager::Instance().InitializeAdSdk(true);
    co_await engine::WaitRealtime{TimeToLoadNextScene};
    engine().LoadScene(kWelcomeSceneIndex);
}

} // namespace game
