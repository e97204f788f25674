"""Level 3's decoration picker: six designs in each of four kinds, each as the
picture shown in the venue and a small card for the picker.

  Decoration/item_0/  vases (the four vases of the venue)
  Decoration/item_1/  side flowers (the two stands beside the aisle)
  Decoration/item_2/  the aisle carpet
  Decoration/item_3/  the curtain behind the arch, with
  Decoration/curtain2/ the matching valance across the top

Designs of one kind differ in shape, colour and pattern, so a child tells
them apart at a glance.
"""
import math

from wedlib.svg import Svg, circle, ellipse, rect, path, group, heart, star, flower

LEAF = "#4fae55"
STEM = "#3f9e45"


def leaf(x, y, rot, k=1.0):
    return ellipse(x, y, 12 * k, 5 * k, LEAF, transform=f"rotate({rot} {x} {y})")


def rose(cx, cy, r, col, dark):
    parts = [circle(cx, cy, r, col, stroke="#ffffff", stroke_width=2)]
    for k, op in ((0.7, "0.7"), (0.4, "0.8")):
        parts.append(path(f"M{cx - r * k},{cy} A{r * k},{r * k} 0 1,1 {cx + r * k * 0.7},{cy + r * k * 0.7}",
                          "none", stroke=dark, stroke_width=2, opacity=op))
    return "".join(parts)


def tulip(cx, cy, r, col):
    return path(f"M{cx - r},{cy - r * 0.6} L{cx - r * 0.5},{cy - r * 0.1} L{cx},{cy - r} L{cx + r * 0.5},"
                f"{cy - r * 0.1} L{cx + r},{cy - r * 0.6} Q{cx + r * 1.05},{cy + r} {cx},{cy + r} "
                f"Q{cx - r * 1.05},{cy + r} {cx - r},{cy - r * 0.6}Z", col, stroke="#ffffff", stroke_width=2)


def stems(points, base):
    return "".join(path(f"M{x},{y} Q{(x + base[0]) / 2},{(y + base[1]) / 2 + 6} {base[0]},{base[1]}", "none",
                        stroke=STEM, stroke_width=3) for x, y in points)


# ---- vases (80 x 120) ----

def vase(design):
    s = Svg(80, 120)
    if design == 1:  # round blue vase, white daisies
        s.add(stems([(22, 34), (40, 22), (58, 34), (30, 18), (52, 16)], (40, 70)))
        for i, (x, y) in enumerate([(22, 34), (58, 34), (40, 22), (30, 14), (52, 12)]):
            s.add(flower(x, y, 15, "#ffffff", "#ffd34d", petals=8, rot=i * 15))
        s.add(circle(40, 88, 30, s.linear([(0, "#7cc4ff"), (1, "#2f72c9")]), stroke="#1f4f94", stroke_width=3))
        s.add(rect(28, 56, 24, 10, "#5aa8f0", rx=4, stroke="#1f4f94", stroke_width=2.5))
        s.add(ellipse(30, 80, 7, 11, "#ffffff", opacity="0.45"))
    elif design == 2:  # tall pink bottle, red roses
        s.add(stems([(26, 22), (54, 24), (40, 12)], (40, 56)))
        for x, y in [(26, 22), (54, 24), (40, 12)]:
            s.add(rose(x, y, 12, "#e8344f", "#a01830"))
        s.add(leaf(22, 42, -30), leaf(58, 42, 30))
        s.add(path("M33,48 L47,48 L47,60 Q64,74 60,116 L20,116 Q16,74 33,60Z",
                   s.linear([(0, "#ffc2dc"), (1, "#ff6fa8")]), stroke="#c92f6a", stroke_width=3))
        s.add(path("M24,96 Q40,88 56,96", "none", stroke="#ffffff", stroke_width=3))
    elif design == 3:  # gold urn with handles, orange and red flowers
        s.add(stems([(20, 30), (40, 18), (60, 30)], (40, 64)))
        for i, (x, y, c) in enumerate([(20, 30, "#ff7a1a"), (60, 30, "#e8344f"), (40, 18, "#ffb000"),
                                       (30, 40, "#e8344f"), (50, 40, "#ff7a1a")]):
            s.add(flower(x, y, 14, c, "#ffe27a", rot=i * 25))
        gold = s.linear([(0, "#ffe27a"), (1, "#c7901a")])
        s.add(path("M16,60 L64,60 Q60,96 48,104 L52,116 L28,116 L32,104 Q20,96 16,60Z", gold, stroke="#9c6a0c",
                   stroke_width=3))
        for sx in (-1, 1):
            s.add(path(f"M{40 + sx * 22},66 q{sx * 14},4 {sx * 6},22", "none", stroke="#9c6a0c", stroke_width=4))
        s.add(rect(12, 56, 56, 8, "#ffd95a", rx=4, stroke="#9c6a0c", stroke_width=2.5))
    elif design == 4:  # glass cylinder, yellow tulips
        s.add(stems([(24, 26), (40, 16), (56, 26)], (40, 110)))
        for x, y in [(24, 26), (56, 26), (40, 16)]:
            s.add(tulip(x, y, 11, "#ffd34d"))
        s.add(rect(18, 50, 44, 66, "#dff4ff", rx=6, stroke="#7cc4ff", stroke_width=3, opacity="0.85"))
        s.add(rect(20, 84, 40, 30, "#9fd6ff", rx=4, opacity="0.6"))
        s.add(rect(24, 56, 5, 50, "#ffffff", rx=2, opacity="0.7"))
    elif design == 5:  # purple amphora, lavender
        for i, x in enumerate((24, 34, 46, 56)):
            top = 8 + (i % 2) * 8
            s.add(path(f"M{x},{top} L40,62", "none", stroke=STEM, stroke_width=2.5))
            for k in range(6):
                s.add(ellipse(x + (40 - x) * k / 12, top + k * 5, 4, 3, "#a26bff"))
        s.add(path("M30,56 L50,56 L52,64 Q70,78 58,110 L56,116 L24,116 L22,110 Q10,78 28,64Z",
                   s.linear([(0, "#c99bff"), (1, "#6a35c4")]), stroke="#4c2396", stroke_width=3))
        s.add(path("M20,86 L60,86", "none", stroke="#ffe27a", stroke_width=3))
    else:  # white vase with pink hearts, pink and white flowers
        s.add(stems([(22, 30), (40, 18), (58, 30)], (40, 64)))
        for i, (x, y, c) in enumerate([(22, 30, "#ff8fbf"), (58, 30, "#ffffff"), (40, 18, "#ff6fa8")]):
            s.add(flower(x, y, 16, c, "#ffd34d", rot=i * 30))
        s.add(heart(40, 44, 18, "#ff4f86"))
        s.add(path("M20,58 L60,58 Q70,88 54,116 L26,116 Q10,88 20,58Z", "#ffffff", stroke="#e08bb0",
                   stroke_width=3))
        for x, y in [(30, 76), (50, 86), (34, 100), (52, 104)]:
            s.add(heart(x, y, 11, "#ff8fbf"))
    return s


# ---- side flower stands (130 x 190) ----

def side_flower(design):
    s = Svg(130, 190)
    if design == 1:  # white column with a pink flower ball
        s.add(rect(48, 80, 34, 96, "#ffffff", stroke="#d7cabb", stroke_width=3))
        s.add(rect(38, 170, 54, 16, "#f4eee6", rx=4, stroke="#d7cabb", stroke_width=3))
        s.add(rect(40, 74, 50, 12, "#f4eee6", rx=4, stroke="#d7cabb", stroke_width=3))
        s.add(circle(65, 48, 40, "#ffb3d6"))
        for i in range(16):
            a = math.radians(i * 360 / 16)
            r = 28 if i % 2 else 16
            s.add(flower(65 + r * math.cos(a), 48 + r * math.sin(a), 12, "#ff6fa8" if i % 3 else "#ffffff",
                         "#ffd34d", rot=i * 20))
        s.add(flower(65, 48, 13, "#ff4f86", "#ffd34d"))
    elif design == 2:  # gold hoop with roses round it
        s.add(path("M65,120 L65,178 M40,184 L65,170 L90,184", "none", stroke="#c7901a", stroke_width=7,
                   stroke_linecap="round"))
        s.add(circle(65, 68, 52, "none", stroke="#d9a21b", stroke_width=8))
        s.add(circle(65, 68, 52, "none", stroke="#ffe27a", stroke_width=3))
        for i, a in enumerate(range(100, 260, 22)):
            t = math.radians(a)
            x, y = 65 + 52 * math.cos(t), 68 + 52 * math.sin(t)
            s.add(leaf(x + 8, y + 4, a), rose(x, y, 11, "#e8344f" if i % 2 else "#ff8fbf", "#a01830"))
    elif design == 3:  # topiary: two clipped balls on a trunk, in a pot
        s.add(rect(60, 40, 10, 120, "#8f5a2e"))
        for cy, r in ((44, 34), (112, 26)):
            s.add(circle(65, cy, r, s.radial([(0, "#8be05c"), (1, "#3f9e45")]), stroke="#2f7a34", stroke_width=3))
            for i in range(7):
                a = math.radians(i * 51)
                s.add(flower(65 + r * 0.6 * math.cos(a), cy + r * 0.6 * math.sin(a), 7, "#ffffff", "#ffd34d"))
        s.add(path("M38,150 L92,150 L84,186 L46,186Z", "#e87a3c", stroke="#a9501c", stroke_width=3))
        s.add(rect(34, 144, 62, 12, "#f09a5c", rx=4, stroke="#a9501c", stroke_width=3))
    elif design == 4:  # heart balloons tied to a flower pot
        for x, y, c in [(38, 44, "#ff4f86"), (92, 40, "#ff8fbf"), (65, 22, "#e8344f"), (50, 80, "#ffb3d6"),
                        (82, 76, "#ff6fa8")]:
            s.add(path(f"M{x},{y + 20} Q{(x + 65) / 2 + 6},{(y + 150) / 2} 65,150", "none", stroke="#ffffff",
                       stroke_width=2))
        for x, y, c in [(38, 44, "#ff4f86"), (92, 40, "#ff8fbf"), (65, 22, "#e8344f"), (50, 80, "#ffb3d6"),
                        (82, 76, "#ff6fa8")]:
            s.add(heart(x, y, 40, c, stroke="#ffffff", stroke_width=3))
            s.add(ellipse(x - 8, y - 8, 4, 6, "#ffffff", opacity="0.6"))
        s.add(path("M42,150 L88,150 L80,186 L50,186Z", "#ffffff", stroke="#e08bb0", stroke_width=3))
        for i, x in enumerate((48, 65, 82)):
            s.add(flower(x, 146, 10, "#ff8fbf" if i % 2 else "#ffffff", "#ffd34d"))
    elif design == 5:  # wooden lantern on a stand, candle and flowers
        s.add(rect(60, 110, 10, 66, "#8f5a2e"))
        s.add(rect(40, 172, 50, 12, "#a86a38", rx=4))
        s.add(path("M44,30 L86,30 L92,108 L38,108Z", "#fff3c4", stroke="#8f5a2e", stroke_width=5))
        s.add(path("M65,30 L65,108 M41,70 L89,70", "none", stroke="#8f5a2e", stroke_width=3))
        s.add(path("M40,30 L65,10 L90,30Z", "#a86a38", stroke="#6e4220", stroke_width=3))
        s.add(rect(58, 78, 14, 26, "#ffffff", rx=3), ellipse(65, 72, 5, 8, "#ffb000"))
        for i, (x, y) in enumerate([(36, 108), (50, 114), (80, 114), (94, 108), (65, 118)]):
            s.add(flower(x, y, 12, ["#ff8fbf", "#ffffff", "#ffd34d", "#ff6fa8", "#ffffff"][i], "#ffb000",
                         rot=i * 17))
    else:  # gold candelabra stand with cascading purple orchids
        s.add(path("M65,60 L65,178 M42,184 L65,170 L88,184", "none", stroke="#c7901a", stroke_width=7,
                   stroke_linecap="round"))
        s.add(ellipse(65, 60, 34, 10, "#ffd95a", stroke="#c7901a", stroke_width=3))
        for i in range(11):
            x = 20 + i * 9
            drop = 20 + (5 - abs(i - 5)) * 14
            s.add(path(f"M{x},52 Q{x - 4},{52 + drop / 2} {x},{52 + drop}", "none", stroke=STEM, stroke_width=2))
            for k in range(3):
                s.add(flower(x, 56 + drop * (k + 1) / 3, 7, "#b26bff" if (i + k) % 2 else "#e0c2ff", "#ffe27a",
                             rot=i * 20))
        for i, x in enumerate((40, 65, 90)):
            s.add(flower(x, 42 - (i % 2) * 10, 16, "#8a4fe0", "#ffe27a", rot=i * 15))
    return s


# ---- carpets (300 x 290, the aisle seen in perspective) ----

CARPET_TOP = (80, 220)  # x range at the far end (stage), 0..300 at the near end


def carpet_outline(inset=0.0):
    x0, x1 = CARPET_TOP
    return f"M{x0 + inset},{2 + inset} L{x1 - inset},{2 + inset} L{300 - inset * 1.6},{288 - inset} L{inset * 1.6},{288 - inset}Z"


def across(y):
    """The carpet's x range at height y."""
    t = y / 290.0
    return CARPET_TOP[0] * (1 - t), CARPET_TOP[1] + (300 - CARPET_TOP[1]) * t


def carpet(design):
    s = Svg(300, 290)
    base, border, motif = {
        1: ("#d7263d", "#ffd34d", None),
        2: ("#ffffff", "#ffb3d6", "petal"),
        3: ("#2f4fb8", "#e0e6ff", "star"),
        4: ("#ff8fbf", "#ffffff", "heart"),
        5: ("#6cc25c", "#e9ffd9", "leaf"),
        6: ("#7a3fc9", "#ffd34d", "diamond"),
    }[design]
    s.add(path(carpet_outline(), s.linear([(0, base), (1, base)]), stroke=border, stroke_width=8))
    s.add(path(carpet_outline(14), "none", stroke=border, stroke_width=3, stroke_dasharray="10 6" if design in (2, 5)
               else None))
    rows = 7
    for r in range(rows):
        y = 24 + r * 40
        xa, xb = across(y)
        n = 2 + r // 3
        for i in range(n):
            x = xa + (xb - xa) * (i + 1) / (n + 1)
            k = 0.6 + y / 290
            if motif == "petal":
                s.add(ellipse(x, y, 9 * k, 5 * k, "#ff8fbf", transform=f"rotate({(r * 47 + i * 71) % 180} {x} {y})"))
            elif motif == "star":
                s.add(star(x, y, 9 * k, "#ffffff"))
            elif motif == "heart":
                s.add(heart(x, y, 18 * k, "#ffffff"))
            elif motif == "leaf":
                s.add(leaf(x, y, 30 + r * 20, k))
            elif motif == "diamond":
                s.add(path(f"M{x},{y - 10 * k} L{x + 8 * k},{y} L{x},{y + 10 * k} L{x - 8 * k},{y}Z", "#ffd34d"))
    if design == 1:
        for y in range(20, 290, 30):
            xa, xb = across(y)
            s.add(path(f"M{(xa + xb) / 2 - 4},{y} L{(xa + xb) / 2 + 4},{y}", "none", stroke="#ffd34d",
                       stroke_width=3))
        s.add(path(f"M150,4 L150,286", "none", stroke="#ffd34d", stroke_width=2, opacity="0.6"))
    if design == 5:
        for y in range(10, 290, 22):
            for side in (0, 1):
                xa, xb = across(y)
                x = xa + 12 if side == 0 else xb - 12
                s.add(leaf(x, y, 60 if side else -60, 0.7))
    return s


# ---- curtains behind the arch (360 x 300) and the valance (960 x 110) ----

CURTAINS = {
    1: ("#ffffff", "#e6e6f0", "#ffd34d", "bow"),
    2: ("#ffb3d6", "#ff6fa8", "#ffffff", "bow"),
    3: ("#ffd95a", "#d9a21b", "#e8344f", "tassel"),
    4: ("#7cc4ff", "#2f72c9", "#ffffff", "star"),
    5: ("#e0c2ff", "#a26bff", "#ff8fbf", "flower"),
    6: ("#ff6b7a", "#c9243a", "#ffffff", "heart"),
}


def trim(kind, x, y, k, col):
    if kind == "bow":
        return (path(f"M{x},{y} l{-14 * k},{-9 * k} l0,{18 * k}Z M{x},{y} l{14 * k},{-9 * k} l0,{18 * k}Z", col,
                     stroke="#ffffff", stroke_width=2) + circle(x, y, 4 * k, col))
    if kind == "tassel":
        return (circle(x, y, 6 * k, col) + path(f"M{x - 5 * k},{y + 4 * k} L{x},{y + 22 * k} L{x + 5 * k},{y + 4 * k}Z",
                                                  col))
    if kind == "star":
        return star(x, y, 10 * k, col)
    if kind == "flower":
        return flower(x, y, 14 * k, col, "#ffd34d")
    return heart(x, y, 20 * k, col)


def curtain(design):
    light, dark, accent, kind = CURTAINS[design]
    s = Svg(360, 300)
    cloth = s.linear([(0, light), (0.5, dark), (1, light)], 0, 0, 1, 0)
    # A soft panel behind, then two drapes tied back at the sides.
    s.add(rect(40, 10, 280, 290, light, opacity="0.55" if design == 1 else "0.8"))
    for side in (-1, 1):
        x_out = 180 + side * 178
        x_in = 180 + side * 40
        x_tie = 180 + side * 150
        s.add(path(f"M{x_out},0 L{x_in},0 Q{x_in + side * 10},120 {x_tie},180 Q{x_tie + side * 6},240 "
                   f"{x_out - side * 10},300 L{x_out},300Z", cloth, stroke=dark, stroke_width=3))
        for f in (0.3, 0.6):
            x = x_out + (x_in - x_out) * f
            s.add(path(f"M{x},4 Q{x + side * 18},120 {x_tie + side * 10},190", "none", stroke=dark,
                       stroke_width=2, opacity="0.5"))
        s.add(trim(kind, x_tie + side * 6, 182, 1.3, accent))
    s.add(rect(0, 0, 360, 14, dark, rx=6))
    return s


def valance(design):
    light, dark, accent, kind = CURTAINS[design]
    s = Svg(960, 110)
    s.add(rect(0, 0, 960, 22, dark))
    swags = 8
    w = 960 / swags
    cloth = s.linear([(0, light), (1, dark)])
    for i in range(swags):
        x0 = i * w
        s.add(path(f"M{x0},14 Q{x0 + w / 2},{96} {x0 + w},14 L{x0 + w},22 Q{x0 + w / 2},{70} {x0},22Z", cloth,
                   stroke=dark, stroke_width=2.5))
        s.add(path(f"M{x0 + 8},30 Q{x0 + w / 2},{78} {x0 + w - 8},30", "none", stroke=light, stroke_width=3,
                   opacity="0.8"))
    for i in range(swags + 1):
        s.add(trim(kind, i * w, 26, 1.1, accent))
    return s


# ---- the small cards of the picker (96 x 86) ----

THUMB = (96, 86)


def small(full):
    """A white card with the design drawn to fit inside it."""
    w, h = THUMB
    s = Svg(w, h)
    s.add(rect(3, 3, w - 6, h - 6, "#ffffff", rx=14, stroke="#ff9cc4", stroke_width=4))
    k = min((w - 18) / full.w, (h - 16) / full.h)
    dx, dy = (w - full.w * k) / 2, (h - full.h * k) / 2
    # The design's own gradients come along under ids that cannot meet the card's.
    body = "".join(full.body).replace('id="', 'id="f').replace("url(#", "url(#f")
    s.defs.extend(d.replace('id="', 'id="f') for d in full.defs)
    s.add(group([body], transform=f"translate({dx:.2f},{dy:.2f}) scale({k:.4f})"))
    return s


DESIGNS = {
    "item_0": vase,
    "item_1": side_flower,
    "item_2": carpet,
    "item_3": curtain,
}

D = "scenes/Decoration/"
PICTURES = {}
for folder, make in DESIGNS.items():
    for n in range(1, 7):
        PICTURES[f"{D}{folder}/{n}.png"] = (lambda m, n: lambda: m(n))(make, n)
        PICTURES[f"{D}{folder}/small/{n}.png"] = (lambda m, n: lambda: small(m(n)))(make, n)
for n in range(1, 7):
    PICTURES[f"{D}curtain2/{n}.png"] = (lambda n: lambda: valance(n))(n)
