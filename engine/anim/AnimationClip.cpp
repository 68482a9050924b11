/*
 * Evaluates keyframe channels and writes the results to an object's local position and rotation.
 * Both the length and the search for a key pair rely on keys being in time order.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace engine {

double AnimationClip::Length() const {
    double length = 0;
    for (const auto* keys : {&position, &euler})
        if (!keys->empty()) length = std::max(length, keys->back().time);
    return length;
}

glm::vec3 AnimationClip::Sample(const std::vector<Keyframe>& keys, double time) {
    if (keys.empty()) return {0, 0, 0};
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe &a = keys.at(i - 1), &b = keys.at(i);
        if (time > b.time) continue;
        double span = b.time - a.time;
        // The first key that is not before the time ends the pair. Keys at 1 and 3 sampled at 1.5
        // give t = 0.25.
        float t = span > 0 ? float((time - a.time) / span) : 1.0f;
        return a.value + (b.value - a.value) * t;
    }
    return keys.back().value;
}

void AnimationClip::Apply(Object& target, double time) const {
    if (!position.empty()) target.SetLocalPosition(Sample(position, time));
    if (!euler.empty()) target.SetLocalEuler(Sample(euler, time));
}

} // namespace engine
