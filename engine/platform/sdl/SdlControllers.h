#pragma once
// Game controllers and steering wheels from SDL into the input model. The first device SDL knows as a
// game controller feeds the gamepad (sticks with up positive, triggers 0..1); the first other
// joystick is taken for a wheel: axis 0 steering (-1 left … 1 right), axes 1, 2, 3 throttle, brake
// and clutch (released at the top of their range, as most wheels report pedals, read 0..1), and up
// to 24 buttons.
#include <memory>

#include <SDL.h>

#include "engine/input/Input.h"

namespace engine::platform {

class SdlControllers {
public:
    explicit SdlControllers(Input& input);
    ~SdlControllers();
    SdlControllers(const SdlControllers&) = delete;
    SdlControllers& operator=(const SdlControllers&) = delete;

    // True when the event was a controller's or joystick's.
    bool Handle(const SDL_Event& event);

private:
    void openDevices();
    void closeGone();

    Input& input_;
    SDL_GameController* gamepad_ = nullptr;
    SDL_Joystick* wheel_ = nullptr;
};

} // namespace engine::platform
