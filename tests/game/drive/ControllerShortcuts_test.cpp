// The controller and the wheel press the driving screen's buttons through its key shortcuts.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyShortcuts.h"
#include "game/drive/ControllerShortcuts.h"
#include "game/drive/DrivingKeys.h"

using engine::GamepadButton;

namespace {

constexpr double kFrame = 1.0 / 60;

// Builds a screen whose buttons write to `heard` instead of driving a truck. A press travels from
// the device through ControllerShortcuts to the matching key shortcut, and from there to the
// button bound to that shortcut's type, method and argument.
class ControllerShortcutsTest : public ::testing::Test {
protected:
    void SetUp() override {
        command("HornBtn", "Horn");
        command("LightBtn", "Light");
        command("PauseBtn", "OnPause");
        auto& brake = engine.CreateObject("Handbrake", &screen).AddComponent<engine::Button>();
        // Press and release are bound under the same method name, so only the recorded text tells
        // them apart.
        brake.AddBinding(engine::PointerEvent::Down, "PlayController", "OnHandBrakeDown", "",
                         [&] { heard.push_back("brake down"); });
        brake.AddBinding(engine::PointerEvent::Up, "PlayController", "OnHandBrakeDown", "",
                         [&] { heard.push_back("brake up"); });
        screen.AddComponent<engine::KeyShortcuts>().shortcuts = game::DrivingKeys();
        screen.AddComponent<game::ControllerShortcuts>().buttons = game::DrivingControllerKeys();
        input.Gamepad().SetConnected(true);
        input.Wheel().SetConnected(true);
    }
    engine::Button& command(const char* name, const char* argument) {
        auto& b = engine.CreateObject(name, &screen).AddComponent<engine::Button>();
        // The shortcuts find a button by these binding names, so they must agree with the entries
        // of DrivingKeys. The lambda keeps only the pointer, which is fine for the string literals
        // passed here.
        b.AddBinding("PlayController", "OnBtnClick", argument,
                     [this, argument] { heard.push_back(argument); });
        return b;
    }
    // The button is held for one frame and released for the next, so that both changes are seen.
    // Setting it on and off within one frame would leave nothing to notice.
    template <typename B> void Press(engine::Controller& device, B button) {
        device.SetButton(button, true);
        engine.Frame(kFrame);
        device.SetButton(button, false);
        engine.Frame(kFrame);
    }

    // Declared first because `input` and `screen` are both initialised from it, and members are
    // built in the order of declaration.
    engine::Engine engine;
    engine::Input input{engine};
    engine::Object& screen = engine.CreateObject("Canvas");
    std::vector<std::string> heard;
};

TEST_F(ControllerShortcutsTest, GamepadButtonsClickAndHoldWhatTheirKeysDo) {
    Press(input.Gamepad(), GamepadButton::East);
    Press(input.Gamepad(), GamepadButton::DpadUp);
    Press(input.Gamepad(), GamepadButton::Start);
    input.Gamepad().SetButton(GamepadButton::South, true);
    // The button is held for two frames, yet the final list has a single "brake down": holding
    // does not repeat the press.
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    EXPECT_EQ(heard.back(), "brake down");
    input.Gamepad().SetButton(GamepadButton::South, false);
    engine.Frame(kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"Horn", "Light", "OnPause", "brake down", "brake up"}));
}

TEST_F(ControllerShortcutsTest, AWheelsButtonsAndHatDoTheSame) {
    Press(input.Wheel(), int(GamepadButton::East));
    Press(input.Wheel(), engine::WheelHat::Up);
    EXPECT_EQ(heard, (std::vector<std::string>{"Horn", "Light"}));
}

TEST_F(ControllerShortcutsTest, ALockedButtonIgnoresTheControllerAndRebindingTheKeysCarriesIt) {
    screen.FindChild("HornBtn")->GetComponent<engine::Button>()->SetInteractable(false);
    Press(input.Gamepad(), GamepadButton::East);
    EXPECT_TRUE(heard.empty());
    // The tutorial takes the screen over by pointing the shortcuts at itself.
    for (engine::KeyShortcut& s : screen.GetComponent<engine::KeyShortcuts>()->shortcuts)
        s.type = "TruckTutorial";
    // The shortcuts now look for TruckTutorial bindings, so the old LightBtn, still bound to
    // PlayController, stays silent and only this button answers.
    auto& light = engine.CreateObject("TutorialLight", &screen).AddComponent<engine::Button>();
    light.AddBinding("TruckTutorial", "OnBtnClick", "Light", [&] { heard.push_back("tutorial light"); });
    Press(input.Gamepad(), GamepadButton::DpadUp);
    EXPECT_EQ(heard, (std::vector<std::string>{"tutorial light"}));
}

} // namespace
