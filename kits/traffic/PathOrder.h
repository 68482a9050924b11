#pragma once
// The movers on one path from the back to the front, each linked to the one ahead (round a loop, the
// front one to the back one). Movers destroyed by the game drop out at the next Prune.
#include <vector>

#include "engine/core/Ref.h"
#include "kits/traffic/PathMover.h"

namespace kits::traffic {

class PathOrder {
public:
    explicit PathOrder(bool loops = false) : loops_(loops) {}
    void SetLoops(bool loops);

    // Adds a mover by its distance along the path.
    void Insert(PathMover& mover);
    void Remove(PathMover& mover);
    // Drops movers that have been destroyed; returns how many went.
    std::size_t Prune();
    // Moves the front mover of an open path to the back, as it starts again from the beginning.
    void MoveToBack(PathMover& mover);

    std::size_t Size() const { return movers_.size(); }
    bool Empty() const { return movers_.empty(); }
    // The mover furthest back, or nullptr.
    PathMover* Back() const { return movers_.empty() ? nullptr : movers_.front().get(); }
    const std::vector<engine::Ref<PathMover>>& Movers() const { return movers_; }

private:
    void relink();

    std::vector<engine::Ref<PathMover>> movers_;
    bool loops_;
};

} // namespace kits::traffic
