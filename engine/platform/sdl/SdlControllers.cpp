/*
 * Feeds one game controller, one other joystick treated as a wheel, and an accelerometer into the
 * engine's Input. Devices are opened at construction and looked for again on every add or remove
 * event, with vanished ones closed first to free their slots. Handle then matches each event to
 * the open device by instance id, scales or translates its value and stores it. Controller and
 * device accelerometers both end up in the same tilt value.
 */
#include "engine/platform/sdl/SdlControllers.h"

#include <algorithm>

#include <glm/vec3.hpp>

#include "engine/input/DriveMapping.h"

namespace engine::platform {
namespace {

// The largest positive Sint16. The negative side reaches one further, so -32768 / 32767 falls just
// below -1 and raw clamps it.
constexpr float kAxisRange = 32767.0f;

struct ButtonPair {
    SDL_GameControllerButton sdl;
    GamepadButton engine;
};
// SDL buttons absent from this table are ignored by Handle.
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

// The screen's right in each sensor's axes: a controller held in both hands has +X to the right; a
// phone's axes are those of its portrait screen, so in landscape (top to the left) right is -Y.
constexpr glm::vec3 kControllerRight{1, 0, 0};
constexpr glm::vec3 kDeviceRight{0, -1, 0};

float raw(Sint16 value) {
    return std::clamp(float(value) / kAxisRange, -1.0f, 1.0f);
}

// Fully up on a stick arrives as -32768, becomes -1 in raw and leaves here as +1. Triggers are
// kept within 0 to 1, so a slightly negative reading counts as released.
float gamepadAxis(SDL_GameControllerAxis axis, Sint16 value) {
    float v = raw(value);
    // SDL's sticks grow downwards; the game's "Vertical" is up positive.
    if (axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY) v = -v;
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
        v = std::max(v, 0.0f);
    return v;
}

} // namespace

// Sensor support is optional: if its start fails, openDevices skips the accelerometer and the
// destructor does not shut the subsystem down.
SdlControllers::SdlControllers(Input& input) : input_(input) {
    sensorsOn_ = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
    openDevices();
}

// Devices are closed before the sensor subsystem they depend on is released.
SdlControllers::~SdlControllers() {
    if (gamepad_) SDL_GameControllerClose(gamepad_);
    if (wheel_) SDL_JoystickClose(wheel_);
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    if (sensorsOn_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

// Safe to repeat, since a filled slot is left alone: SDL can announce one controller both as a
// joystick and as a controller, and the second pass then changes nothing for it. A slot whose open
// failed is tried again on the next device event.
void SdlControllers::openDevices() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i)) {
            // A further game controller is skipped here, so it is never mistaken for a wheel.
            if (gamepad_) continue;
            gamepad_ = SDL_GameControllerOpen(i);
            if (gamepad_ && SDL_GameControllerHasSensor(gamepad_, SDL_SENSOR_ACCEL))
                SDL_GameControllerSetSensorEnabled(gamepad_, SDL_SENSOR_ACCEL, SDL_TRUE);
        } else if (!wheel_) {
            openWheel(i);
        }
    }
    if (sensorsOn_ && !accelerometer_)
        for (int i = 0; i < SDL_NumSensors(); ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
                accelerometer_ = SDL_SensorOpen(i);
                break;
            }
    input_.Gamepad().SetConnected(gamepad_ != nullptr);
    input_.Wheel().SetConnected(wheel_ != nullptr);
}

// Input left from an earlier wheel is released before the new one's rest positions are set. Axes
// numbered below Throttle get no rest value here, and the smaller of the two axis counts keeps the
// loop within both the device and the engine's wheel.
void SdlControllers::openWheel(int deviceIndex) {
    wheel_ = SDL_JoystickOpen(deviceIndex);
    if (!wheel_) return;
    Controller& wheel = input_.Wheel();
    wheel.ReleaseAll();
    int axes = std::min(SDL_JoystickNumAxes(wheel_), wheel.AxisCount());
    restPending_.fill(false);
    for (int a = int(WheelAxis::Throttle); a < axes; ++a) {
        // Pedals rest wherever their maker put them; what they read when found is taken for rest.
        // A driver that has reported nothing yet gives it with its first reading.
        Sint16 rest = 0;
        // False from SDL means no initial reading exists yet, so the axis is marked pending and
        // wheelAxis settles its rest later. A pedal first read at 32767 gets a rest of 1.0.
        restPending_.at(std::size_t(a)) = !SDL_JoystickGetAxisInitialState(wheel_, a, &rest);
        wheel.SetAxisRest(a, raw(rest));
    }
}

// The first event of a pending axis sets its rest before the reading itself is passed on. SDL's
// recorded initial state is asked for again, as the event's value may already be from a pedal on
// the move.
void SdlControllers::wheelAxis(int axis, Sint16 value) {
    Controller& wheel = input_.Wheel();
    if (axis < 0 || axis >= wheel.AxisCount()) return;
    if (restPending_.at(std::size_t(axis))) {
        restPending_.at(std::size_t(axis)) = false;
        Sint16 rest = value;
        SDL_JoystickGetAxisInitialState(wheel_, axis, &rest);
        wheel.SetAxisRest(axis, raw(rest));
    }
    wheel.SetAxis(axis, raw(value));
}

// Must run before openDevices, which only fills empty slots and would otherwise keep a detached
// device.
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

// The hat value is a bit mask, so all four buttons are written each time: right-up is 1 | 2 = 3
// and holds Up and Right together, while 0 for centred releases all of them.
void SdlControllers::wheelHat(Uint8 value) {
    Controller& wheel = input_.Wheel();
    wheel.SetButton(WheelHat::Up, (value & SDL_HAT_UP) != 0);
    wheel.SetButton(WheelHat::Down, (value & SDL_HAT_DOWN) != 0);
    wheel.SetButton(WheelHat::Left, (value & SDL_HAT_LEFT) != 0);
    wheel.SetButton(WheelHat::Right, (value & SDL_HAT_RIGHT) != 0);
}

// The result tells whether the event type belongs here, not whether it changed anything: an event
// of a handled type from some other device is ignored but still returns true.
bool SdlControllers::Handle(const SDL_Event& event) {
    // SDL also sends joystick events for an opened game controller; comparing instance ids keeps
    // them from acting as wheel input.
    auto fromWheel = [&](SDL_JoystickID which) { return wheel_ && which == SDL_JoystickInstanceID(wheel_); };
    auto fromGamepad = [&](SDL_JoystickID which) {
        return gamepad_ && which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gamepad_));
    };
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
        // SDL's axis number is used directly as the engine's index, with no table as for buttons,
        // so the two enumerations must keep the same order.
        if (fromGamepad(event.caxis.which) && axis >= 0 && axis < int(GamepadAxis::Count))
            input_.Gamepad().SetAxis(int(axis), gamepadAxis(axis, event.caxis.value));
        return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (!fromGamepad(event.cbutton.which)) return true;
        for (const ButtonPair& b : kButtons)
            if (b.sdl == event.cbutton.button)
                input_.Gamepad().SetButton(b.engine, event.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    case SDL_CONTROLLERSENSORUPDATE:
        if (fromGamepad(event.csensor.which) && event.csensor.sensor == SDL_SENSOR_ACCEL)
            input_.SetTilt(TiltSteer({event.csensor.data[0], event.csensor.data[1], event.csensor.data[2]},
                                     kControllerRight));
        return true;
    case SDL_SENSORUPDATE:
        if (accelerometer_ && event.sensor.which == SDL_SensorGetInstanceID(accelerometer_))
            input_.SetTilt(
                TiltSteer({event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]}, kDeviceRight));
        return true;
    case SDL_JOYAXISMOTION:
        if (fromWheel(event.jaxis.which)) wheelAxis(event.jaxis.axis, event.jaxis.value);
        return true;
    case SDL_JOYHATMOTION:
        // Only the first hat is read, as the wheel has a single set of hat buttons.
        if (fromWheel(event.jhat.which) && event.jhat.hat == 0) wheelHat(event.jhat.value);
        return true;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        // Buttons numbered kWheelOwnButtons or higher are dropped.
        if (fromWheel(event.jbutton.which) && event.jbutton.button < kWheelOwnButtons)
            input_.Wheel().SetButton(int(event.jbutton.button), event.type == SDL_JOYBUTTONDOWN);
        return true;
    default:
        return false;
    }
}

} // namespace engine::platform
