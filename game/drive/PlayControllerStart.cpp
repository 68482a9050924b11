// The driving scene's start: the set-up of the job texts and panel boxes, the building steps behind
// the loading bar, the hand-over to the driving panel, and leaving or restarting the scene.
#include <algorithm>

#include <fmt/format.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "game/drive/PlayController.h"
#include "game/drive/PlayControllerUi.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/state/GameController.h"
#include "game/world/JobDetails.h"

namespace game {

using namespace drive;

namespace {
constexpr engine::Color kGreen{0, 1, 0, 1}, kWhite{1, 1, 1, 1};

void writeAll(const std::vector<PlayController::TextRef>& texts, const std::string& value) {
    for (const auto& t : texts)
        setText(t, value);
}

void place(const PlayController::RectRef& rect, glm::vec2 position) {
    if (engine::RectTransform* r = rect.get()) r->anchoredPosition = position;
}

const std::string& toCountry() {
    static const std::string kNone;
    return GameController::ToCountry ? *GameController::ToCountry : kNone;
}

// The instance of a template, inactive as loaded; none (and a log line) for a template not made yet.
PlayController::ObjectRef load(engine::Engine& e, const std::string& path) {
    if (!e.HasTemplate(path)) {
        engine::log::Info("PlayController: no template \"{}\" in this build; going on without it", path);
        return {};
    }
    return e.Instantiate(path, nullptr, false);
}
} // namespace

// The scene wires the controller's references before it activates the controller's object, so the
// set-up can run here at creation, ahead of the first building step.
void PlayController::OnCreate() {
    if (!BuildsJob) return;
    firstEnableSetUp();
    StartRoutine("StartingCo", StartingCo());
}

void PlayController::firstEnableSetUp() {
    setColor(DriveText, kGreen);
    setColor(ReverseText, kWhite);
    writeAll(JobTitleTexts, GameController::JobTitle.value_or(""));
    writeAll(FromCountryTexts, GameController::FromCountryLocal.value_or(""));
    writeAll(ToCountryTexts, GameController::ToCountryLocal.value_or(""));
    writeAll(DistanceBtxCountriesText, GameController::DistanceBtwCountries.value_or(""));
    writeAll(RewardAmountText, std::to_string(GameController::JobRewardAmount));
    setText(LoadingText, "LOADING JOB");
    setText(CameraNumberText, fmt::format("CAMERA {:02}", CameraNumber));
    place(Meter, {-25, -25});
    place(RightSide, {-25, -200});
    place(RightBackMirror, {-436.8f, 0});
}

void PlayController::loadingBar(float value) {
    if (engine::Slider* s = LoadingSlider.get()) s->SetValue(value);
}

engine::Routine PlayController::StartingCo() {
    auto& e = engine();
    Show(LoadingPanel, true);
    loadingBar(10);
    GroundIns = load(e, "GamePlay/Ground");
    RoadSystemInc = load(e, "GamePlay/Road");
    loadingBar(25);
    co_await engine::WaitRealtime{kStepSeconds};
    CallLater("initenv", kSceneryDelay, [this] { initenv(); });
    co_await engine::WaitRealtime{kStepSeconds};
    buildWorld();
    co_await engine::WaitRealtime{kStepSeconds};
    loadingBar(50);
    co_await engine::WaitRealtime{kStepSeconds};
    Show(GroundIns, true);
    co_await engine::WaitRealtime{kStepSeconds};
    co_await engine::WaitRealtime{kStepSeconds};
    Show(CountriesIns, true);
    Show(ToCountry, true);
    co_await engine::WaitRealtime{kStepSeconds};
    loadingBar(60);
    Show(RoadSystemInc, true);
    co_await engine::WaitRealtime{kStepSeconds};
    loadingBar(65);
    TrafficIns = load(e, "GamePlay/Traffic");
    co_await engine::WaitRealtime{kStepSeconds};
    loadingBar(70);
    co_await engine::WaitRealtime{kStepSeconds};
    loadingBar(75);
    if (MiniMapBase)
        MiniMapBase->SetActive(true);
    else
        engine::log::Info("PlayController: no minimap in this scene; going on without it");
    co_await engine::WaitRealtime{kStepSeconds};
    loadingBar(80);
    placeJob();
    co_await engine::WaitRealtime{kStepSeconds};
    loadingBar(90);
    switchOnRoute();
    co_await engine::WaitRealtime{kStepSeconds};
    loadingBar(100);
    setSky();
    co_await engine::WaitRealtime{kSkySettleSeconds};
    handOver();
}

// Step 2: the two countries of the job, each named after its country.
void PlayController::buildWorld() {
    loadingBar(40);
    CountriesIns = load(engine(), "GamePlay/" + GameController::JobCountry);
    ToCountry = load(engine(), "GamePlay/" + toCountry());
    if (CountriesIns) CountriesIns->SetName(GameController::JobCountry);
    if (ToCountry) ToCountry->SetName(toCountry());
}

void PlayController::handOver() {
    Show(LoadingPanel, false);
    Show(PlayPanel, true);
    setText(LoadingText, "LOADING GAME ASSETS");
    for (const auto& marker : MiniMapBigCountries) {
        if (!marker) continue;
        const std::string& name = marker->Name();
        const char* label = name == GameController::JobCountry ? "START"
                            : name == toCountry()              ? "FINISH"
                                                               : nullptr;
        if (!label) continue;
        marker->SetActive(true);
        for (auto* t : marker->GetComponentsInChildren<engine::Text>(true))
            t->text = label;
    }
    Show360Hint();
    // The music drops under the engine for the drive; a player who keeps it quieter still is not
    // turned up. The loading scene puts the stored level back on the way home.
    if (MusicAMG) {
        engine::AudioMixer& mixer = MusicAMG->Mixer();
        float now = mixer.ExposedLevel("MusicEx").value_or(0);
        mixer.SetExposedLevel("MusicEx", std::min(now, kDrivingMusicDecibels));
    }
    if (const JobDetails* job = Job ? Job->GetComponent<JobDetails>() : nullptr)
        AnalyticsManager::Instance().MostPlayedLevel(
            std::string(MemberName(job->fromCountry).value_or("")) + "_" +
            std::string(MemberName(job->toCountry).value_or("")) + "_" +
            std::string(MemberName(job->ThisJobCargo).value_or("")));
    if (!AnalyticsManager::Instance().IsOfflineRemoteConfiged) {
        AdsManager& ads = AdsManager::Instance();
        ads.StartRoutine("CheckInternetConnectionCo", ads.CheckInternetConnectionCo());
    }
    engine::log::Info("PlayController: job started ({} to {})", GameController::JobCountry, toCountry());
}

void PlayController::initenv() {
    EnvBaseIns = load(engine(), "GamePlay/EnvBase");
    Show(EnvBaseIns, true);
}

void PlayController::GoToScene(std::string SceneName) {
    Click();
    Show(LoadingPanel, true);
    engine().clock().SetTimeScale(1);
    CancelCall("initenv");
    if (SceneName == "GameLoading") GameController::IsFromPlay = true;
    engine().LoadScene(SceneName);
}

void PlayController::IsRestarting() {
    Click();
    for (ObjectRef* root :
         {&GroundIns, &EnvBaseIns, &CountriesIns, &ToCountry, &RoadSystemInc, &TrafficIns, &MiniMapBase})
        if (engine::Object* o = root->get()) engine().Destroy(*o); // the traffic root may be gone already
    setText(LoadingText, "RESTARTING");
    loadingBar(10);
    Show(LoadingPanel, true);
    GoToScene(engine().SceneName());
}

void PlayController::UpdateCash() {
    if (GameController* game = GameController::Live())
        writeAll(TotalCashText, std::to_string(game->GetTotalCash()));
}

} // namespace game
