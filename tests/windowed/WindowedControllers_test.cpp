// Touches and a steering wheel through SDL's own event queue: two fingers hold two buttons at once,
// SDL's mouse made from a touch does not press a second time, and a wheel plugged in while the game
// runs steers and brakes, and lets go of everything when it is pulled out.
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "scenes/layout/Layout.h"
#include "tests/windowed/WindowedFixture.h"

namespace test {
namespace {

using namespace engine;
namespace layout = scenes::layout;

class WindowedControllers : public WindowedFixture {
protected:
    void Finger(Uint32 type, SDL_FingerID finger, glm::vec2 screen) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = finger;
        e.tfinger.x = screen.x / float(kWidth);
        e.tfinger.y = 1.0f - screen.y / float(kHeight);
        Push(e);
    }
    // What SDL sends beside a touch for programs that only know the mouse.
    void EmulatedMouse(Uint32 type, glm::vec2 screen) {
        SDL_Event e{};
        e.type = type;
        e.button.which = SDL_TOUCH_MOUSEID;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = int(screen.x);
        e.button.y = int(float(kHeight) - screen.y);
        Push(e);
    }
    Button& HoldButton(const char* name, layout::Place place, std::vector<std::string>& heard) {
        Object& canvas = layout::Canvas(engine, std::string("Canvas") + name);
        Button& b = layout::Button(canvas, name, name, place);
        b.AddBinding(PointerEvent::Down, "Test", "Down", "",
                     [&heard, name] { heard.push_back(std::string(name) + " down"); });
        b.AddBinding(PointerEvent::Up, "Test", "Up", "",
                     [&heard, name] { heard.push_back(std::string(name) + " up"); });
        return b;
    }
    static glm::vec2 centreOf(const Component& c) {
        return c.GetComponent<RectTransform>()->ScreenRect().Center();
    }
};

TEST_F(WindowedControllers, TwoFingersHoldTwoButtonsAndATouchPressesOnce) {
    std::vector<std::string> heard;
    Button& gas = HoldButton("Gas", {layout::kBottomRight, {200, 120}, {-150, 100}}, heard);
    Button& left = HoldButton("Left", {layout::kBottomLeft, {200, 120}, {150, 100}}, heard);
    Frames(1);
    glm::vec2 g = centreOf(gas), l = centreOf(left);
    Finger(SDL_FINGERDOWN, 41, g);
    EmulatedMouse(SDL_MOUSEBUTTONDOWN, g);
    Frames(1);
    Finger(SDL_FINGERDOWN, 42, l);
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"Gas down", "Left down"}));
    EXPECT_EQ(input.Pointers().size(), 2u);
    EXPECT_TRUE(input.Pointer(0) && input.Pointer(0)->held) << "the first finger is pointer 0";
    Finger(SDL_FINGERUP, 42, l);
    Frames(1);
    EXPECT_EQ(heard.back(), "Left up");
    EXPECT_TRUE(input.Pointer(0)->held) << "the gas finger is still down";
    Finger(SDL_FINGERMOTION, 41, g + glm::vec2(5, 0));
    Finger(SDL_FINGERUP, 41, g + glm::vec2(5, 0));
    EmulatedMouse(SDL_MOUSEBUTTONUP, g);
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"Gas down", "Left down", "Left up", "Gas up"}));
}

TEST_F(WindowedControllers, AWheelPluggedInWhileRunningSteersAndBrakesAndPullingItOutLetsGo) {
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_WHEEL, 4, 12, 1);
    ASSERT_GE(index, 0) << SDL_GetError();
    Frames(1);
    ASSERT_TRUE(input.Wheel().Connected());
    SDL_Joystick* wheel = SDL_JoystickOpen(index);
    ASSERT_TRUE(wheel) << SDL_GetError();
    // A virtual wheel's pedals start at 0, which is then their rest (the unit tests cover pedals
    // resting at +1, which only real hardware reports on opening).
    SDL_JoystickSetVirtualAxis(wheel, 0, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(wheel, 1, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualHat(wheel, 0, SDL_HAT_UP);
    Frames(2);
    EXPECT_FLOAT_EQ(input.Axis("Horizontal"), -1);
    EXPECT_FLOAT_EQ(input.Axis("Vertical"), 1);
    EXPECT_TRUE(input.Wheel().ButtonHeld(WheelHat::Up));
    SDL_JoystickSetVirtualAxis(wheel, 1, 0);
    SDL_JoystickSetVirtualAxis(wheel, 2, SDL_JOYSTICK_AXIS_MAX / 2);
    Frames(2);
    EXPECT_NEAR(input.Drive().brake, (0.5f - 0.05f) / 0.95f, 1e-3f) << "half way down";
    EXPECT_FLOAT_EQ(input.Drive().gas, 0);
    SDL_JoystickClose(wheel);
    SDL_JoystickDetachVirtual(index);
    Frames(1);
    EXPECT_FALSE(input.Wheel().Connected());
    EXPECT_FLOAT_EQ(input.Axis("Vertical"), 0);
    EXPECT_FALSE(input.Wheel().ButtonHeld(WheelHat::Up));
}

} // namespace
} // namespace test
