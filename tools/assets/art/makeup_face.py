"""Level 4, the bride's make-up: the bride in close-up (hair and veil, face, closed
eyes for blinking, natural lips, shoulders), the dressing room, the picker column,
the category buttons.

The face's features sit at fixed places (FACE below), shared with the make-up
pictures (art/makeup_items.py) and the scene sheet (layouts/makeUp.py), so eye
shadow, lenses, lipstick, blush and earrings land exactly on the face.
"""
from wedlib.svg import Svg, circle, ellipse, rect, path, group, heart, star, flower, round_button

# ---- where things are (design units, y up) ----
GIRL_AT = (240, 0)          # "girl1" in makeUp.csb
GIRL_SIZE = (400, 640)
CENTRE_BONE = (200, 0)      # in girl1: the bottom of the shoulders
FACE_BONE = (0, 200)        # in centreBone: the neck, where the head tilts
FACE_IN_BONE = (0, 160)     # the face's centre in faceBone
FACE_WORLD = (GIRL_AT[0] + CENTRE_BONE[0] + FACE_BONE[0] + FACE_IN_BONE[0],
              GIRL_AT[1] + CENTRE_BONE[1] + FACE_BONE[1] + FACE_IN_BONE[1])

HEAD_RX, HEAD_RY = 162, 178
FACE = {  # offsets from the face's centre
    "eye": (68, 14),         # right eye at (+68, 14), left at (-68, 14)
    "iris": (68, 8),
    "brow": (70, 90),
    "nose": (0, -30),
    "mouth": (0, -84),
    "cheek": (106, -46),
    "ear": (166, -6),
    "lobe": (170, -36),
}
EYE_RX, EYE_RY = 34, 40
IRIS_R = 27
# Earrings and lenses land at the scale they fly in with (0.6), so their pictures are drawn larger.
FLOWN_SCALE = 0.6

SKIN, SKIN_LINE, SKIN_SHADE = "#ffdcc4", "#d9987a", "#f7c3a6"
HAIR, HAIR_LINE, HAIR_LIGHT = "#8c4a2b", "#5e2f1a", "#b06a40"
LINE = "#6b3b2a"


def at(cx, cy, dx, dy, k=1.0):
    """SVG point of a face offset (y up) around the picture point (cx, cy)."""
    return cx + dx * k, cy - dy * k


# ---- the bride ----

def face():
    """The head without mouth: skin, ears, big eyes with lashes, brows, nose, a hint of cheek."""
    w, h = 2 * (FACE["ear"][0] + 28), 2 * HEAD_RY + 12
    s = Svg(w, h)
    cx, cy = w / 2, h / 2
    skin = s.radial([(0, "#ffe7d6"), (0.75, SKIN), (1, SKIN_SHADE)], 0.5, 0.42, 0.6)
    for sx in (-1, 1):
        ex, ey = at(cx, cy, sx * FACE["ear"][0], FACE["ear"][1])
        s.add(ellipse(ex, ey, 24, 34, SKIN, stroke=SKIN_LINE, stroke_width=3))
        s.add(path(f"M{ex - sx * 4},{ey - 18} Q{ex + sx * 12},{ey} {ex - sx * 2},{ey + 20}", "none",
                   stroke=SKIN_LINE, stroke_width=3, stroke_linecap="round"))
    s.add(ellipse(cx, cy, HEAD_RX, HEAD_RY, skin, stroke=SKIN_LINE, stroke_width=3))
    for sx in (-1, 1):
        # A faint natural cheek, so the blush has something to brighten.
        chx, chy = at(cx, cy, sx * FACE["cheek"][0], FACE["cheek"][1])
        s.add(ellipse(chx, chy, 30, 18, "#ffb6b0", opacity="0.35"))
        ex, ey = at(cx, cy, sx * FACE["eye"][0], FACE["eye"][1])
        ix, iy = at(cx, cy, sx * FACE["iris"][0], FACE["iris"][1])
        s.add(ellipse(ex, ey, EYE_RX, EYE_RY, "#ffffff", stroke=LINE, stroke_width=3))
        s.add(circle(ix, iy, IRIS_R, s.radial([(0, "#b9793f"), (0.7, "#7a4620"), (1, "#4a2a12")])))
        s.add(circle(ix, iy, 12, "#241410"))
        s.add(circle(ix + 9, iy - 10, 8, "#ffffff"), circle(ix - 9, iy + 9, 4, "#ffffff", opacity="0.8"))
        # Upper lash line with three lashes flicking outwards.
        s.add(path(f"M{ex - EYE_RX - 2},{ey - 6} Q{ex},{ey - 2 * EYE_RY + 2} {ex + EYE_RX + 2},{ey - 6}", "none",
                   stroke=LINE, stroke_width=6, stroke_linecap="round"))
        x0, y0, xc, yc, x1 = ex - EYE_RX - 2, ey - 6, ex, ey - 2 * EYE_RY + 2, ex + EYE_RX + 2
        for t in (0.78, 0.9, 1.0):
            t = t if sx > 0 else 1 - t
            lx = (1 - t) ** 2 * x0 + 2 * t * (1 - t) * xc + t * t * x1
            ly = (1 - t) ** 2 * y0 + 2 * t * (1 - t) * yc + t * t * y0
            s.add(path(f"M{lx:.1f},{ly:.1f} Q{lx + sx * 8:.1f},{ly - 4:.1f} {lx + sx * 13:.1f},{ly - 13:.1f}", "none",
                       stroke=LINE, stroke_width=4, stroke_linecap="round"))
        bx, by = at(cx, cy, sx * FACE["brow"][0], FACE["brow"][1])
        s.add(path(f"M{bx - sx * 30},{by + 6} Q{bx},{by - 10} {bx + sx * 32},{by + 2}", "none", stroke=HAIR,
                   stroke_width=8, stroke_linecap="round"))
    nx, ny = at(cx, cy, *FACE["nose"])
    s.add(path(f"M{nx - 9},{ny + 2} Q{nx},{ny + 10} {nx + 9},{ny + 2}", "none", stroke=SKIN_LINE, stroke_width=4,
               stroke_linecap="round"))
    return s


def eyelids():
    """Both eyes closed (a blink, a happy squint): lids over the eyes and a smiling lash line."""
    w, h = 2 * (FACE["eye"][0] + EYE_RX + 16), 2 * EYE_RY + 24
    s = Svg(w, h)
    cx, cy = w / 2, h / 2
    for sx in (-1, 1):
        ex = cx + sx * FACE["eye"][0]
        s.add(ellipse(ex, cy, EYE_RX + 5, EYE_RY + 5, SKIN))
        s.add(path(f"M{ex - EYE_RX},{cy + 4} Q{ex},{cy + 24} {ex + EYE_RX},{cy + 4}", "none", stroke=LINE,
                   stroke_width=6, stroke_linecap="round"))
        for k in range(3):
            lx = ex + sx * (EYE_RX - 8 - k * 10)
            ly = cy + 10 + k * 4
            s.add(path(f"M{lx},{ly} L{lx + sx * 10},{ly + 10}", "none", stroke=LINE, stroke_width=4,
                       stroke_linecap="round"))
    return s


LIP_W, LIP_H = 112, 54


def lips_smile(colour="#e8737f", line="#b84a58"):
    """Smiling lips parted over a row of teeth: the lips the bride wears most of the time."""
    s = Svg(LIP_W, LIP_H)
    c = LIP_W / 2
    outer = (f"M8,20 Q24,8 40,12 Q50,6 {c},14 Q{LIP_W - 50},6 {LIP_W - 40},12 Q{LIP_W - 24},8 {LIP_W - 8},20 "
             f"Q{LIP_W - 24},50 {c},50 Q24,50 8,20Z")
    s.add(path(outer, colour, stroke=line, stroke_width=3, stroke_linejoin="round"))
    s.add(path(f"M16,22 Q{c},34 {LIP_W - 16},22 Q{c},42 16,22Z", "#7a2333"))
    s.add(path(f"M22,23 Q{c},32 {LIP_W - 22},23 Q{c},30 22,23Z", "#ffffff"))
    s.add(ellipse(c + 8, 42, 16, 4, "#ffffff", opacity="0.45"))
    return s


def lips_closed(colour="#e8737f", line="#b84a58"):
    """Lips pressed together in a little kiss."""
    s = Svg(LIP_W, LIP_H)
    c = LIP_W / 2
    outer = (f"M28,27 Q36,10 48,14 Q54,10 {c},16 Q{LIP_W - 54},10 {LIP_W - 48},14 Q{LIP_W - 36},10 {LIP_W - 28},27 "
             f"Q{LIP_W - 36},46 {c},46 Q36,46 28,27Z")
    s.add(path(outer, colour, stroke=line, stroke_width=3, stroke_linejoin="round"))
    s.add(path(f"M32,27 Q{c},33 {LIP_W - 32},27", "none", stroke=line, stroke_width=3, stroke_linecap="round"))
    s.add(ellipse(c + 6, 38, 10, 3.5, "#ffffff", opacity="0.5"))
    return s


VEIL_SIZE = (470, 560)
VEIL_FACE_Y = 250  # the face's centre, from the picture's top


def veil():
    """The veil, falling from behind the bun to below the shoulders."""
    w, h = VEIL_SIZE
    s = Svg(w, h)
    cx, cy = w / 2, VEIL_FACE_Y
    fill = s.linear([(0, "#ffffff", 0.92), (1, "#f3eeff", 0.6)])
    s.add(path(f"M{cx},{cy - 250} Q{cx - 250},{cy - 150} {cx - 230},{cy + 120} Q{cx - 220},{cy + 260} {cx - 200},{h - 4} "
               f"L{cx + 200},{h - 4} Q{cx + 220},{cy + 260} {cx + 230},{cy + 120} Q{cx + 250},{cy - 150} {cx},{cy - 250}Z",
               fill, stroke="#e0d8f5", stroke_width=3))
    for k in range(5):
        x = cx - 180 + k * 90
        s.add(path(f"M{x},{cy - 40} Q{x + 14},{cy + 150} {x - 6},{h - 10}", "none", stroke="#e8e2fa",
                   stroke_width=3, opacity="0.8"))
    return s


HAIR_BACK_SIZE = (2 * HEAD_RX + 52, 462)
HAIR_BACK_FACE_Y = 290  # the face's centre, from the picture's top


def hair_back():
    """Hair behind the head and the bun on top."""
    w, h = HAIR_BACK_SIZE
    s = Svg(w, h)
    cx, cy = w / 2, HAIR_BACK_FACE_Y
    s.add(circle(cx, cy - 222, 62, HAIR, stroke=HAIR_LINE, stroke_width=3))
    s.add(path(f"M{cx - 40},{cy - 250} Q{cx},{cy - 280} {cx + 40},{cy - 250}", "none", stroke=HAIR_LIGHT,
               stroke_width=6, stroke_linecap="round"))
    s.add(ellipse(cx, cy - 28, HEAD_RX + 22, HEAD_RY + 18, HAIR, stroke=HAIR_LINE, stroke_width=3))
    return s


def hair_front():
    """The fringe swept to one side, a tiara with a pink gem and a flower above the ear."""
    w, h = 2 * HEAD_RX + 56, 170
    s = Svg(w, h)
    cx, top = w / 2, 8
    # Bottom of the fringe sits above the brows (the face's centre is at y = top + HEAD_RY + 14 here).
    s.add(path(f"M20,{h - 10} Q18,{top + 40} {cx - 20},{top + 16} Q{cx + 120},{top + 4} {w - 22},{h - 24} "
               f"Q{w - 70},{top + 74} {cx + 30},{top + 86} Q{cx - 40},{top + 120} 20,{h - 10}Z",
               HAIR, stroke=HAIR_LINE, stroke_width=3, stroke_linejoin="round"))
    s.add(path(f"M{cx - 60},{top + 40} Q{cx + 10},{top + 24} {cx + 90},{top + 44}", "none", stroke=HAIR_LIGHT,
               stroke_width=6, stroke_linecap="round", opacity="0.8"))
    s.add(path(f"M{cx - 70},{top + 30} L{cx - 52},{top + 2} L{cx - 30},{top + 22} L{cx},{top - 4} "
               f"L{cx + 30},{top + 22} L{cx + 52},{top + 2} L{cx + 70},{top + 30} Q{cx},{top + 14} {cx - 70},{top + 30}Z",
               "#ffd34d", stroke="#e0a800", stroke_width=3, stroke_linejoin="round"))
    s.add(circle(cx, top + 12, 8, "#ff5c9a", stroke="#ffffff", stroke_width=2.5))
    s.add(flower(w - 46, h - 40, 22, "#ff8fbf", "#ffd34d"))
    return s


def shoulders():
    """Neck, shoulders and the lace top of the wedding dress, with a string of pearls."""
    w, h = 420, 210
    s = Svg(w, h)
    cx = w / 2
    s.add(path(f"M{cx - 38},0 L{cx - 40},{h - 120} L{cx + 40},{h - 120} L{cx + 38},0Z", SKIN, stroke=SKIN_LINE,
               stroke_width=3))
    s.add(path(f"M{cx - 40},{h - 130} Q{cx},{h - 110} {cx + 40},{h - 130}", "none", stroke=SKIN_SHADE,
               stroke_width=8, stroke_linecap="round"))
    s.add(path(f"M6,{h} Q10,{h - 100} {cx - 120},{h - 122} Q{cx},{h - 140} {cx + 120},{h - 122} "
               f"Q{w - 10},{h - 100} {w - 6},{h}Z", SKIN, stroke=SKIN_LINE, stroke_width=3))
    lace = s.linear([(0, "#ffffff"), (1, "#efe8ff")])
    s.add(path(f"M4,{h} L10,{h - 70} Q{cx - 100},{h - 92} {cx - 40},{h - 70} Q{cx},{h - 100} {cx},{h - 66} "
               f"Q{cx},{h - 100} {cx + 40},{h - 70} Q{cx + 100},{h - 92} {w - 10},{h - 70} L{w - 4},{h}Z",
               lace, stroke="#cfc6ea", stroke_width=3, stroke_linejoin="round"))
    for i, x in enumerate(range(40, w - 30, 46)):
        s.add(flower(x, h - 30 - (i % 2) * 18, 12, "#ffd6ea" if i % 2 else "#ffffff", "#ffe27a", rot=i * 25))
    for k in range(15):
        t = k / 14
        x = cx - 70 + 140 * t
        y = h - 118 + 40 * (1 - (2 * t - 1) ** 2)
        s.add(circle(x, y, 5.5, "#fffaf2", stroke="#e2d6c4", stroke_width=1.5))
    return s


# ---- the room and the picker ----

def room():
    """A pink dressing room: striped wallpaper, fairy lights, a garland and sparkles."""
    s = Svg(960, 640)
    s.add(rect(0, 0, 960, 640, s.linear([(0, "#ffe3f0"), (1, "#ffc6df")])))
    for x in range(0, 960, 60):
        s.add(rect(x, 0, 30, 640, "#ffffff", opacity="0.22"))
    s.add(rect(0, 560, 960, 80, s.linear([(0, "#f7a8cb"), (1, "#ee8dba")])))
    s.add(path("M0,36 Q240,110 480,40 Q720,110 960,36", "none", stroke="#7bb36b", stroke_width=5))
    for i in range(17):
        t = i / 16
        x = 960 * t
        y = 36 + 60 * (1 - (2 * ((t * 2) % 1) - 1) ** 2)
        col = ["#ffd34d", "#ff7fb0", "#8fd3ff", "#b8f28f"][i % 4]
        s.add(circle(x, y + 10, 13, col, opacity="0.35"), circle(x, y + 10, 7, col))
    for i, (x, y) in enumerate([(140, 170), (830, 200), (110, 480), (860, 560), (620, 110), (300, 90)]):
        s.add(star(x, y, 10 + (i % 3) * 4, "#ffffff", opacity="0.8"))
    for i, x in enumerate(range(30, 960, 110)):
        s.add(flower(x, 612, 20, "#ffffff" if i % 2 else "#ffb3d6", "#ffd34d", rot=i * 15))
    s.add(rect(0, 630, 960, 10, "#e2709f"))
    return s


GRID_SIZE = (156, 540)


def grid_panel():
    """The picker column: a card with four round slots."""
    w, h = GRID_SIZE
    s = Svg(w, h)
    s.add(rect(6, 10, w - 10, h - 12, "#000", rx=30, opacity="0.15"))
    s.add(rect(4, 4, w - 8, h - 10, s.linear([(0, "#fff8fc"), (1, "#ffe2f0")]), rx=30, stroke="#ff8fbf",
               stroke_width=6))
    for y in (394, 293, 192, 91):
        s.add(circle(77.29, h - y, 46, "#ffffff", stroke="#ffc2dc", stroke_width=4))
    return s


def arrow(up):
    s = Svg(70, 48)
    s.add(rect(3, 5, 64, 40, "#000", rx=20, opacity="0.15"))
    s.add(rect(3, 2, 64, 40, s.linear([(0, "#ff9cc8"), (1, "#ee4f93")]), rx=20, stroke="#ffffff", stroke_width=4))
    d = "M22,28 L35,13 L48,28" if up else "M22,15 L35,30 L48,15"
    s.add(path(d, "none", stroke="#ffffff", stroke_width=7, stroke_linecap="round", stroke_linejoin="round"))
    return s


BUTTON_GRID_SIZE = (104, 560)


def button_column():
    w, h = BUTTON_GRID_SIZE
    s = Svg(w, h)
    s.add(rect(4, 8, w - 8, h - 10, "#000", rx=44, opacity="0.15"))
    s.add(rect(4, 4, w - 8, h - 10, s.linear([(0, "#ffffff", 0.85), (1, "#ffe9f4", 0.85)]), rx=44,
               stroke="#ffb3d6", stroke_width=5))
    return s


BUTTON = 88


def category_button(glyph, top, bottom):
    s = Svg(BUTTON, BUTTON)
    s.add(*round_button(s, BUTTON, top, bottom))
    s.add(glyph(s))
    return s


def glyph_palette(s):
    parts = [ellipse(44, 46, 26, 22, "#ffffff", stroke="#e8c6da", stroke_width=2)]
    for (x, y), c in zip([(34, 38), (48, 34), (56, 46), (40, 54)], ["#b48be0", "#6aa8f0", "#f07aa8", "#e8c25a"]):
        parts.append(circle(x, y, 7, c))
    return "".join(parts)


def glyph_earring(s):
    return (path("M44,18 Q54,18 52,28", "none", stroke="#ffd34d", stroke_width=4, stroke_linecap="round")
            + circle(44, 32, 5, "#ffd34d") + path("M44,36 L44,46", "none", stroke="#ffd34d", stroke_width=3)
            + path("M44,46 Q58,60 44,72 Q30,60 44,46Z", "#ffffff", stroke="#ff9cc8", stroke_width=3))


def glyph_lipstick(s):
    return (rect(34, 46, 20, 26, "#ffd34d", rx=3, stroke="#e0a800", stroke_width=2)
            + rect(36, 30, 16, 18, "#ffffff", rx=2)
            + path("M36,30 L36,22 Q44,12 52,18 L52,30Z", "#ff3f6f", stroke="#ffffff", stroke_width=2))


def glyph_blush(s):
    return (path("M30,22 Q44,12 58,22 L52,46 L36,46Z", "#ffc2dc", stroke="#ffffff", stroke_width=3)
            + rect(38, 46, 12, 28, "#ffffff", rx=5))


def glyph_eye(s):
    return (path("M18,44 Q44,20 70,44 Q44,68 18,44Z", "#ffffff", stroke="#ffffff", stroke_width=3)
            + circle(44, 44, 13, "#4fb8e8") + circle(44, 44, 6, "#222244") + circle(48, 40, 3, "#ffffff"))


PICTURES = {
    "scenes/makeUp/bg.png": room,
    "scenes/makeUp/grid.png": grid_panel,
    "scenes/makeUp/up.png": lambda: arrow(True),
    "scenes/makeUp/down.png": lambda: arrow(False),
    "scenes/makeUp/buttonGrid.png": button_column,
    "scenes/makeUp/btn0.png": lambda: category_button(glyph_palette, "#c99bff", "#8a4fe0"),
    "scenes/makeUp/btn1.png": lambda: category_button(glyph_earring, "#7cc4ff", "#3d8bdb"),
    "scenes/makeUp/btn2.png": lambda: category_button(glyph_lipstick, "#ff9cc8", "#ee4f93"),
    "scenes/makeUp/btn3.png": lambda: category_button(glyph_blush, "#ffb347", "#ff7a1a"),
    "scenes/makeUp/btn4.png": lambda: category_button(glyph_eye, "#7ee36b", "#2fae4a"),
    "scenes/makeUp/bride/face.png": face,
    "scenes/makeUp/bride/eyelids.png": eyelids,
    "scenes/makeUp/bride/lipsSmile.png": lips_smile,
    "scenes/makeUp/bride/lipsKiss.png": lips_closed,
    "scenes/makeUp/bride/veil.png": veil,
    "scenes/makeUp/bride/hairBack.png": hair_back,
    "scenes/makeUp/bride/hairFront.png": hair_front,
    "scenes/makeUp/bride/shoulders.png": shoulders,
}
