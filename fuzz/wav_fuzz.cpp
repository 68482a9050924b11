// Feeds arbitrary bytes to the WAVE decoder: it must decode or throw ClipError, nothing else.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/audio/ClipError.h"
#include "engine/audio/WavDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        auto clip = engine::audio::WavDecoder::Decode("fuzz", std::span(data, size));
        // Touch every sample so a wrong frame count shows up as an out-of-bounds read.
        volatile float sum = 0;
        for (float s : clip.ToFloat())
            sum = sum + s;
    } catch (const engine::audio::ClipError&) {
    }
    return 0;
}
