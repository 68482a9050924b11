// Feeds arbitrary bytes to the Ogg Vorbis decoder: it must decode or throw ClipError, nothing else.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/audio/ClipError.h"
#include "engine/audio/OggDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        auto clip = engine::audio::OggDecoder::Decode("fuzz", std::span(data, size));
        volatile std::int32_t sum = 0;
        for (std::int16_t s : clip.Int16Samples())
            sum = sum + s;
    } catch (const engine::audio::ClipError&) {
    }
    return 0;
}
