"""The ten built-in driver pictures (made-up, stylised faces) and the company logos (abstract marks)."""
import math

from catalog import Sprite
from raster import (Arc, Canvas, Circle, Ellipse, Line, Linear, Polygon, Polyline, Radial, Rect, Ring, RoundRect,
                    Star, Union, hexc, shade, with_alpha)

FACE_CX, FACE_CY, FACE_RX, FACE_RY = 128.0, 120.0, 48.0, 58.0
FACE = Ellipse(FACE_CX, FACE_CY, FACE_RX, FACE_RY)
DARK = hexc("2B1D16")

SKIN = {
    "light": hexc("F6D2B8"), "fair": hexc("EEC6A0"), "olive": hexc("D6A77A"), "tan": hexc("C68B5E"),
    "brown": hexc("A0673F"), "deep": hexc("6E4127"),
}

# (background, skin, hair colour, hair style, shirt, extras)
DRIVERS = [
    ("FF8A3D", "tan", "1E1A18", "short", "2D6CDF", {"moustache"}),
    ("2BB3A3", "light", "6B3E1F", "long", "3DBE5A", {"lashes"}),
    ("FFC21A", "deep", "161210", "fade", "D93A3A", {"beard"}),
    ("5EC8F2", "fair", "141418", "bob", "7B4FD6", {"lashes"}),
    ("57B65F", "light", "D9A441", "cap", "55606B", {"stubble"}),
    ("B39DDB", "brown", "1E1A18", "scarf", "FF8A3D", {"lashes"}),
    ("2D5A8C", "olive", "2A1D14", "curly", "2E9E5B", {"glasses"}),
    ("E0605E", "deep", "120E0C", "bun", "FFC21A", {"lashes", "earrings"}),
    ("D9B98C", "fair", "BFC3C7", "side", "7A5236", {"beard", "glasses"}),
    ("F29BC0", "light", "C4562A", "ponytail", "1FA0A0", {"lashes", "freckles"}),
]

SCARF = hexc("2F6FD0")


def cap_top(rx=56, ry=54, cut=100):
    return Ellipse(128, 112, rx, ry) & Rect(0, 0, 256, cut)


def draw_driver(look):
    bg, skin_key, hair_hex, style, shirt_hex, extras = look
    skin = SKIN[skin_key]
    hair = hexc(hair_hex)
    shirt = hexc(shirt_hex)
    c = Canvas(256, 256, 1.0)
    bgc = hexc(bg)
    c.fill(Circle(128, 128, 126), Radial(100, 70, 220, [(0, shade(bgc, 0.25)), (1, shade(bgc, -0.15))]))

    # hair and scarf behind the head
    if style == "long":
        c.fill(RoundRect(68, 70, 188, 214, 52), hair)
    elif style == "ponytail":
        c.fill(Ellipse(190, 150, 26, 54).rotate(-18, 190, 150), shade(hair, -0.1))
    elif style == "bob":
        c.fill(RoundRect(68, 66, 188, 170, 46), hair)
    elif style == "scarf":
        c.fill(Ellipse(128, 126, 70, 82) | Polygon([(58, 150), (198, 150), (228, 256), (28, 256)]), SCARF)

    # body
    neck = RoundRect(108, 150, 148, 206, 16)
    c.fill(Ellipse(128, 268, 108, 84), shirt)
    c.fill(neck, shade(skin, -0.12))
    c.fill(Polygon([(104, 188), (128, 214), (152, 188), (158, 196), (128, 232), (98, 196)]), shade(shirt, -0.2))
    if style == "scarf":
        c.fill(Polygon([(70, 170), (186, 170), (206, 256), (50, 256)]) & Ellipse(128, 268, 108, 96), SCARF)
        c.fill(Polygon([(118, 176), (138, 176), (150, 256), (106, 256)]) & Ellipse(128, 268, 108, 96),
               shade(SCARF, -0.15))

    # head
    ears = Circle(80, 124, 11) | Circle(176, 124, 11)
    if style != "scarf":
        c.fill(ears, shade(skin, -0.08))
        if "earrings" in extras:
            c.fill(Circle(80, 140, 5) | Circle(176, 140, 5), hexc("FFD54A"))
    c.fill(FACE, skin)
    c.fill(FACE & Rect(0, 0, 256, 256), Linear(0, 60, 0, 180, [(0, with_alpha(hexc("FFFFFF"), 0.06)),
                                                               (1, with_alpha(hexc("000000"), 0.05))]))

    # facial hair
    if "beard" in extras:
        beard = (Ellipse(128, 126, 52, 62) - Ellipse(128, 112, 44, 50)) & Rect(0, 118, 256, 256)
        beard = beard | (Ellipse(128, 160, 30, 22) - Ellipse(128, 150, 18, 9))
        c.fill(beard, hair)
        c.fill(Ellipse(128, 146, 22, 7) - Rect(0, 148, 256, 256), hair)
    if "moustache" in extras:
        c.fill(Polygon([(104, 148), (128, 140), (152, 148), (146, 152), (128, 147), (110, 152)]).grow(3), hair)
    if "stubble" in extras:
        c.fill((Ellipse(128, 126, 50, 60) - Ellipse(128, 110, 44, 52)) & Rect(0, 124, 256, 256),
               with_alpha(shade(hair, -0.3), 0.28))

    # front hair
    if style == "short":
        c.fill(cap_top(54, 54, 92) | RoundRect(76, 84, 86, 122, 5) | RoundRect(170, 84, 180, 122, 5), hair)
    elif style == "fade":
        c.fill(cap_top(52, 52, 84), hair)
        c.fill((cap_top(54, 56, 112) - cap_top(52, 52, 84)) & Rect(0, 70, 256, 112), with_alpha(hair, 0.45))
    elif style == "long":
        c.fill((cap_top(56, 56, 96) - Polygon([(130, 64), (186, 92), (186, 130), (140, 96)])) |
               RoundRect(74, 84, 90, 170, 8), hair)
        c.fill(Polygon([(126, 62), (178, 70), (184, 120), (162, 96), (132, 90)]), hair)
    elif style == "bob":
        c.fill(cap_top(58, 56, 90) | RoundRect(70, 80, 90, 160, 10) | RoundRect(166, 80, 186, 160, 10), hair)
        c.fill(Rect(80, 80, 176, 92), hair)
    elif style == "cap":
        c.fill(RoundRect(78, 84, 92, 118, 6) | RoundRect(164, 84, 178, 118, 6), hair)
        red = hexc("D93A3A")
        c.fill(Ellipse(128, 96, 56, 44) & Rect(0, 40, 256, 92), red)
        c.fill(Ellipse(128, 94, 70, 13) & Rect(0, 88, 256, 110), shade(red, -0.25))
        c.fill(RoundRect(100, 60, 156, 82, 8), hexc("FFFFFF"))
        c.fill(Polygon([(112, 78), (128, 64), (144, 78)]), hexc("2D6CDF"))
    elif style == "scarf":
        c.fill((Ellipse(128, 124, 60, 72) - Ellipse(128, 126, 46, 58)) & Rect(0, 0, 256, 190), SCARF)
        c.fill(Ellipse(128, 78, 50, 22) & Rect(0, 0, 256, 86), shade(SCARF, 0.15))
    elif style == "curly":
        curls = Union(*[Circle(128 + 46 * math.cos(math.radians(a)), 100 + 40 * math.sin(math.radians(a)), 17)
                        for a in range(180, 361, 22)])
        c.fill(curls | cap_top(50, 50, 92), hair)
    elif style == "bun":
        c.fill(Circle(128, 52, 24) | cap_top(52, 54, 92), hair)
        c.fill(Ring(128, 52, 14, 3), shade(hair, 0.2))
    elif style == "side":
        c.fill((cap_top(54, 54, 90) | RoundRect(76, 84, 86, 124, 5) | RoundRect(170, 84, 180, 124, 5)) -
               Polygon([(96, 60), (104, 92), (92, 92)]), hair)
    elif style == "ponytail":
        c.fill(cap_top(54, 54, 92) | RoundRect(76, 84, 88, 130, 6), hair)
        c.fill(Polygon([(100, 66), (170, 74), (182, 110), (150, 88), (112, 86)]), hair)

    # eyes, brows, nose, mouth
    for ex in (108, 148):
        c.fill(Ellipse(ex, 124, 8, 9), hexc("FFFFFF"))
        c.fill(Circle(ex + 1, 125, 5.5), DARK)
        c.fill(Circle(ex + 3, 122, 1.8), hexc("FFFFFF"))
        if "lashes" in extras:
            c.fill(Arc(ex, 125, 9, 3, 200, 340), DARK)
    brow = shade(hair, -0.2) if hair_hex not in ("BFC3C7", "D9A441") else shade(hair, -0.35)
    c.fill(Line(98, 106, 118, 103, 5) | Line(138, 103, 158, 106, 5), brow)
    c.fill(Arc(128, 134, 8, 4, 30, 150), shade(skin, -0.25))
    mouth_y = 150 if "moustache" not in extras else 154
    c.fill(Arc(128, mouth_y - 8, 16, 5, 30, 150), hexc("9C2F3A"))
    c.fill(Circle(98, 140, 9) | Circle(158, 140, 9), with_alpha(hexc("FF6F6F"), 0.16))
    if "freckles" in extras:
        c.fill(Union(*[Circle(x, y, 1.8) for x, y in ((96, 134), (102, 138), (92, 139), (160, 134), (154, 138),
                                                      (164, 139))]), shade(skin, -0.3))
    if "glasses" in extras:
        frame = Ring(108, 124, 15, 4) | Ring(148, 124, 15, 4) | Line(122, 122, 134, 122, 4) | \
            Line(80, 120, 94, 122, 4) | Line(162, 122, 176, 120, 4)
        c.fill(Circle(108, 124, 14) | Circle(148, 124, 14), with_alpha(hexc("BFE6FF"), 0.25))
        c.fill(frame, hexc("1C2530"))

    c.clip_to(Circle(128, 128, 126))
    c.fill(Ring(128, 128, 124.5, 3), with_alpha(hexc("FFFFFF"), 0.6))
    return c


# ---------------------------------------------------------------------------------------------
# Company logos: a tile and a mark


def chevrons():
    return Union(*[Polyline([(72, 96 + 34 * i), (128, 60 + 34 * i), (184, 96 + 34 * i)], 20) for i in range(3)])


def hex_arrow():
    h = Polygon([(128 + 80 * math.cos(math.radians(60 * i + 30)), 128 + 80 * math.sin(math.radians(60 * i + 30)))
                 for i in range(6)])
    arrow = Polygon([(92, 150), (140, 102), (120, 102), (120, 86), (170, 86), (170, 136), (154, 136), (154, 116),
                     (106, 164)])
    return h - arrow


def waves():
    return Union(*[Polyline([(52 + 8 * j, 96 + 32 * i + 12 * math.sin(j * 0.8)) for j in range(20)], 14)
                   for i in range(3)])


def mountain_sun():
    return Circle(160, 92, 24) | Polygon([(40, 196), (104, 96), (136, 144), (160, 118), (216, 196)])


def wheel_mark():
    return (Circle(128, 128, 84) - Circle(128, 128, 62)) | Circle(128, 128, 20) | \
        Union(*[Line(128, 128, 128 + 70 * math.cos(math.radians(a)), 128 + 70 * math.sin(math.radians(a)), 12)
                for a in range(-90, 270, 72)])


def road_mark():
    return (Polygon([(96, 52), (160, 52), (212, 204), (44, 204)]) -
            Union(*[Rect(122, 64 + 40 * i, 134, 88 + 40 * i) for i in range(4)]))


def star_ring():
    return Ring(128, 128, 80, 14) | Star(128, 132, 52, 22)


def crescent_arrow():
    return Arc(128, 128, 70, 26, 110, 380) | Polygon([(178, 40), (214, 96), (150, 96)]).grow(3)


def diamonds():
    d = Polygon([(0, -34), (34, 0), (0, 34), (-34, 0)])
    return Union(*[d.move(128 + dx, 128 + dy) for dx, dy in ((0, -40), (-40, 0), (40, 0), (0, 40))])


def bars_mark():
    return Union(*[RoundRect(56 + 40 * i, 180 - 30 * i - 30, 84 + 40 * i, 196, 6) for i in range(4)])


def orbit_mark():
    return Circle(128, 128, 34) | Ellipse(128, 128, 90, 36).outline(12).rotate(-25, 128, 128)


def triangle_circle():
    return (Polygon([(128, 44), (214, 196), (42, 196)]).grow(4) - Circle(128, 146, 34)) | Circle(128, 146, 20)


COMPANIES = [
    (chevrons, "FE6A00", "FFFFFF"), (hex_arrow, "1F5FBF", "FFFFFF"), (waves, "16A3A3", "FFFFFF"),
    (mountain_sun, "2E7D4F", "FFE08A"), (wheel_mark, "2A2F36", "FFC21A"), (road_mark, "5E4AB8", "FFFFFF"),
    (star_ring, "C62828", "FFFFFF"), (crescent_arrow, "0E7C66", "FFFFFF"), (diamonds, "F2B705", "2A2F36"),
    (bars_mark, "0B5394", "7FD3FF"), (orbit_mark, "7A1F5C", "FFFFFF"), (triangle_circle, "263238", "FF7043"),
]


def draw_company(look):
    mark, bg, fg = look
    c = Canvas(256, 256, 1.0)
    tile = RoundRect(10, 10, 246, 246, 48)
    c.fill(tile, Linear(0, 10, 0, 246, [(0, shade(hexc(bg), 0.15)), (1, shade(hexc(bg), -0.2))]))
    c.fill(RoundRect(12, 12, 244, 244, 46).outline(4), with_alpha(hexc("FFFFFF"), 0.22))
    shape = mark().scale(0.86, 128, 128)
    c.fill(shape.move(0, 4), hexc("000000"), opacity=0.25, soft=8)
    c.fill(shape, hexc(fg))
    return c


SPRITES = [Sprite(f"Driver{i + 1}", (256, 256), (lambda s=look: draw_driver(s)),
                  f"built-in driver picture {i + 1} of the profile", group="driver", index=i + 1)
           for i, look in enumerate(DRIVERS)]
SPRITES += [Sprite(f"Company{i + 1}", (256, 256), (lambda s=look: draw_company(s)),
                   f"company logo {i + 1} of the profile", group="company", index=i + 1)
            for i, look in enumerate(COMPANIES)]


def manifest_section():
    return {}
