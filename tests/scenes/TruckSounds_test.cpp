/*
 * Follows one truck through standing silent, starting, idling, full throttle and shutdown, and
 * checks its idle sound and engine pitch on the way. It builds its own small world with a null
 * audio backend instead of using the test track. Each stage sets the controller and then runs
 * frames, because the sounds are read only after the engine has stepped. The stages build on one
 * another: the pitch taken at idle is the measure for the one under throttle.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/files/AssetReader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/drive/TruckSounds.h"
#include "game/world/ContentLoader.h"
#include "kits/vehicle/VehicleController.h"
#include "scenes/templates/TruckTemplates.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// A truck from the garage is heard: the starter on starting, the engine loops while it runs, and their
// pitch rising with the revs.
TEST(TruckSounds, TheEngineIsHeardWhileItRunsAndRisesWithTheRevs) {
    engine::Engine engine;
    engine::PhysicsWorld physics(engine);
    engine::NullAudioBackend audio(engine);
    static game::ContentCatalogue catalogue = game::LoadContent(engine::files::AssetReader::Content());
    scenes::RegisterTruckTemplates(engine, catalogue);
    engine::Object& ground = engine.CreateObject("Ground");
    // The box is 1 m high around its centre, so its top lies at y 0.
    ground.SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({400, 1, 400});
    engine::Object& truck = engine.Instantiate("Trucks/Truck (1)");
    truck.SetPosition({0, 1.5f, 0});
    auto* sounds = truck.GetComponent<game::TruckSounds>();
    auto* vehicle = truck.GetComponent<kits::vehicle::VehicleController>();
    ASSERT_NE(sounds, nullptr);
    ASSERT_NE(vehicle, nullptr);
    auto* idle = truck.FindChild("EngineIdleSound")->GetComponent<engine::AudioSource>();
    // Half a second with the engine off, so silence is checked before the start.
    for (int i = 0; i < 30; ++i)
        engine.Frame(kFrame);
    EXPECT_FALSE(idle->IsPlaying());
    vehicle->StartEngine();
    for (int i = 0; i < 120; ++i)
        engine.Frame(kFrame);
    EXPECT_TRUE(idle->IsPlaying());
    float idlePitch = sounds->EnginePitch();
    kits::vehicle::HeldInputs gas;
    gas.gas = 1.0f;
    vehicle->SetHeldInputs(gas);
    for (int i = 0; i < 240; ++i)
        engine.Frame(kFrame);
    EXPECT_GT(sounds->EnginePitch(), idlePitch);
    vehicle->KillEngine();
    for (int i = 0; i < 30; ++i)
        engine.Frame(kFrame);
    EXPECT_FALSE(idle->IsPlaying());
}

} // namespace
