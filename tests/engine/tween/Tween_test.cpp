/*
 * Runs tweens in a real engine, one sixtieth of a second per frame, and reads the animated values
 * back between frames. The fixture supplies an object with an image and a completion counter, so a
 * test starts a tween, steps the engine to a chosen moment and compares the value with one worked
 * out by hand. Values midway get a small tolerance, while end values are mostly compared exactly,
 * because a finished tween must land on its target and not merely near it. The ease curves are
 * also checked as plain functions, and the shake tests use engines of their own.
 */
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/LogCapture.h"

using engine::Ease;
using engine::Engine;
using engine::LoopType;
using engine::Object;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// gtest builds a new fixture for each test, so running tweens, the time scale and the counter
// never carry over. The engine is declared first because the object and its image are created from
// it.
struct Tweens : ::testing::Test {
    Engine engine;
    Object& icon = engine.CreateObject("Camera360");
    engine::Image& image = icon.AddComponent<engine::Image>();
    int completed = 0;

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(kFrame);
    }
    // Rounds to whole frames instead of truncating, since a product such as s * 60 may fall just
    // below an integer and would then lose a frame.
    void seconds(double s) { frames(int(std::lround(s * 60))); }
    // The callback holds a pointer to the fixture, which outlives the engine's frames because both
    // belong to the same test.
    std::function<void()> countCompletion() {
        return [this] { ++completed; };
    }
};

TEST_F(Tweens, FadeEndsOnItsTargetAfterItsDurationAndCompletesOnce) {
    engine::TweenAlpha(image, 0, 3).SetEase(Ease::Linear).OnComplete(countCompletion());
    // 90 of the fade's 180 frames, so linear alpha is 1 - 90/180 = 0.5.
    seconds(1.5);
    EXPECT_NEAR(image.color.a, 0.5f, 1e-4);
    // Stops at frame 179, one short of the end, to show that neither the target nor the completion
    // comes early.
    frames(89);
    EXPECT_GT(image.color.a, 0.0f);
    EXPECT_EQ(completed, 0);
    frames(1);
    EXPECT_EQ(image.color.a, 0.0f);
    EXPECT_EQ(completed, 1);
    // Extra frames after the end would expose a second completion or a tween that stayed in the
    // runner's list.
    frames(10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(engine::TweenRunner::Of(engine).ActiveCount(), 0u);
}

// Starts a one-second fade in its first frame.
class Fader : public engine::Component {
public:
    // Must be set before the fade ends, because the completion callback writes through it.
    int* completed = nullptr;
    // The flag limits this to one fade; without it each frame would start another on the same
    // image.
    void OnFrame() override {
        if (started_) return;
        started_ = true;
        engine::TweenAlpha(*GetComponent<engine::Image>(), 0, 1).OnComplete([this] { ++*completed; });
    }

private:
    bool started_ = false;
};

TEST_F(Tweens, ATweenStartedDuringAFrameBeginsMovingInTheNext) {
    engine::InitTweens(engine); // the runner is already going when the fade starts
    icon.AddComponent<Fader>().completed = &completed;
    frames(60); // started in the first of these: 59 frames of movement so far
    EXPECT_EQ(completed, 0);
    EXPECT_GT(image.color.a, 0.0f);
    // Frame 61 is the fade's sixtieth step of movement, which completes it.
    frames(1);
    EXPECT_EQ(completed, 1);
}

// Two equal fades run side by side and differ only in their clock. With the time scale at 0 the
// real-time one reaches 0.5 while the other stays at 1; after the scale returns to 1, the first
// ends just as the second gets halfway.
TEST_F(Tweens, GameTimeStandsStillWhilePausedAndRealTimeGoesOn) {
    auto& group = icon.AddComponent<engine::CanvasGroup>();
    engine::TweenAlpha(image, 0, 1).SetEase(Ease::Linear);
    engine::TweenAlpha(group, 0, 1).SetEase(Ease::Linear).SetRealTime();
    engine.clock().SetTimeScale(0);
    seconds(0.5);
    EXPECT_EQ(image.color.a, 1.0f);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-4);
    engine.clock().SetTimeScale(1);
    seconds(0.5);
    EXPECT_NEAR(image.color.a, 0.5f, 1e-4);
    EXPECT_EQ(group.alpha, 0.0f);
}

TEST_F(Tweens, DelayWaitsAndTheStartValueIsTakenWhenItEnds) {
    engine::TweenAlpha(image, 0, 1).SetEase(Ease::Linear).SetDelay(0.5);
    seconds(0.25);
    image.color.a = 0.4f; // changed during the delay: the tween starts from here
    // The delay is now used up but no movement has happened, so alpha is still the 0.4 written by
    // hand.
    seconds(0.25);
    EXPECT_NEAR(image.color.a, 0.4f, 1e-4);
    // Half of the one-second fade from 0.4 to 0 leaves 0.2; a start value taken at creation would
    // have given 0.5.
    seconds(0.5);
    EXPECT_NEAR(image.color.a, 0.2f, 1e-4);
}

TEST_F(Tweens, EveryEaseEndsExactlyOnTheTarget) {
    // Walks the enum by its integer values, so an ease declared outside the range from Linear to
    // InOutBounce is not covered here.
    for (int e = int(Ease::Linear); e <= int(Ease::InOutBounce); ++e) {
        // Each round starts from white again; otherwise later eases would begin on the target and
        // pass without moving.
        image.color = engine::colors::White;
        engine::TweenColor(image, {0.996f, 0.4156f, 0, 1}, 0.5).SetEase(Ease(e));
        seconds(0.5);
        EXPECT_EQ(image.color, (engine::Color{0.996f, 0.4156f, 0, 1})) << "ease " << e;
    }
}

TEST(EaseCurves, KnownPointsAndOvershoot) {
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_NEAR(engine::Evaluate(Ease::InOutCubic, 0.5f), 0.5f, 1e-6);
    // (1 - cos(pi / 4)) / 2 = 0.1464466.
    EXPECT_NEAR(engine::Evaluate(Ease::InOutSine, 0.25f), 0.1464466f, 1e-6);
    // The back and elastic curves leave the 0 to 1 range on purpose, so code that uses an eased
    // value must not assume it is bounded.
    EXPECT_LT(engine::Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(engine::Evaluate(Ease::OutElastic, 0.2f), 1.0f);
    // The bounce first touches the target at 1 / 2.75 of the time.
    EXPECT_NEAR(engine::Evaluate(Ease::OutBounce, 1 / 2.75f), 1.0f, 1e-5);
    for (int e = int(Ease::Linear); e <= int(Ease::InOutBounce); ++e) {
        EXPECT_EQ(engine::Evaluate(Ease(e), 0), 0.0f);
        EXPECT_EQ(engine::Evaluate(Ease(e), 1), 1.0f);
        // Continuous near the ends.
        EXPECT_NEAR(engine::Evaluate(Ease(e), 1e-4f), 0.0f, 1e-2) << e;
        EXPECT_NEAR(engine::Evaluate(Ease(e), 1 - 1e-4f), 1.0f, 1e-2) << e;
    }
}

TEST_F(Tweens, RestartAndYoyoLoops) {
    engine::TweenScaleAxis(icon, engine::Axis::Y, 3, 1)
        .SetEase(Ease::Linear)
        .SetLoops(3)
        .OnComplete(countCompletion());
    // Halfway through the second of three rounds. Each round restarts from 1, so the value is 2;
    // rounds that added up would give 4.
    seconds(1.5);
    EXPECT_NEAR(icon.LocalScale().y, 2.0f, 1e-4);
    EXPECT_EQ(icon.LocalScale().x, 1.0f);
    seconds(1.5);
    EXPECT_EQ(icon.LocalScale().y, 3.0f);
    EXPECT_EQ(completed, 1);

    // The last tween left y at 3, and a tween starts from the current value, so without this reset
    // the next one would run from 3 to 3.
    icon.SetLocalScale({1, 1, 1});
    engine::TweenScaleAxis(icon, engine::Axis::Y, 3, 1)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(countCompletion());
    // The second round runs back from 3 to 1, and a quarter of it gives 3 - 0.25 * 2 = 2.5.
    seconds(1.25);
    EXPECT_NEAR(icon.LocalScale().y, 2.5f, 1e-4); // on the way back
    // Two yoyo rounds end where the tween began, not on its target, and count as one completion.
    seconds(0.75);
    EXPECT_EQ(icon.LocalScale().y, 1.0f);
    EXPECT_EQ(completed, 2);

    // A loop count of -1 never finishes, so the counter must stay at 2 however long it runs.
    auto endless = engine::TweenScaleAxis(icon, engine::Axis::Y, 3, 1)
                       .SetLoops(-1, LoopType::Yoyo)
                       .OnComplete(countCompletion());
    seconds(10);
    EXPECT_TRUE(endless.IsActive());
    EXPECT_EQ(completed, 2);
}

TEST_F(Tweens, KillByHandleByTargetAndToTheEnd) {
    auto fade = engine::TweenAlpha(image, 0, 1).SetEase(Ease::Linear).OnComplete(countCompletion());
    seconds(0.5);
    // A plain kill freezes the value where it is and skips the completion callback.
    fade.Kill();
    seconds(1);
    EXPECT_NEAR(image.color.a, 0.5f, 1e-4);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(completed, 0);

    engine::TweenAlpha(image, 1, 1);
    engine::TweenScale(icon, {2, 2, 2}, 1);
    Object& other = engine.CreateObject("Other");
    auto survivor = engine::TweenScale(other, {2, 2, 2}, 1);
    EXPECT_EQ(engine::KillTweens(icon), 2); // the object's own and its image's
    EXPECT_TRUE(survivor.IsActive());

    // Kill(true) jumps to the target and runs the completion at once; no frame passes between this
    // line and the checks.
    engine::TweenAlpha(image, 0, 1).OnComplete(countCompletion()).Kill(true);
    EXPECT_EQ(image.color.a, 0.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(engine::KillTweens(image), 0);
}

// Destroying an object mid-tween must drop the tweens on it and on its component without a
// completion or a logged error. The handle stays usable for asking whether the tween is active,
// but icon and image must not be touched after the Destroy call.
TEST_F(Tweens, DestroyedTargetEndsItsTweenSilently) {
    test::LogCapture log;
    auto fade = engine::TweenAlpha(image, 0, 1).OnComplete(countCompletion());
    engine::TweenScale(icon, {3, 3, 3}, 1).OnComplete(countCompletion());
    seconds(0.5);
    engine.Destroy(icon);
    seconds(1);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(engine::TweenRunner::Of(engine).ActiveCount(), 0u);
}

TEST_F(Tweens, CompletionMayStartTheNextTween) {
    // The tutorial's pulse: the vertical scale goes to 10, then 3, then 10 ...
    std::vector<float> targets;
    // Each completion calls pulse again with the other height. The value `to` is copied because
    // the parameter is gone by the time the callback runs; pulse itself is captured by reference
    // and must outlive the frames being run.
    std::function<void(float)> pulse = [&](float to) {
        targets.push_back(to);
        engine::TweenScaleAxis(icon, engine::Axis::Y, to, 1).SetEase(Ease::Linear).OnComplete([&, to] {
            pulse(to == 10 ? 3 : 10);
        });
    };
    pulse(10);
    seconds(1);
    EXPECT_EQ(icon.LocalScale().y, 10.0f);
    // The follow-up tween started in frame 60 and moves from frame 61, so 30 frames take it from
    // 10 to (10 + 3) / 2 = 6.5.
    seconds(0.5);
    EXPECT_NEAR(icon.LocalScale().y, 6.5f, 1e-3);
    // Tweens start at 0, 1, 2 and 3 seconds, which makes four targets by now.
    seconds(1.5);
    EXPECT_EQ(targets, (std::vector<float>{10, 3, 10, 3}));
}

TEST_F(Tweens, PositionsAndColoursOfInterfaceElements) {
    auto& rect = icon.AddComponent<engine::RectTransform>();
    rect.anchoredPosition = {0, 300};
    engine::TweenAnchoredPosition(rect, {0, -20}, 0.2).SetEase(Ease::Linear);
    // Six of twelve frames: 300 - 320 / 2 = 140.
    seconds(0.1);
    EXPECT_NEAR(rect.anchoredPosition.y, 140.0f, 1e-3);
    seconds(0.1);
    EXPECT_EQ(rect.anchoredPosition, glm::vec2(0, -20));
}

// Comparing a turned vector avoids comparing quaternions, where q and -q stand for the same
// rotation.
glm::vec3 turned(const Object& o, glm::vec3 v) {
    return o.LocalRotation() * v;
}

TEST_F(Tweens, AbsoluteRotationTakesTheShortWayAndRelativeTurnsAboutALocalAxis) {
    Object& gate = engine.CreateObject("GateMovingPart");
    engine::TweenLocalRotation(gate, {0, 0, 270}, 1).SetEase(Ease::Linear); // the short way is -90
    // Halfway along the short way is -45 degrees; the long way would be at 135, with both signs
    // reversed.
    seconds(0.5);
    glm::vec3 half = turned(gate, {1, 0, 0});
    EXPECT_NEAR(half.x, std::cos(glm::radians(-45.0f)), 1e-4);
    EXPECT_NEAR(half.y, std::sin(glm::radians(-45.0f)), 1e-4);

    Object& barrier = engine.CreateObject("Barrier");
    barrier.SetLocalEuler({0, 90, 0});
    engine::TweenRotateAbout(barrier, {1, 0, 0}, -90, 2);
    seconds(2);
    // Turned about its own x axis, whichever way that points after its first turn.
    glm::vec3 expected = glm::quat(glm::radians(glm::vec3(0, 90, 0))) *
                         glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)) * glm::vec3(0, 1, 0);
    // Own-axis order gives (-1, 0, 0): the x turn takes up to (0, 0, -1), then the 90 degree y
    // turn takes that to -x. Turning about the parent's x axis would give (0, 0, -1) instead.
    glm::vec3 up = turned(barrier, {0, 1, 0});
    EXPECT_NEAR(glm::distance(up, expected), 0.0f, 1e-4);
}

// Records the scale after each frame of an endless shake with one-second rounds. The seed is set
// before the tween exists, so all its random draws depend on it.
std::vector<glm::vec3> shakeRun(std::uint64_t seed, int frameCount) {
    Engine engine;
    engine.random().Seed(seed);
    Object& o = engine.CreateObject("Pulse");
    engine::TweenShakeScale(o, 1, 1, 10, 90, false).SetLoops(-1);
    std::vector<glm::vec3> scales;
    for (int i = 0; i < frameCount; ++i) {
        engine.Frame(kFrame);
        scales.push_back(o.LocalScale());
    }
    return scales;
}

TEST(ShakeScale, RepeatsForASeedSwingsWithinStrengthAndReturnsEachRound) {
    // 150 frames cover two and a half rounds.
    auto a = shakeRun(7, 150), b = shakeRun(7, 150), c = shakeRun(8, 150);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    float largest = 0;
    for (auto& s : a) {
        EXPECT_EQ(s.z, 1.0f);
        // The swing is measured as the distance from the resting scale in the xy plane, since z
        // stays at 1.
        largest = std::max(largest, glm::length(glm::vec2(s) - glm::vec2(1, 1)));
    }
    EXPECT_LE(largest, 1.0f + 1e-4f);
    // Guards against a shake that passes the upper limit only because it hardly moves.
    EXPECT_GT(largest, 0.5f);
    EXPECT_EQ(a.at(59), glm::vec3(1, 1, 1)); // end of the first round
    // Frames 30 and 90 are the same moment of the first and second rounds.
    EXPECT_NE(a.at(89), a.at(29));           // each round draws new swings
}

TEST(ShakeScale, FadingSwingsDieDown) {
    Engine engine;
    Object& o = engine.CreateObject("Pulse");
    engine::TweenShakeScale(o, 1, 1, 10, 90, true);
    float early = 0, late = 0; // the largest swing in the first and in the last third
    for (int i = 0; i < 60; ++i) {
        engine.Frame(kFrame);
        float size = glm::length(glm::vec2(o.LocalScale()) - glm::vec2(1, 1));
        // Frames 1 to 20 count as early and 41 to 60 as late; the middle third goes into neither.
        if (i < 20) early = std::max(early, size);
        if (i >= 40) late = std::max(late, size);
    }
    EXPECT_GT(early, late);
}

} // namespace
