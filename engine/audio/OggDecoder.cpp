#include "engine/audio/OggDecoder.h"

#include <climits>
#include <cstring>
#include <memory>

#include <fmt/format.h>

// Debian's libstb carries the decoder itself; this only declares it.
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/audio/ClipError.h"

namespace engine::audio {
namespace {

struct VorbisCloser {
    void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};
using VorbisHandle = std::unique_ptr<stb_vorbis, VorbisCloser>;

const char* VorbisErrorText(int code) {
    switch (code) {
    case VORBIS_outofmem:
        return "out of memory";
    case VORBIS_feature_not_supported:
        return "uses the old floor 0 coding, which is not supported";
    case VORBIS_too_many_channels:
        return "too many channels";
    case VORBIS_unexpected_eof:
        return "the stream ends too early";
    case VORBIS_invalid_setup:
        return "invalid Vorbis setup header";
    case VORBIS_invalid_stream:
        return "invalid Vorbis stream";
    case VORBIS_missing_capture_pattern:
        return "not an Ogg stream";
    case VORBIS_invalid_stream_structure_version:
        return "unknown Ogg stream version";
    case VORBIS_invalid_first_page:
        return "the first Ogg page is not a Vorbis header";
    case VORBIS_bad_packet_type:
        return "unexpected packet type";
    case VORBIS_cant_find_last_page:
        return "cannot find the last Ogg page";
    case VORBIS_ogg_skeleton_not_supported:
        return "Ogg skeleton streams are not supported";
    default:
        return "not a decodable Vorbis stream";
    }
}

std::vector<std::int16_t> DecodeAll(const std::string& name, stb_vorbis* v, int channels) {
    std::vector<std::int16_t> samples;
    constexpr int kBlockFrames = 4096;
    std::vector<short> block(static_cast<std::size_t>(kBlockFrames * channels));
    for (;;) {
        int frames = stb_vorbis_get_samples_short_interleaved(v, channels, block.data(),
                                                              static_cast<int>(block.size()));
        if (frames <= 0) break;
        std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
        if (samples.size() + count > OggDecoder::kMaxSamples)
            throw ClipError(fmt::format("{}: longer than {} samples", name, OggDecoder::kMaxSamples));
        samples.insert(samples.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(count));
    }
    return samples;
}

} // namespace

bool OggDecoder::Recognises(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

Clip OggDecoder::Decode(std::string name, std::span<const std::uint8_t> bytes) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        throw ClipError(fmt::format("{}: file too large", name));
    int error = 0;
    VorbisHandle v(stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr));
    if (!v) throw ClipError(fmt::format("{}: {}", name, VorbisErrorText(error)));
    stb_vorbis_info info = stb_vorbis_get_info(v.get());
    if (info.channels < 1 || info.channels > Clip::kMaxChannels)
        throw ClipError(
            fmt::format("{}: {} channels (1 to {} are supported)", name, info.channels, Clip::kMaxChannels));
    if (info.sample_rate < 1 || info.sample_rate > static_cast<unsigned>(Clip::kMaxSampleRate))
        throw ClipError(fmt::format("{}: sample rate {} Hz is out of range", name, info.sample_rate));
    std::vector<std::int16_t> samples = DecodeAll(name, v.get(), info.channels);
    if (samples.empty()) throw ClipError(fmt::format("{}: no samples", name));
    return Clip(std::move(name), static_cast<int>(info.sample_rate), info.channels, std::move(samples));
}

} // namespace engine::audio
