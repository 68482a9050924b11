/*
 * Clicks, presses and looks up buttons directly through their methods, without running a frame,
 * and checks which bindings ran. Bindings made with the fixture's helper append a word to a shared
 * list, so one comparison shows what ran and in which order. The return values are checked too,
 * because they tell a caller whether the button accepted the action, not whether its handlers
 * succeeded.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindButton.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"

using engine::Button;
using engine::Engine;
using engine::Object;
using engine::PointerEvent;

namespace {

struct Buttons : ::testing::Test {
    Engine engine;
    Object& canvas = test::MakeCanvas(engine);
    std::vector<std::string> ran;

    // The image is added before the button and is the graphic that the button tints.
    Button& make(const std::string& name) {
        Object& o = test::MakeElement(canvas, name);
        o.AddComponent<engine::Image>();
        return o.AddComponent<Button>();
    }
    // Copies the word into the callback, so temporaries can be passed.
    std::function<void()> note(std::string what) {
        return [this, what] { ran.push_back(what); };
    }
};

TEST_F(Buttons, BindingsRunInOrderAndAFailureStopsOnlyItself) {
    test::LogCapture log;
    Button& job = make("Job (3)");
    job.AddBinding("CountryJobsHandler", "CountryJob", "3", note("job"));
    // The throwing handler sits between two good ones. Click must still return true, run the
    // third, and log both the handler's name and the exception's message.
    job.AddBinding("GamePlayUIController", "Broken", "", [] { throw std::runtime_error("no truck"); });
    job.AddBinding("GamePlayUIController", "OnLetsPlayBtn", "", note("play"));
    EXPECT_TRUE(job.Click());
    EXPECT_EQ(ran, (std::vector<std::string>{"job", "play"}));
    EXPECT_TRUE(log.Contains("GamePlayUIController.Broken()"));
    EXPECT_TRUE(log.Contains("no truck"));
}

TEST_F(Buttons, NothingRunsWhenTheButtonCannotBeOperated) {
    Button& b = make("Garage");
    b.AddBinding("GamePlayUIController", "OnGarageClick", "", note("garage"));
    b.SetInteractable(false);
    EXPECT_FALSE(b.Click());
    // Each obstacle is lifted before the next is set up, so every refusal has a single cause: the
    // button's own flag, a group on its ancestor, then an inactive object.
    b.SetInteractable(true);
    auto& group = canvas.AddComponent<engine::CanvasGroup>();
    group.interactable = false;
    EXPECT_FALSE(b.IsInteractable());
    EXPECT_FALSE(b.Click());
    group.interactable = true;
    b.object().SetActive(false);
    EXPECT_FALSE(b.Click());
    EXPECT_TRUE(ran.empty());
}

TEST_F(Buttons, DisabledTintShowsOnTheTargetGraphic) {
    Button& b = make("Male");
    auto* image = b.GetComponent<engine::Image>();
    image->color = {1, 0, 0, 1};
    b.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_EQ(image->DrawColor(), (engine::Color{1, 0, 0, 1}));
    // The tint multiplies the image's colour channel by channel: red 1 * 0.5, green and blue 0 *
    // 0.5, alpha 1 * 0.5.
    b.SetInteractable(false);
    EXPECT_EQ(image->DrawColor(), (engine::Color{0.5f, 0, 0, 0.5f}));
    // Switched off, the button takes no clicks but leaves the picture's own colour to show.
    b.SetEnabled(false);
    EXPECT_EQ(image->DrawColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_FALSE(b.Click());
}

TEST_F(Buttons, FindButtonTakesTheFirstOperableMatch) {
    Button& hidden = make("A");
    Button& locked = make("B");
    Button& open = make("C");
    // Three buttons share one binding, so only their state and order can decide the match.
    for (Button* b : {&hidden, &locked, &open})
        b->AddBinding("GamePlayUIController", "SelectGender", "Male", note(b->Name()));
    Button& female = make("D");
    female.AddBinding("GamePlayUIController", "SelectGender", "Female", note("D"));
    hidden.object().SetActive(false);
    locked.SetInteractable(false);

    // The first is inactive and the second locked, so the third is returned.
    EXPECT_EQ(engine::FindButton(engine, "GamePlayUIController", "SelectGender", "Male"), &open);
    EXPECT_EQ(engine::FindButton(engine, "GamePlayUIController", "SelectGender", "Female"), &female);
    EXPECT_EQ(engine::FindButton(engine, "GamePlayUIController", "SelectGender"), &open); // any argument
    // An argument that is passed must equal the binding's own; only leaving it out matches any.
    EXPECT_EQ(engine::FindButton(engine, "GamePlayUIController", "SelectGender", ""), nullptr);
    EXPECT_EQ(engine::FindButton(engine, "PlayController", "SelectGender", "Male"), nullptr);
}

// A release depends on an earlier press and not on whether the button can be operated now.
// Otherwise a pedal locked while held would stay down.
TEST_F(Buttons, HeldPedalIsReleasedEvenAfterItWasLocked) {
    Button& brake = make("HandBrake");
    brake.AddBinding(PointerEvent::Down, "PlayController", "OnHandBrakeDown", "", note("down"));
    brake.AddBinding(PointerEvent::Up, "PlayController", "OnHandBrakeUp", "", note("up"));
    EXPECT_FALSE(brake.PointerUp()); // nothing to release before a press
    // The lookup follows the same rule as PointerUp: an unpressed button is no match for a
    // release, though it is one for a press.
    EXPECT_EQ(engine::FindButton(engine, "PlayController", "OnHandBrakeUp", {}, PointerEvent::Up), nullptr);
    EXPECT_EQ(engine::FindButton(engine, "PlayController", "OnHandBrakeDown", {}, PointerEvent::Down),
              &brake);
    EXPECT_TRUE(brake.PointerDown());
    brake.SetInteractable(false);
    EXPECT_EQ(engine::FindButton(engine, "PlayController", "OnHandBrakeUp", {}, PointerEvent::Up), &brake);
    EXPECT_TRUE(brake.PointerUp());
    // The first release ended the press, so a second has nothing to act on.
    EXPECT_FALSE(brake.PointerUp());
    EXPECT_EQ(ran, (std::vector<std::string>{"down", "up"}));
}

TEST_F(Buttons, AHandlerThatDestroysItsButtonEndsTheRun) {
    Button& b = make("Close");
    // Destroying the button from inside its own handler must stop the remaining bindings, unlike
    // an exception, which skips only one. Click still reports true, and the button is not used
    // after it.
    b.AddBinding("Panel", "Close", "", [&] {
        ran.push_back("close");
        engine.Destroy(b.object());
    });
    b.AddBinding("Panel", "After", "", note("after"));
    EXPECT_TRUE(b.Click());
    EXPECT_EQ(ran, std::vector<std::string>{"close"});
}

} // namespace
