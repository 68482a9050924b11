#pragma once
// Game controllers, steering wheels and accelerometers from SDL into the input model. The first device
// SDL knows as a game controller feeds the gamepad (sticks with up positive, triggers 0..1); the first
// other joystick is taken for a wheel: axis 0 steering (-1 left … 1 right), axes 1, 2, 3 throttle,
// brake and clutch as raw readings with the value each rested at when the wheel was found (the drive
// mapping turns them into travel), up to 24 buttons and its hat. Devices plugged in or pulled out while
// the game runs are picked up or let go of. The tilt comes from the controller's accelerometer, or
// from the device's own one (a phone or tablet held in landscape).
#include <array>

#include <SDL.h>

#include "engine/input/Input.h"

namespace engine::platform {

class SdlControllers {
public:
    explicit SdlControllers(Input& input);
    ~SdlControllers();
    SdlControllers(const SdlControllers&) = delete;
    SdlControllers& operator=(const SdlControllers&) = delete;

    // True when the event was a controller's, joystick's or sensor's.
    bool Handle(const SDL_Event& event);

private:
    void openDevices();
    void closeGone();
    void openWheel(int deviceIndex);
    void wheelAxis(int axis, Sint16 value);
    void wheelHat(Uint8 value);

    Input& input_;
    bool sensorsOn_ = false;
    SDL_GameController* gamepad_ = nullptr;
    SDL_Joystick* wheel_ = nullptr;
    std::array<bool, std::size_t(WheelAxis::Count)> restPending_{};
    SDL_Sensor* accelerometer_ = nullptr;
};

} // namespace engine::platform
