/*
 * Builds small UI scenes and asks which element a screen point hits, and which button a click
 * there reaches. RaycastAt gives the topmost element that catches the pointer, so the expected
 * names follow draw order: canvas sorting order first, then place in the hierarchy. ClickAt and
 * UiPointer build on that hit to find a button and run its bindings. The scenes sit around the
 * screen centre, where elements overlap unless a test gives an offset.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPointer.h"
#include "engine/ui/UiRaycast.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Engine;
using engine::Graphic;
using engine::Image;
using engine::Object;
using test::Layout;

namespace {

constexpr glm::vec2 kCentre{960, 540};

// Two overlapping pictures on one canvas: "Back" first, "Front" later (drawn over it).
struct OverlapScene {
    // The engine comes first because the members below are references to objects it creates while
    // they are initialised in this order. Back is made before Front, which alone puts Front on
    // top.
    Engine engine;
    Object& canvas = test::MakeCanvas(engine);
    Object& back = test::MakeElement(canvas, "Back", {.size = {400, 400}});
    Object& front = test::MakeElement(canvas, "Front", {.size = {200, 200}});
    Image& backImage = back.AddComponent<Image>();
    Image& frontImage = front.AddComponent<Image>();

    // Turns a miss into the text "nothing", so an empty point can be compared like a hit and no
    // null pointer is read.
    std::string hitName(glm::vec2 p = kCentre) {
        Graphic* g = engine::RaycastAt(engine, p);
        return g ? g->Name() : "nothing";
    }
};

// The scene is a separate struct so that a test can also build extra copies of it without the test
// framework.
struct Overlap : ::testing::Test, OverlapScene {};

TEST_F(Overlap, LaterSiblingIsOnTop) {
    EXPECT_EQ(hitName(), "Front");
    // x 1110 lies within Back (760 to 1160) but past Front's right edge at 1060.
    EXPECT_EQ(hitName({960 + 150, 540}), "Back"); // only the back one reaches there
    EXPECT_EQ(hitName({10, 10}), "nothing");
    // DrawOrder runs from bottom to top, so the picture drawn first, Back's, is at index 0.
    auto order = engine::DrawOrder(engine);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], &backImage);
}

TEST_F(Overlap, HitsPassWhatDoesNotCatchThePointer) {
    struct Case {
        const char* name;
        std::function<void(OverlapScene&)> change;
    };
    const Case cases[] = {
        {"raycast target off", [](OverlapScene& f) { f.frontImage.raycastTarget = false; }},
        {"object inactive", [](OverlapScene& f) { f.front.SetActive(false); }},
        {"image disabled", [](OverlapScene& f) { f.frontImage.SetEnabled(false); }},
        {"group lets clicks through",
         [](OverlapScene& f) { f.front.AddComponent<engine::CanvasGroup>().blocksRaycasts = false; }},
        {"destroyed", [](OverlapScene& f) { f.engine.Destroy(f.front); }},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps one change, such as a destroyed Front, from leaking into
        // the next.
        OverlapScene f;
        c.change(f);
        EXPECT_EQ(f.hitName(), "Back") << c.name;
    }
}

TEST_F(Overlap, ChildDrawsOverItsParentAndTurnedElementsHitByShape) {
    Object& bar = test::MakeElement(back, "Bar", {.size = {400, 20}});
    bar.AddComponent<Image>();
    // Turned by 45 degrees, the 400 long bar reaches about 141 along each axis from the centre.
    // The offset (120, 120) is about 170 along it, within its half length of 200. The offset (105,
    // -105) is inside its bounding box but about 148 away from its middle line, far more than its
    // half height of 10.
    bar.SetLocalEuler({0, 0, 45});
    EXPECT_EQ(hitName({960 + 120, 540 + 120}), "Bar"); // on the bar, over its parent
    // Inside the turned bar's bounds but off the bar itself.
    EXPECT_EQ(hitName({960 + 105, 540 - 105}), "Back");
    // Bar covers this point too, but it belongs to Back's subtree, which is drawn in full before
    // Front.
    EXPECT_EQ(hitName({960 + 50, 540 + 50}), "Front");
    bar.SetParent(&canvas); // now after Front in the hierarchy, at the same place
    EXPECT_EQ(hitName({960 + 50, 540 + 50}), "Bar");
}

TEST(RaycastSorting, CanvasOrderWinsOverHierarchyOrder) {
    Engine engine;
    Object& high = test::MakeCanvas(engine, "High", 5);
    Object& low = test::MakeCanvas(engine, "Low", 0); // later in the hierarchy, lower order
    test::MakeElement(high, "OnHigh").AddComponent<Image>();
    test::MakeElement(low, "OnLow").AddComponent<Image>();
    EXPECT_EQ(engine::RaycastAt(engine, kCentre)->Name(), "OnHigh");

    // A nested canvas lifted with its own sorting order comes to the front; without override it
    // stays in its root canvas's layer.
    Object& lifted = test::MakeElement(low, "Lifted");
    // With overrideSorting still off, the nested canvas counts as part of Low at order 0 and loses
    // to High at 5. Once it is on, its own 9 beats 5, and disabling the canvas component drops
    // Lifted back into Low's layer although its image stays enabled.
    auto& layer = lifted.AddComponent<engine::Canvas>();
    lifted.AddComponent<Image>();
    EXPECT_EQ(engine::RaycastAt(engine, kCentre)->Name(), "OnHigh");
    layer.overrideSorting = true;
    layer.sortingOrder = 9;
    EXPECT_EQ(engine::RaycastAt(engine, kCentre)->Name(), "Lifted");
    layer.SetEnabled(false);
    EXPECT_EQ(engine::RaycastAt(engine, kCentre)->Name(), "OnHigh");
}

TEST(RaycastSorting, NothingOutsideACanvasIsHit) {
    Engine engine;
    Object& loose = engine.CreateObject("Loose");
    // The object has a rect and an image but no canvas above it, so it is the missing canvas that
    // keeps it from being hit.
    test::Place(loose, {});
    loose.AddComponent<Image>();
    EXPECT_EQ(engine::RaycastAt(engine, kCentre), nullptr);
}

struct Clicks : ::testing::Test {
    Engine engine;
    Object& canvas = test::MakeCanvas(engine);
    std::vector<std::string> ran;

    engine::Button& button(const std::string& name, const Layout& l = {}) {
        Object& o = test::MakeElement(canvas, name, l);
        o.AddComponent<Image>();
        auto& b = o.AddComponent<engine::Button>();
        // The binding records the button's name on a click, so the list shows which buttons ran
        // and in what order.
        b.AddBinding("Menu", "On" + name, "", [this, name] { ran.push_back(name); });
        return b;
    }
};

TEST_F(Clicks, ClickOnALabelReachesItsButton) {
    auto& play = button("Play");
    // The label is a child and so lies over the button's own picture at the centre. The click must
    // still be credited to the button that holds it.
    Object& label = test::MakeElement(play.object(), "Label", {.size = {80, 20}});
    label.AddComponent<engine::Text>().text = "PLAY";
    EXPECT_EQ(engine::ClickAt(engine, kCentre), &play);
    EXPECT_EQ(ran, std::vector<std::string>{"Play"});
}

TEST_F(Clicks, NonInteractableButtonOnTopSwallowsTheClick) {
    button("Below", {.size = {400, 400}});
    auto& above = button("Above");
    // Above still catches the pointer when it is not interactable, so the click does not fall
    // through to the larger Below and neither binding runs.
    above.SetInteractable(false);
    EXPECT_EQ(engine::ClickAt(engine, kCentre), nullptr);
    EXPECT_TRUE(ran.empty());
}

TEST_F(Clicks, ReleaseOutsideThePressedButtonIsNoClick) {
    auto& gas = button("Gas");
    gas.AddBinding(engine::PointerEvent::Down, "Drive", "GasDown", "", [this] { ran.push_back("down"); });
    gas.AddBinding(engine::PointerEvent::Up, "Drive", "GasUp", "", [this] { ran.push_back("up"); });
    engine::UiPointer finger(engine);
    EXPECT_EQ(finger.Down(kCentre), &gas);
    EXPECT_EQ(finger.Held(), &gas);
    // Up is sent to the button that was pressed, wherever the release happens, so a held pedal is
    // let go. The click binding, which would have added "Gas", does not run.
    EXPECT_EQ(finger.Up({5, 5}), nullptr);
    EXPECT_EQ(ran, (std::vector<std::string>{"down", "up"}));
}

} // namespace
