#pragma once
// An open sound device with the one context we play through. Closing it (on destruction) releases
// the context first, so nothing is left current on a closed device.
#include <memory>
#include <optional>

#include <AL/alc.h>

namespace engine {

class OpenAlDevice {
public:
    // The named output device, or the system's default for nullptr. Empty when there is none to open
    // (no sound hardware, no sound server, or a driver that refuses).
    static std::optional<OpenAlDevice> Open(const char* name = nullptr);
    // Takes a device opened elsewhere (a loopback device, say) and makes its context with these
    // attributes (zero-terminated, or nullptr). Empty, with the device closed, when that fails.
    static std::optional<OpenAlDevice> Adopt(ALCdevice* device, const ALCint* attributes);

    ALCdevice* Device() const { return device_.get(); }
    ALCcontext* Context() const { return context_.get(); }
    // Makes our context the one the AL calls of this thread go to.
    void MakeCurrent() const;

private:
    struct CloseDevice {
        void operator()(ALCdevice* device) const;
    };
    struct DestroyContext {
        void operator()(ALCcontext* context) const;
    };

    OpenAlDevice() = default;

    // Declared in this order so the context goes before its device.
    std::unique_ptr<ALCdevice, CloseDevice> device_;
    std::unique_ptr<ALCcontext, DestroyContext> context_;
};

} // namespace engine
