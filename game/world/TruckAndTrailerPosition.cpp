/*
 * Converts starting slots to their names and back, with one table serving both directions.
 */
#include "game/world/TruckAndTrailerPosition.h"

#include <array>

#include "game/world/EnumNames.h"

namespace game {

namespace {
// Position is the only link between name and value, so the order must match the enum: G2S1 is
// entry 6, counting from 0.
constexpr std::array<std::string_view, 12> kNames{"G1S1", "G1S2", "G1S3", "G1S4", "G1S5", "G1S6",
                                                  "G2S1", "G2S2", "G2S3", "G2S4", "G2S5", "G2S6"};
} // namespace

std::optional<std::string_view> MemberName(TruckAndTrailerPosition value) {
    return NameIn(kNames, value);
}
std::optional<TruckAndTrailerPosition> ParseTruckAndTrailerPosition(std::string_view name) {
    return ValueIn<TruckAndTrailerPosition>(kNames, name);
}

} // namespace game
