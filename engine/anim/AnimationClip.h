#pragma once
// A keyframe clip: the local position and rotation (Euler degrees) of one object over time, with
// linear blending between keys. A channel without keys leaves that value alone.
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class Object;

struct Keyframe {
    double time = 0;
    glm::vec3 value{0, 0, 0};
};

class AnimationClip {
public:
    std::vector<Keyframe> position; // in time order
    std::vector<Keyframe> euler;

    // The time of the last key of either channel.
    double Length() const;
    // Before the first key: the first key's value; after the last: the last one's.
    static glm::vec3 Sample(const std::vector<Keyframe>& keys, double time);
    void Apply(Object& target, double time) const;
};

} // namespace engine
