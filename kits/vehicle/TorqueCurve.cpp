/*
 * Checks the keys once on construction, so that Evaluate can interpolate between neighbours
 * without checking again.
 */
#include "kits/vehicle/TorqueCurve.h"

#include <cmath>
#include <stdexcept>

namespace kits::vehicle {

TorqueCurve::TorqueCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    // Equal speeds are refused as well, which keeps the divisor in Evaluate above zero; the
    // negated test also catches NaN.
    for (std::size_t i = 1; i < keys_.size(); ++i)
        if (!(keys_.at(i).speed > keys_.at(i - 1).speed))
            throw std::invalid_argument("torque curve keys must rise in speed");
    for (const Key& k : keys_)
        if (!std::isfinite(k.speed) || !std::isfinite(k.value))
            throw std::invalid_argument("torque curve keys must be finite");
}

float TorqueCurve::Evaluate(float speed) const {
    if (keys_.empty()) return 0.0f;
    if (speed <= keys_.front().speed) return keys_.front().value;
    if (speed >= keys_.back().speed) return keys_.back().value;
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        const Key& b = keys_.at(i);
        if (speed > b.speed) continue;
        const Key& a = keys_.at(i - 1);
        // Between keys (0, 1) and (100, 0.5), speed 25 gives t = 0.25 and a value of 0.875.
        float t = (speed - a.speed) / (b.speed - a.speed);
        return a.value + (b.value - a.value) * t;
    }
    return keys_.back().value;
}

} // namespace kits::vehicle
