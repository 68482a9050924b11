#pragma once
// What a frame drew, summed over its cameras (an object seen by two cameras counts twice).
#include <cstddef>

namespace engine {

struct RenderStats {
    std::size_t cameras = 0;
    std::size_t visibleObjects = 0; // mesh renderers and particle systems drawn
    std::size_t culledObjects = 0;  // drawable, but off the camera's layers or out of its view
    std::size_t drawCalls = 0;      // everything below, and the sky
    std::size_t shadowDrawCalls = 0;
    std::size_t triangles = 0; // in the colour passes
    std::size_t lights = 0;    // active lights in the scene
    std::size_t particles = 0; // live particles drawn
};

} // namespace engine
