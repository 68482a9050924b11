#pragma once
// Where to put movers along a line: a random start, then random spacings between `minSpacing` and
// `maxSpacing`, as many as fit (round a loop the last keeps `minSpacing` to the first). With movers
// already on the line, the new places go into the gaps between them, `minSpacing` clear of each.
// Sorted by distance. The same random numbers give the same places.
#include <vector>

#include "engine/core/Random.h"

namespace kits::traffic {

class PathLine;

std::vector<float> SpacedDistances(const PathLine& line, int count, float minSpacing, float maxSpacing,
                                   engine::Random& random, std::vector<float> taken = {});

// The distance between two places on the line, round the shorter way on a loop.
float Separation(const PathLine& line, float a, float b);

} // namespace kits::traffic
