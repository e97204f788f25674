"""The kitchen of level 2: the room, the furniture, the machines and every thing
the child moves, from the flour bag to the piping bag. Each picture is drawn at
the size it is shown at; parts that animate (doors, knobs, flames, streams) are
their own pictures.
"""
import math

from wedlib.svg import Svg, circle, ellipse, rect, path, group, heart, flower, star, text

INK = "#7a4a35"
LINE = dict(stroke=INK, stroke_width=3, stroke_linejoin="round")
THIN = dict(stroke=INK, stroke_width=2, stroke_linejoin="round")
WOOD, WOOD_DARK, WOOD_LIGHT = "#e0a66b", "#b57942", "#f2c590"
CREAM, BATTER, CAKE = "#fff6e0", "#ffe08a", "#e9a95a"
PINK = "#ff8fbf"


# ---- the room ----

def bg():
    s = Svg(960, 640)
    wall = s.linear([(0, "#fff1d6"), (1, "#ffe2c4")])
    s.add(rect(0, 0, 960, 640, wall))
    # Soft vertical stripes and little hearts on the wallpaper.
    for x in range(0, 960, 64):
        s.add(rect(x, 0, 30, 560, "#ffffff", opacity="0.28"))
    for i, x in enumerate(range(32, 960, 128)):
        for j, y in enumerate(range(70, 470, 120)):
            s.add(heart(x + (j % 2) * 64, y, 18, "#ffb7cf", opacity="0.55"))
    # Bunting for the wedding across the top, hanging in two swags.
    def sag(x):
        return 22 + 40 * math.sin(math.pi * ((x / 480.0) % 1))
    s.add(path("M0,22 " + " ".join(f"L{x},{sag(x):.1f}" for x in range(0, 961, 20)), "none",
               stroke="#d98c5f", stroke_width=3))
    cols = ["#ff8fbf", "#ffd34d", "#8fd6ff", "#b4e67d", "#c9a7ff"]
    for i in range(16):
        x = (i + 0.5) * 60
        y = sag(x)
        s.add(path(f"M{x - 22},{y - 2} L{x + 22},{y - 2} L{x},{y + 34}Z", cols[i % 5], stroke="#ffffff",
                   stroke_width=2, stroke_linejoin="round"))
    # Tiled floor.
    s.add(rect(0, 560, 960, 80, "#f7c9a3"))
    for i in range(0, 960, 60):
        for j, y in enumerate((560, 600)):
            if (i // 60 + j) % 2 == 0:
                s.add(rect(i, y, 60, 40, "#ffe0c4"))
    s.add(rect(0, 556, 960, 8, "#e8a97e"))
    return s


def counter(top="#f6d2a8", front="#ffb7a0"):
    """The kitchen counter: a thick top and drawers with round knobs."""
    s = Svg(700, 232)
    s.add(rect(0, 22, 700, 210, s.linear([(0, front), (1, "#f99c86")])))
    for i in range(4):
        x = 16 + i * 172
        s.add(rect(x, 52, 152, 160, "#ffffff", rx=14, opacity="0.35", stroke="#ffffff", stroke_width=3))
        s.add(circle(x + 76, 88, 9, "#ffffff", **THIN))
    s.add(rect(0, 0, 700, 30, s.linear([(0, "#ffffff"), (1, top)]), rx=8, **LINE))
    return s


def table():
    """The decoration table: a pink tablecloth with a scalloped hem and hearts."""
    s = Svg(700, 232)
    s.add(rect(0, 0, 700, 232, s.linear([(0, "#fff0f6"), (1, "#ffd6e6")])))
    hem = "".join(f" Q{700 - i * 50 - 25},{232} {700 - (i + 1) * 50},{206}" for i in range(14))
    s.add(path(f"M0,30 L700,30 L700,206{hem} Z", "#ffc2da", opacity="0.6"))
    for x in range(40, 700, 110):
        s.add(heart(x, 130, 30, "#ffffff", opacity="0.8"))
    s.add(rect(0, 0, 700, 30, "#ffffff", rx=8, **LINE))
    return s


def window():
    s = Svg(220, 250)
    s.add(rect(10, 10, 200, 210, s.linear([(0, "#8fd6ff"), (1, "#d6f2ff")]), rx=10, **LINE))
    s.add(circle(60, 60, 22, "#fff3a0"))
    s.add(ellipse(150, 80, 34, 16, "#ffffff"), ellipse(128, 90, 24, 14, "#ffffff"))
    s.add(path("M10,200 Q60,160 110,190 Q160,160 210,196 L210,220 L10,220Z", "#9ee07a"))
    s.add(rect(106, 10, 8, 210, "#ffffff"), rect(10, 110, 200, 8, "#ffffff"))
    # Curtains tied back.
    for sx in (1, -1):
        x0 = 10 if sx > 0 else 210
        s.add(path(f"M{x0 - sx * 10},0 L{x0 + sx * 60},0 Q{x0 + sx * 20},110 {x0 + sx * 40},240 L{x0 - sx * 10},240Z",
                   "#ff9fc4", **THIN))
        s.add(circle(x0 + sx * 24, 130, 8, "#ffd34d", **THIN))
    s.add(rect(0, 236, 220, 12, WOOD, rx=5, **THIN))
    return s


def glow(size=150, colour="#fff27a"):
    """A soft halo behind the thing to touch next."""
    s = Svg(size, size)
    g = s.radial([(0, colour, 0.95), (0.55, colour, 0.55), (1, colour, 0)])
    return s.add(circle(size / 2, size / 2, size / 2, g))


def place():
    """Where a thing from the cabinet goes: a dashed spot with a small arrow."""
    s = Svg(110, 130)
    s.add(rect(6, 6, 98, 118, "#ffffff", rx=18, opacity="0.45", stroke="#ffffff", stroke_width=5,
               stroke_dasharray="14,9"))
    s.add(ellipse(55, 112, 38, 9, "#c98d6a", opacity="0.35"))
    s.add(path("M55,34 L55,76 M40,62 L55,78 L70,62", "none", stroke="#ff7fb0", stroke_width=8,
               stroke_linecap="round", stroke_linejoin="round"))
    return s


# ---- the cabinet ----

def cabinet():
    """A wall cabinet with four cells, one for each thing."""
    s = Svg(500, 230)
    s.add(rect(3, 3, 494, 224, WOOD, rx=16, **LINE))
    s.add(rect(14, 14, 472, 190, "#fbe3c4", rx=8, **THIN))
    for x in (130, 250, 370):
        s.add(rect(x - 5, 14, 10, 190, WOOD_LIGHT, **THIN))
    s.add(rect(14, 196, 472, 14, WOOD_LIGHT, **THIN))
    return s


def door():
    """The left cabinet door (the right one is the same picture flipped)."""
    s = Svg(250, 230)
    s.add(rect(3, 3, 244, 224, s.linear([(0, "#f2b37a"), (1, WOOD)]), rx=14, **LINE))
    s.add(rect(22, 22, 206, 186, "none", rx=10, stroke=WOOD_DARK, stroke_width=3))
    s.add(flower(125, 115, 34, "#ffb3d6", "#ffd34d"))
    s.add(circle(222, 115, 10, "#ffd34d", **THIN))
    return s


def plank():
    s = Svg(460, 26)
    return s.add(rect(2, 2, 456, 22, WOOD, rx=6, **LINE))


# ---- what the cabinet holds, and the batter ----

def sugar():
    s = Svg(92, 112)
    s.add(rect(12, 26, 68, 80, "#e8f7ff", rx=16, opacity="0.95", **LINE))
    s.add(rect(18, 50, 56, 50, "#ffffff", rx=10))
    for x, y in ((30, 62), (48, 74), (62, 60), (38, 86), (58, 90)):
        s.add(rect(x, y, 8, 8, "#f2f2f2", stroke="#d8d8d8", stroke_width=1))
    s.add(rect(8, 8, 76, 22, "#ff8fbf", rx=8, **LINE))
    s.add(rect(22, 34, 48, 16, "#ffffff", rx=5, **THIN))
    s.add(text(46, 47, "SUGAR", 13, "#ff5c9a"))
    return s


def flour():
    s = Svg(96, 120)
    s.add(path("M14,30 Q8,110 20,114 L76,114 Q88,110 82,30 Z", "#f7ecd8", **LINE))
    s.add(path("M14,30 L26,10 L70,10 L82,30 Z", "#efe0c2", **LINE))
    s.add(path("M34,10 Q48,22 62,10", "none", stroke=INK, stroke_width=2.5))
    s.add(circle(48, 70, 24, "#ffffff", **THIN))
    s.add(path("M40,80 L48,56 L56,80", "none", stroke="#e0a800", stroke_width=4, stroke_linecap="round"))
    s.add(text(48, 106, "FLOUR", 13, "#b57942"))
    return s


def milk():
    s = Svg(70, 130)
    s.add(path("M18,40 L18,122 L52,122 L52,40 L44,24 L44,10 L26,10 L26,24 Z", "#ffffff", **LINE))
    s.add(rect(24, 4, 22, 10, "#6ec6ff", rx=3, **THIN))
    s.add(rect(18, 64, 34, 34, "#8fd6ff"))
    s.add(ellipse(35, 81, 9, 11, "#ffffff"))
    s.add(path("M18,64 L52,64 M18,98 L52,98", "none", **THIN))
    return s


def mixer():
    """An electric hand mixer with two whisks."""
    s = Svg(110, 120)
    for x in (40, 64):
        s.add(path(f"M{x},60 L{x},92", "none", stroke="#b0b0c0", stroke_width=4))
        s.add(ellipse(x, 100, 9, 16, "none", stroke="#b0b0c0", stroke_width=4))
    s.add(path("M20,62 Q14,20 52,16 L88,16 Q102,18 100,34 L96,50 Q90,64 70,64 Z", "#ff9fc4", **LINE))
    s.add(path("M70,28 Q98,28 96,46", "none", stroke="#ffffff", stroke_width=5, stroke_linecap="round"))
    s.add(rect(34, 28, 22, 10, "#ffffff", rx=4, **THIN))
    s.add(circle(28, 48, 5, "#ffd34d", **THIN))
    return s


def tin(filled=False):
    """The round cake tin, empty or with batter."""
    s = Svg(130, 70)
    s.add(path("M8,22 L16,62 L114,62 L122,22 Z", "#c9d3e0", **LINE))
    if filled:
        s.add(ellipse(65, 22, 56, 13, BATTER, **THIN))
    else:
        s.add(ellipse(65, 22, 57, 14, "#e8eef6", **LINE))
    s.add(path("M20,40 L110,40", "none", stroke="#ffffff", stroke_width=3, opacity="0.7"))
    return s


def tin_cake():
    """The cake just out of the oven, still in its tin."""
    s = Svg(130, 90)
    s.add(path("M14,30 Q20,4 65,4 Q110,4 116,30 Z", CAKE, **LINE))
    s.add(path("M34,16 Q44,10 54,16 M74,14 Q86,10 96,18", "none", stroke="#c67f36", stroke_width=3,
               stroke_linecap="round"))
    s.add(path("M8,40 L16,82 L114,82 L122,40 Z", "#c9d3e0", **LINE))
    s.add(path("M8,40 Q65,22 122,40", CAKE, **THIN))
    return s


def bowl_back():
    s = Svg(190, 120)
    s.add(ellipse(95, 30, 88, 24, "#b8e4ff", **LINE))
    s.add(ellipse(95, 32, 76, 17, "#7fb6d8"))
    return s


def bowl_front():
    s = Svg(190, 120)
    s.add(path("M7,30 Q14,112 95,114 Q176,112 183,30 Q150,54 95,54 Q40,54 7,30 Z", s.linear(
        [(0, "#9fdcff"), (1, "#5fb3e6")]), **LINE))
    s.add(path("M30,64 Q60,96 110,98", "none", stroke="#ffffff", stroke_width=6, stroke_linecap="round",
               opacity="0.6"))
    s.add(heart(140, 80, 22, "#ffffff", opacity="0.8"))
    return s


def fill(w=164, h=34, colour="#ffffff"):
    """Batter or cream seen from above in a bowl; the game tints it."""
    s = Svg(w, h)
    s.add(ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, colour, stroke="#00000022", stroke_width=2))
    s.add(ellipse(w / 2 - w * 0.15, h / 2 - 3, w * 0.18, h * 0.15, "#ffffff", opacity="0.6"))
    return s


def swirl():
    s = Svg(120, 26)
    s.add(path("M10,13 Q30,2 50,13 Q70,24 90,13 Q105,5 112,12", "none", stroke="#e0a800", stroke_width=4,
               stroke_linecap="round", opacity="0.8"))
    return s


def stream(kind):
    """What pours from a tipped thing: sprinkles of sugar or flour, or milk and cream."""
    s = Svg(40, 130)
    if kind == "liquid":
        s.add(path("M12,0 Q8,60 16,130 L26,130 Q32,60 28,0 Z", "#ffffff", stroke="#dfe8f0", stroke_width=2))
    else:
        for i in range(18):
            x = 20 + 9 * math.sin(i * 1.7)
            s.add(circle(x, 6 + i * 7, 3 + (i % 3), "#ffffff", stroke="#e6e6e6", stroke_width=1))
    return s


# ---- the oven ----

CAVITY = (26, 110, 168, 130)  # x, y (from the top), w, h of the window hole in the oven body


def oven_body():
    s = Svg(220, 300)
    x, y, w, h = CAVITY
    # The body with a hole where the door and the inside show (even-odd fill).
    body = (f"M6,20 Q6,6 20,6 L200,6 Q214,6 214,20 L214,294 L6,294 Z "
            f"M{x},{y} L{x},{y + h} L{x + w},{y + h} L{x + w},{y} Z")
    s.add(path(body, s.linear([(0, "#ffffff"), (1, "#e6ecf5")]), fill_rule="evenodd", **LINE))
    s.add(rect(14, 18, 192, 70, "#ff9fc4", rx=10, **THIN))
    for i, cx in enumerate((46, 86, 134, 174)):
        if i == 2:
            s.add(rect(110, 40, 48, 26, "#2f3a63", rx=6), text(134, 60, "180", 18, "#7dff9a"))
            continue
        s.add(circle(cx, 53, 15, "#ffffff", **THIN))
        s.add(path(f"M{cx},{42} L{cx},{53}", "none", stroke=INK, stroke_width=4, stroke_linecap="round"))
    s.add(rect(14, 262, 192, 24, "#d8e0ec", rx=6, **THIN))
    return s


def oven_back():
    x, y, w, h = CAVITY
    s = Svg(w, h)
    s.add(rect(0, 0, w, h, s.linear([(0, "#5a3d38"), (1, "#3a2a2a")])))
    s.add(path(f"M8,{h - 30} L{w - 8},{h - 30}", "none", stroke="#9a8a8a", stroke_width=4))
    for i in range(5):
        s.add(circle(20 + i * 32, 12, 5, "#ff9f40", opacity="0.8"))
    return s


def oven_door():
    x, y, w, h = CAVITY
    s = Svg(w + 12, h + 8)
    s.add(rect(2, 2, w + 8, h + 4, "#f3f6fb", rx=10, **LINE))
    s.add(rect(18, 18, w - 24, h - 40, "#3a2a2a", rx=8, opacity="0.45", stroke=INK, stroke_width=2))
    s.add(path(f"M30,30 L60,30 L34,{h - 40}", "#ffffff", opacity="0.35"))
    s.add(rect(30, h - 14, w - 48, 10, "#c9d3e0", rx=5, **THIN))
    return s


def oven_light():
    x, y, w, h = CAVITY
    s = Svg(w, h)
    g = s.radial([(0, "#ffb347", 0.9), (1, "#ff7a1a", 0.25)])
    return s.add(rect(0, 0, w, h, g, rx=8))


# ---- the cutting board ----

def board():
    s = Svg(400, 130)
    s.add(rect(4, 20, 392, 104, "#c58a55", rx=40))
    s.add(rect(4, 8, 392, 104, s.linear([(0, WOOD_LIGHT), (1, WOOD)]), rx=40, **LINE))
    s.add(circle(360, 60, 12, "#fbe3c4", **THIN))
    for y in (40, 70):
        s.add(path(f"M40,{y} Q160,{y - 8} 300,{y}", "none", stroke=WOOD_DARK, stroke_width=2, opacity="0.5"))
    return s


def strawberry(cx, cy, r, cut=False):
    if cut:
        parts = [path(f"M{cx - r},{cy - r * 0.2} Q{cx - r},{cy + r} {cx},{cy + r * 1.1} "
                      f"Q{cx + r},{cy + r} {cx + r},{cy - r * 0.2} Z", "#ff4f6a", **THIN),
                 path(f"M{cx - r * 0.8},{cy - r * 0.1} Q{cx},{cy + r * 0.9} {cx + r * 0.8},{cy - r * 0.1} Z",
                      "#ffc2cc"),
                 path(f"M{cx - r},{cy - r * 0.2} L{cx + r},{cy - r * 0.2}", "none", **THIN)]
        return "".join(parts)
    parts = [path(f"M{cx - r},{cy - r * 0.3} Q{cx - r},{cy + r} {cx},{cy + r * 1.2} "
                  f"Q{cx + r},{cy + r} {cx + r},{cy - r * 0.3} Q{cx},{cy - r * 0.8} {cx - r},{cy - r * 0.3} Z",
                  "#ff4f6a", **THIN)]
    for dx, dy in ((-0.4, 0.1), (0.3, 0.2), (0, 0.55), (-0.2, 0.8), (0.45, 0.6)):
        parts.append(ellipse(cx + dx * r, cy + dy * r, r * 0.07, r * 0.11, "#ffe27a"))
    parts.append(path(f"M{cx - r * 0.7},{cy - r * 0.45} L{cx - r * 0.2},{cy - r * 0.9} L{cx},{cy - r * 0.5} "
                      f"L{cx + r * 0.2},{cy - r * 0.9} L{cx + r * 0.7},{cy - r * 0.45} Z", "#4fae55", **THIN))
    return "".join(parts)


def kiwi(cx, cy, r, cut=False):
    if not cut:
        fuzz = "".join(circle(cx + r * dx, cy + r * dy, 1.6, "#6b4426")
                       for dx, dy in ((-0.8, 0.1), (-0.4, 0.5), (0, -0.3), (0.4, 0.4), (0.7, -0.2), (-0.2, 0.1)))
        return (ellipse(cx, cy, r * 1.3, r, "#9c6b3c", **THIN)
                + ellipse(cx - r * 0.4, cy - r * 0.45, r * 0.45, r * 0.15, "#b9895a") + fuzz
                + ellipse(cx + r * 1.18, cy, r * 0.14, r * 0.32, "#a5dc5a", **THIN))
    parts = [circle(cx, cy, r, "#7cc243", **THIN), circle(cx, cy, r * 0.75, "#a5dc5a"),
             circle(cx, cy, r * 0.3, "#f4f7d0")]
    for i in range(10):
        a = i * math.pi / 5
        parts.append(ellipse(cx + r * 0.5 * math.cos(a), cy + r * 0.5 * math.sin(a), 2.2, 3.5, "#2a2a2a",
                             transform=f"rotate({math.degrees(a) + 90} {cx + r * 0.5 * math.cos(a)} "
                                       f"{cy + r * 0.5 * math.sin(a)})"))
    return "".join(parts)


def fruit_pile(kind, cut):
    s = Svg(300, 90)
    spots = [(50, 50), (110, 42), (170, 50), (230, 42), (80, 66), (200, 66)]
    if kind == "strawberry":
        for x, y in spots:
            if cut:
                s.add(strawberry(x - 10, y, 20, cut=True), strawberry(x + 14, y + 6, 20, cut=True))
            else:
                s.add(strawberry(x, y, 24))
    else:
        for i, (x, y) in enumerate(spots[:4]):
            if cut:
                s.add(kiwi(x - 14, y + 10, 20, cut=True), kiwi(x + 12, y + 2, 20, cut=True))
            else:
                s.add(kiwi(x + 10, y + 10, 24))
    return s


def knife():
    s = Svg(260, 70)
    s.add(path("M8,40 Q60,8 170,16 L170,52 L20,52 Q6,50 8,40 Z", "#e8eef6", **LINE))
    s.add(path("M30,40 Q80,22 160,26", "none", stroke="#ffffff", stroke_width=5, stroke_linecap="round"))
    s.add(rect(166, 18, 88, 34, "#ff8fbf", rx=14, **LINE))
    for x in (190, 214, 236):
        s.add(circle(x, 35, 4, "#ffffff"))
    return s


# ---- the cream ----

def cream_carton():
    s = Svg(80, 130)
    s.add(path("M10,40 L10,124 L70,124 L70,40 L56,18 L24,18 Z", "#ffffff", **LINE))
    s.add(path("M24,18 L24,6 L56,6 L56,18", "#f0f4ff", **THIN))
    s.add(rect(10, 60, 60, 40, "#ffd1e6"))
    s.add(text(40, 86, "CREAM", 13, "#e2457f"))
    s.add(path("M10,40 L70,40", "none", **THIN))
    return s


def chocolate():
    s = Svg(110, 80)
    s.add(rect(6, 14, 98, 60, "#7a4128", rx=8, **LINE))
    for i in range(4):
        for j in range(2):
            s.add(rect(14 + i * 23, 22 + j * 25, 19, 20, "#9a5a38", rx=4))
    s.add(path("M6,44 L60,44 L60,74 L6,74 Z", "#ff8fbf", opacity="0.95"))
    s.add(path("M60,40 L70,48 L62,56 L72,64 L60,74", "#ff8fbf"))
    s.add(text(32, 64, "CHOCO", 12, "#ffffff"))
    return s


def fruit_bowl():
    """The cut strawberries in a little bowl, ready for the cream."""
    s = Svg(110, 90)
    for x, y in ((30, 40), (54, 32), (78, 40), (42, 26), (68, 24)):
        s.add(strawberry(x, y, 14, cut=True))
    s.add(path("M6,44 Q12,86 55,86 Q98,86 104,44 Z", "#ffe27a", **LINE))
    s.add(path("M22,56 Q40,74 70,74", "none", stroke="#ffffff", stroke_width=4, stroke_linecap="round",
               opacity="0.7"))
    return s


def stove():
    """A little electric stove with one hot plate and a knob panel in front."""
    s = Svg(260, 110)
    s.add(rect(6, 36, 248, 70, "#ffffff", rx=14, **LINE))
    s.add(ellipse(130, 34, 122, 26, "#e6ecf5", **LINE))
    s.add(ellipse(130, 32, 74, 15, "#3a3a46", **THIN))
    s.add(ellipse(130, 32, 50, 9, "none", stroke="#6a6a78", stroke_width=3))
    s.add(rect(40, 60, 70, 30, "#2f3a63", rx=6), text(75, 82, "HOT", 18, "#ffb347"))
    s.add(circle(214, 72, 5, "#ff5c5c"))
    return s


def knob():
    s = Svg(40, 40)
    s.add(circle(20, 20, 17, "#ff9fc4", **LINE))
    s.add(path("M20,6 L20,20", "none", stroke="#ffffff", stroke_width=5, stroke_linecap="round"))
    return s


def flame():
    s = Svg(160, 50)
    for i, x in enumerate(range(20, 150, 22)):
        h = 40 if i % 2 else 30
        s.add(path(f"M{x - 9},48 Q{x - 10},{48 - h * 0.5} {x},{48 - h} Q{x + 10},{48 - h * 0.5} {x + 9},48 Z",
                   "#ff9f40"))
        s.add(path(f"M{x - 5},48 Q{x - 5},{48 - h * 0.3} {x},{48 - h * 0.6} Q{x + 5},{48 - h * 0.3} {x + 5},48 Z",
                   "#ffe27a"))
    return s


def pot_back():
    s = Svg(220, 140)
    s.add(ellipse(110, 30, 84, 20, "#ffb7cf", **LINE))
    s.add(ellipse(110, 32, 73, 13, "#c9828f"))
    return s


def pot_front():
    s = Svg(220, 140)
    s.add(path("M26,30 L32,120 Q36,134 50,134 L170,134 Q184,134 188,120 L194,30 Q160,50 110,50 Q60,50 26,30 Z",
               s.linear([(0, "#ffc2da"), (1, "#ff8fbf")]), **LINE))
    for sx in (1, -1):
        x = 110 + sx * 86
        s.add(path(f"M{x},44 Q{x + sx * 18},44 {x + sx * 18},58 Q{x + sx * 18},72 {x},68", "none",
                   stroke=INK, stroke_width=6, stroke_linecap="round"))
    s.add(flower(110, 92, 18, "#ffffff", "#ffd34d"))
    return s


def bubbles():
    s = Svg(150, 30)
    for x, y, r in ((24, 16, 6), (50, 12, 4), (76, 18, 7), (102, 12, 5), (126, 17, 6)):
        s.add(circle(x, y, r, "#ffffff", opacity="0.85", stroke="#f0b8c8", stroke_width=1.5))
    return s


def cone(full=False):
    """A piping bag standing in a cup, empty or full of cream."""
    s = Svg(90, 150)
    s.add(path("M14,10 L76,10 L48,116 L42,116 Z", "#ffffff" if not full else "#ffe4ef", **LINE))
    if full:
        s.add(path("M20,22 L70,22 L50,100 L40,100 Z", "#ffb7cf"))
        s.add(path("M14,10 Q30,-2 45,8 Q60,-2 76,10", "#ffd1e6", **THIN))
    s.add(path("M40,116 L50,116 L46,130 Z", "#c9d3e0", **THIN))
    s.add(path("M18,100 L72,100 L64,146 L26,146 Z", "#8fd6ff", opacity="0.9", **THIN))
    return s


# ---- the decoration ----

def cake():
    """The baked cake covered in cream, on a stand, waiting for its toppings."""
    s = Svg(340, 250)
    # Stand.
    s.add(ellipse(170, 214, 160, 22, "#e6ecf5", **LINE))
    s.add(path("M140,226 L200,226 L214,248 L126,248 Z", "#d8e0ec", **LINE))
    # Sponge body with cream sides.
    s.add(path("M22,40 L22,196 Q170,232 318,196 L318,40 Z", s.linear([(0, "#fff7fb"), (1, "#ffe4ef")],
                                                                     x2=1, y2=0), **LINE))
    s.add(path("M22,120 Q170,150 318,120 L318,132 Q170,162 22,132 Z", "#ffc2da"))
    for i in range(8):
        x = 40 + i * 38
        s.add(path(f"M{x - 12},{44} Q{x},{78 + (i % 2) * 10} {x + 12},{44}", "#ffffff", **THIN))
    s.add(ellipse(170, 40, 148, 30, "#ffffff", **LINE))
    s.add(ellipse(130, 34, 60, 10, "#ffffff", opacity="0.7"))
    return s


def grid_panel():
    s = Svg(150, 520)
    s.add(rect(4, 8, 142, 508, "#000000", rx=30, opacity="0.15"))
    s.add(rect(4, 4, 142, 508, s.linear([(0, "#fff7fb"), (1, "#ffd6e6")]), rx=30, stroke="#ff7fb0",
               stroke_width=6))
    for y in (124, 255, 386):
        s.add(rect(18, 520 - y - 56, 114, 112, "#ffffff", rx=20, opacity="0.8"))
    return s


def arrow(up):
    s = Svg(64, 56)
    s.add(rect(4, 4, 56, 48, s.linear([(0, "#ff9fc4"), (1, "#ff5c9a")]), rx=18, stroke="#ffffff", stroke_width=4))
    d = "M16,36 L32,18 L48,36" if up else "M16,20 L32,38 L48,20"
    s.add(path(d, "none", stroke="#ffffff", stroke_width=8, stroke_linecap="round", stroke_linejoin="round"))
    return s


def category_button(kind):
    s = Svg(100, 100)
    top, bottom = {"topper": ("#ffd1e6", "#ff7fb0"), "fruit": ("#ffe27a", "#ffb347"),
                   "band": ("#c9f0ff", "#6ec6ff")}[kind]
    s.add(circle(50, 53, 46, "#000000", opacity="0.18"))
    s.add(circle(50, 50, 46, "#ffffff"))
    s.add(circle(50, 50, 39, s.linear([(0, top), (1, bottom)])))
    if kind == "topper":
        s.add(path("M50,48 L50,82", "none", stroke="#ffffff", stroke_width=5))
        s.add(heart(50, 38, 44, "#ff4f86", stroke="#ffffff", stroke_width=3))
    elif kind == "fruit":
        s.add(strawberry(50, 48, 24))
    else:
        s.add(rect(18, 40, 64, 22, "#ff8fbf", rx=6, stroke="#ffffff", stroke_width=3))
        s.add(path("M50,51 L34,38 L34,64 Z M50,51 L66,38 L66,64 Z", "#ffffff", stroke="#ffffff",
                   stroke_width=2, stroke_linejoin="round"))
        s.add(circle(50, 51, 6, "#ff5c9a", stroke="#ffffff", stroke_width=2))
    return s


KITCHEN = "scenes/Breakfast/"

PICTURES = {KITCHEN + name + ".png": fn for name, fn in {
    "bg": bg, "counter": counter, "table": table, "window": window, "glow": glow, "place": place,
    "cabinet": cabinet, "door": door, "plank": plank,
    "sugar": sugar, "flour": flour, "milk": milk, "mixer": mixer,
    "tin": tin, "tinFull": lambda: tin(True), "tinCake": tin_cake,
    "bowlBack": bowl_back, "bowlFront": bowl_front, "fill": fill, "swirl": swirl,
    "sprinkle": lambda: stream("dots"), "pour": lambda: stream("liquid"),
    "ovenBody": oven_body, "ovenBack": oven_back, "ovenDoor": oven_door, "ovenLight": oven_light,
    "board": board,
    "strawberries": lambda: fruit_pile("strawberry", False), "strawberriesCut": lambda: fruit_pile("strawberry", True),
    "kiwis": lambda: fruit_pile("kiwi", False), "kiwisCut": lambda: fruit_pile("kiwi", True),
    "knife": knife,
    "creamCarton": cream_carton, "chocolate": chocolate, "fruitBowl": fruit_bowl,
    "stove": stove, "knob": knob, "flame": flame, "potBack": pot_back, "potFront": pot_front,
    "potFill": lambda: fill(146, 28), "bubbles": bubbles, "cone": cone, "coneFull": lambda: cone(True),
    "cake": cake, "grid": grid_panel, "arrowUp": lambda: arrow(True), "arrowDown": lambda: arrow(False),
    "btnTopper": lambda: category_button("topper"), "btnFruit": lambda: category_button("fruit"),
    "btnBand": lambda: category_button("band"),
}.items()}
