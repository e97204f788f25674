"""Level 1, the tailor shop: the shop, the girl, the tailor and his cat, the tools,
the wedding-dress cloth at every stage (marked, cut, sewn, dusty, creased, coloured),
the accessories and the card machine.

Pictures of one object at several stages share one canvas, so a picture swap in a
timeline changes the look without moving it.
"""
import math

from wedlib.svg import Svg, circle, ellipse, rect, path, group, heart, star, flower, text, round_button
from art.characters import face, SKIN, SKIN_LINE, CHEEK

WOOD, WOOD_DARK, WOOD_LINE = "#e3a45f", "#c4803f", "#8a5526"
INK = "#6b3b2a"
LINE = dict(stroke=INK, stroke_width=3, stroke_linejoin="round")
CLOTH, CLOTH_SHADE, CLOTH_LINE = "#fffaf3", "#f1e6da", "#cdb9a6"
CHALK = "#3f86e8"

# The six colours the dress can take (swatch i is colour i + 1).
COLOURS = [("#ff8fbf", "#e2558f"), ("#b99cff", "#7f5ee0"), ("#7fd0ff", "#3a97d8"),
           ("#8fe3a8", "#3cae68"), ("#ffd27a", "#e49b2c"), ("#ff7f7f", "#d64545")]


def soft_glow(s, w, h, colour="#fff27a"):
    g = s.radial([(0, colour, 0.95), (0.55, colour, 0.55), (1, colour, 0)])
    return ellipse(w / 2, h / 2, w / 2, h / 2, g)


# ---------------------------------------------------------------- the shop


def background():
    s = Svg(960, 640)
    # Back wall: warm stripes.
    s.add(rect(0, 0, 960, 640, "#ffe3c9"))
    for x in range(0, 960, 48):
        s.add(rect(x, 0, 24, 470, "#ffd6b3", opacity="0.7"))
    s.add(rect(0, 440, 960, 14, "#e9a87a"))
    # Window with curtains, top left, behind the girl.
    s.add(rect(70, 60, 190, 200, "#bfeaff", stroke="#ffffff", stroke_width=10))
    s.add(rect(70, 160, 190, 6, "#ffffff"), rect(162, 60, 6, 200, "#ffffff"))
    s.add(ellipse(120, 110, 34, 18, "#ffffff", opacity="0.9"), ellipse(210, 200, 26, 14, "#ffffff", opacity="0.8"))
    for side in (-1, 1):
        cx = 165 + side * 112
        s.add(path(f"M{cx - 34},40 Q{cx},150 {cx - side * 10},290 L{cx + side * 40},290 Q{cx + side * 10},150 "
                   f"{cx + 34},40Z", "#ff8fbf", stroke="#e2558f", stroke_width=3))
    s.add(rect(50, 34, 230, 14, WOOD_DARK, rx=7))
    # Shelves of fabric rolls on the back wall.
    for y in (110, 220):
        s.add(rect(380, y + 60, 420, 14, WOOD, stroke=WOOD_LINE, stroke_width=2.5))
        rolls = ["#ff8fbf", "#7fd0ff", "#ffd27a", "#b99cff", "#8fe3a8", "#ff7f7f", "#ffffff", "#ffb3d6"]
        for i in range(8):
            c = rolls[(i + (3 if y > 150 else 0)) % len(rolls)]
            x = 400 + i * 50
            s.add(rect(x, y, 40, 60, c, rx=8, stroke="#00000030", stroke_width=2))
            s.add(ellipse(x + 20, y + 30, 10, 26, "#ffffff", opacity="0.25"))
            s.add(circle(x + 20, y + 30, 6, "#ffffff", opacity="0.6"))
    # A spool garland and a heart sign.
    s.add(path("M380,20 Q590,70 800,20", "none", stroke="#e2558f", stroke_width=3))
    for i in range(9):
        x = 400 + i * 50
        y = 20 + 50 * math.sin(math.pi * (x - 380) / 420) * 0.9
        s.add(heart(x, y + 14, 26, ["#ff6fa8", "#ffd34d", "#7fd0ff"][i % 3], stroke="#ffffff", stroke_width=2))
    # Floor boards.
    s.add(rect(0, 454, 960, 186, "#d9965a"))
    for y in range(470, 640, 34):
        s.add(rect(0, y, 960, 3, "#b97a42", opacity="0.6"))
    # The work table: a wide surface seen from the front and a little above.
    top = s.linear([(0, "#f2c08a"), (1, "#e0a265")])
    s.add(path("M372,392 L790,392 L812,610 L350,610Z", top, stroke=WOOD_LINE, stroke_width=4, stroke_linejoin="round"))
    s.add(rect(350, 610, 462, 30, WOOD_DARK, stroke=WOOD_LINE, stroke_width=4))
    for x in range(400, 780, 70):
        s.add(path(f"M{x},400 L{x - 6},604", "none", stroke="#d99a5c", stroke_width=2, opacity="0.6"))
    # A measuring ruler printed along the front edge.
    for i in range(0, 44):
        x = 356 + i * 10.4
        s.add(rect(x, 612, 2, 12 if i % 5 == 0 else 7, "#7a4a25"))
    return s


def counter():
    """The tailor's counter, drawn in front of him."""
    s = Svg(210, 270)
    s.add(rect(6, 22, 198, 246, WOOD, stroke=WOOD_LINE, stroke_width=4, rx=6))
    s.add(rect(0, 6, 210, 28, WOOD_DARK, stroke=WOOD_LINE, stroke_width=4, rx=8))
    for y in (60, 150):
        s.add(rect(24, y, 162, 70, "#eab277", stroke=WOOD_LINE, stroke_width=3, rx=6))
        s.add(circle(105, y + 35, 8, "#ffd34d", stroke=WOOD_LINE, stroke_width=2))
    # Spools and a little bell on top.
    for x, c in ((34, "#ff6fa8"), (62, "#7fd0ff"), (90, "#ffd34d")):
        s.add(rect(x - 10, 0, 20, 8, WOOD_DARK), rect(x - 8, -2, 16, 8, c))
    return s


def podium():
    s = Svg(210, 70)
    s.add(ellipse(105, 44, 100, 24, "#c24c7a"), rect(5, 26, 200, 18, "#c24c7a"))
    s.add(ellipse(105, 26, 100, 24, "#ff8fbf", stroke="#e2558f", stroke_width=3))
    s.add(ellipse(80, 20, 40, 8, "#ffffff", opacity="0.4"))
    return s


def cushion():
    """The little display table the accessories are put down on."""
    s = Svg(190, 110)
    s.add(rect(84, 50, 22, 50, WOOD_DARK, stroke=WOOD_LINE, stroke_width=3))
    s.add(ellipse(95, 102, 50, 8, WOOD_DARK, stroke=WOOD_LINE, stroke_width=3))
    s.add(ellipse(95, 52, 90, 18, WOOD, stroke=WOOD_LINE, stroke_width=3))
    s.add(ellipse(95, 38, 72, 22, "#b24fd6", stroke="#7d2aa3", stroke_width=3))
    s.add(ellipse(78, 30, 30, 7, "#ffffff", opacity="0.35"))
    for x in (28, 162):
        s.add(circle(x, 40, 6, "#ffd34d", stroke="#e0a800", stroke_width=2))
    return s


def sketch():
    """The girl's drawing of the dress she dreams of."""
    s = Svg(130, 160)
    s.add(rect(6, 6, 118, 148, "#ffffff", stroke="#d9c9b8", stroke_width=3, rx=6))
    s.add(path("M65,30 Q52,44 48,70 L26,134 L104,134 L82,70 Q78,44 65,30Z", "#fff0f6",
               stroke="#ff6fa8", stroke_width=3, stroke_linejoin="round"))
    s.add(path("M48,70 Q65,80 82,70", "none", stroke="#ff6fa8", stroke_width=3))
    for x, y in ((50, 110), (80, 112), (65, 96)):
        s.add(heart(x, y, 12, "#ff8fbf"))
    s.add(star(108, 26, 10), star(22, 30, 7))
    return s


def wish():
    """A thought cloud above the girl; the item she wants shows inside."""
    s = Svg(170, 140)
    for x, y in ((24, 128), (40, 112)):
        s.add(circle(x, y, 6 if x < 30 else 9, "#ffffff", stroke="#ffb3d6", stroke_width=3))
    puffs = [(60, 60, 40), (100, 44, 40), (134, 64, 32), (112, 90, 32), (72, 92, 30)]
    s.add(*[circle(x, y, r, "#ffb3d6") for x, y, r in puffs])
    s.add(*[circle(x, y, r - 4, "#ffffff") for x, y, r in puffs])
    return s


def notepad():
    """The measurement card: waist, chest, shoulders, each row waiting for its tick."""
    s = Svg(240, 170)
    s.add(rect(8, 14, 224, 150, "#000", rx=14, opacity="0.15"))
    s.add(rect(6, 8, 224, 150, "#fffdf4", stroke="#e9b24d", stroke_width=5, rx=14))
    for x in range(30, 230, 26):
        s.add(circle(x, 10, 5, "#c9c9c9", stroke="#999", stroke_width=1.5))
    for i, y in enumerate((52, 92, 132)):
        # A little dress with a yellow tape across the part measured.
        band = [76, 52, 34][i]
        s.add(path(f"M34,{y - 18} Q30,{y} 24,{y + 16} L52,{y + 16} Q46,{y} 42,{y - 18}Z", "#ffb3d6",
                   stroke="#e2558f", stroke_width=2))
        s.add(rect(20, y - 18 + (band - 34) * 0.35, 36, 6, "#ffd34d", stroke="#e0a800", stroke_width=1.5))
        s.add(path(f"M70,{y + 10} L160,{y + 10}", "none", stroke="#d8cbb0", stroke_width=3, stroke_dasharray="6 6"))
    return s


def tick_mark():
    s = Svg(48, 48)
    s.add(circle(24, 24, 21, "#3cc46a", stroke="#ffffff", stroke_width=4))
    s.add(path("M13,25 L21,33 L35,16", "none", stroke="#ffffff", stroke_width=6, stroke_linecap="round",
               stroke_linejoin="round"))
    return s


# ---------------------------------------------------------------- tools


def tape():
    s = Svg(90, 90)
    s.add(rect(46, 52, 42, 14, "#ffd34d", stroke="#c99a00", stroke_width=2))
    for x in range(50, 88, 6):
        s.add(rect(x, 52, 1.5, 6, "#7a5a00"))
    s.add(circle(42, 46, 36, "#ff6fa8", stroke="#b83a6c", stroke_width=4))
    s.add(circle(42, 46, 20, "#ffd0e2", stroke="#b83a6c", stroke_width=3))
    s.add(circle(42, 46, 6, "#b83a6c"))
    s.add(ellipse(30, 28, 14, 7, "#ffffff", opacity="0.5"))
    return s


def tape_line():
    s = Svg(150, 20)
    s.add(rect(2, 3, 146, 14, "#ffd34d", stroke="#c99a00", stroke_width=2, rx=3))
    for i, x in enumerate(range(8, 146, 7)):
        s.add(rect(x, 3, 1.5, 8 if i % 5 == 0 else 4, "#7a5a00"))
    return s


def glow():
    s = Svg(150, 150)
    s.add(soft_glow(s, 150, 150))
    return s


def chalk():
    s = Svg(80, 56)
    s.add(path("M8,44 L72,44 L40,8Z", CHALK, stroke="#1f5fb8", stroke_width=4, stroke_linejoin="round"))
    s.add(path("M20,40 L40,16", "none", stroke="#ffffff", stroke_width=4, opacity="0.5", stroke_linecap="round"))
    return s


def scissor():
    s = Svg(130, 70)
    blade = dict(stroke="#7d8a99", stroke_width=3, stroke_linejoin="round")
    s.add(path("M58,34 L126,20 L124,28Z", "#e8eef5", **blade))
    s.add(path("M58,36 L126,50 L124,42Z", "#dfe7f0", **blade))
    for cy in (18, 52):
        s.add(ellipse(30, cy, 24, 15, "#ff6fa8", stroke="#b83a6c", stroke_width=4))
        s.add(ellipse(30, cy, 12, 6, "#fff0f6"))
    s.add(circle(60, 35, 6, "#ffd34d", stroke="#c99a00", stroke_width=2))
    return s


# The two cut lines of each sheet: the left one top to bottom, the right one bottom to top.
CUTS = {"shirt": ("M44,10 Q30,80 46,150", "L174,150 Q190,80 176,10Z"),
        "lower": ("M70,10 L30,150", "L190,150 L150,10Z")}


def cloth_sheet(cut, which):
    """A sheet of white satin (220 x 160), with its sides cut away as the scissors go."""
    s = Svg(220, 160)
    left, right = CUTS[which]
    shape = ["M8,8 L212,8 L212,152 L8,152Z", left + " L212,150 L212,10Z", left + " " + right][cut]
    s.add(path(shape, s.linear([(0, CLOTH), (1, CLOTH_SHADE)]), stroke=CLOTH_LINE, stroke_width=3,
               stroke_linejoin="round"))
    parts = [flower(70 + 40 * (i % 3), 40 + 40 * (i // 3), 9, "#ffe3ef", "#ffd9a0", rot=i * 30) for i in range(9)]
    s.add(group(parts, opacity="0.9"))
    if which == "shirt" and cut == 2:
        s.add(path("M78,10 Q110,40 142,10", "none", stroke=CLOTH_LINE, stroke_width=3))
    return s


def scrap(which, side):
    """The strip the scissors cut away, on the same canvas as its sheet."""
    s = Svg(220, 160)
    if which == "shirt":
        d = "M8,8 L44,10 Q30,80 46,150 L8,152Z" if side == "L" else "M212,8 L176,10 Q190,80 174,150 L212,152Z"
    else:
        d = "M8,8 L70,10 L30,150 L8,152Z" if side == "L" else "M212,8 L150,10 L190,150 L212,152Z"
    s.add(path(d, s.linear([(0, CLOTH), (1, CLOTH_SHADE)]), stroke=CLOTH_LINE, stroke_width=3,
               stroke_linejoin="round"))
    return s


def chalk_line(which, side):
    """The dashed chalk mark along a cut, on the sheet's canvas."""
    s = Svg(220, 160)
    d = {("shirt", "L"): "M44,10 Q30,80 46,150", ("shirt", "R"): "M176,10 Q190,80 174,150",
         ("lower", "L"): "M70,10 L30,150", ("lower", "R"): "M150,10 L190,150"}[(which, side)]
    s.add(path(d, "none", stroke=CHALK, stroke_width=5, stroke_dasharray="10 7", stroke_linecap="round"))
    return s


# ---------------------------------------------------------------- the dress


def dress_outline():
    """The wedding dress: a bodice with a sweetheart neckline over a wide skirt (200 x 230)."""
    bodice = "M62,20 Q80,34 100,24 Q120,34 138,20 L132,96 L68,96Z"
    skirt = "M68,96 L132,96 Q176,170 192,222 Q100,238 8,222 Q24,170 68,96Z"
    return bodice, skirt


def dress(fill_top, fill_bottom, line, sewn=True, gap=0):
    s = Svg(200, 230)
    bodice, skirt = dress_outline()
    fill = s.linear([(0, fill_top), (1, fill_bottom)])
    s.add(group([path(skirt, fill, stroke=line, stroke_width=3, stroke_linejoin="round")],
                transform=f"translate(0,{gap})"))
    for i, x in enumerate((40, 70, 100, 130, 160)):
        s.add(group([flower(x, 200 - abs(x - 100) * 0.1, 8, "#ffffff", "#ffe27a", rot=i * 25)],
                    transform=f"translate(0,{gap})", opacity="0.75"))
    s.add(path(bodice, fill, stroke=line, stroke_width=3, stroke_linejoin="round"))
    if sewn:
        s.add(rect(64, 88, 72, 14, "#ffffff", rx=7, opacity="0.85", stroke=line, stroke_width=2))
        s.add(heart(100, 95, 18, "#ffffff", stroke=line, stroke_width=2))
    return s


def dress_pieces():
    """Bodice and skirt laid together, not sewn yet: a gap at the waist."""
    return dress(CLOTH, CLOTH_SHADE, CLOTH_LINE, sewn=False, gap=8)


def stitch():
    """The seam across the waist; the machine brings it in."""
    s = Svg(90, 20)
    s.add(path("M4,10 " + " ".join(f"L{8 + i * 8},{4 if i % 2 else 16}" for i in range(10)), "none",
               stroke="#ff6fa8", stroke_width=3.5, stroke_linejoin="round", stroke_linecap="round"))
    return s


def dress_white():
    return dress(CLOTH, CLOTH_SHADE, CLOTH_LINE)


def dress_colour(i):
    top, line = COLOURS[i]
    return lambda: dress(top, _mix(top, line), line)


def _mix(a, b):
    ca = [int(a[k:k + 2], 16) for k in (1, 3, 5)]
    cb = [int(b[k:k + 2], 16) for k in (1, 3, 5)]
    return "#" + "".join(f"{(x * 2 + y) // 3:02x}" for x, y in zip(ca, cb))


def creases():
    """Crumpled lines all over the dress; the iron smooths them away."""
    s = Svg(200, 230)
    for x, y, w in [(78, 44, 36), (90, 70, 30), (60, 120, 50), (110, 140, 56), (40, 180, 60), (100, 178, 58),
                    (140, 200, 36), (70, 208, 40), (130, 112, 30)]:
        s.add(path(f"M{x},{y} q{w * 0.25},-9 {w * 0.5},0 t{w * 0.5},0", "none", stroke="#a89a90",
                   stroke_width=3.5, stroke_linecap="round", opacity="0.9"))
    return s


def dust():
    """Dust and thread bits on the new dress; the shower washes them off."""
    s = Svg(200, 190)
    spots = [(60, 40, 10), (120, 30, 8), (90, 80, 12), (40, 120, 11), (150, 110, 10), (100, 150, 13),
             (60, 170, 9), (140, 165, 9), (170, 60, 7), (30, 70, 7)]
    for i, (x, y, r) in enumerate(spots):
        s.add(ellipse(x, y, r * 1.3, r, "#9b7b5a", opacity="0.55", transform=f"rotate({i * 37} {x} {y})"))
    for x, y in ((70, 100), (130, 60), (110, 120)):
        s.add(path(f"M{x},{y} q10,-12 20,0 t20,4", "none", stroke="#c24c7a", stroke_width=2.5, opacity="0.8"))
    return s


def board():
    s = Svg(440, 170)
    s.add(path("M130,120 L90,168 M310,120 L350,168", "none", stroke="#8d99a6", stroke_width=8,
               stroke_linecap="round"))
    s.add(path("M20,60 Q20,20 90,18 L400,14 Q436,40 400,70 L90,82 Q20,86 20,60Z", "#7fd0ff",
               stroke="#3a97d8", stroke_width=4))
    for i in range(10):
        s.add(circle(80 + i * 34, 48, 5, "#ffffff", opacity="0.7"))
    return s


# ---------------------------------------------------------------- machine, bar, shower, iron


def machine_body():
    s = Svg(260, 200)
    body = s.linear([(0, "#ffb3d6"), (1, "#ff7fb0")])
    s.add(rect(10, 160, 240, 34, "#e2558f", rx=10, stroke="#9c2b44", stroke_width=4))
    s.add(path("M40,160 L40,40 Q40,14 70,14 L220,14 Q246,14 246,40 L246,160 L200,160 L200,70 L70,70 L70,160Z",
               body, stroke="#9c2b44", stroke_width=4, stroke_linejoin="round"))
    s.add(rect(84, 24, 100, 30, "#ffffff", rx=8, opacity="0.7"))
    s.add(heart(134, 40, 26, "#ff4f86"))
    s.add(rect(30, 70, 50, 30, "#ff8fbf", rx=6, stroke="#9c2b44", stroke_width=3))
    return s


def machine_stand():
    """A little sewing table under the machine, standing on the work table."""
    s = Svg(250, 150)
    s.add(rect(10, 0, 230, 20, WOOD, stroke=WOOD_LINE, stroke_width=4, rx=6))
    for x in (36, 196):
        s.add(rect(x, 18, 18, 128, WOOD_DARK, stroke=WOOD_LINE, stroke_width=3))
    s.add(rect(44, 80, 162, 12, WOOD_DARK, stroke=WOOD_LINE, stroke_width=3))
    return s


def needle():
    s = Svg(16, 70)
    s.add(rect(3, 0, 10, 44, "#c9d3de", stroke="#6b7785", stroke_width=2))
    s.add(path("M6,44 L10,44 L8,68Z", "#e8eef5", stroke="#6b7785", stroke_width=1.5))
    return s


def wheel():
    s = Svg(64, 64)
    s.add(circle(32, 32, 28, "#ffd34d", stroke="#c99a00", stroke_width=4))
    for a in range(0, 360, 60):
        t = math.radians(a)
        s.add(path(f"M32,32 L{32 + 22 * math.cos(t):.1f},{32 + 22 * math.sin(t):.1f}", "none", stroke="#c99a00",
                   stroke_width=5, stroke_linecap="round"))
    s.add(circle(32, 32, 7, "#c99a00"))
    return s


def spool():
    s = Svg(34, 44)
    s.add(rect(2, 0, 30, 7, WOOD_DARK, rx=2), rect(2, 37, 30, 7, WOOD_DARK, rx=2))
    s.add(rect(6, 7, 22, 30, "#ff6fa8"))
    for y in range(10, 36, 5):
        s.add(rect(6, y, 22, 1.5, "#e2558f"))
    return s


def bar_frame():
    s = Svg(320, 44)
    s.add(rect(4, 6, 312, 34, "#ffffff", rx=17, stroke="#e2558f", stroke_width=5))
    return s


def bar_fill():
    s = Svg(300, 24)
    s.add(rect(0, 0, 300, 24, s.linear([(0, "#ff8fbf"), (1, "#ffd34d")], 0, 0, 1, 0), rx=12))
    s.add(rect(8, 4, 284, 6, "#ffffff", rx=3, opacity="0.45"))
    return s


def shower():
    s = Svg(110, 110)
    s.add(path("M92,104 Q100,70 70,60", "none", stroke="#9aa7b5", stroke_width=8, stroke_linecap="round"))
    s.add(path("M70,62 L34,32", "none", stroke="#5aa9e6", stroke_width=16, stroke_linecap="round"))
    s.add(circle(26, 26, 22, "#dfe7f0", stroke="#7d8a99", stroke_width=4))
    for a in range(0, 360, 45):
        t = math.radians(a)
        s.add(circle(26 + 11 * math.cos(t), 26 + 11 * math.sin(t), 2.5, "#5a6b7d"))
    s.add(circle(26, 26, 3, "#5a6b7d"))
    return s


def iron():
    s = Svg(130, 90)
    s.add(path("M8,78 Q14,40 60,34 L122,34 L122,78Z", s.linear([(0, "#ff8fbf"), (1, "#e2558f")]),
               stroke="#9c2b44", stroke_width=4, stroke_linejoin="round"))
    s.add(rect(8, 76, 116, 10, "#c9d3de", rx=4, stroke="#6b7785", stroke_width=2))
    s.add(path("M64,34 Q66,8 92,8 L114,8 Q122,8 120,34", "none", stroke="#9c2b44", stroke_width=8,
               stroke_linecap="round"))
    s.add(circle(92, 56, 8, "#ffd34d", stroke="#c99a00", stroke_width=2))
    return s


# ---------------------------------------------------------------- colours and tick


def grid_panel():
    s = Svg(360, 200)
    s.add(rect(6, 12, 348, 184, "#000", rx=26, opacity="0.15"))
    s.add(rect(4, 4, 348, 184, s.linear([(0, "#fff7fb"), (1, "#ffe0ee")]), rx=26, stroke="#ff7fb0",
               stroke_width=6))
    return s


def swatch(i):
    def make():
        top, line = COLOURS[i]
        s = Svg(90, 90)
        s.add(circle(45, 48, 40, "#000", opacity="0.15"))
        s.add(circle(45, 44, 40, top, stroke="#ffffff", stroke_width=5))
        s.add(circle(45, 44, 30, "none", stroke=line, stroke_width=2, stroke_dasharray="5 4"))
        s.add(flower(45, 44, 16, "#ffffff", line))
        return s
    return make


def tick_button():
    s = Svg(100, 100)
    s.add(*round_button(s, 100, "#7ee36b", "#2fae4a"))
    s.add(path("M28,52 L44,68 L74,34", "none", stroke="#ffffff", stroke_width=11, stroke_linecap="round",
               stroke_linejoin="round"))
    return s


# ---------------------------------------------------------------- accessories and payment


def shoes(k=1.0, pad=150):
    def make():
        s = Svg(pad, pad)
        o = (pad - 120 * k) / 2
        for dx in (0, 52):
            x = o + dx * k
            s.add(path(f"M{x + 6 * k},{o + 78 * k} Q{x + 4 * k},{o + 54 * k} {x + 24 * k},{o + 52 * k} "
                       f"L{x + 54 * k},{o + 60 * k} Q{x + 66 * k},{o + 66 * k} {x + 64 * k},{o + 80 * k}Z",
                       "#ffb3d6", stroke="#e2558f", stroke_width=3 * k))
            s.add(path(f"M{x + 50 * k},{o + 62 * k} L{x + 60 * k},{o + 96 * k}", "none", stroke="#e2558f",
                       stroke_width=5 * k, stroke_linecap="round"))
            s.add(flower(x + 24 * k, o + 60 * k, 9 * k, "#ffffff", "#ffd34d"))
        return s
    return make


def ear_rings(pad=150):
    def make():
        s = Svg(pad, pad)
        c = pad / 2
        for dx in (-26, 26):
            x = c + dx
            s.add(circle(x, c - 30, 6, "#ffd34d", stroke="#c99a00", stroke_width=2))
            s.add(path(f"M{x},{c - 24} L{x},{c - 6}", "none", stroke="#c99a00", stroke_width=3))
            s.add(path(f"M{x},{c - 6} L{x + 14},{c + 14} L{x},{c + 36} L{x - 14},{c + 14}Z", "#b99cff",
                       stroke="#7f5ee0", stroke_width=3, stroke_linejoin="round"))
            s.add(path(f"M{x - 5},{c + 8} L{x},{c + 2}", "none", stroke="#ffffff", stroke_width=3,
                       stroke_linecap="round"))
        return s
    return make


def neck_lace(pad=150):
    def make():
        s = Svg(pad, pad)
        c = pad / 2
        s.add(path(f"M{c - 52},{c - 40} Q{c - 50},{c + 30} {c},{c + 34} Q{c + 50},{c + 30} {c + 52},{c - 40}",
                   "none", stroke="#ffd34d", stroke_width=4))
        for i in range(13):
            t = i / 12
            s.add(circle(c - 52 + 104 * t, c - 40 + 74 * math.sin(math.pi * t), 6, "#ffffff", stroke="#d9c9e8",
                         stroke_width=2))
        s.add(heart(c, c + 44, 30, "#ff5c9a", stroke="#ffffff", stroke_width=3))
        return s
    return make


def ear_ring():
    """One earring as the girl wears it."""
    s = Svg(40, 70)
    s.add(circle(20, 8, 6, "#ffd34d", stroke="#c99a00", stroke_width=2))
    s.add(path("M20,14 L20,30", "none", stroke="#c99a00", stroke_width=3))
    s.add(path("M20,30 L34,48 L20,66 L6,48Z", "#b99cff", stroke="#7f5ee0", stroke_width=3, stroke_linejoin="round"))
    return s


def card():
    s = Svg(104, 68)
    s.add(rect(2, 2, 100, 64, s.linear([(0, "#ff8fbf"), (1, "#b99cff")], 0, 0, 1, 1), rx=10,
               stroke="#7f5ee0", stroke_width=3))
    s.add(rect(12, 20, 22, 16, "#ffd34d", rx=3, stroke="#c99a00", stroke_width=1.5))
    s.add(rect(12, 46, 70, 6, "#ffffff", rx=3, opacity="0.8"))
    s.add(heart(82, 24, 20, "#ffffff"))
    return s


def atm():
    """The card machine: a slot on top, a screen, a keypad."""
    s = Svg(130, 150)
    s.add(rect(10, 20, 110, 126, "#000", rx=18, opacity="0.15"))
    s.add(rect(6, 14, 112, 130, s.linear([(0, "#7fd0ff"), (1, "#3a97d8")]), rx=18, stroke="#1f5fb8",
               stroke_width=4))
    s.add(rect(26, 4, 72, 16, "#1f5fb8", rx=6))
    s.add(rect(24, 28, 76, 40, "#e8fff0", rx=6, stroke="#1f5fb8", stroke_width=3))
    for r in range(3):
        for c in range(3):
            s.add(rect(28 + c * 26, 78 + r * 20, 18, 14, "#ffffff", rx=4,
                       stroke="#1f5fb8", stroke_width=2))
    return s


def atm_screen(ok):
    s = Svg(70, 34)
    if ok:
        s.add(path("M22,18 L31,26 L48,8", "none", stroke="#2fae4a", stroke_width=6, stroke_linecap="round",
                   stroke_linejoin="round"))
    else:
        s.add(text(35, 26, "PAY", 22, "#1f5fb8"))
    return s


def receipt():
    s = Svg(70, 100)
    s.add(path("M4,0 L66,0 L66,92 L58,100 L50,92 L42,100 L34,92 L26,100 L18,92 L10,100 L4,92Z", "#ffffff",
               stroke="#c9c9c9", stroke_width=2))
    for y in (16, 30, 44, 58):
        s.add(rect(12, y, 46 if y != 44 else 30, 4, "#c9c9c9", rx=2))
    s.add(heart(50, 76, 16, "#ff8fbf"))
    return s


def money():
    s = Svg(96, 64)
    for i, (dx, rot) in enumerate(((0, -8), (8, 4))):
        s.add(group([rect(8, 14, 80, 40, "#9be27c", rx=5, stroke="#3f9e45", stroke_width=3),
                     circle(48, 34, 12, "#e8fbe0", stroke="#3f9e45", stroke_width=2),
                     text(48, 40, "$", 16, "#3f9e45")], transform=f"translate({dx},{-i * 6}) rotate({rot} 48 34)"))
    return s


# ---------------------------------------------------------------- the girl


GIRL_HAIR = "#7a4126"


def girl_head():
    s = Svg(170, 190)
    s.add(circle(28, 92, 22, GIRL_HAIR, stroke=INK, stroke_width=3))  # bunches
    s.add(circle(142, 92, 22, GIRL_HAIR, stroke=INK, stroke_width=3))
    s.add(circle(85, 96, 72, GIRL_HAIR, stroke=INK, stroke_width=3))
    s.add(face(s, 85, 112, 60, lashes=True))
    s.add(path("M26,96 Q36,36 96,38 Q142,42 146,92 Q116,64 86,66 Q58,84 26,96Z", GIRL_HAIR, stroke=INK,
               stroke_width=3, stroke_linejoin="round"))
    s.add(flower(120, 48, 14, "#ff8fbf", "#ffd34d"))
    return s


def girl_mouth():
    """The open mouth of a talking line, laid over the smile."""
    s = Svg(40, 30)
    s.add(ellipse(20, 14, 14, 11, "#c23a5a", stroke="#9c2b44", stroke_width=2.5))
    s.add(ellipse(20, 20, 8, 5, "#ff8fa3"))
    return s


def girl_body():
    s = Svg(170, 300)
    # Legs and plain slippers.
    for x in (66, 104):
        s.add(rect(x - 9, 186, 18, 100, SKIN, stroke=SKIN_LINE, stroke_width=2.5))
        s.add(ellipse(x, 290, 16, 8, "#c79bd8", stroke="#8d5aa8", stroke_width=2))
    # A yellow everyday dress with a pocket heart.
    d = s.linear([(0, "#ffe27a"), (1, "#ffc94d")])
    s.add(rect(76, 0, 18, 22, SKIN, stroke=SKIN_LINE, stroke_width=2.5))
    s.add(path("M50,20 Q85,34 120,20 L126,110 Q160,170 162,196 Q85,212 8,196 Q10,170 44,110Z", d,
               stroke="#d49a1c", stroke_width=3, stroke_linejoin="round"))
    s.add(path("M44,110 Q85,122 126,110", "none", stroke="#d49a1c", stroke_width=3))
    s.add(heart(112, 150, 22, "#ff8fbf", stroke="#ffffff", stroke_width=2))
    return s


def girl_arm():
    s = Svg(40, 120)
    s.add(path("M11,16 L11,98 L29,98 L29,16Z", SKIN, stroke=SKIN_LINE, stroke_width=2.5))
    s.add(ellipse(20, 14, 18, 14, "#ffd34d", stroke="#d49a1c", stroke_width=3))
    s.add(circle(20, 104, 12, SKIN, stroke=SKIN_LINE, stroke_width=2.5))
    return s


# ---------------------------------------------------------------- the tailor


def keeper_head():
    s = Svg(160, 170)
    for sx in (-1, 1):
        s.add(ellipse(80 + sx * 62, 96, 12, 16, SKIN, stroke=SKIN_LINE, stroke_width=3))
    s.add(face(s, 80, 96, 60, lashes=False))
    # Grey hair round the sides, a shiny top.
    s.add(path("M22,92 Q16,52 40,34 Q30,60 36,86Z", "#d9d9d9", stroke="#9a9a9a", stroke_width=2.5))
    s.add(path("M138,92 Q144,52 120,34 Q130,60 124,86Z", "#d9d9d9", stroke="#9a9a9a", stroke_width=2.5))
    s.add(ellipse(66, 52, 16, 8, "#ffffff", opacity="0.5"))
    # Round glasses and a big moustache.
    for sx in (-1, 1):
        s.add(circle(80 + sx * 23, 92, 17, "none", stroke="#6b3b2a", stroke_width=4))
    s.add(path("M63,92 L97,92", "none", stroke="#6b3b2a", stroke_width=3))
    s.add(path("M52,128 Q66,110 80,122 Q94,110 108,128 Q92,124 80,130 Q68,124 52,128Z", "#9a9a9a",
               stroke="#6e6e6e", stroke_width=2.5))
    return s


def keeper_mouth():
    s = Svg(30, 22)
    s.add(ellipse(15, 10, 10, 8, "#c23a5a", stroke="#9c2b44", stroke_width=2))
    return s


def keeper_body():
    s = Svg(180, 200)
    s.add(rect(78, 0, 24, 24, SKIN, stroke=SKIN_LINE, stroke_width=2.5))
    s.add(path("M20,40 Q90,14 160,40 L166,200 L14,200Z", "#ffffff", stroke="#cfc6ea", stroke_width=3))
    vest = s.linear([(0, "#5b7fd6"), (1, "#3f5bb0")])
    s.add(path("M26,44 Q60,30 78,30 L90,130 L102,30 Q120,30 154,44 L160,200 L20,200Z", vest,
               stroke="#27325a", stroke_width=3, stroke_linejoin="round"))
    s.add(path("M80,26 L90,44 L100,26Z", "#ff5c9a", stroke="#9c2b44", stroke_width=2))
    for y in (80, 120, 160):
        s.add(circle(96, y, 5, "#ffd34d", stroke="#c99a00", stroke_width=1.5))
    # The tailor's tape round his neck.
    s.add(path("M56,36 Q60,120 52,180", "none", stroke="#ffd34d", stroke_width=10))
    s.add(path("M124,36 Q120,120 128,180", "none", stroke="#ffd34d", stroke_width=10))
    s.add(rect(34, 110, 28, 22, "#ff8fbf", rx=4, stroke="#e2558f", stroke_width=2))  # pin cushion pocket
    return s


def keeper_arm():
    s = Svg(40, 110)
    s.add(path("M8,14 L10,90 L30,90 L32,14Z", "#ffffff", stroke="#cfc6ea", stroke_width=3))
    s.add(circle(20, 98, 12, SKIN, stroke=SKIN_LINE, stroke_width=2.5))
    return s


def keeper_upper_arm():
    s = Svg(36, 76)
    s.add(rect(4, 4, 28, 68, "#ffffff", rx=13, stroke="#cfc6ea", stroke_width=3))
    return s


def keeper_fore_arm():
    s = Svg(32, 66)
    s.add(rect(4, 4, 24, 58, "#ffffff", rx=11, stroke="#cfc6ea", stroke_width=3))
    s.add(rect(4, 50, 24, 10, "#5b7fd6", rx=4))
    return s


def keeper_hand():
    s = Svg(34, 34)
    s.add(circle(17, 17, 14, SKIN, stroke=SKIN_LINE, stroke_width=2.5))
    return s


def fabric_roll():
    s = Svg(70, 110)
    s.add(rect(10, 6, 50, 98, "#ffb3d6", rx=10, stroke="#e2558f", stroke_width=3))
    for y in range(20, 100, 18):
        s.add(heart(35, y, 12, "#ffffff", opacity="0.8"))
    s.add(ellipse(35, 8, 25, 7, "#ffd0e2", stroke="#e2558f", stroke_width=2))
    return s


def pad_and_pencil():
    s = Svg(70, 80)
    s.add(rect(6, 10, 50, 64, "#fffdf4", rx=5, stroke="#e9b24d", stroke_width=3))
    for y in (26, 38, 50, 62):
        s.add(rect(14, y, 34, 3, "#d8cbb0"))
    s.add(path("M44,70 L64,18", "none", stroke="#ffd34d", stroke_width=8, stroke_linecap="round"))
    s.add(path("M44,70 L46,64", "none", stroke="#6b3b2a", stroke_width=8))
    return s


# ---------------------------------------------------------------- the cat


def cat_body():
    s = Svg(130, 90)
    s.add(ellipse(65, 80, 62, 12, "#c4803f"))
    s.add(path("M6,80 Q4,48 30,46 L100,46 Q126,48 124,80Z", "#e9b24d", stroke=WOOD_LINE, stroke_width=3))
    for x in range(14, 120, 14):
        s.add(path(f"M{x},52 L{x + 6},78", "none", stroke=WOOD_LINE, stroke_width=2, opacity="0.6"))
    s.add(ellipse(66, 44, 40, 22, "#ffb35c", stroke="#c4803f", stroke_width=3))
    s.add(circle(104, 40, 12, "#ff6fa8", stroke="#b83a6c", stroke_width=2.5))  # a ball of yarn
    s.add(path("M96,36 Q104,46 112,36 M98,44 Q104,34 110,46", "none", stroke="#b83a6c", stroke_width=1.5))
    return s


def cat_head():
    s = Svg(70, 64)
    s.add(path("M12,22 L16,2 L30,16Z M58,22 L54,2 L40,16Z", "#ffb35c", stroke="#c4803f", stroke_width=2.5))
    s.add(ellipse(35, 34, 28, 24, "#ffb35c", stroke="#c4803f", stroke_width=3))
    for x in (24, 46):
        s.add(ellipse(x, 32, 4, 5, "#3a2a2a"))
    s.add(path("M32,42 L38,42 L35,46Z", "#ff6fa8"))
    s.add(path("M29,48 Q35,52 41,48", "none", stroke="#6b3b2a", stroke_width=2))
    for sx in (-1, 1):
        s.add(path(f"M{35 + sx * 10},44 L{35 + sx * 26},40 M{35 + sx * 10},47 L{35 + sx * 26},50", "none",
                   stroke="#6b3b2a", stroke_width=1.5))
    return s


def cat_eyes_closed():
    s = Svg(40, 12)
    s.add(rect(0, 0, 40, 12, "#ffb35c"))
    for x in (9, 31):
        s.add(path(f"M{x - 5},5 Q{x},10 {x + 5},5", "none", stroke="#3a2a2a", stroke_width=2))
    return s


def cat_tail():
    s = Svg(70, 30)
    s.add(path("M4,24 Q30,26 44,12 Q54,2 64,8", "none", stroke="#c4803f", stroke_width=14, stroke_linecap="round"))
    s.add(path("M4,24 Q30,26 44,12 Q54,2 64,8", "none", stroke="#ffb35c", stroke_width=9, stroke_linecap="round"))
    return s


# ---------------------------------------------------------------- speech bubble


def bubble():
    s = Svg(260, 150)
    s.add(path("M40,118 L20,146 L74,116Z", "#ffffff", stroke="#ff7fb0", stroke_width=5, stroke_linejoin="round"))
    s.add(rect(6, 6, 248, 114, "#ffffff", rx=50, stroke="#ff7fb0", stroke_width=5))
    s.add(path("M43,114 L72,114", "none", stroke="#ffffff", stroke_width=7))
    return s


def bubble_text(words, colour):
    def make():
        s = Svg(230, 80)
        s.add(text(115, 54, words, 38, colour, stroke="#ffffff", stroke_width=6))
        return s
    return make


def water_drop():
    s = Svg(24, 24)
    s.add(path("M12,2 Q20,14 20,16 A8,8 0 0 1 4,16 Q4,14 12,2Z", "#7fd0ff", stroke="#ffffff", stroke_width=1.5))
    return s


PICTURES = {
    "scenes/shopping/bg.png": background,
    "scenes/shopping/counter.png": counter,
    "scenes/shopping/podium.png": podium,
    "scenes/shopping/cushion.png": cushion,
    "scenes/shopping/sketch.png": sketch,
    "scenes/shopping/wish.png": wish,
    "scenes/shopping/notepad.png": notepad,
    "scenes/shopping/tick.png": tick_mark,
    "scenes/shopping/tape.png": tape,
    "scenes/shopping/tapeLine.png": tape_line,
    "scenes/shopping/glow.png": glow,
    "scenes/shopping/chalk.png": chalk,
    "scenes/shopping/scissor.png": scissor,
    "scenes/shopping/dressPieces.png": dress_pieces,
    "scenes/shopping/stitch.png": stitch,
    "scenes/shopping/dressWhite.png": dress_white,
    "scenes/shopping/creases.png": creases,
    "scenes/shopping/dust.png": dust,
    "scenes/shopping/board.png": board,
    "scenes/shopping/barFrame.png": bar_frame,
    "scenes/shopping/barFill.png": bar_fill,
    "scenes/shopping/shower.png": shower,
    "scenes/shopping/iron.png": iron,
    "scenes/shopping/gridPanel.png": grid_panel,
    "scenes/shopping/tickBtn.png": tick_button,
    "scenes/shopping/shoes.png": shoes(),
    "scenes/shopping/earRings.png": ear_rings(),
    "scenes/shopping/neckLace.png": neck_lace(),
    "scenes/shopping/card.png": card,
    "scenes/shopping/atm.png": atm,
    "scenes/shopping/atmPay.png": lambda: atm_screen(False),
    "scenes/shopping/atmOk.png": lambda: atm_screen(True),
    "scenes/shopping/receipt.png": receipt,
    "scenes/shopping/money.png": money,
    "scenes/shopping/girl/head.png": girl_head,
    "scenes/shopping/girl/mouth.png": girl_mouth,
    "scenes/shopping/girl/body.png": girl_body,
    "scenes/shopping/girl/arm.png": girl_arm,
    "scenes/shopping/girl/shoes.png": shoes(0.55, 90),
    "scenes/shopping/girl/earRing.png": ear_ring,
    "scenes/shopping/girl/neckLace.png": neck_lace(90),
    "scenes/shopping/keeper/head.png": keeper_head,
    "scenes/shopping/keeper/mouth.png": keeper_mouth,
    "scenes/shopping/keeper/body.png": keeper_body,
    "scenes/shopping/keeper/arm.png": keeper_arm,
    "scenes/shopping/keeper/upperArm.png": keeper_upper_arm,
    "scenes/shopping/keeper/foreArm.png": keeper_fore_arm,
    "scenes/shopping/keeper/hand.png": keeper_hand,
    "scenes/shopping/keeper/roll.png": fabric_roll,
    "scenes/shopping/keeper/pad.png": pad_and_pencil,
    "scenes/shopping/cat/body.png": cat_body,
    "scenes/shopping/cat/head.png": cat_head,
    "scenes/shopping/cat/eyesClosed.png": cat_eyes_closed,
    "scenes/shopping/cat/tail.png": cat_tail,
    "scenes/shopping/machine/body.png": machine_body,
    "scenes/shopping/machine/needle.png": needle,
    "scenes/shopping/machine/stand.png": machine_stand,
    "scenes/shopping/machine/wheel.png": wheel,
    "scenes/shopping/machine/spool.png": spool,
    "scenes/popUp/bubble.png": bubble,
    "scenes/popUp/1.png": bubble_text("So pretty!", "#e2457f"),
    "scenes/popUp/2.png": bubble_text("Yes, please!", "#2fae4a"),
    "scenes/popUp/3.png": bubble_text("Thank you!", "#7f5ee0"),
    "particles/waterDrop.png": water_drop,
}
for _which in ("shirt", "lower"):
    for _cut in range(3):
        PICTURES[f"scenes/shopping/{_which}Cloth{_cut}.png"] = (lambda w=_which, c=_cut: cloth_sheet(c, w))
    for _side in "LR":
        PICTURES[f"scenes/shopping/{_which}Scrap{_side}.png"] = (lambda w=_which, sd=_side: scrap(w, sd))
        PICTURES[f"scenes/shopping/{_which}Line{_side}.png"] = (lambda w=_which, sd=_side: chalk_line(w, sd))
for _i in range(6):
    PICTURES[f"scenes/clothHead/{_i + 1}.png"] = dress_colour(_i)
    PICTURES[f"scenes/shopping/swatch{_i + 1}.png"] = swatch(_i)
