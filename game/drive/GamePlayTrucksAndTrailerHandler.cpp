/*
 * Finds the job's starting slot, creates the player's truck on it, hands the truck to the systems
 * that follow it, and moves the given trailer to its own slot. SetUpTruck stores the
 * PlayController that the slot lookup needs when TruckAndTrailerPositions is empty, so in such a
 * scene it has to run before SetUpTrailer. The job's country, the tank size and the top speed are
 * read from GameController's shared values, which must be set beforehand. A missing slot is
 * logged, and the truck or trailer is still switched on without being placed.
 */
#include "game/drive/GamePlayTrucksAndTrailerHandler.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "game/drive/JobWorldLinks.h"
#include "game/drive/PlayController.h"
#include "game/drive/TrailerScript.h"
#include "game/drive/TruckInterior.h"
#include "game/drive/TruckPlayer.h"
#include "game/state/GameController.h"
#include "kits/sky/Sky.h"
#include "kits/vehicle/ChaseCamera.h"
#include "kits/vehicle/VehicleController.h"

namespace game {

namespace {
constexpr const char* kSlotHolder = "TruckAndTrailerPositions";

// Takes the zero-based truck number, one less than CurrentTruck, so the first truck's fuel is
// under "Truck0CurrentFuel".
std::string fuelKey(int truck) {
    return "Truck" + std::to_string(truck) + "CurrentFuel";
}

// The truck's stored fuel and the top speed chosen in the garage; a hand-off without a truck (a scene
// opened by name) keeps the truck's own tank and top speed.
void fuelAndTopSpeed(kits::vehicle::VehicleController& vehicle, int truck) {
    if (GameController::ThisTruckTotalFuel > 0)
        vehicle.fuelTank.capacity = GameController::ThisTruckTotalFuel;
    // The capacity has to be settled first, as it is both the default and the upper limit: a truck
    // with nothing stored starts full, and a stored 500 in a tank of 400 becomes 400.
    float stored = engine::prefs::PrefStore::Shared().GetFloat(fuelKey(truck), vehicle.fuelTank.capacity);
    vehicle.fuelTank.level = std::clamp(stored, 0.0f, vehicle.fuelTank.capacity);
    if (GameController::TruckMaxSpeed > 0) vehicle.maxspeed = GameController::TruckMaxSpeed;
}
} // namespace

engine::Object* GamePlayTrucksAndTrailerHandler::slot(const std::string& location) const {
    engine::Object* country = nullptr;
    // The country's own scenery is tried only when the shared holder is unset; a holder that lacks
    // the job's country ends in the error below.
    if (TruckAndTrailerPositions)
        country = TruckAndTrailerPositions->FindChild(GameController::JobCountry);
    else if (PlayController* pc = playController_.get(); pc && pc->CountriesIns)
        country = pc->CountriesIns->FindChild(kSlotHolder);
    engine::Object* place = country ? country->FindChild(location) : nullptr;
    if (!place) engine::log::Error("no starting slot \"{}\" in {}", location, GameController::JobCountry);
    return place;
}

void GamePlayTrucksAndTrailerHandler::SetUpTruck(std::string TruckLocation, PlayController& _playController) {
    playController_ = _playController;
    GameController* game = GameController::Live();
    // The stored number is zero-based; without a live GameController this gives truck 1.
    CurrentTruck = (game ? game->GetTruckData("CurrentTruck") : 0) + 1;
    engine::Object* place = slot(TruckLocation);
    if (place) place->SetActive(true);
    engine::Object* marker = place ? place->FindChild("TruckStartingPosition") : nullptr;

    engine::Object& truck =
        engine().Instantiate("Trucks/Truck (" + std::to_string(CurrentTruck) + ")", nullptr, false);
    Truck = truck;
    auto* player = truck.GetComponent<TruckPlayer>();
    if (marker) {
        // The lift is added to the marker's height: a marker at 1.0 with a TruckYDiff of 0.5 puts
        // the truck at 1.5.
        float lift = player ? player->TruckYDiff : 0.0f;
        truck.SetPosition(marker->Position() + glm::vec3(0, lift, 0));
        truck.SetRotation(marker->Rotation());
    }
    if (player) player->playController = _playController;
    auto* vehicle = truck.GetComponent<kits::vehicle::VehicleController>();
    if (vehicle) fuelAndTopSpeed(*vehicle, CurrentTruck - 1);
    // A truck that brings its own TruckInterior keeps it; otherwise one is filled from the
    // children named "Body" and "Interior", as far as they exist.
    if (!truck.GetComponent<TruckInterior>()) {
        auto& cab = truck.AddComponent<TruckInterior>();
        if (auto* body = truck.FindChild("Body")) cab.Body = {*body};
        if (auto* interior = truck.FindChild("Interior")) cab.Interior = {*interior};
    }
    // Comes after the position, the controller link, the fuel and the cab, so whatever wakes with
    // the truck finds them in place.
    truck.SetActive(true);

    auto* chase = engine().FindComponent<kits::vehicle::ChaseCamera>();
    if (chase && vehicle) chase->SetTarget(*vehicle);
    if (auto* sky = engine().FindComponent<kits::sky::Sky>()) {
        // The sky gets the first camera found under the chase camera, or null when there is none.
        auto cameras = chase ? chase->object().GetComponentsInChildren<engine::Camera>()
                             : std::vector<engine::Camera*>{};
        sky->AttachPlayer(truck, cameras.empty() ? nullptr : cameras.front());
    }
    drive::MiniMapFollowTruck(_playController.miniMapFollower, truck);
    drive::TrafficToggleFollow(engine(), truck);
}

void GamePlayTrucksAndTrailerHandler::SetUpTrailer(engine::Object& _Trailer, std::string TrailerLocation) {
    engine::Object* place = slot(TrailerLocation);
    // Without a marker the trailer keeps its present position and rotation.
    if (engine::Object* marker = place ? place->FindChild("TrailerPosition") : nullptr) {
        float lift = 0;
        if (auto* script = _Trailer.GetComponent<TrailerScript>()) lift = script->ydiff;
        _Trailer.SetPosition(marker->Position() + glm::vec3(0, lift, 0));
        _Trailer.SetRotation(marker->Rotation());
    }
    _Trailer.SetActive(true);
}

} // namespace game
