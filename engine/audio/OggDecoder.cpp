/*
 * Decodes a whole Ogg Vorbis file held in memory to interleaved 16-bit samples through vorbisfile.
 * Decode opens the stream, checks channels and rate against the limits of Clip, and lets decodeAll
 * read blocks until the end. The library calls back into readStream, seekStream and tellStream,
 * which share the read position of one MemoryStream, so that object has to outlive the open file.
 */
#include "engine/audio/OggDecoder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include "engine/audio/ClipError.h"

namespace engine::audio {
namespace {

// vorbisfile reads through callbacks; these serve it from the bytes in memory.
struct MemoryStream {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

std::size_t readStream(void* out, std::size_t size, std::size_t count, void* source) {
    auto* s = static_cast<MemoryStream*>(source);
    if (size == 0) return 0;
    // Hands out whole items only, as fread does: with 10 bytes left and a size of 4, a request for
    // 5 items gives 2.
    std::size_t items = std::min(count, (s->bytes.size() - s->at) / size);
    if (items == 0) return 0;
    std::memcpy(out, s->bytes.data() + s->at, items * size);
    s->at += items * size;
    return items;
}

int seekStream(void* source, ogg_int64_t offset, int whence) {
    auto* s = static_cast<MemoryStream*>(source);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? ogg_int64_t(s->at)
                                            : ogg_int64_t(s->bytes.size());
    ogg_int64_t to = base + offset;
    // The end itself is a valid target, which vorbisfile uses to measure the file. Refusing
    // anything beyond it keeps the subtraction in readStream from wrapping.
    if (to < 0 || to > ogg_int64_t(s->bytes.size())) return -1;
    s->at = std::size_t(to);
    return 0;
}

long tellStream(void* source) {
    return long(static_cast<MemoryStream*>(source)->at);
}

const char* openErrorText(int code) {
    switch (code) {
    case OV_ENOTVORBIS:
        return "not a Vorbis stream";
    case OV_EVERSION:
        return "unknown Vorbis version";
    case OV_EBADHEADER:
        return "invalid Vorbis header";
    case OV_EREAD:
        return "the stream ends too early";
    default:
        return "not a decodable Vorbis stream";
    }
}

// Ties ov_clear to the scope, so the decoder is released when a later check or decodeAll throws.
// After a failed open the flag stays false, as there is nothing left to clear.
struct VorbisFile {
    OggVorbis_File file{};
    bool open = false;
    ~VorbisFile() {
        if (open) ov_clear(&file);
    }
};

std::vector<std::int16_t> decodeAll(const std::string& name, OggVorbis_File& file, int channels) {
    std::vector<std::int16_t> samples;
    char block[16384];
    int section = 0;
    for (;;) {
        // Little-endian, 16-bit, signed.
        long got = ov_read(&file, block, sizeof block, 0, 2, 1, &section);
        if (got == OV_HOLE) continue; // a gap in the data: skip it, as players do
        if (got < 0) throw ClipError(fmt::format("{}: damaged Vorbis data", name));
        if (got == 0) break;
        vorbis_info* info = ov_info(&file, -1);
        // Asked again for each block, because a chained file may change its format between
        // sections, and samples with another channel count would break the interleaving.
        if (!info || info->channels != channels)
            throw ClipError(fmt::format("{}: the channel count changes inside the stream", name));
        // ov_read counts bytes: 4096 bytes are 2048 samples over all channels.
        std::size_t count = std::size_t(got) / 2;
        // Tested before the resize, so the buffer never grows past the limit.
        if (samples.size() + count > OggDecoder::kMaxSamples)
            throw ClipError(fmt::format("{}: longer than {} samples", name, OggDecoder::kMaxSamples));
        std::size_t at = samples.size();
        samples.resize(at + count);
        std::memcpy(samples.data() + at, block, count * 2);
    }
    return samples;
}

} // namespace

bool OggDecoder::Recognises(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

Clip OggDecoder::Decode(std::string name, std::span<const std::uint8_t> bytes) {
    // Declared before v, so it is destroyed only after ov_clear has run.
    MemoryStream stream{bytes};
    ov_callbacks callbacks{readStream, seekStream, nullptr, tellStream};
    VorbisFile v;
    int error = ov_open_callbacks(&stream, &v.file, nullptr, 0, callbacks);
    if (error != 0) throw ClipError(fmt::format("{}: {}", name, openErrorText(error)));
    v.open = true;
    vorbis_info* info = ov_info(&v.file, -1);
    if (!info) throw ClipError(fmt::format("{}: no Vorbis stream information", name));
    if (info->channels < 1 || info->channels > Clip::kMaxChannels)
        throw ClipError(
            fmt::format("{}: {} channels (1 to {} are supported)", name, info->channels, Clip::kMaxChannels));
    if (info->rate < 1 || info->rate > Clip::kMaxSampleRate)
        throw ClipError(fmt::format("{}: sample rate {} Hz is out of range", name, info->rate));
    int channels = info->channels;
    int rate = int(info->rate);
    std::vector<std::int16_t> samples = decodeAll(name, v.file, channels);
    if (samples.empty()) throw ClipError(fmt::format("{}: no samples", name));
    // Drops an incomplete last frame, which the Clip constructor would reject: 2049 stereo samples
    // become 2048.
    if (samples.size() % std::size_t(channels) != 0)
        samples.resize(samples.size() - samples.size() % std::size_t(channels));
    return Clip(std::move(name), rate, channels, std::move(samples));
}

} // namespace engine::audio
