"""Level 5's places and things: the groom's dressing room and its dress-up
controls, the venue (garden, stage, the arch with its two doors), the bride,
the register with its pen and writing, the cake table, the knife and the
pieces, and the close-up of the couple's hands with the ring.

The decorations of the venue (vases, side flowers, carpet, curtains) are
level 3's pictures under Decoration/. Pictures are drawn at their shown size.
"""
import math

from art.characters import bride_head, bride_dress, arm, SKIN, SKIN_LINE
from wedlib.svg import Svg, circle, ellipse, rect, path, group, heart, star, flower, text, round_button, star_d

LINE = dict(stroke="#7a4a35", stroke_width=3, stroke_linejoin="round")
GOLD, GOLD_DARK = "#ffd34d", "#c99a12"
PINK, PINK_DARK = "#ff8fbf", "#e2558f"
W = "scenes/Wedding/"


# ---- the dressing room ----

def dressing_room():
    s = Svg(960, 640)
    s.add(rect(0, 0, 960, 640, s.linear([(0, "#dff3ff"), (1, "#f4fbff")])))
    for x in range(0, 960, 48):
        s.add(rect(x, 0, 22, 500, "#ffffff", opacity="0.55"))
    for i, x in enumerate(range(24, 960, 96)):
        for j, y in enumerate(range(60, 480, 110)):
            s.add(heart(x + (48 if j % 2 else 0), y, 16, "#ffc2dc", opacity="0.7"))
    # Bunting across the top.
    s.add(path("M0,26 Q480,90 960,26", "none", stroke="#ffffff", stroke_width=4))
    for i in range(16):
        t = (i + 0.5) / 16
        x, y = 960 * t, 26 + 64 * 2 * t * (1 - t) * 0.98
        col = ["#ff8fbf", "#ffd34d", "#7cc4ff", "#7ee36b"][i % 4]
        s.add(path(f"M{x - 18},{y} L{x + 18},{y} L{x},{y + 34}Z", col, stroke="#ffffff", stroke_width=2))
    # Skirting and the wooden floor.
    s.add(rect(0, 490, 960, 14, "#ffffff", stroke="#c6d9e6", stroke_width=2))
    s.add(rect(0, 504, 960, 136, s.linear([(0, "#e2b17c"), (1, "#c98a52")])))
    for y in (540, 582, 624):
        s.add(path(f"M0,{y} L960,{y}", "none", stroke="#b07440", stroke_width=2, opacity="0.5"))
    for i, x in enumerate(range(-40, 1000, 130)):
        for j, y in enumerate((504, 540, 582)):
            xx = x + (65 if j % 2 else 0)
            s.add(path(f"M{xx},{y} L{xx},{y + 38}", "none", stroke="#b07440", stroke_width=2, opacity="0.5"))
    # A round rug where the groom stands.
    s.add(ellipse(320, 590, 190, 38, "#ff9cc8", stroke="#ffffff", stroke_width=6))
    s.add(ellipse(320, 590, 150, 26, "none", stroke="#ffffff", stroke_width=3, stroke_dasharray="8 8"))
    # The tall mirror with a golden frame.
    s.add(ellipse(590, 560, 86, 14, "#000000", opacity="0.15"))
    s.add(rect(512, 130, 156, 420, GOLD, rx=78, stroke=GOLD_DARK, stroke_width=5))
    s.add(rect(528, 146, 124, 388, s.linear([(0, "#e9f8ff"), (1, "#bfe3f5")], 0, 0, 1, 1), rx=62))
    s.add(path("M548,210 L600,160 M548,262 L636,174", "none", stroke="#ffffff", stroke_width=8, opacity="0.6",
               stroke_linecap="round"))
    s.add(heart(590, 128, 40, "#ff5c9a", stroke="#ffffff", stroke_width=3))
    # A hat stand with a top hat, and a plant.
    s.add(rect(716, 240, 10, 290, "#8f5a2e"))
    s.add(ellipse(721, 532, 44, 10, "#8f5a2e"))
    s.add(rect(690, 196, 62, 46, "#2e2e3a", rx=6), ellipse(721, 240, 50, 9, "#2e2e3a"))
    s.add(rect(690, 226, 62, 8, "#ff5c9a"))
    px = 130
    s.add(path(f"M{px - 42},530 L{px - 26},460 L{px + 26},460 L{px + 42},530Z", "#ff9f6e", stroke="#d96a3a",
               stroke_width=3))
    for a in range(-60, 61, 30):
        r = math.radians(a - 90)
        x, y = px + 70 * math.cos(r), 456 + 70 * math.sin(r)
        s.add(path(f"M{px},460 Q{px + 20 * math.cos(r) - 10},{430} {x:.1f},{y:.1f}", "none", stroke="#4fae55",
                   stroke_width=12, stroke_linecap="round"))
    return s


def twinkle():
    s = Svg(44, 44)
    s.add(path("M22,0 Q25,19 44,22 Q25,25 22,44 Q19,25 0,22 Q19,19 22,0Z", "#ffffff"))
    s.add(circle(22, 22, 5, "#fff6b0"))
    return s


def panel():
    """The picker column: three slots between the page arrows."""
    s = Svg(148, 520)
    s.add(rect(6, 8, 136, 506, "#000000", rx=30, opacity="0.15"))
    s.add(rect(4, 4, 140, 506, s.linear([(0, "#ffffff"), (1, "#eaf4ff")]), rx=30, stroke="#7cb7f0",
               stroke_width=6))
    for y in (134, 265, 396):
        s.add(rect(14, 520 - y - 62, 120, 124, "#f3f8ff", rx=20, stroke="#cfe3f8", stroke_width=3))
    return s


def arrow(up):
    s = Svg(76, 44)
    d = "M8,38 L38,8 L68,38Z" if up else "M8,6 L38,36 L68,6Z"
    s.add(path(d, s.linear([(0, "#7cc4ff"), (1, "#3d8bdb")]), stroke="#ffffff", stroke_width=5,
               stroke_linejoin="round"))
    return s


def glyph_suit(c):
    return [path(f"M{c - 24},{c - 22} L{c - 8},{c - 26} L{c},{c - 6} L{c + 8},{c - 26} L{c + 24},{c - 22} "
                 f"L{c + 26},{c + 26} L{c - 26},{c + 26}Z", "#ffffff"),
            path(f"M{c - 8},{c - 26} L{c},{c + 4} L{c + 8},{c - 26}Z", "#3d8bdb"),
            path(f"M{c},{c - 18} L{c - 9},{c - 23} L{c - 9},{c - 13}Z M{c},{c - 18} L{c + 9},{c - 23} "
                 f"L{c + 9},{c - 13}Z", "#ff5c9a")]


def glyph_vest(c):
    return [path(f"M{c - 22},{c - 24} L{c - 8},{c - 24} L{c},{c} L{c + 8},{c - 24} L{c + 22},{c - 24} "
                 f"L{c + 24},{c + 22} L{c},{c + 30} L{c - 24},{c + 22}Z", "#ffffff"),
            path(f"M{c},{c - 20} L{c - 14},{c - 28} L{c - 14},{c - 12}Z M{c},{c - 20} L{c + 14},{c - 28} "
                 f"L{c + 14},{c - 12}Z", "#ff5c9a"),
            circle(c, c + 6, 3, "#e2558f"), circle(c, c + 16, 3, "#e2558f")]


def glyph_shoe(c):
    return [path(f"M{c - 30},{c + 8} Q{c - 30},{c - 6} {c - 14},{c - 8} L{c + 6},{c - 10} Q{c + 16},{c - 22} "
                 f"{c + 28},{c - 18} L{c + 30},{c + 14} L{c - 28},{c + 14}Z", "#ffffff"),
            path(f"M{c - 28},{c + 10} L{c + 30},{c + 10}", "none", stroke="#7f4fd0", stroke_width=4)]


def category_button(top, bottom, glyph):
    s = Svg(100, 100)
    s.add(*round_button(s, 100, top, bottom))
    s.add(*glyph(50))
    return s


def tick():
    s = Svg(104, 104)
    s.add(*round_button(s, 104, "#86f07a", "#27a847"))
    s.add(path("M28,54 L46,72 L78,34", "none", stroke="#ffffff", stroke_width=13, stroke_linecap="round",
               stroke_linejoin="round"))
    return s


# ---- the venue ----

def venue():
    s = Svg(960, 640)
    s.add(rect(0, 0, 960, 640, s.linear([(0, "#79cffc"), (0.5, "#c8eeff"), (1, "#f0fbff")])))
    for cx, cy, k in [(120, 80, 1.0), (820, 70, 0.9), (330, 150, 0.6), (650, 140, 0.55)]:
        s.add(group([ellipse(cx + x * k, cy + y * k, r * k * 1.2, r * k, "#ffffff")
                     for x, y, r in [(-40, 8, 26), (-14, -8, 34), (20, -4, 30), (46, 10, 22), (0, 14, 28)]]))
    for i, x in enumerate(range(-30, 1000, 64)):
        s.add(circle(x, 300 - (i * 17) % 30, 52 + (i * 29) % 20, "#7ccf6a" if i % 2 else "#65bf57"))
    s.add(rect(0, 290, 960, 50, "#65bf57"))
    s.add(path("M0,320 Q240,300 480,310 T960,318 L960,640 L0,640Z", s.linear([(0, "#a9e58a"), (1, "#6fc553")])))
    # The stage under the arch.
    s.add(ellipse(480, 372, 330, 40, "#e4d9cc"))
    s.add(rect(150, 330, 660, 42, "#f6f0e8"))
    s.add(ellipse(480, 330, 330, 38, s.linear([(0, "#ffffff"), (1, "#f1e9df")]), stroke="#d7cabb",
                  stroke_width=3))
    s.add(path("M150,332 L150,372 Q480,448 810,372 L810,332", "none", stroke="#d7cabb", stroke_width=3))
    # Rows of white chairs, facing the stage, on both sides of the aisle.
    for row, y in enumerate((430, 500, 570)):
        k = 0.9 + row * 0.12
        for side in (-1, 1):
            for n in range(3):
                x = 480 + side * (200 + row * 30 + n * 70 * k)
                s.add(chair(x, y, k))
    for i, (x, y) in enumerate([(40, 610), (110, 470), (280, 620), (690, 625), (910, 480), (870, 600)]):
        s.add(flower(x, y, 9, "#ffffff" if i % 2 else "#fff3a0", "#ffb000", rot=i * 30))
    return s


def chair(x, y, k):
    w, h = 44 * k, 56 * k
    return group([
        rect(x - w / 2, y - h, w, h * 0.55, "#ffffff", rx=8 * k, stroke="#d7cabb", stroke_width=2.5),
        heart(x, y - h * 0.72, 16 * k, "#ff8fbf"),
        rect(x - w / 2 - 3, y - h * 0.45, w + 6, 9 * k, "#ffffff", rx=4, stroke="#d7cabb", stroke_width=2.5),
        path(f"M{x - w / 2 + 3},{y - h * 0.36} L{x - w / 2 + 1},{y} M{x + w / 2 - 3},{y - h * 0.36} "
             f"L{x + w / 2 - 1},{y}", "none", stroke="#d7cabb", stroke_width=4, stroke_linecap="round"),
    ])


ARCH = (300, 330)            # picture size
ARCH_OPENING = (200, 270)    # the doorway, bottom centred in the picture


def arch():
    """A white arch wound with flowers; the doorway is left open for the doors and the couple."""
    w, h = ARCH
    ow, oh = ARCH_OPENING
    s = Svg(w, h)
    x0, x1, top = (w - ow) / 2, (w + ow) / 2, h - oh
    r = ow / 2
    outer = f"M6,{h} L6,{r + 46} A{w / 2 - 6},{w / 2 - 6} 0 0 1 {w - 6},{r + 46} L{w - 6},{h}Z"
    inner = f"M{x0},{h} L{x0},{top + r} A{r},{r} 0 0 1 {x1},{top + r} L{x1},{h}Z"
    s.add(path(outer + " " + inner, "#ffffff", fill_rule="evenodd", stroke="#d7cabb", stroke_width=4))
    s.add(path(f"M24,{h} L24,{r + 56} A{w / 2 - 24},{w / 2 - 24} 0 0 1 {w - 24},{r + 56} L{w - 24},{h}", "none",
               stroke="#ffe6f1", stroke_width=6, stroke_dasharray="4 10"))
    pinks = ["#ff8fbf", "#ffb3d6", "#ff6fa8", "#ffffff", "#ffd34d"]
    for i in range(15):
        a = math.radians(180 + i * 180 / 14)
        rr = (w / 2 - 6 + r) / 2
        x, y = w / 2 + rr * math.cos(a), r + 46 + (w / 2 - 12) * math.sin(a) * 0.98
        s.add(ellipse(x - 9, y + 6, 10, 5, "#4fae55", transform=f"rotate(-30 {x:.1f} {y:.1f})"))
        s.add(flower(x, y, 15, pinks[i % 5], "#ffd34d", rot=i * 23))
    for side in (0, 1):
        x = 20 + side * (w - 40)
        for j, y in enumerate(range(int(r + 70), h - 10, 34)):
            s.add(flower(x + (6 if j % 2 else -6), y, 11, pinks[(j + side) % 5], "#ffd34d", rot=j * 40))
    s.add(heart(w / 2, 30, 46, "#ff4f86", stroke="#ffffff", stroke_width=4))
    return s


def door(side):
    """One of the arch's two doors (side -1 the left one); the hinge is on the outer edge."""
    ow, oh = ARCH_OPENING
    w, h = ow / 2, oh - 6
    s = Svg(w, h)
    r = ow / 2
    # The door's top follows its half of the arch.
    if side < 0:
        d = f"M0,{h} L0,{r} A{r},{r} 0 0 1 {w},0 L{w},{h}Z"
    else:
        d = f"M0,{h} L0,0 A{r},{r} 0 0 1 {w},{r} L{w},{h}Z"
    cid = s.uid("clip")
    s.defs.append(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
    s.add(path(d, s.linear([(0, "#fff6fb"), (1, "#ffe0ee")])))
    lattice = []
    for k in range(-8, 12):
        x = k * 22
        lattice.append(path(f"M{x},{h} L{x + h},0 M{x},0 L{x + h},{h}", "none", stroke="#ffb3d6", stroke_width=3))
    s.add(group(lattice, clip_path=f"url(#{cid})"))
    s.add(path(d, "none", stroke="#e2558f", stroke_width=5))
    hx = w - 14 if side < 0 else 14
    s.add(circle(hx, h * 0.55, 7, GOLD, stroke=GOLD_DARK, stroke_width=2))
    s.add(heart(w / 2, h * 0.4, 40, "#ff4f86", stroke="#ffffff", stroke_width=3))
    return s


# ---- the bride at the venue ----

def bride_eating():
    """Full cheeks and a small chewing mouth, laid over her face."""
    s = Svg(64, 40)
    s.add(ellipse(32, 18, 28, 16, SKIN))
    s.add(ellipse(8, 22, 9, 7, "#ff9fb0", opacity="0.9"), ellipse(56, 22, 9, 7, "#ff9fb0", opacity="0.9"))
    s.add(path("M22,18 Q27,24 32,18 Q37,24 42,18", "none", stroke="#9c2b44", stroke_width=3.5,
               stroke_linecap="round"))
    s.add(circle(46, 32, 2.5, "#f6e2b8"), circle(18, 34, 2, "#f6e2b8"))
    return s


def bride_smile():
    """A wide-open happy mouth."""
    s = Svg(64, 40)
    s.add(ellipse(32, 16, 24, 14, SKIN))
    s.add(path("M14,10 Q32,14 50,10 Q46,36 32,36 Q18,36 14,10Z", "#b52a4a", stroke="#8a1f33", stroke_width=2.5))
    s.add(ellipse(32, 29, 9, 5, "#ff8fa3"))
    return s


# ---- the register ----

BOOK = (250, 190)


def book():
    """The open register on a little lectern."""
    w, h = BOOK
    s = Svg(w, h)
    s.add(path("M100,120 L150,120 L162,186 L88,186Z", "#c98a52", stroke="#8f5a2e", stroke_width=3))
    s.add(rect(70, 178, 110, 10, "#8f5a2e", rx=4))
    s.add(path("M8,24 Q66,8 125,24 Q184,8 242,24 L242,134 Q184,118 125,134 Q66,118 8,134Z", "#b23a55",
               stroke="#7a1f33", stroke_width=3))
    for side in (-1, 1):
        x0 = 125
        x1 = 125 + side * 108
        s.add(path(f"M{x0},22 Q{(x0 + x1) / 2},6 {x1},16 L{x1},124 Q{(x0 + x1) / 2},112 {x0},128Z",
                   "#fffaf0", stroke="#e0d2b8", stroke_width=2))
    s.add(path("M125,20 L125,128", "none", stroke="#d8c6a6", stroke_width=3))
    s.add(heart(70, 36, 20, "#ff8fbf"), heart(180, 36, 20, "#ff8fbf"))
    return s


def writing(width, seed):
    """One line of joined-up handwriting in pink ink."""
    s = Svg(width, 26)
    d = f"M4,16"
    x = 4
    k = 0
    while x < width - 12:
        k += 1
        up = 4 + (seed * 7 + k * 5) % 6
        d += f" q5,-{up} 7,0 q2,{up - 2} 6,0"
        x += 13
    s.add(path(d, "none", stroke="#d23a78", stroke_width=2.6, stroke_linecap="round", stroke_linejoin="round"))
    s.add(path(f"M4,22 L{width - 6},22", "none", stroke="#e8d9c0", stroke_width=1.5))
    return s


def signature():
    """The couple's mark: two joined hearts and a flourish."""
    s = Svg(96, 40)
    s.add(heart(34, 20, 26, "none", stroke="#d23a78", stroke_width=3))
    s.add(heart(56, 20, 26, "none", stroke="#d23a78", stroke_width=3))
    s.add(path("M4,34 Q30,26 48,36 T92,30", "none", stroke="#d23a78", stroke_width=2.5, stroke_linecap="round"))
    return s


def pen():
    """A quill with a pink feather, nib down."""
    s = Svg(46, 140)
    s.add(path("M23,6 Q44,30 40,78 Q36,104 25,112 L21,112 Q10,104 6,78 Q2,30 23,6Z", "#ff8fbf", stroke="#e2558f",
               stroke_width=3))
    for y in range(26, 104, 12):
        s.add(path(f"M23,{y} L{10 if y % 24 else 36},{y + 10}", "none", stroke="#ffffff", stroke_width=2,
                   opacity="0.8"))
    s.add(path("M23,8 L23,112", "none", stroke="#ffffff", stroke_width=2.5))
    s.add(rect(18, 110, 10, 14, GOLD, rx=2, stroke=GOLD_DARK, stroke_width=2))
    s.add(path("M18,124 L28,124 L23,138Z", "#6b6b80", stroke="#3a3a48", stroke_width=2))
    return s


# ---- the cake ----

def cake_table():
    s = Svg(330, 170)
    s.add(ellipse(165, 162, 120, 8, "#000000", opacity="0.15"))
    s.add(rect(150, 40, 30, 120, "#ffffff", stroke="#d7cabb", stroke_width=3))
    s.add(ellipse(165, 160, 60, 10, "#ffffff", stroke="#d7cabb", stroke_width=3))
    s.add(path("M8,18 Q165,-2 322,18 L300,96 Q165,116 30,96Z", "#ffffff", stroke="#e2c8d6", stroke_width=3))
    for i in range(9):
        x = 30 + i * 34
        s.add(path(f"M{x},{100 - abs(4 - i) * 2} q17,14 34,0", "none", stroke="#ff8fbf", stroke_width=4))
    s.add(ellipse(165, 16, 158, 14, "#fff4f9", stroke="#e2c8d6", stroke_width=3))
    return s


CAKE = (150, 190)


def cake(cut):
    """Three tiers of white and pink; cut, two wedges are gone from the bottom tier."""
    w, h = CAKE
    s = Svg(w, h)
    s.add(ellipse(75, 180, 72, 9, "#e6d6dc"))
    tiers = [(75, 178, 66, 52), (75, 126, 48, 42), (75, 84, 32, 34)]
    for i, (cx, bottom, r, th) in enumerate(tiers):
        s.add(rect(cx - r, bottom - th, 2 * r, th, "#fffaf6", stroke="#e6cfd8", stroke_width=3))
        s.add(ellipse(cx, bottom, r, 7, "#fffaf6", stroke="#e6cfd8", stroke_width=3))
        s.add(rect(cx - r + 1.5, bottom - th + 2, 2 * r - 3, th - 2, "#fffaf6"))
        s.add(ellipse(cx, bottom - th, r, 7, "#ffffff", stroke="#e6cfd8", stroke_width=3))
        drips = "".join(f" q{r / 5:.1f},{12 if k % 2 else 6} {2 * r / 5:.1f},0" for k in range(5))
        s.add(path(f"M{cx - r},{bottom - th + 2}{drips}", "none", stroke=PINK, stroke_width=5,
                   stroke_linecap="round"))
        for k in range(-1, 2):
            s.add(circle(cx + k * r * 0.6, bottom - th * 0.35, 4, "#ff6fa8"))
    if cut:
        for sx in (-1, 1):
            x = 75 + sx * 40
            s.add(path(f"M{x - 14},{126} L{x + 14},{126} L{x + sx * 4},{176}Z", "#f3c9a0", stroke="#e6cfd8",
                       stroke_width=2))
            s.add(path(f"M{x - 12},{140} L{x + 12},{140}", "none", stroke="#ff8fbf", stroke_width=4))
    # Cake toppers: two hearts on sticks.
    s.add(path("M66,50 L66,20 M84,50 L84,24", "none", stroke=GOLD_DARK, stroke_width=3))
    s.add(heart(66, 18, 24, "#ff4f86", stroke="#ffffff", stroke_width=2))
    s.add(heart(84, 22, 22, "#ff8fbf", stroke="#ffffff", stroke_width=2))
    return s


def piece():
    """A slice of the cake on a little plate."""
    s = Svg(74, 62)
    s.add(ellipse(37, 52, 34, 9, "#ffffff", stroke="#d7cabb", stroke_width=2.5))
    s.add(ellipse(37, 51, 24, 5, "#f4eee6"))
    s.add(path("M12,46 L62,46 L56,14 L18,8Z", "#f3c9a0", stroke="#d8a06c", stroke_width=2.5))
    s.add(path("M15,28 L60,30", "none", stroke="#ff8fbf", stroke_width=5))
    s.add(path("M18,8 L56,14 L60,10 L22,4Z", "#ffffff", stroke="#e6cfd8", stroke_width=2))
    s.add(circle(38, 6, 5, "#ff4f86"))
    return s


def knife():
    s = Svg(156, 36)
    s.add(path("M6,18 Q30,6 100,10 L100,26 Q30,28 6,18Z", "#e8edf5", stroke="#8e99ab", stroke_width=2.5))
    s.add(path("M14,17 Q40,12 96,14", "none", stroke="#ffffff", stroke_width=3, opacity="0.9"))
    s.add(rect(98, 8, 54, 20, PINK, rx=9, stroke=PINK_DARK, stroke_width=2.5))
    s.add(heart(126, 18, 14, "#ffffff"))
    s.add(path("M98,4 L98,32", "none", stroke=GOLD_DARK, stroke_width=5, stroke_linecap="round"))
    return s


# ---- the rings ----

def ring_background():
    s = Svg(960, 640)
    s.add(rect(0, 0, 960, 640, s.radial([(0, "#fff3f8"), (0.7, "#ffc9e0"), (1, "#ff9cc8")], 0.55, 0.5, 0.75)))
    for i in range(26):
        x, y = (i * 173) % 960, (i * 97 + 40) % 640
        r = 12 + (i * 7) % 26
        s.add(circle(x, y, r, "#ffffff", opacity="0.25" if i % 2 else "0.15"))
    for i in range(10):
        x, y = (i * 211 + 60) % 960, (i * 131 + 90) % 640
        s.add(heart(x, y, 24 + (i % 3) * 10, "#ffffff", opacity="0.35"))
    # The velvet cushion the ring waits on.
    s.add(ellipse(267, 430, 120, 22, "#000000", opacity="0.12"))
    s.add(path("M150,400 Q150,350 267,344 Q384,350 384,400 Q384,440 267,446 Q150,440 150,400Z", "#c8324a",
               stroke="#8a1f33", stroke_width=4))
    s.add(path("M180,392 Q267,370 354,392", "none", stroke="#e0566b", stroke_width=6, stroke_linecap="round"))
    for x, y in ((158, 402), (376, 402)):
        s.add(circle(x, y, 9, GOLD, stroke=GOLD_DARK, stroke_width=2))
    return s


HAND = (470, 250)
# The base of the ring finger, in the hand picture (y down).
RING_FINGER = (120, 124)


def bride_hand():
    """Her hand held out from the right, palm down, fingers to the left, in a lace cuff."""
    w, h = HAND
    s = Svg(w, h)
    sk = dict(stroke=SKIN_LINE, stroke_width=3, stroke_linejoin="round")
    # Fingers from the top (index) to the bottom (little one), then the thumb above.
    fingers = [(66, 60, 16), (40, 92, 16), (52, 124, 15), (78, 154, 13)]
    for tip_x, y, r in fingers:
        s.add(path(f"M{tip_x + r},{y - r} L190,{y - r + 4} L190,{y + r - 2} L{tip_x + r},{y + r} "
                   f"A{r},{r} 0 0 1 {tip_x + r},{y - r}Z", SKIN, **sk))
        s.add(ellipse(tip_x + r - 2, y - 2, 6, r * 0.55, "#ffe9f0"))
    s.add(path("M170,40 Q150,20 120,26 Q96,30 104,46 Q128,54 160,64Z", SKIN, **sk))
    s.add(path("M160,30 Q250,10 330,40 L340,200 Q250,226 168,176 Q140,150 150,100Z", SKIN, **sk))
    s.add(path("M192,88 Q200,120 190,150", "none", stroke=SKIN_LINE, stroke_width=2, opacity="0.6"))
    # Sleeve and lace cuff.
    s.add(path("M320,20 L470,0 L470,250 L330,230Z", "#ffffff", stroke="#d8d0ea", stroke_width=3))
    for k in range(9):
        y = 26 + k * 24
        s.add(circle(326, y, 13, "#ffffff", stroke="#d8d0ea", stroke_width=2.5))
        s.add(circle(326, y, 5, "#ffe6f1"))
    s.add(flower(400, 120, 22, "#ffb3d6", "#ffd34d"))
    return s


def ring(big):
    if big:
        s = Svg(84, 84)
        s.add(ellipse(42, 52, 30, 26, "none", stroke=GOLD_DARK, stroke_width=12))
        s.add(ellipse(42, 52, 30, 26, "none", stroke=GOLD, stroke_width=8))
        s.add(path("M24,40 Q30,32 38,30", "none", stroke="#fff7cc", stroke_width=3, stroke_linecap="round"))
        s.add(path("M30,22 L42,8 L54,22 L42,34Z", "#e9f6ff", stroke="#7cc4ff", stroke_width=3))
        s.add(path("M36,20 L42,13 L46,18", "none", stroke="#ffffff", stroke_width=2))
    else:
        # On the finger, seen from above: the band across it and the stone on top.
        s = Svg(30, 54)
        s.add(rect(9, 16, 12, 36, GOLD, rx=5, stroke=GOLD_DARK, stroke_width=2.5))
        s.add(path("M13,20 L13,46", "none", stroke="#fff7cc", stroke_width=2))
        s.add(path("M6,14 L15,2 L24,14 L15,22Z", "#e9f6ff", stroke="#7cc4ff", stroke_width=2.5))
    return s


def glow():
    s = Svg(150, 150)
    s.add(circle(75, 75, 72, s.radial([(0, "#fffbe0", 0.95), (0.5, "#ffe27a", 0.5), (1, "#ffe27a", 0)])))
    return s


def sparkle():
    s = Svg(48, 48)
    s.add(path(star_d(24, 24, 22, 8, 4), "#fff7b0", stroke="#ffd34d", stroke_width=2))
    return s


PICTURES = {
    W + "dressRoom/bg.png": dressing_room,
    W + "dressRoom/twinkle.png": twinkle,
    W + "dressUp/grid.png": panel,
    W + "dressUp/up.png": lambda: arrow(True),
    W + "dressUp/down.png": lambda: arrow(False),
    W + "dressUp/btnSuit.png": lambda: category_button("#7cc4ff", "#3d8bdb", glyph_suit),
    W + "dressUp/btnVest.png": lambda: category_button("#ff9cc8", "#e2558f", glyph_vest),
    W + "dressUp/btnShoes.png": lambda: category_button("#c99bff", "#8a4fe0", glyph_shoe),
    W + "dressUp/tick.png": tick,
    W + "venue/bg.png": venue,
    W + "venue/arch.png": arch,
    W + "venue/doorLeft.png": lambda: door(-1),
    W + "venue/doorRight.png": lambda: door(1),
    W + "bride/head.png": bride_head,
    W + "bride/dress.png": bride_dress,
    W + "bride/arm.png": lambda: arm("#ffffff", "#cfc6ea"),
    W + "bride/armBouquet.png": lambda: arm("#ffffff", "#cfc6ea", bouquet=True),
    W + "bride/eating.png": bride_eating,
    W + "bride/smile.png": bride_smile,
    W + "ceremony/book.png": book,
    W + "ceremony/text0.png": signature,
    W + "ceremony/text1.png": lambda: writing(92, 1),
    W + "ceremony/text2.png": lambda: writing(92, 2),
    W + "ceremony/pen.png": pen,
    W + "ceremony/table.png": cake_table,
    W + "ceremony/cake.png": lambda: cake(False),
    W + "ceremony/cakeCut.png": lambda: cake(True),
    W + "ceremony/piece.png": piece,
    W + "ceremony/knife.png": knife,
    W + "ring/bg.png": ring_background,
    W + "ring/hand.png": bride_hand,
    W + "ring/ring.png": lambda: ring(True),
    W + "ring/ringOn.png": lambda: ring(False),
    W + "ring/glow.png": glow,
    W + "ring/sparkle.png": sparkle,
}
