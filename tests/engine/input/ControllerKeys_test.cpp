// Controller buttons standing in for keys, and fingers getting pointer ids of their own.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/ControllerKeys.h"
#include "engine/input/Input.h"
#include "engine/input/TouchIds.h"

using engine::ControllerKey;
using engine::GamepadButton;
using engine::Key;
using engine::KeyEdge;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class ControllerKeysTest : public ::testing::Test {
protected:
    std::vector<KeyEdge> Edges() { return ControllerKeyEdges(input.Gamepad(), input.Wheel(), table); }

    // Declared before the input that is built on it; reverse destruction then removes the input
    // while its engine still exists.
    engine::Engine e;
    engine::Input input{e};
    // Edges come out in table order, not in the order the buttons changed, so the expected lists
    // below follow these rows.
    std::vector<ControllerKey> table{
        {ControllerKey::Device::Gamepad, int(GamepadButton::South), Key::Space},
        {ControllerKey::Device::Gamepad, int(GamepadButton::East), Key::H},
        {ControllerKey::Device::Wheel, int(engine::WheelHat::Up), Key::L},
        {ControllerKey::Device::Wheel, 99, Key::C}, // a button no wheel has
    };
};

TEST_F(ControllerKeysTest, PressesAndReleasesShowInTheFrameThatSeesThem) {
    input.Gamepad().SetConnected(true);
    input.Wheel().SetConnected(true);
    input.Gamepad().SetButton(GamepadButton::South, true);
    input.Wheel().SetButton(engine::WheelHat::Up, true);
    // A button change waits for the next engine frame before it shows as an edge, so nothing is
    // reported yet.
    EXPECT_TRUE(Edges().empty()) << "seen from the next frame";
    e.Frame(kFrame);
    EXPECT_EQ(Edges(), (std::vector<KeyEdge>{{Key::Space, true}, {Key::L, true}}));
    e.Frame(kFrame);
    EXPECT_TRUE(Edges().empty()) << "held is no new press";
    input.Gamepad().SetButton(GamepadButton::South, false);
    input.Gamepad().SetButton(GamepadButton::East, true); // a tap between two frames
    input.Gamepad().SetButton(GamepadButton::East, false);
    e.Frame(kFrame);
    // Space comes first because its row does. Within one row the press precedes the release, so H
    // is never left down after the tap.
    EXPECT_EQ(Edges(), (std::vector<KeyEdge>{{Key::Space, false}, {Key::H, true}, {Key::H, false}}));
}

TEST_F(ControllerKeysTest, AnUnpluggedControllerLetsGoAndADisconnectedOneSaysNothing) {
    // A button set while disconnected yields no edge, even after a frame has passed.
    input.Gamepad().SetButton(GamepadButton::East, true); // never connected
    e.Frame(kFrame);
    EXPECT_TRUE(Edges().empty());
    // East is let go before connecting, so only South takes part in the unplugging below.
    input.Gamepad().SetButton(GamepadButton::East, false);
    input.Gamepad().SetConnected(true);
    input.Gamepad().SetButton(GamepadButton::South, true);
    e.Frame(kFrame);
    // Disconnecting counts as a release of what was held; without that edge, Space would stay
    // down.
    input.Gamepad().SetConnected(false); // pulled out with the hand brake held
    e.Frame(kFrame);
    EXPECT_EQ(Edges(), (std::vector<KeyEdge>{{Key::Space, false}}));
}

TEST(TouchIds, EachFingerGetsTheLowestFreeIdAndKeepsIt) {
    engine::TouchIds ids;
    EXPECT_EQ(ids.Down({1, 10}, false), 0);
    EXPECT_EQ(ids.Down({1, 11}, false), 1);
    EXPECT_EQ(ids.Down({1, 10}, false), 0) << "a finger already down keeps its id";
    EXPECT_EQ(ids.Up({1, 10}), 0);
    EXPECT_EQ(ids.Up({1, 10}), std::nullopt);
    // A finger is identified by both numbers, so {2, 10} is new and takes id 0, freed by {1, 10}.
    EXPECT_EQ(ids.Down({2, 10}, false), 0) << "same finger number on another screen is another finger";
    EXPECT_EQ(ids.Down({1, 12}, false), 2);
    EXPECT_EQ(ids.Find({1, 11}), 1);
    ids.Clear();
    // With the flag true the search starts at 1, although Clear has freed 0 as well.
    EXPECT_EQ(ids.Down({1, 13}, true), 1) << "pointer 0 stays the mouse's while it is held";
    EXPECT_EQ(ids.Find({1, 11}), std::nullopt);
}

} // namespace
