"""Level 3, the wedding venue: the garden with its stage and arch, the step and
category buttons, the book, flower and plate close-ups, the music stands, the
picker panel, drop places, gates, the girl who watches and the doves.

Pictures are drawn at the size they are shown at (the girl's parts are drawn
at her own size; the layout scales her).
"""
import math

from wedlib.svg import Svg, circle, ellipse, rect, path, group, heart, star, flower, text, round_button
from art.characters import face, arm, SKIN, SKIN_LINE

PINKS = ["#ff8fbf", "#ffb3d6", "#ff6fa8", "#ffffff", "#ffc2e0"]
WOOD, WOOD_DARK = "#c98a52", "#8f5a2e"
LINE = dict(stroke="#7a4a35", stroke_width=3, stroke_linejoin="round")
WHITE_LINE = dict(stroke="#ffffff", stroke_width=4, stroke_linejoin="round")


def leafy_flower(cx, cy, r, col, rot=0):
    return (ellipse(cx - r * 0.8, cy + r * 0.5, r * 0.7, r * 0.35, "#4fae55", transform=f"rotate(-30 {cx} {cy})")
            + flower(cx, cy, r, col, "#ffd34d", rot=rot))


# ---- the venue ----

def background():
    s = Svg(960, 640)
    sky = s.linear([(0, "#6fcbff"), (0.55, "#c4ecff"), (1, "#eefaff")])
    s.add(rect(0, 0, 960, 640, sky))
    for cx, cy, k in [(150, 90, 1.0), (560, 70, 0.8), (800, 150, 0.7), (360, 170, 0.55)]:
        s.add(group([ellipse(cx + x * k, cy + y * k, r * k * 1.2, r * k, "#ffffff")
                     for x, y, r in [(-40, 8, 26), (-14, -8, 34), (20, -4, 30), (46, 10, 22), (0, 14, 28)]],
                    opacity="0.95"))
    # Far trees and the hedge behind the stage.
    for i, x in enumerate(range(-20, 1000, 70)):
        r = 48 + (i * 37) % 22
        s.add(circle(x, 250 - (i * 13) % 25, r, "#7ccf6a" if i % 2 else "#6cc25c"))
    s.add(rect(0, 240, 960, 40, "#6cc25c"))
    s.add(path("M0,262 Q240,236 480,250 T960,258 L960,640 L0,640Z", s.linear([(0, "#a9e58a"), (1, "#6fc553")])))
    # Pedestals at both sides for the big vases.
    for x in (70, 800):
        s.add(rect(x - 34, 220, 68, 16, "#f4eee6", rx=5, stroke="#d7cabb", stroke_width=3))
        s.add(rect(x - 24, 236, 48, 120, "#ffffff", stroke="#d7cabb", stroke_width=3))
        s.add(rect(x - 34, 350, 68, 16, "#f4eee6", rx=5, stroke="#d7cabb", stroke_width=3))
    # The stage: a round white platform with a step.
    s.add(ellipse(470, 360, 262, 52, "#e4d9cc"))
    s.add(rect(208, 320, 524, 40, "#f6f0e8"))
    s.add(ellipse(470, 320, 262, 50, s.linear([(0, "#ffffff"), (1, "#f1e9df")]), stroke="#d7cabb",
                  stroke_width=3))
    s.add(path("M208,322 L208,360 Q470,440 732,360 L732,322", "none", stroke="#d7cabb", stroke_width=3))
    # The aisle: a lighter path across the lawn to the stage.
    s.add(path("M400,366 L540,366 L620,640 L320,640Z", s.linear([(0, "#d6f2c2"), (1, "#bfe6a4")])))
    # White chairs in rows on both sides of the aisle.
    for row, y in enumerate((420, 490, 560)):
        k = 0.85 + row * 0.12
        for side in (-1, 1):
            for n in range(3):
                x = 470 + side * (118 + row * 26 + n * 62 * k)
                s.add(chair(x, y, k))
    # Daisies in the grass.
    for i, (x, y) in enumerate([(40, 600), (120, 470), (300, 612), (660, 620), (900, 470), (860, 610),
                                (200, 380), (740, 390), (30, 420)]):
        s.add(flower(x, y, 9, "#ffffff" if i % 2 else "#fff3a0", "#ffb000", rot=i * 30))
    return s


def chair(x, y, k):
    w, h = 44 * k, 60 * k
    return group([
        rect(x - w / 2, y - h, w, h * 0.55, "#ffffff", rx=8 * k, stroke="#d2c6b8", stroke_width=2.5),
        rect(x - w / 2 - 3, y - h * 0.48, w + 6, 10 * k, "#f7f1ea", rx=4, stroke="#d2c6b8", stroke_width=2.5),
        rect(x - w / 2 + 2, y - h * 0.4, 5 * k, h * 0.4, "#ffffff", stroke="#d2c6b8", stroke_width=2),
        rect(x + w / 2 - 7 * k, y - h * 0.4, 5 * k, h * 0.4, "#ffffff", stroke="#d2c6b8", stroke_width=2),
        path(f"M{x},{y - h * 0.82} m-8,0 a4,4 0 1,1 8,0 a4,4 0 1,1 8,0 q0,6 -8,11 q-8,-5 -8,-11z",
             "#ffb3d6"),
    ])


def arch():
    """A plain white arch on the stage (its flowers come with the flower step)."""
    s = Svg(240, 290)
    cx, base, top, r = 120, 285, 110, 95
    d = f"M{cx - r},{base} L{cx - r},{top} A{r},{r} 0 0 1 {cx + r},{top} L{cx + r},{base}"
    s.add(path(d, "none", stroke="#d9c7b0", stroke_width=26, stroke_linecap="round"))
    s.add(path(d, "none", stroke="#ffffff", stroke_width=18, stroke_linecap="round"))
    s.add(path(d, "none", stroke="#f1e6d8", stroke_width=4, stroke_dasharray="2 14", stroke_linecap="round"))
    return s


def arch_garland():
    """bg4: flowers all along the arch, with a heart at the top."""
    s = Svg(270, 300)
    cx, base, top, r = 135, 290, 118, 95
    pts = [(cx - r, y) for y in range(base - 20, top, -28)] + [(cx + r, y) for y in range(base - 20, top, -28)]
    pts += [(cx + r * math.cos(math.radians(a)), top + r * math.sin(math.radians(a))) for a in range(180, 361, 15)]
    for i, (x, y) in enumerate(pts):
        s.add(leafy_flower(x, y, 15 if i % 3 else 18, PINKS[i % 5], rot=i * 23))
    s.add(heart(cx, top - r + 4, 44, "#ff4f86", stroke="#ffffff", stroke_width=4))
    return s


def guest_book():
    """The guest book, open on its little stand, once the page is turned."""
    s = Svg(110, 120)
    s.add(rect(50, 50, 10, 62, WOOD, stroke=WOOD_DARK, stroke_width=2.5))
    s.add(ellipse(55, 112, 26, 6, WOOD, stroke=WOOD_DARK, stroke_width=2.5))
    s.add(path("M8,46 L55,34 L102,46 L98,62 L55,52 L12,62Z", "#e85d8f", stroke="#b83a69", stroke_width=2.5))
    s.add(path("M14,44 L55,32 L55,50 L16,58Z", "#ffffff", stroke="#d8c8d0", stroke_width=2))
    s.add(path("M96,44 L55,32 L55,50 L94,58Z", "#ffffff", stroke="#d8c8d0", stroke_width=2))
    s.add(heart(76, 44, 14, "#ff6fa8"))
    for y in (40, 46):
        s.add(path(f"M22,{y + 4} L46,{y - 2}", "none", stroke="#c7b7c0", stroke_width=2))
    s.add(flower(55, 20, 14, "#ffffff", "#ffd34d"))
    return s


def table():
    """The petal table: a round table with the plate of petals on it."""
    s = Svg(150, 130)
    s.add(path("M20,58 Q75,40 130,58 L140,118 Q75,132 10,118Z", "#ffffff", stroke="#e0c9d4", stroke_width=3))
    for x in range(22, 130, 18):
        s.add(path(f"M{x},{60} Q{x + 9},{126} {x + 18},{60}", "none", stroke="#ffd0e2", stroke_width=3))
    s.add(ellipse(75, 56, 58, 16, "#fff2f7", stroke="#e0c9d4", stroke_width=3))
    s.add(ellipse(75, 50, 34, 11, "#ffffff", stroke="#d8c0cc", stroke_width=3))
    for i in range(8):
        a = math.radians(i * 45)
        x, y = 75 + 20 * math.cos(a), 50 + 6 * math.sin(a)
        s.add(ellipse(x, y, 8, 5, "#ff6fa8" if i % 2 else "#ff9cc4", transform=f"rotate({i * 45} {x} {y})"))
    return s


def pedestal_spot():
    """mdummy: a glowing spot on the stage where the music stands go."""
    s = Svg(230, 90)
    glow = s.radial([(0, "#fff6b0", 0.9), (0.7, "#ffe27a", 0.45), (1, "#ffe27a", 0)])
    s.add(ellipse(115, 45, 112, 42, glow))
    s.add(ellipse(115, 45, 92, 30, "none", stroke="#ffffff", stroke_width=4, stroke_dasharray="12 9"))
    for x in (70, 115, 160):
        s.add(path(f"M{x},30 l0,18 m0,-18 l12,-4 l0,16", "none", stroke="#ff6fa8", stroke_width=3.5,
                   stroke_linecap="round"))
        s.add(ellipse(x - 4, 49, 5, 4, "#ff6fa8"), ellipse(x + 8, 45, 5, 4, "#ff6fa8"))
    return s


def music_stand(kind):
    """Two music stands: a golden one with a song sheet, a white one with a harp."""
    s = Svg(110, 170)
    gold = s.linear([(0, "#ffe27a"), (1, "#d9a21b")])
    s.add(path("M55,90 L55,158 M30,166 L55,150 L80,166", "none", stroke="#b48312", stroke_width=7,
               stroke_linecap="round"))
    s.add(path("M55,90 L55,158 M30,166 L55,150 L80,166", "none", stroke="#ffd95a", stroke_width=3.5,
               stroke_linecap="round"))
    if kind == 1:
        s.add(path("M10,16 L100,16 L94,92 L16,92Z", gold, stroke="#b48312", stroke_width=3))
        s.add(rect(20, 8, 70, 78, "#ffffff", rx=4, stroke="#d0c6d6", stroke_width=2.5, transform="rotate(-3 55 47)"))
        for y in (24, 42, 60):
            for k in range(5):
                s.add(path(f"M26,{y + k * 3} L84,{y + k * 3 - 3}", "none", stroke="#c9bfd4", stroke_width=1))
        for x, y in [(36, 30), (52, 46), (68, 28), (44, 64), (70, 60)]:
            s.add(ellipse(x, y, 4.5, 3.5, "#5b4a7a"), path(f"M{x + 4},{y} l0,-12", "none", stroke="#5b4a7a",
                                                             stroke_width=2))
        s.add(heart(82, 80, 16, "#ff6fa8"))
    else:
        s.add(path("M22,94 Q14,40 36,10 Q60,14 78,40 Q96,66 92,94Z", gold, stroke="#b48312", stroke_width=3))
        s.add(path("M30,88 Q26,48 40,22 Q62,28 76,50 Q86,70 84,88Z", "#fff8e1", stroke="#d9b65a", stroke_width=2))
        for i in range(7):
            x = 36 + i * 7
            s.add(path(f"M{x},{30 + i * 4} L{x},{88}", "none", stroke="#b48312", stroke_width=1.5))
        s.add(flower(36, 12, 12, "#ff8fbf", "#ffd34d"))
        s.add(star(90, 96, 10, "#ffffff", stroke="#ffd34d", stroke_width=2))
    return s


def gate_pillar():
    """gate1 / gate2: a tall pillar of flowers and balloons at the entrance."""
    s = Svg(90, 400)
    s.add(rect(33, 60, 24, 336, "#ffffff", rx=8, stroke="#d7cabb", stroke_width=3))
    for i, y in enumerate(range(80, 390, 26)):
        x = 45 + (10 if i % 2 else -10)
        s.add(leafy_flower(x, y, 14, PINKS[i % 5], rot=i * 31))
    for x, y, col in [(24, 40, "#ff6fa8"), (66, 36, "#ffd34d"), (45, 22, "#7cc4ff")]:
        s.add(path(f"M{x},{y + 18} Q{x + 4},{y + 40} 45,70", "none", stroke="#ffffff", stroke_width=2))
        s.add(ellipse(x, y, 17, 20, col, stroke="#ffffff", stroke_width=3))
        s.add(ellipse(x - 6, y - 7, 4, 6, "#ffffff", opacity="0.6"))
    return s


def gate_top():
    """gate3: a garland of hearts and flowers hung across the top."""
    s = Svg(720, 90)
    s.add(path("M10,20 Q360,110 710,20", "none", stroke="#ffffff", stroke_width=6))
    s.add(path("M10,20 Q360,110 710,20", "none", stroke="#ffb3d6", stroke_width=3, stroke_dasharray="10 8"))
    for i in range(13):
        t = i / 12
        x = 10 + 700 * t
        y = 20 + 90 * 2 * t * (1 - t) * 0.9 + 8
        if i % 2:
            s.add(heart(x, y + 6, 30, "#ff4f86", stroke="#ffffff", stroke_width=3))
        else:
            s.add(flower(x, y, 16, PINKS[i % 5], "#ffd34d", rot=i * 20))
    return s


# ---- close-up panels ----

def card(s, w, h, top, bottom, border):
    return [rect(8, 12, w - 16, h - 16, "#000000", rx=34, opacity="0.18"),
            rect(6, 6, w - 12, h - 16, s.linear([(0, top), (1, bottom)]), rx=34, stroke=border, stroke_width=7)]


def book_panel():
    """bookSplash: a pink card the guest book is shown on."""
    s = Svg(560, 380)
    s.add(*card(s, 560, 380, "#fff4fa", "#ffd9ea", "#ff8fbf"))
    s.add(text(280, 350, "Guest Book", 40, "#ffffff", stroke="#e2558f", stroke_width=10))
    for x, y in [(40, 40), (520, 44), (40, 330), (520, 330)]:
        s.add(heart(x, y, 24, "#ff9cc4"))
    return s


def closed_book():
    s = Svg(200, 140)
    s.add(path("M18,30 L182,18 L190,112 L24,128Z", "#f7f1ff", stroke="#cfc6ea", stroke_width=3))
    s.add(path("M10,22 L176,10 L184,104 L16,120Z", s.linear([(0, "#ff7fb0"), (1, "#e2457f")]),
               stroke="#b8245c", stroke_width=4, stroke_linejoin="round"))
    s.add(path("M30,22 L34,116", "none", stroke="#b8245c", stroke_width=4))
    s.add(heart(110, 64, 56, "#ffffff", stroke="#ffd34d", stroke_width=4))
    s.add(ellipse(70, 34, 24, 6, "#ffffff", opacity="0.35", transform="rotate(-4 70 34)"))
    return s


def open_book():
    """book1: the open book, both pages written."""
    s = Svg(400, 230)
    cover = s.linear([(0, "#ff7fb0"), (1, "#e2457f")])
    s.add(path("M6,30 Q100,10 200,26 Q300,10 394,30 L394,222 Q300,204 200,222 Q100,204 6,222Z", cover,
               stroke="#b8245c", stroke_width=4))
    for side in (-1, 1):
        x0 = 200
        x1 = 200 + side * 184
        s.add(path(f"M{x0},{34} Q{(x0 + x1) / 2},{16} {x1},{32} L{x1},{206} Q{(x0 + x1) / 2},{190} {x0},{210}Z",
                   "#ffffff", stroke="#e3d6ea", stroke_width=2.5))
        for i in range(6):
            y = 64 + i * 22
            s.add(path(f"M{x0 + side * 26},{y + 6} Q{(x0 + x1) / 2},{y - 6} {x1 - side * 20},{y + 2}", "none",
                       stroke="#d6cce6", stroke_width=2))
    s.add(path("M200,26 L200,222", "none", stroke="#d3c2dd", stroke_width=3))
    s.add(heart(110, 60, 26, "#ff6fa8"))
    return s


def page(back):
    """page1: the right-hand page; its back shows once it has turned (mirrored by the turn)."""
    s = Svg(190, 220)
    s.add(path("M2,18 Q94,0 186,16 L186,190 Q94,174 2,196Z", "#ffffff" if not back else "#fffaf0",
               stroke="#e3d6ea", stroke_width=2.5))
    if not back:
        for i in range(6):
            y = 48 + i * 22
            s.add(path(f"M22,{y + 6} Q94,{y - 6} 166,{y + 2}", "none", stroke="#d6cce6", stroke_width=2))
        s.add(heart(94, 176, 24, "#ff6fa8"))
    else:
        # The couple's names and a ring drawn for them (the page is seen mirrored).
        s.add(group([text(94, 70, "Bride", 30, "#e2457f"), text(94, 110, "&amp;", 26, "#ffb000"),
                     text(94, 150, "Groom", 30, "#4f63b8")], transform="translate(188,0) scale(-1,1)"))
        s.add(circle(94, 174, 12, "none", stroke="#ffd34d", stroke_width=4))
    return s


def flower_panel():
    """flowerSplash: a green card the flowers and their vase are shown on."""
    s = Svg(600, 400)
    s.add(*card(s, 600, 400, "#f3fff0", "#d2f5c8", "#6cc25c"))
    s.add(text(300, 372, "Flowers", 40, "#ffffff", stroke="#3f9e45", stroke_width=10))
    for i, (x, y) in enumerate([(40, 40), (560, 44), (40, 360), (560, 360)]):
        s.add(flower(x, y, 16, PINKS[i], "#ffd34d"))
    return s


def glass_vase():
    """flowerShadow: the empty glass vase the flowers go into, with a glow round it."""
    s = Svg(160, 170)
    glow = s.radial([(0, "#fff6b0", 0.8), (1, "#fff6b0", 0)])
    s.add(ellipse(80, 90, 80, 82, glow))
    s.add(path("M46,40 L114,40 Q110,60 120,100 Q128,150 80,162 Q32,150 40,100 Q50,60 46,40Z",
               s.linear([(0, "#e8f7ff", 0.9), (1, "#b9e3ff", 0.9)]), stroke="#7cc4ff", stroke_width=4))
    s.add(ellipse(80, 40, 36, 9, "#ffffff", stroke="#7cc4ff", stroke_width=3))
    s.add(path("M58,70 Q54,110 64,140", "none", stroke="#ffffff", stroke_width=5, stroke_linecap="round",
               opacity="0.8"))
    s.add(path("M42,104 Q80,116 118,104", "none", stroke="#9fd6ff", stroke_width=3, opacity="0.8"))
    return s


def long_flower(petal, centre, kind):
    """A flower on a long stem (picked up, and standing in the vase)."""
    s = Svg(80, 160)
    s.add(path("M40,60 Q36,110 40,158", "none", stroke="#3f9e45", stroke_width=6, stroke_linecap="round"))
    s.add(ellipse(28, 110, 14, 6, "#4fae55", transform="rotate(-35 28 110)"))
    s.add(ellipse(52, 96, 14, 6, "#4fae55", transform="rotate(35 52 96)"))
    if kind == "rose":
        s.add(circle(40, 40, 30, petal, stroke="#ffffff", stroke_width=3))
        for r, op in ((22, "0.6"), (14, "0.7"), (7, "0.8")):
            s.add(path(f"M{40 - r},{40} A{r},{r} 0 1,1 {40 + r * 0.7},{40 + r * 0.7}", "none", stroke=centre,
                       stroke_width=3, opacity=op))
    elif kind == "tulip":
        s.add(path("M14,20 L26,34 L40,12 L54,34 L66,20 Q70,64 40,70 Q10,64 14,20Z", petal, stroke="#ffffff",
                   stroke_width=3, stroke_linejoin="round"))
        s.add(path("M40,16 Q34,44 40,66", "none", stroke=centre, stroke_width=3))
    else:
        s.add(flower(40, 40, 36, petal, centre, petals=8))
    return s


def bouquet():
    """flowerMain: the finished bunch (the three flowers together)."""
    s = Svg(160, 170)
    for i, (x, y, col) in enumerate([(50, 60, "#ff6fa8"), (110, 60, "#ffd34d"), (80, 40, "#ffffff"),
                                     (64, 90, "#ff9cc4"), (98, 90, "#c99bff")]):
        s.add(leafy_flower(x, y, 26, col, rot=i * 30))
    s.add(path("M60,110 L80,168 L100,110Z", "#4fae55", stroke="#3f9e45", stroke_width=3))
    return s


def vase_with_flowers():
    """The vases of the venue before a design is chosen: white, with the step's flowers."""
    s = Svg(80, 120)
    for i, (x, y, col) in enumerate([(24, 30, "#ff6fa8"), (56, 30, "#ffd34d"), (40, 16, "#ffffff")]):
        s.add(path(f"M{x},{y} Q40,60 40,70", "none", stroke="#3f9e45", stroke_width=3))
        s.add(flower(x, y, 18, col, "#ffb000", rot=i * 20))
    s.add(path("M22,64 L58,64 Q68,90 56,116 L24,116 Q12,90 22,64Z", "#ffffff", stroke="#c9bfae", stroke_width=3))
    s.add(rect(18, 60, 44, 8, "#f1ece4", rx=4, stroke="#c9bfae", stroke_width=2.5))
    return s


def plate_panel():
    """plateSplash: a lilac card with a tablecloth for the plate."""
    s = Svg(600, 400)
    s.add(*card(s, 600, 400, "#faf4ff", "#e9dcff", "#b48cff"))
    s.add(path("M60,110 L540,110 L560,340 L40,340Z", "#ffffff", stroke="#e0d2f5", stroke_width=4))
    for x in range(60, 560, 40):
        s.add(path(f"M{x},{340} q20,22 40,0", "#ffe3f0", stroke="#e0d2f5", stroke_width=2))
    s.add(text(300, 74, "Petals", 40, "#ffffff", stroke="#8a4fe0", stroke_width=10))
    return s


def empty_plate():
    """plateBtn: the empty plate to carry onto its place."""
    s = Svg(110, 110)
    s.add(ellipse(55, 58, 52, 48, "#000000", opacity="0.12"))
    s.add(circle(55, 54, 50, s.linear([(0, "#ffffff"), (1, "#eee6f2")]), stroke="#d4c4dc", stroke_width=3))
    s.add(circle(55, 54, 34, "#ffffff", stroke="#e6dbee", stroke_width=3))
    s.add(circle(55, 54, 46, "none", stroke="#ffd34d", stroke_width=2.5, stroke_dasharray="6 6"))
    return s


def plate_ring():
    """The ring on the tablecloth where the plate goes."""
    s = Svg(130, 130)
    glow = s.radial([(0, "#fff6b0", 0.7), (1, "#fff6b0", 0)])
    s.add(circle(65, 65, 64, glow))
    s.add(circle(65, 65, 54, "none", stroke="#b48cff", stroke_width=5, stroke_dasharray="12 9"))
    return s


def petal_picture():
    s = Svg(36, 24)
    s.add(path("M2,12 Q14,-2 34,12 Q14,26 2,12Z", s.linear([(0, "#ff9cc4"), (1, "#ff4f86")], 0, 0, 1, 0),
               stroke="#ffffff", stroke_width=2))
    s.add(path("M6,12 Q18,10 30,12", "none", stroke="#ffd0e2", stroke_width=1.5))
    return s


def petal_basket():
    """petalsBtn: a basket full of petals; each tap takes one."""
    s = Svg(120, 100)
    s.add(path("M18,38 Q60,-6 102,38", "none", stroke=WOOD_DARK, stroke_width=6))
    for i in range(14):
        x, y = 20 + (i * 37) % 80, 30 + (i * 17) % 16
        s.add(ellipse(x, y, 10, 6, "#ff6fa8" if i % 2 else "#ff9cc4", transform=f"rotate({i * 40} {x} {y})"))
    s.add(path("M10,38 L110,38 L96,94 L24,94Z", WOOD, stroke=WOOD_DARK, stroke_width=3.5))
    for y in (52, 66, 80):
        s.add(path(f"M{14 + (y - 38) * 0.25},{y} L{106 - (y - 38) * 0.25},{y}", "none", stroke=WOOD_DARK,
                   stroke_width=2))
    s.add(heart(60, 66, 22, "#ff4f86", stroke="#ffffff", stroke_width=2))
    return s


# ---- buttons ----

def glyph_book():
    return (rect(24, 28, 52, 46, "#ffffff", rx=4) + path("M50,28 L50,74", "none", stroke="#ff6fa8", stroke_width=4)
            + heart(37, 44, 14, "#ff6fa8"))


def glyph_flower():
    return path("M50,52 L50,84", "none", stroke="#ffffff", stroke_width=6) + flower(50, 42, 30, "#ffffff", "#ffd34d")


def glyph_music():
    return (path("M40,72 L40,30 L70,22 L70,64", "none", stroke="#ffffff", stroke_width=7, stroke_linejoin="round")
            + ellipse(33, 72, 10, 8, "#ffffff") + ellipse(63, 64, 10, 8, "#ffffff"))


def glyph_plate():
    return (circle(50, 54, 28, "#ffffff") + circle(50, 54, 18, "#ffd6e8")
            + "".join(ellipse(50 + 10 * math.cos(math.radians(a)), 54 + 10 * math.sin(math.radians(a)), 7, 4,
                              "#ff4f86", transform=f"rotate({a} {50 + 10 * math.cos(math.radians(a))} "
                                                   f"{54 + 10 * math.sin(math.radians(a))})")
                      for a in range(0, 360, 60)))


def glyph_magic():
    return (path("M28,76 L64,40", "none", stroke="#ffffff", stroke_width=8, stroke_linecap="round")
            + star(68, 34, 18, "#ffe25a", stroke="#ffffff", stroke_width=3) + star(32, 34, 8, "#ffffff")
            + star(76, 70, 7, "#ffffff"))


def glyph_vase():
    return (path("M38,44 L62,44 Q72,62 62,82 L38,82 Q28,62 38,44Z", "#ffffff")
            + flower(42, 32, 14, "#ffd34d", "#ff6fa8") + flower(60, 30, 14, "#ffffff", "#ffb000"))


def glyph_side_flower():
    return (rect(44, 50, 12, 34, "#ffffff") + rect(34, 80, 32, 6, "#ffffff", rx=3)
            + flower(50, 36, 28, "#ffffff", "#ff6fa8"))


def glyph_carpet():
    return (path("M40,20 L60,20 L78,84 L22,84Z", "#ffffff")
            + path("M46,26 L54,26 L66,78 L34,78Z", "#ff6fa8") + heart(50, 58, 14, "#ffffff"))


def glyph_curtain():
    return (rect(18, 18, 64, 8, "#ffffff", rx=4)
            + path("M20,26 Q30,56 22,84 L44,84 Q36,56 46,26Z", "#ffffff")
            + path("M80,26 Q70,56 78,84 L56,84 Q64,56 54,26Z", "#ffffff"))


def glyph_tick():
    return path("M26,52 L44,70 L76,32", "none", stroke="#ffffff", stroke_width=12, stroke_linecap="round",
                stroke_linejoin="round")


def button(size, top, bottom, glyph):
    s = Svg(size, size)
    s.add(*round_button(s, size, top, bottom))
    k = size / 100.0
    s.add(group([glyph()], transform=f"scale({k:.4f})"))
    return s


def tick_badge():
    s = Svg(36, 36)
    s.add(circle(18, 18, 16, "#2fae4a", stroke="#ffffff", stroke_width=3))
    s.add(path("M10,18 L16,24 L27,12", "none", stroke="#ffffff", stroke_width=4, stroke_linecap="round",
               stroke_linejoin="round"))
    return s


def grid_panel():
    s = Svg(125, 444)
    s.add(rect(4, 6, 117, 434, "#000000", rx=24, opacity="0.18"))
    s.add(rect(3, 3, 117, 434, s.linear([(0, "#fff7fb"), (1, "#ffe0ee")]), rx=24, stroke="#ff7fb0",
               stroke_width=5))
    # The frames sit behind the three slots of a page.
    for y in (128, 222, 316):
        s.add(rect(14, y - 44, 97, 88, "#ffffff", rx=14, stroke="#ffc2dc", stroke_width=3))
    return s


def arrow(up):
    s = Svg(70, 40)
    d = "M10,32 L35,8 L60,32Z" if up else "M10,8 L35,32 L60,8Z"
    s.add(path(d, s.linear([(0, "#ff9ccb"), (1, "#ee4f93")]), stroke="#ffffff", stroke_width=4,
               stroke_linejoin="round"))
    return s


def drop_place(w, h, label):
    """rubDum: where a picked decoration goes: a glowing dashed frame with a sparkle."""
    s = Svg(w, h)
    glow = s.radial([(0, "#fff6b0", 0.75), (1, "#fff6b0", 0.1)])
    s.add(rect(4, 4, w - 8, h - 8, glow, rx=18))
    s.add(rect(6, 6, w - 12, h - 12, "none", rx=16, stroke="#ff4f86", stroke_width=5, stroke_dasharray="14 10"))
    s.add(star(w / 2, h / 2 - 8, min(w, h) * 0.16, "#ffffff", stroke="#ffd34d", stroke_width=3))
    s.add(text(w / 2, h - 16, label, 18, "#ffffff", stroke="#e2558f", stroke_width=5))
    return s


def more_apps():
    s = Svg(80, 80)
    s.add(*round_button(s, 80, "#ffd95a", "#ff9f1c"))
    s.add(star(40, 42, 20, "#ffffff"))
    return s


# ---- the girl who watches ----

def girl_head():
    s = Svg(180, 200)
    hair = "#6b3b24"
    for sx in (-1, 1):
        s.add(circle(90 + sx * 72, 96, 28, hair, **LINE))  # pigtails
        s.add(circle(90 + sx * 60, 72, 10, "#ff6fa8", stroke="#ffffff", stroke_width=2.5))
    s.add(circle(90, 100, 72, hair, **LINE))
    s.add(face(s, 90, 116, 62, lashes=True))
    s.add(path("M30,100 Q36,36 96,40 Q150,44 152,98 Q130,66 100,68 Q66,88 30,100Z", hair, **LINE))
    s.add(flower(124, 50, 16, "#ffffff", "#ffd34d"))
    return s


def girl_dress():
    s = Svg(160, 200)
    s.add(rect(70, 0, 20, 24, SKIN, stroke=SKIN_LINE, stroke_width=2.5))
    # Legs and shoes below the skirt.
    for x in (60, 100):
        s.add(rect(x - 7, 150, 14, 38, SKIN, stroke=SKIN_LINE, stroke_width=2.5))
        s.add(ellipse(x, 192, 14, 7, "#ff4f86", stroke="#c92f6a", stroke_width=2))
    dress = s.linear([(0, "#ffb3d6"), (1, "#ff6fa8")])
    s.add(path("M52,24 Q80,34 108,24 L112,80 Q150,130 150,156 Q80,172 10,156 Q10,130 48,80Z", dress,
               stroke="#d23a78", stroke_width=3, stroke_linejoin="round"))
    s.add(rect(46, 74, 68, 12, "#ffffff", rx=6, stroke="#ffc2dc", stroke_width=2))
    s.add(heart(80, 80, 18, "#ff4f86", stroke="#ffffff", stroke_width=2))
    for i, (x, y) in enumerate([(40, 140), (80, 148), (120, 140), (60, 116), (100, 116)]):
        s.add(flower(x, y, 9, "#ffffff", "#ffd34d", rot=i * 20))
    return s


# ---- the doves ----

def dove(wings_up, tint="#ffffff"):
    s = Svg(72, 50)
    line = dict(stroke="#9fb4c8", stroke_width=2.5, stroke_linejoin="round")
    if wings_up:
        s.add(path("M30,26 Q20,0 4,2 Q18,12 20,28Z", tint, **line))
    s.add(path("M6,30 L16,22 L20,36Z", tint, **line))
    s.add(ellipse(34, 30, 20, 12, tint, **line))
    s.add(circle(54, 22, 9, tint, **line))
    s.add(path("M62,21 L70,24 L62,27Z", "#ffb347"), circle(56, 20, 2, "#333"))
    if wings_up:
        s.add(path("M32,26 Q40,-2 58,2 Q46,12 44,28Z", tint, **line))
    else:
        s.add(path("M28,30 Q34,50 50,48 Q44,38 44,30Z", tint, **line))
    s.add(heart(58, 34, 10, "#ff6fa8"))
    return s


V = "scenes/Level3/"
PICTURES = {
    V + "bg.png": background,
    V + "arch.png": arch,
    V + "garland.png": arch_garland,
    V + "guestBook.png": guest_book,
    V + "table.png": table,
    V + "standSpot.png": pedestal_spot,
    V + "music1.png": lambda: music_stand(1),
    V + "music2.png": lambda: music_stand(2),
    V + "gatePillar.png": gate_pillar,
    V + "gateTop.png": gate_top,
    V + "bookPanel.png": book_panel,
    V + "closeBook.png": closed_book,
    V + "openBook.png": open_book,
    V + "page.png": lambda: page(False),
    V + "pageBack.png": lambda: page(True),
    V + "flowerPanel.png": flower_panel,
    V + "glassVase.png": glass_vase,
    V + "flowerRose.png": lambda: long_flower("#ff4f86", "#c92f6a", "rose"),
    V + "flowerDaisy.png": lambda: long_flower("#ffffff", "#ffd34d", "daisy"),
    V + "flowerTulip.png": lambda: long_flower("#ffd34d", "#ff9f1c", "tulip"),
    V + "bouquet.png": bouquet,
    V + "vase.png": vase_with_flowers,
    V + "platePanel.png": plate_panel,
    V + "plate.png": empty_plate,
    V + "plateRing.png": plate_ring,
    V + "petal.png": petal_picture,
    V + "petalBasket.png": petal_basket,
    V + "stepBook.png": lambda: button(90, "#ff9cc8", "#ee4f93", glyph_book),
    V + "stepFlower.png": lambda: button(90, "#7ee36b", "#2fae4a", glyph_flower),
    V + "stepMusic.png": lambda: button(90, "#ffd95a", "#ff9f1c", glyph_music),
    V + "stepPlate.png": lambda: button(90, "#c99bff", "#8a4fe0", glyph_plate),
    V + "stepMagic.png": lambda: button(90, "#7cc4ff", "#3d8bdb", glyph_magic),
    V + "tick.png": tick_badge,
    V + "catVase.png": lambda: button(96, "#7cc4ff", "#3d8bdb", glyph_vase),
    V + "catSideFlower.png": lambda: button(96, "#7ee36b", "#2fae4a", glyph_side_flower),
    V + "catCarpet.png": lambda: button(96, "#ff9cc8", "#ee4f93", glyph_carpet),
    V + "catCurtain.png": lambda: button(96, "#c99bff", "#8a4fe0", glyph_curtain),
    V + "done.png": lambda: button(104, "#86f07a", "#27a847", glyph_tick),
    V + "gridPanel.png": grid_panel,
    V + "up.png": lambda: arrow(True),
    V + "down.png": lambda: arrow(False),
    V + "dropVase.png": lambda: drop_place(110, 150, "Vase"),
    V + "dropSideFlower.png": lambda: drop_place(140, 180, "Flowers"),
    V + "dropCarpet.png": lambda: drop_place(170, 130, "Carpet"),
    V + "dropCurtain.png": lambda: drop_place(190, 150, "Curtain"),
    V + "moreApps.png": more_apps,
    V + "girlHead.png": girl_head,
    V + "girlDress.png": girl_dress,
    V + "girlArm.png": lambda: arm("#ffb3d6", "#d23a78"),
    V + "doveUp.png": lambda: dove(True),
    V + "doveDown.png": lambda: dove(False),
    V + "dovePinkUp.png": lambda: dove(True, "#ffe3f0"),
    V + "dovePinkDown.png": lambda: dove(False, "#ffe3f0"),
}
