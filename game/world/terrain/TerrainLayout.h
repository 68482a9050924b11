#pragma once
// The land of the driving world, made from its layout: a height and a mix of ground kinds at every
// point of the map, and the square tiles that cover the land along the links and round the countries.
//  - inside a country's square the land is the country's flat ground, at exactly its height;
//  - under a link's road (its width and more than a cell either side) it lies kSink below the road,
//    rising to within a hair of the road where it runs onto a country's ground;
//  - the verge, where the roadside scenery stands, eases from the road's height to the lie of the
//    land, and beyond it rolling hills rise, tens of metres high, nowhere steeper than kMaxSlope;
//  - round a country the land comes down (or up) to the level of its edge.
// Ground kinds are the layers of the terrain's splat, in the order of GroundKind.
#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "game/world/WorldLayout.h"

namespace game::terrain {

inline constexpr float kCell = 16;                     // metres between two heights
inline constexpr int kTileCells = 32;                  // cells along a tile's side
inline constexpr int kTileHeights = kTileCells + 1;    // heights along a tile's side
inline constexpr float kTileSize = kCell * kTileCells; // 512 m
inline constexpr float kCorridor = 640;                // tiles reach this far each side of a road
inline constexpr float kRing = 640;                    // and this far round a country's square
inline constexpr float kSink = 0.3f;                   // the land under a road lies this far below it
inline constexpr float kMaxSlope = 0.5f;               // rise over run between neighbouring heights
inline constexpr int kLayers = 4;

using Weights = std::array<float, kLayers>;

struct TileKey {
    int x = 0; // tile column and row from the map's south-west corner
    int z = 0;
    auto operator<=>(const TileKey&) const = default;
};

struct Tile {
    TileKey key;
    std::string piece; // the link piece whose road carries this tile in the scene
};

// The mix of kinds a country's own ground has at (x, z), `height` metres high, with no neighbour's
// blended in; they add up to 1.
Weights CountryWeights(const WorldCountry& country, float x, float z, float height);

// Made from a layout that must outlive it.
class TerrainLayout {
public:
    explicit TerrainLayout(const WorldLayout& layout);

    float HeightAt(float x, float z) const;
    // The weights of the ground kinds at (x, z) on land `height` metres high; they add up to 1.
    Weights WeightsAt(float x, float z, float height) const;

    const std::vector<Tile>& Tiles() const { return tiles_; }
    // The tiles a piece carries, in the order of Tiles().
    std::vector<TileKey> TilesOf(std::string_view piece) const;
    // The tile's south-west corner at height 0; its grid runs along +X and +Z from there.
    glm::vec3 Origin(TileKey key) const;
    // kTileHeights × kTileHeights heights, x fastest, relative to Origin().
    std::vector<float> Heights(TileKey key) const;
    // The weights of each of the kTileCells × kTileCells cells (kLayers a cell, then x, then z), taken
    // at the middle of the cell, from the tile's `heights`.
    std::vector<float> CellWeights(TileKey key, const std::vector<float>& heights) const;
    // The country whose colours a piece's land wears: the one it starts from.
    const WorldCountry& CountryOfPiece(std::string_view piece) const;

private:
    struct Segment {
        glm::vec3 a, b;
        int link;
        float inverseLength2; // 1 / its flat length squared, 0 for a point
    };
    struct Near {
        float distance;
        float height;
    };
    struct CountryNear {
        const WorldCountry* country;
        float distance; // flat, from the edge of its square; 0 inside
    };

    // The nearest place on each link within reach, at most one entry a link.
    void nearRoads(float x, float z, std::vector<Near>& out) const;
    CountryNear nearestCountry(float x, float z) const;
    // A coarse grid read between its nodes.
    float coarse(const std::vector<float>& grid, float x, float z) const;
    void buildBase();
    // Works out the coarse node (i, j) unless it is known already.
    void baseNode(std::size_t i, std::size_t j) const;
    void buildTiles();
    // The segments within reach of bucket (bx, bz); nullptr off the map.
    std::vector<std::uint32_t>* bucketAt(int bx, int bz);
    const std::vector<std::uint32_t>* bucketAt(int bx, int bz) const;

    const WorldLayout* layout_;
    std::vector<Segment> segments_;
    std::vector<std::vector<std::uint32_t>> buckets_; // a grid over the map, row by row
    std::vector<glm::vec3> pulls_;            // road points the coarse land leans towards
    mutable std::vector<float> base_;         // the coarse lie of the land, NaN until worked out
    mutable std::vector<float> roadDistance_; // and how far the nearest road is
    int baseSide_ = 0;
    std::vector<Tile> tiles_;
    std::map<std::string, const WorldCountry*, std::less<>> pieceCountry_;
};

} // namespace game::terrain
