/*
 * Tests points, segments and polygons against one another by the side of a line on which points
 * fall. PolygonsOverlap tries the edge pairs first and falls back to PointInPolygon for
 * containment. Fewer than three corners make no polygon and overlap nothing.
 */
#include "engine/ui/Polygon2D.h"

#include <algorithm>

namespace engine {
namespace {

// Positive when b lies to the left of the line from o to a, negative to the right, near zero when
// the three are in line.
float cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

int side(float value) {
    constexpr float kEpsilon = 1e-6f;
    return value > kEpsilon ? 1 : value < -kEpsilon ? -1 : 0;
}

// Checks the bounding box alone, so it means "on the segment" just for a point already known to be
// in line with a and b.
bool onSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

} // namespace

bool SegmentsIntersect(glm::vec2 a0, glm::vec2 a1, glm::vec2 b0, glm::vec2 b1) {
    int d1 = side(cross(b0, b1, a0)), d2 = side(cross(b0, b1, a1));
    int d3 = side(cross(a0, a1, b0)), d4 = side(cross(a0, a1, b1));
    // A proper crossing: the ends of each segment lie strictly on opposite sides of the other.
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    // Zero sides cover touching ends and overlapping collinear segments.
    return (d1 == 0 && onSegment(a0, b0, b1)) || (d2 == 0 && onSegment(a1, b0, b1)) ||
           (d3 == 0 && onSegment(b0, a0, a1)) || (d4 == 0 && onSegment(b1, a0, a1));
}

bool PointInPolygon(glm::vec2 point, std::span<const glm::vec2> polygon) {
    const std::size_t n = polygon.size();
    if (n < 3) return false;
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        glm::vec2 a = polygon[i], b = polygon[j];
        if (side(cross(a, b, point)) == 0 && onSegment(point, a, b)) return true;
        // Counts edges crossed by a ray going right; an odd count is inside. The uneven comparison
        // counts a corner shared by a rising pair of edges once, and skips level edges, so the
        // division never meets a zero height.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool PolygonsOverlap(std::span<const glm::vec2> a, std::span<const glm::vec2> b) {
    if (a.size() < 3 || b.size() < 3) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            if (SegmentsIntersect(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
    // No edges cross: either one lies wholly inside the other or they are apart.
    return PointInPolygon(a[0], b) || PointInPolygon(b[0], a);
}

} // namespace engine
