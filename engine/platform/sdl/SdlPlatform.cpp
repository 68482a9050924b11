/*
 * Carries out platform requests through SDL and reports a finished file choice to the base class.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine::platform {

void SdlPlatform::systemOpenAddress(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) log::Warning("cannot open '{}': {}", address, SDL_GetError());
}

void SdlPlatform::systemKeepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void SdlPlatform::systemPollPictureChoice() {
    // Poll gives an empty result while there is nothing to report.
    if (auto outcome = chooser_.Poll()) chooserClosed(outcome->chosen);
}

} // namespace engine::platform
