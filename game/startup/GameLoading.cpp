/*
 * Chooses on creation between two paths that both end in LoadSceneCo. Once "IsAboutUsTold" is
 * "Yes" that routine starts at once; before that, the feedback panel's button leads to
 * DialoguesCo, which ends by showing the button for LetsGoOn. The "Yes" is written only there, so
 * a story left unfinished is told again on the next visit.
 */
#include "game/startup/GameLoading.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "game/services/AudioController.h"
#include "game/state/GameController.h"

namespace game {
namespace {

constexpr const char* kToldKey = "IsAboutUsTold";
constexpr const char* kMusicVolumeKey = "MusicVolume";

engine::prefs::PrefStore& prefs() {
    return engine::prefs::PrefStore::Shared();
}

} // namespace

void GameLoading::OnCreate() {
    engine::platform::Platform::Current().SetKeepScreenAwake(true);
    if (!prefs().HasKey(kToldKey)) prefs().SetString(kToldKey, "No");
    // The delay before the feedback button counts game time: make sure it runs at normal speed.
    engine::SetTimeScale(1);
    if (prefs().GetString(kToldKey) == "Yes") {
        StartRoutine("LoadSceneCo", LoadSceneCo());
        return;
    }
    AboutFeedbackPanel->SetActive(true);
    CallLater("OnLetsGoFdbk", kFeedbackButtonDelay, [this] { OnLetsGoFdbk(); });
}

void GameLoading::OnStart() {
    // Without a stored level the mixer keeps the one it has.
    if (prefs().HasKey(kMusicVolumeKey))
        MusicAMG->Mixer().SetExposedLevel("MusicEx", prefs().GetFloat(kMusicVolumeKey));
}

void GameLoading::OnLetsGoFdbk() {
    LetsGoFdbk->object().SetActive(true);
}

void GameLoading::OnLetsGoFdbkClick() {
    StartRoutine("DialoguesCo", DialoguesCo());
    AboutUsPanel->SetActive(true);
    LoadingPanel->SetActive(false);
}

// Lines are added to the text already on the panel, so the story piles up. Three lines appear at
// 0, 2 and 4 seconds and the LetsGo button follows at 6; with an empty list the button shows
// without a wait.
engine::Routine GameLoading::DialoguesCo() {
    while (dialoguenumber < static_cast<std::int32_t>(Dialogues.size())) {
        Dialoguetext->text += Dialogues.at(static_cast<std::size_t>(dialoguenumber));
        co_await engine::WaitRealtime{kStoryLineSeconds};
        AudioController::Instance().PlaySFX("Transition");
        ++dialoguenumber;
    }
    AudioController::Instance().PlaySFX("Transition");
    LetsGo->object().SetActive(true);
}

void GameLoading::LetsGoOn() {
    prefs().SetString(kToldKey, "Yes");
    StartRoutine("LoadSceneCo", LoadSceneCo());
}

// Serves both paths, so it hides the story panel and brings back the loading panel that
// OnLetsGoFdbkClick had hidden.
engine::Routine GameLoading::LoadSceneCo() {
    AboutUsPanel->SetActive(false);
    LoadingPanel->SetActive(true);
    LoadingPanelText->text = GameController::IsFirstTime ? "STARTING GAME" : "LOADING GAME ASSETS";
    co_await engine::WaitRealtime{kLoadingSeconds};
    GameController::Instance().DeleteSpriteRenderer();
    // Only an exact "Yes" loads the tutorial; any other value goes to "GamePlay".
    if (prefs().GetString("IsTruckTutorial") == "Yes") {
        LoadingPanelText->text = "LOADING TUTORIAL";
        engine().LoadScene("PlayTutorial");
    } else {
        engine().LoadScene("GamePlay");
    }
}

} // namespace game
