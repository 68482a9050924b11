#pragma once
// SHA-256 digest, so the record tool can name a stored picture by its hash.
#include <cstdint>
#include <span>
#include <string>

namespace app::save {

// The digest as 64 lower-case hex digits.
std::string Sha256Hex(std::span<const std::uint8_t> bytes);

} // namespace app::save
