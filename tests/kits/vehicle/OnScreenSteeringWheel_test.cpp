// The on-screen wheel on an interface canvas: it is grabbed and turned where it is drawn, whatever
// the layout and the window size.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "kits/vehicle/OnScreenSteeringWheel.h"

namespace {

using kits::vehicle::OnScreenSteeringWheel;

class WheelOnCanvas : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    WheelOnCanvas() {
        engine::UiSystem::Of(engine).SetScreenSize({1280, 720});
        engine::Object& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<engine::RectTransform>().Stretch();
        canvas.AddComponent<engine::Canvas>();
        engine::Object& o = engine.CreateObject("Steering", &canvas);
        rect = &o.AddComponent<engine::RectTransform>();
        rect->Pin({1, 0}, {300, 300}, {-275, 225}); // bottom-right corner, turning about its centre
        wheel = &o.AddComponent<OnScreenSteeringWheel>();
        engine.Frame(kFrame);
    }

    engine::Engine engine;
    engine::Input input{engine};
    engine::RectTransform* rect = nullptr;
    OnScreenSteeringWheel* wheel = nullptr;
};

TEST_F(WheelOnCanvas, APointerOnTheDrawnWheelGrabsAndTurnsIt) {
    // 1280×720 shows the 1920×1080 layout at two thirds.
    const glm::vec2 centre{(1920 - 275) * 2.0f / 3, 225 * 2.0f / 3};
    EXPECT_NEAR(wheel->Centre().x, centre.x, 0.01f);
    EXPECT_NEAR(wheel->Centre().y, centre.y, 0.01f);
    input.PointerDown(0, centre + glm::vec2(0, 80)); // the top of the rim
    engine.Frame(kFrame);
    ASSERT_TRUE(wheel->Held());
    input.PointerMove(0, centre + glm::vec2(80, 0)); // a quarter turn to the right
    engine.Frame(kFrame);
    EXPECT_NEAR(wheel->Angle(), 90, 0.5f);
}

TEST_F(WheelOnCanvas, TheWheelFollowsItsRectangleWhenTheLayoutOrTheWindowChanges) {
    rect->SetAnchors({0, 0}, {0, 0}); // the left-handed corner
    rect->anchoredPosition = {275, 225};
    engine::UiSystem::Of(engine).SetScreenSize({1920, 1080});
    engine.Frame(kFrame);
    EXPECT_NEAR(wheel->Centre().x, 275, 0.01f);
    EXPECT_NEAR(wheel->Centre().y, 225, 0.01f);
    input.PointerDown(0, {40, 40}); // the screen's corner, far from the wheel
    engine.Frame(kFrame);
    EXPECT_FALSE(wheel->Held());
}

} // namespace
