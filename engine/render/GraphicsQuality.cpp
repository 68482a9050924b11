/*
 * Holds the quality settings now in force. Choosing a level copies its values over the current
 * ones, and the single setters then overwrite those without touching the level list, so choosing
 * the same level again drops the overrides. Setters raise the revision even when the value stays
 * the same, so it tells that something may have changed, not how often.
 */
#include "engine/render/GraphicsQuality.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<GraphicsQuality::Level> gameLevels() {
    using S = GraphicsQuality::ShadowMode;
    using R = GraphicsQuality::ShadowResolution;
    return {{"Low", S::Off, R::Low, 0, 40},
            {"Medium", S::Hard, R::Medium, 0, 70},
            {"High", S::HardAndSoft, R::High, 2, 150}};
}

} // namespace

GraphicsQuality::GraphicsQuality() : GraphicsQuality(gameLevels()) {}

GraphicsQuality::GraphicsQuality(std::vector<Level> levels) : levels_(std::move(levels)) {
    if (levels_.empty()) throw std::invalid_argument("quality settings need at least one level");
    SetLevel(int(levels_.size()) - 1);
    // SetLevel has already raised the revision, so it is put back to 0 for a fresh object.
    revision_ = 0;
}

std::vector<std::string> GraphicsQuality::LevelNames() const {
    std::vector<std::string> names;
    for (const auto& l : levels_)
        names.push_back(l.name);
    return names;
}

// Compares exactly, case included; among duplicate names the first wins.
int GraphicsQuality::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < levels_.size(); ++i)
        if (levels_[i].name == name) return int(i);
    return -1;
}

void GraphicsQuality::SetLevel(int index, bool applyExpensiveChanges) {
    if (index < 0 || std::size_t(index) >= levels_.size()) {
        log::Warning("quality level {} does not exist (there are {}); the level stays {}", index,
                     levels_.size(), level_);
        return;
    }
    const Level& l = levels_[std::size_t(index)];
    level_ = index;
    shadows_ = l.shadows;
    shadowDistance_ = l.shadowDistance;
    // Going from "High" to "Low" without the expensive part turns shadows off and sets distance
    // 40, but keeps the High resolution and 2 samples.
    if (applyExpensiveChanges) {
        resolution_ = l.shadowResolution;
        SetMsaaSamples(l.msaaSamples);
    }
    changed();
}

void GraphicsQuality::SetShadows(ShadowMode mode) {
    shadows_ = mode;
    changed();
}

void GraphicsQuality::SetShadowResolution(ShadowResolution resolution) {
    resolution_ = resolution;
    changed();
}

int GraphicsQuality::ShadowMapSize() const {
    // Relies on the enum's order, each step doubling the edge: High is 2, so 512 << 2 = 2048.
    return 512 << static_cast<int>(resolution_);
}

void GraphicsQuality::SetShadowDistance(float metres) {
    // NaN or infinity keeps the old distance; a negative one becomes 0.
    shadowDistance_ = std::isfinite(metres) ? std::max(0.0f, metres) : shadowDistance_;
    changed();
}

void GraphicsQuality::SetMsaaSamples(int samples) {
    msaa_ = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
    changed();
}

} // namespace engine
