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
constexpr float kLeastSink = 0.02f; // the bed right by a country
constexpr float kBaseStep = 128;    // spacing of the coarse lie of the land
constexpr float kBucket = 128;
constexpr std::size_t kClaimSamples = 4;     // centre-line samples between two that claim tiles
constexpr float kClaimStep = kClaimSamples * 10.0f;
constexpr std::size_t kSegmentSamples = 2; // centre-line samples a segment of the land's roads spans
constexpr int kBuckets = static_cast<int>(2 * kMapHalf / kBucket); // along each side of the map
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

// The plain root of squares: hypot's guard against overflow costs many times as much, and no
// distance on the map comes near overflowing.
float flat(float dx, float dz) {
    return std::sqrt(dx * dx + dz * dz);
}

float squareDistance(const WorldCountry& c, float x, float z) {
    float dx = std::max(std::abs(x - c.centre.x) - c.width / 2, 0.0f);
    float dz = std::max(std::abs(z - c.centre.z) - c.depth / 2, 0.0f);
    return flat(dx, dz);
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
    buckets_.resize(static_cast<std::size_t>(kBuckets) * kBuckets);
    for (std::size_t l = 0; l < layout.links.size(); ++l) {
        const WorldLink& link = layout.links.at(l);
        auto line = geometry::CentreLine(link.points, 0, link.points.size() - 1);
        // Every other sample is near enough for the land: a chord of two samples strays from the
        // tightest bend by about a metre, well inside the flat bed either side of the road.
        for (std::size_t i = 0; i + 1 < line.size(); i += kSegmentSamples) {
            const glm::vec3 &a = line.at(i), &b = line.at(std::min(i + kSegmentSamples, line.size() - 1));
            float len2 = (b.x - a.x) * (b.x - a.x) + (b.z - a.z) * (b.z - a.z);
            segments_.push_back({a, b, static_cast<int>(l), len2 > 0 ? 1 / len2 : 0.0f});
        }
        pieceCountry_[link.pieces.at(0).name] = layout.Country(link.first);
        pieceCountry_[link.pieces.at(1).name] = layout.Country(link.second);
    }
    for (std::size_t s = 0; s < segments_.size(); ++s) {
        const Segment& seg = segments_.at(s);
        int x0 = bucketIndex(std::min(seg.a.x, seg.b.x) - kReach), x1 = bucketIndex(std::max(seg.a.x, seg.b.x) + kReach);
        int z0 = bucketIndex(std::min(seg.a.z, seg.b.z) - kReach), z1 = bucketIndex(std::max(seg.a.z, seg.b.z) + kReach);
        for (int bz = z0; bz <= z1; ++bz)
            for (int bx = x0; bx <= x1; ++bx)
                if (auto* bucket = bucketAt(bx, bz)) bucket->push_back(static_cast<std::uint32_t>(s));
    }
    buildBase();
    buildTiles();
}

std::vector<std::uint32_t>* TerrainLayout::bucketAt(int bx, int bz) {
    if (bx < 0 || bz < 0 || bx >= kBuckets || bz >= kBuckets) return nullptr;
    return &buckets_[static_cast<std::size_t>(bz) * kBuckets + static_cast<std::size_t>(bx)];
}

const std::vector<std::uint32_t>* TerrainLayout::bucketAt(int bx, int bz) const {
    return const_cast<TerrainLayout*>(this)->bucketAt(bx, bz);
}

void TerrainLayout::nearRoads(float x, float z, std::vector<Near>& out) const {
    out.assign(layout_->links.size(), Near{std::numeric_limits<float>::infinity(), 0});
    // Squared distances while searching; one root for each link's nearest at the end.
    if (const auto* bucket = bucketAt(bucketIndex(x), bucketIndex(z)))
        for (std::uint32_t s : *bucket) {
            const Segment& seg = segments_[s];
            float ex = seg.b.x - seg.a.x, ez = seg.b.z - seg.a.z;
            float t = std::clamp(((x - seg.a.x) * ex + (z - seg.a.z) * ez) * seg.inverseLength2, 0.0f, 1.0f);
            float dx = seg.a.x + ex * t - x, dz = seg.a.z + ez * t - z;
            float d2 = dx * dx + dz * dz;
            Near& n = out[static_cast<std::size_t>(seg.link)];
            if (d2 < n.distance) n = {d2, seg.a.y + (seg.b.y - seg.a.y) * t};
        }
    for (Near& n : out)
        n.distance = std::sqrt(n.distance);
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
// A node is worked out the first time a height near it is asked for, so a drive pays only for the
// land along its own route.
void TerrainLayout::buildBase() {
    for (std::size_t s = 0; s < segments_.size(); s += 8)
        pulls_.push_back(segments_.at(s).a);
    baseSide_ = static_cast<int>(2 * kMapHalf / kBaseStep) + 1;
    base_.assign(static_cast<std::size_t>(baseSide_) * static_cast<std::size_t>(baseSide_),
                 std::numeric_limits<float>::quiet_NaN());
    roadDistance_.assign(base_.size(), 0.0f);
}

void TerrainLayout::baseNode(std::size_t i, std::size_t j) const {
    std::size_t node = j * static_cast<std::size_t>(baseSide_) + i;
    if (!std::isnan(base_[node])) return;
    float x = -kMapHalf + static_cast<float>(i) * kBaseStep, z = -kMapHalf + static_cast<float>(j) * kBaseStep;
    double sum = 0, weight = 0;
    float nearestPull = std::numeric_limits<float>::infinity();
    for (const glm::vec3& p : pulls_) {
        float flatDistance = flat(p.x - x, p.z - z);
        nearestPull = std::min(nearestPull, flatDistance);
        double d = static_cast<double>(flatDistance) + 80;
        double w = 1.0 / (d * d);
        sum += w * p.y;
        weight += w;
    }
    for (const auto& c : layout_->countries) {
        double d = static_cast<double>(squareDistance(c, x, z)) + 80;
        double w = 12.0 / (d * d);
        sum += w * c.centre.y;
        weight += w;
    }
    base_[node] = static_cast<float>(sum / weight);
    // Exact near the roads; farther off the sparse pulls are near enough for easing the hills in.
    thread_local std::vector<Near> near;
    float nearest = std::numeric_limits<float>::infinity();
    nearRoads(x, z, near);
    for (const Near& n : near)
        nearest = std::min(nearest, n.distance);
    roadDistance_[node] = nearest <= kSure ? nearest : std::min(nearest, nearestPull);
}

float TerrainLayout::coarse(const std::vector<float>& grid, float x, float z) const {
    float fx = std::clamp((x + kMapHalf) / kBaseStep, 0.0f, static_cast<float>(baseSide_ - 1) - 1e-3f);
    float fz = std::clamp((z + kMapHalf) / kBaseStep, 0.0f, static_cast<float>(baseSide_ - 1) - 1e-3f);
    auto i = static_cast<std::size_t>(fx), j = static_cast<std::size_t>(fz);
    float tx = fx - static_cast<float>(i), tz = fz - static_cast<float>(j);
    auto side = static_cast<std::size_t>(baseSide_);
    for (std::size_t dj = 0; dj < 2; ++dj)
        for (std::size_t di = 0; di < 2; ++di)
            baseNode(i + di, j + dj);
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
    // Never quite level with the road, where the land reads its height from a chord of the curve.
    float sink = std::max(kSink * smoothstep(kSinkFrom, kSinkFull, country.distance), kLeastSink);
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
    // Regions blend over a few hundred metres, so crossing a border the ground changes by degrees;
    // countries much farther than the nearest add nothing a picture could show.
    thread_local std::vector<float> distances;
    distances.clear();
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& c : layout_->countries) {
        distances.push_back(squareDistance(c, x, z) + 350);
        nearest = std::min(nearest, distances.back());
    }
    Weights w{};
    float total = 0;
    for (std::size_t i = 0; i < distances.size(); ++i) {
        float d = distances[i];
        // A country three times as far as the nearest pulls under a 27th as hard: below any trace
        // that is painted.
        if (d > 3 * nearest) continue;
        float pull = 1 / (d * d * d);
        Weights own = countryWeights(layout_->countries[i], x, z, height);
        for (std::size_t k = 0; k < w.size(); ++k)
            w[k] += pull * own[k];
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
            // The corridor: every tile within reach of a stretch of the road, claimed at its distance
            // from the nearest sample looked at (samples kClaimStep apart, the reach widened to match).
            const float reach = kCorridor + halfDiagonal + kClaimStep / 2;
            for (std::size_t i = 0; i < line.size(); i += kClaimSamples) {
                const glm::vec3& q = line.at(i);
                for (int tz = std::max(0, keyOf(q.z - reach)); tz <= std::min(lastKey, keyOf(q.z + reach)); ++tz)
                    for (int tx = std::max(0, keyOf(q.x - reach)); tx <= std::min(lastKey, keyOf(q.x + reach)); ++tx) {
                        TileKey key{tx, tz};
                        glm::vec3 centre = Origin(key) + glm::vec3(kTileSize / 2, 0, kTileSize / 2);
                        float road = flat(centre.x - q.x, centre.z - q.z);
                        if (road <= reach) claim(key, piece.name, road);
                    }
            }
            // The ring round the country the piece starts from.
            for (int tz = std::max(0, keyOf(minZ)); tz <= std::min(lastKey, keyOf(maxZ)); ++tz)
                for (int tx = std::max(0, keyOf(minX)); tx <= std::min(lastKey, keyOf(maxX)); ++tx) {
                    TileKey key{tx, tz};
                    glm::vec3 centre = Origin(key) + glm::vec3(kTileSize / 2, 0, kTileSize / 2);
                    if (squareDistance(home, centre.x, centre.z) > kRing + halfDiagonal) continue;
                    float road = std::numeric_limits<float>::infinity();
                    for (std::size_t i = 0; i < line.size(); i += kClaimSamples)
                        road = std::min(road, flat(centre.x - line[i].x, centre.z - line[i].z));
                    claim(key, piece.name, road);
                }
        }
    for (const auto& [key, c] : claims) {
        glm::vec3 o = Origin(key);
        glm::vec3 far = o + glm::vec3(kTileSize, 0, kTileSize);
        bool inside = std::any_of(layout_->countries.begin(), layout_->countries.end(),
                                  [&](const WorldCountry& w) { return w.Contains(o) && w.Contains(far); });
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
