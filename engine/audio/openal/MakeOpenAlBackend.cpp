/*
 * Opens a sound device, logs the outcome and wraps the device in a backend.
 */
#include "engine/audio/openal/MakeOpenAlBackend.h"

#include <string>

#include "engine/audio/openal/OpenAlBackend.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<AudioBackend> MakeOpenAlBackend(Engine& engine, const char* deviceName) {
    std::optional<OpenAlDevice> device = OpenAlDevice::Open(deviceName);
    std::string wanted = deviceName ? fmt::format("'{}'", deviceName) : "the default sound device";
    if (!device) {
        log::Warning("sound: cannot open {}; the game plays without sound", wanted);
        return nullptr;
    }
    // Asked of the device itself, since the caller gives no name for the default one, and before
    // the device is moved into the backend.
    const ALCchar* name = alcGetString(device->Device(), ALC_DEVICE_SPECIFIER);
    log::Info("sound: playing through {}", name ? name : wanted);
    return std::make_unique<OpenAlBackend>(engine, std::move(*device));
}

} // namespace engine
