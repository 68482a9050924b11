#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyShortcuts.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// A key clicks the button bound to its operation once per press; a held key holds a button down
// until it is let go; a locked button does not answer.
TEST(KeyShortcuts, KeysPressTheScreensButtons) {
    engine::Engine engine;
    engine::Input input(engine);
    engine::Object& screen = engine.CreateObject("Screen");
    std::vector<std::string> heard;
    auto& horn = engine.CreateObject("HornBtn", &screen).AddComponent<engine::Button>();
    horn.AddBinding("PlayController", "OnBtnClick", "Horn", [&] { heard.push_back("horn"); });
    auto& brake = engine.CreateObject("Handbrake", &screen).AddComponent<engine::Button>();
    brake.AddBinding(engine::PointerEvent::Down, "PlayController", "OnHandBrakeDown", "",
                     [&] { heard.push_back("down"); });
    brake.AddBinding(engine::PointerEvent::Up, "PlayController", "OnHandBrakeDown", "",
                     [&] { heard.push_back("up"); });
    auto& keys = screen.AddComponent<engine::KeyShortcuts>();
    keys.shortcuts = {{engine::Key::H, "PlayController", "OnBtnClick", "Horn", false},
                      {engine::Key::Space, "PlayController", "OnHandBrakeDown", std::nullopt, true}};
    input.SetKey(engine::Key::H, true);
    engine.Frame(kFrame);
    engine.Frame(kFrame); // still held: no second click
    input.SetKey(engine::Key::H, false);
    input.SetKey(engine::Key::Space, true);
    engine.Frame(kFrame);
    input.SetKey(engine::Key::Space, false);
    engine.Frame(kFrame);
    horn.SetInteractable(false);
    input.SetKey(engine::Key::H, true);
    engine.Frame(kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"horn", "down", "up"}));
}

} // namespace
