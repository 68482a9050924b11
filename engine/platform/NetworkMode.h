#pragma once
// How the game decides whether the network is reachable: ask the system, or a fixed answer (settings
// files and test scripts use the fixed ones).
#include <optional>
#include <string_view>

namespace engine::platform {

enum class NetworkMode { Auto, Online, Offline };

// "auto", "online" or "offline"; anything else is no mode.
std::optional<NetworkMode> ParseNetworkMode(std::string_view text);

} // namespace engine::platform
