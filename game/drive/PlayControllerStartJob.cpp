// The job's part of the start sequence: the job template, the player's truck and the job's trailer on
// the starting slot, the route's roads, the panel state and the sky from the stored settings.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "game/drive/PlayController.h"
#include "game/drive/PlayControllerUi.h"
#include "game/drive/TrailerScript.h"
#include "game/drive/TruckInterior.h"
#include "game/state/GameController.h"
#include "game/world/CargoSetup.h"
#include "game/world/DaySeasonWeatherSystem.h"
#include "game/world/JobDetails.h"
#include "game/world/streaming/RoadActivation.h"
#include "game/world/streaming/TrafficActivation.h"
#include "game/world/TemplateNames.h"
#include "kits/sky/Sky.h"
#include "kits/vehicle/ChaseCamera.h"
#include "kits/vehicle/PlayerVehicles.h"
#include "kits/vehicle/VehicleController.h"

namespace game {

using namespace drive;

namespace {
constexpr const char* kSlotHolder = "TruckAndTrailerPositions";
constexpr int kMinOnTimeBonus = 10, kMaxOnTimeBonus = 49;

engine::prefs::PrefStore& prefs() {
    return engine::prefs::PrefStore::Shared();
}

std::string fuelKey(int truck) {
    return "Truck" + std::to_string(truck) + "CurrentFuel";
}

void placeOn(engine::Object& object, const engine::Object& marker) {
    object.SetPositionAndRotation(marker.Position(), marker.Rotation());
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
    placeTruck(slot);
    auto trailer = job->GetThisJobTrailerName();
    auto path = trailer ? templates::TrailerTemplateName(*trailer) : std::nullopt;
    if (path && engine().HasTemplate(*path)) {
        engine::Object& t = engine().Instantiate(*path, nullptr, false);
        if (auto* cargo = t.GetComponent<CargoSetup>())
            cargo->SetUpCargo(std::string(MemberName(job->ThisJobCargo).value_or("")));
        placeTrailer(t, slot);
    } else {
        // Without a trailer the job cannot be coupled; the drive itself still starts.
        engine::log::Error("PlayController: no trailer for the cargo of {} job {}",
                           GameController::JobCountry, GameController::CountryJobNumberIndex);
    }
    if (steeringWheelController) steeringWheelController->Initialise();
    ApplyStoredControls();
}

engine::Object* PlayController::slotMarker(const std::string& slot, const char* marker) const {
    engine::Object* country = CountriesIns.get();
    engine::Object* holder = country ? country->FindChild(kSlotHolder) : nullptr;
    engine::Object* place = holder ? holder->FindChild(slot) : nullptr;
    return place ? place->FindChild(marker) : nullptr;
}

// The player's current truck on the slot's truck marker, with its stored fuel and the chosen top speed.
void PlayController::placeTruck(const std::string& slot) {
    engine::Object& truck = engine().Instantiate("Trucks/Truck (" + std::to_string(truckshowing + 1) + ")");
    if (engine::Object* marker = slotMarker(slot, "TruckStartingPosition"))
        placeOn(truck, *marker);
    else
        engine::log::Error("PlayController: no truck marker on slot \"{}\"", slot);
    auto* vehicle = truck.GetComponent<kits::vehicle::VehicleController>();
    if (!vehicle) return;
    // A hand-off without a truck (a scene opened by name) keeps the truck's own tank and top speed.
    if (GameController::ThisTruckTotalFuel > 0)
        vehicle->fuelTank.capacity = GameController::ThisTruckTotalFuel;
    vehicle->fuelTank.level = std::clamp(prefs().GetFloat(fuelKey(truckshowing), vehicle->fuelTank.capacity),
                                         0.0f, vehicle->fuelTank.capacity);
    if (GameController::TruckMaxSpeed > 0) vehicle->maxspeed = GameController::TruckMaxSpeed;
    if (!truck.GetComponent<TruckInterior>()) {
        auto& cab = truck.AddComponent<TruckInterior>();
        if (auto* body = truck.FindChild("Body")) cab.Body = {*body};
        if (auto* interior = truck.FindChild("Interior")) cab.Interior = {*interior};
    }
    kits::vehicle::RegisterPlayerVehicle(*vehicle, true, false);
    if (auto* camera = engine().FindComponent<kits::vehicle::ChaseCamera>()) camera->SetTarget(*vehicle);
}

// The trailer's kingpin on the slot's trailer marker, lifted by the trailer's own ride height.
void PlayController::placeTrailer(engine::Object& trailer, const std::string& slot) {
    engine::Object* marker = slotMarker(slot, "TrailerPosition");
    if (!marker) {
        engine::log::Error("PlayController: no trailer marker on slot \"{}\"", slot);
    } else {
        float lift = 0;
        if (auto* script = trailer.GetComponent<TrailerScript>()) lift = script->ydiff;
        trailer.SetPositionAndRotation(marker->Position() + glm::vec3(0, lift, 0), marker->Rotation());
    }
    trailer.SetActive(true);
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
