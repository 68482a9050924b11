/*
 * Runs components through an engine and checks which hooks are called, and in what order. Each
 * parameterised case gets a new Engine and Journal. Its lambda drives the engine while Recorder
 * components append "label.hook" entries, and the words the lambda pushes itself mark what had
 * already run when a call returned. The separate tests at the end cover destruction during
 * creation, references to destroyed objects, and a hook that throws.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/LogCapture.h"

using engine::Engine;
using engine::Object;
using test::Journal;
using test::Recorder;

namespace {

// Seconds handed to Frame for one frame at sixty per second.
constexpr double kFrame = 1.0 / 60.0;

// One scenario with its full journal. The two are compared whole, so a missing, extra or misplaced
// hook fails the case.
struct LifecycleCase {
    // Becomes part of the test's name through the generator at the end of the suite, so it must be
    // unique and hold only letters, digits or underscores.
    const char* name;
    std::function<void(Engine&, Journal&)> act;
    Journal expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace.
// Failures then show the case name instead of raw bytes.
void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

class LifecycleOrder : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleOrder, HooksRunInTheDocumentedOrder) {
    Engine engine;
    Journal journal;
    GetParam().act(engine, journal);
    EXPECT_EQ(journal, GetParam().expected);
}

// Returns the recorder so that a case can change it afterwards. On an active object create and
// enable have already been recorded by then, so a change made through the result affects later
// hooks only.
Recorder& add(Object& o, Journal& j, const char* label) {
    auto& r = o.AddComponent<Recorder>(j, label);
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LifecycleOrder,
    ::testing::Values(LifecycleCase{"AddToActiveObjectRunsCreateAndEnableAtOnce",
                                    [](Engine& e, Journal& j) {
                                        Object& o = e.CreateObject("A");
                                        add(o, j, "a");
                                        // Coming last in the expected list, this shows that both
                                        // hooks ran inside AddComponent and did not wait for a
                                        // frame.
                                        j.push_back("returned");
                                    },
                                    {"a.create", "a.enable", "returned"}},
                      LifecycleCase{"AddToInactiveObjectWaitsForActivation",
                                    [](Engine& e, Journal& j) {
                                        // The false makes the object inactive from the start. Even
                                        // create is then held back until SetActive(true), which is
                                        // why "added" comes first.
                                        Object& o = e.CreateObject("A", nullptr, false);
                                        add(o, j, "a");
                                        j.push_back("added");
                                        o.SetActive(true);
                                        j.push_back("activated");
                                    },
                                    {"added", "a.create", "a.enable", "activated"}},
                      LifecycleCase{"FirstFrameStartsBeforePhysicsAndFrame",
                                    [](Engine& e, Journal& j) {
                                        add(e.CreateObject("A"), j, "a");
                                        // The list holds "a.physics" once, so the time passed must
                                        // make exactly one step due. Start also waits for this
                                        // call, unlike create and enable, which ran when the
                                        // component was added.
                                        e.Frame(kFrame * 2); // two frames' worth: one physics step due
                                    },
                                    {"a.create", "a.enable", "a.start", "a.physics", "a.frame", "a.after"}},
                      LifecycleCase{"DeactivateAndReactivate",
                                    [](Engine& e, Journal& j) {
                                        Object& o = e.CreateObject("A");
                                        add(o, j, "a");
                                        o.SetActive(false);
                                        // Reactivating repeats enable but not create. No frame is
                                        // run here, so start does not appear.
                                        o.SetActive(true);
                                    },
                                    {"a.create", "a.enable", "a.disable", "a.enable"}},
                      LifecycleCase{"ParentActivationReachesChildrenParentsFirst",
                                    [](Engine& e, Journal& j) {
                                        Object& p = e.CreateObject("P", nullptr, false);
                                        // The child is active itself, but its parent is not, so
                                        // adding a recorder to it runs no hook yet.
                                        Object& c = e.CreateObject("C", &p);
                                        add(c, j, "child");
                                        // The parent's recorder is added after the child's on
                                        // purpose: hooks run in order of attachment would give the
                                        // child first and fail the case.
                                        add(p, j, "parent");
                                        p.SetActive(true);
                                    },
                                    {"parent.create", "parent.enable", "child.create", "child.enable"}},
                      LifecycleCase{"TemplateBuiltWholeBeforeHooks",
                                    [](Engine& e, Journal& j) {
                                        // The engine keeps the builder and runs it on Instantiate,
                                        // so it holds the journal by reference and writes to the
                                        // same one as the case.
                                        e.RegisterTemplate(
                                            "T/Thing", [&j](Engine& en, Object* parent) -> Object& {
                                                Object& root = en.CreateObject("Thing", parent);
                                                add(root, j, "root");
                                                Object& leaf = en.CreateObject("Leaf", &root);
                                                add(leaf, j, "leaf");
                                                // Both recorders are attached by now but have logged
                                                // nothing, although neither object was created
                                                // inactive. Hooks are held back until the builder
                                                // returns, so a create hook on the root can already
                                                // rely on the leaf.
                                                j.push_back("built");
                                                return root;
                                            });
                                        e.Instantiate("T/Thing");
                                    },
                                    {"built", "root.create", "root.enable", "leaf.create", "leaf.enable"}},
                      LifecycleCase{"TemplateInstantiatedInactiveRunsNothing",
                                    [](Engine& e, Journal& j) {
                                        e.RegisterTemplate(
                                            "T/Thing", [&j](Engine& en, Object* parent) -> Object& {
                                                Object& root = en.CreateObject("Thing", parent);
                                                add(root, j, "root");
                                                return root;
                                            });
                                        // The false applies to the object built, though the
                                        // builder itself asks for nothing of the kind. Hooks then
                                        // wait for SetActive, as they do for an object created
                                        // inactive.
                                        Object& t = e.Instantiate("T/Thing", nullptr, false);
                                        j.push_back("made");
                                        t.SetActive(true);
                                    },
                                    {"made", "root.create", "root.enable"}},
                      LifecycleCase{"DisabledComponentStartsOnlyWhenEnabled",
                                    [](Engine& e, Journal& j) {
                                        Object& o = e.CreateObject("A", nullptr, false);
                                        Recorder& r = add(o, j, "a");
                                        r.SetEnabled(false);
                                        o.SetActive(true);
                                        // Switched off before the first frame, so the physics,
                                        // frame and after entries stay out and the list holds only
                                        // the hooks that run once here.
                                        r.recordFrames = false;
                                        e.Frame(kFrame);
                                        r.SetEnabled(true);
                                        e.Frame(kFrame);
                                    },
                                    {"a.create", "a.enable", "a.start"}},
                      LifecycleCase{"DestroyRunsDisableAndDestroyAtFrameEnd",
                                    [](Engine& e, Journal& j) {
                                        Object& o = e.CreateObject("A");
                                        Recorder& r = add(o, j, "a");
                                        r.recordFrames = false;
                                        // Only requests the destruction: "requested" is logged
                                        // before "a.disable", and both closing hooks run within
                                        // the next Frame.
                                        e.Destroy(o);
                                        j.push_back("requested");
                                        // This would have been the object's first frame, yet
                                        // "a.start" is not expected: an object already due for
                                        // destruction is not started.
                                        e.Frame(kFrame);
                                    },
                                    {"a.create", "a.enable", "requested", "a.disable", "a.destroy"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The object is active, so OnCreate runs inside AddComponent and asks for destruction there.
// Enable, which would come next, and start must then be skipped, while destroy still runs at the
// end of the frame.
TEST(Lifecycle, SelfDestroyAtCreationSkipsEnable) {
    Engine engine;
    Journal journal;
    Object& o = engine.CreateObject("Dup");
    // Destroying from inside OnCreate, as a second singleton does.
    struct Duplicate : engine::Component {
        // A local struct cannot use the local variables of the function around it, so the journal
        // is passed in.
        Journal& j;
        explicit Duplicate(Journal& journal) : j(journal) {}
        void OnCreate() override {
            j.push_back("create");
            // Inside the struct, engine() is the component's own accessor and not the test's
            // variable of the same name.
            engine().Destroy(object());
        }
        void OnEnable() override { j.push_back("enable"); }
        void OnStart() override { j.push_back("start"); }
        void OnDestroy() override { j.push_back("destroy"); }
    };
    o.AddComponent<Duplicate>(journal);
    engine.Frame(kFrame);
    EXPECT_EQ(journal, (Journal{"create", "destroy"}));
}

TEST(Lifecycle, DestroyedObjectReadsEmptyAtOnceAndIsNotFound) {
    Engine engine;
    Object& o = engine.CreateObject("Gone");
    Object& child = engine.CreateObject("Child", &o);
    // The local variable named engine does not hide the namespace here, because a name before ::
    // is looked up only among namespaces, types and templates.
    engine::Ref<Object> ref(o), childRef(child);
    engine.Destroy(o);
    // Checked before any frame has run: references to the object and to its child must turn empty
    // as soon as destruction is requested.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(engine.Find("Gone"), nullptr);
    EXPECT_EQ(engine.FindAny("Gone"), nullptr);
    // Using an empty reference throws instead of reaching the object. The cast to void marks the
    // unused result as intended.
    EXPECT_THROW((void)ref->Name(), engine::EmptyReference);
    engine.Frame(kFrame);
    EXPECT_TRUE(engine.SceneRoots().empty());
}

TEST(Lifecycle, ExceptionInHookIsLoggedAndFrameGoesOn) {
    Engine engine;
    Journal journal;
    test::LogCapture log;
    Recorder& bad = add(engine.CreateObject("Bad"), journal, "bad");
    // Recorder calls this after writing its entry, so the exception leaves through OnFrame as if
    // the component had thrown it.
    bad.onFrame = [](Recorder&) { throw std::runtime_error("boom"); };
    add(engine.CreateObject("Good"), journal, "good").recordFrames = true;
    engine.Frame(kFrame);
    // The logged text names the component type, the object, the hook and the exception's message.
    EXPECT_TRUE(log.Contains("Recorder on 'Bad': OnFrame: boom"))
        << (log.errors.empty() ? "" : log.errors[0]);
    // The after hook comes later in the frame than OnFrame, so this entry shows that the frame ran
    // on past the hook that threw.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "good.after"), journal.end());
}

} // namespace
