"""The country map of the menu: the nine countries of the route on a stylised map, with one highlight
picture and one region mask per country, cropped to the country and placed by the manifest.

Outlines are simplified by hand from longitude and latitude, projected plainly (degrees times a
constant), so Europe lies north-west, Russia north, Egypt south-west and China east as on any map.
Neighbouring countries share their border points, so borders meet exactly.
"""
from catalog import Sprite
from raster import Canvas, Line, Linear, Radial, Rect, hexc, shade, with_alpha

MAP_W, MAP_H = 2048, 1024
K = 13.6  # pixels per degree
LON0, LAT0 = -13.0, 74.0


def P(lon, lat):
    return ((lon - LON0) * K, (LAT0 - lat) * K)


def ring(points):
    return [P(lon, lat) for lon, lat in points]


# ---------------------------------------------------------------------------------------------
# Shared borders (listed in one direction; a country going the other way reverses them)

EU_RU = [(28, 60), (32, 56), (33, 52), (37, 50), (38, 47.2)]
EU_RU_NORTH = [(29, 70.3), (28.5, 68.6), (30, 67.2), (29.8, 63.5), (31.5, 62.6), (28, 60.5)]
EU_TR = [(28, 42), (26.5, 41.8), (26.1, 40.6)]
TR_IR = [(44.8, 39.7), (44.2, 38.3), (44.6, 37.2)]
IR_PK = [(61, 29.8), (62.8, 28.3), (63.3, 27.2), (62.4, 26.5), (61.6, 25.1)]
PK_IN = [(77.8, 35.5), (76.5, 34.8), (74.3, 34.6), (74.5, 33), (75.3, 32.3), (74.6, 31.1), (74, 30), (72, 28),
         (70.3, 27.8), (69.5, 26.5), (70.5, 25.7), (69, 24.3), (68.2, 23.7)]
CN_PK = [(74.5, 37.1), (75.5, 37), (77.8, 35.5)]
IN_CN = [(77.8, 35.5), (79.3, 34.1), (78.5, 32.6), (79, 31.3), (81, 30.2), (84, 29), (88.5, 28), (92, 28),
         (95, 29.2), (97.5, 28.2)]
CN_RU = [(119.5, 50.3), (121, 53.3), (125, 53), (127.5, 49.8), (133.5, 48.2), (131, 45), (131, 42.8)]


def rev(points):
    return list(reversed(points))


EUROPE_MAIN = (EU_RU + [
    (36, 46.8), (35, 45.5), (36.3, 45.4), (34, 44.4), (32.6, 45.4), (31, 46.6), (29.7, 45.2), (28.6, 44)] + EU_TR + [
    (24, 40.8), (23, 39.5), (24, 38), (23, 36.5), (21.5, 37), (21, 38.5), (20, 39.6), (19.4, 41.8), (16, 43.5),
    (13.7, 45.6), (12.3, 45.2), (12.5, 44), (14, 42), (16, 41.3), (18.5, 40.1), (17, 39), (16.6, 38), (15.7, 38),
    (16, 39.3), (15, 40.2), (12.5, 41.5), (10.5, 42.9), (8.8, 44.4), (7.5, 43.8), (6, 43.1), (3, 43.3), (3.2, 42),
    (0, 39), (-0.5, 38.3), (-2, 36.7), (-5.5, 36), (-6.3, 36.8), (-9, 37), (-8.9, 38.6), (-9.5, 39.5), (-8.7, 42),
    (-9.2, 43.2), (-8, 43.7), (-1.8, 43.4), (-1.2, 46), (-2.5, 47.3), (-4.7, 48.4), (-1.6, 48.7), (-1.5, 49.6),
    (1.3, 50), (2.5, 51.1), (4, 51.8), (4.8, 53), (8.5, 53.6), (8.7, 55), (8.1, 56.9), (10.5, 57.7), (10.5, 56.2),
    (12.5, 55.6), (11, 54), (14, 54), (18.5, 54.8), (21, 55.5), (21, 57), (24, 57.3), (23.5, 59.2)])
EUROPE_NORTH = [(5.5, 58.8), (5, 62), (10, 64), (14, 67.5), (18, 69.6), (25, 71)] + EU_RU_NORTH + [
    (23, 60), (21.4, 61), (25, 65), (22, 65.8), (19, 63.5), (17.5, 62), (18.8, 59.8), (16.5, 57), (14.2, 55.4),
    (12.8, 56.3), (11.2, 58.9), (8, 58.1)]
BRITAIN = [(-5.7, 50), (1.4, 51.2), (1.7, 52.7), (0, 53.5), (-1.6, 55.6), (-2, 57.6), (-3.2, 58.6), (-5, 58.6),
           (-6.2, 56.5), (-4.9, 55), (-3, 54.3), (-4.6, 53.3), (-4.2, 51.7), (-5.2, 51.7), (-3, 51.3)]
IRELAND = [(-6, 52.2), (-6, 54), (-7.5, 55.2), (-10, 54.2), (-10.2, 51.6), (-8, 51.6)]

RUSSIA = (rev(EU_RU_NORTH) + [
    (33, 69.3), (41, 67.8), (44, 68.5), (53, 68.8), (60, 69.6), (68, 71.5), (73, 72.8), (80, 73.3), (90, 73.3),
    (100, 73.2), (112, 73), (125, 72.8), (132, 71.5), (140, 71), (140, 48), (135, 43.5)] + rev(CN_RU) + [
    (116, 50), (108, 50.3), (98, 50.5), (90, 50), (87.5, 49.2), (82, 50.5), (76, 54), (70, 55), (61, 54), (61, 51),
    (55, 51), (50, 51.5), (47, 49), (47, 46.7), (47, 45), (47.5, 43), (48, 42), (46, 41.9), (43.5, 42.3), (40, 43.4),
    (37.5, 44.8), (38.5, 46.5)] + rev(EU_RU))

TURKEY = [(26.5, 41.8), (28, 42), (29.2, 41.2), (31.5, 41.2), (34, 42), (36, 41.7), (38, 41), (40, 41), (41.6, 41.5),
          (42.8, 41.5), (43.5, 41.1), (43.7, 40.1)] + TR_IR + [
    (42.3, 37.1), (40, 36.9), (38, 36.8), (36.6, 36.8), (36.3, 36), (35.8, 35.9), (36.2, 36.9), (34.6, 36.8),
    (32.8, 36.1), (30.5, 36.3), (29.1, 36.6), (27.3, 37), (26.3, 38.2), (26.6, 39.4), (26.1, 40.6)]

IRAN = [(44.8, 39.7), (46.5, 38.9), (48, 38.4), (48.9, 38.4), (49, 37.6), (50.3, 37.2), (53.9, 36.9), (54.2, 37.3),
        (56, 38), (57.4, 37.9), (59.3, 37.5), (60.4, 36.6), (61.2, 36.6), (61, 34.5), (60.6, 33.6), (60.9, 31.5),
        (61.7, 31.3)] + IR_PK + [
    (59, 25.4), (57.3, 25.9), (56.8, 27.1), (56, 27), (54.5, 26.5), (53, 26.9), (51.5, 27.9), (50.3, 29.9),
    (48.8, 30.4), (47.7, 31), (47.4, 33), (46, 33.8), (45.4, 35.9)] + rev(TR_IR)[:-1]

PAKISTAN = CN_PK + PK_IN + [(67.3, 24.7), (66.6, 25.4), (64.6, 25.2)] + rev(IR_PK) + [
    (62.5, 29.4), (66.3, 29.9), (66.7, 31.2), (69.3, 31.9), (70.3, 33.3), (69.5, 34), (71.1, 34.5), (71.5, 35.5),
    (71.2, 36.1), (73.2, 36.9)]

INDIA = IN_CN[::-1] + PK_IN[1:] + rev([
    (97.2, 27.8), (95.3, 27), (94.7, 25.5), (93.5, 24.5), (92.5, 22.5), (92.2, 24.2), (89.5, 25.6), (89, 21.7),
    (86.9, 20.8), (84.9, 19.3), (82.3, 16.6), (80.2, 15.5), (80.3, 13.4), (79.3, 10.3), (78.2, 8.9), (77.5, 8.1),
    (76.2, 9.5), (74.8, 13), (73.5, 16), (72.8, 19), (72.6, 21.2), (70.5, 20.8), (68.8, 22.3)])

CHINA = CN_PK[:1] + [(73.5, 39.5), (75, 40.5), (78, 41), (80.5, 42.2), (80, 45), (82.5, 45.2), (83, 47.2),
                           (85.5, 47), (87.5, 49.2), (90.5, 45), (96, 42.7), (105, 41.6), (111, 43.5), (116, 45),
                           (119.5, 47.5)] + CN_RU + [
    (130.5, 42.4), (128, 41.8), (124.3, 40), (121.5, 39), (121.6, 40.9), (118, 39.2), (117.6, 38.5), (119, 37.2),
    (122.5, 37.3), (120.3, 36), (119.2, 34.8), (120.9, 32), (121.9, 30.9), (121.3, 28), (119.6, 25.5), (116.5, 23),
    (113.5, 22.2), (110.5, 21.2), (108.5, 21.7), (106.7, 22.8), (103, 22.6), (101.7, 21.2), (99.2, 22.1),
    (98.4, 24.9), (97.7, 28.3)] + rev(IN_CN)[1:] + [(75.5, 37)]
HAINAN = [(108.6, 19.2), (110.5, 20.1), (111, 19.6), (109.6, 18.2), (108.7, 18.5)]
TAIWAN = [(120.1, 23), (121, 25.2), (122, 25), (120.8, 21.9)]

EGYPT = [(25, 31.6), (29, 30.9), (31, 31.6), (32.3, 31.3), (34.2, 31.3), (34.9, 29.5), (34.3, 27.8), (32.6, 29.9),
         (33.5, 27), (35, 24), (36.9, 22), (31.4, 22), (25, 22)]

SAUDI = [(34.95, 29.4), (36.5, 29.5), (38, 30.5), (37, 31.5), (39.2, 32.2), (42, 31.1), (44.7, 29.2), (46.5, 29.1),
         (47.7, 28.5), (48.5, 27.8), (50.2, 26.3), (50.8, 24.8), (51.6, 24.3), (52.6, 22.9), (55.6, 22), (55, 20),
         (52, 19), (49, 18.6), (47, 17), (46.3, 17.2), (43.3, 17.5), (42.8, 17), (41.6, 19), (39.2, 21.5),
         (38.5, 23.8), (37.2, 25), (36.5, 26), (35.2, 28.1)]

# Land of countries the route does not visit, drawn in one quiet colour under the nine.
NEUTRAL = [
    [(-13, 27.7), (-9.8, 29.5), (-9.5, 32), (-6.5, 34.5), (-5.9, 35.8), (-2, 35.1), (3, 36.8), (10.2, 37.2),
     (11, 35.4), (10.1, 34.3), (11.6, 33.1), (15.3, 32.3), (19, 30.3), (20.1, 31.5), (23, 32.6), (25, 31.6),
     (34.2, 31.3), (34.9, 29.5), (34.3, 27.8), (32.6, 29.9), (33.5, 27), (35, 24), (36.9, 22), (37.4, 18.5),
     (39, 15.8), (43.2, 12.5), (44, 10.5), (51.2, 11.8), (51, 10.5), (48, 4.5), (45, 0), (-13, 0)],
    [(34.2, 31.3), (35.5, 33.5), (35.9, 35.9), (36.2, 36.9), (42.3, 37.1), (44.6, 37.2), (45.4, 35.9), (46, 33.8),
     (47.4, 33), (47.7, 31), (48.8, 30.4), (48, 29.5), (48.5, 27.8), (50.2, 26.3), (51.6, 24.3), (54, 24.1),
     (56.3, 26.2), (56.4, 24.9), (58.7, 23.6), (59.8, 22.3), (58.5, 20.4), (57.7, 19), (55, 17.5), (52.2, 15.6),
     (48.7, 14), (45, 12.8), (43.4, 12.7), (42.7, 15.7), (42.8, 17), (41.6, 19), (39.2, 21.5), (38.5, 23.8),
     (37.2, 25), (35.2, 28.1), (34.95, 29.4)],
    [(87.5, 49.2), (90, 50), (98, 50.5), (108, 50.3), (116, 50), (119.5, 50.3), (119.5, 47.5), (116, 45),
     (111, 43.5), (105, 41.6), (96, 42.7), (90.5, 45)],
    [(47, 46.7), (47, 49), (50, 51.5), (55, 51), (61, 51), (61, 54), (70, 55), (76, 54), (82, 50.5), (87.5, 49.2),
     (85.5, 47), (83, 47.2), (82.5, 45.2), (80, 45), (80.5, 42.2), (78, 41), (75, 40.5), (73.5, 39.5), (74.5, 37.1),
     (73.2, 36.9), (71.2, 36.1), (71.5, 35.5), (71.1, 34.5), (69.5, 34), (70.3, 33.3), (69.3, 31.9), (66.7, 31.2),
     (66.3, 29.9), (62.5, 29.4), (61, 29.8), (61.7, 31.3), (60.9, 31.5), (60.6, 33.6), (61, 34.5), (61.2, 36.6),
     (60.4, 36.6), (59.3, 37.5), (57.4, 37.9), (56, 38), (54.2, 37.3), (53.5, 39.5), (53, 41), (52.5, 42),
     (51, 44.5), (53, 45), (51.5, 46.5), (49, 46.5)],
    [(40, 43.4), (43.5, 42.3), (46, 41.9), (48, 42), (49.5, 40.5), (49, 38.4), (48, 38.4), (46.5, 38.9), (44.8, 39.7),
     (43.7, 40.1), (43.5, 41.1), (42.8, 41.5), (41.6, 41.5)],
    [(97.7, 28.3), (98.4, 24.9), (99.2, 22.1), (101.7, 21.2), (103, 22.6), (106.7, 22.8), (108.5, 21.7), (106, 19),
     (108.8, 15), (109, 11.5), (105, 8.6), (103, 10.5), (100.5, 13.5), (99.5, 10), (100.3, 6.5), (101.5, 2),
     (98.5, 4), (98.3, 8), (98.5, 13), (97.6, 16.5), (94.3, 16), (94.5, 19.5), (92.3, 20.7), (92.5, 22.5),
     (93.5, 24.5), (94.7, 25.5), (95.3, 27), (97.2, 27.8)],
    [(92.5, 22.5), (92.2, 24.2), (89.5, 25.6), (89, 21.7), (90.5, 22), (91.8, 22.3)],
    [(124.3, 40), (128, 41.8), (130.5, 42.4), (129.5, 40.8), (128.5, 38.5), (129.4, 35.5), (126.5, 34.4),
     (126.7, 37), (125, 37.7), (125.2, 39.5)],
    [(80, 9.8), (81.9, 7.5), (81.2, 6), (80, 6.2), (79.7, 8)],
    [(130, 31.2), (131.8, 33.8), (135, 34), (137.6, 34.6), (140, 35), (140, 40), (139.7, 38), (137, 37),
     (133, 35.5), (130.8, 34.2)],
]

# name: (rings, colour, label point)
COUNTRIES = {
    "Pakistan": ([PAKISTAN], "3FAE68", (69.3, 29.4)),
    "India": ([INDIA], "F2A14E", (79.5, 22.5)),
    "China": ([CHINA, HAINAN, TAIWAN], "E0604E", (103, 34)),
    "Russia": ([RUSSIA], "7C88DB", (95, 62)),
    "Turkey": ([TURKEY], "E2748B", (34.5, 39)),
    "Iran": ([IRAN], "36B3A2", (54.3, 32.6)),
    "SaudiArabia": ([SAUDI], "A5C35A", (45, 23.8)),
    "Europe": ([EUROPE_MAIN, EUROPE_NORTH, BRITAIN, IRELAND], "4F8FE0", (11, 49)),
    "Egypt": ([EGYPT], "E4C25A", (29.6, 26.6)),
}
ORDER = ["Pakistan", "India", "China", "Russia", "Turkey", "Iran", "SaudiArabia", "Europe", "Egypt"]

SEA_TOP, SEA_BOTTOM = hexc("143049"), hexc("0C1E30")
LAND = hexc("3A4753")
BORDER = hexc("F4F7FA")
COAST = hexc("0A1622")
PAD = 18  # room around a cropped highlight for its glow


def strokes(c, rings, colour, width, soft=None, opacity=1.0):
    """Outline rings segment by segment: one bounding box per segment keeps it quick.

    A see-through stroke is drawn opaque on its own layer first, so the joints do not show darker.
    """
    if opacity < 1.0:
        layer = Canvas(c.w, c.h, c.scale)
        layer.xf = c.xf
        strokes(layer, rings, colour, width, soft)
        c.paste(layer, 0, 0, opacity)
        return
    for r in rings:
        for i in range(len(r)):
            (ax, ay), (bx, by) = r[i], r[(i + 1) % len(r)]
            c.fill(Line(ax, ay, bx, by, width), colour, soft=soft, opacity=opacity)


def projected(name):
    return [ring(r) for r in COUNTRIES[name][0]]


def draw_map():
    c = Canvas(MAP_W, MAP_H, 1.0)
    c.fill(Rect(0, 0, MAP_W, MAP_H), Linear(0, 0, 0, MAP_H, [(0, SEA_TOP), (1, SEA_BOTTOM)]))
    # faint lines of latitude and longitude give the sea some depth
    for lat in range(10, 80, 10):
        y = P(0, lat)[1]
        c.fill(Rect(0, y - 0.75, MAP_W, y + 0.75), with_alpha(hexc("FFFFFF"), 0.05))
    for lon in range(0, 140, 10):
        x = P(lon, 0)[0]
        c.fill(Rect(x - 0.75, 0, x + 0.75, MAP_H), with_alpha(hexc("FFFFFF"), 0.05))
    neutral = [ring(r) for r in NEUTRAL]
    every = neutral + [r for n in ORDER for r in projected(n)]
    # a shallow-water halo, then the land
    strokes(c, every, with_alpha(hexc("2C5A7A"), 1.0), 16, soft=14, opacity=0.5)
    for r in neutral:
        c.fill_scan([r], LAND)
    for n in ORDER:
        col = hexc(COUNTRIES[n][1])
        lx, ly = P(*COUNTRIES[n][2])
        paint = Radial(lx, ly, 700, [(0, shade(col, 0.08)), (1, shade(col, -0.22))])
        for r in projected(n):
            c.fill_scan([r], paint)
    strokes(c, neutral, COAST, 2.0, opacity=0.6)
    for n in ORDER:
        strokes(c, projected(n), BORDER, 2.6, opacity=0.9)
    c.fill(Rect(0, 0, MAP_W, MAP_H), Radial(MAP_W / 2, MAP_H / 2, 1300, [(0, (0, 0, 0, 0)), (0.7, (0, 0, 0, 0)),
                                                                       (1, (0, 0, 0, 0.35))]))
    return c


def crop_box(name):
    xs = [p[0] for r in projected(name) for p in r]
    ys = [p[1] for r in projected(name) for p in r]
    x0 = max(0, int(min(xs)) - PAD)
    y0 = max(0, int(min(ys)) - PAD)
    x1 = min(MAP_W, int(max(xs)) + 1 + PAD)
    y1 = min(MAP_H, int(max(ys)) + 1 + PAD)
    return x0, y0, x1, y1


def region_canvas(name, highlight):
    x0, y0, x1, y1 = crop_box(name)
    c = Canvas(x1 - x0, y1 - y0, 1.0)
    c.push(1.0, -x0, -y0)
    rings = projected(name)
    if highlight:
        strokes(c, rings, with_alpha(hexc("FFD54A"), 1.0), 22, soft=18, opacity=0.35)
        for r in rings:
            c.fill_scan([r], with_alpha(hexc("FFFFFF"), 0.30))
        strokes(c, rings, hexc("FFD54A"), 6.0)
    else:
        for r in rings:
            c.fill_scan([r], hexc("FFFFFF"))
    c.pop()
    return c


def _entry(name, kind):
    x0, y0, x1, y1 = crop_box(name)
    return Sprite(f"Map{kind}{name}", (x1 - x0, y1 - y0), (lambda n=name, h=(kind == "Highlight"): region_canvas(n, h)),
                  ("selected country on the map (`SelectedCountryHighlighting`), " if kind == "Highlight" else
                   "white mask of the country: touch area, lock shade, tint ") + f"for {name}",
                  group="map" + kind.lower(), extra={"country": name, "mapRect": [x0, y0, x1 - x0, y1 - y0]})


SPRITES = [Sprite("CountryMap", (MAP_W, MAP_H), draw_map,
                  "country map of the menu (`CountryPanel`) and of the job list (`LocationCountries` pins)")]
SPRITES += [_entry(n, "Highlight") for n in ORDER]
SPRITES += [_entry(n, "Region") for n in ORDER]


def manifest_section():
    """Where each country lies on CountryMap, in map pixels from its top-left corner (y down)."""
    out = {"sprite": "CountryMap", "width": MAP_W, "height": MAP_H, "origin": "top-left, y down", "countries": []}
    for n in ORDER:
        x0, y0, x1, y1 = crop_box(n)
        lx, ly = P(*COUNTRIES[n][2])
        out["countries"].append({"name": n, "highlight": f"MapHighlight{n}", "region": f"MapRegion{n}",
                                 "rect": [x0, y0, x1 - x0, y1 - y0], "label": [round(lx), round(ly)],
                                 "colour": "#" + COUNTRIES[n][1]})
    return out
