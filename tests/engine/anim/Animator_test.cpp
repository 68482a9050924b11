// The animator on the virtual clock: boolean parameters choose the state, clips loop or hold, a pause
// stands it still, and enabling it again starts it over in its first state.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

namespace {

using engine::Animator;

std::shared_ptr<engine::AnimationClip> swing(float from, float to, double seconds) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->euler = {{0, {0, 0, from}}, {seconds, {0, 0, to}}};
    return clip;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        engine::Object& wing = engine.CreateObject("Wing", &bird);
        wing.SetLocalEuler({0, 0, 5});
        animator.AddParameter("Glide");
        animator.AddParameter("Flap");
        animator.AddState({"Rest", {}, true});
        animator.AddState({"Glide", {{"Wing", swing(0, 10, 2)}}, true});
        animator.AddState({"Flap", {{"Wing", swing(-40, 40, 1)}}, false});
        animator.AddTransition({"", "Glide", {{"Glide", true}}});
        animator.AddTransition({"", "Flap", {{"Flap", true}, {"Glide", false}}});
        animator.AddTransition({"Flap", "Rest", {{"Flap", false}}});
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            engine.Frame(0.1);
    }
    float WingAngle() { return bird.FindChild("Wing")->LocalEuler().z; }

    engine::Engine engine;
    engine::Object& bird = engine.CreateObject("Bird");
    Animator& animator = bird.AddComponent<Animator>();
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndFollowsItsParameters) {
    Run(0.5);
    EXPECT_EQ(animator.CurrentState(), "Rest");
    EXPECT_FLOAT_EQ(WingAngle(), 5); // a state without tracks leaves the pose alone

    animator.SetBool("Glide", true);
    Run(1.05);
    EXPECT_EQ(animator.CurrentState(), "Glide");
    EXPECT_NEAR(WingAngle(), 5, 0.6); // half-way through its 2 s clip
    // A condition that still holds does not restart the state it led to.
    double before = animator.StateTime();
    Run(0.5);
    EXPECT_NEAR(animator.StateTime(), before + 0.5, 1e-6);

    // Both conditions of a transition must hold.
    animator.SetBool("Flap", true);
    Run(0.3);
    EXPECT_EQ(animator.CurrentState(), "Glide");
    animator.SetBool("Glide", false);
    Run(0.1);
    EXPECT_EQ(animator.CurrentState(), "Flap");
    animator.SetBool("Flap", false);
    Run(0.1);
    EXPECT_EQ(animator.CurrentState(), "Rest");
}

TEST_F(AnimatorTest, LoopsOrHoldsTheLastKey) {
    animator.SetBool("Glide", true);
    Run(0.1);
    ASSERT_EQ(animator.CurrentState(), "Glide");
    Run(2.5); // past the end of its 2 s loop: back near the start
    ASSERT_GT(animator.StateTime(), 2);
    EXPECT_NEAR(WingAngle(), 5 * (animator.StateTime() - 2), 1e-3);

    animator.SetBool("Glide", false);
    animator.SetBool("Flap", true);
    Run(3);
    EXPECT_EQ(animator.CurrentState(), "Flap");
    EXPECT_FLOAT_EQ(WingAngle(), 40);
}

TEST_F(AnimatorTest, StandsStillWhilePausedAndStartsOverWhenEnabledAgain) {
    animator.SetBool("Glide", true);
    Run(1);
    engine.clock().SetTimeScale(0);
    double held = animator.StateTime();
    float angle = WingAngle();
    Run(2);
    EXPECT_DOUBLE_EQ(animator.StateTime(), held);
    EXPECT_FLOAT_EQ(WingAngle(), angle);
    engine.clock().SetTimeScale(1);

    bird.SetActive(false);
    bird.SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "Rest");
    EXPECT_TRUE(animator.GetBool("Glide")); // parameters are the caller's and stay as set
    Run(0.1);
    EXPECT_EQ(animator.CurrentState(), "Glide");
}

TEST_F(AnimatorTest, RefusesUnknownNamesWhenBuiltAndIgnoresThemWhenSet) {
    EXPECT_FALSE(animator.SetBool("Dive", true));
    EXPECT_FALSE(animator.GetBool("Dive"));
    EXPECT_THROW(animator.AddTransition({"", "Dive", {}}), std::invalid_argument);
    EXPECT_THROW(animator.AddTransition({"Soar", "Rest", {}}), std::invalid_argument);
    EXPECT_THROW(animator.AddTransition({"", "Rest", {{"Dive", true}}}), std::invalid_argument);
    EXPECT_THROW(animator.AddState({"Rest", {}, true}), std::invalid_argument);
    EXPECT_THROW(animator.AddParameter("Flap"), std::invalid_argument);
}

} // namespace
