"""The toppings of the cake, twelve of each kind, in full size (on the cake and
while dragged) and as small tiles for the picker:

- Applieditem1: toppers standing on top of the cake (150 x 150),
- Applieditem2: fruit and sweets along its top (280 x 80),
- Applieditem3: bands around its side (300 x 70).

Each topping is drawn once, in its full-size box; the tile shows the same
drawing scaled into a rounded square.
"""
import math

from wedlib.svg import Svg, circle, ellipse, rect, path, group, heart, heart_d, flower, star, star_d, text
from art.breakfastKitchen import strawberry, kiwi

INK = "#7a4a35"
LINE = dict(stroke=INK, stroke_width=3, stroke_linejoin="round")
THIN = dict(stroke=INK, stroke_width=2, stroke_linejoin="round")
WHITE_LINE = dict(stroke="#ffffff", stroke_width=3, stroke_linejoin="round")
GOLD = "#ffd34d"

SIZES = {1: (150, 150), 2: (280, 80), 3: (300, 70)}
TILE = 110


# ---- toppers (150 x 150): something on a stick or standing on a little base ----

def stick(s, top_y=70):
    return [path(f"M75,{top_y} L75,146", "none", stroke="#ffffff", stroke_width=7, stroke_linecap="round"),
            path(f"M75,{top_y} L75,146", "none", stroke=GOLD, stroke_width=4, stroke_linecap="round")]


def topper_heart(s):
    return stick(s) + [heart(75, 58, 110, "#ff4f86", **WHITE_LINE), heart(62, 44, 26, "#ffffff", opacity="0.5")]


def topper_star(s):
    return stick(s) + [star(75, 60, 56, GOLD, **WHITE_LINE), star(75, 62, 26, "#fff2a8")]


def topper_two_hearts(s):
    return stick(s, 80) + [heart(52, 62, 70, "#ff8fbf", **WHITE_LINE), heart(98, 52, 70, "#ff4f86", **WHITE_LINE)]


def topper_flower(s):
    return stick(s) + [flower(75, 58, 56, "#ffb3d6", GOLD, petals=6), circle(75, 58, 12, "#ff8f40")]


def topper_crown(s):
    d = "M20,120 L14,40 L48,78 L75,22 L102,78 L136,40 L130,120 Z"
    return [path(d, GOLD, **LINE), rect(20, 112, 110, 22, "#f2b400", rx=6, **THIN),
            circle(75, 64, 10, "#ff4f86", **WHITE_LINE), circle(40, 100, 7, "#6ec6ff"), circle(110, 100, 7, "#6ec6ff"),
            circle(14, 38, 7, "#ffffff"), circle(75, 20, 7, "#ffffff"), circle(136, 38, 7, "#ffffff")]


def topper_love(s):
    return stick(s, 90) + [rect(8, 36, 134, 62, "#ffffff", rx=20, stroke="#ff7fb0", stroke_width=5),
                           text(75, 84, "LOVE", 44, "#ff4f86", stroke="#ffffff", stroke_width=4)]


def topper_candles(s):
    parts = []
    for i, (x, h, c) in enumerate(((40, 80, "#8fd6ff"), (75, 100, "#ff8fbf"), (110, 80, "#b4e67d"))):
        top = 146 - h
        parts.append(rect(x - 10, top, 20, h, c, rx=4, **THIN))
        for y in range(top + 12, 146, 22):
            parts.append(path(f"M{x - 10},{y} L{x + 10},{y - 8}", "none", stroke="#ffffff", stroke_width=4))
        parts.append(path(f"M{x},{top - 4} L{x},{top}", "none", stroke=INK, stroke_width=2))
        parts.append(path(f"M{x},{top - 30} Q{x + 10},{top - 14} {x},{top - 4} Q{x - 10},{top - 14} {x},{top - 30}Z",
                          "#ffb347", stroke="#ff8f40", stroke_width=2))
    return parts


def topper_rings(s):
    return [circle(56, 78, 34, "none", stroke="#e0a800", stroke_width=11),
            circle(94, 78, 34, "none", stroke=GOLD, stroke_width=11),
            circle(94, 78, 34, "none", stroke="#fff2a8", stroke_width=3),
            path("M84,30 L94,14 L104,30 L94,44 Z", "#c9f0ff", stroke="#ffffff", stroke_width=3),
            rect(30, 128, 90, 16, "#ff8fbf", rx=8, **WHITE_LINE)]


def topper_butterfly(s):
    parts = stick(s, 84)
    for sx in (-1, 1):
        parts.append(ellipse(75 + sx * 32, 50, 30, 36, "#c9a7ff", **WHITE_LINE,
                             transform=f"rotate({sx * 20} {75 + sx * 32} 50)"))
        parts.append(ellipse(75 + sx * 26, 94, 20, 22, "#ff8fbf", **WHITE_LINE))
        parts.append(circle(75 + sx * 32, 48, 8, "#ffffff", opacity="0.8"))
    parts.append(ellipse(75, 70, 7, 34, INK))
    parts.append(path("M72,38 Q64,20 58,18 M78,38 Q86,20 92,18", "none", stroke=INK, stroke_width=3,
                      stroke_linecap="round"))
    return parts


def topper_rose(s):
    parts = stick(s, 80)
    parts.append(path("M75,110 Q40,100 34,120 Q56,126 75,110Z", "#4fae55", **THIN))
    parts.append(circle(75, 62, 44, "#ff4f6a", **WHITE_LINE))
    for r, a in ((32, 20), (22, 80), (12, 140)):
        parts.append(path(f"M{75 - r},{62} A{r},{r} 0 1 1 {75 + r * math.cos(math.radians(a))},"
                          f"{62 + r * math.sin(math.radians(a))}", "none", stroke="#c22a44", stroke_width=4,
                          stroke_linecap="round"))
    return parts


def topper_cherries(s):
    return [path("M50,100 Q60,40 90,20 M100,100 Q96,50 90,20", "none", stroke="#4fae55", stroke_width=6,
                 stroke_linecap="round"),
            path("M90,20 Q120,10 126,34 Q100,40 90,20Z", "#6ccf6c", **THIN),
            circle(50, 110, 30, "#e0243f", **WHITE_LINE), circle(100, 110, 30, "#ff3b57", **WHITE_LINE),
            circle(40, 98, 8, "#ffffff", opacity="0.6"), circle(90, 98, 8, "#ffffff", opacity="0.6")]


def topper_couple(s):
    """The bride and the groom in sugar, holding hands."""
    return [rect(14, 132, 122, 14, "#ffd1e6", rx=7, **THIN),
            path("M52,60 L24,132 L80,132 Z", "#ffffff", **LINE), circle(52, 44, 18, "#ffd9bd", **THIN),
            path("M34,40 Q52,16 70,40 Q70,60 76,70 L66,70 Q62,50 52,48 Q42,50 38,70 L28,70 Q34,60 34,40Z",
                 "#ffffff", opacity="0.85", **THIN),
            rect(86, 62, 36, 70, "#3f4f86", rx=6, **LINE), circle(104, 44, 18, "#ffd9bd", **THIN),
            path("M86,38 Q104,20 122,38 Q112,30 104,32 Q94,30 86,38Z", "#5b3a29", **THIN),
            path("M98,66 L104,78 L110,66 Z", "#ff5c9a"),
            path("M70,92 L92,92", "none", stroke="#ffd9bd", stroke_width=8, stroke_linecap="round"),
            heart(78, 20, 26, "#ff4f86")]


TOPPERS = [topper_heart, topper_star, topper_two_hearts, topper_flower, topper_crown, topper_love,
           topper_candles, topper_rings, topper_butterfly, topper_rose, topper_cherries, topper_couple]


# ---- along the top (280 x 80): pieces in an arc on the cake's top ----

def arc_spots(count, w=280, h=80, y_mid=46, rise=16):
    spots = []
    for i in range(count):
        t = (i + 0.5) / count
        x = 20 + t * (w - 40)
        y = y_mid + rise * math.cos((t - 0.5) * math.pi) - rise / 2
        spots.append((x, y))
    return spots


def along(piece, count=6, back=None):
    def draw(s):
        parts = []
        if back:
            parts.extend(back(s))
        for i, (x, y) in enumerate(arc_spots(count)):
            parts.append(piece(s, x, y, i))
        return parts
    return draw


def cream_back(s):
    return [path("M10,50 Q140,84 270,50 Q260,34 140,30 Q20,34 10,50Z", "#ffffff", opacity="0.9",
                 stroke="#f0d8e0", stroke_width=2)]


def p_strawberry(s, x, y, i):
    return strawberry(x, y - 6, 20)


def p_cherry(s, x, y, i):
    return (path(f"M{x},{y - 10} Q{x + 6},{y - 34} {x + 14},{y - 38}", "none", stroke="#4fae55", stroke_width=4,
                 stroke_linecap="round")
            + circle(x, y, 16, "#e0243f", **THIN) + circle(x - 5, y - 5, 4, "#ffffff", opacity="0.7"))


def p_kiwi(s, x, y, i):
    return kiwi(x, y - 4, 20, cut=True)


def p_blueberries(s, x, y, i):
    return "".join(circle(x + dx, y + dy, 11, "#4a6ed8", **THIN) + circle(x + dx, y + dy - 5, 3, "#c9d8ff")
                   for dx, dy in ((-10, 4), (10, 4), (0, -10)))


def p_chocolate(s, x, y, i):
    return (rect(x - 16, y - 24, 32, 32, "#7a4128", rx=5, **THIN, transform=f"rotate({(i % 3 - 1) * 15} {x} {y - 8})")
            + rect(x - 10, y - 18, 20, 8, "#9a5a38", rx=3))


def p_sprinkles(s, x, y, i):
    cols = ["#ff5c9a", GOLD, "#6ec6ff", "#7ed957", "#c9a7ff"]
    out = ""
    for k in range(5):
        a = (i * 5 + k) * 1.3
        cx, cy = x + 16 * math.cos(a), y - 6 + 10 * math.sin(a * 1.7)
        out += rect(cx - 7, cy - 2.5, 14, 5, cols[(i + k) % 5], rx=2.5,
                    transform=f"rotate({(i * 37 + k * 53) % 180} {cx} {cy})")
    return out


def p_macaron(s, x, y, i):
    c = ["#ffb3d6", "#b4e67d", "#c9a7ff", "#ffe27a"][i % 4]
    return (ellipse(x, y, 20, 8, c, **THIN) + rect(x - 18, y - 14, 36, 8, "#fff6e0", rx=4)
            + ellipse(x, y - 16, 20, 8, c, **THIN))


def p_swirl(s, x, y, i):
    return (path(f"M{x - 20},{y + 6} Q{x - 22},{y - 10} {x},{y - 12} Q{x + 22},{y - 10} {x + 20},{y + 6}Z", "#ff9fc4",
                 **THIN)
            + path(f"M{x - 12},{y - 10} Q{x},{y - 34} {x + 12},{y - 10}Z", "#ffb7cf", **THIN)
            + circle(x, y - 30, 5, "#e0243f"))


def p_raspberry(s, x, y, i):
    if i % 2:
        return path(f"M{x - 14},{y} Q{x},{y - 26} {x + 14},{y} Q{x},{y - 8} {x - 14},{y}Z", "#4fae55", **THIN)
    return "".join(circle(x + dx, y - 8 + dy, 6, "#e8456b", stroke="#b02a4a", stroke_width=1.5)
                   for dx, dy in ((-6, 4), (6, 4), (0, -6), (-6, -6), (6, -6), (0, 6)))


def p_orange(s, x, y, i):
    out = circle(x, y - 6, 20, "#ff9f40", **THIN) + circle(x, y - 6, 16, "#ffd08a")
    for k in range(8):
        a = k * math.pi / 4
        out += path(f"M{x},{y - 6} L{x + 15 * math.cos(a)},{y - 6 + 15 * math.sin(a)}", "none", stroke="#ffffff",
                    stroke_width=2)
    return out


def p_gumdrop(s, x, y, i):
    c = ["#ff5c9a", "#7ed957", GOLD, "#6ec6ff", "#c9a7ff", "#ff8f40"][i % 6]
    return (path(f"M{x - 16},{y + 4} Q{x - 16},{y - 24} {x},{y - 24} Q{x + 16},{y - 24} {x + 16},{y + 4}Z", c, **THIN)
            + circle(x - 5, y - 14, 3, "#ffffff", opacity="0.8") + circle(x + 5, y - 6, 2, "#ffffff", opacity="0.8"))


def p_heart(s, x, y, i):
    return heart(x, y - 8, 34, ["#ff4f86", "#ff8fbf"][i % 2], **THIN)


TOPS = [along(p_strawberry), along(p_cherry, back=cream_back), along(p_kiwi), along(p_blueberries, 5),
        along(p_chocolate, 7), along(p_sprinkles, 7, cream_back), along(p_macaron), along(p_swirl, 6),
        along(p_raspberry, 7, cream_back), along(p_orange), along(p_gumdrop, 7), along(p_heart, 7)]


# ---- around the side (300 x 70): a band that bends with the cake ----

def band_y(x, w=300):
    """The band sags a little in the middle, as the front of a round cake does."""
    t = x / w
    return 8 * math.sin(t * math.pi)


def band(fill, draw=None, edge=None):
    def make(s):
        top = " ".join(f"L{x},{18 + band_y(x):.1f}" for x in range(0, 301, 20))
        bottom = " ".join(f"L{x},{52 + band_y(x):.1f}" for x in range(300, -1, -20))
        parts = [path(f"M0,18 {top} {bottom} Z", fill(s) if callable(fill) else fill, **(edge or THIN))]
        if draw:
            parts.extend(draw(s))
        return parts
    return make


def along_band(piece, step=30, start=15):
    return lambda s: [piece(s, x, 35 + band_y(x), i) for i, x in enumerate(range(start, 300, step))]


def b_pearls(s):
    return [circle(x, 35 + band_y(x), 9, "#ffffff", stroke="#d8d0e8", stroke_width=2)
            + circle(x - 3, 32 + band_y(x), 3, "#ffffff") for x in range(10, 300, 20)]


def b_bow(s):
    return [path("M150,38 L116,18 L116,58 Z M150,38 L184,18 L184,58 Z", "#ff4f86", **WHITE_LINE),
            path("M150,38 L136,68 M150,38 L164,68", "none", stroke="#ff4f86", stroke_width=8, stroke_linecap="round"),
            circle(150, 38, 9, "#ff8fbf", **WHITE_LINE)]


def b_flowers(s, x, y, i):
    return flower(x, y, 15, ["#ffb3d6", "#ffffff", "#c9a7ff"][i % 3], GOLD, rot=i * 30)


def b_hearts(s, x, y, i):
    return heart(x, y, 26, ["#ff4f86", "#ffffff"][i % 2], stroke="#ff4f86", stroke_width=1.5)


def b_lace(s):
    return [path(f"M{x - 15},{52 + band_y(x)} A15,15 0 0 0 {x + 15},{52 + band_y(x)}", "#ffffff",
                 stroke="#e6d8f0", stroke_width=2) + circle(x, 58 + band_y(x), 3, "#e6d8f0") for x in range(15, 300, 30)]


def b_zigzag(s):
    pts = " ".join(f"L{x},{(26 if (x // 15) % 2 else 44) + band_y(x):.1f}" for x in range(0, 301, 15))
    return [path(f"M0,26 {pts}", "none", stroke="#ffffff", stroke_width=6, stroke_linejoin="round")]


def b_dots(s, x, y, i):
    return circle(x, y + (i % 2) * 6 - 3, 6, ["#ffffff", GOLD, "#6ec6ff"][i % 3])


def b_stars(s, x, y, i):
    return star(x, y, 13, ["#ffd34d", "#ffffff"][i % 2], stroke="#e0a800", stroke_width=1.5)


def b_leaves(s):
    vine = " ".join(("M" if x == 0 else "L") + f"{x},{35 + band_y(x):.1f}" for x in range(0, 301, 20))
    parts = [path(vine, "none", stroke="#4fae55", stroke_width=3)]
    for i, x in enumerate(range(12, 300, 24)):
        y = 35 + band_y(x)
        sy = -1 if i % 2 else 1
        parts.append(path(f"M{x},{y} Q{x + 8},{y + sy * 14} {x + 18},{y + sy * 4} Q{x + 8},{y - sy * 2} {x},{y}Z",
                          "#7ed957", stroke="#4fae55", stroke_width=1.5))
        if i % 3 == 0:
            parts.append(circle(x, y, 5, "#ff5c9a"))
    return parts


def b_rainbow(s):
    cols = ["#ff5c5c", "#ff9f40", GOLD, "#7ed957", "#6ec6ff", "#c9a7ff"]
    return [path(" ".join((("M" if x == 0 else "L") + f"{x},{20 + k * 6 + band_y(x):.1f}") for x in range(0, 301, 20)),
                 "none", stroke=c, stroke_width=6) for k, c in enumerate(cols)]


def b_drip(s):
    top = " ".join(f"L{x},{18 + band_y(x):.1f}" for x in range(0, 301, 20))
    drips = ""
    for i, x in enumerate(range(0, 300, 25)):
        depth = 30 + (i % 3) * 10
        y = 18 + band_y(x + 12)
        drips += f" L{x},{y + 6} Q{x + 2},{y + depth} {x + 12},{y + depth} Q{x + 22},{y + depth} {x + 24},{y + 6}"
    return [path(f"M0,12 {top} L300,24{drips} L0,24 Z", "#7a4128", stroke="#5a2e1a", stroke_width=1.5)]


def b_candy(s):
    return [path(f"M{x},{18 + band_y(x)} L{x + 14},{18 + band_y(x + 14)} L{x + 4},{52 + band_y(x + 4)} "
                 f"L{x - 10},{52 + band_y(x - 10)} Z", "#ff4f6a") for x in range(0, 310, 28)]


BANDS = [band("#ffe4ef", b_pearls), band("#ff8fbf", b_bow), band("#ffd1e6", along_band(b_hearts, 30)),
         band("#e6f7ff", along_band(b_flowers, 33, 16)), band("#ffb7cf", b_lace), band("#ff9fc4", b_zigzag),
         band("#ff7fb0", along_band(b_dots, 18, 9)), band("#8fd6ff", along_band(b_stars, 30)),
         band("#fff6e0", b_leaves), band("#ffffff", b_rainbow), band("#fff6e0", b_drip, edge={}),
         band("#ffffff", b_candy)]


KINDS = {1: TOPPERS, 2: TOPS, 3: BANDS}


def full(kind, n):
    w, h = SIZES[kind]
    s = Svg(w, h)
    return s.add(*KINDS[kind][n - 1](s))


def small(kind, n):
    """The picker's tile: a white rounded square with the topping in it. Toppers fit
    whole; the long ones show their middle, big enough to tell apart."""
    w, h = SIZES[kind]
    s = Svg(TILE, TILE)
    s.add(rect(4, 6, TILE - 8, TILE - 8, "#000000", rx=22, opacity="0.12"))
    s.add(rect(4, 4, TILE - 8, TILE - 8, "#ffffff", rx=22, stroke="#ffb7cf", stroke_width=4))
    k = min(86 / w, 86 / h) if kind == 1 else 96 / (w * 0.5)
    x, y = (TILE - w * k) / 2, (TILE - h * k) / 2
    clip = s.uid("clip")
    s.defs.append(f'<clipPath id="{clip}"><rect x="8" y="8" width="{TILE - 16}" height="{TILE - 16}" rx="18"/></clipPath>')
    inner = group(KINDS[kind][n - 1](s), transform=f"translate({x:.2f} {y:.2f}) scale({k:.4f})")
    s.add(group([inner], clip_path=f"url(#{clip})"))
    return s


PICTURES = {}
for kind in (1, 2, 3):
    for n in range(1, 13):
        PICTURES[f"scenes/CakeDeco/Applieditem{kind}/{n}.png"] = (lambda k=kind, i=n: full(k, i))
        PICTURES[f"scenes/CakeDeco/Applieditem{kind}/Small/{n}.png"] = (lambda k=kind, i=n: small(k, i))
