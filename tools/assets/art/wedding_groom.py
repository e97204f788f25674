"""Level 5's groom, in parts, and the garments he is dressed in.

The groom is a puppet of bones (layouts/wedding.py puts it together): a
torso with a white shirt, a head, two arms of two parts and two legs of two
parts with a shoe each. Every limb picture of every suit has the same shape,
so a suit swaps pictures without moving a joint.

  BoyDressup/Applieditem1/<m>.png   suit m's jacket (the sprite "coatupper")
  BoyDressup/Dressitem/<m>/1..6     suit m's limbs: 1 lower arm, 2 upper arm,
                                    3 / 4 right thigh / shin, 5 / 6 left thigh / shin
  BoyDressup/Applieditem2/<m>.png   waistcoat m with its bow tie (the sprite "node")
  BoyDressup/Applieditem3/<m>.png   shoe pair m: the right shoe ...
  BoyDressup/leftShoes/<m>.png      ... and the left one
  BoyDressup/Applieditem<k>/Small/  the picker's cards
  Wedding/groom/                    what he wears before: shirt sleeves, plain
                                    trousers, socks; the shirt, the head, a joyful face

Geometry is given in bone coordinates (design units, y up) and every
picture is drawn at the size it is shown at.
"""
from art.characters import groom_head, SKIN, SKIN_LINE
from wedlib.svg import Svg, circle, ellipse, rect, path, group, flower, heart, star

# ---- joints (shared with layouts/wedding.py) ----
MAIN_BONE = (150, 215)     # the hips, in the puppet file
PUPPET_SIZE = (300, 560)
SHOULDER = (58, 140)       # arm bones, from the body bone (x mirrored for the right arm)
ELBOW = (0, -68)
HIP = (24, 0)              # leg bones, from the main bone
KNEE = (0, -80)
SHOE_AT = (6, -88)         # from the knee bone, outward
HEAD_AT = (0, 152)

# Picture boxes: (width, height, anchor x, anchor y).
UPPER_ARM = (42, 84, 0.5, 74 / 84)
LOWER_ARM = (38, 92, 0.5, 84 / 92)
THIGH = (46, 92, 0.5, 86 / 92)
SHIN = (44, 96, 0.5, 90 / 96)
SHOE = (64, 32, 0.5, 0.5)
SHIRT = (120, 172, 0.5, 12 / 172)
WAISTCOAT = (104, 182, 0.5, 26 / 182)
JACKET = (152, 196, 0.5, 42 / 196)
HEAD = (170, 196, 0.5, 16 / 196)

LINE_W = 3


def outline(col):
    return dict(stroke=col, stroke_width=LINE_W, stroke_linejoin="round")


# ---- suits: jacket and sleeves, trousers ----
# (jacket, its line, lapel, trousers, trouser line, flower petal)
SUITS = [
    ("#3f4f86", "#27325a", "#52639f", "#34426f", "#222c4f", "#ffffff"),  # navy
    ("#2e2e3a", "#15151c", "#55556a", "#26262f", "#111116", "#ff7fb0"),  # black tie
    ("#f8f5ee", "#b9ae9c", "#ffffff", "#ece6da", "#b3a791", "#ffb3d6"),  # white
    ("#7a4fc2", "#4c2d87", "#9a74d8", "#62409e", "#3f2673", "#ffd34d"),  # purple
    ("#c8324a", "#8a1f33", "#e0566b", "#a82a3f", "#701728", "#ffffff"),  # red
    ("#5aa9e6", "#2f74ad", "#86c3f0", "#4a92cc", "#2a6597", "#ffd34d"),  # sky blue
]
SHIRT_SLEEVE = ("#ffffff", "#c7cbd8")
PLAIN_TROUSERS = ("#b9bfcc", "#7f8799")

# (waistcoat, its line, bow tie, bow line, pattern)
WAISTCOATS = [
    ("#ffd34d", "#c99a12", "#ff5c9a", "#c92f6a", "dots"),
    ("#cfd6e4", "#8791a6", "#2f3f7a", "#1b2550", "stripes"),
    ("#ff9cc8", "#d2558f", "#ffffff", "#c7cbd8", "hearts"),
    ("#7cc4ff", "#3d8bdb", "#ffd34d", "#c99a12", "plain"),
    ("#e0566b", "#9c2b44", "#2e2e3a", "#111116", "stripes"),
    ("#c99bff", "#7f4fd0", "#7a4fc2", "#4c2d87", "dots"),
]

# (shoe, line, shine)
SHOES = [
    ("#2a2a33", "#0f0f14", "#8c8ca6"),   # black patent
    ("#8a5230", "#5a3118", "#d79a6c"),   # brown
    ("#ffffff", "#b9b9c9", "#ffffff"),   # white
    ("#2f3f7a", "#1b2550", "#8da0e0"),   # navy
    ("#d23a4e", "#8a1f33", "#ff9aa8"),   # red
    ("#f0b429", "#a87400", "#fff1b8"),   # gold
]
SOCK = "#2a2a33"


# ---- limbs ----

def upper_arm(col, line, trim=None):
    w, h = UPPER_ARM[:2]
    s = Svg(w, h)
    s.add(path(f"M4,14 Q4,2 21,2 Q38,2 38,14 L37,{h - 3} Q21,{h + 1} 5,{h - 3}Z", col, **outline(line)))
    s.add(path(f"M13,18 L12,{h - 8}", "none", stroke=line, stroke_width=1.5, opacity="0.5"))
    if trim:
        s.add(path(f"M6,12 Q21,6 36,12", "none", stroke=trim, stroke_width=3))
    return s


def lower_arm(col, line, cuff="#ffffff", cuff_line="#c7cbd8", trim=None):
    w, h = LOWER_ARM[:2]
    s = Svg(w, h)
    s.add(circle(19, 78, 12.5, SKIN, stroke=SKIN_LINE, stroke_width=2.5))
    s.add(path("M9,80 Q8,74 11,72", "none", stroke=SKIN_LINE, stroke_width=2, stroke_linecap="round"))
    s.add(rect(7, 58, 24, 11, cuff, rx=3, stroke=cuff_line, stroke_width=2))
    s.add(path("M4,4 Q19,-1 34,4 L33,62 Q19,65 6,62Z", col, **outline(line)))
    if trim:
        s.add(path("M7,56 Q19,60 32,56", "none", stroke=trim, stroke_width=3))
    for y in (52, 45):
        s.add(circle(27, y, 2.2, line, opacity="0.6"))
    return s


def thigh(col, line, side):
    """side -1: the groom's right leg (seen on the left), +1: his left."""
    w, h = THIGH[:2]
    s = Svg(w, h)
    s.add(path(f"M2,0 L44,0 L42,{h - 1} L4,{h - 1}Z", col, **outline(line)))
    x = 8 if side < 0 else w - 8
    s.add(path(f"M{x},4 L{x},{h - 4}", "none", stroke=line, stroke_width=1.5, opacity="0.45"))
    s.add(path(f"M23,8 L23,{h - 4}", "none", stroke="#ffffff", stroke_width=1.5, opacity="0.25"))
    return s


def shin(col, line, side, sock=SOCK):
    w, h = SHIN[:2]
    s = Svg(w, h)
    s.add(rect(12, 70, 20, 24, sock, rx=6))
    s.add(path("M4,0 L40,0 L39,78 Q22,82 5,78Z", col, **outline(line)))
    s.add(path("M6,72 Q22,76 38,72", "none", stroke=line, stroke_width=2, opacity="0.6"))
    x = 9 if side < 0 else w - 9
    s.add(path(f"M{x},4 L{x},70", "none", stroke=line, stroke_width=1.5, opacity="0.45"))
    return s


def shoe(col, line, shine, side, laces=True):
    """A shoe whose toe points outward (side -1: to the left)."""
    w, h = SHOE[:2]
    s = Svg(w, h)
    body = [
        path("M5,19 Q3,8 17,6 L38,5 Q47,0 56,2 L60,5 L61,23 Q61,29 55,29 L10,29 Q2,29 4,21Z", col, **outline(line)),
        path("M6,26 L60,26", "none", stroke=line, stroke_width=3, opacity="0.7"),
        path("M12,11 Q20,8 30,9", "none", stroke=shine, stroke_width=3, stroke_linecap="round", opacity="0.8"),
    ]
    if laces:
        body.append(path("M38,8 L46,14 M42,6 L50,12", "none", stroke=shine, stroke_width=2, stroke_linecap="round"))
    t = None if side < 0 else f"translate({w},0) scale(-1,1)"
    s.add(group(body, transform=t))
    return s


def sock(side):
    """What he has on his feet before the shoes: white socks."""
    return shoe("#ffffff", "#c7cbd8", "#eef1f8", side, laces=False)


# ---- torso, head ----

def bx(box, x, y):
    """Bone coordinates (y up) to picture coordinates, for a picture box whose anchor sits at the bone."""
    w, h, ax, ay = box
    return x + w * ax, h * (1 - ay) - y


def poly(box, pts):
    return " L".join(f"{bx(box, x, y)[0]:.1f},{bx(box, x, y)[1]:.1f}" for x, y in pts)


def shirt():
    s = Svg(*SHIRT[:2])
    b = SHIRT
    s.add(path("M" + poly(b, [(-11, 132), (-11, 160), (11, 160), (11, 132)]) + "Z", SKIN, stroke=SKIN_LINE,
               stroke_width=2.5))
    s.add(path("M" + poly(b, [(-56, 146), (-18, 152), (18, 152), (56, 146), (47, -4), (-47, -4)]) + "Z", "#ffffff",
               **outline("#c7cbd8")))
    # Collar points and the button line.
    for sx in (-1, 1):
        s.add(path("M" + poly(b, [(sx * 4, 140), (sx * 20, 154), (sx * 16, 130)]) + "Z", "#ffffff",
                   **outline("#c7cbd8")))
    for y in (118, 92, 66, 40, 14):
        s.add(circle(*bx(b, 0, y), 3, "#d8dce8"))
    # Belt.
    x0, y0 = bx(b, -48, -2)
    s.add(rect(x0, y0, 96, 12, "#6b4a34", rx=3))
    s.add(rect(bx(b, -7, -2)[0], y0 + 1, 14, 10, "#ffd34d", rx=2, stroke="#c99a12", stroke_width=1.5))
    return s


def pattern(kind, line, clip_id):
    out = []
    if kind == "dots":
        for i in range(6):
            for j in range(9):
                out.append(circle(10 + i * 17 + (j % 2) * 8, 14 + j * 18, 2.6, line, opacity="0.45"))
    elif kind == "stripes":
        for i in range(8):
            x = 6 + i * 13
            out.append(path(f"M{x},0 L{x},182", "none", stroke=line, stroke_width=2.5, opacity="0.35"))
    elif kind == "hearts":
        for i in range(4):
            for j in range(6):
                out.append(heart(14 + i * 26 + (j % 2) * 12, 22 + j * 28, 11, "#ffffff", opacity="0.55"))
    return group(out, clip_path=f"url(#{clip_id})") if out else ""


def bow_tie(s, box, col, line):
    x, y = bx(box, 0, 142)
    s.add(path(f"M{x},{y} L{x - 22},{y - 11} Q{x - 26},{y} {x - 22},{y + 11}Z", col, **outline(line)))
    s.add(path(f"M{x},{y} L{x + 22},{y - 11} Q{x + 26},{y} {x + 22},{y + 11}Z", col, **outline(line)))
    s.add(circle(x, y, 6, col, **outline(line)))


def waistcoat(n):
    col, line, bow, bow_line, kind = WAISTCOATS[n - 1]
    s = Svg(*WAISTCOAT[:2])
    b = WAISTCOAT
    half = [(-20, 136), (-32, 134), (-44, 98), (-48, 40), (-50, -6), (-24, -14), (0, -24)]
    right = [(-x, y) for x, y in reversed(half)]
    d = "M" + poly(b, half + right + [(20, 136), (0, 58)]) + "Z"
    cid = s.uid("clip")
    s.defs.append(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
    s.add(path(d, col))
    s.add(pattern(kind, line, cid))
    s.add(path(d, "none", **outline(line)))
    for y in (44, 24, 4):
        s.add(circle(*bx(b, 0, y), 4, "#ffffff", stroke=line, stroke_width=1.5))
    for sx in (-1, 1):
        x, y = bx(b, sx * 30, 60)
        s.add(path(f"M{x - 10},{y} L{x + 10},{y}", "none", stroke=line, stroke_width=2.5, stroke_linecap="round"))
    bow_tie(s, b, bow, bow_line)
    return s


def jacket(n):
    col, line, lapel, _, _, petal = SUITS[n - 1]
    s = Svg(*JACKET[:2])
    b = JACKET
    for sx in (-1, 1):
        panel = [(sx * 24, 152), (sx * 62, 146), (sx * 68, 100), (sx * 68, -40), (sx * 8, -40), (sx * 1, 44),
                 (sx * 22, 150)]
        s.add(path("M" + poly(b, panel) + "Z", col, **outline(line)))
        s.add(path("M" + poly(b, [(sx * 22, 150), (sx * 42, 104), (sx * 4, 50)]) + "Z", lapel,
                   **outline(line)))
        x, y = bx(b, sx * 42, 6)
        s.add(path(f"M{x - 15},{y} L{x + 15},{y}", "none", stroke=line, stroke_width=3, stroke_linecap="round"))
    s.add(circle(*bx(b, 0, 38), 4.5, lapel, stroke=line, stroke_width=2))
    s.add(circle(*bx(b, 0, 14), 4.5, lapel, stroke=line, stroke_width=2))
    fx, fy = bx(b, -38, 112)
    s.add(flower(fx, fy, 14, petal, "#ffd34d"))
    # A pocket square on the other side.
    px, py = bx(b, 40, 104)
    s.add(path(f"M{px - 10},{py + 4} L{px - 6},{py - 6} L{px},{py + 1} L{px + 6},{py - 6} L{px + 10},{py + 4}Z",
               petal, stroke=line, stroke_width=1.5))
    return s


def head():
    s = groom_head()
    assert (s.w, s.h) == HEAD[:2], "the groom's head changed size"
    return s


def joy():
    """Laughing eyes and a wide-open smile, laid over the head while he cheers."""
    s = Svg(*HEAD[:2])
    cx, cy, r = 85, 116, 64
    for sx in (-1, 1):
        ex = cx + sx * r * 0.38
        s.add(ellipse(ex, cy + 2, r * 0.17, r * 0.21, SKIN))
        s.add(path(f"M{ex - 10},{cy + 6} Q{ex},{cy - 8} {ex + 10},{cy + 6}", "none", stroke="#3a2a2a",
                   stroke_width=4, stroke_linecap="round"))
    s.add(ellipse(cx, cy + r * 0.45, r * 0.32, r * 0.15, SKIN))
    s.add(path(f"M{cx - 20},{cy + 22} Q{cx},{cy + 27} {cx + 20},{cy + 22} Q{cx + 16},{cy + 48} {cx},{cy + 48} "
               f"Q{cx - 16},{cy + 48} {cx - 20},{cy + 22}Z", "#b52a4a", stroke="#8a1f33", stroke_width=2.5))
    s.add(ellipse(cx, cy + 40, 9, 5, "#ff8fa3"))
    return s


# ---- the picker's cards ----

CARD = (110, 110)


def embed(target, pic, transform):
    """Draws another picture into `target`, its gradient and clip ids kept apart."""
    tag = target.uid("e")
    body = "".join(pic.body).replace('id="', f'id="{tag}').replace("url(#", f"url(#{tag}")
    target.defs.extend(d.replace('id="', f'id="{tag}') for d in pic.defs)
    return group([body], transform=transform)


def card(full, ring="#9fc4ff"):
    w, h = CARD
    s = Svg(w, h)
    s.add(rect(3, 3, w - 6, h - 6, "#ffffff", rx=18, stroke=ring, stroke_width=4))
    k = min((w - 22) / full.w, (h - 22) / full.h)
    dx, dy = (w - full.w * k) / 2, (h - full.h * k) / 2
    s.add(embed(s, full, f"translate({dx:.2f},{dy:.2f}) scale({k:.4f})"))
    return s


def suit_preview(n):
    """The whole suit as it hangs: trousers, sleeves, jacket."""
    col, line, _, trousers, tline, _ = SUITS[n - 1]
    s = Svg(196, 360)
    # Picture coordinates of the joints, with the jacket's anchor at (98, 196).
    hips_x, hips_y = 98, 196 - 42 + 42
    for side, x in ((-1, hips_x - HIP[0]), (1, hips_x + HIP[0])):
        s.add(embed(s, thigh(trousers, tline, side), f"translate({x - THIGH[0] / 2},{hips_y - 6})"))
        s.add(embed(s, shin(trousers, tline, side), f"translate({x - SHIN[0] / 2},{hips_y + 74})"))
    s.add(embed(s, jacket(n), f"translate({98 - JACKET[0] / 2},{hips_y - 154})"))
    for side in (-1, 1):
        x, y = 98 + side * SHOULDER[0], hips_y - SHOULDER[1]
        s.add(embed(s, upper_arm(col, line), f"translate({x},{y}) rotate({-side * 8}) translate(-21,-10)"))
    return s


def shoes_preview(n):
    col, line, shine = SHOES[n - 1]
    s = Svg(140, 50)
    s.add(embed(s, shoe(col, line, shine, -1), "translate(0,10)"))
    s.add(embed(s, shoe(col, line, shine, 1), "translate(76,10)"))
    return s


# ---- the table of pictures ----

B = "scenes/BoyDressup/"
G = "scenes/Wedding/groom/"
PICTURES = {
    G + "shirt.png": shirt,
    G + "head.png": head,
    G + "joy.png": joy,
    G + "sleeveUpper.png": lambda: upper_arm(*SHIRT_SLEEVE),
    G + "sleeveLower.png": lambda: lower_arm(*SHIRT_SLEEVE),
    G + "trouserRight1.png": lambda: thigh(*PLAIN_TROUSERS, -1),
    G + "trouserRight2.png": lambda: shin(*PLAIN_TROUSERS, -1, sock="#ffffff"),
    G + "trouserLeft1.png": lambda: thigh(*PLAIN_TROUSERS, 1),
    G + "trouserLeft2.png": lambda: shin(*PLAIN_TROUSERS, 1, sock="#ffffff"),
    G + "sockRight.png": lambda: sock(-1),
    G + "sockLeft.png": lambda: sock(1),
}


def _suit_pictures(m):
    col, line, lapel, trousers, tline, _ = SUITS[m - 1]
    trim = "#ffd34d" if m == 3 else None
    return {
        f"{B}Applieditem1/{m}.png": lambda: jacket(m),
        f"{B}Applieditem1/Small/{m}.png": lambda: card(suit_preview(m)),
        f"{B}Dressitem/{m}/1.png": lambda: lower_arm(col, line, trim=trim),
        f"{B}Dressitem/{m}/2.png": lambda: upper_arm(col, line, trim=trim),
        f"{B}Dressitem/{m}/3.png": lambda: thigh(trousers, tline, -1),
        f"{B}Dressitem/{m}/4.png": lambda: shin(trousers, tline, -1),
        f"{B}Dressitem/{m}/5.png": lambda: thigh(trousers, tline, 1),
        f"{B}Dressitem/{m}/6.png": lambda: shin(trousers, tline, 1),
    }


def _waistcoat_pictures(m):
    return {
        f"{B}Applieditem2/{m}.png": lambda: waistcoat(m),
        f"{B}Applieditem2/Small/{m}.png": lambda: card(waistcoat(m), "#ffc2dc"),
    }


def _shoe_pictures(m):
    col, line, shine = SHOES[m - 1]
    return {
        f"{B}Applieditem3/{m}.png": lambda: shoe(col, line, shine, -1),
        f"{B}leftShoes/{m}.png": lambda: shoe(col, line, shine, 1),
        f"{B}Applieditem3/Small/{m}.png": lambda: card(shoes_preview(m), "#ffd98a"),
    }


for _m in range(1, 7):
    PICTURES.update(_suit_pictures(_m))
    PICTURES.update(_waistcoat_pictures(_m))
    PICTURES.update(_shoe_pictures(_m))
