"""The game's colours and the few looks every sprite is built from (round button, bare icon, tile)."""
from raster import Canvas, Circle, Linear, Radial, Ring, RoundRect, hexc, shade, with_alpha

# The orange is the colour the welcome scene tints the logo to; the rest is a calm dark navy
# interface with bright accents that read well over a sunny road and at night.
ORANGE = hexc("FE6A00")
ORANGE_LIGHT = hexc("FF9A3D")
YELLOW = hexc("FFC21A")
GREEN = hexc("3DBE5A")
RED = hexc("E5383B")
BLUE = hexc("2D8CFF")
SKY = hexc("5EC8F2")
NAVY = hexc("16212C")
NAVY_MID = hexc("22323F")
NAVY_LIGHT = hexc("33495C")
GREY = hexc("8A98A6")
LIGHT = hexc("E8EDF2")
WHITE = hexc("FFFFFF")
BLACK = hexc("000000")
GOLD = hexc("F5B82E")
GOLD_DARK = hexc("C98A12")


def new(size=256, scale=None):
    w, h = (size, size) if isinstance(size, int) else size
    return Canvas(w, h, scale if scale is not None else w / 256.0)


def disc(c, accent=None, r=116.0):
    """The round on-screen button: a dark glassy disc with a light rim."""
    body = Circle(128, 128, r)
    c.shadow(body, dy=5, blur=12, alpha=0.45)
    c.fill(body, Linear(0, 128 - r, 0, 128 + r, [(0, with_alpha(NAVY_LIGHT, 0.92)), (1, with_alpha(NAVY, 0.92))]))
    c.fill(Ring(128, 128, r - 4, 6), with_alpha(WHITE, 0.30))
    if accent:
        c.fill(Ring(128, 128, r - 13, 5), with_alpha(accent, 0.9))
    # a faint highlight on the upper half keeps the disc from looking flat on a dark road
    c.fill(Circle(128, 128, r - 8) & Circle(128, 128 - r * 0.9, r * 1.1), with_alpha(WHITE, 0.06))


def glyph(c, shape, colour=WHITE, k=0.62, shadow=True):
    """Place a 256-box symbol scaled by k about the centre."""
    c.push(k, 128 * (1 - k), 128 * (1 - k))
    if shadow:
        c.fill(shape.move(0, 4 / k), (0, 0, 0, 1), opacity=0.35, soft=5 / k)
    c.fill(shape, colour)
    c.pop()


def button(shape, colour=WHITE, accent=None, size=256, k=0.6):
    c = new(size)
    disc(c, accent)
    glyph(c, shape, colour, k)
    return c


def icon(shape, colour=WHITE, size=256, k=0.86, outline=None):
    """A bare symbol with a soft shadow, for placing on the interface's own buttons."""
    c = new(size)
    c.push(k, 128 * (1 - k), 128 * (1 - k))
    c.fill(shape.move(0, 5), (0, 0, 0, 1), opacity=0.35, soft=9)
    if outline:
        c.fill(shape.grow(7), outline)
    c.fill(shape, colour)
    c.pop()
    return c


def tile(c, colour, r=44.0, inset=12.0):
    """A rounded square tile with a gentle top-light gradient."""
    box = RoundRect(inset, inset, 256 - inset, 256 - inset, r)
    c.shadow(box, dy=5, blur=12, alpha=0.4)
    c.fill(box, Linear(0, inset, 0, 256 - inset, [(0, shade(colour, 0.18)), (1, shade(colour, -0.18))]))
    c.fill(box.outline(4), with_alpha(WHITE, 0.18))


def badge(c, colour, r=100.0):
    body = Circle(128, 128, r)
    c.shadow(body, dy=5, blur=10, alpha=0.4)
    c.fill(body, Radial(110, 96, r * 1.6, [(0, shade(colour, 0.25)), (1, shade(colour, -0.2))]))
    c.fill(Ring(128, 128, r - 3, 6), with_alpha(WHITE, 0.5))
