/*
 * Keeps the movers of one path in a list from back to front and derives each one's link to its
 * leader from that list. Distances are compared only when a mover is inserted; afterwards the
 * order holds because movers do not overtake. Changes to the list end in relink, so the links
 * never have to be patched by hand.
 */
#include "kits/traffic/PathOrder.h"

#include <algorithm>

namespace kits::traffic {

void PathOrder::SetLoops(bool loops) {
    loops_ = loops;
    relink();
}

void PathOrder::Insert(PathMover& mover) {
    // Taking the mover out first lets one already listed be inserted again without appearing
    // twice.
    Remove(mover);
    movers_.emplace_back(mover);
    // Sorting by (wrapped) distance gives the order round a loop too, starting at any car.
    std::stable_sort(movers_.begin(), movers_.end(),
                     [](const auto& a, const auto& b) { return a.get()->Distance() < b.get()->Distance(); });
    relink();
}

void PathOrder::Remove(PathMover& mover) {
    mover.ahead_.reset();
    auto it = std::find_if(movers_.begin(), movers_.end(), [&](const auto& m) { return m.get() == &mover; });
    if (it == movers_.end()) return;
    movers_.erase(it);
    relink();
}

std::size_t PathOrder::Prune() {
    std::size_t before = movers_.size();
    std::erase_if(movers_, [](const auto& m) { return !m; });
    if (movers_.size() != before) relink();
    return before - movers_.size();
}

void PathOrder::MoveToBack(PathMover& mover) {
    Remove(mover);
    movers_.emplace(movers_.begin(), mover);
    relink();
}

void PathOrder::relink() {
    std::erase_if(movers_, [](const auto& m) { return !m; });
    for (std::size_t i = 0; i < movers_.size(); ++i) {
        PathMover& mover = *movers_[i];
        bool front = i + 1 == movers_.size();
        // With three movers on a loop the third follows the first; a lone mover gets no link, or
        // it would follow itself.
        mover.ahead_ = front ? (loops_ && movers_.size() > 1 ? movers_.front() : engine::Ref<PathMover>())
                             : movers_[i + 1];
    }
}

} // namespace kits::traffic
