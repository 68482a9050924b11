#pragma once
// Where a country's scenery must not stand: its roads between the middle, the gates and the delivery
// points, the ways from gate to gate across it, the starting slots, the fuel station, the garage area
// and the city square where people walk.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/world/WorldLayout.h"

namespace scenes::world {

inline constexpr float kCitySquareHalf = 110; // the walkers' square round the middle

class KeepClear {
public:
    KeepClear(const game::WorldLayout& layout, const game::WorldCountry& country);
    // True when a footprint of `radius` metres round `at` touches none of it and lies on the ground.
    bool Free(glm::vec3 at, float radius) const;

private:
    struct Segment {
        glm::vec2 a, b;
        float clearance;
    };
    struct Box {
        glm::vec2 centre, half;
    };
    const game::WorldCountry& country_;
    std::vector<Segment> segments_;
    std::vector<Box> boxes_;
};

// A repeatable stream of numbers from 0 to 1 for placing scenery, seeded by a name.
class Scatter {
public:
    explicit Scatter(std::string_view seed);
    float Next();
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    std::uint64_t state_;
};

} // namespace scenes::world
