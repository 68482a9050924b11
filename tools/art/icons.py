"""Buttons, icons, badges, panels and gauges of the interface."""
import math

import symbols as S
from catalog import Sprite
from raster import (Arc, Canvas, Circle, Ellipse, Line, Linear, Polygon, Radial, Rect, Ring, RoundRect, Star, Union,
                    hexc, shade, with_alpha)
from style import (BLACK, BLUE, GOLD, GOLD_DARK, GREEN, GREY, LIGHT, NAVY, NAVY_LIGHT, NAVY_MID, ORANGE,
                   ORANGE_LIGHT, RED, SKY, WHITE, YELLOW, badge, button, disc, glyph, icon, new, tile)

SPRITES = []


def add(name, size, make, use, **kw):
    if isinstance(size, int):
        size = (size, size)
    SPRITES.append(Sprite(name, size, make, use, **kw))


def btn(name, shape_fn, use, colour=WHITE, accent=None, k=0.6):
    add(name, 256, lambda: button(shape_fn(), colour, accent, k=k), use)


def ico(name, shape_fn, use, colour=WHITE, size=256, k=0.86):
    add(name, size, lambda: icon(shape_fn(), colour, size=size, k=k), use)


# ---------------------------------------------------------------------------------------------
# Driving screen: round buttons

btn("BtnPause", S.pause, "driving screen: pause (\"OnPause\")")
btn("BtnResume", S.play, "pause panel: resume (\"OnResume\")", k=0.56)
btn("BtnRestart", S.restart, "pause and complete panels: restart the job")
btn("BtnHome", S.home, "pause and complete panels: back to the menu")
btn("BtnHorn", S.horn, "driving screen: horn (\"Horn\")")
btn("LightOff", S.lights_off, "head lights off look of the light button (\"Light\")", colour=LIGHT)
btn("LightLowBeam", S.low_beam, "low beam look of the light button", colour=GREEN, accent=GREEN)
btn("LightHighBeam", S.high_beam, "high beam look of the light button", colour=SKY, accent=BLUE)
btn("BtnIndicatorLeft", S.arrow_left, "left indicator (\"LeftIndicator\")", colour=GREEN, k=0.5)
btn("BtnIndicatorRight", S.arrow_right, "right indicator (\"RightIndicator\")", colour=GREEN, k=0.5)
btn("BtnHazard", S.hazard, "hazard lights (\"HazardLight\")", colour=hexc("FF4D4F"))
btn("BtnSideMirrors", S.mirror, "side mirrors cycle (\"SideMirrors\")")
btn("BtnCamera", S.video_camera, "camera view switch (\"Camera\")")
btn("BtnSeatBelt", S.seat_belt, "seat belt (\"SeatBelt\"); white so the red/white/green tint of the warning shows")
btn("BtnEngine", S.engine, "engine start and stop (\"EngineStartOrStop\")")
btn("BtnWeather", lambda: S.sun(30, 8).scale(0.7, 90, 80) | S.cloud(10, 20, 0.85), "time and weather panel")
btn("BtnMusicPlaying", S.note, "music button while music plays (`PlayingBtn`)", colour=GREEN)
btn("BtnMusicStopped", S.note_off, "music button while stopped (`StopedBtn`)", colour=LIGHT)
btn("BtnMusicNext", S.next_track, "music panel: next track")
btn("BtnMusicPrevious", S.prev_track, "music panel: previous track")
btn("BtnPlaylist", S.playlist, "music panel toggle (\"PlaylistOnOff\")")
btn("BtnMiniMap", S.map_fold, "minimap framing switch (near, far, top)")
btn("BtnMiniMapBig", S.expand, "large minimap toggle (\"MiniMapBig\")")
btn("BtnSpeedLimit", S.speedometer, "top-speed selector toggle (\"SpeedChangeHolder\")")
btn("BtnSpeedUp", S.plus, "top-speed selector: +10 km/h", k=0.5)
btn("BtnSpeedDown", S.minus, "top-speed selector: -10 km/h", k=0.5)
btn("BtnCutDistance", S.scissors, "cut the remaining distance (\"CutDownDistancePopUpOn\")", colour=YELLOW)
btn("BtnClearRoad", S.road, "clear the road at an intersection (\"ClearRoad\")", colour=YELLOW)
btn("BtnEagle", S.eagle, "eagle companion panel")
btn("BtnSteerLeft", S.arrow_left, "steer left (`LeftArrow`)", k=0.55)
btn("BtnSteerRight", S.arrow_right, "steer right (`RightArrow`)", k=0.55)
btn("BtnHandbrake", S.handbrake, "hand brake (`Handbrake`), held", colour=hexc("FF5A5C"), accent=RED)
btn("BtnControl", S.gamepad, "pause panel: control side section (\"Control\")")
btn("BtnClose", S.close, "close a panel or pop-up", k=0.5)
btn("BtnBack", S.back, "back", k=0.55)


def gear_button():
    c = new(256)
    disc(c, accent=None)
    return c


add("BtnGear", 256, gear_button, "drive and reverse buttons; the D and R are the `DriveText` and `ReverseText` labels")


def engine_lamp(on):
    def make():
        c = new(256)
        colour = GREEN if on else RED
        if on:
            c.fill(Circle(128, 128, 124), with_alpha(GREEN, 0.45), soft=30)
        disc(c, accent=colour)
        glyph(c, S.engine(), colour if on else shade(RED, -0.1), 0.6)
        return c
    return make


add("EngineOn", 256, engine_lamp(True), "engine lamp while the engine runs (`EngineOn`)")
add("EngineOff", 256, engine_lamp(False), "engine lamp while the engine is off (`EngineOff`)")


def pedal(wide):
    def make():
        w, h = (256, 320) if wide else (192, 320)
        c = Canvas(w, h, 1.0)
        c.push(1.0, 0, 0)
        body = RoundRect(10, 10, w - 10, h - 10, 36)
        c.shadow(body, dy=6, blur=14, alpha=0.5)
        c.fill(body, Linear(0, 0, w, h, [(0, hexc("6B7885")), (0.5, hexc("3D4854")), (1, hexc("242C35"))]))
        c.fill(body.outline(5), with_alpha(WHITE, 0.28))
        for i in range(6):
            y = 50 + i * 40
            rib = RoundRect(34, y, w - 34, y + 18, 9)
            c.fill(rib.move(0, 3), with_alpha(BLACK, 0.45))
            c.fill(rib, Linear(0, y, 0, y + 18, [(0, hexc("A9B4BF")), (1, hexc("69747F"))]))
        accent = RED if wide else GREEN
        c.fill(RoundRect(34, h - 34, w - 34, h - 22, 6), accent)
        c.pop()
        return c
    return make


add("PedalGas", (192, 320), pedal(False), "gas pedal (`Gas`)")
add("PedalBrake", (256, 320), pedal(True), "brake pedal")


def steering_wheel():
    c = new(512)
    rim = Ring(128, 128, 104, 30)
    c.shadow(rim, dy=5, blur=12, alpha=0.45)
    c.fill(rim, Linear(0, 20, 0, 236, [(0, hexc("4A5866")), (1, hexc("1C242C"))]))
    c.fill(Ring(128, 128, 116, 3), with_alpha(WHITE, 0.25))
    grips = Union(*[Arc(128, 128, 104, 30, a - 14, a + 14) for a in (160, 20)])
    c.fill(grips, with_alpha(ORANGE, 0.9))
    spokes = Line(30, 122, 226, 122, 26) | Polygon([(110, 132), (146, 132), (156, 228), (100, 228)])
    c.fill(spokes, Linear(0, 100, 0, 230, [(0, hexc("55636F")), (1, hexc("26303A"))]))
    c.fill(Circle(128, 128, 40), Radial(118, 116, 56, [(0, hexc("5F6E7C")), (1, hexc("222B33"))]))
    c.fill(Ring(128, 128, 40, 3), with_alpha(WHITE, 0.3))
    c.fill(Circle(128, 128, 12), ORANGE)
    c.fill(RoundRect(122, 14, 134, 34, 4), WHITE)  # top mark shows the wheel's turn
    return c


add("SteeringWheel", 512, steering_wheel, "on-screen steering wheel (`Steering`); turns about its centre")

# ---------------------------------------------------------------------------------------------
# Driving screen: bare icons and hints

ico("FuelIcon", S.fuel, "fuel icon (`FuelImage`); white so the red blink shows")
ico("SeatBeltIcon", S.seat_belt, "seat-belt lamp (`SeatbeltImage`); white so red, white and green tints show")
ico("Camera360Hint", S.three_sixty, "the 360-degree camera hint that fades out (`Camera360`)")


def hint_arrow():
    return icon(S.arrow_up().rotate(180, 128, 128), YELLOW, outline=with_alpha(NAVY, 0.95), k=0.8)


add("HintArrow", 256, hint_arrow, "start-the-engine hint (`EngineArrowIndicator`), points down")


def parking():
    c = new(256)
    shape = S.parking()
    c.shadow(RoundRect(40, 40, 216, 216, 28), dy=6, blur=12, alpha=0.4)
    c.fill(shape, BLUE)
    c.fill(RoundRect(40, 40, 216, 216, 28).outline(6), WHITE)
    return c


add("ParkingImage", 256, parking, "parking at the delivery point (`ParkingImageObj`, drawn with a fill amount)")


def notice(shape_fn, colour):
    def make():
        c = new(256)
        s = shape_fn()
        c.shadow(s, dy=5, blur=10, alpha=0.4)
        c.fill(s.grow(6), WHITE)
        c.fill(s, colour)
        return c
    return make


add("NoticeStop", 256, notice(S.stop_sign, RED), "check-point notice: stop (`PopUpStopWarning`)")
add("NoticeDone", 256, notice(S.tick_circle, GREEN), "check-point notice: done (`PopUpDone`); also success notices")
add("NoticeCross", 256, notice(S.cross_circle, RED), "check-point notice: missed (`PopUpCross`); also error notices")
add("NoticeAlert", 256, notice(S.alert_circle, ORANGE), "warning notices (low fuel, seat belt)")


def coloured_tile(shape_fn, colour, k=0.6, fg=WHITE):
    def make():
        c = new(256)
        tile(c, colour)
        glyph(c, shape_fn(), fg, k)
        return c
    return make


add("IconToll", 256, coloured_tile(S.toll, hexc("E0A400")), "toll panel (`TollGatePopUp`)")
add("IconPolice", 256, coloured_tile(S.police, BLUE), "police check-point notices")
add("IconFuelStation", 256, coloured_tile(S.fuel, GREEN), "fuel panel (`FuelPopUp`)")


def gold():
    c = new(256)
    c.push(0.9, 12.8, 20)
    shape = S.gold_bars()
    c.fill(shape.move(0, 6), BLACK, opacity=0.35, soft=10)
    c.fill(shape, Linear(0, 96, 0, 200, [(0, hexc("FFE08A")), (0.5, GOLD), (1, GOLD_DARK)]))
    for x, y in ((34, 150), (130, 150), (82, 96)):
        c.fill(Polygon([(x + 14, y + 2), (x + 76, y + 2), (x + 79, y + 12), (x + 11, y + 12)]), with_alpha(WHITE, 0.55))
    c.fill(shape.outline(4), shade(GOLD_DARK, -0.3))
    c.pop()
    return c


add("IconGold", 256, gold, "gold (the game's money): cash labels, prices, buy-with-gold buttons")


def free_gold():
    c = new(256)
    c.push(0.86, 18, 12)
    g = S.gift()
    c.fill(g.move(0, 6), BLACK, opacity=0.35, soft=10)
    c.fill(g, RED)
    c.fill(Rect(120, 86, 136, 216) | RoundRect(36, 96, 220, 110, 0), GOLD)
    c.pop()
    c.fill(Circle(196, 196, 46), WHITE)
    c.fill(Circle(196, 196, 40), GREEN)
    c.fill(Polygon([(182, 174), (218, 196), (182, 218)]).grow(2), WHITE)
    return c


add("IconFreeGold", 256, free_gold, "free gold for watching a video (`RewardedAdPopUp`)")
ico("IconVideoAd", S.video_ad, "watch a video to unlock, refuel, pay a toll or cut the distance")

# ---------------------------------------------------------------------------------------------
# Gauges


def dial(ticks, red_from, symbol=None):
    def make():
        c = new(512)
        face = Circle(128, 128, 120)
        c.shadow(face, dy=5, blur=12, alpha=0.5)
        c.fill(face, Radial(128, 100, 150, [(0, with_alpha(NAVY_LIGHT, 0.95)), (1, with_alpha(NAVY, 0.95))]))
        c.fill(Ring(128, 128, 117, 5), with_alpha(WHITE, 0.35))
        a0, a1 = 135.0, 405.0
        c.fill(Arc(128, 128, 100, 8, a0, a0 + (a1 - a0) * red_from), with_alpha(WHITE, 0.25))
        c.fill(Arc(128, 128, 100, 8, a0 + (a1 - a0) * red_from, a1), RED)
        for i in range(ticks + 1):
            a = math.radians(a0 + (a1 - a0) * i / ticks)
            major = i % 2 == 0
            r0 = 80 if major else 86
            c.fill(Line(128 + r0 * math.cos(a), 128 + r0 * math.sin(a), 128 + 94 * math.cos(a), 128 + 94 * math.sin(a),
                        5 if major else 3), WHITE if i / ticks < red_from else RED)
        if symbol:
            c.push(0.22, 128 - 128 * 0.22, 170 - 128 * 0.22)
            c.fill(symbol, with_alpha(WHITE, 0.6))
            c.pop()
        return c
    return make


add("Speedometer", 512, dial(16, 0.8), "speedometer dial; the speed is a text label, the needle turns from 135 to 405 degrees")
add("RpmGauge", 512, dial(16, 0.78, S.engine()), "engine RPM dial (`EngineRPMSlider`)")


def fuel_gauge():
    c = new((512, 320), 2.0)
    face = RoundRect(8, 8, 248, 152, 60) & Circle(128, 150, 136)
    c.shadow(face, dy=5, blur=10, alpha=0.5)
    c.fill(face, Radial(128, 120, 150, [(0, with_alpha(NAVY_LIGHT, 0.95)), (1, with_alpha(NAVY, 0.95))]))
    c.fill(Arc(128, 140, 100, 10, 200, 222), RED)
    c.fill(Arc(128, 140, 100, 10, 222, 340), with_alpha(WHITE, 0.3))
    for i in range(5):
        a = math.radians(200 + 35 * i)
        c.fill(Line(128 + 82 * math.cos(a), 140 + 82 * math.sin(a), 128 + 94 * math.cos(a), 140 + 94 * math.sin(a), 5),
               RED if i == 0 else WHITE)
    c.push(0.24, 128 - 128 * 0.24, 100 - 128 * 0.24)
    c.fill(S.fuel(), with_alpha(WHITE, 0.75))
    c.pop()
    return c


add("FuelGauge", (512, 320), fuel_gauge, "fuel gauge dial (`FuelSlider`); needle from 200 (empty) to 340 degrees (full), pivot of the needle at (0.5, 0.125)")


def needle():
    c = Canvas(256, 32, 1.0)
    c.push(1.0, 0, 0)
    n = Polygon([(16, 10), (244, 15), (244, 17), (16, 22)]).grow(2)
    c.fill(n.move(0, 2), BLACK, opacity=0.4, soft=4)
    c.fill(n, Linear(0, 0, 256, 0, [(0, hexc("FF8A3D")), (1, RED)]))
    c.fill(Circle(16, 16, 14), hexc("2A3540"))
    c.fill(Circle(16, 16, 7), ORANGE)
    c.pop()
    return c


add("GaugeNeedle", (256, 32), needle, "gauge needle pointing right; turns about its hub", pivot=(0.0625, 0.5))


def gauge_ring():
    c = new(512)
    c.fill(Ring(128, 128, 108, 14), Linear(20, 200, 236, 60, [(0, GREEN), (0.6, YELLOW), (1, RED)]))
    return c


add("GaugeRing", 512, gauge_ring, "ring drawn with a radial fill amount: clutch or RPM bar (`GearSlider`)")

# ---------------------------------------------------------------------------------------------
# Minimap


def minimap_frame():
    c = new(512)
    ring = Ring(128, 128, 118, 12)
    c.fill(Ring(128, 128, 118, 20), BLACK, opacity=0.35, soft=8)
    c.fill(ring, Linear(0, 0, 0, 256, [(0, hexc("56687A")), (1, hexc("1E2832"))]))
    c.fill(Ring(128, 128, 112, 2.5), with_alpha(WHITE, 0.5))
    c.fill(Ring(128, 128, 124, 2), with_alpha(WHITE, 0.3))
    c.fill(Polygon([(128, 2), (140, 20), (116, 20)]).grow(1), ORANGE)
    return c


def minimap_mask():
    c = new(512)
    c.fill(Circle(128, 128, 114), WHITE)
    return c


add("MiniMapFrame", 512, minimap_frame, "minimap rim; the map shows through the middle")
add("MiniMapMask", 512, minimap_mask, "minimap stencil: white where the map is drawn")


def player_arrow():
    c = new(128)
    arrow = Polygon([(128, 30), (206, 214), (128, 172), (50, 214)])
    c.fill(Circle(128, 128, 110), with_alpha(ORANGE, 0.25), soft=20)
    c.fill(arrow.grow(14), WHITE)
    c.fill(arrow, ORANGE)
    return c


add("MiniMapPlayer", 128, player_arrow, "the truck on the minimap, pointing up")


def map_marker(colour, shape_fn, k=0.5):
    def make():
        c = new(128)
        c.fill(Circle(128, 132, 108), BLACK, opacity=0.35, soft=16)
        c.fill(Circle(128, 128, 104), WHITE)
        c.fill(Circle(128, 128, 90), colour)
        glyph(c, shape_fn(), WHITE, k, shadow=False)
        return c
    return make


add("MiniMapFuel", 128, map_marker(GREEN, S.fuel), "fuel station on the minimap")
add("MiniMapToll", 128, map_marker(hexc("E0A400"), S.toll), "toll plaza on the minimap")
add("MiniMapPolice", 128, map_marker(BLUE, S.police), "police check point on the minimap")
add("MiniMapDestination", 128, map_marker(RED, S.flag_on_pole), "delivery point on the minimap")
add("MiniMapStart", 128, map_marker(GREEN, S.truck_side, 0.56), "start (trailer pick-up) on the minimap")


def interchange():
    c = new(128)
    c.fill(Circle(128, 128, 70), BLACK, opacity=0.3, soft=14)
    c.fill(Circle(128, 128, 64), WHITE)
    c.fill(Circle(128, 128, 46), hexc("2A8CFF"))
    c.fill(Circle(128, 128, 18), WHITE)
    return c


add("MiniMapInterchange", 128, interchange, "interchange marker on the minimap route (\"Inter_...\")")


def route_arrow():
    c = new(128)
    ch = S.chevron_down().rotate(180, 128, 128)
    c.fill(ch.grow(12), with_alpha(NAVY, 0.85))
    c.fill(ch, YELLOW)
    return c


add("MiniMapRouteArrow", 128, route_arrow, "direction arrow along the route (\"...Arrows\"), points up")

# ---------------------------------------------------------------------------------------------
# Menu icons

for name, fn, use in [
    ("IconGarage", S.garage, "main screen: garage"),
    ("IconSettings", S.gear, "main screen: settings"),
    ("IconFeedback", S.speech, "main screen: feedback"),
    ("IconProfile", S.person, "main screen: profile; the empty driver picture"),
    ("IconPlay", S.play, "main screen: play; job list: play"),
    ("IconRate", S.star, "feedback panel: rate the game"),
    ("IconMail", S.mail, "feedback panel: write to us"),
    ("IconQuit", S.power, "quit"),
    ("IconBack", S.back, "back buttons"),
    ("IconClose", S.close, "close buttons"),
    ("IconCheck", S.check, "accept, submit, select, apply"),
    ("IconNext", S.arrow_right, "next truck, option arrows"),
    ("IconPrevious", S.arrow_left, "previous truck, option arrows"),
    ("IconLock", S.lock, "locked country, job or item (\"Locked\")"),
    ("IconUnlock", S.unlock, "unlocked (\"Unlocked\")"),
    ("IconDisplay", S.monitor, "settings: Display"),
    ("IconControl", S.gamepad, "settings: Control"),
    ("IconSound", S.speaker, "settings: Sound"),
    ("IconSoundOff", S.muted, "volume at zero"),
    ("IconBillboard", S.billboard, "settings: Billboard"),
    ("IconPrivacy", S.shield, "settings: Privacy; the privacy panel"),
    ("IconAboutUs", S.info, "settings: About us"),
    ("IconReset", S.reset, "settings: Reset"),
    ("IconHeadphones", S.headphones, "the headphone advice panel"),
    ("IconLanguage", S.globe, "profile: language"),
    ("IconMale", S.male, "profile: male"),
    ("IconFemale", S.female, "profile: female"),
    ("IconScreenshot", S.camera, "garage: camera button"),
    ("Icon360", S.three_sixty, "garage: 360-degree view"),
    ("IconGallery", S.gallery, "profile: picture from the gallery (the eleventh driver picture button)"),
    ("IconEdit", S.pencil, "profile: edit"),
    ("IconTruck", S.truck_side, "garage: change truck"),
    ("IconUpgrade", S.wrench, "garage: upgrade truck"),
    ("IconPlus", S.plus, "plus"),
    ("IconMinus", S.minus, "minus"),
    ("IconControlArrows", S.arrows_pair, "steering scheme \"Arrows\" (`ArrowsBtn`)"),
    ("IconControlSteering", S.steering_wheel, "steering scheme \"Steering\" (`SteeringBtn`)"),
    ("IconControlTilt", S.tilt, "steering scheme \"Tilt\" (`TiltBtn`)"),
    ("IconWeight", S.weight, "truck property: weight"),
    ("IconSpeed", S.speedometer, "truck property: top speed"),
    ("IconTorque", S.torque, "truck property: torque"),
    ("IconRpm", S.rpm, "truck property: engine RPM"),
    ("IconFuelCapacity", S.jerrycan, "truck property: fuel capacity"),
    ("IconSearch", S.magnifier, "job search"),
    ("IconMusic", S.note, "playlist pop-up"),
]:
    ico(name, fn, use)

# Upgrade slots in the garage's slot order; the number plate is the tenth slot.
for name, fn in [("Tire", S.tire), ("BullBar", S.bull_bar), ("NumberPlate", S.number_plate),
                 ("CountryFlag", S.flag_on_pole), ("Exhaust", S.exhaust), ("TopBar", S.top_bar), ("Horn", S.twin_horn),
                 ("Antena", S.antenna), ("SmallFlag", S.pennant), ("Paint", S.paint_roller)]:
    ico("Upgrade" + name, fn, f"garage upgrade slot button \"{name}\"")

# ---------------------------------------------------------------------------------------------
# Time of day, weather and seasons (colour icons)


def weather(draw):
    def make():
        c = new(256)
        c.push(0.9, 12.8, 12.8)
        draw(c)
        c.pop()
        return c
    return make


def fill_sh(c, shape, colour):
    c.fill(shape.move(0, 5), BLACK, opacity=0.3, soft=9)
    c.fill(shape, colour)


CLOUD = hexc("F3F6F9")
CLOUD_DARK = hexc("9AA7B4")
RAIN = hexc("4FB3FF")


def _sun(c, k=1.0, dx=0.0, dy=0.0):
    fill_sh(c, S.sun(40, 8).scale(k, 128, 128).move(dx, dy), YELLOW)


add("TimeNoon", 256, weather(lambda c: _sun(c)), "time of day \"Noon\"")
add("TimeSunrise", 256, weather(lambda c: fill_sh(c, S.horizon_sun(True), hexc("FFB347"))), "time of day \"Sunrise\"")
add("TimeSunset", 256, weather(lambda c: fill_sh(c, S.horizon_sun(False), ORANGE)), "time of day \"Sunset\"")
add("TimeNight", 256, weather(lambda c: (fill_sh(c, S.moon(), hexc("FFE27A")),
                                         c.fill(Star(196, 66, 18, 7), WHITE),
                                         c.fill(Star(214, 124, 10, 4), WHITE))), "time of day \"Night\"")
add("WeatherClear", 256, weather(lambda c: _sun(c)), "weather \"Clear\"")
add("WeatherLightClouds", 256, weather(lambda c: (_sun(c, 0.85, -30, -30), fill_sh(c, S.cloud(20, 30, 0.7), CLOUD))),
    "weather \"LightClouds\"")
add("WeatherMediumClouds", 256, weather(lambda c: (_sun(c, 0.7, -44, -44), fill_sh(c, S.cloud(6, 10, 1.0), CLOUD))),
    "weather \"MediumClouds\"")
add("WeatherHeavyClouds", 256, weather(lambda c: (fill_sh(c, S.cloud(-24, -28, 0.8), CLOUD_DARK),
                                                  fill_sh(c, S.cloud(14, 20, 0.95), hexc("C5CED7")))),
    "weather \"HeavyClouds\"")
add("WeatherFoggy", 256, weather(lambda c: fill_sh(c, S.fog(), hexc("C5CED7"))), "weather \"Foggy\"")


def _rain(c, heavy):
    drops = S.heavy_rain() - S.cloud(0, -34) if heavy else S.rain() - S.cloud(0, -30)
    fill_sh(c, drops, RAIN)
    fill_sh(c, S.cloud(0, -34 if heavy else -30), CLOUD_DARK if heavy else CLOUD)


add("WeatherLightRain", 256, weather(lambda c: _rain(c, False)), "weather \"LightRain\"")
add("WeatherHeavyRain", 256, weather(lambda c: _rain(c, True)), "weather \"HeavyRain\"")


def _storm(c):
    bolt = Polygon([(136, 150), (98, 206), (126, 206), (112, 246), (164, 184), (134, 184), (152, 150)])
    fill_sh(c, S.cloud(0, -36), hexc("7D8A97"))
    fill_sh(c, bolt, YELLOW)


add("WeatherRainStorm", 256, weather(_storm), "weather \"RainStorm\"")
add("WeatherSnow", 256, weather(lambda c: (fill_sh(c, S.snow() - S.cloud(0, -34), hexc("BFE6FF")),
                                           fill_sh(c, S.cloud(0, -34), CLOUD))), "weather report: snow")
add("SeasonSpring", 256, weather(lambda c: (fill_sh(c, Line(128, 150, 128, 224, 12) |
                                                     Ellipse(156, 190, 26, 12).rotate(-30, 156, 190), GREEN),
                                            fill_sh(c, S.flower() - Line(128, 150, 128, 224, 12) -
                                                    Ellipse(156, 190, 26, 12).rotate(-30, 156, 190), hexc("FF7EB6")),
                                            c.fill(Circle(128, 106, 14), YELLOW))), "weather report: spring")
add("SeasonSummer", 256, weather(lambda c: _sun(c)), "weather report: summer")
add("SeasonAutumn", 256, weather(lambda c: fill_sh(c, S.leaf(), hexc("E07A1F"))), "weather report: autumn")
add("SeasonWinter", 256, weather(lambda c: fill_sh(c, S.snowflake(), hexc("9BD8FF"))), "weather report: winter")

# ---------------------------------------------------------------------------------------------
# Badges and marks


def notif_badge():
    c = new(128)
    badge(c, RED, 100)
    glyph(c, RoundRect(114, 62, 142, 146, 12) | Circle(128, 182, 16), WHITE, 1.0, shadow=False)
    return c


add("BadgeNotification", 128, notif_badge, "first-steps badge on the garage, settings and feedback buttons")


def completed_badge():
    c = new(256)
    r = S.ribbon()
    c.fill(r.move(0, 5), BLACK, opacity=0.35, soft=9)
    c.fill(r.grow(6), WHITE)
    c.fill(r, GREEN)
    return c


add("BadgeCompleted", 256, completed_badge, "job list: completed job (\"Completed\")")


def selected_mark():
    c = new(128)
    badge(c, GREEN, 100)
    glyph(c, S.check(), WHITE, 0.62, shadow=False)
    return c


add("MarkSelected", 128, selected_mark, "chosen mark: gender \"Image\", selected truck (`SelectedTruckObj`)")


def option_mark():
    c = Canvas(64, 32, 1.0)
    c.fill(RoundRect(3, 5, 61, 27, 11), WHITE)
    return c


add("OptionMark", (64, 32), option_mark, "settings option mark \"Option (n)\"; white, tinted red when chosen")


def lock_badge():
    c = new(128)
    badge(c, hexc("2A3744"), 104)
    glyph(c, S.lock(), WHITE, 0.56, shadow=False)
    return c


add("LockBadge", 128, lock_badge, "lock over a locked country on the map, a locked job or item")


def pin(colour):
    def make():
        c = Canvas(128, 160, 0.5)
        c.push(1.0, 0, 24)
        p = S.pin()
        c.fill(Ellipse(128, 226, 40, 12), BLACK, opacity=0.35, soft=10)
        c.fill(p.grow(10), WHITE)
        c.fill(p, colour)
        c.fill(Circle(128, 98, 24), WHITE)
        c.pop()
        return c
    return make


add("MapPin", (128, 160), pin(RED), "country pin of the job list map (\"FINISH\")", pivot=(0.5, 0.0))
add("MapPinStart", (128, 160), pin(GREEN), "home country pin of the job list map (\"START\")", pivot=(0.5, 0.0))


def search_lens():
    c = new(256)
    c.fill(Circle(112, 112, 60), with_alpha(SKY, 0.35))
    c.fill(Arc(112, 112, 40, 10, 200, 260), with_alpha(WHITE, 0.8))
    m = S.magnifier()
    c.fill(m.move(0, 5), BLACK, opacity=0.35, soft=9)
    c.fill(m, WHITE)
    c.fill(Line(170, 170, 214, 214, 26), ORANGE)
    return c


add("SearchLens", 256, search_lens, "the job search animation (`JobSearch`)")


def pointer():
    c = new(256)
    h = S.hand_pointer()
    c.fill(h.move(4, 8), BLACK, opacity=0.35, soft=10)
    c.fill(h.grow(8), NAVY)
    c.fill(h, WHITE)
    c.fill(RoundRect(96, 196, 184, 236, 10), ORANGE)
    return c


add("TutorialPointer", 256, pointer, "tutorial pointing hand; the fingertip is at the pivot", pivot=(0.48, 0.9))


def tut_ring():
    c = new(256)
    c.fill(Ring(128, 128, 100, 14), YELLOW)
    c.fill(Ring(128, 128, 100, 40), with_alpha(YELLOW, 0.35), soft=30)
    return c


add("TutorialRing", 256, tut_ring, "pulsing ring around the control a tutorial panel explains")

# ---------------------------------------------------------------------------------------------
# Panels and bars (9-slice)


def panel(fill, border_col, r=28, size=128, glow=False):
    def make():
        c = Canvas(size, size, 1.0)
        box = RoundRect(6, 6, size - 6, size - 6, r)
        c.fill(box.move(0, 2), BLACK, opacity=0.35, soft=6)
        c.fill(box, fill)
        if border_col:
            c.fill(RoundRect(7.5, 7.5, size - 7.5, size - 7.5, r - 1.5).outline(3), border_col)
        if glow:
            c.fill(RoundRect(12, 10, size - 12, size / 2, r - 6), with_alpha(WHITE, 0.12))
        return c
    return make


def gradient_button(colour):
    return panel(Linear(0, 6, 0, 122, [(0, shade(colour, 0.2)), (1, shade(colour, -0.15))]),
                 with_alpha(shade(colour, 0.45), 0.9), r=26, glow=True)


B = (40, 40, 40, 40)
add("PanelBg", 128, panel(with_alpha(NAVY, 0.94), with_alpha(WHITE, 0.16)), "panel background", border=B)
add("PanelBgLight", 128, panel(with_alpha(NAVY_LIGHT, 0.96), with_alpha(WHITE, 0.22)), "inner panels, list rows",
    border=B)
add("CardBg", 128, panel(Linear(0, 0, 0, 128, [(0, hexc("2F4254")), (1, hexc("223140"))]), with_alpha(WHITE, 0.2)),
    "job cards, truck property rows", border=B)
add("CardOutline", 128, panel((0, 0, 0, 0), YELLOW, r=28), "selected job card outline", border=B)
add("ButtonBg", 128, gradient_button(ORANGE), "main buttons (play, accept, apply)", border=B)
add("ButtonBgBlue", 128, gradient_button(BLUE), "secondary buttons", border=B)
add("ButtonBgGreen", 128, gradient_button(GREEN), "confirm, unlocked, select", border=B)
add("ButtonBgRed", 128, gradient_button(RED), "quit, reset, locked", border=B)
add("ButtonBgGrey", 128, gradient_button(hexc("5E6B78")), "disabled or not selectable", border=B)
add("TabBg", 128, panel(with_alpha(NAVY_MID, 0.95), with_alpha(WHITE, 0.14), r=22), "settings section tab",
    border=(36, 36, 36, 36))
add("TabBgSelected", 128, panel(Linear(0, 6, 0, 122, [(0, ORANGE_LIGHT), (1, ORANGE)]), with_alpha(WHITE, 0.4), r=22),
    "settings section tab, open", border=(36, 36, 36, 36))
add("InputFieldBg", 128, panel(hexc("F4F7FA"), hexc("9AA7B4"), r=20), "text inputs (name, company, number plate)",
    border=(32, 32, 32, 32))


def bar(fill):
    def make():
        c = Canvas(64, 32, 1.0)
        c.fill(RoundRect(2, 4, 62, 28, 12), fill)
        c.fill(RoundRect(6, 7, 58, 14, 4), with_alpha(WHITE, 0.18))
        return c
    return make


add("BarTrack", (64, 32), bar(with_alpha(BLACK, 0.45)), "slider and progress track (volumes, truck properties, loading)",
    border=(16, 0, 16, 0))
add("BarFill", (64, 32), bar(Linear(0, 0, 64, 0, [(0, ORANGE), (1, ORANGE_LIGHT)])), "slider and progress fill",
    border=(16, 0, 16, 0))
add("BarFillGreen", (64, 32), bar(GREEN), "fuel and property bars", border=(16, 0, 16, 0))


def knob():
    c = Canvas(64, 64, 0.25)
    disc_shape = Circle(128, 128, 104)
    c.fill(disc_shape.move(0, 10), BLACK, opacity=0.4, soft=24)
    c.fill(disc_shape, Radial(110, 96, 160, [(0, WHITE), (1, hexc("C8D1DA"))]))
    c.fill(Circle(128, 128, 40), ORANGE)
    return c


add("SliderKnob", 64, knob, "slider handle")
