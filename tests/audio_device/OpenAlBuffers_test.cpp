/*
 * Follows clip samples into AL buffers: when a buffer is shared, how long it is kept, and in what
 * format it is stored. Sources are stepped once so that they get a buffer, and the buffer bound to
 * a source is then read back through AL_BUFFER.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "tests/audio_device/DeviceFixture.h"

namespace {

using Buffers = test::DeviceFixture;

// Takes the signed value that an AL_BUFFER query gives. A query that fails leaves -1, which
// matches none of the expected values.
ALint BufferInt(ALint buffer, ALenum property) {
    ALint value = -1;
    alGetBufferi(static_cast<ALuint>(buffer), property, &value);
    return value;
}

TEST_F(Buffers, VoicesOfOneClipShareItsBufferUntilTheClipIsGone) {
    auto horn = test::ToneClip("Horn", 0.5);
    auto& left = MakeSource("Left", horn);
    auto& right = MakeSource("Right", horn);
    auto& other = MakeSource("Other", test::ToneClip("Other", 0.5));
    Step();
    ALint shared = Int(SourceOf(left), AL_BUFFER);
    EXPECT_EQ(Int(SourceOf(right), AL_BUFFER), shared);
    EXPECT_NE(Int(SourceOf(other), AL_BUFFER), shared);
    // Three sources but two clips, so two buffers.
    EXPECT_EQ(backend->BufferCount(), 2u);

    // Still wanted while the clip lives, even with no voice: it is not uploaded again.
    engine.Destroy(left.object());
    engine.Destroy(right.object());
    Step(2);
    EXPECT_EQ(alIsBuffer(static_cast<ALuint>(shared)), AL_TRUE);
    auto& again = MakeSource("Again", horn);
    Step();
    EXPECT_EQ(Int(SourceOf(again), AL_BUFFER), shared);

    // Once the game lets go of the clip, its samples leave the device.
    again.SetClip(nullptr);
    horn.reset();
    Step();
    EXPECT_EQ(alIsBuffer(static_cast<ALuint>(shared)), AL_FALSE);
    // The one left belongs to Other, whose source still holds its clip.
    EXPECT_EQ(backend->BufferCount(), 1u);
}

TEST_F(Buffers, ClipsAreUploadedAs16BitMonoOrStereo) {
    struct Case {
        const char* name;
        std::shared_ptr<const engine::audio::Clip> clip;
        int channels;
    };
    const Case cases[] = {
        {"float mono", test::ToneClip("Mono", 0.25, 440, 0.5f, 22050, 1), 1},
        {"float stereo", test::ToneClip("Stereo", 0.25, 440, 0.5f, 22050, 2), 2},
        {"16-bit stereo",
         std::make_shared<const engine::audio::Clip>("Pcm", 22050, 2,
                                                     std::vector<std::int16_t>(2 * 5512, 1000)),
         2},
        {"5.1 mixed down", test::ToneClip("Surround", 0.25, 440, 0.5f, 22050, 6), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& source = MakeSource(c.name, c.clip);
        Step();
        ALint buffer = Int(SourceOf(source), AL_BUFFER);
        ASSERT_NE(buffer, 0);
        EXPECT_EQ(BufferInt(buffer, AL_BITS), 16);
        EXPECT_EQ(BufferInt(buffer, AL_CHANNELS), c.channels);
        EXPECT_EQ(BufferInt(buffer, AL_FREQUENCY), 22050);
        // Two bytes a sample after conversion: the 5512 stereo frames of the 16-bit case take 5512
        // * 2 * 2 = 22048 bytes. For the six-channel clip the count is that of the mono result,
        // not of the source.
        EXPECT_EQ(BufferInt(buffer, AL_SIZE), static_cast<ALint>(c.clip->Frames()) * c.channels * 2);
    }
}

} // namespace
