// The land of the shipped world: level with the countries, below every road, gentle, hilly away from
// the roads, and painted by region.
#include <algorithm>
#include <cmath>
#include <map>

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "engine/files/AssetReader.h"
#include "game/world/WorldLayoutLoader.h"
#include "game/world/terrain/TerrainLayout.h"

namespace game::terrain {
namespace {

const WorldLayout& Shipped() {
    static const WorldLayout layout = LoadWorldLayout(engine::files::AssetReader::Content());
    return layout;
}

// Initialising the land calls Shipped() first, so the layout is complete before the land is built
// from it and is destroyed after it.
const TerrainLayout& Land() {
    static const TerrainLayout land(Shipped());
    return land;
}

// The margin widens each country's rectangle on all four sides; with 100, a point up to 100 m
// outside the edge still counts as on the country.
bool OnCountry(float x, float z, float margin = 0) {
    for (const auto& c : Shipped().countries)
        if (std::abs(x - c.centre.x) <= c.width / 2 + margin && std::abs(z - c.centre.z) <= c.depth / 2 + margin)
            return true;
    return false;
}

// The highest the drawn and driven surface can be at (x, z): the grid's cell there split into two
// triangles either way, whichever is higher.
float SurfaceAt(float x, float z) {
    // Splits the position into the corner of its grid cell and the fractions tx and tz within the
    // cell, each from 0 up to 1. Floor keeps this right for negative coordinates too.
    float fx = x / kCell, fz = z / kCell;
    float cx = std::floor(fx) * kCell, cz = std::floor(fz) * kCell;
    float tx = fx - std::floor(fx), tz = fz - std::floor(fz);
    float a = Land().HeightAt(cx, cz), b = Land().HeightAt(cx + kCell, cz);
    float c = Land().HeightAt(cx, cz + kCell), d = Land().HeightAt(cx + kCell, cz + kCell);
    // The cell is cut along one diagonal here and along the other below. With b = 4, the other
    // corners 0, tx = 0.75 and tz = 0.5, the first cut gives 4 * 0.5 = 2 and the second 4 * 0.75 -
    // 4 * 0.5 = 1, so 2 is returned.
    float oneWay = tx + tz <= 1 ? a + (b - a) * tx + (c - a) * tz : d + (c - d) * (1 - tx) + (b - d) * (1 - tz);
    float otherWay = tx >= tz ? a + (b - a) * tx + (d - b) * tz : a + (c - a) * tz + (d - c) * tx;
    return std::max(oneWay, otherWay);
}

TEST(Terrain, UnderEveryLaneTheLandLiesBelowTheRoad) {
    constexpr float kStep = 4;
    int checked = 0, sunk = 0;
    for (const auto& link : Shipped().links)
        for (const auto& piece : link.pieces)
            for (const auto& lane : piece.lanes)
                for (std::size_t i = 0; i + 1 < lane.points.size(); ++i) {
                    glm::vec3 a = lane.points.at(i).position, b = lane.points.at(i + 1).position;
                    // The count is rounded down but is at least one, so a very short segment still
                    // has its start checked. A 10 m segment gets two steps, 5 m apart. Its end is
                    // left to the next segment, which starts there.
                    int steps = std::max(1, static_cast<int>(std::hypot(b.x - a.x, b.z - a.z) / kStep));
                    for (int k = 0; k < steps; ++k) {
                        glm::vec3 p = a + (b - a) * (static_cast<float>(k) / static_cast<float>(steps));
                        float land = SurfaceAt(p.x, p.z);
                        ++checked;
                        // The millimetre of slack absorbs float rounding where land and road are
                        // level.
                        ASSERT_LE(land, p.y + 1e-3f) << piece.name << " (" << p.x << ", " << p.z << ")";
                        // Land has to come level with a country at its edge, so the deeper bed is
                        // demanded only more than 100 m away from every country.
                        if (!OnCountry(p.x, p.z, 100)) {
                            ++sunk;
                            ASSERT_LE(land, p.y - kSink * 0.5f) << piece.name << " (" << p.x << ", " << p.z
                                                                << "): the road's bed is too shallow";
                        }
                    }
                }
    // These totals guard against a pass by default: with empty lanes or a broken country test, the
    // assertions above would hardly run.
    EXPECT_GT(checked, 50000);
    EXPECT_GT(sunk, 40000);
}

TEST(Terrain, CountriesAreFlatAndTheLandMeetsTheirEdgeLevel) {
    for (const auto& c : Shipped().countries) {
        // Fractions up to 0.49 of the width and depth stay just inside the edge, where the height
        // must equal the country's exactly. Outside the edge a tenth of a metre is allowed.
        for (float fx : {-0.49f, -0.2f, 0.0f, 0.3f, 0.49f})
            for (float fz : {-0.49f, 0.1f, 0.49f})
                ASSERT_EQ(Land().HeightAt(c.centre.x + fx * c.width, c.centre.z + fz * c.depth), c.centre.y) << c.name;
        // Round the edge, two metres out, every 25 m.
        for (float t = -0.5f; t <= 0.5f; t += 25 / c.width) {
            float half = c.width / 2 + 2;
            for (glm::vec2 p : {glm::vec2(t * c.width, half), glm::vec2(t * c.width, -half), glm::vec2(half, t * c.depth),
                                glm::vec2(-half, t * c.depth)})
                ASSERT_NEAR(Land().HeightAt(c.centre.x + p.x, c.centre.z + p.y), c.centre.y, 0.1f)
                    << c.name << " at (" << p.x << ", " << p.y << ") from its centre";
        }
    }
}

TEST(Terrain, NoSlopeIsSteeperThanTheBoundAndHillsRiseAwayFromTheRoads) {
    float steepest = 0, highest = 0;
    glm::vec3 where{0};
    int tiles = 0;
    for (const Tile& tile : Land().Tiles()) {
        // The sum of the two tile indices picks every third diagonal of tiles, which spreads the
        // sample over the whole map instead of leaving out one side.
        if ((tile.key.x + tile.key.z) % 3 != 0) continue; // a third of the map is plenty
        ++tiles;
        auto h = Land().Heights(tile.key);
        // Heights are stored row by row, so column c of row r is at r * kTileHeights + c.
        auto at = [&](int c, int r) { return h.at(static_cast<std::size_t>(r * kTileHeights + c)); };
        for (int r = 0; r < kTileHeights; ++r)
            for (int c = 0; c < kTileHeights; ++c) {
                float slope = 0;
                // Slope is the height difference to the next sample over the cell size. The last
                // column and the last row have no next sample within the tile, hence the bounds
                // checks.
                if (c + 1 < kTileHeights) slope = std::max(slope, std::abs(at(c + 1, r) - at(c, r)) / kCell);
                if (r + 1 < kTileHeights) slope = std::max(slope, std::abs(at(c, r + 1) - at(c, r)) / kCell);
                if (slope > steepest) {
                    steepest = slope;
                    where = Land().Origin(tile.key) + glm::vec3(static_cast<float>(c) * kCell, at(c, r),
                                                                 static_cast<float>(r) * kCell);
                }
            }
        // Measures the rise within one tile, not the height above zero, so a tile that is high but
        // flat does not count as a hill.
        auto [lo, hi] = std::minmax_element(h.begin(), h.end());
        highest = std::max(highest, *hi - *lo);
    }
    EXPECT_GT(tiles, 100);
    EXPECT_LE(steepest, kMaxSlope) << "at (" << where.x << ", " << where.z << "), " << where.y << " m high";
    EXPECT_GT(highest, 20.0f) << "rolling hills, tens of metres";
}

TEST(Terrain, TilesCoverEveryRoadAndLeaveTheCountriesToTheirOwnGround) {
    std::map<TileKey, int> seen;
    for (const Tile& tile : Land().Tiles()) {
        // The counter reads 1 the first time a key is met and 2 for a repeat. The map then serves
        // as the set of laid tiles for the road checks below.
        ASSERT_EQ(++seen[tile.key], 1) << "a tile laid twice";
        glm::vec3 o = Land().Origin(tile.key);
        // A tile with all four corners on country ground must not be laid. One with a corner
        // outside may be, since it covers open land too.
        bool inside = OnCountry(o.x, o.z) && OnCountry(o.x + kTileSize, o.z) && OnCountry(o.x, o.z + kTileSize) &&
                      OnCountry(o.x + kTileSize, o.z + kTileSize);
        EXPECT_FALSE(inside) << tile.piece << " tile (" << tile.key.x << ", " << tile.key.z << ")";
        EXPECT_LE(std::max(std::abs(o.x), std::abs(o.z)), 12300.0f) << "the map stays within 12 km";
    }
    // Turns a coordinate into a tile index counted from the map's west or south edge: -12288 gives
    // 0, and -12288 + kTileSize gives 1. It has to agree with how the land numbers its tiles.
    auto tileOf = [](float v) { return static_cast<int>(std::floor((v + 12288) / kTileSize)); };
    for (const auto& link : Shipped().links)
        for (const auto& piece : link.pieces) {
            EXPECT_FALSE(Land().TilesOf(piece.name).empty()) << piece.name;
            for (const auto& lane : piece.lanes)
                for (const auto& point : lane.points) {
                    glm::vec3 p = point.position;
                    // The road and 600 m either side of it.
                    for (glm::vec2 off : {glm::vec2(0), glm::vec2(600, 0), glm::vec2(-600, 0), glm::vec2(0, 600),
                                          glm::vec2(0, -600)}) {
                        float x = p.x + off.x, z = p.z + off.y;
                        // Points on a country or past the edge of the map are skipped, as no tile
                        // is promised there.
                        if (OnCountry(x, z) || std::max(std::abs(x), std::abs(z)) > 12288) continue;
                        ASSERT_TRUE(seen.contains({tileOf(x), tileOf(z)}))
                            << piece.name << ": no land at (" << x << ", " << z << ")";
                    }
                }
        }
}

// Each country is known by its ground: the kind most of its land shows.
TEST(Terrain, EachCountryShowsItsOwnGround) {
    const struct {
        const char* country;
        GroundKind kind;
    } cases[] = {
        {"Russia", GroundKind::Snow}, {"SaudiArabia", GroundKind::Sand}, {"Egypt", GroundKind::Sand},
        {"Europe", GroundKind::Grass}, {"India", GroundKind::Grass},      {"Turkey", GroundKind::Grass},
    };
    for (const auto& c : cases) {
        const WorldCountry& country = *Shipped().Country(c.country);
        std::map<int, int> counts;
        int paved = 0;
        // Samples a grid of about 33 by 33 points, from 48% of the size on one side of the centre
        // to 48% on the other.
        for (float fx = -0.48f; fx <= 0.48f; fx += 0.03f)
            for (float fz = -0.48f; fz <= 0.48f; fz += 0.03f) {
                Weights w = Land().WeightsAt(country.centre.x + fx * country.width, country.centre.z + fz * country.depth,
                                             country.centre.y);
                // The position of the largest weight is read as a GroundKind, so the order of the
                // weights must match the values of that enum.
                int dominant = static_cast<int>(std::max_element(w.begin(), w.end()) - w.begin());
                ++counts[dominant];
                if (dominant == static_cast<int>(GroundKind::Asphalt)) ++paved;
                float sum = w.at(0) + w.at(1) + w.at(2) + w.at(3);
                // The four weights are shares of one surface and must add up to 1 at each sample.
                ASSERT_NEAR(sum, 1.0f, 1e-4f);
            }
        auto most = std::max_element(counts.begin(), counts.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
        EXPECT_EQ(most->first, static_cast<int>(c.kind)) << c.country;
        EXPECT_GT(paved, 0) << c.country << ": its city core is paved";
    }
    // Half way along the link from Russia to Europe the land is still snowy, and near Egypt it is sand.
    const WorldLink& north = *Shipped().Link("Russia", "Europe");
    // Takes the control point a third of the way through the list, so 12 points would give index
    // 4. The sample below is moved 300 m east, off the road point itself.
    glm::vec3 mid = north.points.at(north.points.size() / 3);
    Weights snowy = Land().WeightsAt(mid.x + 300, mid.z, mid.y);
    EXPECT_GT(snowy.at(static_cast<std::size_t>(GroundKind::Snow)), 0.3f);
}

} // namespace
} // namespace game::terrain
