/*
 * Tests scene changes, object lookups and parent-child links, with a new engine for each test. A
 * scene is registered as a function that fills the engine, and LoadScene puts the change off to
 * the end of the frame. The lookup tests check what is found against active state, creation order
 * and destruction.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/engine/core/Recorder.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Gives lookups by type something to match; it has nothing to do with the string set by SetTag.
struct Tagged : Component {};

TEST(Scenes, ChangeKeepsSurvivorsAndResetsTimeScale) {
    Engine engine;
    test::Journal journal;
    engine.RegisterScene("First", 0, [&](Engine& e) {
        Object& keep = e.CreateObject("Keeper");
        keep.AddComponent<test::Recorder>(journal, "keeper").recordFrames = false;
        e.SurviveSceneChanges(keep);
        e.CreateObject("Scenery").AddComponent<test::Recorder>(journal, "scenery").recordFrames = false;
    });
    engine.RegisterScene("Second", 1, [&](Engine& e) { e.CreateObject("Fresh"); });
    // Loads without waiting for a frame, unlike LoadScene below.
    engine.LoadSceneNow("First");
    // The change must go through while game time stands still, and must put the scale back to 1.
    engine.clock().SetTimeScale(0);
    engine.LoadScene(1);
    EXPECT_EQ(engine.SceneName(), "First"); // takes effect at the end of the frame
    engine.Frame(kFrame);
    EXPECT_EQ(engine.SceneName(), "Second");
    EXPECT_DOUBLE_EQ(engine.clock().TimeScale(), 1.0);
    EXPECT_NE(engine.Find("Keeper"), nullptr);
    EXPECT_EQ(engine.Find("Scenery"), nullptr);
    EXPECT_NE(engine.Find("Fresh"), nullptr);
    // Shows that the object was really destroyed, not just hidden from Find.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "scenery.destroy"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "keeper.destroy"), journal.end());
}

TEST(Scenes, UnknownSceneIsAnError) {
    Engine engine;
    EXPECT_THROW(engine.LoadScene("Nowhere"), std::invalid_argument);
    EXPECT_THROW(engine.LoadScene(7), std::invalid_argument);
}

TEST(Finds, TypeAndTagSeeActiveOnlyChildLookupsSeeAll) {
    Engine engine;
    Object& root = engine.CreateObject("Root");
    Object& hidden = engine.CreateObject("Hidden", &root, false);
    // Active itself but under an inactive parent, which is enough to keep it out of the lookups by
    // type, by tag and by Find.
    Object& leaf = engine.CreateObject("Leaf", &hidden);
    leaf.SetTag("Player");
    leaf.AddComponent<Tagged>();
    EXPECT_EQ(engine.FindComponent<Tagged>(), nullptr);
    EXPECT_EQ(engine.FindWithTag("Player"), nullptr);
    EXPECT_EQ(engine.Find("Leaf"), nullptr);
    // This path starts below the object asked, while the one for FindAny starts with the root's
    // own name.
    EXPECT_EQ(root.FindChild("Hidden/Leaf"), &leaf);
    EXPECT_EQ(engine.FindAny("Root/Hidden/Leaf"), &leaf);
    EXPECT_EQ(&root.Child(0), &hidden);
    EXPECT_THROW(root.Child(1), std::out_of_range);
    hidden.SetActive(true);
    EXPECT_NE(engine.FindComponent<Tagged>(), nullptr);
    EXPECT_EQ(engine.FindWithTag("Player"), &leaf);
}

// Found by a search for Tagged as well, but a plain Tagged is not found by a search for Special.
struct Special : Tagged {};

// Finds keep what they learnt about each type between calls: components attached later, destroyed
// ones and derived types must all read as a fresh scan of the scene would.
TEST(Finds, ByTypeFollowAttachmentsAndDestroysInCreationOrder) {
    Engine engine;
    auto names = [&] {
        std::vector<std::string> out;
        for (Tagged* t : engine.FindComponents<Tagged>())
            out.push_back(t->Name());
        return out;
    };
    Object& a = engine.CreateObject("A");
    a.AddComponent<Tagged>();
    EXPECT_EQ(names(), std::vector<std::string>{"A"});
    // Asks for the type before one exists, so that a remembered "none" would show as an error once
    // B gets its component.
    EXPECT_EQ(engine.FindComponent<Special>(), nullptr);
    Object& b = engine.CreateObject("B");
    b.AddComponent<Special>();
    engine.CreateObject("C").AddComponent<Tagged>();
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(engine.FindComponent<Special>()->Name(), "B");
    engine.Destroy(a);
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "C"})); // at once, before the frame ends
    engine.Frame(kFrame);
    // Destroys the component alone; object B stays in the scene but must drop out of the results.
    engine.Destroy(*b.GetComponent<Special>());
    engine.Frame(kFrame);
    engine.CreateObject("D").AddComponent<Special>();
    EXPECT_EQ(names(), (std::vector<std::string>{"C", "D"}));
    EXPECT_EQ(engine.FindComponent<Special>()->Name(), "D");
}

TEST(Hierarchy, ReparentingKeepsWorldPoseWhenAsked) {
    Engine engine;
    Object& a = engine.CreateObject("A");
    a.SetPosition({10, 0, 0});
    a.SetEuler({0, 90, 0});
    Object& b = engine.CreateObject("B");
    // Five units along z from a parent turned by 90 degrees, so the position relative to the
    // parent has to be worked out anew for the world position to stay.
    b.SetPosition({10, 0, 5});
    b.SetParent(&a, true);
    EXPECT_NEAR(b.Position().z, 5, 1e-4);
    EXPECT_NEAR(b.Position().x, 10, 1e-4);
    // Forward of a yawed-right parent points along +X.
    EXPECT_NEAR(a.Forward().x, 1, 1e-5);
    // b is already a child of a, so this would close a loop in the hierarchy.
    EXPECT_THROW(a.SetParent(&b), std::invalid_argument);
}

TEST(Hierarchy, InactiveParentMakesChildInactiveInHierarchy) {
    Engine engine;
    Object& p = engine.CreateObject("P");
    Object& c = engine.CreateObject("C", &p);
    p.SetActive(false);
    // The child's own flag is left alone, so reactivating the parent is enough to bring it back.
    EXPECT_TRUE(c.ActiveSelf());
    EXPECT_FALSE(c.ActiveInHierarchy());
    p.SetActive(true);
    EXPECT_TRUE(c.ActiveInHierarchy());
}

} // namespace
