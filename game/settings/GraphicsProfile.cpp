/*
 * Turns stored graphics choices into engine settings in two stages. A named preset first
 * overwrites the single choices in the shared preference store; the shadow and anti-aliasing
 * choices are then read back from the store and passed to the renderer's quality settings. The
 * store is the only link between the stages, so without a matching preset the single choices apply
 * as they stand.
 */
#include "game/settings/GraphicsProfile.h"

#include "engine/prefs/PrefStore.h"
#include "engine/render/Renderer.h"

namespace game::settings {

namespace {
using Quality = engine::GraphicsQuality;

// The "2X" choice: two samples a pixel (the engine rounds a single sample down to no anti-aliasing).
constexpr int kTwoTimesSamples = 2;

// The numbers give each value's position in its list: shadows Off, Low, Medium, High are 1 to 4,
// anti-aliasing Off and 2X are 1 and 2, camera 500m, 800m and 1000m are 1 to 3. So "Special", with
// High, 2X and 1000m, ends in 4, 2, 3.
constexpr GraphicsPreset kPresets[] = {
    {"Low", "Off", "Off", "500m", "Off", "Half", 1, 1, 1},
    {"Medium", "Low", "Off", "500m", "Off", "Full", 2, 1, 1},
    {"High", "Medium", "Off", "800m", "Off", "Full", 3, 1, 2},
    {"Special", "High", "2X", "1000m", "On", "Full", 4, 2, 3},
};

engine::prefs::PrefStore& prefs() {
    return engine::prefs::PrefStore::Shared();
}

// Headless runs without a renderer have no quality settings to change.
Quality* quality(engine::Engine& engine) {
    engine::Renderer* renderer = engine::Renderer::Of(engine);
    return renderer ? &renderer->quality() : nullptr;
}
} // namespace

// The result points into the constant table, so it stays valid for the whole run. Without a
// renderer the five values are still stored; only the level change is skipped.
const GraphicsPreset* StoreGraphicsPreset(engine::Engine& engine) {
    std::string graphics = prefs().GetString("Graphics");
    for (const GraphicsPreset& preset : kPresets) {
        if (preset.name != graphics) continue;
        if (preset.name == "Low")
            if (Quality* q = quality(engine)) q->SetLevel(0, true);
        prefs().SetString("Shadows", preset.shadows);
        prefs().SetString("AntiAliasing", preset.antiAliasing);
        prefs().SetString("CameraFar", preset.cameraFar);
        prefs().SetString("Effects", preset.effects);
        prefs().SetString("TextureQuality", preset.textureQuality);
        return &preset;
    }
    return nullptr;
}

void ApplyShadows(engine::Engine& engine, std::string_view value) {
    Quality* q = quality(engine);
    if (!q) return;
    if (value == "Off") {
        q->SetShadows(Quality::ShadowMode::Off);
    } else if (value == "Low") {
        q->SetShadows(Quality::ShadowMode::HardAndSoft);
        q->SetShadowResolution(Quality::ShadowResolution::Low);
    } else if (value == "Medium") {
        // Only the resolution: shadows switched off stay off.
        q->SetShadowResolution(Quality::ShadowResolution::Medium);
    } else if (value == "High") {
        q->SetShadows(Quality::ShadowMode::HardAndSoft);
        q->SetShadowResolution(Quality::ShadowResolution::High);
    }
}

void ApplyAntiAliasing(engine::Engine& engine, std::string_view value) {
    Quality* q = quality(engine);
    if (!q) return;
    if (value == "Off") q->SetMsaaSamples(0);
    if (value == "2X") q->SetMsaaSamples(kTwoTimesSamples);
}

bool ApplyStoredGraphics(engine::Engine& engine) {
    if (!prefs().HasKey("Graphics")) return false;
    // Must come before the two reads below, which take the values it stores. The level drop for
    // "Low" also happens here, so the stored shadows and anti-aliasing are set after it.
    StoreGraphicsPreset(engine);
    ApplyShadows(engine, prefs().GetString("Shadows"));
    ApplyAntiAliasing(engine, prefs().GetString("AntiAliasing"));
    return true;
}

} // namespace game::settings
