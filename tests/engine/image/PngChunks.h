#pragma once
// Chunk-level surgery on PNG bytes for tests and the fuzz target: repairing checksums after bytes
// were changed on purpose, so the decoder looks past the checksum at what was changed.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/image/Crc32.h"

namespace pngchunks {

inline std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    return engine::image::Crc32({data, size});
}

inline std::uint32_t ReadU32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

inline void WriteU32(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v >> 24), p[1] = static_cast<std::uint8_t>(v >> 16);
    p[2] = static_cast<std::uint8_t>(v >> 8), p[3] = static_cast<std::uint8_t>(v);
}

// Rewrites the checksum of every complete chunk after the signature; stops at a length that
// runs past the end.
inline void RepairChecksums(std::uint8_t* png, std::size_t size) {
    std::size_t at = 8;
    while (at + 12 <= size) {
        const std::size_t length = ReadU32(png + at);
        if (length > size - at - 12) return;
        WriteU32(png + at + 8 + length, Crc32(png + at + 4, length + 4));
        at += 12 + length;
    }
}

inline void RepairChecksums(std::vector<std::uint8_t>& png) {
    RepairChecksums(png.data(), png.size());
}

} // namespace pngchunks
