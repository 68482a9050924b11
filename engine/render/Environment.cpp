/*
 * Works out how much fog covers a surface at a given distance.
 */
#include "engine/render/Environment.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Environment::FogAmount(float distance) const {
    if (!fog.enabled || distance <= 0) return 0;
    float visible = 1;
    switch (fog.mode) {
    case FogMode::Linear:
        // Avoids dividing by zero or a negative range: the fog becomes a hard step at end.
        if (fog.end <= fog.start) return distance >= fog.end ? 1.0f : 0.0f;
        // With start 0 and end 300, a distance of 75 leaves 0.75 visible, so the fog is 0.25.
        visible = (fog.end - distance) / (fog.end - fog.start);
        break;
    case FogMode::Exp:
        visible = std::exp(-fog.density * distance);
        break;
    case FogMode::Exp2:
        // Density 0.01 at 100 metres gives exp(-1), about 0.37 visible.
        visible = std::exp(-std::pow(fog.density * distance, 2.0f));
        break;
    }
    return 1.0f - std::clamp(visible, 0.0f, 1.0f);
}

} // namespace engine
