/*
 * Builds two tables that meet at the key: one binds keys to operations of the driving screen, the
 * other maps gamepad and wheel buttons to those keys. A controller button therefore acts in two
 * steps: gamepad West gives E, and E gives "EngineStartOrStop". A key changed in only one table
 * leaves its controller button with no default shortcut to press.
 */
#include "game/drive/DrivingKeys.h"

namespace game {

std::vector<engine::KeyShortcut> DrivingKeys() {
    using engine::Key;
    // The closing false makes these click shortcuts, which act once on the press.
    auto command = [](Key key, const char* name) {
        return engine::KeyShortcut{key, "PlayController", "OnBtnClick", std::string(name), false};
    };
    // The hand brake differs from the rest: it has an operation of its own with no argument, and
    // it is a hold, so its release counts too.
    return {
        command(Key::E, "EngineStartOrStop"),
        command(Key::H, "Horn"),
        command(Key::L, "Light"),
        command(Key::I, "LeftIndicator"),
        command(Key::O, "RightIndicator"),
        command(Key::P, "HazardLight"),
        command(Key::M, "SideMirrors"),
        command(Key::C, "Camera"),
        command(Key::B, "SeatBelt"),
        command(Key::Escape, "OnPause"),
        engine::KeyShortcut{Key::Space, "PlayController", "OnHandBrakeDown", std::nullopt, true},
    };
}

std::vector<engine::ControllerKey> DrivingControllerKeys() {
    using engine::ControllerKey;
    using engine::GamepadButton;
    using engine::Key;
    struct Pair {
        GamepadButton button;
        Key key;
    };
    // Wheels number their buttons in the gamepad's order far more often than not, so the first ten
    // share the table; the D-pad is the wheel's hat.
    static constexpr Pair kPad[] = {
        {GamepadButton::South, Key::Space},    {GamepadButton::East, Key::H},
        {GamepadButton::West, Key::E},         {GamepadButton::North, Key::C},
        {GamepadButton::LeftShoulder, Key::I}, {GamepadButton::RightShoulder, Key::O},
        {GamepadButton::Back, Key::M},         {GamepadButton::Start, Key::Escape},
        {GamepadButton::RightStick, Key::H},   {GamepadButton::DpadUp, Key::L},
        {GamepadButton::DpadDown, Key::P},     {GamepadButton::DpadRight, Key::B},
    };
    std::vector<ControllerKey> table;
    // Each pair yields a gamepad row and a wheel row, so the 12 pairs give 24 rows.
    for (const Pair& p : kPad) {
        table.push_back({ControllerKey::Device::Gamepad, int(p.button), p.key});
        int wheelButton = int(p.button);
        // The hat has its own codes, so the D-pad entries are translated while other buttons keep
        // their number. A new D-pad direction in the table needs a line here as well.
        if (p.button == GamepadButton::DpadUp) wheelButton = int(engine::WheelHat::Up);
        if (p.button == GamepadButton::DpadDown) wheelButton = int(engine::WheelHat::Down);
        if (p.button == GamepadButton::DpadRight) wheelButton = int(engine::WheelHat::Right);
        table.push_back({ControllerKey::Device::Wheel, wheelButton, p.key});
    }
    return table;
}

} // namespace game
