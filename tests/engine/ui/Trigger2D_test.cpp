/*
 * Moves a small rectangle in and out of a triangle and checks which trigger events are raised. A
 * test changes a position or a switch, runs one frame, then reads the shared log that a Listener
 * on each object writes to. Changes show up in the log only after that step, so each check needs a
 * step() before it. Enter and exit come once per change of contact, not on each step of overlap.
 */
#include <gtest/gtest.h>

#include "engine/ui/PolygonCollider2D.h"
#include "engine/ui/RectCollider2D.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Collider2D;
using engine::Engine;
using engine::Object;

namespace {

constexpr double kStep = 0.02; // one frame, one physics step

// Writes "<own object> enter/exit <other object>" for every 2D trigger event it hears.
class Listener : public engine::Component {
public:
    explicit Listener(std::vector<std::string>& log) : log_(log) {}
    void OnTriggerEnter2D(Collider2D& other) override { note("enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { note("exit", other); }
    // Optional reaction to an enter; it is not run for an exit.
    std::function<void(Collider2D&)> onEnter;

private:
    void note(const char* what, Collider2D& other) {
        // The event is logged before the handler runs, so it is on record even if the handler
        // switches a collider off.
        log_.push_back(Name() + " " + what + " " + other.Name());
        if (onEnter && std::string(what) == "enter") onEnter(other);
    }
    std::vector<std::string>& log_;
};

// The job search: a triangular search area in the middle and a map pin far off to the left.
struct Search : ::testing::Test {
    Engine engine;
    Object& canvas = test::MakeCanvas(engine);
    Object& area = test::MakeElement(canvas, "JobSearch", {.size = {200, 200}});
    Object& pin = test::MakeElement(canvas, "Pakistan", {.position = {-600, 0}, .size = {20, 20}});
    engine::PolygonCollider2D& areaCollider = area.AddComponent<engine::PolygonCollider2D>();
    engine::RectCollider2D& pinCollider = pin.AddComponent<engine::RectCollider2D>();
    std::vector<std::string> log;

    Search() {
        // The points are relative to the area's centre: a base 200 wide at the bottom and the tip
        // at the top middle. The upper corners of the 200x200 rect are therefore empty.
        areaCollider.points = {{-100, -100}, {100, -100}, {0, 100}};
        areaCollider.isTrigger = true;
        // Both start as triggers; a test that needs something else changes the flags before its
        // first step.
        pinCollider.isTrigger = true;
        area.AddComponent<Listener>(log);
        pin.AddComponent<Listener>(log);
    }
    void movePin(glm::vec2 to) { pin.GetComponent<engine::RectTransform>()->anchoredPosition = to; }
    void step() { engine.Frame(kStep); }
};

TEST_F(Search, OverlapRaisesEnterAndExitOnBothObjects) {
    step();
    EXPECT_TRUE(log.empty());
    movePin({0, 0});
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"JobSearch enter Pakistan", "Pakistan enter JobSearch"}));
    step(); // still inside: nothing new
    EXPECT_EQ(log.size(), 2u);
    movePin({600, 0});
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"JobSearch enter Pakistan", "Pakistan enter JobSearch",
                                             "JobSearch exit Pakistan", "Pakistan exit JobSearch"}));
}

TEST_F(Search, TheShapeCountsNotItsBounds) {
    // The pin spans y 80 to 100 and x -100 to -80, while the slanted edge at y 80 is already at x
    // -10.
    movePin({-90, 90}); // inside the triangle's bounding box, outside the triangle
    step();
    EXPECT_TRUE(log.empty());
    // The edge crosses y 10 at x -45, so the pin's top left corner at (-50, 10) is outside while
    // its centre is inside. Partial overlap is enough for contact.
    movePin({-40, 0}); // corner of the pin crosses the slanted edge
    step();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Search, SwitchingOffEndsContactsWithoutExitAndSwitchingOnEntersAgain) {
    movePin({0, 0});
    step();
    log.clear();
    const std::function<void(bool)> switches[] = {
        [&](bool on) { pin.SetActive(on); },
        [&](bool on) { areaCollider.SetEnabled(on); },
    };
    // Runs the same cycle for an inactive object and for a disabled collider. The pin never moves,
    // so the new enter comes from switching back on alone, and shows that the old contact was
    // forgotten.
    for (auto& set : switches) {
        set(false);
        step();
        EXPECT_TRUE(log.empty());
        set(true);
        step();
        EXPECT_EQ(log, (std::vector<std::string>{"JobSearch enter Pakistan", "Pakistan enter JobSearch"}));
        log.clear();
    }
    engine.Destroy(pin);
    step();
    EXPECT_TRUE(log.empty());
    // The silent log alone would not show that the contact with the destroyed pin was dropped, so
    // the count is checked too.
    EXPECT_EQ(engine::UiSystem::Of(engine).Triggers().ContactCount(), 0u);
}

TEST_F(Search, AnEnterHandlerMaySwitchItsOwnColliderOff) {
    // What the job search does on finding the pin: stop searching.
    area.GetComponent<Listener>()->onEnter = [&](Collider2D&) { areaCollider.SetEnabled(false); };
    movePin({0, 0});
    step();
    // JobSearch hears the enter first and switches its collider off, yet the pin still gets its
    // own enter from the same contact.
    EXPECT_EQ(log, (std::vector<std::string>{"JobSearch enter Pakistan", "Pakistan enter JobSearch"}));
    movePin({600, 0});
    step();
    EXPECT_EQ(log.size(), 2u); // no exit from a collider that was switched off
}

TEST_F(Search, CollidersThatAreNotTriggersDoNotMeet) {
    areaCollider.isTrigger = false;
    pinCollider.isTrigger = false;
    movePin({0, 0});
    step();
    EXPECT_TRUE(log.empty());
    // One trigger of the two is enough, and both objects are told. The pin has not moved, so the
    // changed flag is picked up on the next step.
    pinCollider.isTrigger = true;
    step();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Search, NoStepWhilePausedMeansNoContact) {
    // At time scale 0 a frame advances no game time, so no physics step runs. The overlap is found
    // on the first step after time resumes.
    engine.clock().SetTimeScale(0);
    movePin({0, 0});
    step();
    EXPECT_TRUE(log.empty());
    engine.clock().SetTimeScale(1);
    step();
    EXPECT_EQ(log.size(), 2u);
}

} // namespace
