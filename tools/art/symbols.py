"""One-colour symbols as shapes in a 256 x 256 design box (the symbol keeps to about 36..220).

Each function returns a shape, so the same symbol can be filled white on a button, tinted, outlined
or given a shadow. Multi-colour pictures are drawn in icons.py on top of these.
"""
import math

from raster import (Arc, Circle, Ellipse, Line, Pie, Polygon, Polyline, Rect, RegularPolygon, Ring,
                    RoundRect, Star, Union)

C = 128.0


def pause():
    return RoundRect(78, 58, 114, 198, 10) | RoundRect(142, 58, 178, 198, 10)


def play():
    return Polygon([(92, 56), (200, 128), (92, 200)]).grow(10)


def home():
    roof = Polygon([(128, 42), (222, 126), (198, 126), (198, 212), (150, 212), (150, 158), (106, 158),
                    (106, 212), (58, 212), (58, 126), (34, 126)])
    return roof.grow(4)


def restart():
    ring = Arc(128, 134, 70, 26, -30, 250)
    head = Polygon([(150, 28), (206, 74), (140, 96)]).grow(3)
    return ring | head


def back():
    return Line(64, 128, 196, 128, 28) | Polyline([(120, 64), (60, 128), (120, 192)], 28)


def forward():
    return back().flip_x(128)


def arrow_left():
    return Polygon([(176, 52), (70, 128), (176, 204)]).grow(12)


def arrow_right():
    return Polygon([(80, 52), (186, 128), (80, 204)]).grow(12)


def arrow_up():
    return Polygon([(128, 44), (210, 130), (160, 130), (160, 210), (96, 210), (96, 130), (46, 130)]).grow(6)


def close():
    return Line(70, 70, 186, 186, 30) | Line(186, 70, 70, 186, 30)


def check():
    return Polyline([(58, 132), (106, 180), (200, 80)], 30)


def plus():
    return Line(128, 60, 128, 196, 30) | Line(60, 128, 196, 128, 30)


def minus():
    return Line(60, 128, 196, 128, 30)


def gear(teeth=8):
    body = Circle(128, 128, 62)
    parts = [body]
    for i in range(teeth):
        parts.append(RoundRect(113, 34, 143, 80, 6).rotate(360.0 * i / teeth, 128, 128))
    return Union(*parts) - Circle(128, 128, 28)


def person():
    return Circle(128, 82, 42) | (Ellipse(128, 214, 86, 84) & Rect(0, 100, 256, 214))


def star():
    return Star(128, 134, 92, 40).grow(6)


def speech():
    bubble = RoundRect(40, 48, 216, 172, 34) | Polygon([(78, 160), (118, 160), (70, 214)])
    dots = Circle(88, 110, 13) | Circle(128, 110, 13) | Circle(168, 110, 13)
    return bubble - dots


def mail():
    env = RoundRect(36, 66, 220, 190, 14)
    flap = Polyline([(44, 78), (128, 140), (212, 78)], 14)
    return env - flap


def power():
    return Arc(128, 138, 70, 24, -60, 240) | Line(128, 40, 128, 120, 24)


def lock():
    shackle = Arc(128, 104, 46, 24, 180, 360) | Line(82, 104, 82, 124, 24) | Line(174, 104, 174, 124, 24)
    body = RoundRect(56, 116, 200, 222, 18)
    hole = Circle(128, 156, 16) | Polygon([(120, 162), (136, 162), (142, 196), (114, 196)])
    return (shackle | body) - hole


def unlock():
    shackle = Arc(172, 92, 42, 22, 180, 350) | Line(130, 92, 130, 124, 22)
    body = RoundRect(48, 118, 184, 222, 18)
    hole = Circle(116, 158, 15) | Polygon([(108, 164), (124, 164), (130, 196), (102, 196)])
    return (shackle | body) - hole


def pin():
    head = Circle(128, 98, 64)
    tip = Polygon([(76, 130), (180, 130), (128, 226)])
    return (head | tip) - Circle(128, 98, 26)


def monitor():
    screen = RoundRect(34, 50, 222, 172, 14) - RoundRect(50, 64, 206, 156, 4)
    stand = Polygon([(112, 172), (144, 172), (152, 204), (104, 204)]) | RoundRect(82, 198, 174, 212, 6)
    return screen | stand


def gamepad():
    pad = RoundRect(34, 84, 222, 178, 46) | Circle(74, 168, 34) | Circle(182, 168, 34)
    cross = Rect(62, 122, 102, 136) | Rect(75, 109, 89, 149)
    buttons = Circle(170, 114, 10) | Circle(190, 134, 10)
    return pad - cross - buttons


def speaker():
    box = Polygon([(40, 100), (80, 100), (130, 56), (130, 200), (80, 156), (40, 156)]).grow(4)
    return box | Arc(134, 128, 40, 16, -45, 45) | Arc(134, 128, 74, 16, -45, 45)


def muted():
    box = Polygon([(40, 100), (80, 100), (130, 56), (130, 200), (80, 156), (40, 156)]).grow(4)
    return box | Line(160, 100, 212, 156, 16) | Line(212, 100, 160, 156, 16)


def shield():
    outer = Polygon([(128, 34), (210, 66), (204, 140), (128, 224), (52, 140), (46, 66)]).grow(6)
    return outer - Polyline([(88, 128), (118, 158), (170, 100)], 20)


def info():
    return (Circle(128, 128, 94) - Circle(128, 82, 15)) - RoundRect(114, 110, 142, 186, 8)


def reset():
    a = Arc(128, 128, 74, 22, 200, 330) | Polygon([(196, 70), (214, 126), (160, 118)]).grow(2)
    b = Arc(128, 128, 74, 22, 20, 150) | Polygon([(60, 186), (42, 130), (96, 138)]).grow(2)
    return a | b


def billboard():
    board = RoundRect(30, 48, 226, 150, 10) - RoundRect(46, 62, 210, 136, 3)
    posts = Rect(82, 150, 98, 216) | Rect(158, 150, 174, 216)
    pic = Polygon([(60, 128), (98, 88), (124, 114), (146, 96), (196, 128)])
    return board | posts | pic


def headphones():
    band = Arc(128, 136, 80, 20, 180, 360)
    cups = RoundRect(36, 130, 80, 212, 16) | RoundRect(176, 130, 220, 212, 16)
    return band | cups | Line(48, 136, 48, 150, 20) | Line(208, 136, 208, 150, 20)


def globe():
    g = Ring(128, 128, 86, 14) | Ellipse(128, 128, 40, 86).outline(12) | Line(128, 44, 128, 212, 12)
    return g | Line(44, 128, 212, 128, 12) | (Line(60, 86, 196, 86, 10) | Line(60, 170, 196, 170, 10))


def male():
    ring = Ring(108, 148, 52, 22)
    return ring | Line(146, 110, 196, 60, 22) | Polyline([(150, 58), (198, 58), (198, 106)], 22)


def female():
    ring = Ring(128, 100, 56, 22)
    return ring | Line(128, 156, 128, 222, 22) | Line(96, 192, 160, 192, 22)


def camera():
    body = RoundRect(34, 80, 222, 200, 22) | RoundRect(90, 58, 166, 90, 10)
    return body - Circle(128, 140, 44) | Circle(128, 140, 28) | (Circle(192, 106, 9) - Circle(192, 106, 0))


def video_camera():
    body = RoundRect(30, 82, 170, 180, 20)
    lens = Polygon([(172, 116), (224, 86), (224, 176), (172, 146)]).grow(4)
    return body | lens


def gallery():
    frame = RoundRect(34, 52, 222, 204, 16) - RoundRect(50, 68, 206, 188, 4)
    hills = Polygon([(50, 188), (104, 118), (140, 160), (166, 134), (206, 188)])
    return frame | hills | Circle(164, 100, 16)


def pencil():
    body = Polygon([(60, 172), (164, 68), (196, 100), (92, 204)])
    tip = Polygon([(52, 182), (84, 212), (40, 222)])
    return (body | tip | Polygon([(172, 60), (190, 42), (222, 74), (204, 92)]).grow(6)).rotate(0, 128, 128)


def eagle():
    wings = Polygon([(128, 118), (88, 80), (30, 62), (66, 96), (40, 100), (80, 120), (60, 130), (106, 140),
                     (118, 178), (128, 200), (138, 178), (150, 140), (196, 130), (176, 120), (216, 100),
                     (190, 96), (226, 62), (168, 80)])
    head = Circle(128, 108, 16)
    return wings.grow(2) | head


def sun(r=40, rays=8):
    parts = [Circle(128, 128, r)]
    for i in range(rays):
        a = math.radians(360.0 * i / rays)
        parts.append(Line(128 + (r + 22) * math.cos(a), 128 + (r + 22) * math.sin(a),
                          128 + (r + 48) * math.cos(a), 128 + (r + 48) * math.sin(a), 16))
    return Union(*parts)


def moon():
    return Circle(124, 128, 78) - Circle(166, 100, 66)


def cloud(dx=0.0, dy=0.0, k=1.0):
    c = Circle(96, 138, 38) | Circle(140, 112, 52) | Circle(184, 146, 32) | RoundRect(58, 138, 216, 178, 20)
    return c.scale(k, 128, 128).move(dx, dy)


def rain():
    drops = Union(*[Line(86 + 36 * i, 186, 74 + 36 * i, 216, 12) for i in range(4)])
    return cloud(0, -30) | drops


def heavy_rain():
    drops = Union(*[Line(74 + 28 * i, 176, 58 + 28 * i, 226, 11) for i in range(5)])
    return cloud(0, -34) | drops


def storm():
    bolt = Polygon([(136, 150), (98, 206), (126, 206), (112, 246), (164, 184), (134, 184), (152, 150)])
    return (cloud(0, -36) - bolt.grow(8)) | bolt


def fog():
    return Union(*[Line(52 + (i % 2) * 18, 84 + 34 * i, 204 - (1 - i % 2) * 18, 84 + 34 * i, 16) for i in range(4)])


def snowflake():
    parts = []
    for i in range(6):
        a = 60.0 * i
        arm = Line(128, 128, 128, 42, 14) | Line(128, 72, 106, 54, 10) | Line(128, 72, 150, 54, 10)
        parts.append(arm.rotate(a, 128, 128))
    return Union(*parts)


def snow():
    flakes = Circle(92, 202, 10) | Circle(128, 214, 10) | Circle(164, 202, 10)
    return cloud(0, -34) | flakes


def horizon_sun(up=True):
    half = Circle(128, 160, 46) - Rect(0, 160, 256, 256)
    rays = Union(*[Line(128 + 62 * math.cos(math.radians(a)), 160 - 62 * math.sin(math.radians(a)),
                        128 + 84 * math.cos(math.radians(a)), 160 - 84 * math.sin(math.radians(a)), 12)
                   for a in (20, 60, 120, 160)])
    ground = Line(36, 176, 220, 176, 14)
    if up:
        arrow = Polygon([(128, 196), (152, 228), (104, 228)]).grow(2)
    else:
        arrow = Polygon([(128, 232), (152, 200), (104, 200)]).grow(2)
    return half | rays | ground | arrow


def flower():
    petals = Union(*[Circle(128 + 40 * math.cos(math.radians(a)), 106 + 40 * math.sin(math.radians(a)), 26)
                     for a in range(0, 360, 72)])
    return (petals - Circle(128, 106, 20)) | Circle(128, 106, 14) | Line(128, 150, 128, 224, 12) | \
        Ellipse(156, 190, 26, 12).rotate(-30, 156, 190)


def leaf():
    body = (Circle(150, 150, 90) & Circle(80, 80, 90))
    return body - Line(60, 196, 176, 80, 10) | Line(46, 210, 110, 146, 12)


def horn():
    cone = Polygon([(70, 104), (190, 58), (200, 58), (200, 198), (190, 198), (70, 152)]).grow(4)
    return cone | RoundRect(36, 96, 80, 160, 10) | RoundRect(196, 50, 214, 206, 8)


def headlight():
    return Ellipse(96, 128, 50, 62) - Rect(96, 0, 256, 256) | RoundRect(88, 66, 112, 190, 4)


def low_beam():
    rays = Union(*[Line(136, 88 + 28 * i, 212, 110 + 28 * i, 14) for i in range(4)])
    return headlight() | rays


def high_beam():
    rays = Union(*[Line(136, 82 + 30 * i, 212, 82 + 30 * i, 14) for i in range(4)])
    return headlight() | rays


def lights_off():
    return headlight() | Line(128, 92, 212, 164, 14) | Line(212, 92, 128, 164, 14)


def hazard():
    outer = Polygon([(128, 40), (222, 204), (34, 204)]).grow(10)
    inner = Polygon([(128, 70), (196, 190), (60, 190)])
    tri = Polygon([(128, 106), (166, 172), (90, 172)]).grow(6)
    return (outer - inner) | (tri - Polygon([(128, 128), (144, 158), (112, 158)]))


def mirror():
    """A truck's side mirror: a tall glass on an arm that reaches back to the cab."""
    glass = RoundRect(64, 40, 150, 206, 26)
    shine = Line(88, 80, 126, 62, 10) | Line(86, 112, 130, 90, 10)
    arm = Polyline([(150, 96), (208, 96), (208, 220)], 18) | Line(150, 164, 208, 164, 14)
    return (glass - shine) | arm


def seat_belt():
    head = Circle(112, 58, 26)
    seat = Polyline([(70, 96), (80, 180), (160, 184), (180, 226)], 34)
    belt = Line(150, 92, 84, 200, 16)
    return head | (seat - belt.grow(8)) | belt | Circle(150, 92, 12)


def engine():
    block = Polygon([(66, 88), (176, 88), (176, 110), (206, 110), (206, 90), (226, 90), (226, 180),
                     (206, 180), (206, 162), (184, 162), (160, 196), (90, 196), (70, 172), (46, 172),
                     (46, 186), (30, 186), (30, 106), (46, 106), (46, 124), (66, 124)])
    top = RoundRect(96, 60, 150, 76, 4) | Rect(116, 70, 130, 92)
    return (block.grow(3) - Polygon([(112, 112), (140, 112), (126, 136), (146, 136), (108, 178), (118, 146),
                                      (100, 146)])) | top


def fuel():
    pump = RoundRect(54, 46, 156, 218, 14) - RoundRect(72, 66, 138, 112, 6)
    base = RoundRect(42, 204, 168, 222, 6)
    hose = Polyline([(156, 120), (184, 120), (196, 136), (196, 186), (206, 198), (216, 186), (216, 96),
                     (190, 70)], 12)
    return pump | base | hose


def note():
    heads = Ellipse(84, 182, 30, 22).rotate(-20, 84, 182) | Ellipse(186, 160, 30, 22).rotate(-20, 186, 160)
    stems = Rect(102, 60, 116, 180) | Rect(204, 40, 218, 158)
    beam = Polygon([(102, 60), (218, 36), (218, 70), (102, 94)])
    return heads | stems | beam


def note_off():
    return (note() - Line(44, 44, 212, 212, 34)) | Line(44, 44, 212, 212, 16)


def next_track():
    return Polygon([(50, 64), (124, 128), (50, 192)]).grow(6) | Polygon([(124, 64), (190, 128), (124, 192)]).grow(6) \
        | RoundRect(190, 60, 212, 196, 6)


def prev_track():
    return next_track().flip_x(128)


def playlist():
    lines = Union(*[RoundRect(36, 60 + 36 * i, 150, 78 + 36 * i, 8) for i in range(4)])
    n = Ellipse(176, 184, 26, 20).rotate(-20, 176, 184) | Rect(190, 72, 204, 184) | \
        Polygon([(190, 72), (226, 90), (226, 114), (190, 98)])
    return lines | n


def map_fold():
    return Polygon([(34, 70), (94, 48), (162, 72), (222, 50), (222, 188), (162, 210), (94, 186), (34, 208)]) - \
        (Line(94, 62, 94, 176, 8) | Line(162, 86, 162, 198, 8))


def expand():
    c = []
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        cx, cy = 128 - 80 * sx, 128 - 80 * sy
        c.append(Polyline([(cx, cy + 50 * sy), (cx, cy), (cx + 50 * sx, cy)], 22))
    return Union(*c)


def speedometer():
    dial = Arc(128, 150, 86, 22, 180, 360)
    ticks = Union(*[Line(128 + 56 * math.cos(math.radians(a)), 150 + 56 * math.sin(math.radians(a)),
                         128 + 66 * math.cos(math.radians(a)), 150 + 66 * math.sin(math.radians(a)), 10)
                    for a in range(200, 350, 30)])
    needle = Line(128, 150, 176, 96, 14) | Circle(128, 150, 18)
    return dial | ticks | needle | RoundRect(58, 184, 198, 200, 8)


def scissors():
    rings = Ring(74, 174, 28, 16) | Ring(182, 174, 28, 16)
    blades = Polygon([(92, 150), (176, 40), (186, 48), (116, 160)]) | Polygon([(164, 150), (80, 40), (70, 48),
                                                                                (140, 160)])
    return rings | blades.grow(3)


def road():
    left = Polygon([(30, 220), (100, 40), (116, 40), (62, 220)])
    right = Polygon([(226, 220), (156, 40), (140, 40), (194, 220)])
    dashes = Union(*[Polygon([(122 - 3 * i, 56 + 50 * i), (134 + 3 * i, 56 + 50 * i), (136 + 4 * i, 86 + 50 * i),
                              (120 - 4 * i, 86 + 50 * i)]) for i in range(4)])
    return left | right | dashes


def toll():
    booth = RoundRect(30, 70, 94, 214, 8) - RoundRect(44, 88, 80, 128, 4)
    roof = RoundRect(20, 52, 104, 72, 6)
    bar = RoundRect(94, 118, 232, 138, 10)
    return booth | roof | bar | Circle(94, 128, 16)


def police():
    badge = Polygon([(128, 32), (212, 64), (204, 146), (128, 226), (52, 146), (44, 64)]).grow(4)
    return badge - Star(128, 124, 54, 24).grow(2)


def stop_sign():
    octa = RegularPolygon(128, 128, 100, 8, start_deg=22.5)
    return octa - RoundRect(62, 112, 194, 144, 6)


def tick_circle():
    return Circle(128, 128, 100) - Polyline([(78, 132), (114, 168), (182, 96)], 26)


def cross_circle():
    return Circle(128, 128, 100) - (Line(88, 88, 168, 168, 26) | Line(168, 88, 88, 168, 26))


def alert_circle():
    return Circle(128, 128, 100) - RoundRect(114, 62, 142, 146, 12) - Circle(128, 180, 16)


def steering_wheel():
    rim = Ring(128, 128, 90, 26)
    hub = Circle(128, 128, 28)
    spokes = Line(40, 120, 216, 120, 24) | Polygon([(112, 130), (144, 130), (150, 214), (106, 214)])
    return rim | hub | spokes


def pedal(wide=False):
    x0, x1 = (52, 204) if wide else (74, 182)
    plate = RoundRect(x0, 36, x1, 220, 24)
    ribs = Union(*[RoundRect(x0 + 18, 62 + 30 * i, x1 - 18, 76 + 30 * i, 7) for i in range(5)])
    return plate - ribs


def handbrake():
    ring = Ring(128, 128, 64, 18)
    left = Arc(128, 128, 96, 16, 130, 230)
    right = Arc(128, 128, 96, 16, -50, 50)
    p = (Rect(106, 94, 124, 166) | (Circle(136, 114, 26) - Rect(0, 0, 118, 256))) - \
        (Circle(136, 114, 9) - Rect(0, 0, 124, 256)) - Rect(124, 105, 136, 123)
    return ring | left | right | p


def phone(tilt=0.0):
    body = RoundRect(52, 84, 204, 172, 16) - RoundRect(70, 96, 186, 160, 4)
    return body.rotate(tilt, 128, 128)


def tilt():
    arcs = Arc(128, 128, 104, 14, 200, 240) | Arc(128, 128, 104, 14, 20, 60)
    heads = Polygon([(36, 112), (44, 78), (66, 104)]).grow(2) | Polygon([(220, 144), (212, 178), (190, 152)]).grow(2)
    return phone(-18) | arcs | heads


def arrows_pair():
    return Polygon([(110, 70), (40, 128), (110, 186)]).grow(8) | Polygon([(146, 70), (216, 128), (146, 186)]).grow(8)


def three_sixty():
    orbit = Ellipse(128, 150, 96, 40).outline(16) - Rect(112, 176, 152, 200)
    head = Polygon([(150, 170), (176, 190), (150, 206)]).grow(3)
    cube = Polygon([(128, 52), (172, 74), (172, 126), (128, 148), (84, 126), (84, 74)])
    return orbit | head | (cube - (Line(128, 96, 128, 146, 6) | Line(86, 76, 128, 98, 6) | Line(170, 76, 128, 98, 6)))


def wrench():
    handle = Line(68, 188, 156, 100, 30)
    head = Circle(170, 86, 44) - Polygon([(170, 86), (200, 40), (240, 70)]).grow(8)
    return handle | head | Circle(68, 188, 22)


def weight():
    bell = Circle(128, 150, 68) | Polygon([(84, 100), (172, 100), (190, 150), (66, 150)])
    handle = Arc(128, 92, 40, 20, 180, 360) | Line(88, 92, 88, 110, 20) | Line(168, 92, 168, 110, 20)
    return bell | handle


def torque():
    return Arc(128, 128, 80, 22, 120, 400) | Polygon([(74, 200), (60, 146), (112, 172)]).grow(2) | \
        (Circle(128, 128, 34) - Circle(128, 128, 14))


def rpm():
    dial = Arc(128, 140, 86, 18, 150, 390)
    ticks = Union(*[Line(128 + 58 * math.cos(math.radians(a)), 140 + 58 * math.sin(math.radians(a)),
                         128 + 68 * math.cos(math.radians(a)), 140 + 68 * math.sin(math.radians(a)), 10)
                    for a in range(170, 380, 35)])
    needle = Line(128, 140, 186, 100, 12) | Circle(128, 140, 16)
    return dial | ticks | needle


def jerrycan():
    can = Polygon([(60, 70), (150, 70), (196, 110), (196, 218), (60, 218)]).grow(8)
    handle = RoundRect(78, 52, 132, 94, 10)
    cut = RoundRect(92, 66, 118, 84, 4)
    x = Line(86, 126, 168, 198, 12) | Line(168, 126, 86, 198, 12)
    return ((can | handle) - cut) - x | Polygon([(156, 40), (188, 40), (200, 76), (172, 86)]).grow(2)


def tire():
    t = Circle(128, 128, 96) - Circle(128, 128, 52)
    treads = Union(*[RoundRect(120, 26, 136, 46, 3).rotate(20.0 * i, 128, 128) for i in range(18)])
    hub = Circle(128, 128, 38) - Union(*[Circle(128 + 22 * math.cos(math.radians(72 * i - 90)),
                                                128 + 22 * math.sin(math.radians(72 * i - 90)), 7) for i in range(5)])
    return (t - treads) | hub


def bull_bar():
    frame = Polyline([(52, 210), (52, 80), (80, 50), (176, 50), (204, 80), (204, 210)], 20)
    bars = Line(52, 110, 204, 110, 16) | Line(52, 160, 204, 160, 16) | Line(100, 50, 100, 210, 14) | \
        Line(156, 50, 156, 210, 14)
    return frame | bars | Line(30, 210, 226, 210, 22)


def flag_on_pole():
    pole = RoundRect(52, 30, 66, 226, 6) | Circle(59, 30, 12)
    cloth = Polygon([(66, 46), (120, 36), (160, 56), (212, 46), (212, 132), (160, 142), (120, 122), (66, 132)])
    return pole | cloth


def pennant():
    pole = RoundRect(60, 30, 74, 226, 6) | Circle(67, 30, 12)
    return pole | Polygon([(74, 42), (210, 84), (74, 126)]).grow(3)


def exhaust():
    pipe = RoundRect(104, 86, 140, 226, 10) | Polygon([(104, 92), (140, 92), (152, 60), (116, 60)]).grow(2)
    puffs = Circle(150, 40, 18) | Circle(180, 34, 14) | Circle(204, 22, 10)
    return pipe | puffs | RoundRect(84, 200, 160, 222, 6)


def top_bar():
    bar = RoundRect(28, 108, 228, 148, 16)
    lamps = Union(*[Circle(58 + 47 * i, 128, 13) for i in range(5)])
    mounts = RoundRect(56, 148, 74, 182, 4) | RoundRect(182, 148, 200, 182, 4)
    beams = Union(*[Line(58 + 47 * i, 90, 58 + 47 * i - 8, 56, 10) for i in range(5)])
    return (bar - lamps) | mounts | beams | Line(20, 188, 236, 188, 14)


def twin_horn():
    h1 = Polygon([(40, 96), (150, 70), (150, 122)]).grow(4) | RoundRect(144, 62, 160, 130, 6)
    h2 = Polygon([(62, 150), (196, 124), (196, 182)]).grow(4) | RoundRect(190, 116, 206, 190, 6)
    return h1 | h2 | RoundRect(30, 196, 210, 212, 6) | Line(74, 110, 74, 200, 10) | Line(110, 164, 110, 200, 10)


def antenna():
    mast = Polygon([(122, 80), (134, 80), (146, 214), (110, 214)]) | RoundRect(84, 206, 172, 224, 6)
    waves = Arc(128, 70, 32, 12, 200, 340) | Arc(128, 70, 62, 12, 205, 335) | Circle(128, 70, 14)
    return mast | waves


def paint_roller():
    roller = RoundRect(40, 40, 196, 92, 20)
    arm = Polyline([(196, 66), (220, 66), (220, 122), (128, 122), (128, 148)], 14)
    handle = RoundRect(114, 146, 142, 226, 12)
    return roller | arm | handle


def number_plate():
    plate = RoundRect(24, 80, 232, 176, 16) - RoundRect(36, 92, 220, 164, 10)
    marks = Union(*[RoundRect(58 + 36 * i, 108, 80 + 36 * i, 148, 5) for i in range(5)])
    return plate | marks | Circle(44, 128, 0.01)


def parking():
    sign = RoundRect(40, 40, 216, 216, 28)
    p = (Rect(92, 70, 118, 186) | (Circle(130, 108, 44) - Rect(0, 0, 118, 256)) | Rect(104, 64, 130, 152)) - \
        (Circle(130, 108, 18) - Rect(0, 0, 118, 256)) - Rect(118, 90, 130, 126)
    return sign - p


def gold_bars():
    def bar(x, y):
        return Polygon([(x + 12, y), (x + 78, y), (x + 92, y + 46), (x - 2, y + 46)]).grow(3)
    return bar(34, 150) | bar(130, 150) | bar(82, 96)


def gift():
    box = RoundRect(46, 112, 210, 214, 8) | RoundRect(36, 86, 220, 120, 8)
    bows = Circle(104, 70, 24) | Circle(152, 70, 24)
    return (box | bows) - Rect(120, 86, 136, 216) - (Circle(104, 70, 10) | Circle(152, 70, 10))


def video_ad():
    screen = RoundRect(30, 52, 226, 180, 18)
    tri = Polygon([(108, 86), (162, 116), (108, 146)]).grow(5)
    return (screen - tri) | RoundRect(90, 196, 166, 212, 8)


def hand_pointer():
    finger = RoundRect(104, 24, 142, 130, 19)
    palm = RoundRect(80, 104, 198, 206, 30)
    knuckles = Union(*[RoundRect(140 + 22 * i, 96 - 4 * i, 164 + 22 * i, 150, 12) for i in range(2)]) | \
        RoundRect(178, 108, 202, 160, 12)
    thumb = Line(94, 150, 60, 118, 30)
    wrist = RoundRect(96, 196, 184, 236, 10)
    return finger | palm | knuckles | thumb | wrist


def badge_dot():
    return Circle(128, 128, 96) - RoundRect(114, 62, 142, 146, 12) - Circle(128, 182, 16)


def ribbon():
    medal = Circle(128, 104, 64)
    tails = Polygon([(90, 150), (70, 226), (104, 208), (122, 232), (128, 166)]) | \
        Polygon([(166, 150), (186, 226), (152, 208), (134, 232), (128, 166)])
    return (medal - Polyline([(96, 106), (120, 128), (162, 84)], 18)) | tails


def magnifier():
    return Ring(112, 112, 62, 24) | Line(158, 158, 214, 214, 34)


def truck_side():
    """A cab-over truck with a box trailer seen from the side, facing right."""
    trailer = RoundRect(24, 70, 150, 170, 10)
    cab = Polygon([(156, 100), (204, 100), (232, 136), (232, 178), (156, 178)]).grow(6)
    window = Polygon([(172, 112), (200, 112), (218, 136), (172, 136)])
    chassis = RoundRect(24, 168, 236, 186, 6)
    wheels = Circle(60, 190, 22) | Circle(110, 190, 22) | Circle(200, 190, 22)
    hubs = Circle(60, 190, 8) | Circle(110, 190, 8) | Circle(200, 190, 8)
    return ((trailer | cab | chassis) - window - wheels.grow(6)) | (wheels - hubs)


def garage():
    house = Polygon([(128, 36), (228, 96), (228, 220), (28, 220), (28, 96)]).grow(4)
    door = Rect(64, 120, 192, 220)
    slats = Union(*[Rect(64, 132 + 24 * i, 192, 144 + 24 * i) for i in range(4)])
    return (house - door) | slats


def cart_coins():
    return gold_bars()


def dot():
    return Circle(128, 128, 60)


def chevron_down():
    return Polyline([(60, 90), (128, 158), (196, 90)], 30)
