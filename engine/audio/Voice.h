#pragma once
// What a sound device needs to mirror one playing source, and where the listener is. The engine keeps
// the playback position itself (on the frame clock), so a device only copies these values.
#include <cstdint>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Clip.h"

namespace engine {

struct Voice {
    std::uint64_t id = 0; // stable for the life of the source, never reused
    std::shared_ptr<const audio::Clip> clip;
    float gain = 1; // source volume times its mixer groups
    float rate = 1; // pitch, times the time scale for sources that follow it; 0 stands still
    bool loop = false;
    bool playing = false;
    double time = 0;   // playback position in seconds; a device seeks when it drifts too far
    float spatial = 0; // 0 heard flat, 1 placed at `position`
    glm::vec3 position{0.0f};
    float minDistance = 1;   // full volume up to here
    float maxDistance = 500; // no quieter beyond here
};

struct ListenerPose {
    bool present = false; // no listener: nothing is heard
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace engine
