#include "game/drive/DrivingKeys.h"

namespace game {

std::vector<engine::KeyShortcut> DrivingKeys() {
    using engine::Key;
    auto command = [](Key key, const char* name) {
        return engine::KeyShortcut{key, "PlayController", "OnBtnClick", std::string(name), false};
    };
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

} // namespace game
