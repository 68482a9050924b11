#include "engine/platform/sdl/SdlControllers.h"

#include <algorithm>

namespace engine::platform {
namespace {

constexpr float kAxisRange = 32767.0f;

struct ButtonPair {
    SDL_GameControllerButton sdl;
    GamepadButton engine;
};
constexpr ButtonPair kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, GamepadButton::South},
    {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
    {SDL_CONTROLLER_BUTTON_X, GamepadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamepadButton::LeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamepadButton::RightStick},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DpadRight},
};

float gamepadAxis(SDL_GameControllerAxis axis, Sint16 raw) {
    float v = std::clamp(float(raw) / kAxisRange, -1.0f, 1.0f);
    // SDL's sticks grow downwards; the game's "Vertical" is up positive.
    if (axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY) v = -v;
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
        v = std::max(v, 0.0f);
    return v;
}

float wheelAxis(int axis, Sint16 raw) {
    float v = std::clamp(float(raw) / kAxisRange, -1.0f, 1.0f);
    return axis == 0 ? v : (1.0f - v) * 0.5f;
}

} // namespace

SdlControllers::SdlControllers(Input& input) : input_(input) {
    openDevices();
}

SdlControllers::~SdlControllers() {
    if (gamepad_) SDL_GameControllerClose(gamepad_);
    if (wheel_) SDL_JoystickClose(wheel_);
}

void SdlControllers::openDevices() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i)) {
            if (!gamepad_) gamepad_ = SDL_GameControllerOpen(i);
        } else if (!wheel_) {
            wheel_ = SDL_JoystickOpen(i);
        }
    }
    input_.Gamepad().SetConnected(gamepad_ != nullptr);
    input_.Wheel().SetConnected(wheel_ != nullptr);
}

void SdlControllers::closeGone() {
    if (gamepad_ && !SDL_GameControllerGetAttached(gamepad_)) {
        SDL_GameControllerClose(gamepad_);
        gamepad_ = nullptr;
    }
    if (wheel_ && !SDL_JoystickGetAttached(wheel_)) {
        SDL_JoystickClose(wheel_);
        wheel_ = nullptr;
    }
}

bool SdlControllers::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED:
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
        closeGone();
        openDevices();
        return true;
    case SDL_CONTROLLERAXISMOTION: {
        auto axis = SDL_GameControllerAxis(event.caxis.axis);
        if (axis >= 0 && axis < int(GamepadAxis::Count))
            input_.Gamepad().SetAxis(int(axis), gamepadAxis(axis, event.caxis.value));
        return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        for (const ButtonPair& b : kButtons)
            if (b.sdl == event.cbutton.button)
                input_.Gamepad().SetButton(b.engine, event.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    case SDL_JOYAXISMOTION:
        if (wheel_ && event.jaxis.which == SDL_JoystickInstanceID(wheel_) &&
            event.jaxis.axis < int(WheelAxis::Count))
            input_.Wheel().SetAxis(int(event.jaxis.axis), wheelAxis(event.jaxis.axis, event.jaxis.value));
        return true;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        if (wheel_ && event.jbutton.which == SDL_JoystickInstanceID(wheel_) &&
            event.jbutton.button < kWheelButtonCount)
            input_.Wheel().SetButton(int(event.jbutton.button), event.type == SDL_JOYBUTTONDOWN);
        return true;
    default:
        return false;
    }
}

} // namespace engine::platform
