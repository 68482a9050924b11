"""A small 2D rasteriser: shapes as signed distance functions, anti-aliased fills, gradients, PNG.

Shapes are described in design units; a canvas maps design units to pixels with its `scale`, so one
recipe can be drawn at any size. Every shape answers `sdf(x, y)` (negative inside, distance to the
edge in design units) and `bbox()`. The coverage of a pixel is taken from the distance to the edge,
which gives clean one-pixel anti-aliasing and, with a wider `soft`, cheap soft shadows and glows.

Colours are (r, g, b, a) floats in 0..1, straight alpha; the canvas stores premultiplied floats.
Nothing here is random, so the same recipe always gives the same bytes.
"""
import math
import struct
import zlib
from itertools import accumulate

# ----------------------------------------------------------------------------------------------
# Colours


def hexc(text, a=1.0):
    text = text.lstrip("#")
    return (int(text[0:2], 16) / 255.0, int(text[2:4], 16) / 255.0, int(text[4:6], 16) / 255.0, a)


def with_alpha(c, a):
    return (c[0], c[1], c[2], a)


def mix(c1, c2, t):
    return tuple(c1[i] + (c2[i] - c1[i]) * t for i in range(4))


def shade(c, k):
    """k < 0 darkens towards black, k > 0 lightens towards white."""
    if k < 0:
        return (c[0] * (1 + k), c[1] * (1 + k), c[2] * (1 + k), c[3])
    return (c[0] + (1 - c[0]) * k, c[1] + (1 - c[1]) * k, c[2] + (1 - c[2]) * k, c[3])


# ----------------------------------------------------------------------------------------------
# Shapes


class Shape:
    def sdf(self, x, y):
        raise NotImplementedError

    def bbox(self):
        raise NotImplementedError

    # Combinators read like set operations: a | b, a - b, a & b.
    def __or__(self, other):
        return Union(self, other)

    def __sub__(self, other):
        return Subtract(self, other)

    def __and__(self, other):
        return Intersect(self, other)

    def grow(self, r):
        return Offset(self, r)

    def outline(self, width):
        return Outline(self, width)

    def rotate(self, degrees, cx, cy):
        return Rotate(self, degrees, cx, cy)

    def move(self, dx, dy):
        return Move(self, dx, dy)

    def scale(self, k, cx, cy):
        return Scale(self, k, cx, cy)

    def mirror_x(self, cx):
        return MirrorX(self, cx)

    def flip_x(self, cx):
        return FlipX(self, cx)


class Circle(Shape):
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = cx, cy, r

    def sdf(self, x, y):
        return math.hypot(x - self.cx, y - self.cy) - self.r

    def bbox(self):
        return (self.cx - self.r, self.cy - self.r, self.cx + self.r, self.cy + self.r)


class Ellipse(Shape):
    def __init__(self, cx, cy, rx, ry):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry

    def sdf(self, x, y):
        # First-order distance (value over gradient length): exact enough for one-pixel edges.
        u = (x - self.cx) / self.rx
        v = (y - self.cy) / self.ry
        k = math.hypot(u, v)
        if k < 1e-9:
            return -min(self.rx, self.ry)
        g = math.hypot(u / self.rx, v / self.ry)
        return (k - 1.0) * k / g if g > 1e-12 else 0.0

    def bbox(self):
        return (self.cx - self.rx, self.cy - self.ry, self.cx + self.rx, self.cy + self.ry)


class RoundRect(Shape):
    def __init__(self, x0, y0, x1, y1, r=0.0):
        self.cx, self.cy = (x0 + x1) / 2, (y0 + y1) / 2
        self.hx, self.hy = abs(x1 - x0) / 2, abs(y1 - y0) / 2
        self.r = min(r, self.hx, self.hy)
        self.box = (min(x0, x1), min(y0, y1), max(x0, x1), max(y0, y1))

    def sdf(self, x, y):
        qx = abs(x - self.cx) - self.hx + self.r
        qy = abs(y - self.cy) - self.hy + self.r
        if qx > 0 and qy > 0:
            return math.hypot(qx, qy) - self.r
        return max(qx, qy) - self.r

    def bbox(self):
        return self.box


def Rect(x0, y0, x1, y1):
    return RoundRect(x0, y0, x1, y1, 0.0)


class Line(Shape):
    """A segment of the given width with round ends."""

    def __init__(self, x0, y0, x1, y1, width):
        self.ax, self.ay, self.bx, self.by = x0, y0, x1, y1
        self.h = width / 2
        dx, dy = x1 - x0, y1 - y0
        self.dx, self.dy = dx, dy
        self.ll = dx * dx + dy * dy or 1e-12

    def sdf(self, x, y):
        px, py = x - self.ax, y - self.ay
        t = (px * self.dx + py * self.dy) / self.ll
        t = 0.0 if t < 0 else (1.0 if t > 1 else t)
        return math.hypot(px - self.dx * t, py - self.dy * t) - self.h

    def bbox(self):
        return (min(self.ax, self.bx) - self.h, min(self.ay, self.by) - self.h,
                max(self.ax, self.bx) + self.h, max(self.ay, self.by) + self.h)


def Polyline(points, width, closed=False):
    pts = list(points)
    if closed:
        pts = pts + [pts[0]]
    segs = [Line(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], width) for i in range(len(pts) - 1)]
    return Union(*segs)


class Polygon(Shape):
    """A simple polygon (even-odd rule) with its exact distance."""

    def __init__(self, points):
        self.pts = [(float(x), float(y)) for x, y in points]
        n = len(self.pts)
        self.edges = []
        for i in range(n):
            ax, ay = self.pts[i]
            bx, by = self.pts[(i + 1) % n]
            dx, dy = bx - ax, by - ay
            self.edges.append((ax, ay, bx, by, dx, dy, dx * dx + dy * dy or 1e-12))
        xs = [p[0] for p in self.pts]
        ys = [p[1] for p in self.pts]
        self.box = (min(xs), min(ys), max(xs), max(ys))

    def sdf(self, x, y):
        best = 1e30
        inside = False
        for ax, ay, bx, by, dx, dy, ll in self.edges:
            px, py = x - ax, y - ay
            t = (px * dx + py * dy) / ll
            t = 0.0 if t < 0 else (1.0 if t > 1 else t)
            ex, ey = px - dx * t, py - dy * t
            d = ex * ex + ey * ey
            if d < best:
                best = d
            if (ay > y) != (by > y):
                if x < ax + (y - ay) * dx / dy:
                    inside = not inside
        d = math.sqrt(best)
        return -d if inside else d

    def bbox(self):
        return self.box


def RegularPolygon(cx, cy, r, n, start_deg=-90.0):
    return Polygon([(cx + r * math.cos(math.radians(start_deg + 360.0 * i / n)),
                     cy + r * math.sin(math.radians(start_deg + 360.0 * i / n))) for i in range(n)])


def Star(cx, cy, r_out, r_in, n=5, start_deg=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(start_deg + 180.0 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return Polygon(pts)


class Ring(Shape):
    def __init__(self, cx, cy, r, width):
        self.cx, self.cy, self.r, self.h = cx, cy, r, width / 2

    def sdf(self, x, y):
        return abs(math.hypot(x - self.cx, y - self.cy) - self.r) - self.h

    def bbox(self):
        e = self.r + self.h
        return (self.cx - e, self.cy - e, self.cx + e, self.cy + e)


class Arc(Shape):
    """Part of a ring from angle a0 to a1 (degrees, clockwise on screen, 0 = right), round ends."""

    def __init__(self, cx, cy, r, width, a0, a1):
        self.cx, self.cy, self.r, self.h = cx, cy, r, width / 2
        self.a0 = math.radians(a0)
        self.span = math.radians(a1 - a0) % (2 * math.pi) or 2 * math.pi
        self.ends = [(cx + r * math.cos(a), cy + r * math.sin(a)) for a in (self.a0, self.a0 + self.span)]

    def sdf(self, x, y):
        a = (math.atan2(y - self.cy, x - self.cx) - self.a0) % (2 * math.pi)
        if a <= self.span:
            return abs(math.hypot(x - self.cx, y - self.cy) - self.r) - self.h
        (ex, ey), (fx, fy) = self.ends
        return min(math.hypot(x - ex, y - ey), math.hypot(x - fx, y - fy)) - self.h

    def bbox(self):
        e = self.r + self.h
        return (self.cx - e, self.cy - e, self.cx + e, self.cy + e)


class Pie(Shape):
    """A filled circle sector from a0 to a1 degrees."""

    def __init__(self, cx, cy, r, a0, a1):
        self.circle = Circle(cx, cy, r)
        steps = max(2, int(abs(a1 - a0) / 6) + 1)
        pts = [(cx, cy)]
        for i in range(steps + 1):
            a = math.radians(a0 + (a1 - a0) * i / steps)
            pts.append((cx + 2 * r * math.cos(a), cy + 2 * r * math.sin(a)))
        self.wedge = Polygon(pts)

    def sdf(self, x, y):
        return max(self.circle.sdf(x, y), self.wedge.sdf(x, y))

    def bbox(self):
        return self.circle.bbox()


class Union(Shape):
    def __init__(self, *shapes):
        self.shapes = shapes
        boxes = [s.bbox() for s in shapes]
        self.box = (min(b[0] for b in boxes), min(b[1] for b in boxes),
                    max(b[2] for b in boxes), max(b[3] for b in boxes))

    def sdf(self, x, y):
        return min(s.sdf(x, y) for s in self.shapes)

    def bbox(self):
        return self.box


class Subtract(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b

    def sdf(self, x, y):
        return max(self.a.sdf(x, y), -self.b.sdf(x, y))

    def bbox(self):
        return self.a.bbox()


class Intersect(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b
        p, q = a.bbox(), b.bbox()
        self.box = (max(p[0], q[0]), max(p[1], q[1]), min(p[2], q[2]), min(p[3], q[3]))

    def sdf(self, x, y):
        return max(self.a.sdf(x, y), self.b.sdf(x, y))

    def bbox(self):
        return self.box


class Offset(Shape):
    def __init__(self, s, r):
        self.s, self.r = s, r

    def sdf(self, x, y):
        return self.s.sdf(x, y) - self.r

    def bbox(self):
        b = self.s.bbox()
        r = max(self.r, 0)
        return (b[0] - r, b[1] - r, b[2] + r, b[3] + r)


class Outline(Shape):
    def __init__(self, s, width):
        self.s, self.h = s, width / 2

    def sdf(self, x, y):
        return abs(self.s.sdf(x, y)) - self.h

    def bbox(self):
        b = self.s.bbox()
        return (b[0] - self.h, b[1] - self.h, b[2] + self.h, b[3] + self.h)


class Rotate(Shape):
    def __init__(self, s, degrees, cx, cy):
        self.s, self.cx, self.cy = s, cx, cy
        a = math.radians(degrees)
        self.c, self.sn = math.cos(a), math.sin(a)
        b = s.bbox()
        corners = [(b[0], b[1]), (b[2], b[1]), (b[0], b[3]), (b[2], b[3])]
        rot = [(cx + (px - cx) * self.c - (py - cy) * self.sn, cy + (px - cx) * self.sn + (py - cy) * self.c)
               for px, py in corners]
        self.box = (min(p[0] for p in rot), min(p[1] for p in rot), max(p[0] for p in rot), max(p[1] for p in rot))

    def sdf(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        return self.s.sdf(self.cx + dx * self.c + dy * self.sn, self.cy - dx * self.sn + dy * self.c)

    def bbox(self):
        return self.box


class Move(Shape):
    def __init__(self, s, dx, dy):
        self.s, self.dx, self.dy = s, dx, dy

    def sdf(self, x, y):
        return self.s.sdf(x - self.dx, y - self.dy)

    def bbox(self):
        b = self.s.bbox()
        return (b[0] + self.dx, b[1] + self.dy, b[2] + self.dx, b[3] + self.dy)


class Scale(Shape):
    def __init__(self, s, k, cx, cy):
        self.s, self.k, self.cx, self.cy = s, k, cx, cy

    def sdf(self, x, y):
        k = self.k
        return self.s.sdf(self.cx + (x - self.cx) / k, self.cy + (y - self.cy) / k) * k

    def bbox(self):
        b, k = self.s.bbox(), self.k
        return (self.cx + (b[0] - self.cx) * k, self.cy + (b[1] - self.cy) * k,
                self.cx + (b[2] - self.cx) * k, self.cy + (b[3] - self.cy) * k)


class MirrorX(Shape):
    """The shape together with its mirror image about the vertical line x = cx."""

    def __init__(self, s, cx):
        self.s, self.cx = s, cx
        b = s.bbox()
        self.box = (min(b[0], 2 * cx - b[2]), b[1], max(b[2], 2 * cx - b[0]), b[3])

    def sdf(self, x, y):
        return min(self.s.sdf(x, y), self.s.sdf(2 * self.cx - x, y))

    def bbox(self):
        return self.box


class FlipX(Shape):
    """The mirror image about the vertical line x = cx."""

    def __init__(self, s, cx):
        self.s, self.cx = s, cx
        b = s.bbox()
        self.box = (2 * cx - b[2], b[1], 2 * cx - b[0], b[3])

    def sdf(self, x, y):
        return self.s.sdf(2 * self.cx - x, y)

    def bbox(self):
        return self.box


# ----------------------------------------------------------------------------------------------
# Paints


class Linear:
    """A linear gradient from point 0 to point 1 through (t, colour) stops."""

    def __init__(self, x0, y0, x1, y1, stops):
        self.x0, self.y0 = x0, y0
        dx, dy = x1 - x0, y1 - y0
        ll = dx * dx + dy * dy or 1e-12
        self.ux, self.uy = dx / ll, dy / ll
        self.stops = stops

    def t(self, x, y):
        return (x - self.x0) * self.ux + (y - self.y0) * self.uy

    def __call__(self, x, y):
        return ramp(self.stops, self.t(x, y))


class Radial(Linear):
    def __init__(self, cx, cy, r, stops):
        self.cx, self.cy, self.r, self.stops = cx, cy, r, stops

    def t(self, x, y):
        return math.hypot(x - self.cx, y - self.cy) / self.r


def ramp(stops, t):
    if t <= stops[0][0]:
        return stops[0][1]
    for i in range(1, len(stops)):
        if t <= stops[i][0]:
            t0, c0 = stops[i - 1]
            t1, c1 = stops[i]
            return mix(c0, c1, (t - t0) / (t1 - t0) if t1 > t0 else 1.0)
    return stops[-1][1]


# ----------------------------------------------------------------------------------------------
# Canvas


class Canvas:
    def __init__(self, width, height, scale=1.0, background=None):
        self.w, self.h, self.scale = width, height, scale
        n = width * height
        if background:
            r, g, b, a = background
            self.R, self.G, self.B, self.A = [r * a] * n, [g * a] * n, [b * a] * n, [a] * n
        else:
            self.R, self.G, self.B, self.A = [0.0] * n, [0.0] * n, [0.0] * n, [0.0] * n
        self.xf = (1.0, 0.0, 0.0)  # (k, ox, oy): drawn = design * k + offset
        self._stack = []

    # A transform lets a symbol drawn for a 256 box be placed smaller inside a button.
    def push(self, k, ox, oy):
        self._stack.append(self.xf)
        pk, pox, poy = self.xf
        self.xf = (pk * k, pox + ox * pk, poy + oy * pk)

    def pop(self):
        self.xf = self._stack.pop()

    def fit(self, box, size=256.0):
        """Push a transform that maps a size x size design box onto box = (x0, y0, x1, y1)."""
        k = min(box[2] - box[0], box[3] - box[1]) / size
        self.push(k, (box[0] + box[2]) / 2 - size / 2 * k, (box[1] + box[3]) / 2 - size / 2 * k)

    def _pixel_range(self, box, pad):
        k, ox, oy = self.xf
        s = self.scale
        x0 = int(math.floor(((box[0] * k + ox) - pad) * s))
        y0 = int(math.floor(((box[1] * k + oy) - pad) * s))
        x1 = int(math.ceil(((box[2] * k + ox) + pad) * s))
        y1 = int(math.ceil(((box[3] * k + oy) + pad) * s))
        return max(0, x0), max(0, y0), min(self.w, x1), min(self.h, y1)

    def fill(self, shape, paint, opacity=1.0, soft=None, mode="over"):
        """Fill a shape. soft: width of the edge ramp in design units (default one pixel).

        mode "over" paints on top, "atop" paints only where the canvas already has paint (keeping
        its alpha), "erase" removes paint.
        """
        k, ox, oy = self.xf
        inv = 1.0 / self.scale
        ramp_w = soft if soft else inv  # in canvas units
        x0, y0, x1, y1 = self._pixel_range(shape.bbox(), ramp_w)
        if x0 >= x1 or y0 >= y1:
            return
        sdf = shape.sdf
        solid = not callable(paint)
        if solid:
            pr, pg, pb, pa = paint
            pa *= opacity
            pr, pg, pb = pr * pa, pg * pa, pb * pa
        R, G, B, A, W = self.R, self.G, self.B, self.A, self.w
        half = 0.5 * ramp_w
        kinv = 1.0 / k
        for py in range(y0, y1):
            uy = ((py + 0.5) * inv - oy) * kinv
            row = py * W
            for px in range(x0, x1):
                ux = ((px + 0.5) * inv - ox) * kinv
                d = sdf(ux, uy) * k
                if d >= half:
                    continue
                c = 1.0 if d <= -half else 0.5 - d / ramp_w
                if not solid:
                    cr, cg, cb, ca = paint(ux, uy)
                    ca *= opacity
                    sa = ca * c
                    sr, sg, sb = cr * sa, cg * sa, cb * sa
                else:
                    sa = pa * c
                    sr, sg, sb = pr * c, pg * c, pb * c
                i = row + px
                if mode == "over":
                    t = 1.0 - sa
                    R[i] = sr + R[i] * t
                    G[i] = sg + G[i] * t
                    B[i] = sb + B[i] * t
                    A[i] = sa + A[i] * t
                elif mode == "atop":
                    da = A[i]
                    t = 1.0 - sa
                    R[i] = sr * da + R[i] * t
                    G[i] = sg * da + G[i] * t
                    B[i] = sb * da + B[i] * t
                else:  # erase
                    t = 1.0 - c * opacity
                    R[i] *= t
                    G[i] *= t
                    B[i] *= t
                    A[i] *= t

    def shadow(self, shape, dy=6.0, blur=10.0, alpha=0.35, dx=0.0):
        """A soft drop shadow under a shape."""
        self.fill(shape.move(dx, dy).grow(blur * 0.25), (0, 0, 0, 1), opacity=alpha, soft=blur)

    def fill_scan(self, rings, paint, opacity=1.0, sub=5):
        """Fill polygons (list of point rings, even-odd) by scanlines: fast for large regions.

        Each pixel row is sampled on `sub` lines; spans get exact horizontal coverage.
        """
        k, ox, oy = self.xf
        s = self.scale
        edges = []
        ys = []
        for ring in rings:
            pts = [((x * k + ox) * s, (y * k + oy) * s) for x, y in ring]
            for i in range(len(pts)):
                ax, ay = pts[i]
                bx, by = pts[(i + 1) % len(pts)]
                if ay != by:
                    edges.append((ax, ay, bx, by))
                ys.append(ay)
        if not edges:
            return
        y0 = max(0, int(math.floor(min(ys))))
        y1 = min(self.h, int(math.ceil(max(ys))))
        W = self.w
        solid = not callable(paint)
        if solid:
            pr, pg, pb, pa = paint
            pa *= opacity
        R, G, B, A = self.R, self.G, self.B, self.A
        wsub = 1.0 / sub
        for py in range(y0, y1):
            cov = [0.0] * (W + 2)
            diff = [0.0] * (W + 2)
            touched_lo, touched_hi = W, -1
            for j in range(sub):
                yy = py + (j + 0.5) * wsub
                xs = []
                for ax, ay, bx, by in edges:
                    if (ay > yy) != (by > yy):
                        xs.append(ax + (yy - ay) * (bx - ax) / (by - ay))
                xs.sort()
                for m in range(0, len(xs) - 1, 2):
                    xa = min(max(xs[m], 0.0), float(W))
                    xb = min(max(xs[m + 1], 0.0), float(W))
                    if xb <= xa:
                        continue
                    ia, ib = int(xa), int(xb)
                    touched_lo = min(touched_lo, ia)
                    touched_hi = max(touched_hi, ib)
                    if ia == ib:
                        cov[ia] += (xb - xa) * wsub
                    else:
                        cov[ia] += (ia + 1 - xa) * wsub
                        diff[ia + 1] += wsub
                        diff[ib] -= wsub
                        cov[ib] += (xb - ib) * wsub
            if touched_hi < 0:
                continue
            run = list(accumulate(diff))
            row = py * W
            for px in range(touched_lo, min(touched_hi + 1, W)):
                c = cov[px] + run[px]
                if c <= 1e-6:
                    continue
                if c > 1.0:
                    c = 1.0
                i = row + px
                if solid:
                    sa = pa * c
                    sr, sg, sb = pr * sa, pg * sa, pb * sa
                else:
                    cr, cg, cb, ca = paint(((px + 0.5) / s - ox) / k, ((py + 0.5) / s - oy) / k)
                    sa = ca * opacity * c
                    sr, sg, sb = cr * sa, cg * sa, cb * sa
                t = 1.0 - sa
                R[i] = sr + R[i] * t
                G[i] = sg + G[i] * t
                B[i] = sb + B[i] * t
                A[i] = sa + A[i] * t

    def clip_to(self, shape):
        """Keep only what lies inside the shape (anti-aliased)."""
        k, ox, oy = self.xf
        inv = 1.0 / self.scale
        sdf = shape.sdf
        for py in range(self.h):
            uy = ((py + 0.5) * inv - oy) / k
            row = py * self.w
            for px in range(self.w):
                i = row + px
                if self.A[i] == 0.0:
                    continue
                d = sdf(((px + 0.5) * inv - ox) / k, uy) * k
                if d <= -0.5 * inv:
                    continue
                c = 0.0 if d >= 0.5 * inv else 0.5 - d / inv
                self.R[i] *= c
                self.G[i] *= c
                self.B[i] *= c
                self.A[i] *= c

    def paste(self, other, px, py, opacity=1.0):
        """Composite another canvas with its top-left corner at pixel (px, py)."""
        for y in range(other.h):
            ty = py + y
            if ty < 0 or ty >= self.h:
                continue
            for x in range(other.w):
                tx = px + x
                if tx < 0 or tx >= self.w:
                    continue
                j = y * other.w + x
                sa = other.A[j] * opacity
                if sa <= 0.0:
                    continue
                i = ty * self.w + tx
                t = 1.0 - sa
                self.R[i] = other.R[j] * opacity + self.R[i] * t
                self.G[i] = other.G[j] * opacity + self.G[i] * t
                self.B[i] = other.B[j] * opacity + self.B[i] * t
                self.A[i] = sa + self.A[i] * t

    def crop(self, x0, y0, x1, y1):
        out = Canvas(x1 - x0, y1 - y0, self.scale)
        for y in range(y0, y1):
            a, b = y * self.w + x0, y * self.w + x1
            o = (y - y0) * out.w
            out.R[o:o + out.w] = self.R[a:b]
            out.G[o:o + out.w] = self.G[a:b]
            out.B[o:o + out.w] = self.B[a:b]
            out.A[o:o + out.w] = self.A[a:b]
        return out

    def alpha_bounds(self, threshold=1.0 / 255):
        xs0, ys0, xs1, ys1 = self.w, self.h, -1, -1
        for y in range(self.h):
            row = self.A[y * self.w:(y + 1) * self.w]
            hit = [x for x, a in enumerate(row) if a >= threshold]
            if hit:
                ys0 = min(ys0, y)
                ys1 = max(ys1, y)
                xs0 = min(xs0, hit[0])
                xs1 = max(xs1, hit[-1])
        if xs1 < 0:
            return (0, 0, 0, 0)
        return (xs0, ys0, xs1 + 1, ys1 + 1)

    # ------------------------------------------------------------------------------------------
    def rgba_bytes(self):
        out = bytearray(self.w * self.h * 4)
        R, G, B, A = self.R, self.G, self.B, self.A
        for i in range(self.w * self.h):
            a = A[i]
            o = i * 4
            if a <= 0.0:
                continue  # fully transparent pixels are written as zero for better compression
            if a > 1.0:
                a = 1.0
            inv = 1.0 / a
            r, g, b = R[i] * inv, G[i] * inv, B[i] * inv
            out[o] = 255 if r >= 1 else (0 if r <= 0 else int(r * 255 + 0.5))
            out[o + 1] = 255 if g >= 1 else (0 if g <= 0 else int(g * 255 + 0.5))
            out[o + 2] = 255 if b >= 1 else (0 if b <= 0 else int(b * 255 + 0.5))
            ai = int(a * 255 + 0.5)
            out[o + 3] = ai
            if ai == 0:
                out[o] = out[o + 1] = out[o + 2] = 0
        return bytes(out)

    def save_png(self, path):
        write_png(path, self.w, self.h, self.rgba_bytes())


# ----------------------------------------------------------------------------------------------
# PNG


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _filtered(rows, bpp, method):
    out = bytearray()
    prev = bytes(len(rows[0]))
    for row in rows:
        if method == 0:
            out.append(0)
            out += row
        elif method == 1:
            out.append(1)
            out += row[:bpp]
            out += bytes((a - b) & 255 for a, b in zip(row[bpp:], row))
        else:
            out.append(2)
            out += bytes((a - b) & 255 for a, b in zip(row, prev))
        prev = row
    return bytes(out)


def write_png(path, width, height, rgba):
    """8-bit RGBA PNG; tries the none, sub and up filters for the whole image and keeps the smallest."""
    stride = width * 4
    rows = [rgba[y * stride:(y + 1) * stride] for y in range(height)]
    best = None
    for method in (0, 1, 2):
        data = zlib.compress(_filtered(rows, 4, method), 9)
        if best is None or len(data) < len(best):
            best = data
    png = b"\x89PNG\r\n\x1a\n"
    png += _chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += _chunk(b"IDAT", best)
    png += _chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)
