// The driving panel's meter and engine lamps follow the truck, and the music drops for the drive, in
// the real driving scene on the engine's virtual clock.
#include <memory>
#include <ostream>

#include "engine/audio/AudioMixer.h"
#include "engine/ui/Slider.h"
#include "tests/scenes/PlayModeFixture.h"

namespace {

using game::PlayController;

class PlayGauges : public test::PlayMode {
protected:
    // Gives -1 when the slider is missing, a reading no test expects, so the check fails with a
    // message instead of following a null reference.
    float Value(const engine::Ref<engine::Slider>& slider) const { return slider ? slider->Value() : -1; }
};

TEST_F(PlayGauges, TheFuelGaugeShowsHalfTheStoredLevelAgainstTheWholeTank) {
    // Stored before the scene loads, since the level is picked up during loading. A stored 120
    // puts the gauge at 60, while its maximum stays the whole tank.
    Prefs().SetFloat("Truck0CurrentFuel", 120);
    ASSERT_NO_FATAL_FAILURE(Load());
    PlayController& p = *pc();
    float capacity = game::GameController::ThisTruckTotalFuel;
    ASSERT_GT(capacity, 120);
    EXPECT_FLOAT_EQ(p.FuelSlider->MaxValue(), capacity);
    EXPECT_FLOAT_EQ(Value(p.FuelSlider), 60);
    // The tank is written directly, and one frame is needed for the gauge to follow.
    vehicle()->fuelTank.level = capacity;
    Run(kFrame);
    EXPECT_FLOAT_EQ(Value(p.FuelSlider), capacity / 2) << "a full tank";
    vehicle()->fuelTank.level = 0;
    Run(kFrame);
    EXPECT_FLOAT_EQ(Value(p.FuelSlider), 0);
}

TEST_F(PlayGauges, TheRpmGaugeTracksTheEngineAndTheGearGaugeTheClutch) {
    ASSERT_NO_FATAL_FAILURE(Load());
    PlayController& p = *pc();
    kits::vehicle::VehicleController& v = *vehicle();
    EXPECT_FLOAT_EQ(Value(p.GearSlider), 0) << "the clutch is closed";
    v.gearbox.ShiftTo(v.CurrentGear() + 1);
    Run(kFrame);
    EXPECT_FLOAT_EQ(Value(p.GearSlider), 1) << "the clutch opens for the change";
    // Waits up to 2 s for the change to finish, then steps once more so the gauge takes the closed
    // clutch.
    RunUntil([&] { return !v.ChangingGear(); }, 2);
    Run(kFrame);
    EXPECT_FLOAT_EQ(Value(p.GearSlider), 0);

    EXPECT_FLOAT_EQ(p.EngineRPMSlider->MaxValue(), v.engineCharacter.maxRpm);
    EXPECT_FLOAT_EQ(Value(p.EngineRPMSlider), 0) << "the engine is off";
    v.StartEngine();
    Run(1.5);
    float idle = Value(p.EngineRPMSlider);
    EXPECT_GT(idle, 0);
    EXPECT_FLOAT_EQ(idle, v.EngineRpm());
    // The first input is the gas, held at full, so the engine climbs above the idle reading taken
    // just before.
    v.SetHeldInputs({1.0f, 0.0f, 0.0f, 0.0f});
    Run(0.5);
    EXPECT_GT(Value(p.EngineRPMSlider), idle) << "it rises with the gas";
    EXPECT_FLOAT_EQ(Value(p.EngineRPMSlider), v.EngineRpm());
}

TEST_F(PlayGauges, TheEngineLampsSwitchAsTheStartIsAskedForAndTheSoundFlagFollowsInRealTime) {
    ASSERT_NO_FATAL_FAILURE(Load());
    PlayController& p = *pc();
    kits::vehicle::VehicleController& v = *vehicle();
    EXPECT_TRUE(Shown("EngineOff"));
    EXPECT_FALSE(Shown("EngineOn"));
    // Shown by hand so that the click below has something to hide.
    p.EngineArrowIndicator->SetActive(true);

    p.OnBtnClick("EngineStartOrStop");
    EXPECT_TRUE(Shown("EngineOn")) << "at once, before the engine runs";
    EXPECT_FALSE(Shown("EngineOff"));
    EXPECT_FALSE(Shown("EngineArrowIndicator"));
    // The panel's flag changes with the click, while the vehicle's own engine starts later, within
    // the next 1.1 s. Code that needs a running engine has to ask the vehicle.
    EXPECT_TRUE(p.isEngineRunning);
    EXPECT_FALSE(v.EngineRunning());
    Run(1.1);
    EXPECT_TRUE(v.EngineRunning());

    p.OnBtnClick("EngineStartOrStop");
    EXPECT_FALSE(Shown("EngineOn"));
    EXPECT_TRUE(Shown("EngineOff"));
    EXPECT_FALSE(p.isEngineRunning);
    // The engine's sound goes quiet 1.5 s of real time after the kill, paused or not.
    engine.clock().SetTimeScale(0);
    // The two runs fall on either side of the 1.5 s mark, at 1.4 s and 1.6 s. With the time scale
    // at 0, a wait counted in game time would never end.
    Run(1.4);
    EXPECT_FALSE(v.SoundStopped());
    Run(0.2);
    EXPECT_TRUE(v.SoundStopped());
    engine.clock().SetTimeScale(1);
    p.OnBtnClick("EngineStartOrStop");
    EXPECT_TRUE(Shown("EngineOn"));
    Run(1.6);
    EXPECT_FALSE(v.SoundStopped()) << "heard again after the start";
}

// The expected driving level is the lower of the stored level and -15 dB: 0 and -6 both become
// -15, while -40 stays.
struct MusicCase {
    float stored, driving;
};
void PrintTo(const MusicCase& c, std::ostream* os) {
    *os << c.stored << " dB stored";
}

class DrivingMusic : public PlayGauges, public ::testing::WithParamInterface<MusicCase> {
protected:
    // The shared mixer outlives a test's engine, so a new one is put in before and after to keep
    // levels from carrying over.
    DrivingMusic() { engine::AudioMixer::SetShared(std::make_shared<engine::AudioMixer>()); }
    ~DrivingMusic() override { engine::AudioMixer::SetShared(std::make_shared<engine::AudioMixer>()); }
};

TEST_P(DrivingMusic, DropsToFifteenDecibelsDownAsTheDrivingPanelTakesOverButNeverRaisesIt) {
    engine::AudioMixer& mixer = engine::AudioMixer::Shared();
    mixer.SetExposedLevel("MusicEx", GetParam().stored);
    ASSERT_NO_FATAL_FAILURE(Load());
    // A level that isn't set reads as 1, which matches no case and so fails.
    EXPECT_FLOAT_EQ(mixer.ExposedLevel("MusicEx").value_or(1), GetParam().driving);
    // A restart drives the same job at the same level.
    pc()->IsRestarting();
    // The controller is asked for again at each step and checked for null, because the restart may
    // replace it.
    RunUntil([this] { return pc() && pc()->PlayPanel && pc()->PlayPanel->ActiveSelf(); }, 10);
    EXPECT_FLOAT_EQ(mixer.ExposedLevel("MusicEx").value_or(1), GetParam().driving);
}

INSTANTIATE_TEST_SUITE_P(Stored, DrivingMusic,
                         ::testing::Values(MusicCase{0, -15}, MusicCase{-6, -15}, MusicCase{-40, -40}),
                         [](const auto& info) { return "Level" + std::to_string(int(-info.param.stored)); });

} // namespace
