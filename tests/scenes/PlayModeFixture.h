#pragma once
// The real driving scene with a job of the content, loaded on a fresh data directory and stepped on
// the virtual clock, with tagged trigger volumes placed round the truck as the world would have them.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/files/AssetReader.h"
#include "engine/files/DataDirectory.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefStore.h"
#include "game/drive/PlayController.h"
#include "game/drive/TrailerScript.h"
#include "game/drive/TruckDuties.h"
#include "game/drive/TruckPlayer.h"
#include "game/services/AudioController.h"
#include "game/state/GameController.h"
#include "game/world/ContentLoader.h"
#include "game/world/GameContent.h"
#include "game/world/WorldLayoutLoader.h"
#include "kits/vehicle/PlayerVehicles.h"
#include "kits/vehicle/VehicleController.h"
#include "scenes/Scenes.h"
#include "tests/support/FreshGame.h"
#include "tests/support/TempDir.h"

namespace test {

class PlayMode : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 50.0; // one physics step a frame

    PlayMode() {
        StartFreshGame(dir.path());
        scenes::RegisterAll(engine);
    }
    ~PlayMode() override {
        game::GameController::ResetStaticFields();
        game::AudioController::ResetStaticFields();
    }

    // Pakistan job 0 (motor oil to India) handed over as the menu would, with the given reward.
    void Load(std::int32_t reward = 500) {
        const auto& content = game::GameContent();
        const game::CatalogueJob& job = content.JobsOf("Pakistan")->at(0);
        using game::GameController;
        GameController::JobCountry = "Pakistan";
        GameController::CountryJobNumberIndex = 0;
        GameController::JobTitle = job.title;
        GameController::ToCountry = std::string(game::MemberName(job.details.toCountry).value_or(""));
        GameController::JobRewardAmount = reward;
        GameController::ThisTruckTotalFuel = float(content.trucks.at(0).fuelCapacity);
        GameController::TruckMaxSpeed = float(content.trucks.at(0).topSpeed);
        engine.LoadSceneNow("PlayMode");
        RunUntil([this] { return pc() && pc()->PlayPanel && pc()->PlayPanel->ActiveSelf(); }, 10);
        ASSERT_TRUE(pc() && pc()->PlayPanel->ActiveSelf()) << "the driving panel never took over";
        ASSERT_NE(vehicle(), nullptr);
    }

    game::PlayController* pc() const { return engine.FindComponent<game::PlayController>(); }
    kits::vehicle::VehicleController* vehicle() const { return kits::vehicle::ActivePlayerVehicle(engine); }
    game::TruckPlayer& truck() const { return *vehicle()->GetComponent<game::TruckPlayer>(); }
    game::TruckDuties& duties() const { return *vehicle()->GetComponent<game::TruckDuties>(); }
    game::GameController& game() const { return *game::GameController::Live(); }
    engine::prefs::PrefStore& Prefs() const { return engine::prefs::PrefStore::Shared(); }

    // A trigger volume with `tag` round the truck (`ahead` metres along its heading).
    engine::Object& Volume(const char* tag, float ahead = 0, glm::vec3 size = {12, 8, 12}) {
        engine::Object& o = engine.CreateObject(std::string(tag) + "Volume");
        o.SetTag(tag);
        o.SetPosition(vehicle()->object().Position() + vehicle()->object().Forward() * ahead);
        o.AddComponent<engine::BoxCollider>(size).SetTrigger(true);
        return o;
    }
    // Sets the truck rolling along its heading at `kmh`.
    void Launch(float kmh) {
        vehicle()->Body()->SetVelocity(vehicle()->object().Forward() * (kmh / 3.6f));
        engine.Frame(kFrame);
    }
    void Run(double seconds, double frame = kFrame) {
        for (int i = 0, n = int(std::lround(seconds / frame)); i < n; ++i)
            engine.Frame(frame);
    }
    template <typename F> void RunUntil(F done, double limit) {
        for (double t = 0; t < limit && !done(); t += kFrame)
            engine.Frame(kFrame);
    }
    bool Shown(const char* name) const {
        engine::Object* o = engine.FindAny(name);
        return o && o->ActiveInHierarchy();
    }
    std::string Text(const engine::Ref<engine::Text>& label) const { return label ? label->text : "<none>"; }

    TempDir dir;
    engine::Engine engine;
    engine::PhysicsWorld world{engine};
    engine::Input input{engine};
};

} // namespace test
