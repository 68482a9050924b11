/*
 * Opens a device and gives it a current context; the owning pointers undo the earlier steps when a
 * later one fails.
 */
#include "engine/audio/openal/OpenAlDevice.h"

namespace engine {

std::optional<OpenAlDevice> OpenAlDevice::Open(const char* name) {
    ALCdevice* device = alcOpenDevice(name);
    if (!device) return std::nullopt;
    return Adopt(device, nullptr);
}

std::optional<OpenAlDevice> OpenAlDevice::Adopt(ALCdevice* device, const ALCint* attributes) {
    if (!device) return std::nullopt;
    OpenAlDevice opened;
    // Owned before the context is made, so the early return below closes the device.
    opened.device_.reset(device);
    opened.context_.reset(alcCreateContext(device, attributes));
    if (!opened.context_) return std::nullopt;
    opened.MakeCurrent();
    return opened;
}

void OpenAlDevice::MakeCurrent() const {
    if (alcGetCurrentContext() != context_.get()) alcMakeContextCurrent(context_.get());
}

void OpenAlDevice::CloseDevice::operator()(ALCdevice* device) const {
    alcCloseDevice(device);
}

void OpenAlDevice::DestroyContext::operator()(ALCcontext* context) const {
    // A context must not be current when it is destroyed, so it is let go first.
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

} // namespace engine
