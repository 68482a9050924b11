/*
 * Maps the exact lower-case words to modes; other spellings, including "Auto" and empty text,
 * yield nullopt.
 */
#include "engine/platform/NetworkMode.h"

namespace engine::platform {

std::optional<NetworkMode> ParseNetworkMode(std::string_view text) {
    if (text == "auto") return NetworkMode::Auto;
    if (text == "online") return NetworkMode::Online;
    if (text == "offline") return NetworkMode::Offline;
    return std::nullopt;
}

} // namespace engine::platform
