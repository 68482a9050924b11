#pragma once
// A piecewise-linear curve of drive torque share (0 … 1) over wheel speed, one per gear. Outside its
// keys it holds the first or last value.
#include <vector>

namespace kits::vehicle {

class TorqueCurve {
public:
    struct Key {
        float speed = 0; // the wheel speed value the drivetrain feeds in
        float value = 0;
    };

    TorqueCurve() = default;
    // Keys must be in rising speed order; throws std::invalid_argument otherwise.
    explicit TorqueCurve(std::vector<Key> keys);

    float Evaluate(float speed) const;
    const std::vector<Key>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }

private:
    std::vector<Key> keys_;
};

} // namespace kits::vehicle
