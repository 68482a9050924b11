#pragma once
// A frame as the renderer collected it: the views of the active cameras in drawing order, the scene's
// lights and the statistics. It points into the scene, so it is only good until objects change.
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/RenderStats.h"

namespace engine {

struct RenderFrame {
    std::vector<CameraView> views;
    std::vector<const Light*> lights;
    RenderStats stats;
};

} // namespace engine
