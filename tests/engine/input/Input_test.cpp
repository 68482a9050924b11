/*
 * Checks how raw platform reports become the input state that game code reads. Reports go into an
 * Input, an engine frame then publishes the press and release edges, the motion and the scroll
 * gathered since the last one, and the following frame clears them. Held keys and axis values set
 * directly can be read without waiting for a frame. Tests therefore feed, run a frame and then
 * read, and the order of those steps is part of what they check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "tests/support/LogCapture.h"

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Key;
using engine::WheelAxis;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The engine is declared first because the input is constructed from it and must be destroyed
// before it.
class InputTest : public ::testing::Test {
protected:
    void Frame() { e.Frame(kFrame); }

    engine::Engine e;
    engine::Input input{e};
};

TEST_F(InputTest, AKeyPressIsSeenForExactlyOneFrame) {
    input.SetKey(Key::Space, true);
    // The held state changes at once, while the press edge waits for the frame. Publishing edges
    // at a frame boundary lets every reader in that frame see the same answer.
    EXPECT_TRUE(input.KeyHeld(Key::Space));
    EXPECT_FALSE(input.KeyPressed(Key::Space)) << "seen from the next frame";
    Frame();
    EXPECT_TRUE(input.KeyPressed(Key::Space));
    EXPECT_TRUE(input.AnyKeyPressed());
    Frame();
    EXPECT_FALSE(input.KeyPressed(Key::Space));
    EXPECT_TRUE(input.KeyHeld(Key::Space));
    input.SetKey(Key::Space, true); // a key repeat from the platform is no new press
    Frame();
    EXPECT_FALSE(input.KeyPressed(Key::Space));
    input.SetKey(Key::Space, false);
    Frame();
    // The release edge lasts one frame too, and held is already false while it shows.
    EXPECT_TRUE(input.KeyReleased(Key::Space));
    EXPECT_FALSE(input.KeyHeld(Key::Space));
    Frame();
    EXPECT_FALSE(input.KeyReleased(Key::Space));
}

TEST_F(InputTest, ATapBetweenTwoFramesStillShowsBothEdges) {
    input.SetKey(Key::Enter, true);
    // Comparing only the held state at both frames would find no change here, so both edges must
    // be recorded as they arrive.
    input.SetKey(Key::Enter, false);
    Frame();
    EXPECT_TRUE(input.KeyPressed(Key::Enter));
    EXPECT_TRUE(input.KeyReleased(Key::Enter));
    EXPECT_FALSE(input.KeyHeld(Key::Enter));
}

// Game code that presses a key during a frame (an on-screen button) and reads it, as components do.
class KeyWatcher : public engine::Component {
public:
    std::vector<std::uint64_t> pressedIn;
    void OnFrame() override {
        // Of returns null when the engine has no Input, so this component can only run on an
        // engine that has one.
        auto& input = *engine::Input::Of(engine());
        auto frame = engine().clock().FrameCount();
        // The key is set just before it is read in the same frame, so an edge published at once
        // would wrongly record frame 3 as well.
        if (frame == 3) input.SetKey(Key::C, true);
        if (input.KeyPressed(Key::C)) pressedIn.push_back(frame);
    }
};

TEST_F(InputTest, APressMadeDuringAFrameIsSeenInTheNextFrameOnly) {
    auto& watcher = e.CreateObject("Watcher").AddComponent<KeyWatcher>();
    // Eight frames go well past the press, so an edge that lasted too long would add further
    // entries to the list.
    for (int i = 0; i < 8; ++i)
        Frame();
    EXPECT_EQ(watcher.pressedIn, (std::vector<std::uint64_t>{4}));
}

TEST_F(InputTest, PointersReportEdgesMotionAndSeveralFingers) {
    // The first finger has id 0, which is the one the calls without an id, such as
    // PointerPosition, report on.
    input.PointerDown(0, {100, 50});
    input.PointerDown(1, {900, 50}); // the gas pedal held while steering
    Frame();
    EXPECT_TRUE(input.PointerPressed());
    EXPECT_EQ(input.Pointers().size(), 2u);
    input.PointerMove(0, {130, 60});
    input.PointerMove(0, {140, 70});
    Frame();
    auto p = input.Pointer(0);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->pressed);
    // Two moves arrived in this frame, and the sum from (100, 50) to (140, 70) is (40, 20), not
    // just the last step.
    EXPECT_EQ(p->delta, glm::vec2(40, 20)) << "motion sums over the frame";
    // The mouse axis is a tenth of the motion, so 40 becomes 4. It isn't clamped to the range of
    // -1 to 1 as the driving axes are.
    EXPECT_FLOAT_EQ(input.Axis("Mouse X"), 4.0f);
    Frame();
    EXPECT_EQ(input.Pointer(0)->delta, glm::vec2(0, 0));
    EXPECT_FLOAT_EQ(input.Axis("Mouse X"), 0.0f);
    input.PointerUp(0, {140, 70});
    Frame();
    EXPECT_TRUE(input.PointerReleased());
    // False although finger 1 is still down: this call looks at the first pointer alone.
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(140, 70));
    // A released pointer stays listed for the frame that shows its release and is dropped by the
    // next one, leaving finger 1.
    Frame();
    EXPECT_FALSE(input.PointerReleased());
    ASSERT_EQ(input.Pointers().size(), 1u);
    EXPECT_EQ(input.Pointers()[0].id, 1);
    EXPECT_TRUE(input.Pointers()[0].held);
}

TEST_F(InputTest, AFirstPointerReportIsAPositionNotMotion) {
    // There is no earlier position to measure from; counting from the origin would give a false
    // jump of (500, 300).
    input.PointerMove(0, {500, 300});
    Frame();
    EXPECT_EQ(input.Pointer(0)->delta, glm::vec2(0, 0));
    EXPECT_EQ(input.PointerPosition(), glm::vec2(500, 300));
}

// `feed` puts the input into the wanted state, then one frame runs before the named axis is
// compared.
struct AxisCase {
    const char* name;
    std::function<void(engine::Input&)> feed;
    const char* axis;
    float expected;
};

// Gets the engine and input from the fixture and adds the parameter, so every case starts from a
// fresh state.
class Axes : public InputTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(Axes, CombineTheirSources) {
    GetParam().feed(input);
    Frame();
    EXPECT_NEAR(input.Axis(GetParam().axis), GetParam().expected, 1e-5f);
}

// Opposite keys cancel, two keys for one direction count once, and the total is clamped to the
// range of -1 to 1. The scroll axis gives a tenth per notch, so 2 + 1 notches read 0.3.
INSTANTIATE_TEST_SUITE_P(
    Cases, Axes,
    ::testing::Values(
        AxisCase{"NothingHeldIsCentred", [](auto&) {}, "Horizontal", 0},
        AxisCase{"RightArrow", [](auto& i) { i.SetKey(Key::RightArrow, true); }, "Horizontal", 1},
        AxisCase{"LetterKeyToo", [](auto& i) { i.SetKey(Key::A, true); }, "Horizontal", -1},
        AxisCase{"BothWaysCancel",
                 [](auto& i) {
                     i.SetKey(Key::LeftArrow, true);
                     i.SetKey(Key::RightArrow, true);
                 },
                 "Horizontal", 0},
        AxisCase{"TwoKeysOneWayStillOne",
                 [](auto& i) {
                     i.SetKey(Key::UpArrow, true);
                     i.SetKey(Key::W, true);
                 },
                 "Vertical", 1},
        AxisCase{"GamepadStick",
                 [](auto& i) {
                     i.Gamepad().SetConnected(true);
                     // The stick's dead zone of 0.15 leaves (0.575 - 0.15) / 0.85 = 0.5, with the
                     // sign kept.
                     i.Gamepad().SetAxis(GamepadAxis::LeftY, -0.575f); // past the stick's dead zone
                 },
                 "Vertical", -0.5f},
        AxisCase{"KeyAndStickAreClamped",
                 [](auto& i) {
                     i.Gamepad().SetConnected(true);
                     // The stick alone would give 0.6 / 0.85, about 0.71; with the key's 1 added,
                     // the sum must be cut back to 1.
                     i.Gamepad().SetAxis(GamepadAxis::LeftX, 0.75f);
                     i.SetKey(Key::D, true);
                 },
                 "Horizontal", 1},
        AxisCase{"DisconnectedGamepadIsIgnored", [](auto& i) { i.Gamepad().SetAxis(GamepadAxis::LeftX, 1); },
                 "Horizontal", 0},
        AxisCase{"OwnValueSetDirectly", [](auto& i) { i.SetAxis("Horizontal", 0.25f); }, "Horizontal", 0.25f},
        AxisCase{"NewAxisByValueIsBounded", [](auto& i) { i.SetAxis("Throttle", 7); }, "Throttle", 1},
        AxisCase{"NotANumberReadsZero",
                 [](auto& i) { i.SetAxis("Horizontal", std::numeric_limits<float>::quiet_NaN()); },
                 "Horizontal", 0},
        AxisCase{"ScrollNotches",
                 [](auto& i) {
                     i.AddScroll(2);
                     i.AddScroll(1);
                 },
                 "Mouse ScrollWheel", 0.3f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, AnUndefinedAxisReadsZeroAndIsReportedOnce) {
    // The capture must exist before the first read, since a repeat for the same name logs nothing
    // more.
    test::LogCapture log;
    EXPECT_EQ(input.Axis("Horizonal"), 0);
    EXPECT_EQ(input.Axis("Horizonal"), 0);
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.Contains("input axis 'Horizonal' is not defined"));
}

TEST_F(InputTest, ScrollLastsOneFrame) {
    input.AddScroll(1);
    Frame();
    EXPECT_FLOAT_EQ(input.Scroll(), 1);
    Frame();
    EXPECT_FLOAT_EQ(input.Scroll(), 0);
}

TEST_F(InputTest, TiltIsClampedAndSafe) {
    // Pairs of given and expected value. Tilt is read straight after it is set, with no frame
    // between.
    const std::pair<float, float> cases[] = {
        {0.4f, 0.4f}, {-1, -1}, {3, 1}, {-3, -1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (auto [given, read] : cases) {
        input.SetTilt(given);
        EXPECT_FLOAT_EQ(input.TiltX(), read) << given;
    }
}

TEST_F(InputTest, SteeringWheelAxesAndButtons) {
    auto& wheel = input.Wheel();
    wheel.SetConnected(true);
    wheel.SetAxis(WheelAxis::Steering, -0.3f);
    wheel.SetAxis(WheelAxis::Throttle, 0.8f);
    wheel.SetButton(4, true);
    Frame();
    // Asking the wheel itself gives the raw value, with no dead zone applied; Input's own axes do
    // the shaping.
    EXPECT_FLOAT_EQ(wheel.Axis(WheelAxis::Steering), -0.3f);
    EXPECT_FLOAT_EQ(wheel.Axis(WheelAxis::Throttle), 0.8f);
    EXPECT_TRUE(wheel.ButtonPressed(4));
    Frame();
    EXPECT_FALSE(wheel.ButtonPressed(4));
    EXPECT_TRUE(wheel.ButtonHeld(4));
    // Disconnecting must produce a release edge as well, or code waiting for the button to come up
    // would never see it.
    wheel.SetConnected(false); // unplugged mid-drive: at rest, nothing held
    Frame();
    EXPECT_FLOAT_EQ(wheel.Axis(WheelAxis::Steering), 0);
    EXPECT_FALSE(wheel.ButtonHeld(4));
    EXPECT_TRUE(wheel.ButtonReleased(4));
    // Valid indices run from 0 to kWheelButtonCount - 1; anything outside throws instead of being
    // ignored.
    EXPECT_THROW(wheel.SetButton(engine::kWheelButtonCount, true), std::out_of_range);
    EXPECT_THROW(wheel.Axis(-1), std::out_of_range);
}

TEST_F(InputTest, GamepadButtonsHaveEdges) {
    input.Gamepad().SetConnected(true);
    input.Gamepad().SetButton(GamepadButton::South, true);
    Frame();
    EXPECT_TRUE(input.Gamepad().ButtonPressed(GamepadButton::South));
    EXPECT_FALSE(input.Gamepad().ButtonPressed(GamepadButton::East));
}

TEST_F(InputTest, ReleaseAllLetsEverythingGo) {
    input.SetKey(Key::W, true);
    input.PointerDown(3, {10, 10});
    input.Gamepad().SetConnected(true);
    input.Gamepad().SetButton(GamepadButton::Start, true);
    Frame();
    // Releases go through the normal edges, so they show only after the next frame, and the
    // pointer is still listed then with its released flag set.
    input.ReleaseAll(); // focus lost
    Frame();
    EXPECT_FALSE(input.KeyHeld(Key::W));
    EXPECT_TRUE(input.KeyReleased(Key::W));
    ASSERT_TRUE(input.Pointer(3));
    EXPECT_TRUE(input.Pointer(3)->released);
    EXPECT_TRUE(input.Gamepad().ButtonReleased(GamepadButton::Start));
    EXPECT_FLOAT_EQ(input.Axis("Vertical"), 0);
}

// The engine knows its input only while that object lives: the inner scope ends its life, and the
// lookup goes back to null. A second input for the same engine is refused by its constructor.
TEST(Input, IsFoundFromItsEngineAndOnlyOnePerEngine) {
    engine::Engine e;
    EXPECT_EQ(engine::Input::Of(e), nullptr);
    {
        engine::Input input(e);
        EXPECT_EQ(engine::Input::Of(e), &input);
        EXPECT_THROW(engine::Input second(e), std::logic_error);
    }
    EXPECT_EQ(engine::Input::Of(e), nullptr);
}

TEST(Key, NamesRoundTripIgnoringCase) {
    // Relies on the key values being contiguous from 0, so a key added without a name, or with one
    // already in use, fails here.
    for (int i = 0; i < engine::kKeyCount; ++i) {
        auto key = static_cast<Key>(i);
        EXPECT_EQ(engine::KeyFromName(engine::KeyName(key)), key) << engine::KeyName(key);
    }
    EXPECT_EQ(engine::KeyFromName("leftarrow"), Key::LeftArrow);
    EXPECT_EQ(engine::KeyFromName("Hyper"), std::nullopt);
}

} // namespace
