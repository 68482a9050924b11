/*
 * Checks where voices and the listener stand on the device, first by reading back AL properties
 * and then by measuring the mixed output. The engine looks along +Z and OpenAL along -Z, so
 * positions and directions cross over with z negated, and both sides must be mirrored alike or
 * left and right would swap. Loudness is compared between channels of one rendered block.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "tests/audio_device/DeviceFixture.h"

namespace {

using Space = test::DeviceFixture;

struct Loudness {
    double left = 0;
    double right = 0;
};

// Root of the summed squares for each channel. The sum is not divided by the frame count, so it
// grows with the length of the block: compare only blocks of equal length. An empty block gives
// zero on both sides.
Loudness Measure(const std::vector<float>& stereo) {
    Loudness sum;
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        sum.left += stereo.at(i) * stereo.at(i);
        sum.right += stereo.at(i + 1) * stereo.at(i + 1);
    }
    return {std::sqrt(sum.left), std::sqrt(sum.right)};
}

TEST_F(Space, APlacedVoiceIsPlacedWithZMirroredAndAFlatOneSitsOnTheListener) {
    auto& horn = MakeSource("Horn", test::ToneClip("Horn", 1.0));
    horn.object().SetPosition({3, 2, 7});
    horn.spatial = 1;
    horn.minDistance = 2;
    horn.maxDistance = 40;
    auto& click = MakeSource("Click", test::ToneClip("Click", 1.0));
    click.object().SetPosition({5, 5, 5});
    // Neither source was played: one frame is enough to give a voice its AL source and its
    // placement.
    Step();

    ALuint placed = SourceOf(horn);
    EXPECT_EQ(Vector(placed, AL_POSITION), glm::vec3(3, 2, -7));
    EXPECT_EQ(Int(placed, AL_SOURCE_RELATIVE), AL_FALSE);
    EXPECT_FLOAT_EQ(Float(placed, AL_REFERENCE_DISTANCE), 2.0f);
    EXPECT_FLOAT_EQ(Float(placed, AL_MAX_DISTANCE), 40.0f);
    EXPECT_EQ(alGetInteger(AL_DISTANCE_MODEL), AL_INVERSE_DISTANCE_CLAMPED);

    ALuint flat = SourceOf(click);
    // The object's {5, 5, 5} is not used. A zero offset relative to the listener keeps the sound
    // centred wherever the listener goes.
    EXPECT_EQ(Vector(flat, AL_POSITION), glm::vec3(0, 0, 0));
    EXPECT_EQ(Int(flat, AL_SOURCE_RELATIVE), AL_TRUE);

    horn.object().SetPosition({-1, 0, -4});
    Step();
    EXPECT_EQ(Vector(placed, AL_POSITION), glm::vec3(-1, 0, 4));
}

TEST_F(Space, TheListenerPoseIsMirroredTheSameWay) {
    engine::Object& camera = engine.CreateObject("Camera");
    camera.AddComponent<engine::AudioListener>();
    camera.SetPosition({1, 2, 3});
    camera.SetEuler({0, 90, 0}); // looking along +X
    Step();
    glm::vec3 position;
    alGetListener3f(AL_POSITION, &position.x, &position.y, &position.z);
    EXPECT_EQ(position, glm::vec3(1, 2, -3));
    std::array<ALfloat, 6> orientation{};
    alGetListenerfv(AL_ORIENTATION, orientation.data());
    // AL_ORIENTATION holds the look direction in 0 to 2 and the up direction in 3 to 5, so these
    // are look x, look z and up y.
    EXPECT_NEAR(orientation[0], 1, 1e-5);
    EXPECT_NEAR(orientation[2], 0, 1e-5);
    EXPECT_NEAR(orientation[4], 1, 1e-5);
}

// What a player hears: the side a sound comes from, with the listener turned either way.
TEST_F(Space, ASoundToTheListenersRightIsHeardOnTheRight) {
    struct Case {
        float yaw;        // the listener's heading
        glm::vec3 source; // where the sound is
        bool right;       // heard on the right
    };
    // Worked through for yaw 90 and source z -5: on the device the listener looks along (1, 0, 0)
    // with up (0, 1, 0), so its right is their cross product (0, 0, 1), and the mirrored source
    // stands at z +5, on that side.
    const Case cases[] = {
        {0, {5, 0, 0}, true},                            // facing +Z: +X is right
        {0, {-5, 0, 0}, false}, {180, {5, 0, 0}, false}, // turned round, +X is on the left
        {90, {0, 0, -5}, true},                          // facing +X: -Z is right
        {90, {0, 0, 5}, false},
    };
    engine::Object& camera = engine.CreateObject("Camera");
    camera.AddComponent<engine::AudioListener>();
    auto& horn = MakeSource("Horn", test::ToneClip("Horn", 2.0));
    horn.spatial = 1;
    horn.loop = true;
    horn.Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "yaw " << c.yaw << ", source x " << c.source.x << " z " << c.source.z);
        camera.SetEuler({0, c.yaw, 0});
        horn.object().SetPosition(c.source);
        engine.Frame(kFrame);
        test::Render(backend->Device(), 0.05); // lets the device's panning settle
        Loudness heard = Measure(test::Render(backend->Device(), 0.1));
        // The factor of two rejects a sound that is barely off centre, and the strict comparison
        // rejects silence, where both sides are zero.
        EXPECT_GT(c.right ? heard.right : heard.left, 2 * (c.right ? heard.left : heard.right));
    }
}

TEST_F(Space, NothingIsHeardWithoutAListener) {
    auto& music = MakeSource("Music", test::ToneClip("Music", 2.0));
    music.Play();
    Step(3);
    EXPECT_FLOAT_EQ(Measure(test::Render(backend->Device(), 0.1)).left, 0.0f);
    float gain = -1;
    alGetListenerf(AL_GAIN, &gain);
    // The silence comes from the listener's gain, while the music itself goes on playing.
    EXPECT_EQ(gain, 0.0f);

    engine.CreateObject("Camera").AddComponent<engine::AudioListener>();
    Step(3);
    // Over 0.1 s, or 4410 frames, a sum above 1 means an average level of about 0.015, well clear
    // of rounding noise.
    EXPECT_GT(Measure(test::Render(backend->Device(), 0.1)).left, 1.0);
}

} // namespace
