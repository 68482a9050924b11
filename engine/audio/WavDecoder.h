#pragma once
// Decodes RIFF/WAVE sound files: integer PCM of 8, 16, 24 or 32 bits and 32- or 64-bit float, with a
// plain or an extensible format header and the chunks in any order. Every length in the file is
// checked against the bytes that are left, so a truncated or hostile file fails with a ClipError.
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/Clip.h"

namespace engine::audio {

class WavDecoder {
public:
    // True when the bytes start like a WAVE file.
    static bool Recognises(std::span<const std::uint8_t> bytes);
    // `name` becomes the clip's name and heads every error message.
    static Clip Decode(std::string name, std::span<const std::uint8_t> bytes);
};

} // namespace engine::audio
