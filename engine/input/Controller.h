#pragma once
// A game controller or steering wheel as the platform reports it: connected or not, axes in -1..1
// (a gamepad's triggers 0..1, a wheel's pedals raw, with the value each rests at) and buttons with
// per-frame edges. A disconnected controller reads its axes at rest with nothing held.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/input/ButtonStates.h"

namespace engine {

class Clock;

enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
enum class GamepadButton {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    Back,
    Start,
    LeftStick,
    RightStick,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};
enum class WheelAxis { Steering, Throttle, Brake, Clutch, Count };
// A wheel's own buttons come first; its hat (the D-pad most wheels have) follows as four buttons.
inline constexpr int kWheelOwnButtons = 24;
enum class WheelHat { Up = kWheelOwnButtons, Down, Left, Right };
inline constexpr int kWheelButtonCount = kWheelOwnButtons + 4;

class Controller {
public:
    Controller(std::string name, const Clock& clock, int axisCount, int buttonCount);

    const std::string& Name() const { return name_; }
    bool Connected() const { return connected_; }
    // Disconnecting centres the axes and releases the buttons.
    void SetConnected(bool connected);

    // --- fed by the platform; out-of-range indexes throw std::out_of_range
    void SetAxis(int axis, float value);
    // Where an axis sits untouched (a pedal often rests at +1); the axis moves there too.
    void SetAxisRest(int axis, float value);
    void SetButton(int button, bool down);

    // --- read by the game
    float Axis(int axis) const;
    float AxisRest(int axis) const { return rests_.at(index(axis)); }
    bool ButtonHeld(int button) const { return buttons_.Held(index(button)); }
    bool ButtonPressed(int button) const;
    bool ButtonReleased(int button) const;
    int AxisCount() const { return int(axes_.size()); }
    int ButtonCount() const { return int(buttons_.Count()); }

    // The same, by the enums above.
    template <typename E>
    requires std::is_enum_v<E>
    void SetAxis(E axis, float value) { SetAxis(int(axis), value); }
    template <typename E>
    requires std::is_enum_v<E>
    void SetButton(E button, bool down) { SetButton(int(button), down); }
    template <typename E>
    requires std::is_enum_v<E>
    float Axis(E axis) const { return Axis(int(axis)); }
    template <typename E>
    requires std::is_enum_v<E>
    bool ButtonHeld(E button) const { return ButtonHeld(int(button)); }
    template <typename E>
    requires std::is_enum_v<E>
    bool ButtonPressed(E button) const { return ButtonPressed(int(button)); }
    template <typename E>
    requires std::is_enum_v<E>
    bool ButtonReleased(E button) const { return ButtonReleased(int(button)); }

    // Axes back to rest, buttons up.
    void ReleaseAll();

private:
    static std::size_t index(int i) { return i < 0 ? std::size_t(-1) : std::size_t(i); }
    std::uint64_t nextFrame() const;
    std::uint64_t frame() const;

    std::string name_;
    const Clock& clock_;
    bool connected_ = false;
    std::vector<float> axes_;
    std::vector<float> rests_;
    ButtonStates buttons_;
};

} // namespace engine
