"""Pictures of the driving controls' layout for the settings screen (one per steering scheme and
control side), and the picture of a job card."""
import symbols as S
from catalog import Sprite
from raster import Canvas, Circle, Ellipse, Line, Linear, Polygon, Rect, Ring, RoundRect, hexc, with_alpha
from style import GREEN, NAVY, NAVY_LIGHT, ORANGE, RED, WHITE, YELLOW

# The picture is a phone screen seen in landscape: 512 x 256 pixels, screen inset by a bezel.
SCREEN = (20, 20, 492, 236)


def mini_disc(c, x, y, r, colour=WHITE, fill=None):
    c.fill(Circle(x, y, r), fill or with_alpha(NAVY, 0.85))
    c.fill(Ring(x, y, r - 1.5, 3), colour)


def symbol_at(c, shape, x, y, size, colour=WHITE):
    k = size / 256.0
    c.push(k, x - 128 * k, y - 128 * k)
    c.fill(shape, colour)
    c.pop()


def layout(scheme, side):
    c = Canvas(512, 256, 1.0)
    body = RoundRect(4, 4, 508, 252, 36)
    c.fill(body.move(0, 3), hexc("000000"), opacity=0.35, soft=8)
    c.fill(body, hexc("1A1F25"))
    scr = RoundRect(*SCREEN, 16)
    c.fill(scr, Linear(0, 20, 0, 236, [(0, hexc("6FB7E8")), (0.45, hexc("BFE3F7")), (0.46, hexc("7C8B77")),
                                       (1, hexc("4E5A4C"))]))
    c.fill(Polygon([(226, 124), (286, 124), (420, 236), (92, 236)]), hexc("3B4148"))
    c.fill(Polygon([(254, 124), (258, 124), (262, 236), (250, 236)]), with_alpha(YELLOW, 0.8))
    # the truck from behind, in the middle of the road
    c.fill(RoundRect(226, 142, 286, 200, 6), hexc("E8EDF2"))
    c.fill(RoundRect(230, 196, 242, 206, 3) | RoundRect(270, 196, 282, 206, 3), hexc("1A1F25"))
    c.fill(Rect(232, 190, 240, 194) | Rect(272, 190, 280, 194), RED)
    # minimap and top buttons stay put
    mini_disc(c, 62, 62, 30, WHITE, with_alpha(hexc("23435E"), 0.9))
    for i in range(4):
        mini_disc(c, 330 + 40 * i, 44, 14)
    left = side == "Left"
    # steering on the control side, pedals on the other (as the driving screen places them)
    steer_x0 = 40 if left else 472
    pedal_x = 472 if left else 40
    sgn = 1 if left else -1
    if scheme == "Arrows":
        for i, shape in enumerate((S.arrow_left(), S.arrow_right())):
            x = steer_x0 + sgn * (26 + 56 * i) if left else steer_x0 + sgn * (26 + 56 * (1 - i))
            mini_disc(c, x, 200, 24)
            symbol_at(c, shape, x, 200, 26)
    elif scheme == "Steering":
        x = steer_x0 + sgn * 60
        c.fill(Ring(x, 184, 38, 10), hexc("2A3138"))
        c.fill(Ring(x, 184, 38, 10) & Rect(0, 0, 512, 160), ORANGE)
        c.fill(Line(x - 36, 182, x + 36, 182, 8) | Circle(x, 184, 10), hexc("2A3138"))
    else:  # tilt
        x = 256 + (-150 if left else 150)
        symbol_at(c, S.tilt(), x, 120, 70, with_alpha(WHITE, 0.9))
    # gas pedal at the far edge of the other side, hand brake next to it (beside the steering for tilt)
    c.fill(RoundRect(pedal_x - 18, 160, pedal_x + 18, 224, 8), hexc("4A5560"))
    c.fill(RoundRect(pedal_x - 12, 168, pedal_x + 12, 216, 5) - RoundRect(pedal_x - 8, 176, pedal_x + 8, 180, 2)
           - RoundRect(pedal_x - 8, 188, pedal_x + 8, 192, 2) - RoundRect(pedal_x - 8, 200, pedal_x + 8, 204, 2), GREEN)
    if scheme == "Tilt":
        hb_x = steer_x0 + sgn * 26
    else:
        hb_x = pedal_x - sgn * 60
    mini_disc(c, hb_x, 200, 22, RED)
    symbol_at(c, S.handbrake(), hb_x, 200, 30, hexc("FF6B6B"))
    c.fill(scr.outline(2), with_alpha(WHITE, 0.2))
    return c


def job_image():
    c = Canvas(256, 160, 1.0)
    box = RoundRect(2, 2, 254, 158, 16)
    c.fill(box, Linear(0, 0, 0, 160, [(0, hexc("FFB561")), (0.55, hexc("FFE2B0")), (0.56, hexc("C7A66F")),
                                      (1, hexc("8E7446"))]))
    c.fill(Circle(190, 70, 22), with_alpha(hexc("FFF6D8"), 0.9))
    c.fill(Polygon([(0, 90), (50, 62), (90, 84), (140, 58), (200, 88), (256, 70), (256, 92), (0, 92)]),
           with_alpha(hexc("B9895A"), 0.8))
    c.fill(Rect(0, 118, 256, 146), hexc("4A4F55"))
    c.fill(Rect(0, 130.5, 256, 133.5) - Rect(40, 0, 64, 160) - Rect(110, 0, 134, 160) - Rect(180, 0, 204, 160),
           hexc("FFD54A"))
    c.push(0.62, 128 - 128 * 0.62 + 4, 52 - 128 * 0.62 + 34)
    c.fill(S.truck_side(), NAVY)
    c.fill(RoundRect(24, 70, 150, 170, 10) - Circle(60, 190, 28) - Circle(110, 190, 28), ORANGE)
    c.pop()
    c.clip_to(box)
    return c


SPRITES = []
for scheme, field in (("Arrows", "ArrowsSidesHolder"), ("Steering", "SteeringSidesHolder"), ("Tilt", "TiltSidesHolder")):
    for side in ("Left", "Right"):
        SPRITES.append(Sprite(f"ControlLayout{scheme}{side}", (512, 256), (lambda s=scheme, d=side: layout(s, d)),
                              f"settings: layout of the \"{scheme}\" controls, child \"{side}\" of `{field}`"))
SPRITES.append(Sprite("JobImage", (256, 160), job_image, "job picture of a job button (\"JobImageP\")"))


def manifest_section():
    return {}
