#pragma once
// The CRC-32 that guards every PNG chunk (the zlib/zip polynomial).
#include <cstdint>
#include <span>

namespace engine::image {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

} // namespace engine::image
