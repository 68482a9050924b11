#pragma once
// The stored graphics choices as the engine applies them, shared by the settings screen and by every
// start that skips the menu (a job opened directly, the demo, a driving scene loaded on its own), so
// a drive always looks the way the player set it up.
#include <cstdint>
#include <string_view>

namespace engine {
class Engine;
}

namespace game::settings {

// What a graphics preset stores, and the value numbers the settings screen shows for it.
struct GraphicsPreset {
    std::string_view name, shadows, antiAliasing, cameraFar, effects, textureQuality;
    std::int32_t shadowsNumber, antiAliasingNumber, cameraFarNumber;
};

// For a stored "Graphics" of "Low", "Medium", "High" or "Special": stores that preset's five values
// ("Low" first drops the engine to its lowest quality level) and returns it. For "Custom", or any
// other value, changes nothing and returns nullptr: the single choices stay as stored.
const GraphicsPreset* StoreGraphicsPreset(engine::Engine& engine);

// The engine's shadows and anti-aliasing for a stored "Shadows" / "AntiAliasing" value; a value
// outside the lists changes nothing.
void ApplyShadows(engine::Engine& engine, std::string_view value);
void ApplyAntiAliasing(engine::Engine& engine, std::string_view value);

// All of it, as the menu does before a drive: the stored preset, then the stored shadows and
// anti-aliasing on the engine. The camera distance ("CameraFar") is stored by the preset and read by
// the driving camera. False, changing nothing, while no "Graphics" is stored yet.
bool ApplyStoredGraphics(engine::Engine& engine);

} // namespace game::settings
