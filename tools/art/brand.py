"""The game's mark (a truck on a sweeping road), the application icon and the loading background.

The welcome scene tints the logo image towards orange while it fades in, so "Logo" is drawn in white
and light greys: the tint turns it into an orange mark with its detail intact. "LogoColour" is the
full-colour mark for places that show it untinted.
"""
import math

import symbols as S
from catalog import Sprite
from raster import (Canvas, Circle, Ellipse, Line, Linear, Polygon, Radial, Rect, Ring, RoundRect, Union, hexc,
                    shade, with_alpha)
from style import BLUE, NAVY, NAVY_LIGHT, ORANGE, ORANGE_LIGHT, WHITE, YELLOW

# Design box of the logo: 512 x 256 units, drawn at 1024 x 512 pixels.


OUTER = Ellipse(256, 190, 236, 40)
INNER = Ellipse(256, 172, 244, 40)


def road_band():
    """A swoosh of road under the wheels that rises towards both ends."""
    return OUTER - INNER


def _bottom(e, x):
    dx = (x - e.cx) / e.rx
    return e.cy + e.ry * math.sqrt(max(0.0, 1 - dx * dx))


def road_dashes():
    dashes = []
    for i in range(8):
        x = 70 + i * 53
        y = (_bottom(OUTER, x) + _bottom(INNER, x)) / 2
        slope = ((_bottom(OUTER, x + 1) + _bottom(INNER, x + 1)) - (_bottom(OUTER, x - 1) + _bottom(INNER, x - 1))) / 4
        dashes.append(RoundRect(x - 12, y - 2.5, x + 12, y + 2.5, 2.5).rotate(math.degrees(math.atan(slope)), x, y))
    return Union(*dashes)


DX = 30.0  # centres the truck and its speed lines in the box


def truck_parts():
    trailer = RoundRect(118, 66, 302, 168, 12)
    cab = Polygon([(312, 90), (362, 90), (394, 128), (398, 176), (312, 176)]).grow(8)
    window = Polygon([(326, 100), (358, 100), (382, 130), (326, 130)]).grow(2)
    chassis = RoundRect(118, 164, 410, 182, 7)
    wheel_pos = [(156, 186), (206, 186), (362, 186)]
    wheels = Union(*[Circle(x, y, 23) for x, y in wheel_pos])
    hubs = Union(*[Circle(x, y, 9) for x, y in wheel_pos])
    stripe = RoundRect(130, 132, 290, 144, 6)
    speed = Union(*[RoundRect(40 + 14 * i, 86 + 30 * i, 102, 98 + 30 * i, 6) for i in range(3)])
    light = RoundRect(396, 148, 410, 162, 4)
    parts = (trailer, cab, window, chassis, wheels, hubs, stripe, speed, light)
    return tuple(p.move(DX, 0) for p in parts)


def draw_logo(colour):
    c = Canvas(1024, 512, 2.0)
    trailer, cab, window, chassis, wheels, hubs, stripe, speed, light = truck_parts()
    body = trailer | cab | chassis
    gap = wheels.grow(6)
    if colour:
        road, dash = hexc("2E3B47"), YELLOW
        trailer_col, cab_col, detail, wheel_col, hub_col = hexc("2F5F8F"), ORANGE, WHITE, hexc("1A2128"), hexc("C8D1DA")
        speed_col = ORANGE_LIGHT
    else:
        g = lambda v: (v, v, v, 1.0)  # noqa: E731
        road, dash = g(0.62), WHITE
        trailer_col, cab_col, detail, wheel_col, hub_col = WHITE, g(0.86), g(0.55), g(0.42), WHITE
        speed_col = g(0.86)
    whole = body | wheels | road_band() | speed
    c.fill(whole.move(0, 5), (0, 0, 0, 1), opacity=0.28, soft=10)
    c.fill(road_band(), road)
    c.fill(road_dashes() & road_band(), dash)
    c.fill(speed, speed_col)
    c.fill(trailer - gap, trailer_col)
    c.fill(stripe, cab_col if colour else detail)
    c.fill((cab | chassis) - trailer - gap, cab_col)
    c.fill(chassis - gap, detail if not colour else hexc("1A2128"))
    c.fill(window, detail if not colour else hexc("BFE6FF"))
    c.fill(light, YELLOW if colour else WHITE)
    c.fill(wheels, wheel_col)
    c.fill(hubs, hub_col)
    return c


def app_icon():
    c = Canvas(512, 512, 2.0)
    tile = RoundRect(8, 8, 248, 248, 54)
    c.fill(tile, Linear(0, 8, 0, 248, [(0, ORANGE_LIGHT), (1, shade(ORANGE, -0.18))]))
    c.fill(Ellipse(128, 300, 170, 90) & tile, with_alpha(NAVY, 0.35))
    k = 0.56
    c.push(k, 128 - 256 * k, 128 - 128 * k - 4)
    trailer, cab, window, chassis, wheels, hubs, stripe, speed, light = truck_parts()
    gap = wheels.grow(6)
    c.fill((trailer | cab | chassis | wheels).move(0, 5), (0, 0, 0, 1), opacity=0.3, soft=10)
    c.fill(trailer - gap, WHITE)
    c.fill(stripe, ORANGE)
    c.fill((cab | chassis) - trailer - gap, NAVY)
    c.fill(window, hexc("BFE6FF"))
    c.fill(light, YELLOW)
    c.fill(speed, WHITE)
    c.fill(wheels, hexc("1A2128"))
    c.fill(hubs, hexc("C8D1DA"))
    c.pop()
    c.fill(RoundRect(10, 10, 246, 246, 52).outline(4), with_alpha(WHITE, 0.3))
    return c


def loading_background():
    w, h = 1280, 720
    c = Canvas(w, h, 1.0)
    horizon = 430
    c.fill(Rect(0, 0, w, horizon + 2), Linear(0, 0, 0, horizon, [(0, hexc("0F1A2B")), (0.55, hexc("2B3F66")),
                                                                (0.85, hexc("C8643A")), (1, hexc("FFB15C"))]))
    c.fill(Circle(880, horizon - 10, 70), Radial(880, horizon - 10, 70, [(0, hexc("FFF1C2")), (1, hexc("FFC766"))]))
    c.fill(Circle(880, horizon - 10, 150), with_alpha(hexc("FFC766"), 0.25), soft=120)
    far = [(0, horizon)] + [(x, horizon - 40 - 36 * abs(math.sin(x * 0.011)) - 20 * abs(math.sin(x * 0.027 + 1)))
                            for x in range(0, w + 1, 20)] + [(w, horizon)]
    c.fill_scan([far], hexc("3A3552"))
    near = [(0, horizon + 2)] + [(x, horizon - 12 - 18 * abs(math.sin(x * 0.007 + 2))) for x in range(0, w + 1, 20)] + \
        [(w, horizon + 2)]
    c.fill_scan([near], hexc("2A2A40"))
    c.fill_scan([[(0, horizon), (w, horizon), (w, h), (0, h)]],
                Linear(0, horizon, 0, h, [(0, hexc("24303F")), (1, hexc("121A22"))]))
    vx = 620
    c.fill_scan([[(vx - 6, horizon), (vx + 6, horizon), (vx + 520, h), (vx - 520, h)]], hexc("39434E"))
    c.fill_scan([[(vx - 4, horizon), (vx + 4, horizon), (vx + 470, h), (vx - 470, h)]], hexc("2C343D"))
    for sgn in (-1, 1):
        c.fill_scan([[(vx + sgn * 4, horizon), (vx + sgn * 6, horizon), (vx + sgn * 480, h), (vx + sgn * 450, h)]],
                    hexc("D8DEE4"))
    # centre dashes, longer towards the viewer
    t = 0.02
    while t < 1.0:
        t2 = t + 0.05 + t * 0.08
        y0, y1 = horizon + (h - horizon) * t, horizon + (h - horizon) * min(t2, 1.0)
        w0, w1 = 1 + 9 * t, 1 + 9 * min(t2, 1.0)
        c.fill_scan([[(vx - w0, y0), (vx + w0, y0), (vx + w1, y1), (vx - w1, y1)]], YELLOW)
        t = t2 + 0.04 + t * 0.1
    c.fill(Rect(0, 0, w, h), Radial(640, 360, 900, [(0, (0, 0, 0, 0)), (0.6, (0, 0, 0, 0)), (1, (0, 0, 0, 0.45))]))
    return c


SPRITES = [
    Sprite("Logo", (1024, 512), lambda: draw_logo(False),
           "welcome scene logo (`Logo`): white and greys, tinted orange as it fades in"),
    Sprite("LogoColour", (1024, 512), lambda: draw_logo(True), "the full-colour mark: menu header, about us"),
    Sprite("AppIcon", (512, 512), app_icon, "application and window icon"),
    Sprite("LoadingBackground", (1280, 720), loading_background,
           "background of the loading, privacy, headphone and about-us panels"),
]


def manifest_section():
    return {}
