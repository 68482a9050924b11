#pragma once
// The system's own answer to "is there a network": some interface other than loopback is up and running.
namespace engine::platform {

bool AnyNetworkInterfaceUp();

} // namespace engine::platform
