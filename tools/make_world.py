#!/usr/bin/env python3
"""Writes content/world.json, the layout of the driving world.

The game reads only the JSON; this script is how it was authored, and running it again gives the same
file byte for byte. Edit the tables below and run `python3 tools/make_world.py`.

World axes: x east, z north, y up, metres. The map stays within +-12 km of the origin so that single
precision physics stays accurate everywhere on it.

Rules of the layout:
- the nine countries sit roughly where they lie on a map, each on a flat square of ground;
- each of the twelve links leaves its country at a gate 1 km from the centre, towards the neighbour,
  runs straight and level on the country's ground until it is well clear of it, and only then winds
  through alternating bends and gentle hills to the other country, where it comes level again before
  it reaches that country's ground and its gate; so road and ground meet without a step;
- along each link stand a toll plaza, a police check point, a railway crossing, road works, billboards
  and scenery chunks, at fixed fractions of its length;
- a link is cut at its middle control point into two pieces, named after the country it starts from
  followed by the other one; each piece carries four lanes, two towards each country (right-hand
  traffic), as waypoints at most 50 m apart, closer in the bends so that the straight line between
  two of them keeps to the lane, with speeds that drop in the bends.
The spline is a uniform Catmull-Rom curve through the control points, with the ends repeated; the game
samples it the same way (game/world/WorldLayoutGeometry.cpp).
"""

import json
import math
import pathlib
import random

GROUND = 2400.0  # side of each country's square of flat ground
GATE = 1000.0  # distance of a link's end from the country centre
ROAD_WIDTH = 15.0
LANE_OFFSETS = (1.75, 5.25)  # from the centre line, to the right of the direction of travel
LANE_STEP = 50.0
LANE_TOLERANCE = 0.5  # metres a lane may cut a bend between two waypoints
CRUISE_KMH = 80.0
LATERAL_ACCEL = 1.5  # m/s^2 that a loaded truck takes comfortably in a bend
MAX_GRADE = 0.05
CITY = 1600.0  # side of each country's city area
# A link stays level with its country's ground until this far past the ground's edge: its surface is
# ROAD_WIDTH wide and may meet the edge at a slant.
CLEAR_OF_GROUND = 40.0

# Along each link, as fractions of its length from the first country: the toll plaza and the check
# point, a railway crossing, road works, billboards and the scenery chunks beside the road.
TOLL_PLAZA = 0.3
CHECK_POINT = 0.7
RAILWAY = 0.42
ROAD_WORKS = (0.18, 0.85)
BILLBOARDS = (0.1, 0.36, 0.62, 0.92)
SCENERY = (0.22, 0.55, 0.78)

# name, centre x, z (km), ground elevation (m)
COUNTRIES = [
    ("Europe", -9.5, 6.0, 20.0),
    ("Russia", 0.0, 9.5, 60.0),
    ("Turkey", -4.5, 1.5, 40.0),
    ("Egypt", -8.5, -6.0, 5.0),
    ("SaudiArabia", -2.5, -8.5, 15.0),
    ("Iran", 1.5, -1.5, 80.0),
    ("Pakistan", 6.5, -4.0, 30.0),
    ("India", 10.0, -8.5, 10.0),
    ("China", 9.5, 4.0, 100.0),
]

# Each country's ground, as the terrain paints it: the kind that covers most of it, a second kind in
# noise-broken patches over `share` of the land, snow above `snowAbove` metres (none when absent), and
# the tint of each kind there (asphalt, grass, sand, snow), so every country is known by its ground.
# Kinds are the wheels' ground table's: asphalt, grass, sand, snow.
GROUNDS = {
    "Europe": ("grass", "sand", 0.12, None,
               [[0.30, 0.30, 0.32], [0.36, 0.55, 0.24], [0.70, 0.64, 0.48], [0.92, 0.94, 0.97]]),
    "Russia": ("snow", "grass", 0.22, None,
               [[0.28, 0.28, 0.30], [0.33, 0.42, 0.28], [0.62, 0.58, 0.50], [0.93, 0.95, 1.00]]),
    "Turkey": ("grass", "sand", 0.28, 120.0,
               [[0.32, 0.31, 0.30], [0.50, 0.56, 0.28], [0.78, 0.66, 0.46], [0.92, 0.93, 0.95]]),
    "Egypt": ("sand", "grass", 0.06, None,
              [[0.36, 0.34, 0.31], [0.44, 0.52, 0.26], [0.90, 0.77, 0.52], [0.95, 0.95, 0.95]]),
    "SaudiArabia": ("sand", "grass", 0.03, None,
                    [[0.38, 0.35, 0.31], [0.52, 0.54, 0.30], [0.93, 0.72, 0.45], [0.95, 0.95, 0.95]]),
    "Iran": ("sand", "grass", 0.25, 125.0,
             [[0.33, 0.32, 0.31], [0.50, 0.53, 0.30], [0.80, 0.68, 0.50], [0.94, 0.95, 0.97]]),
    "Pakistan": ("sand", "grass", 0.35, None,
                 [[0.34, 0.32, 0.30], [0.46, 0.54, 0.26], [0.82, 0.70, 0.50], [0.94, 0.94, 0.95]]),
    "India": ("grass", "sand", 0.25, None,
              [[0.33, 0.31, 0.29], [0.40, 0.56, 0.22], [0.80, 0.62, 0.42], [0.94, 0.94, 0.95]]),
    "China": ("grass", "sand", 0.15, 135.0,
              [[0.30, 0.30, 0.31], [0.30, 0.50, 0.26], [0.74, 0.66, 0.50], [0.93, 0.95, 0.98]]),
}

LINKS = [
    ("Pakistan", "India"), ("Pakistan", "China"), ("Pakistan", "Iran"), ("India", "China"),
    ("China", "Russia"), ("Russia", "Europe"), ("Russia", "Turkey"), ("Turkey", "Europe"),
    ("Turkey", "Egypt"), ("Egypt", "Iran"), ("Egypt", "SaudiArabia"), ("Iran", "SaudiArabia"),
]

SLOTS = [f"G{g}S{s}" for g in (1, 2) for s in range(1, 7)]


def r1(v):
    return round(v, 1)


def vec(p):
    return [r1(p[0]), r1(p[1]), r1(p[2])]


def catmull(p0, p1, p2, p3, t):
    t2, t3 = t * t, t * t * t
    return tuple(
        0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3)
        for a, b, c, d in zip(p0, p1, p2, p3))


def sample(points, first, last, step=10.0):
    """The centre line of control segments first..last, as the game samples it."""
    out = []
    for i in range(first, last):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, len(points) - 1)]
        n = max(1, math.ceil(math.dist(p1, p2) / step))
        for k in range(n):
            out.append(catmull(p0, p1, p2, p3, k / n))
    out.append(points[last])
    return out


def country_box(name):
    for c in COUNTRIES:
        if c[0] == name:
            return c[1] * 1000, c[2] * 1000, c[3]
    raise KeyError(name)


def country(name, x, z, y, rng):
    def at(dx, dz):
        return [r1(x + dx), r1(y), r1(z + dz)]

    slots = {}
    for i, slot in enumerate(SLOTS):
        group, bay = divmod(i, 6)
        sx = -300 + bay * 12.0 + group * 120.0
        slots[slot] = {"truck": at(sx, -250), "trailer": at(sx, -262), "heading": 0}
    return {
        "name": name,
        "centre": [r1(x), r1(y), r1(z)],
        "size": [GROUND, GROUND],
        "finalPoints": {
            f"{name}FinalPoint1": at(rng.uniform(300, 700), rng.uniform(300, 700)),
            f"{name}FinalPoint2": at(-rng.uniform(300, 700), rng.uniform(300, 700)),
        },
        "startingSlots": slots,
        "fuelStation": {"centre": at(150, -150), "size": [40, 8, 30]},
        "garageArea": {"centre": at(-230, -260), "size": [200, 10, 80]},
        # The city reaches the delivery points and the starting slots, so its traffic and its minimap
        # roads cover both.
        "city": {"centre": at(0, 0), "size": [CITY, 60, CITY]},
        "ground": ground(name),
    }


def ground(name):
    kind, patches, share, snow_above, tints = GROUNDS[name]
    g = {"kind": kind, "patches": patches, "patchShare": share}
    if snow_above is not None:
        g["snowAbove"] = snow_above
    g["tints"] = dict(zip(("asphalt", "grass", "sand", "snow"), tints))
    return g


def leaves_ground(ux, uz):
    """How far from a country's centre a road heading (ux, uz) crosses the edge of its square."""
    return (GROUND / 2) / max(abs(ux), abs(uz))


def control_points(a, b, rng):
    ax, az, ay = country_box(a)
    bx, bz, by = country_box(b)
    dx, dz = bx - ax, bz - az
    d = math.hypot(dx, dz)
    ux, uz = dx / d, dz / d

    def along(t, y):
        return (ax + ux * t, y, az + uz * t)

    # A uniform Catmull-Rom segment is level when its two points and both neighbours are. The gate, the
    # point just clear of the ground and the first bend share the country's height, so the road is
    # level all the way over the ground and starts to climb only past its edge.
    clear = leaves_ground(ux, uz) + CLEAR_OF_GROUND
    start, end = along(clear, ay), along(d - clear, by)
    span = d - 2 * clear
    count = max(5, int(span // 600))  # interior points; every one of them is a bend
    points = [along(GATE, ay), start]
    side = 1 if rng.random() < 0.5 else -1
    for i in range(1, count + 1):
        f = i / (count + 1)
        lateral = side * rng.uniform(140, 220)
        side = -side
        hill = rng.uniform(-18, 18)
        y = ay if i == 1 else by if i == count else ay + (by - ay) * f + hill
        points.append((start[0] + (end[0] - start[0]) * f - uz * lateral, y,
                       start[2] + (end[2] - start[2]) * f + ux * lateral))
    points += [end, along(d - GATE, by)]
    return [tuple(vec(p)) for p in points]


def grade_ok(points):
    line = sample(points, 0, len(points) - 1)
    for p, q in zip(line, line[1:]):
        flat = math.hypot(q[0] - p[0], q[2] - p[2])
        if flat > 0 and abs(q[1] - p[1]) / flat > MAX_GRADE * 0.9:
            return False
    return True


def chord_gap(path, lo, hi):
    """The farthest any sample between lo and hi lies from the straight line from lo to hi (flat)."""
    ax, az = path[lo][0], path[lo][2]
    bx, bz = path[hi][0], path[hi][2]
    dx, dz = bx - ax, bz - az
    length = math.hypot(dx, dz) or 1.0
    return max((abs((p[0] - ax) * dz - (p[2] - az) * dx) / length for p in path[lo + 1:hi]), default=0.0)


def lane(line, offset, reverse):
    """Waypoints `offset` to the right of the direction of travel, at most LANE_STEP metres apart and
    close enough in the bends that a car driving straight from one to the next keeps to its lane."""
    pts = list(reversed(line)) if reverse else line
    path = []
    for i, p in enumerate(pts):
        o, q = pts[max(i - 1, 0)], pts[min(i + 1, len(pts) - 1)]
        hx, hz = q[0] - o[0], q[2] - o[2]
        h = math.hypot(hx, hz) or 1.0
        path.append((p[0] + hz / h * offset, p[1], p[2] - hx / h * offset))
    keep, last = [0], 0
    for k in range(1, len(path)):
        far = math.dist(path[last], path[k]) > LANE_STEP
        if far or chord_gap(path, last, k) > LANE_TOLERANCE:
            last = k - 1 if k - 1 > last else k
            keep.append(last)
    if keep[-1] != len(path) - 1:
        keep.append(len(path) - 1)
    return [[r1(path[i][0]), r1(path[i][1]), r1(path[i][2]), speed_at(pts, i)] for i in keep]


def speed_at(pts, i, reach=10):
    """Cruise speed, lowered where the line turns tightly within `reach` samples around point i."""
    lo, hi = max(i - reach // 2, 0), min(i + reach // 2, len(pts) - 1)
    if hi - lo < 2:
        return CRUISE_KMH
    turn, length = 0.0, 0.0
    for k in range(lo + 1, hi):
        a = math.atan2(pts[k][2] - pts[k - 1][2], pts[k][0] - pts[k - 1][0])
        b = math.atan2(pts[k + 1][2] - pts[k][2], pts[k + 1][0] - pts[k][0])
        turn += abs((b - a + math.pi) % (2 * math.pi) - math.pi)
        length += math.dist(pts[k], pts[k + 1])
    if turn < 1e-6:
        return CRUISE_KMH
    radius = length / turn
    return float(min(CRUISE_KMH, round(math.sqrt(LATERAL_ACCEL * radius) * 3.6 / 5) * 5))


def link(a, b, rng):
    for _ in range(200):
        points = control_points(a, b, rng)
        if grade_ok(points):
            break
    else:
        raise SystemExit(f"no gentle enough road from {a} to {b}")
    split = len(points) // 2
    halves = [(a, b, 0, split), (b, a, split, len(points) - 1)]
    pieces = []
    for first_country, other, lo, hi in halves:
        line = sample(points, lo, hi)
        # Lanes run along the whole piece: the first two towards the link's second country.
        lanes = [{"towards": b, "points": lane(line, off, False)} for off in LANE_OFFSETS]
        lanes += [{"towards": a, "points": lane(line, off, True)} for off in LANE_OFFSETS]
        pieces.append({"name": first_country + other, "lanes": lanes})
    total = sum(math.dist(p, q) for p, q in zip(sample(points, 0, len(points) - 1),
                                                 sample(points, 0, len(points) - 1)[1:]))
    return {
        "countries": [a, b],
        "points": [list(p) for p in points],
        "split": split,
        "tollPlaza": r1(total * TOLL_PLAZA),
        "checkPoint": r1(total * CHECK_POINT),
        "railway": r1(total * RAILWAY),
        "roadWorks": [r1(total * f) for f in ROAD_WORKS],
        "billboards": [r1(total * f) for f in BILLBOARDS],
        "scenery": [r1(total * f) for f in SCENERY],
        "pieces": pieces,
    }


def main():
    rng = random.Random(20261223)
    world = {
        "roadWidth": ROAD_WIDTH,
        "countries": [country(n, x * 1000, z * 1000, y, rng) for n, x, z, y in COUNTRIES],
        "links": [link(a, b, rng) for a, b in LINKS],
    }
    out = pathlib.Path(__file__).resolve().parent.parent / "content" / "world.json"
    text = json.dumps(world, indent=1, separators=(",", ":"))
    out.write_text(text + "\n", encoding="utf-8")
    print(f"wrote {out} ({len(text)} bytes)")


if __name__ == "__main__":
    main()
