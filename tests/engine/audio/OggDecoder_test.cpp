#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/audio/ClipError.h"
#include "engine/audio/ClipLoader.h"
#include "engine/audio/OggDecoder.h"

namespace {

using engine::audio::ClipError;
using engine::audio::OggDecoder;
using Bytes = std::vector<std::uint8_t>;

// Half a second of a 440 Hz sine, mono at 22050 Hz, encoded by sox.
Bytes DataFile(const char* name) {
    auto path = std::filesystem::path(__FILE__).parent_path() / "data" / name;
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}
Bytes ToneFile() {
    return DataFile("Tone440.ogg");
}

TEST(OggDecoder, DecodesASmallClipToItsExactLength) {
    Bytes file = ToneFile();
    ASSERT_FALSE(file.empty());
    auto clip = engine::audio::ClipLoader::FromBytes("Tone440", file);
    EXPECT_EQ(clip.SampleRate(), 22050);
    EXPECT_EQ(clip.Channels(), 1);
    EXPECT_EQ(clip.Frames(), 11025u);
    EXPECT_FLOAT_EQ(clip.Length(), 0.5f);
    // The pitch survives: count upward zero crossings over the middle 0.4 s.
    const auto& s = clip.Int16Samples();
    int crossings = 0;
    for (std::size_t i = 1103; i < 1103 + 8820; ++i)
        crossings += s[i - 1] < 0 && s[i] >= 0;
    EXPECT_NEAR(crossings, 176, 2); // 440 Hz × 0.4 s
}

TEST(OggDecoder, RejectsBrokenStreamsWithAClearMessage) {
    Bytes file = ToneFile();
    Bytes header(file.begin(), file.begin() + 60);
    Bytes garbage{'O', 'g', 'g', 'S'};
    garbage.resize(4096, 0x5A);
    for (const auto& [label, bytes] : {std::pair{"header only", header}, std::pair{"garbage", garbage}}) {
        SCOPED_TRACE(label);
        try {
            OggDecoder::Decode("Bad.ogg", bytes);
            ADD_FAILURE() << "decoded";
        } catch (const ClipError& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with("Bad.ogg: ")) << e.what();
        }
    }
}

TEST(OggDecoder, ATruncatedStreamFailsOrYieldsLessNeverMore) {
    Bytes file = ToneFile();
    for (std::size_t n = 0; n < file.size(); n += 97) {
        Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
        try {
            EXPECT_LE(OggDecoder::Decode("Cut", cut).Frames(), 11025u) << n;
        } catch (const ClipError&) {
        }
    }
}

} // namespace

// A crafted setup header that once made a Vorbis decoder free pointers it never set: it must be
// refused cleanly.
TEST(OggDecoder, RejectsACraftedSetupHeader) {
    EXPECT_THROW(engine::audio::OggDecoder::Decode("Crafted", DataFile("CraftedSetup.ogg")),
                 engine::audio::ClipError);
}
