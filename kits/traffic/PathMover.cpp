/*
 * Turns two centre distances along a path into the free space between a mover and its leader, less
 * both half lengths.
 */
#include "kits/traffic/PathMover.h"

#include "kits/traffic/PathLine.h"

namespace kits::traffic {

float PathMover::GapAhead(const PathLine& line) const {
    const PathMover* ahead = ahead_.get();
    if (!ahead || ahead == this) return kNoGap;
    float between = ahead->distance_ - distance_;
    // On a 100 m loop, a mover at 95 behind one at 5 gets -90, which wraps to 10.
    if (line.Loops()) between = line.Wrap(between);
    return between - ahead->halfLength_ - halfLength_;
}

} // namespace kits::traffic
