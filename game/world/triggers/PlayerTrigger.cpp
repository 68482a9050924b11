/*
 * Follows the player from above or below and turns trigger contacts into loading and unloading,
 * choosing the action by the tag of the volume touched. Country scenery and city traffic are each
 * held in one reference, so at most one of each is tracked at a time. Entering a country also
 * records its volume in a list, which lets leaving one volume hand over to another that still
 * surrounds the player. After a long jump, NullCurrentCountry clears all of this state and
 * restarts contact detection.
 */
#include "game/world/triggers/PlayerTrigger.h"

#include <algorithm>

#include "engine/anim/Timeline.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/drive/PlayController.h"
#include "game/startup/WelcomeCountry.h"
#include "kits/traffic/PedestrianPath.h"

namespace game {

namespace {
constexpr const char* kCityTraffic = "GamePlay/CountryTraffic";

void setFirstChild(engine::Object& volume, bool active) {
    if (volume.ChildCount() > 0) volume.Child(0).SetActive(active);
}

void setAnimation(engine::Object& volume, bool on) {
    if (auto* animation = volume.GetComponent<engine::Timeline>()) animation->SetEnabled(on);
}
} // namespace

void PlayerTrigger::OnCreate() {
    if (auto* box = GetComponent<engine::BoxCollider>()) boxc = *box;
}

void PlayerTrigger::SetTarget(engine::Object& player) {
    PlayerPos = player;
    IsStartFollowing = true;
}

void PlayerTrigger::OnAfterMovement() {
    engine::Object* player = PlayerPos.get();
    if (!IsStartFollowing || !player) return;
    // Only the position follows; the volume keeps its own rotation when the truck turns.
    object().SetPosition(player->Position() + glm::vec3(0, YDistanceFromPlayer, 0));
}

void PlayerTrigger::loadCountry(engine::Object& volume) {
    // The volume's name selects the template: a volume named "North" loads
    // "GamePlay/NorthCountry".
    std::string name = volume.Name() + "Country";
    std::string path = "GamePlay/" + name;
    if (!engine().HasTemplate(path)) {
        // Country and countryVolume_ stay empty here, so the next country volume entered tries its
        // own scenery.
        engine::log::Warning("PlayerTrigger: no country scenery \"{}\"", path);
        return;
    }
    Country = engine().Instantiate(path, nullptr, false);
    Country->SetName(name);
    Country->SetActive(true);
    // Remembered so that an exit can tell whether the volume left is the one that supplied the
    // scenery.
    countryVolume_ = volume;
}

void PlayerTrigger::spawnCityTraffic(engine::Object& volume) {
    if (!engine().HasTemplate(kCityTraffic)) {
        engine::log::Warning("PlayerTrigger: no city traffic \"{}\"", kCityTraffic);
        return;
    }
    // Parented to the volume, which places the traffic at its origin and lets OnTriggerExit
    // recognise whose traffic it is.
    engine::Object& traffic = engine().Instantiate(kCityTraffic, &volume, false);
    traffic.SetName("CountryTraffic");
    traffic.SetLocalPosition(glm::vec3(0));
    traffic.SetLocalRotation(glm::quat(1, 0, 0, 0));
    // People are spawned before the traffic is activated; passing true makes the search take in
    // inactive children.
    for (auto* path : traffic.GetComponentsInChildren<kits::traffic::PedestrianPath>(true))
        path->SpawnPeople();
    traffic.SetActive(true);
    CountryTraffic = traffic;
}

void PlayerTrigger::showClearRoad(bool show) {
    auto* pc = engine().FindComponent<PlayController>();
    if (engine::Object* button = pc ? pc->ClearRoadBtn.get() : nullptr) button->SetActive(show);
}

void PlayerTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::Object& volume = other.object();
    const std::string& tag = volume.Tag();
    if (tag == "Country") {
        // Drops dead references and any earlier entry for this volume, so a repeated enter leaves
        // it listed once, at the back.
        std::erase_if(countriesInside_, [&](const auto& v) { return !v || v.get() == &volume; });
        countriesInside_.emplace_back(volume);
        // Scenery already shown stays when volumes overlap; the new one is only listed and waits
        // its turn.
        if (!Country) loadCountry(volume);
    } else if (tag == "City") {
        if (!CountryTraffic) spawnCityTraffic(volume);
    } else if (tag == "GarageArea") {
        setFirstChild(volume, true);
    } else if (tag == "Welcome") {
        // The greeter sits on a parent of the volume. The volume is switched off afterwards, so
        // the greeting does not repeat while it stays off.
        if (auto* greeter = volume.GetComponentInParent<WelcomeCountry>())
            greeter->PlayWelcome(volume.Name());
        volume.SetActive(false);
    } else if (tag == "Intersection") {
        showClearRoad(true);
    } else if (tag == "Railyway") {
        setAnimation(volume, true);
    }
}

void PlayerTrigger::OnTriggerExit(engine::Collider& other) {
    engine::Object& volume = other.object();
    const std::string& tag = volume.Tag();
    if (tag == "Country") {
        // Example: enter A, then B while still in A. Leaving B only unlists it and A's scenery
        // stays; leaving A first destroys A's scenery and loads B's, the oldest volume left in the
        // list.
        bool loadedHere = countryVolume_.get() == &volume;
        std::erase_if(countriesInside_, [&](const auto& v) { return !v || v.get() == &volume; });
        // Only leaving the volume whose scenery is shown drops it; an overlapping one then takes over.
        if (loadedHere && Country) {
            dropCountry();
            if (!countriesInside_.empty()) loadCountry(*countriesInside_.front());
        }
    } else if (tag == "City") {
        engine::Object* traffic = CountryTraffic.get();
        // Leaving a city volume that did not spawn the current traffic leaves that traffic
        // running.
        if (traffic && traffic->Parent() == &volume) {
            engine().Destroy(*traffic);
            CountryTraffic = {};
        }
    } else if (tag == "GarageArea") {
        setFirstChild(volume, false);
    } else if (tag == "Railyway") {
        setAnimation(volume, false);
    } else if (tag == "Intersection") {
        showClearRoad(false);
    }
}

void PlayerTrigger::dropCountry() {
    if (engine::Object* scenery = Country.get()) engine().Destroy(*scenery);
    // Both references are cleared together, since countryVolume_ has meaning only while its
    // scenery is loaded.
    Country = {};
    countryVolume_ = {};
}

void PlayerTrigger::NullCurrentCountry() {
    dropCountry();
    // Switching the collider off ends its contacts without exits: what it was inside is forgotten,
    // and the city traffic left behind goes with the scenery.
    countriesInside_.clear();
    if (engine::Object* traffic = CountryTraffic.get()) engine().Destroy(*traffic);
    CountryTraffic = {};
    if (engine::BoxCollider* box = boxc.get()) box->SetEnabled(false);
    // The delay keeps the collider off for a second; switching it on again makes the volumes
    // around the truck's new place report fresh enters.
    CallLater("ResetBocCollider", kColliderResetSeconds, [this] { ResetBocCollider(); });
}

void PlayerTrigger::ResetBocCollider() {
    if (engine::BoxCollider* box = boxc.get()) box->SetEnabled(true);
}

} // namespace game
