// The job's part of the start sequence: the job template, the player's truck and the job's trailer on
// the starting slot, the route's roads, the panel state and the sky from the stored settings.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "game/drive/GamePlayTrucksAndTrailerHandler.h"
#include "game/drive/PlayController.h"
#include "game/drive/PlayControllerUi.h"
#include "game/state/GameController.h"
#include "game/world/CargoSetup.h"
#include "game/world/DaySeasonWeatherSystem.h"
#include "game/world/JobDetails.h"
#include "game/world/streaming/RoadActivation.h"
#include "game/world/streaming/TrafficActivation.h"
#include "game/world/TemplateNames.h"
#include "kits/sky/Sky.h"

namespace game {

using namespace drive;

namespace {
constexpr int kMinOnTimeBonus = 10, kMaxOnTimeBonus = 49;

engine::prefs::PrefStore& prefs() {
    return engine::prefs::PrefStore::Shared();
}
} // namespace

// Step 11.
void PlayController::placeJob() {
    if (GameController* game = GameController::Live()) truckshowing = game->GetTruckData("CurrentTruck");
    auto name = templates::JobTemplateName(GameController::JobCountry, GameController::CountryJobNumberIndex);
    if (!name || !engine().HasTemplate(*name)) {
        engine::log::Error("PlayController: no job template for {} job {}", GameController::JobCountry,
                           GameController::CountryJobNumberIndex);
        return;
    }
    Job = engine().Instantiate(*name);
    const JobDetails* job = Job->GetComponent<JobDetails>();
    if (!job) return;
    std::string slot(MemberName(job->truckAndTrailerPosition).value_or(""));
    // A scene without a spawner of its own gets one on the controller.
    if (!_GamePlayTrucksAndTrailerHandler)
        _GamePlayTrucksAndTrailerHandler = object().AddComponent<GamePlayTrucksAndTrailerHandler>();
    _GamePlayTrucksAndTrailerHandler->SetUpTruck(slot, *this);
    auto trailer = job->GetThisJobTrailerName();
    auto path = trailer ? templates::TrailerTemplateName(*trailer) : std::nullopt;
    if (path && engine().HasTemplate(*path)) {
        engine::Object& t = engine().Instantiate(*path, nullptr, false);
        if (auto* cargo = t.GetComponent<CargoSetup>())
            cargo->SetUpCargo(std::string(MemberName(job->ThisJobCargo).value_or("")));
        _GamePlayTrucksAndTrailerHandler->SetUpTrailer(t, slot);
    } else {
        // Without a trailer the job cannot be coupled; the drive itself still starts.
        engine::log::Error("PlayController: no trailer for the cargo of {} job {}",
                           GameController::JobCountry, GameController::CountryJobNumberIndex);
    }
    if (steeringWheelController) steeringWheelController->Initialise();
    ApplyStoredControls();
}

// Step 12.
void PlayController::switchOnRoute() {
    const JobDetails* job = Job ? Job->GetComponent<JobDetails>() : nullptr;
    std::string from(job ? MemberName(job->fromCountry).value_or("") : "");
    std::string to(job ? MemberName(job->toCountry).value_or("") : "");
    if (auto* roads = RoadSystemInc ? RoadSystemInc->GetComponent<RoadActivation>() : nullptr)
        roads->ActivateRoads(from, to);
    if (TrafficIns) {
        TrafficIns->SetActive(true);
        if (auto* traffic = TrafficIns->GetComponent<TrafficActivation>()) traffic->ActivateTraffic(from, to);
    } else {
        engine::log::Info("PlayController: no traffic in this build; the roads stay empty");
    }
    setText(RefillAmountText, "REFILL WITH " + std::to_string(ReFillFuelTankAmount) + " GOLD");
    bool playing = prefs().GetString("IsPlayingPlaylist") == "Yes";
    Show(PlayingBtn, playing);
    Show(StopedBtn, !playing);
    UpdateCash();
    OnTimeBonus = engine().random().Range(kMinOnTimeBonus, kMaxOnTimeBonus + 1);
}

// Step 13: the sky keeps the stored time of day and weather for the whole job.
void PlayController::setSky() {
    auto* sky = engine().FindComponent<kits::sky::Sky>();
    if (!sky) {
        engine::log::Info("PlayController: no sky in this scene");
        return;
    }
    sky->SetTimeProgress(kits::sky::TimeProgress::None);
    sky->SetAutomaticSeasons(false);
    sky->SetAutomaticWeather(false);
    DaySeasonWeatherSystem::SetSkyTimeOfDay(*sky, prefs().GetString("TimeOfDay"));
    DaySeasonWeatherSystem::SetSkyWeather(*sky, prefs().GetString("Weather"));
}

} // namespace game
