/*
 * Builds clips from raw samples and checks conversion, length and the shapes the constructor
 * refuses.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/audio/Clip.h"
#include "engine/audio/ClipError.h"

namespace {

using engine::audio::Clip;
using engine::audio::ClipError;

TEST(Clip, ConvertsBetweenSampleFormatsWithClamping) {
    Clip ints("Ints", 22050, 1, std::vector<std::int16_t>{-32768, 0, 16384});
    EXPECT_EQ(ints.ToFloat(), (std::vector<float>{-1.0f, 0.0f, 0.5f}));
    // Going to integers scales by 32767: 0.5 gives 16383.5, rounded to 16384, and -1 gives -32767.
    // Values outside -1 to 1 are clamped and NaN becomes 0.
    Clip floats("Floats", 22050, 1,
                std::vector<float>{-2.0f, -1.0f, 0.5f, 3.0f, std::numeric_limits<float>::quiet_NaN()});
    EXPECT_EQ(floats.ToInt16(), (std::vector<std::int16_t>{-32767, -32767, 16384, 32767, 0}));
}

TEST(Clip, LengthCountsFramesNotSamples) {
    // 24000 samples in 2 channels are 12000 frames, and 12000 / 8000 = 1.5 s.
    Clip stereo("Stereo", 8000, 2, std::vector<std::int16_t>(8000 * 2 * 3 / 2));
    EXPECT_EQ(stereo.Frames(), 12000u);
    EXPECT_FLOAT_EQ(stereo.Length(), 1.5f);
}

TEST(Clip, RefusesImpossibleShapes) {
    // Three samples cannot fill whole stereo frames.
    EXPECT_THROW(Clip("Odd", 8000, 2, std::vector<std::int16_t>(3)), ClipError);
    EXPECT_THROW(Clip("Mute", 8000, 0, std::vector<std::int16_t>{}), ClipError);
    EXPECT_THROW(Clip("Wide", 8000, 9, std::vector<float>(9)), ClipError);
    EXPECT_THROW(Clip("Slow", 0, 1, std::vector<float>(1)), ClipError);
}

} // namespace
