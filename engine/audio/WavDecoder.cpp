/*
 * Turns the bytes of a sound file into a Clip in four steps: find the RIFF body, split it into
 * chunks, read and check the sample format, then convert the samples. Each step relies on limits
 * the earlier ones have proved, which is why the small byte readers do no bounds checks of their
 * own. Until the samples are converted, the steps pass around views into the caller's bytes, so
 * those must stay alive for the whole call. A file that breaks a rule ends the decoding with a
 * ClipError, and no partial clip is returned.
 */
#include "engine/audio/WavDecoder.h"

#include <cmath>
#include <cstring>
#include <optional>

#include <fmt/format.h>

#include "engine/audio/ClipError.h"

namespace engine::audio {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::uint16_t kFormatPcm = 0x0001;
constexpr std::uint16_t kFormatFloat = 0x0003;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// The tail shared by the sub-format GUIDs of the extensible header (the first two bytes hold the tag).
constexpr std::uint8_t kGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                        0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Little-endian: the bytes 44 AC read as 0xAC44, or 44100. The caller must have made sure that `at
// + 1` is inside the span.
std::uint16_t U16(Bytes b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
std::uint32_t U32(Bytes b, std::size_t at) {
    // Each byte is widened to unsigned first; shifted as a plain int, a top byte of 0x80 or more
    // would reach the sign bit.
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
bool Tag(Bytes b, std::size_t at, const char (&tag)[5]) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

// Chunk ids are shown in messages, so keep them printable.
std::string ChunkId(Bytes b, std::size_t at) {
    std::string id;
    for (std::size_t i = 0; i < 4; ++i)
        id += (b[at + i] >= 0x20 && b[at + i] < 0x7F) ? char(b[at + i]) : '?';
    return id;
}

struct Format {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
};

// Views into the file, not copies. The optional tells a chunk that is missing from one that is
// present but empty.
struct Chunks {
    std::optional<Bytes> fmt;
    std::optional<Bytes> data;
};

class Parser {
public:
    Parser(std::string name, Bytes bytes) : name_(std::move(name)), bytes_(bytes) {}
    Clip Run();

private:
    template <typename... Args> [[noreturn]] void fail(fmt::format_string<Args...> f, Args&&... args) const {
        throw ClipError(fmt::format("{}: {}", name_, fmt::format(f, std::forward<Args>(args)...)));
    }
    Bytes riffBody();
    Chunks findChunks(Bytes body);
    Format parseFormat(Bytes fmt);
    void checkFormat(const Format& f);
    Clip decodeSamples(const Format& f, Bytes data);

    std::string name_;
    Bytes bytes_;
};

Bytes Parser::riffBody() {
    if (bytes_.size() < 12) fail("too short for a WAVE header ({} bytes)", bytes_.size());
    if (!Tag(bytes_, 0, "RIFF") || !Tag(bytes_, 8, "WAVE")) fail("not a RIFF/WAVE file");
    // The RIFF size counts what follows its own field, including the four WAVE bytes: in a 48-byte
    // file it is 40, and the body is the 36 bytes from offset 12.
    std::uint32_t riffSize = U32(bytes_, 4);
    if (riffSize < 4) fail("RIFF size {} is smaller than its own header", riffSize);
    if (riffSize > bytes_.size() - 8)
        fail("RIFF size says {} bytes but only {} follow (file truncated?)", riffSize, bytes_.size() - 8);
    // Bytes past the RIFF size are not part of the sound and are left alone.
    return bytes_.subspan(12, riffSize - 4);
}

Chunks Parser::findChunks(Bytes body) {
    Chunks chunks;
    std::size_t at = 0;
    // Fewer than 8 bytes cannot hold a chunk header; writers leave such padding at the end.
    while (body.size() - at >= 8) {
        std::string id = ChunkId(body, at);
        std::uint32_t size = U32(body, at + 4);
        std::size_t left = body.size() - at - 8;
        // The size is compared with what is left, not added to the position first, so a huge value
        // cannot take the subspan past the end.
        if (size > left) fail("chunk '{}' says {} bytes but only {} remain", id, size, left);
        Bytes content = body.subspan(at + 8, size);
        std::optional<Bytes>* slot = Tag(body, at, "fmt ")   ? &chunks.fmt
                                     : Tag(body, at, "data") ? &chunks.data
                                                             : nullptr;
        if (slot && *slot) fail("more than one '{}' chunk", id);
        if (slot) *slot = content;
        // Chunks are padded to an even length; a missing pad byte after the last one is tolerated.
        at += 8 + std::size_t{size} + (size & 1u);
        // A last chunk of odd size without its pad byte puts the position one past the end; left
        // there, the subtraction in the loop condition would wrap to a huge number.
        if (at > body.size()) at = body.size();
    }
    if (!chunks.fmt) fail("no 'fmt ' chunk");
    if (!chunks.data) fail("no 'data' chunk");
    return chunks;
}

// The byte rate at offset 8 is skipped. An extensible header keeps the real tag in the first two
// bytes of its sub-format GUID, at offset 24; it replaces the outer tag, so the later steps need
// not know about the extensible form.
Format Parser::parseFormat(Bytes fmt) {
    if (fmt.size() < 16) fail("'fmt ' chunk of {} bytes is shorter than 16", fmt.size());
    Format f{U16(fmt, 0), U16(fmt, 2), U32(fmt, 4), U16(fmt, 12), U16(fmt, 14)};
    if (f.tag != kFormatExtensible) return f;
    if (fmt.size() < 40 || U16(fmt, 16) < 22) fail("extensible 'fmt ' chunk is too short");
    if (std::memcmp(fmt.data() + 26, kGuidTail, sizeof kGuidTail) != 0) fail("unknown extensible sub-format");
    f.tag = U16(fmt, 24);
    return f;
}

// Must pass before decodeSamples, which divides by the block size and the sample width: these
// checks leave both above zero. 16-bit stereo, for example, needs a block size of 2 * (16 / 8) =
// 4.
void Parser::checkFormat(const Format& f) {
    bool pcm = f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    bool flt = f.tag == kFormatFloat && (f.bits == 32 || f.bits == 64);
    if (f.tag != kFormatPcm && f.tag != kFormatFloat)
        fail("sample format 0x{:04X} is not supported (only PCM and float)", f.tag);
    if (!pcm && !flt)
        fail("{}-bit {} samples are not supported", f.bits, f.tag == kFormatPcm ? "PCM" : "float");
    if (f.channels < 1 || f.channels > Clip::kMaxChannels)
        fail("{} channels (1 to {} are supported)", f.channels, Clip::kMaxChannels);
    if (f.rate < 1 || f.rate > Clip::kMaxSampleRate) fail("sample rate {} Hz is out of range", f.rate);
    if (f.blockAlign != f.channels * (f.bits / 8))
        fail("block size {} does not match {} channels of {} bits", f.blockAlign, f.channels, f.bits);
}

// Takes 1 to 4 little-endian bytes. The 24-bit sample FF FF FF is gathered as 0x00FFFFFF, moved up
// by 8 to 0xFFFFFF00, and comes back down as a signed value of -1.
std::int32_t SignedInt(const std::uint8_t* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    int shift = 32 - 8 * bytes; // sign-extend through the top bits
    return static_cast<std::int32_t>(v << shift) >> shift;
}

float FloatSample(const std::uint8_t* p, int bytes) {
    double value = 0;
    if (bytes == 4) {
        float f;
        std::uint32_t bits = static_cast<std::uint32_t>(SignedInt(p, 4));
        // Copied bit for bit; a cast would convert the integer's value instead of reading its bits
        // as a float.
        std::memcpy(&f, &bits, 4);
        value = f;
    } else {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= static_cast<std::uint64_t>(p[i]) << (8 * i);
        std::memcpy(&value, &bits, 8);
    }
    // A non-finite sample would poison everything it is mixed with.
    return std::isfinite(value) ? static_cast<float>(value) : 0.0f;
}

Clip Parser::decodeSamples(const Format& f, Bytes data) {
    if (data.size() % f.blockAlign != 0)
        fail("'data' chunk of {} bytes is not a whole number of {}-byte frames", data.size(), f.blockAlign);
    // Zero bytes pass the whole-frames check above, so an empty chunk needs a check of its own.
    if (data.empty()) fail("no samples");
    int width = f.bits / 8;
    // Samples over all channels, not frames; the channels stay interleaved as they are in the
    // file.
    std::size_t count = data.size() / static_cast<std::size_t>(width);
    const std::uint8_t* p = data.data();
    // Up to 16 bits the samples stay integers; wider ones become floats. 8-bit samples are
    // unsigned around 128, so 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
    if (f.bits <= 16) {
        std::vector<std::int16_t> out(count);
        for (std::size_t i = 0; i < count; ++i)
            out[i] = width == 1 ? static_cast<std::int16_t>((p[i] - 128) * 256)
                                : static_cast<std::int16_t>(SignedInt(p + 2 * i, 2));
        return Clip(name_, static_cast<int>(f.rate), f.channels, std::move(out));
    }
    std::vector<float> out(count);
    // For 24 bits this is 2^-23, so the lowest value, -8388608, becomes exactly -1.0.
    double scale = std::ldexp(1.0, -(f.bits - 1)); // full scale of a signed integer of that width
    for (std::size_t i = 0; i < count; ++i)
        out[i] = f.tag == kFormatFloat ? FloatSample(p + i * width, width)
                                       : static_cast<float>(SignedInt(p + i * width, width) * scale);
    return Clip(name_, static_cast<int>(f.rate), f.channels, std::move(out));
}

Clip Parser::Run() {
    Chunks chunks = findChunks(riffBody());
    Format format = parseFormat(*chunks.fmt);
    checkFormat(format);
    return decodeSamples(format, *chunks.data);
}

} // namespace

// Looks only at the twelve header bytes, so a true result does not promise that Decode will
// succeed.
bool WavDecoder::Recognises(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 12 && Tag(bytes, 0, "RIFF") && Tag(bytes, 8, "WAVE");
}

Clip WavDecoder::Decode(std::string name, std::span<const std::uint8_t> bytes) {
    return Parser(std::move(name), bytes).Run();
}

} // namespace engine::audio
