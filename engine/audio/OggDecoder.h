#pragma once
// Decodes Ogg Vorbis sound files (the music) into 16-bit clips.
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/Clip.h"

namespace engine::audio {

class OggDecoder {
public:
    // A few kilobytes of Vorbis can expand to gigabytes of samples, so decoding stops with an error
    // past this many samples (all channels): about 12 minutes of 44.1 kHz stereo.
    static constexpr std::size_t kMaxSamples = std::size_t{1} << 26;

    static bool Recognises(std::span<const std::uint8_t> bytes);
    // `name` becomes the clip's name and heads every error message.
    static Clip Decode(std::string name, std::span<const std::uint8_t> bytes);
};

} // namespace engine::audio
