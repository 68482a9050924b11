#pragma once
// The scene's sky, ambient light and fog as plain values; the sky kit sets them from the time of day and
// the weather, and a backend reads them. They belong to the open scene: loading another puts them back
// to these defaults.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Light.h"

namespace engine {

struct Environment {
    enum class FogMode { Linear, Exp, Exp2 };

    // A material's float of this name says how much it shows the wetness (0 … 1: asphalt 1, soil
    // less, painted metal little); surfaces that do not say take the default.
    static constexpr std::string_view kWetnessProperty = "_Wetness";
    static constexpr float kDefaultWetnessResponse = 0.4f;

    struct Fog {
        bool enabled = false;
        Color color{0.5f, 0.5f, 0.5f, 1.0f};
        FogMode mode = FogMode::Exp2;
        float density = 0.01f; // exponential modes
        float start = 0;       // linear mode, metres
        float end = 300;       // linear mode, metres
    };

    Color skyColor{0.45f, 0.62f, 0.87f, 1.0f}; // zenith
    Color horizonColor{0.75f, 0.82f, 0.90f, 1.0f};
    Color groundColor{0.35f, 0.33f, 0.30f, 1.0f};
    Color ambientColor{0.4f, 0.4f, 0.4f, 1.0f};
    float ambientIntensity = 1;
    // How much the eye opens up: lit surfaces are multiplied by it (above 1 at night, as eyes adapt).
    float exposure = 1;
    Fog fog;
    // How wet the ground is after rain, 0 dry … 1 soaked: wet surfaces facing up darken and mirror
    // the sky and the sun.
    float wetness = 0;
    // The light that plays the sun (its colour and direction); may be empty.
    Ref<Light> sun;

    // How much of a surface's colour the fog hides at `distance` metres: 0 none … 1 all.
    float FogAmount(float distance) const;
};

} // namespace engine
