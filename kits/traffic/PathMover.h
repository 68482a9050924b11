#pragma once
// Something that moves along a path in line with others (a traffic car, a walker). Movers on one path
// never overtake, so each knows the one ahead of it and keeps its distance without looking around.
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kits::traffic {

class PathLine;

class PathMover : public engine::Component {
public:
    static constexpr float kNoGap = std::numeric_limits<float>::infinity();

    // Where its centre is along the path, metres.
    float Distance() const { return distance_; }
    // Metres per second along the path.
    float Speed() const { return speed_; }
    float SpeedKmh() const { return speed_ * 3.6f; }
    float HalfLength() const { return halfLength_; }
    // The next mover ahead on the same path; nullptr at the front of an open path or alone on it.
    PathMover* Ahead() const { return ahead_.get(); }
    // Free space between its front and the back of the mover ahead; kNoGap when there is none.
    float GapAhead(const PathLine& line) const;

protected:
    float distance_ = 0.0f;
    float speed_ = 0.0f;
    float halfLength_ = 0.5f;

private:
    friend class PathOrder;
    engine::Ref<PathMover> ahead_;
};

} // namespace kits::traffic
