#pragma once
// Standard base64 (with padding) for pictures in the record tool's JSON.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app::save {

std::string Base64Encode(std::span<const std::uint8_t> bytes);
// Throws std::invalid_argument for anything that is not padded standard base64.
std::vector<std::uint8_t> Base64Decode(std::string_view text);

} // namespace app::save
