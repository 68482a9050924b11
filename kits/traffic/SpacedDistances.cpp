/*
 * Chooses places for new movers by first working out the free stretches of a line and then
 * stepping through each with random spacings until the count is reached or the stretch ends.
 * Stretches on a loop may run past its length, so places are wrapped as they are stored and sorted
 * at the end.
 */
#include "kits/traffic/SpacedDistances.h"

#include <algorithm>
#include <cmath>

#include "kits/traffic/PathLine.h"

namespace kits::traffic {
namespace {

// When `from` is beyond `to` the stretch is too short for anyone, and the fill loop places nothing
// there.
struct Gap {
    float from, to; // where new places may go, both ends included
};

// The stretches of line where a new mover keeps `spacing` to every one already there.
std::vector<Gap> gaps(const PathLine& line, std::vector<float> taken, float spacing) {
    float length = line.Length();
    std::vector<Gap> out;
    if (taken.empty()) {
        // On an empty loop this is a span from the random start, not a place. With 100 m and
        // spacing 4, a start at 90 runs to 186, which wraps to 86, 4 short of the start.
        out.push_back({0.0f, line.Loops() ? length - spacing : length});
        return out;
    }
    std::sort(taken.begin(), taken.end());
    if (!line.Loops()) out.push_back({0.0f, taken.front() - spacing});
    for (std::size_t i = 0; i + 1 < taken.size(); ++i)
        out.push_back({taken[i] + spacing, taken[i + 1] - spacing});
    // Movers at 10 and 90 on a 100 m loop with spacing 4 leave 94 to 106 across the seam.
    out.push_back({taken.back() + spacing, line.Loops() ? taken.front() + length - spacing : length});
    return out;
}

} // namespace

std::vector<float> SpacedDistances(const PathLine& line, int count, float minSpacing, float maxSpacing,
                                   engine::Random& random, std::vector<float> taken) {
    std::vector<float> out;
    if (count <= 0 || line.Length() <= 0.0f) return out;
    minSpacing = std::max(minSpacing, 0.1f);
    maxSpacing = std::max(maxSpacing, minSpacing);
    bool fresh = taken.empty();
    for (const Gap& gap : gaps(line, std::move(taken), minSpacing)) {
        // An empty loop starts anywhere; a gap fills from its near end.
        bool anywhere = fresh && line.Loops();
        float place = anywhere ? random.Range(0.0f, line.Length())
                               : gap.from + random.Range(0.0f, maxSpacing - minSpacing);
        float end = anywhere ? place + gap.to : gap.to;
        for (; static_cast<int>(out.size()) < count && place <= end;
             place += random.Range(minSpacing, maxSpacing))
            out.push_back(line.Wrap(place));
    }
    std::sort(out.begin(), out.end());
    return out;
}

float Separation(const PathLine& line, float a, float b) {
    // Places 5 and 95 on a 100 m loop are 90 apart one way and 10 the other.
    float apart = std::fabs(a - b);
    return line.Loops() ? std::min(apart, line.Length() - apart) : apart;
}

} // namespace kits::traffic
