/*
 * Builds WAVE files byte by byte and checks what the decoder makes of them: supported sample
 * formats, unusual chunk layouts, broken headers and cut-off files. Le, Floats and Doubles produce
 * sample bytes, the helpers from WavBytes.h wrap them in chunks, and WithU32 overwrites one header
 * field of a finished file. The table of broken files expects a ClipError that starts with the
 * given name and contains a fragment telling which rule refused the file. The last test goes
 * through ClipLoader, which chooses a decoder by content.
 */
#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "engine/audio/ClipError.h"
#include "engine/audio/ClipLoader.h"
#include "engine/audio/WavDecoder.h"
#include "tests/engine/audio/WavBytes.h"

namespace {

using engine::audio::Clip;
using engine::audio::ClipError;
using engine::audio::SampleFormat;
using engine::audio::WavDecoder;
using test::Bytes;

// Writes the low `width` bytes of each value, lowest first, and drops the rest: 0xC00000 at width
// 3 becomes 00 00 C0.
Bytes Le(std::initializer_list<std::uint32_t> values, int width) {
    Bytes b;
    for (auto v : values)
        for (int i = 0; i < width; ++i)
            b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return b;
}
Bytes Floats(std::initializer_list<float> values) {
    Bytes b;
    for (float f : values) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, 4);
        test::PutU32(b, bits);
    }
    return b;
}
Bytes Doubles(std::initializer_list<double> values) {
    Bytes b;
    for (double d : values) {
        std::uint64_t bits;
        std::memcpy(&bits, &d, 8);
        // The low half goes first, so the two 32-bit writes together form one little-endian 64-bit
        // value.
        test::PutU32(b, static_cast<std::uint32_t>(bits));
        test::PutU32(b, static_cast<std::uint32_t>(bits >> 32));
    }
    return b;
}

struct FormatCase {
    const char* label;
    Bytes file;
    int rate;
    int channels;
    std::size_t frames;
    // The clip's format can differ from the file's: in the cases below 8-bit data comes out as
    // Int16, and 24-bit, 32-bit integer and 64-bit float data as Float32.
    SampleFormat format;
    std::vector<float> expected; // as floats, whatever is stored
};

TEST(WavDecoder, DecodesEverySupportedSampleFormat) {
    // Integer samples are divided by their full negative range. Eight-bit data is unsigned around
    // 0x80: 0xC0 is (192 - 128) / 128 = 0.5. The wider ones are signed: 0xC000 in 16 bits is
    // -16384 / 32768 = -0.5, and the 24-bit 0x000001 is 1 / 8388608. In the extensible cases the
    // sub-format tells integer from float.
    std::vector<FormatCase> cases = {
        {"8-bit mono",
         test::Wav(1, 1, 8000, 8, {0x80, 0xFF, 0x00, 0xC0}),
         8000,
         1,
         4,
         SampleFormat::Int16,
         {0.0f, 127 / 128.0f, -1.0f, 0.5f}},
        {"16-bit stereo",
         test::Wav(1, 2, 22050, 16, Le({0x4000, 0xC000, 0x7FFF, 0x8000}, 2)),
         22050,
         2,
         2,
         SampleFormat::Int16,
         {0.5f, -0.5f, 32767 / 32768.0f, -1.0f}},
        {"24-bit mono",
         test::Wav(1, 1, 48000, 24, Le({0x400000, 0xC00000, 0x000001}, 3)),
         48000,
         1,
         3,
         SampleFormat::Float32,
         {0.5f, -0.5f, 1.0f / 8388608}},
        {"32-bit integer",
         test::Wav(1, 1, 44100, 32, Le({0x40000000, 0x80000000}, 4)),
         44100,
         1,
         2,
         SampleFormat::Float32,
         {0.5f, -1.0f}},
        {"32-bit float stereo",
         test::Wav(3, 2, 44100, 32, Floats({0.25f, -0.75f, 1.0f, 0.0f})),
         44100,
         2,
         2,
         SampleFormat::Float32,
         {0.25f, -0.75f, 1.0f, 0.0f}},
        {"64-bit float",
         test::Wav(3, 1, 32000, 64, Doubles({-0.125, 0.5})),
         32000,
         1,
         2,
         SampleFormat::Float32,
         {-0.125f, 0.5f}},
        {"extensible 16-bit",
         test::Riff({test::Chunk("fmt ", test::ExtensibleFmtContent(1, 2, 22050, 16)),
                     test::Chunk("data", Le({0x2000, 0xE000}, 2))}),
         22050,
         2,
         1,
         SampleFormat::Int16,
         {0.25f, -0.25f}},
        {"extensible float",
         test::Riff({test::Chunk("fmt ", test::ExtensibleFmtContent(3, 1, 22050, 32)),
                     test::Chunk("data", Floats({0.5f}))}),
         22050,
         1,
         1,
         SampleFormat::Float32,
         {0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Clip clip = WavDecoder::Decode("Fixture", c.file);
        EXPECT_EQ(clip.Name(), "Fixture");
        EXPECT_EQ(clip.SampleRate(), c.rate);
        EXPECT_EQ(clip.Channels(), c.channels);
        EXPECT_EQ(clip.Frames(), c.frames);
        EXPECT_EQ(clip.Format(), c.format);
        EXPECT_FLOAT_EQ(clip.Length(), static_cast<float>(c.frames) / c.rate);
        auto samples = clip.ToFloat();
        // ASSERT, not EXPECT: the loop below indexes c.expected by the size of samples, so unequal
        // sizes must end the test first.
        ASSERT_EQ(samples.size(), c.expected.size());
        for (std::size_t i = 0; i < samples.size(); ++i)
            EXPECT_FLOAT_EQ(samples[i], c.expected[i]) << i;
    }
}

TEST(WavDecoder, FindsChunksInAnyOrderAndSkipsOthers) {
    Bytes data = Le({100, 200, 300}, 2);
    // This chunk goes in last, after the data, so the sample bytes cannot be interpreted until the
    // later chunk has been read.
    Bytes fmt = test::FmtContent(1, 1, 11025, 16);
    // An odd-sized chunk before the data tests the pad byte; 'LIST' and 'fact' are common extras.
    Bytes file = test::Riff({test::Chunk("LIST", {'I', 'N', 'F', 'O', 'x'}), test::Chunk("data", data),
                             test::Chunk("fact", Le({3}, 4)), test::Chunk("fmt ", fmt)});
    // Trailing bytes after the RIFF body are not part of the sound.
    file.insert(file.end(), {'j', 'u', 'n', 'k'});
    Clip clip = WavDecoder::Decode("Odd", file);
    EXPECT_EQ(clip.SampleRate(), 11025);
    EXPECT_EQ(clip.Int16Samples(), (std::vector<std::int16_t>{100, 200, 300}));
}

TEST(WavDecoder, ToleratesAMissingPadByteAfterTheLastChunk) {
    Bytes file = test::Wav(1, 1, 8000, 8, {1, 2, 3});
    file.pop_back(); // the pad byte of the odd data chunk
    test::Bytes riffSize;
    // With the pad byte gone the RIFF size is lowered to match, 47 - 8 = 39, so the missing byte
    // is the one irregularity left.
    test::PutU32(riffSize, static_cast<std::uint32_t>(file.size() - 8));
    std::copy(riffSize.begin(), riffSize.end(), file.begin() + 4);
    EXPECT_EQ(WavDecoder::Decode("Short", file).Frames(), 3u);
}

// Takes the bytes by value, so the caller's file stays intact and can serve several cases. Four
// bytes from `at` on must exist.
Bytes WithU32(Bytes b, std::size_t at, std::uint32_t v) {
    Bytes le;
    test::PutU32(le, v);
    std::copy(le.begin(), le.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
    return b;
}

TEST(WavDecoder, RejectsBrokenFilesWithAClearMessage) {
    // Offsets into this file used below: 4 RIFF size, 16 'fmt ' size, 32 block size with the bits
    // per sample in the upper half, 40 data size. Writing 0x00100003 at 32 thus sets the block
    // size to 3 and leaves 16 bits.
    Bytes good = test::Wav(1, 1, 8000, 16, Le({1, 2}, 2));
    Bytes fmt = test::FmtContent(1, 1, 8000, 16);
    Bytes extBadGuid = test::ExtensibleFmtContent(1, 1, 8000, 16);
    // Flipping the last byte spoils just the fixed tail of the GUID; the format tag in front of it
    // stays 1.
    extBadGuid.back() ^= 0xFF;
    struct Case {
        const char* label;
        Bytes file;
        const char* message;
    };
    std::vector<Case> cases = {
        {"empty", {}, "too short"},
        {"not riff", Bytes(44, 'x'), "not a RIFF/WAVE"},
        {"riff size past the end", WithU32(good, 4, 1000), "RIFF size says 1000"},
        {"riff size below header", WithU32(good, 4, 2), "smaller than its own header"},
        {"chunk past the end", WithU32(good, 16, 0x7FFFFFF0), "chunk 'fmt ' says"},
        {"huge data size", WithU32(good, 40, 0xFFFFFFFF), "chunk 'data' says 4294967295"},
        {"no fmt", test::Riff({test::Chunk("data", {0, 0})}), "no 'fmt ' chunk"},
        {"no data", test::Riff({test::Chunk("fmt ", fmt)}), "no 'data' chunk"},
        {"two fmt",
         test::Riff({test::Chunk("fmt ", fmt), test::Chunk("fmt ", fmt), test::Chunk("data", {0, 0})}),
         "more than one 'fmt '"},
        {"short fmt",
         test::Riff({test::Chunk("fmt ", Bytes(fmt.begin(), fmt.begin() + 14)), test::Chunk("data", {0, 0})}),
         "shorter than 16"},
        {"compressed", test::Wav(0x55, 1, 8000, 16, {0, 0}), "0x0055 is not supported"},
        {"12-bit", test::Wav(1, 1, 8000, 12, {0, 0}), "12-bit PCM"},
        {"16-bit float", test::Wav(3, 1, 8000, 16, {0, 0}), "16-bit float"},
        {"no channels", test::Wav(1, 0, 8000, 16, {0, 0}), "0 channels"},
        {"nine channels", test::Wav(1, 9, 8000, 8, Bytes(9, 0)), "9 channels"},
        {"rate zero", test::Wav(1, 1, 0, 16, {0, 0}), "sample rate 0"},
        {"rate huge", test::Wav(1, 1, 4000000, 16, {0, 0}), "sample rate 4000000"},
        {"block size lies", WithU32(good, 32, 0x00100003), "block size 3"},
        {"partial frame", test::Wav(1, 2, 8000, 16, {0, 0, 0, 0, 0, 0}),
         "not a whole number of 4-byte frames"},
        {"no samples", test::Wav(1, 1, 8000, 16, {}), "no samples"},
        {"extensible too short", test::Wav(0xFFFE, 1, 8000, 16, {0, 0}),
         "extensible 'fmt ' chunk is too short"},
        {"extensible unknown guid",
         test::Riff({test::Chunk("fmt ", extBadGuid), test::Chunk("data", {0, 0})}),
         "unknown extensible sub-format"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            WavDecoder::Decode("Bad.wav", c.file);
            ADD_FAILURE() << "decoded";
        } catch (const ClipError& e) {
            std::string message = e.what();
            EXPECT_TRUE(message.starts_with("Bad.wav: ")) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
}

TEST(WavDecoder, EveryTruncationFailsCleanly) {
    // The RIFF size keeps saying 60 while the bytes get fewer, so even a cut that falls neatly
    // between two chunks contradicts the header. The complete file has 68 bytes and holds 4
    // samples in 2 channels, which makes 2 frames.
    Bytes file = test::Riff({test::Chunk("fmt ", test::FmtContent(1, 2, 8000, 16)),
                             test::Chunk("LIST", Bytes(7, 'a')), test::Chunk("data", Le({1, 2, 3, 4}, 2))});
    for (std::size_t n = 0; n < file.size(); ++n) {
        Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(WavDecoder::Decode("Cut", cut), ClipError) << n << " bytes";
    }
    EXPECT_EQ(WavDecoder::Decode("Whole", file).Frames(), 2u);
}

TEST(ClipLoader, PicksTheDecoderByContentAndRejectsOtherFiles) {
    // The name says Ogg but the bytes are RIFF, and the bytes decide.
    Bytes wav = test::Wav(1, 1, 8000, 16, Le({7}, 2));
    EXPECT_EQ(engine::audio::ClipLoader::FromBytes("misnamed.ogg", wav).Int16Samples().at(0), 7);
    // These are the eight signature bytes of a PNG file, which is no sound format.
    Bytes png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    EXPECT_THROW(engine::audio::ClipLoader::FromBytes("Picture", png), ClipError);
}

} // namespace
