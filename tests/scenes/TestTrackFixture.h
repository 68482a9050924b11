#pragma once
// The test track with one truck (and, when asked, a loaded trailer coupled behind it), stepped on the
// virtual clock, with the measurements the handling tests take.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/files/AssetReader.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/drive/TrailerScript.h"
#include "game/world/ContentLoader.h"
#include "game/world/GameContent.h"
#include "kits/vehicle/PlayerVehicles.h"
#include "kits/vehicle/VehicleController.h"
#include "scenes/testtrack/TestTrackScene.h"

namespace test {

class TestTrack {
public:
    static constexpr double kFrame = 1.0 / 50.0; // one physics step per frame

    TestTrack() {
        if (!game::HasGameContent())
            game::SetGameContent(game::LoadContent(engine::files::AssetReader::Content()));
        scenes::RegisterTestTrack(engine);
        engine.LoadSceneNow("TestTrack");
        vehicle = kits::vehicle::ActivePlayerVehicle(engine);
        trailer = engine.FindComponent<game::TrailerScript>();
        Run(0.1); // everything has started
    }

    // Replaces the track's truck with truck `number` (1-based) at `at`, facing +Z.
    void UseTruck(int number, glm::vec3 at = scenes::testtrack::kTruckStart) {
        engine.Destroy(vehicle->object());
        engine::Object& truck = engine.Instantiate("Trucks/Truck (" + std::to_string(number) + ")");
        truck.SetPosition(at);
        vehicle = truck.GetComponent<kits::vehicle::VehicleController>();
        kits::vehicle::RegisterPlayerVehicle(*vehicle, true, true);
        Run(0.1);
    }
    // Puts the parked trailer's kingpin on the truck's hitch, where the coupling volume takes it.
    void CoupleTrailer() {
        engine::Object& truck = vehicle->object();
        engine::Object& hitch = *truck.FindChild("Hitch");
        trailer->object().SetPositionAndRotation(hitch.Position(), truck.Rotation());
        Run(1.0);
        ASSERT_TRUE(trailer->IsTrailerAttached);
    }
    void Run(double seconds) {
        for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i)
            engine.Frame(kFrame);
    }
    // Runs until `done` holds or `limit` seconds pass; returns the seconds it took (limit if never).
    template <typename F> double RunUntil(F done, double limit) {
        double t = 0;
        while (t < limit && !done()) {
            engine.Frame(kFrame);
            t += kFrame;
        }
        return t;
    }
    void Hold(float gas, float brake, float steer = 0, float handbrake = 0) {
        vehicle->SetHeldInputs({gas, brake, steer, handbrake});
    }
    // Sets the truck (and its trailer) rolling forward at `kmh` at once.
    void Launch(float kmh) {
        glm::vec3 v = vehicle->object().Forward() * (kmh / 3.6f);
        vehicle->Body()->SetVelocity(v);
        if (trailer && trailer->IsTrailerAttached) trailer->rigid->SetVelocity(v);
        Hold(0, 0);
        engine.Frame(kFrame);
    }
    float Speed() const { return vehicle->Speed(); }
    glm::vec3 Position() const { return vehicle->object().Position(); }

    engine::Engine engine;
    engine::PhysicsWorld world{engine};
    engine::Input input{engine};
    kits::vehicle::VehicleController* vehicle = nullptr;
    game::TrailerScript* trailer = nullptr;
};

} // namespace test
