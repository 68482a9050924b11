#include "game/world/terrain/TerrainLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "game/world/WorldLayoutGeometry.h"
#include "game/world/terrain/TerrainNoise.h"

namespace game::terrain {

namespace {
constexpr float kMapHalf = 12288;   // the tile grid's reach from the origin, a whole number of tiles
constexpr float kRoadMargin = 1.75f * kCell; // flat land beyond the road's edge, over a cell's width
constexpr float kBandEase = 50;     // from the flat band under the road to the verge
constexpr float kVerge = 260;       // the land eases to the road's height within this of it
constexpr float kHillsFrom = 200;   // hills start beyond the verge
constexpr float kHillsFull = 600;
constexpr float kHillHeight = 36;
constexpr float kCountryEase = 250; // the land meets a country's edge level within this of it
constexpr float kCountryHills = 150;
constexpr float kSinkFrom = 30;     // the road runs onto a country's ground level with it ...
constexpr float kSinkFull = 90;     // ... and sinks into its bed only past this
constexpr float kBaseStep = 128;    // spacing of the coarse lie of the land
constexpr float kBucket = 128;
// Segments a bucket knows of: every one within kVerge of any point in it, whichever bucket.
constexpr float kReach = kVerge + kBucket * 1.5f;
constexpr float kSure = kReach - kBucket * 1.42f; // every road nearer than this is in a point's bucket
constexpr float kCityPaving = 200;  // the paved core round a country's centre, half its side
constexpr float kThreshold = 0.12f; // lighter traces of a kind are left out, so wheels read what shows

float smoothstep(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

float squareDistance(const WorldCountry& c, float x, float z) {
    float dx = std::max(std::abs(x - c.centre.x) - c.width / 2, 0.0f);
    float dz = std::max(std::abs(z - c.centre.z) - c.depth / 2, 0.0f);
    return std::hypot(dx, dz);
}

int bucketIndex(float v) {
    return static_cast<int>(std::floor((v + kMapHalf) / kBucket));
}

// The hills, 0 .. kHillHeight.
float hills(float x, float z) {
    float n = ValueNoise(x, z, 760, 11) + 0.35f * ValueNoise(x, z, 270, 12);
    return kHillHeight * n / 1.35f;
}

// One country's own mix of kinds at a point, before the regions are blended.
Weights countryWeights(const WorldCountry& c, float x, float z, float height) {
    Weights w{};
    const WorldGround& g = c.ground;
    float patch = 0;
    if (g.patchShare > 0) {
        float n = 0.65f * ValueNoise(x, z, 230, 21) + 0.35f * ValueNoise(x, z, 70, 22);
        // Value noise gathers round 0.5; this cut leaves about `patchShare` of the land to patches.
        float cut = 0.5f + 0.5f * (1 - 2 * g.patchShare) * 0.55f;
        patch = smoothstep(cut - 0.05f, cut + 0.05f, n);
    }
    w.at(static_cast<std::size_t>(g.kind)) += 1 - patch;
    w.at(static_cast<std::size_t>(g.patches)) += patch;
    if (std::isfinite(g.snowAbove)) {
        float line = g.snowAbove + 12 * (ValueNoise(x, z, 150, 23) - 0.5f);
        float snow = smoothstep(line - 6, line + 6, height);
        for (float& v : w)
            v *= 1 - snow;
        w.at(static_cast<std::size_t>(GroundKind::Snow)) += snow;
    }
    float core = std::max(std::abs(x - c.centre.x), std::abs(z - c.centre.z));
    float paved = 1 - smoothstep(kCityPaving - 40, kCityPaving + 40, core);
    if (paved > 0) {
        for (float& v : w)
            v *= 1 - paved;
        w.at(static_cast<std::size_t>(GroundKind::Asphalt)) += paved;
    }
    return w;
}
} // namespace

TerrainLayout::TerrainLayout(const WorldLayout& layout) : layout_(&layout) {
    for (std::size_t l = 0; l < layout.links.size(); ++l) {
        const WorldLink& link = layout.links.at(l);
        auto line = geometry::CentreLine(link.points, 0, link.points.size() - 1);
        for (std::size_t i = 0; i + 1 < line.size(); ++i)
            segments_.push_back({line.at(i), line.at(i + 1), static_cast<int>(l)});
        pieceCountry_[link.pieces.at(0).name] = layout.Country(link.first);
        pieceCountry_[link.pieces.at(1).name] = layout.Country(link.second);
    }
    for (std::size_t s = 0; s < segments_.size(); ++s) {
        const Segment& seg = segments_.at(s);
        int x0 = bucketIndex(std::min(seg.a.x, seg.b.x) - kReach), x1 = bucketIndex(std::max(seg.a.x, seg.b.x) + kReach);
        int z0 = bucketIndex(std::min(seg.a.z, seg.b.z) - kReach), z1 = bucketIndex(std::max(seg.a.z, seg.b.z) + kReach);
        for (int bz = z0; bz <= z1; ++bz)
            for (int bx = x0; bx <= x1; ++bx)
                buckets_[bucketOf(bx, bz)].push_back(static_cast<std::uint32_t>(s));
    }
    buildBase();
    buildTiles();
}

std::uint64_t TerrainLayout::bucketOf(int bx, int bz) const {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(bx)) << 32) | static_cast<std::uint32_t>(bz);
}

void TerrainLayout::nearRoads(float x, float z, std::vector<Near>& out) const {
    out.assign(layout_->links.size(), Near{std::numeric_limits<float>::infinity(), 0});
    auto it = buckets_.find(bucketOf(bucketIndex(x), bucketIndex(z)));
    if (it != buckets_.end())
        for (std::uint32_t s : it->second) {
            const Segment& seg = segments_[s];
            float ex = seg.b.x - seg.a.x, ez = seg.b.z - seg.a.z;
            float len2 = ex * ex + ez * ez;
            float t = len2 > 0 ? std::clamp(((x - seg.a.x) * ex + (z - seg.a.z) * ez) / len2, 0.0f, 1.0f) : 0.0f;
            float d = std::hypot(seg.a.x + ex * t - x, seg.a.z + ez * t - z);
            Near& n = out[static_cast<std::size_t>(seg.link)];
            if (d < n.distance) n = {d, seg.a.y + (seg.b.y - seg.a.y) * t};
        }
    std::erase_if(out, [](const Near& n) { return !(n.distance <= kReach); });
}

TerrainLayout::CountryNear TerrainLayout::nearestCountry(float x, float z) const {
    CountryNear best{nullptr, std::numeric_limits<float>::infinity()};
    for (const auto& c : layout_->countries) {
        float d = squareDistance(c, x, z);
        if (d < best.distance) best = {&c, d};
    }
    return best;
}

// The lie of the land between the roads and the countries: each road point and each country pulls
// the land towards its height, the nearer the harder; a country, being large, pulls harder still.
void TerrainLayout::buildBase() {
    std::vector<glm::vec3> pulls;
    for (std::size_t s = 0; s < segments_.size(); s += 8)
        pulls.push_back(segments_.at(s).a);
    baseSide_ = static_cast<int>(2 * kMapHalf / kBaseStep) + 1;
    base_.resize(static_cast<std::size_t>(baseSide_) * static_cast<std::size_t>(baseSide_));
    roadDistance_.resize(base_.size());
    std::vector<Near> near;
    for (int j = 0; j < baseSide_; ++j)
        for (int i = 0; i < baseSide_; ++i) {
            float x = -kMapHalf + static_cast<float>(i) * kBaseStep, z = -kMapHalf + static_cast<float>(j) * kBaseStep;
            double sum = 0, weight = 0;
            for (const glm::vec3& p : pulls) {
                float d = std::hypot(p.x - x, p.z - z) + 80;
                double w = 1.0 / (static_cast<double>(d) * d);
                sum += w * p.y;
                weight += w;
            }
            for (const auto& c : layout_->countries) {
                float d = squareDistance(c, x, z) + 80;
                double w = 12.0 / (static_cast<double>(d) * d);
                sum += w * c.centre.y;
                weight += w;
            }
            auto node = static_cast<std::size_t>(j) * static_cast<std::size_t>(baseSide_) + static_cast<std::size_t>(i);
            base_[node] = static_cast<float>(sum / weight);
            // Exact near the roads; farther off the sparse pulls are near enough for easing the hills in.
            float nearest = std::numeric_limits<float>::infinity();
            nearRoads(x, z, near);
            for (const Near& n : near)
                nearest = std::min(nearest, n.distance);
            if (!(nearest <= kSure))
                for (const glm::vec3& q : pulls)
                    nearest = std::min(nearest, std::hypot(q.x - x, q.z - z));
            roadDistance_[node] = nearest;
        }
}

float TerrainLayout::coarse(const std::vector<float>& grid, float x, float z) const {
    float fx = std::clamp((x + kMapHalf) / kBaseStep, 0.0f, static_cast<float>(baseSide_ - 1) - 1e-3f);
    float fz = std::clamp((z + kMapHalf) / kBaseStep, 0.0f, static_cast<float>(baseSide_ - 1) - 1e-3f);
    auto i = static_cast<std::size_t>(fx), j = static_cast<std::size_t>(fz);
    float tx = fx - static_cast<float>(i), tz = fz - static_cast<float>(j);
    auto side = static_cast<std::size_t>(baseSide_);
    float a = grid[j * side + i], b = grid[j * side + i + 1];
    float c = grid[(j + 1) * side + i], d = grid[(j + 1) * side + i + 1];
    return lerp(lerp(a, b, tx), lerp(c, d, tx), tz);
}

float TerrainLayout::HeightAt(float x, float z) const {
    CountryNear country = nearestCountry(x, z);
    if (country.country && country.distance <= 0) return country.country->centre.y;
    thread_local std::vector<Near> roads;
    nearRoads(x, z, roads);
    float h = coarse(base_, x, z);
    // The hills keep off the roads by the coarse distance, which reaches farther than the buckets.
    float far = coarse(roadDistance_, x, z);
    h += hills(x, z) * smoothstep(kHillsFrom, kHillsFull, far) *
         smoothstep(kCountryHills, kCountryHills + 450, country.distance);
    // The verge eases towards the roads' height, and the land right by a road takes its bed below it;
    // where two roads come near each other both have their say, so the land has no step between them.
    float band = layout_->roadWidth / 2 + kRoadMargin;
    float sink = kSink * smoothstep(kSinkFrom, kSinkFull, country.distance);
    float vergeSum = 0, vergeWeight = 0, vergeMost = 0, bedSum = 0, bedWeight = 0, bedMost = 0;
    for (const Near& r : roads) {
        float verge = 1 - smoothstep(band, kVerge, r.distance);
        float bed = 1 - smoothstep(band, band + kBandEase, r.distance);
        vergeSum += verge * r.height;
        vergeWeight += verge;
        vergeMost = std::max(vergeMost, verge);
        bedSum += bed * (r.height - sink);
        bedWeight += bed;
        bedMost = std::max(bedMost, bed);
    }
    if (vergeWeight > 0) h = lerp(h, vergeSum / vergeWeight, vergeMost);
    if (country.country) h = lerp(h, country.country->centre.y, 1 - smoothstep(0, kCountryEase, country.distance));
    if (bedWeight > 0) h = lerp(h, bedSum / bedWeight, bedMost);
    return h;
}

namespace {
Weights withoutTraces(Weights w) {
    float kept = 0;
    for (float& v : w) {
        if (v < kThreshold) v = 0;
        kept += v;
    }
    for (float& v : w)
        v /= kept;
    return w;
}
} // namespace

Weights CountryWeights(const WorldCountry& country, float x, float z, float height) {
    return withoutTraces(countryWeights(country, x, z, height));
}

Weights TerrainLayout::WeightsAt(float x, float z, float height) const {
    Weights w{};
    float total = 0;
    // Regions blend over a few hundred metres, so crossing a border the ground changes by degrees;
    // countries much farther than the nearest add nothing a picture could show.
    float nearest = nearestCountry(x, z).distance;
    for (const auto& c : layout_->countries) {
        float d = squareDistance(c, x, z);
        if (d > nearest + 3000) continue;
        d += 350;
        float pull = 1 / (d * d * d);
        Weights own = countryWeights(c, x, z, height);
        for (std::size_t i = 0; i < w.size(); ++i)
            w.at(i) += pull * own.at(i);
        total += pull;
    }
    for (float& v : w)
        v /= total;
    return withoutTraces(w);
}

glm::vec3 TerrainLayout::Origin(TileKey key) const {
    return {-kMapHalf + static_cast<float>(key.x) * kTileSize, 0, -kMapHalf + static_cast<float>(key.z) * kTileSize};
}

std::vector<float> TerrainLayout::Heights(TileKey key) const {
    glm::vec3 o = Origin(key);
    std::vector<float> heights;
    heights.reserve(static_cast<std::size_t>(kTileHeights * kTileHeights));
    for (int r = 0; r < kTileHeights; ++r)
        for (int c = 0; c < kTileHeights; ++c)
            heights.push_back(HeightAt(o.x + static_cast<float>(c) * kCell, o.z + static_cast<float>(r) * kCell));
    return heights;
}

std::vector<float> TerrainLayout::CellWeights(TileKey key, const std::vector<float>& heights) const {
    if (heights.size() != static_cast<std::size_t>(kTileHeights * kTileHeights))
        throw std::invalid_argument("a tile's weights need its heights");
    glm::vec3 o = Origin(key);
    std::vector<float> weights;
    weights.reserve(static_cast<std::size_t>(kTileCells * kTileCells * kLayers));
    auto at = [&](int c, int r) { return heights[static_cast<std::size_t>(r * kTileHeights + c)]; };
    for (int r = 0; r < kTileCells; ++r)
        for (int c = 0; c < kTileCells; ++c) {
            float h = (at(c, r) + at(c + 1, r) + at(c, r + 1) + at(c + 1, r + 1)) / 4;
            Weights w = WeightsAt(o.x + (static_cast<float>(c) + 0.5f) * kCell,
                                  o.z + (static_cast<float>(r) + 0.5f) * kCell, h);
            weights.insert(weights.end(), w.begin(), w.end());
        }
    return weights;
}

// A tile is laid where a piece's corridor or its country's ring reaches it, and given to the nearest
// claiming piece; tiles wholly inside a country's square are left to the country's own ground.
void TerrainLayout::buildTiles() {
    struct Claim {
        std::string piece;
        float distance;
    };
    std::map<TileKey, Claim> claims;
    const float halfDiagonal = kTileSize * 0.7072f;
    auto claim = [&](TileKey key, const std::string& piece, float distance) {
        auto [it, added] = claims.try_emplace(key, Claim{piece, distance});
        if (!added && distance < it->second.distance) it->second = {piece, distance};
    };
    auto keyOf = [](float v) { return static_cast<int>(std::floor((v + kMapHalf) / kTileSize)); };
    const int lastKey = static_cast<int>(2 * kMapHalf / kTileSize) - 1;
    for (const WorldLink& link : layout_->links)
        for (std::size_t p = 0; p < link.pieces.size(); ++p) {
            const WorldPiece& piece = link.pieces.at(p);
            auto line = geometry::CentreLine(link.points, piece.firstPoint, piece.lastPoint);
            const WorldCountry& home = *pieceCountry_.at(piece.name);
            float minX = home.centre.x - home.width / 2 - kRing, maxX = home.centre.x + home.width / 2 + kRing;
            float minZ = home.centre.z - home.depth / 2 - kRing, maxZ = home.centre.z + home.depth / 2 + kRing;
            for (const auto& q : line) {
                minX = std::min(minX, q.x - kCorridor), maxX = std::max(maxX, q.x + kCorridor);
                minZ = std::min(minZ, q.z - kCorridor), maxZ = std::max(maxZ, q.z + kCorridor);
            }
            for (int tz = std::max(0, keyOf(minZ)); tz <= std::min(lastKey, keyOf(maxZ)); ++tz)
                for (int tx = std::max(0, keyOf(minX)); tx <= std::min(lastKey, keyOf(maxX)); ++tx) {
                    TileKey key{tx, tz};
                    glm::vec3 centre = Origin(key) + glm::vec3(kTileSize / 2, 0, kTileSize / 2);
                    float road = geometry::FlatDistanceTo(line, centre);
                    bool inCorridor = road <= kCorridor + halfDiagonal;
                    bool inRing = squareDistance(home, centre.x, centre.z) <= kRing + halfDiagonal;
                    if (inCorridor || inRing) claim(key, piece.name, road);
                }
        }
    for (const auto& [key, c] : claims) {
        glm::vec3 o = Origin(key);
        bool inside = std::any_of(layout_->countries.begin(), layout_->countries.end(), [&](const WorldCountry& w) {
            return o.x >= w.centre.x - w.width / 2 && o.x + kTileSize <= w.centre.x + w.width / 2 &&
                   o.z >= w.centre.z - w.depth / 2 && o.z + kTileSize <= w.centre.z + w.depth / 2;
        });
        if (!inside) tiles_.push_back({key, c.piece});
    }
}

std::vector<TileKey> TerrainLayout::TilesOf(std::string_view piece) const {
    std::vector<TileKey> keys;
    for (const Tile& t : tiles_)
        if (t.piece == piece) keys.push_back(t.key);
    return keys;
}

const WorldCountry& TerrainLayout::CountryOfPiece(std::string_view piece) const {
    auto it = pieceCountry_.find(piece);
    if (it == pieceCountry_.end()) throw std::out_of_range("no link piece " + std::string(piece));
    return *it->second;
}

} // namespace game::terrain
