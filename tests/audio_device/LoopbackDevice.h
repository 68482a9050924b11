#pragma once
// Sound devices for tests that need no sound hardware. A loopback device mixes only when the test
// renders, so the device's playback position moves exactly as far as the test says (the same
// virtual clock the engine runs on). The silent "null" driver stands in for the default device.
#include <cstdlib>
#include <optional>
#include <vector>

#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/openal/OpenAlDevice.h"

namespace test {

inline constexpr int kLoopbackRate = 44100;

// Must run before the first ALC call of the process: the library reads it once. Kept if the
// environment already chose a driver.
inline void UseSilentDefaultDevice() {
    setenv("ALSOFT_DRIVERS", "null", 0);
}

inline std::optional<engine::OpenAlDevice> OpenLoopback() {
    UseSilentDefaultDevice();
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (!open) return std::nullopt;
    const ALCint attributes[] = {ALC_FREQUENCY,
                                 kLoopbackRate,
                                 ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    return engine::OpenAlDevice::Adopt(open(nullptr), attributes);
}

// Mixes `seconds` of output; returns interleaved stereo frames (left, right).
inline std::vector<float> Render(const engine::OpenAlDevice& device, double seconds) {
    auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device.Device(), "alcRenderSamplesSOFT"));
    auto frames = static_cast<ALCsizei>(seconds * kLoopbackRate + 0.5);
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    if (render) render(device.Device(), out.data(), frames);
    return out;
}

} // namespace test
