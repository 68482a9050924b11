"""The nine country flag pictures, simplified; script on a real flag is replaced by a plain shape."""
import math

import symbols as S
from catalog import Sprite
from raster import Canvas, Circle, Line, Polygon, Polyline, Rect, Ring, RoundRect, Star, Union, hexc, with_alpha

W, H = 256, 160
COUNTRIES = ["Pakistan", "India", "China", "Russia", "Turkey", "Iran", "SaudiArabia", "Europe", "Egypt"]
FRAME = RoundRect(2, 2, W - 2, H - 2, 12)


def bands(c, colours, vertical=False):
    n = len(colours)
    for i, col in enumerate(colours):
        if vertical:
            c.fill(Rect(W * i / n, 0, W * (i + 1) / n, H), col)
        else:
            c.fill(Rect(0, H * i / n, W, H * (i + 1) / n), col)


def crescent(cx, cy, r, cut_dx, cut_r, angle):
    return (Circle(cx, cy, r) - Circle(cx + cut_dx, cy, cut_r)).rotate(angle, cx, cy)


def pakistan(c):
    green = hexc("01411C")
    c.fill(Rect(0, 0, W, H), green)
    c.fill(Rect(0, 0, 64, H), hexc("FFFFFF"))
    cx, cy = 160, 80
    c.fill(crescent(cx, cy, 46, 14, 39, -40), hexc("FFFFFF"))
    c.fill(Star(cx + 20, cy - 22, 17, 7, start_deg=-60), hexc("FFFFFF"))


def india(c):
    bands(c, [hexc("FF9933"), hexc("FFFFFF"), hexc("138808")])
    navy = hexc("000080")
    cx, cy = 128, 80
    c.fill(Ring(cx, cy, 21, 4), navy)
    spokes = Union(*[Line(cx, cy, cx + 20 * math.cos(math.radians(15 * i)), cy + 20 * math.sin(math.radians(15 * i)), 1.6)
                     for i in range(24)])
    c.fill(spokes, navy)
    c.fill(Circle(cx, cy, 4.5), navy)


def china(c):
    c.fill(Rect(0, 0, W, H), hexc("DE2910"))
    yellow = hexc("FFDE00")
    big = (43, 40)
    c.fill(Star(big[0], big[1], 24, 9.2), yellow)
    for x, y in ((85, 16), (102, 32), (102, 56), (85, 72)):
        a = math.degrees(math.atan2(big[1] - y, big[0] - x))
        c.fill(Star(x, y, 8, 3.1, start_deg=a), yellow)


def russia(c):
    bands(c, [hexc("FFFFFF"), hexc("0039A6"), hexc("D52B1E")])


def turkey(c):
    c.fill(Rect(0, 0, W, H), hexc("E30A17"))
    c.fill(Circle(96, 80, 40) - Circle(106, 80, 32), hexc("FFFFFF"))
    c.fill(Star(150, 80, 20, 8, start_deg=180), hexc("FFFFFF"))


def iran(c):
    bands(c, [hexc("239F40"), hexc("FFFFFF"), hexc("DA0000")])
    # the rows of script along the white band are drawn as rows of short marks
    for y in (H / 3 - 4, 2 * H / 3 + 4):
        c.fill(Union(*[RoundRect(6 + 11 * i, y - 2, 12 + 11 * i, y + 2, 1.5) for i in range(23)]), hexc("FFFFFF"))
    red = hexc("DA0000")
    cx, cy = 128, 80
    emblem = (Circle(cx - 7, cy, 20) - Circle(cx - 1, cy, 17)) | (Circle(cx + 7, cy, 20) - Circle(cx + 1, cy, 17))
    emblem = emblem | RoundRect(cx - 2.5, cy - 21, cx + 2.5, cy + 21, 2) | Polygon([(cx - 6, cy - 12), (cx, cy - 24),
                                                                                     (cx + 6, cy - 12)])
    c.fill(emblem - Rect(0, cy + 16, W, H), red)


def saudi(c):
    green = hexc("006C35")
    white = hexc("FFFFFF")
    c.fill(Rect(0, 0, W, H), green)
    # a flowing line stands for the script
    pts = [(56 + 4 * i, 62 - 10 * math.sin(i * 0.55) * (0.6 + 0.4 * math.cos(i * 0.21))) for i in range(37)]
    c.fill(Polyline(pts, 6), white)
    for x in (80, 112, 144, 176):
        c.fill(RoundRect(x - 2.5, 38, x + 2.5, 66, 2), white)
    c.fill(Circle(98, 40, 3.5) | Circle(160, 42, 3.5), white)
    # the sword
    c.fill(Polygon([(60, 104), (190, 100), (198, 104), (190, 108)]) | RoundRect(184, 96, 190, 112, 2) |
           RoundRect(190, 101, 212, 107, 3), white)


def europe(c):
    c.fill(Rect(0, 0, W, H), hexc("003399"))
    for i in range(12):
        a = math.radians(-90 + 30 * i)
        c.fill(Star(128 + 50 * math.cos(a), 80 + 50 * math.sin(a), 10, 4), hexc("FFCC00"))


def egypt(c):
    bands(c, [hexc("CE1126"), hexc("FFFFFF"), hexc("000000")])
    gold = hexc("C09300")
    c.push(0.3, 128 - 128 * 0.3, 80 - 128 * 0.3)
    c.fill(S.eagle(), gold)
    c.pop()


DRAW = {"Pakistan": pakistan, "India": india, "China": china, "Russia": russia, "Turkey": turkey, "Iran": iran,
        "SaudiArabia": saudi, "Europe": europe, "Egypt": egypt}


def flag_canvas(country, w=W, h=H):
    c = Canvas(w, h, w / float(W))
    DRAW[country](c)
    c.clip_to(FRAME)
    c.fill(FRAME.outline(3), with_alpha(hexc("000000"), 0.25))
    return c


SPRITES = [Sprite("Flag" + name, (W, H), (lambda n=name: flag_canvas(n)),
                  f"flag of {name}: profile flag picture {i + 1}, map, truck flags", group="flag", index=i + 1,
                  extra={"country": name})
           for i, name in enumerate(COUNTRIES)]


def manifest_section():
    return {}
