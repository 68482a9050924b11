#pragma once
// Starting slots of truck and trailer; the member name is the name of a slot object under the start
// country's position holder.
#include <optional>
#include <string_view>

namespace game {

enum class TruckAndTrailerPosition { G1S1, G1S2, G1S3, G1S4, G1S5, G1S6, G2S1, G2S2, G2S3, G2S4, G2S5, G2S6 };

std::optional<std::string_view> MemberName(TruckAndTrailerPosition value);
std::optional<TruckAndTrailerPosition> ParseTruckAndTrailerPosition(std::string_view name);

} // namespace game
