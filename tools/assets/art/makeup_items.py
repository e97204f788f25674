"""Level 4's make-up, twelve of each: the small pictures of the picker, the full
pictures that go on the face (drawn to fit the face of art/makeup_face.py), and
the tools handed over for rubbing (eye-shadow brushes, lipsticks, blush brushes).

    makeUp/item_0/  eye shadow   small/, brush/
    makeUp/item_1/  earrings     small/
    makeUp/item_2/  lipstick     small/, lipstick/, closeLips/
    makeUp/item_3/  blush        small/, brush/
    makeUp/item_4/  lenses       small/
"""
from wedlib.svg import Svg, circle, ellipse, rect, path, heart_d, star, flower
from art.makeup_face import FACE, EYE_RX, EYE_RY, IRIS_R, FLOWN_SCALE, lips_smile, lips_closed

COUNT = 12

EYE_SHADOWS = ["#b48be0", "#f07aa8", "#e8c25a", "#46c2c0", "#6aa8f0", "#f5a47a",
               "#7fd69b", "#8e5ad8", "#b8bcd4", "#f26d6d", "#c08050", "#a34f8a"]
LIPSTICKS = ["#e0314f", "#ff6fa0", "#ff7a5c", "#b0245e", "#d98b7a", "#8e2f6a",
             "#e83fb5", "#ff9e80", "#c4162a", "#c57a9a", "#ff8a3d", "#7a1e3a"]
BLUSHES = ["#ff8fb0", "#ffab85", "#f26f8f", "#ff7f70", "#ffb870", "#d9577f",
           "#d29af0", "#e09a6a", "#ff5a6a", "#f07c7c", "#ff7fc2", "#f5c070"]
LENSES = ["#3f8fe8", "#3fb86a", "#8a5ad8", "#a8782e", "#8c96a8", "#2ec4c4",
          "#d8a040", "#ff7fb0", "#1fa3b8", "#1e9e5a", "#2a4fc8", "#e08a1e"]
# Earrings: (metal, stone, shape)
EARRINGS = [("#ffd34d", "#ffffff", "pearl"), ("#ffd34d", "#ffd34d", "hoop"), ("#e0e4ee", "#ff5c9a", "heart"),
            ("#ffd34d", "#5cb8ff", "star"), ("#ffd34d", "#e8324f", "drop"), ("#e0e4ee", "#c99bff", "flower"),
            ("#ffd34d", "#2fae6a", "drop"), ("#e0e4ee", "#e8f6ff", "diamond"), ("#ffd34d", "#8a4fe0", "moon"),
            ("#f2b8a0", "#ff8fbf", "hoop"), ("#e0e4ee", "#2ec4c4", "pearl"), ("#ffd34d", "#ff9a3d", "heart")]

SMALL = 84


def mix(colour, other, t):
    """A colour moved t of the way towards another."""
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def light(c, t=0.45):
    return mix(c, "#ffffff", t)


def dark(c, t=0.35):
    return mix(c, "#000000", t)


def card(s, tint):
    """The round tile every small picture sits on."""
    return [circle(42, 44, 40, "#000", opacity="0.12"),
            circle(42, 42, 40, s.linear([(0, "#ffffff"), (1, light(tint, 0.8))]), stroke=light(tint, 0.3),
                   stroke_width=3)]


def sparkles(points, size=4, colour="#ffffff"):
    return "".join(star(x, y, size, colour, opacity="0.9") for x, y in points)


# ---- eye shadow ----

SHADOW_W, SHADOW_H = 224, 72
SHADOW_TOP = 82  # the picture's top edge, as a face offset


def eye_shadow(i):
    """Crescents of colour over both upper lids."""
    c = EYE_SHADOWS[i]
    s = Svg(SHADOW_W, SHADOW_H)
    grad = s.linear([(0, light(c, 0.25), 0.85), (1, c, 0.95)])
    for sx in (-1, 1):
        ex = SHADOW_W / 2 + sx * FACE["eye"][0]
        y0 = SHADOW_TOP - FACE["eye"][1]  # the eye's middle
        lx, rx = ex - EYE_RX - 8, ex + EYE_RX + 8
        outer = y0 + 2 * ((SHADOW_TOP - (FACE["eye"][1] + EYE_RY + 24)) - y0)
        inner = y0 + 2 * ((SHADOW_TOP - (FACE["eye"][1] + EYE_RY + 3)) - y0)
        s.add(path(f"M{lx},{y0} Q{ex},{outer} {rx},{y0} Q{ex},{inner} {lx},{y0}Z", grad))
        s.add(sparkles([(ex - 14, 18), (ex + 10, 14), (ex + 24, 24)], 3))
    return s


def eye_shadow_small(i):
    c = EYE_SHADOWS[i]
    s = Svg(SMALL, SMALL)
    s.add(*card(s, c))
    s.add(circle(42, 42, 26, "#ffffff", stroke="#e8d4e2", stroke_width=3))
    s.add(circle(42, 42, 21, s.radial([(0, light(c, 0.35)), (1, c)], 0.4, 0.35, 0.7)))
    s.add(sparkles([(34, 34), (50, 38), (42, 52)], 3.5))
    return s


def eye_brush(i):
    """A slim brush with a coloured sponge tip at the top."""
    c = EYE_SHADOWS[i]
    s = Svg(48, 150)
    s.add(rect(18, 56, 12, 90, s.linear([(0, "#ff9cc8"), (1, "#ee4f93")], 0, 0, 1, 0), rx=6, stroke="#ffffff",
               stroke_width=2))
    s.add(rect(16, 40, 16, 20, "#d6d9e6", rx=3, stroke="#9aa0b8", stroke_width=2))
    s.add(path("M14,42 Q10,14 24,4 Q38,14 34,42Z", c, stroke=dark(c), stroke_width=2.5))
    s.add(ellipse(20, 22, 4, 9, "#ffffff", opacity="0.5"))
    return s


# ---- earrings ----

def earring_parts(metal, stone, shape, cx, top, k):
    """One earring hanging from (cx, top), k times the size shown on the face."""
    ring = dict(stroke=dark(metal, 0.25), stroke_width=2 * k)
    parts = [path(f"M{cx},{top + 10 * k} Q{cx + 8 * k},{top} {cx + 4 * k},{top + 14 * k}", "none",
                  stroke=metal, stroke_width=3 * k, stroke_linecap="round"),
             circle(cx, top + 16 * k, 5 * k, metal, **ring)]
    y = top + 22 * k
    if shape == "hoop":
        parts.append(circle(cx, y + 26 * k, 22 * k, "none", stroke=metal, stroke_width=6 * k))
        parts.append(circle(cx, y + 48 * k, 6 * k, stone, **ring))
    else:
        parts.append(path(f"M{cx},{y} L{cx},{y + 14 * k}", "none", stroke=metal, stroke_width=3 * k))
        gy = y + 36 * k
        if shape == "pearl":
            parts.append(circle(cx, gy, 17 * k, stone, stroke="#d8d0e8", stroke_width=2 * k))
        elif shape == "heart":
            parts.append(path(heart_d(cx, gy, 38 * k), stone, **ring))
        elif shape == "star":
            parts.append(star(cx, gy, 20 * k, stone, **ring))
        elif shape == "drop":
            parts.append(path(f"M{cx},{gy - 22 * k} Q{cx + 22 * k},{gy + 6 * k} {cx},{gy + 22 * k} "
                              f"Q{cx - 22 * k},{gy + 6 * k} {cx},{gy - 22 * k}Z", stone, **ring))
        elif shape == "flower":
            parts.append(flower(cx, gy, 20 * k, stone, metal))
        elif shape == "diamond":
            parts.append(path(f"M{cx},{gy - 22 * k} L{cx + 17 * k},{gy} L{cx},{gy + 22 * k} L{cx - 17 * k},{gy}Z",
                              stone, stroke="#9ab8d8", stroke_width=2 * k))
        elif shape == "moon":
            parts.append(path(f"M{cx - 4 * k},{gy - 20 * k} A{20 * k},{20 * k} 0 1 0 {cx + 14 * k},{gy + 14 * k} "
                              f"A{15 * k},{15 * k} 0 1 1 {cx - 4 * k},{gy - 20 * k}Z", stone, **ring))
        parts.append(ellipse(cx - 5 * k, gy - 6 * k, 4 * k, 6 * k, "#ffffff", opacity="0.6"))
    return "".join(parts)


EARRING_W, EARRING_H = 46, 90  # as shown on the face


def earring(i):
    k = 1 / FLOWN_SCALE
    w, h = round(EARRING_W * k), round(EARRING_H * k)
    s = Svg(w, h)
    s.add(earring_parts(*EARRINGS[i], w / 2, 2, k * 1.0))
    return s


def earring_small(i):
    metal, stone, shape = EARRINGS[i]
    s = Svg(SMALL, SMALL)
    s.add(*card(s, stone if stone != "#ffffff" else "#ffc2dc"))
    s.add(earring_parts(metal, stone, shape, 30, 10, 0.75), earring_parts(metal, stone, shape, 54, 10, 0.75))
    return s


# ---- lipstick ----

def lipstick_small(i):
    c = LIPSTICKS[i]
    s = Svg(SMALL, SMALL)
    s.add(*card(s, c))
    s.add(rect(32, 46, 20, 24, "#ffd34d", rx=3, stroke="#e0a800", stroke_width=2))
    s.add(rect(34, 32, 16, 16, "#f4f4fa", rx=2, stroke="#c8c8d8", stroke_width=1.5))
    s.add(path("M34,32 L34,20 Q42,10 50,16 L50,32Z", c, stroke=dark(c), stroke_width=2))
    s.add(rect(37, 19, 3, 12, "#ffffff", rx=1.5, opacity="0.6"))
    return s


def lipstick_tool(i):
    """A lipstick, open, bullet up."""
    c = LIPSTICKS[i]
    s = Svg(48, 150)
    s.add(rect(10, 78, 28, 68, s.linear([(0, "#ffe27a"), (1, "#e0a800")], 0, 0, 1, 0), rx=5, stroke="#c08a00",
               stroke_width=2))
    s.add(rect(14, 48, 20, 32, "#f4f4fa", rx=3, stroke="#c8c8d8", stroke_width=2))
    s.add(path("M14,50 L14,22 Q24,2 34,12 L34,50Z", c, stroke=dark(c), stroke_width=2.5))
    s.add(rect(18, 18, 4, 28, "#ffffff", rx=2, opacity="0.55"))
    return s


# ---- blush ----

BLUSH_W, BLUSH_H = 300, 64


def blush(i):
    c = BLUSHES[i]
    s = Svg(BLUSH_W, BLUSH_H)
    glow = s.radial([(0, c, 0.85), (0.6, c, 0.55), (1, c, 0)])
    for sx in (-1, 1):
        s.add(ellipse(BLUSH_W / 2 + sx * FACE["cheek"][0], BLUSH_H / 2, 44, 30, glow))
    return s


def blush_small(i):
    c = BLUSHES[i]
    s = Svg(SMALL, SMALL)
    s.add(*card(s, c))
    s.add(circle(42, 42, 27, "#fff7fb", stroke="#e8d4e2", stroke_width=3))
    s.add(circle(42, 42, 22, s.radial([(0, light(c, 0.2)), (1, c)])))
    s.add(path("M30,44 Q42,34 54,44", "none", stroke="#ffffff", stroke_width=3, stroke_linecap="round",
               opacity="0.7"))
    return s


def blush_brush(i):
    """A fluffy round brush, its bristles dipped in the colour."""
    c = BLUSHES[i]
    s = Svg(72, 150)
    s.add(rect(30, 70, 12, 76, s.linear([(0, "#c99bff"), (1, "#8a4fe0")], 0, 0, 1, 0), rx=6, stroke="#ffffff",
               stroke_width=2))
    s.add(path("M26,60 L46,60 L44,76 L28,76Z", "#d6d9e6", stroke="#9aa0b8", stroke_width=2))
    s.add(path("M24,62 Q4,40 14,18 Q36,-4 58,18 Q68,40 48,62Z", s.linear([(0, c), (1, "#fff1e6")]),
               stroke=dark(c, 0.2), stroke_width=2.5))
    for x in (24, 36, 48):
        s.add(path(f"M{x},{58} Q{x - 2},{36} {x + 2},{16}", "none", stroke="#ffffff", stroke_width=1.5,
                   opacity="0.5"))
    return s


# ---- lenses ----

def lens(i):
    """Two coloured irises over the eyes, with pupils and a shine."""
    c = LENSES[i]
    k = 1 / FLOWN_SCALE
    r = IRIS_R * k
    w, h = round(2 * (FACE["iris"][0] + IRIS_R + 2) * k), round(2 * (IRIS_R + 2) * k)
    s = Svg(w, h)
    iris = s.radial([(0, light(c, 0.5)), (0.55, c), (1, dark(c, 0.45))])
    for sx in (-1, 1):
        x, y = w / 2 + sx * FACE["iris"][0] * k, h / 2
        s.add(circle(x, y, r, iris, stroke=dark(c, 0.5), stroke_width=2 * k))
        for a in range(0, 360, 30):
            s.add(path(f"M{x},{y} L{x + r * 0.8},{y}", "none", stroke=light(c, 0.3), stroke_width=1.2 * k,
                       opacity="0.5", transform=f"rotate({a} {x} {y})"))
        s.add(circle(x, y, 12 * k, "#1c1020"))
        s.add(circle(x + 9 * k, y - 10 * k, 8 * k, "#ffffff"), circle(x - 9 * k, y + 9 * k, 4 * k, "#ffffff",
                                                                     opacity="0.8"))
    return s


def lens_small(i):
    c = LENSES[i]
    s = Svg(SMALL, SMALL)
    s.add(*card(s, c))
    s.add(path("M12,44 Q42,14 72,44 Q42,72 12,44Z", "#ffffff", stroke="#c8c0d8", stroke_width=2.5))
    s.add(circle(42, 43, 15, s.radial([(0, light(c, 0.5)), (0.6, c), (1, dark(c, 0.4))])))
    s.add(circle(42, 43, 6.5, "#1c1020"), circle(47, 38, 4, "#ffffff"))
    return s


def _table():
    pics = {}
    for i in range(COUNT):
        n = i + 1
        pics[f"scenes/makeUp/item_0/{n}.png"] = lambda i=i: eye_shadow(i)
        pics[f"scenes/makeUp/item_0/small/{n}.png"] = lambda i=i: eye_shadow_small(i)
        pics[f"scenes/makeUp/item_0/brush/{n}.png"] = lambda i=i: eye_brush(i)
        pics[f"scenes/makeUp/item_1/{n}.png"] = lambda i=i: earring(i)
        pics[f"scenes/makeUp/item_1/small/{n}.png"] = lambda i=i: earring_small(i)
        pics[f"scenes/makeUp/item_2/{n}.png"] = lambda i=i: lips_smile(LIPSTICKS[i], dark(LIPSTICKS[i], 0.3))
        pics[f"scenes/makeUp/item_2/closeLips/{n}.png"] = lambda i=i: lips_closed(LIPSTICKS[i],
                                                                                  dark(LIPSTICKS[i], 0.3))
        pics[f"scenes/makeUp/item_2/small/{n}.png"] = lambda i=i: lipstick_small(i)
        pics[f"scenes/makeUp/item_2/lipstick/{n}.png"] = lambda i=i: lipstick_tool(i)
        pics[f"scenes/makeUp/item_3/{n}.png"] = lambda i=i: blush(i)
        pics[f"scenes/makeUp/item_3/small/{n}.png"] = lambda i=i: blush_small(i)
        pics[f"scenes/makeUp/item_3/brush/{n}.png"] = lambda i=i: blush_brush(i)
        pics[f"scenes/makeUp/item_4/{n}.png"] = lambda i=i: lens(i)
        pics[f"scenes/makeUp/item_4/small/{n}.png"] = lambda i=i: lens_small(i)
    return pics


PICTURES = _table()
