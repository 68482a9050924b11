#pragma once
// The player's graphics choices as the engine applies them: a named quality level and the values it
// brings, which single settings (shadows, shadow resolution, anti-aliasing) may then override. They are
// process-wide: they outlive scene changes. Revision() changes with every change, so a backend knows
// when to rebuild shadow maps or its multisampled framebuffer.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GraphicsQuality {
public:
    enum class ShadowMode { Off, Hard, HardAndSoft };
    enum class ShadowResolution { Low, Medium, High, Highest };

    struct Level {
        std::string name;
        ShadowMode shadows = ShadowMode::HardAndSoft;
        ShadowResolution shadowResolution = ShadowResolution::Medium;
        int msaaSamples = 0;
        float shadowDistance = 100; // metres from the camera that shadows reach
    };

    // The game's levels, "Low", "Medium", "High", starting at the highest.
    GraphicsQuality();
    // Throws std::invalid_argument for an empty list; starts at the last level.
    explicit GraphicsQuality(std::vector<Level> levels);

    const std::vector<Level>& Levels() const { return levels_; }
    std::vector<std::string> LevelNames() const;
    int LevelIndex() const { return level_; }
    const std::string& LevelName() const { return levels_.at(std::size_t(level_)).name; }
    // -1 when no level has that name.
    int IndexOf(std::string_view name) const;
    // Applies a level's values. Without `applyExpensiveChanges` the resolution of shadow maps and the
    // anti-aliasing stay as they are, since changing them reallocates GPU buffers. An index outside
    // the list is logged and ignored.
    void SetLevel(int index, bool applyExpensiveChanges = true);

    ShadowMode Shadows() const { return shadows_; }
    void SetShadows(ShadowMode mode);
    bool ShadowsEnabled() const { return shadows_ != ShadowMode::Off; }
    ShadowResolution GetShadowResolution() const { return resolution_; }
    void SetShadowResolution(ShadowResolution resolution);
    // Shadow map edge in pixels for the resolution: 512, 1024, 2048, 4096.
    int ShadowMapSize() const;
    float ShadowDistance() const { return shadowDistance_; }
    void SetShadowDistance(float metres);
    // Samples per pixel of multisample anti-aliasing: 0 (off), 2, 4 or 8. Other counts are rounded
    // down to one of these, so 1 means off.
    int MsaaSamples() const { return msaa_; }
    void SetMsaaSamples(int samples);

    std::uint64_t Revision() const { return revision_; }

private:
    void changed() { ++revision_; }

    std::vector<Level> levels_;
    int level_ = 0;
    ShadowMode shadows_ = ShadowMode::HardAndSoft;
    ShadowResolution resolution_ = ShadowResolution::Medium;
    int msaa_ = 0;
    float shadowDistance_ = 100;
    std::uint64_t revision_ = 0;
};

} // namespace engine
