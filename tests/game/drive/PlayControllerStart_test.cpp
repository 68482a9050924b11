// The driving scene's start sequence on a small world of test templates: what it builds, where the
// truck and the trailer stand, the loading bar, the sky, and leaving or restarting, on the engine's
// virtual clock.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Canvas.h"
#include "game/drive/PlayController.h"
#include "game/drive/TrailerScript.h"
#include "game/drive/TruckPlayer.h"
#include "game/world/CargoSetup.h"
#include "game/world/JobDetails.h"
#include "game/world/streaming/RoadActivation.h"
#include "kits/sky/Sky.h"
#include "kits/vehicle/PlayerVehicles.h"
#include "kits/vehicle/VehicleController.h"
#include "tests/game/state/GameControllerFixture.h"

namespace {

using engine::Object;
using game::GameController;
using game::PlayController;

// The markers differ in all but z, and the truck's is 1 m higher, so mixing them up would fail the
// position checks.
constexpr glm::vec3 kTruckMarker{100, 21, 200}, kTrailerMarker{88, 20, 200};
constexpr float kTrailerLift = 1.5f;

// Pakistan job 0: motor oil to India from slot G1S2, carried by the cage trailer.
game::JobRecord pakistanJob0() {
    // These values must agree with the names registered below: the slot G1S2 in the Pakistan
    // template, the India template and the cargo child MotorOil.
    game::JobRecord r;
    r.fromCountry = game::FromCountry::Pakistan;
    r.toCountry = game::ToCountry::India;
    r.ThisJobCargo = game::JobCargo::MotorOil;
    r.truckAndTrailerPosition = game::TruckAndTrailerPosition::G1S2;
    return r;
}

class PlayControllerStartTest : public test::GameControllerFixture {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    PlayControllerStartTest() {
        Create(750);
        physics = std::make_unique<engine::PhysicsWorld>(engine);
        registerWorld();
        // These fields are static and so outlive a test; setting them in the constructor gives
        // each test the same job, whatever the one before left behind.
        GameController::JobCountry = "Pakistan";
        GameController::ToCountry = "India";
        GameController::CountryJobNumberIndex = 0;
        GameController::JobTitle = "MOTOR OIL TO INDIA";
        GameController::JobRewardAmount = 360;
        GameController::ThisTruckTotalFuel = 400;
        GameController::TruckMaxSpeed = 90;
        // Well below the 400 litre tank, so a truck that simply started full would be noticed.
        Prefs().SetFloat("Truck0CurrentFuel", 123);
        sky = &engine.CreateObject("Sky").AddComponent<kits::sky::Sky>();
    }

    void registerWorld() {
        // The names are captured by value, because the template runs long after this call has
        // returned and its argument is gone.
        auto holder = [this](const char* path, std::vector<const char*> children) {
            engine.RegisterTemplate(path, [children](engine::Engine& e, Object* parent) -> Object& {
                Object& root = e.CreateObject("Root", parent);
                for (const char* c : children)
                    e.CreateObject(c, &root);
                return root;
            });
        };
        holder("GamePlay/Ground", {});
        engine.RegisterTemplate("GamePlay/Road", [](engine::Engine& e, Object* parent) -> Object& {
            Object& root = e.CreateObject("Root", parent);
            auto& roads = root.AddComponent<game::RoadActivation>();
            // The roads are created inactive, so one that is active later was switched on by the
            // start sequence. The last two are off the route and have to stay off.
            for (const char* c : {"PakistanIndia", "IndiaPakistan", "PakistanIran", "ChinaRussia"})
                roads.Roads.emplace_back(e.CreateObject(c, &root, false));
            return root;
        });
        holder("GamePlay/India", {});
        holder("GamePlay/Traffic", {});
        holder("GamePlay/EnvBase", {});
        engine.RegisterTemplate("GamePlay/Pakistan", [](engine::Engine& e, Object* parent) -> Object& {
            Object& root = e.CreateObject("Root", parent);
            // The nesting gives the path TruckAndTrailerPositions/G1S2/TruckStartingPosition,
            // which is looked up again in the slot marker test.
            Object& slot = e.CreateObject("G1S2", &e.CreateObject("TruckAndTrailerPositions", &root));
            Object& truck = e.CreateObject("TruckStartingPosition", &slot);
            truck.SetPosition(kTruckMarker);
            // Turned by 90 degrees so that a truck left at its default heading would not match the
            // marker.
            truck.SetEuler({0, 90, 0});
            e.CreateObject("TrailerPosition", &slot).SetPosition(kTrailerMarker);
            return root;
        });
        // Template names count from 1 while CountryJobNumberIndex counts from 0, so job 0 is
        // "DetailsJob (1)".
        engine.RegisterTemplate("Jobs/PakistanJobs/DetailsJob (1)",
                                [](engine::Engine& e, Object* parent) -> Object& {
                                    Object& job = e.CreateObject("DetailsJob (1)", parent);
                                    job.AddComponent<game::JobDetails>(pakistanJob0());
                                    return job;
                                });
        engine.RegisterTemplate("Trailers/CageTrailer", [](engine::Engine& e, Object* parent) -> Object& {
            Object& trailer = e.CreateObject("CageTrailer", parent);
            auto& script = trailer.AddComponent<game::TrailerScript>();
            script.ydiff = kTrailerLift;
            script.rigid = trailer.AddComponent<engine::Rigidbody>();
            auto& cargo = trailer.AddComponent<game::CargoSetup>();
            Object& cargos = e.CreateObject("Cargos", &trailer);
            // Two cargos are offered so that the tests can see the wrong one go: MotorOil is the
            // job's, and Milk must be missing afterwards.
            cargo.CargoChilds = {e.CreateObject("MotorOil", &cargos), e.CreateObject("Milk", &cargos)};
            return trailer;
        });
        engine.RegisterTemplate("Trucks/Truck (1)", [](engine::Engine& e, Object* parent) -> Object& {
            Object& truck = e.CreateObject("Truck (1)", parent);
            truck.AddComponent<kits::vehicle::VehicleController>();
            // With no lift the truck must stand exactly on its marker, whereas the trailer is
            // raised by kTrailerLift.
            truck.AddComponent<game::TruckPlayer>().TruckYDiff = 0;
            return truck;
        });
    }

    // The scene's way: references wired while the controller's object is inactive, then activated.
    PlayController& Start() {
        Object& holder = engine.CreateObject("PlayController", nullptr, false);
        auto& pc = holder.AddComponent<PlayController>();
        pc.BuildsJob = true;
        Object& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        pc.LoadingPanel = engine.CreateObject("LoadingPanel", &canvas, false);
        pc.PlayPanel = engine.CreateObject("PlayPanel", &canvas, false);
        pc.LoadingText = text(canvas, "LoadingText");
        pc.JobTitleTexts = {text(canvas, "JobTitleText")};
        pc.RewardAmountText = {text(canvas, "RewardAmountText")};
        pc.TotalCashText = {text(canvas, "TotalCashText")};
        pc.LoadingSlider = engine.CreateObject("LoadingSlider", &canvas).AddComponent<engine::Slider>();
        // The bar counts up to 100. The range has to be set before the activation below, which
        // already writes the first values.
        pc.LoadingSlider->SetMaxValue(100);
        // Activation runs the first step of the sequence at once, so the loading panel and its
        // texts can be checked before any frame has run.
        holder.SetActive(true);
        return pc;
    }
    engine::Text& text(Object& parent, const char* name) {
        Object& o = engine.CreateObject(name, &parent);
        o.AddComponent<engine::RectTransform>();
        return o.AddComponent<engine::Text>();
    }
    // Runs frames, noting each new loading-bar value.
    void Run(double seconds, PlayController* pc = nullptr) {
        // Rounding keeps the frame count right when the division lands just below a whole number:
        // 1.7 s is 102 frames, where cutting off the fraction might give 101.
        for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i) {
            engine.Frame(kFrame);
            if (pc && pc->LoadingSlider) note(pc->LoadingSlider->Value());
        }
    }
    void note(float value) {
        // Only changes are kept, so the list shows the order of the steps and not how long each
        // one lasted. Values that come and go between two calls are missed.
        if (bar.empty() || bar.back() != value) bar.push_back(value);
    }

    // As a member of the derived fixture, the physics world is destroyed before the inherited
    // engine it was built on.
    std::unique_ptr<engine::PhysicsWorld> physics;
    kits::sky::Sky* sky = nullptr;
    std::vector<float> bar;
};

TEST_F(PlayControllerStartTest, TruckAndTrailerStandOnTheJobsSlotMarkers) {
    PlayController& pc = Start();
    Run(2);
    auto* vehicle = kits::vehicle::ActivePlayerVehicle(engine);
    ASSERT_NE(vehicle, nullptr);
    EXPECT_EQ(vehicle->object().Name(), "Truck (1)");
    Object* truckMarker = pc.CountriesIns->FindChild("TruckAndTrailerPositions/G1S2/TruckStartingPosition");
    ASSERT_NE(truckMarker, nullptr);
    EXPECT_NEAR(glm::distance(vehicle->object().Position(), kTruckMarker), 0, 1e-3f);
    // Both vectors have length 1, so a dot product of 1 means the truck faces the same way as its
    // marker.
    EXPECT_NEAR(glm::dot(vehicle->object().Forward(), truckMarker->Forward()), 1, 1e-4f);
    Object* trailer = engine.FindAny("CageTrailer");
    ASSERT_NE(trailer, nullptr);
    EXPECT_TRUE(trailer->ActiveSelf());
    // The trailer's marker is at height 20 and the lift adds 1.5, so it should stand at 21.5.
    EXPECT_NEAR(glm::distance(trailer->Position(), kTrailerMarker + glm::vec3(0, kTrailerLift, 0)), 0, 1e-3f);
    EXPECT_TRUE(trailer->FindChild("Cargos/MotorOil") && !trailer->FindChild("Cargos/Milk"))
        << "only the job's cargo rides on the trailer";
}

TEST_F(PlayControllerStartTest, TruckTakesTheStoredFuelAndTheHandedOverTopSpeed) {
    Start();
    Run(2);
    auto* vehicle = kits::vehicle::ActivePlayerVehicle(engine);
    ASSERT_NE(vehicle, nullptr);
    EXPECT_FLOAT_EQ(vehicle->fuelTank.capacity, 400);
    EXPECT_FLOAT_EQ(vehicle->fuelTank.level, 123);
    EXPECT_FLOAT_EQ(vehicle->maxspeed, 90);
}

TEST_F(PlayControllerStartTest, OnlyTheRoutesRoadsAreSwitchedOnAndTheCountriesAreNamed) {
    PlayController& pc = Start();
    Run(2);
    ASSERT_TRUE(pc.RoadSystemInc && pc.RoadSystemInc->ActiveInHierarchy());
    EXPECT_TRUE(pc.RoadSystemInc->FindChild("PakistanIndia")->ActiveSelf());
    EXPECT_TRUE(pc.RoadSystemInc->FindChild("IndiaPakistan")->ActiveSelf());
    EXPECT_FALSE(pc.RoadSystemInc->FindChild("PakistanIran")->ActiveSelf());
    EXPECT_FALSE(pc.RoadSystemInc->FindChild("ChinaRussia")->ActiveSelf());
    // The templates name their objects "Root", so these names show that the sequence renames what
    // it creates after the country.
    EXPECT_EQ(pc.CountriesIns->Name(), "Pakistan");
    EXPECT_EQ(pc.ToCountry->Name(), "India");
    EXPECT_TRUE(pc.GroundIns->ActiveSelf() && pc.CountriesIns->ActiveSelf() && pc.ToCountry->ActiveSelf());
    // The bonus is checked only as a range, 10 to 49 with both ends included, and not as a fixed
    // value.
    EXPECT_GE(pc.OnTimeBonus, 10);
    EXPECT_LE(pc.OnTimeBonus, 49);
    EXPECT_EQ(pc.TotalCashText.at(0)->text, "750");
}

TEST_F(PlayControllerStartTest, LoadingBarRunsInOrderAndThePanelHandsOverFiveSecondsAfterTheFullBar) {
    PlayController& pc = Start();
    EXPECT_TRUE(pc.LoadingPanel->ActiveSelf());
    EXPECT_EQ(pc.LoadingText->text, "LOADING JOB");
    EXPECT_EQ(pc.JobTitleTexts.at(0)->text, "MOTOR OIL TO INDIA");
    EXPECT_EQ(pc.RewardAmountText.at(0)->text, "360");
    // Notes the 25 that is already showing before the first frame; the 10 before it was replaced
    // during Start itself.
    note(pc.LoadingSlider->Value());
    Run(1.7, &pc);
    EXPECT_EQ(bar, (std::vector<float>{25, 40, 50, 60, 65, 70, 75, 80, 90, 100}))
        << "10 is passed within step 0";
    EXPECT_TRUE(pc.LoadingPanel->ActiveSelf());
    // This brings the clock to 6.1 s, with the panel still up, and the next run to 6.8 s, with it
    // gone. Together with a bar that is full by 1.7 s, that brackets the wait of 5 s.
    Run(4.4, &pc);
    EXPECT_TRUE(pc.LoadingPanel->ActiveSelf()) << "the panel waits 5 s at the full bar";
    Run(0.7, &pc);
    EXPECT_FALSE(pc.LoadingPanel->ActiveSelf());
    EXPECT_TRUE(pc.PlayPanel->ActiveSelf());
    EXPECT_EQ(pc.LoadingText->text, "LOADING GAME ASSETS");
}

struct SkyCase {
    const char* timeOfDay;
    const char* weather;
    // Hours of the day as a decimal, so 17.75 is a quarter to six in the evening.
    float hours;
};

TEST_F(PlayControllerStartTest, SkyTakesTheStoredTimeOfDayAndStandsStill) {
    for (SkyCase c : {SkyCase{"Noon", "Clear", 12}, SkyCase{"Sunset", "HeavyRain", 17.75f},
                      SkyCase{"Sunrise", "Foggy", 8}}) {
        SCOPED_TRACE(c.timeOfDay);
        Prefs().SetString("TimeOfDay", c.timeOfDay);
        Prefs().SetString("Weather", c.weather);
        // Set going again for each case, because the previous start has stopped both. Otherwise
        // the later cases would find the sky standing still without the controller having done
        // anything.
        sky->SetTimeProgress(kits::sky::TimeProgress::Running);
        sky->SetAutomaticWeather(true);
        PlayController& pc = Start();
        Run(2);
        EXPECT_NEAR(sky->TimeOfDay(), c.hours, 0.01f);
        EXPECT_EQ(sky->GetTimeProgress(), kits::sky::TimeProgress::None);
        EXPECT_FALSE(sky->AutomaticWeather());
        // The controller is removed, and one frame run, before the next case starts its own, so
        // that two start sequences do not work on the same sky.
        engine.Destroy(pc.object());
        Run(kFrame);
    }
}

TEST_F(PlayControllerStartTest, LeavingWithinTwentySecondsNeverAddsTheScenery) {
    engine.RegisterScene("GameLoading", 2, [](engine::Engine& e) { e.CreateObject("Elsewhere"); });
    PlayController& pc = Start();
    // At 7 s the loading panel has gone but the scenery is not due yet. The 25 s after leaving go
    // well past the twenty-second mark, so a timer that was still running would have added it.
    Run(7);
    pc.GoToScene("GameLoading");
    Run(25);
    EXPECT_TRUE(GameController::IsFromPlay);
    // A newly built template is called "Root" until it is renamed, so both names are looked for.
    EXPECT_EQ(engine.FindAny("Root"), nullptr);
    EXPECT_EQ(engine.FindAny("EnvBase"), nullptr);
}

TEST_F(PlayControllerStartTest, SceneryArrivesTwentySecondsInAndRestartSurvivesAGoneTrafficRoot) {
    engine.RegisterScene("PlayMode", 5, [](engine::Engine& e) { e.CreateObject("Reloaded"); });
    engine.LoadSceneNow("PlayMode");
    PlayController& pc = Start();
    // One second past the moment the scenery is due.
    Run(21);
    ASSERT_TRUE(pc.EnvBaseIns && pc.EnvBaseIns->ActiveSelf());
    engine.Destroy(*pc.TrafficIns); // the distance cut removes the traffic
    // Lets the removal finish, so that the restart below meets a traffic root that is really gone.
    Run(kFrame);
    pc.IsRestarting();
    EXPECT_EQ(pc.LoadingText->text, "RESTARTING");
    Run(kFrame);
    EXPECT_NE(engine.FindAny("Reloaded"), nullptr);
}

} // namespace
