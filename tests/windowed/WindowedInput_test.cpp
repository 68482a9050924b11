// Events from the window into the game: clicks on drawn buttons, dragging sliders, typing into input
// fields, keys into the input model and letting go of everything when the focus goes.
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "scenes/layout/Layout.h"
#include "tests/windowed/WindowedFixture.h"

namespace test {
namespace {

using namespace engine;
namespace layout = scenes::layout;

glm::vec2 centreOf(const Component& c) {
    return c.GetComponent<RectTransform>()->ScreenRect().Center();
}

class WindowedInput : public WindowedFixture {
protected:
    void SetUp() override {
        WindowedFixture::SetUp();
        canvas = &layout::Canvas(engine, "Canvas");
    }
    Object* canvas = nullptr;
};

TEST_F(WindowedInput, AClickOnADrawnButtonRunsItsBindingAndOneBesideItDoesNot) {
    Button& button = layout::Button(*canvas, "OkBtn", "OK", {layout::kBottomRight, {300, 120}, {-200, 150}});
    int clicks = 0;
    button.AddBinding("Test", "OnOk", "", [&] { ++clicks; });
    Frames(1);
    glm::vec2 at = centreOf(button);
    // Bottom right of the window, which only a correctly flipped y reaches.
    ASSERT_GT(at.x, kWidth / 2);
    ASSERT_LT(at.y, kHeight / 2);
    Click(at);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    // The same x with y mirrored: this is where the button would be hit if y were not flipped on
    // the way in.
    Click({at.x, float(kHeight) - at.y});
    // The button is 300 reference units wide, 100 pixels at 640/1920, so it ends 50 left of its
    // centre and 120 is well clear.
    Click({at.x - 120, at.y});
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowedInput, DraggingASliderMovesItsValueAlongItsLength) {
    Slider& slider = layout::Slider(*canvas, "Volume", 0, 10, {layout::kCenter, {900, 60}, {0, 0}});
    float seen = -1;
    slider.AddValueChanged([&](float v) { seen = v; });
    Frames(1);
    UiRect r = slider.GetComponent<RectTransform>()->ScreenRect();
    glm::vec2 start{r.min.x + 2, r.Center().y};
    MouseDown(start);
    MouseMove({r.min.x + (r.max.x - r.min.x) * 0.75f, start.y + 40}); // off the bar still drags
    Frames(1);
    // The bar is 900 / 3 = 300 pixels wide, from x 170 to 470; three quarters along is x 395, and
    // 0.75 of the range 0 … 10 is 7.5.
    EXPECT_NEAR(slider.Value(), 7.5f, 0.2f);
    EXPECT_FLOAT_EQ(seen, slider.Value());
    // Released 100 pixels past the end, the slider takes the release point and stops at its
    // maximum; the move after it must not pull the value back to 0.
    MouseUp({r.max.x + 100, start.y});
    MouseMove({r.min.x, start.y});
    Frames(1);
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
}

TEST_F(WindowedInput, TypingGoesToTheClickedFieldWithinItsLimitAndEnterEndsTheEdit) {
    InputField& field = layout::Input(*canvas, "NameInput", "Your name", 5, {layout::kCenter, {600, 90}});
    int ended = 0;
    field.AddEndEdit([&](const std::string&) { ++ended; });
    Frames(1);
    TypeText("ignored");
    Frames(1);
    EXPECT_EQ(field.TextValue(), "");
    Click(centreOf(field));
    Key(SDL_SCANCODE_W, true);
    // Five characters but six bytes in UTF-8: the limit of 5 counts characters, and the next text
    // finds the field full.
    TypeText("Zoë K");
    TypeText("arlsson");
    Frames(1);
    EXPECT_EQ(field.TextValue(), "Zoë K");
    EXPECT_FALSE(input.KeyHeld(Key::W)) << "keys belong to the field while typing";
    // The three presses take away K, the space and the two-byte ë, one whole character each.
    Key(SDL_SCANCODE_BACKSPACE, true);
    Key(SDL_SCANCODE_BACKSPACE, true);
    Key(SDL_SCANCODE_BACKSPACE, true);
    Frames(1);
    EXPECT_EQ(field.TextValue(), "Zo");
    Key(SDL_SCANCODE_RETURN, true);
    // Queued in the same frame as Enter but after it: events are taken in order, so the edit is
    // over when x arrives.
    TypeText("x");
    Frames(1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(field.TextValue(), "Zo");
}

TEST_F(WindowedInput, KeysFeedTheAxesAndLosingFocusLetsGoOfThem) {
    Frames(1);
    Key(SDL_SCANCODE_W, true);
    Key(SDL_SCANCODE_LEFT, true);
    Frames(1);
    EXPECT_TRUE(input.KeyHeld(Key::W));
    EXPECT_FLOAT_EQ(input.Axis("Vertical"), 1.0f);
    EXPECT_FLOAT_EQ(input.Axis("Horizontal"), -1.0f);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    Frames(1);
    // No key-up was sent for W, so the loss of focus alone has to release it.
    EXPECT_FALSE(input.KeyHeld(Key::W));
    EXPECT_FLOAT_EQ(input.Axis("Vertical"), 0.0f);
}

} // namespace
} // namespace test
