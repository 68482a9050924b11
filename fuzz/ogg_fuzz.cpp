// Feeds arbitrary bytes to the Ogg Vorbis decoder: it must decode or throw ClipError, nothing else.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/audio/ClipError.h"
#include "engine/audio/OggDecoder.h"

// Debian's Vorbis decoder can ask malloc for an absurd size on a crafted header; in the game malloc
// then returns null and the decoder reports out of memory, so let the sanitizer do the same.
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=1";
}
// The same decoder leaks a little of its setup memory when it rejects some broken headers; that is
// inside the library, so only leaks from it are ignored.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libstb.so\n";
}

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
