/*
 * Checks how a particle system emits, ages, moves and draws its particles. The fixture puts one
 * system in front of the scene's camera, and Run() advances the whole engine in fixed frames, so
 * emission follows the engine's clock and its time scale. Tests that need one exact step call
 * Emit() and Simulate() on the system instead. Two tests build scenes of their own, because they
 * compare separate runs from a known seed.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderScene.h"

using engine::ParticleSystem;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class Particles : public ::testing::Test {
protected:
    void SetUp() override {
        smokeObject.SetPosition({0, 0, 10});
        smoke.emissionRate = 10;
        // Longer than any run in these tests, so nothing dies and the count shows emission alone
        // unless a test shortens it.
        smoke.lifetime = 100;
    }
    void Run(double seconds) {
        // Rounded, because the division may land just under a whole number and a plain cast would
        // then lose a frame.
        for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i)
            s.engine.Frame(kFrame);
    }

    // Declared first because the two references below are made from its engine, and members are
    // initialised in the order of declaration.
    test::RenderScene s;
    engine::Object& smokeObject = s.engine.CreateObject("Smoke");
    ParticleSystem& smoke = smokeObject.AddComponent<ParticleSystem>();
};

TEST_F(Particles, EmitAtTheirRateInGameTime) {
    EXPECT_TRUE(smoke.IsPlaying()) << "plays from creation";
    Run(3);
    EXPECT_EQ(smoke.ParticleCount(), 30u);
    s.engine.clock().SetTimeScale(0.5);
    // Two real seconds at half speed are one second of game time: 10 more particles.
    Run(2);
    EXPECT_EQ(smoke.ParticleCount(), 40u);
}

TEST_F(Particles, NothingHappensWhileTheGameIsPaused) {
    Run(1);
    auto before = smoke.Particles();
    s.engine.clock().SetTimeScale(0);
    Run(5);
    ASSERT_EQ(smoke.ParticleCount(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(smoke.Particles()[i].position, before[i].position);
        EXPECT_EQ(smoke.Particles()[i].age, before[i].age);
    }
}

TEST_F(Particles, DieAtTheEndOfTheirLifetime) {
    smoke.lifetime = 1;
    Run(5);
    // One second's worth alive at any time.
    EXPECT_GE(smoke.ParticleCount(), 9u);
    // Ten per second living one second gives 10. The lower bound leaves room for one that dies on
    // the frame where the next is born.
    EXPECT_LE(smoke.ParticleCount(), 10u);
    for (const auto& p : smoke.Particles())
        EXPECT_LT(p.age, 1.0f);
}

TEST_F(Particles, StopEndsEmissionAndTheRestLiveOut) {
    smoke.lifetime = 2;
    Run(1);
    smoke.Stop();
    EXPECT_FALSE(smoke.IsPlaying());
    EXPECT_TRUE(smoke.IsRunning());
    auto left = smoke.ParticleCount();
    Run(1);
    EXPECT_LE(smoke.ParticleCount(), left);
    // The last particle was born no later than second 1 and lives 2 seconds, so all are gone by
    // second 3. The runs add up to 3.1.
    Run(1.1);
    EXPECT_EQ(smoke.ParticleCount(), 0u);
    EXPECT_FALSE(smoke.IsRunning());
    smoke.Play();
    Run(1);
    EXPECT_EQ(smoke.ParticleCount(), 10u);
    smoke.Stop(true);
    EXPECT_EQ(smoke.ParticleCount(), 0u);
}

TEST_F(Particles, NeverMoreThanMaxParticles) {
    smoke.emissionRate = 100;
    smoke.maxParticles = 30;
    Run(2);
    EXPECT_EQ(smoke.ParticleCount(), 30u);
    // Lowering the limit also removes particles that are already alive, at the next frame. Emit()
    // obeys the same limit.
    smoke.maxParticles = 5; // the exhaust at idle
    Run(kFrame);
    EXPECT_EQ(smoke.ParticleCount(), 5u);
    smoke.Emit(100);
    EXPECT_EQ(smoke.ParticleCount(), 5u);
}

TEST_F(Particles, EmissionOffKeepsItPlayingWithoutNewParticles) {
    smoke.emissionEnabled = false; // a wheel on grip: its dust is ready but not emitting
    Run(2);
    EXPECT_TRUE(smoke.IsPlaying());
    EXPECT_FALSE(smoke.IsEmitting());
    EXPECT_EQ(smoke.ParticleCount(), 0u);
    smoke.emissionEnabled = true;
    // The two seconds spent switched off build up no backlog: one second gives 10 particles, not
    // 30.
    Run(1);
    EXPECT_EQ(smoke.ParticleCount(), 10u);
}

TEST_F(Particles, MoveAlongTheSystemsForwardAndItsExtraVelocity) {
    smoke.spreadAngle = 0;
    smoke.startSpeed = 2;
    smoke.extraVelocity = {0, 0, 3};
    smokeObject.SetEuler({0, 90, 0}); // forward is +X
    smoke.Emit(1);
    // Simulate(1) may emit particles of its own during that second, so the test asks for at least
    // one and reads the first.
    smoke.Simulate(1);
    ASSERT_GE(smoke.ParticleCount(), 1u);
    glm::vec3 p = smoke.Particles().front().position;
    // The extra velocity turns with the object: its 3 along local Z adds to the start speed of 2
    // along the same forward axis, 5 along +X in one second. In world axes it would have moved z
    // to 13.
    EXPECT_NEAR(p.x, 5.0f, 1e-4f);
    EXPECT_NEAR(p.z, 10.0f, 1e-4f);
}

TEST_F(Particles, AreTheSameRunAfterRunWithTheSameSeed) {
    auto positionsAfterRun = [](std::uint64_t seed) {
        test::RenderScene scene;
        scene.engine.effectsRandom().Seed(seed);
        auto& p = scene.engine.CreateObject("Dust").AddComponent<ParticleSystem>();
        p.spreadAngle = 60;
        for (int i = 0; i < 60; ++i)
            scene.engine.Frame(kFrame);
        std::vector<glm::vec3> out;
        for (const auto& particle : p.Particles())
            out.push_back(particle.position);
        return out;
    };
    auto a = positionsAfterRun(7);
    // Rules out that the comparisons below match two empty lists.
    EXPECT_EQ(a.size(), 10u);
    EXPECT_EQ(a, positionsAfterRun(7));
    EXPECT_NE(a, positionsAfterRun(8));
}

TEST_F(Particles, LeaveTheGamesRandomNumbersAsTheyWere) {
    auto nextGameNumber = [](bool withDust) {
        test::RenderScene scene;
        scene.engine.random().Seed(3);
        if (withDust) {
            scene.engine.CreateObject("Dust").AddComponent<ParticleSystem>();
            for (int i = 0; i < 10; ++i)
                scene.engine.Frame(kFrame);
        }
        return scene.engine.random().Value();
    };
    // Particles must draw from effectsRandom(), not from random(); otherwise switching dust on
    // would change the outcome of the game for the same seed.
    EXPECT_EQ(nextGameNumber(true), nextGameNumber(false));
}

TEST_F(Particles, ASystemWithParticlesIsOneDrawCallWhenInView) {
    // The scene clears to a plain colour, so there is no sky among the draw calls and zero really
    // means nothing drawn.
    EXPECT_EQ(s.Stats().drawCalls, 0u) << "nothing emitted yet";
    Run(1);
    auto stats = s.Stats();
    EXPECT_EQ(stats.drawCalls, 1u);
    EXPECT_EQ(stats.particles, 10u);
    smokeObject.SetLayer(3);
    s.camera.cullingMask = ~engine::MaskOf({3});
    EXPECT_EQ(s.Stats().drawCalls, 0u);
}

} // namespace
