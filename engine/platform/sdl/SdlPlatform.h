#pragma once
// The desktop platform on SDL2: addresses open in the system's browser or mail client through SDL's
// open-URL (which starts the handler with an argument vector, no shell), and keeping the screen awake
// holds off the screen saver. Requests are still recorded by the base.
#include "engine/platform/Platform.h"

namespace engine::platform {

class SdlPlatform : public Platform {
protected:
    void systemOpenAddress(const std::string& address) override;
    void systemKeepScreenAwake(bool awake) override;
};

} // namespace engine::platform
