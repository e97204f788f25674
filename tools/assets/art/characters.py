"""The bride and the groom of the main menu, in parts: head, body, two arms.

Big heads and round shapes; each part is its own picture so the layouts can
move the arms and the head while the body breathes.
"""
from wedlib.svg import Svg, circle, ellipse, rect, path, group, heart, flower, star

SKIN, SKIN_LINE, CHEEK = "#ffd9bd", "#d99a76", "#ff9fb0"
LINE = dict(stroke="#7a4a35", stroke_width=3, stroke_linejoin="round")


def face(s, cx, cy, r, lashes):
    parts = [circle(cx, cy, r, SKIN, stroke=SKIN_LINE, stroke_width=3)]
    for sx in (-1, 1):
        ex = cx + sx * r * 0.38
        parts.append(ellipse(ex, cy + 2, r * 0.13, r * 0.17, "#3a2a2a"))
        parts.append(circle(ex + r * 0.04, cy - r * 0.05, r * 0.055, "#ffffff"))
        parts.append(circle(ex - r * 0.04, cy + r * 0.07, r * 0.025, "#ffffff"))
        if lashes:
            for k in (-1, 0, 1):
                parts.append(path(f"M{ex + sx * r * 0.06 + k * r * 0.06},{cy - r * 0.15} "
                                  f"L{ex + sx * r * 0.1 + k * r * 0.1},{cy - r * 0.26}", "none",
                                  stroke="#3a2a2a", stroke_width=2.5, stroke_linecap="round"))
        parts.append(ellipse(cx + sx * r * 0.6, cy + r * 0.32, r * 0.16, r * 0.1, CHEEK, opacity="0.8"))
    parts.append(path(f"M{cx - r * 0.26},{cy + r * 0.36} Q{cx},{cy + r * 0.72} {cx + r * 0.26},{cy + r * 0.36}Z",
                      "#d8405e", stroke="#9c2b44", stroke_width=2.5, stroke_linejoin="round"))
    parts.append(path(f"M{cx - r * 0.12},{cy + r * 0.52} Q{cx},{cy + r * 0.46} {cx + r * 0.12},{cy + r * 0.52} "
                      f"Q{cx},{cy + r * 0.64} {cx - r * 0.12},{cy + r * 0.52}Z", "#ff8fa3"))
    parts.append(ellipse(cx, cy + r * 0.2, r * 0.06, r * 0.045, SKIN_LINE, opacity="0.6"))
    return "".join(parts)


def bride_head():
    s = Svg(180, 210)
    hair = "#9a5532"
    veil = s.linear([(0, "#ffffff", 0.95), (1, "#f4f0ff", 0.7)])
    # Veil behind everything, falling down both sides and open below the chin.
    s.add(path("M90,12 Q10,20 6,120 Q2,190 26,210 L58,210 Q50,176 90,176 Q130,176 122,210 L154,210 "
               "Q178,190 174,120 Q170,20 90,12Z", veil,
               stroke="#e2dcf5", stroke_width=3))
    s.add(circle(90, 30, 24, hair, **LINE))  # bun
    s.add(circle(90, 104, 78, hair, **LINE))
    s.add(path("M22,118 Q20,170 40,196 L52,150Z", hair, **LINE))
    s.add(path("M158,118 Q160,170 140,196 L128,150Z", hair, **LINE))
    s.add(face(s, 90, 120, 64, lashes=True))
    # Fringe swept to one side.
    s.add(path("M28,104 Q40,40 104,44 Q150,50 156,102 Q128,70 96,74 Q70,92 28,104Z", hair, **LINE))
    # Tiara with a pink gem, and a flower by the ear.
    s.add(path("M52,56 L64,38 L76,52 L90,30 L104,52 L116,38 L128,56 Q90,44 52,56Z", "#ffd34d",
               stroke="#e0a800", stroke_width=2.5, stroke_linejoin="round"))
    s.add(circle(90, 40, 6, "#ff5c9a", stroke="#ffffff", stroke_width=2))
    s.add(flower(150, 96, 18, "#ff8fbf", "#ffd34d"))
    return s


def bride_dress():
    s = Svg(200, 232)
    lace = s.linear([(0, "#ffffff"), (1, "#f1ecff")])
    s.add(rect(90, 0, 20, 26, SKIN, stroke=SKIN_LINE, stroke_width=2.5))
    # Skirt: a wide bell with a scalloped hem.
    hem = "".join(f" Q{8 + 23 * i + 11.5},{236} {8 + 23 * (i + 1)},{222}" for i in range(8))
    s.add(path(f"M62,96 Q30,150 8,222{hem} Q170,150 138,96Z", lace, stroke="#cfc6ea", stroke_width=3,
               stroke_linejoin="round"))
    for i, (x, y) in enumerate([(50, 180), (100, 196), (150, 180), (76, 140), (124, 140), (100, 160),
                                (34, 208), (166, 208)]):
        s.add(flower(x, y, 11, "#ffb3d6" if i % 2 else "#ff8fbf", "#ffe27a", rot=i * 20))
    # Bodice and puffed shoulders.
    s.add(path("M60,26 Q100,40 140,26 L136,100 L64,100Z", lace, stroke="#cfc6ea", stroke_width=3,
               stroke_linejoin="round"))
    s.add(path("M78,26 Q100,52 122,26", "none", stroke="#ffc2dc", stroke_width=4, stroke_linecap="round"))
    s.add(rect(60, 88, 80, 16, "#ff7fb0", rx=8, stroke="#e2558f", stroke_width=2.5))
    s.add(heart(100, 96, 22, "#ff4f86", stroke="#ffffff", stroke_width=2))
    return s


def arm(sleeve, sleeve_line, cuff=None, bouquet=False):
    """An arm hanging from the shoulder (top centre); an optional bouquet in the hand."""
    w = 70 if bouquet else 44
    s = Svg(w, 124)
    c = w / 2
    s.add(path(f"M{c - 9},20 L{c - 9},100 L{c + 9},100 L{c + 9},20Z", SKIN, stroke=SKIN_LINE, stroke_width=2.5))
    s.add(ellipse(c, 12, 19, 16, sleeve, stroke=sleeve_line, stroke_width=3))
    if cuff:
        s.add(path(f"M{c - 11},14 L{c - 11},88 L{c + 11},88 L{c + 11},14Z", sleeve, stroke=sleeve_line,
                   stroke_width=2.5))
        s.add(rect(c - 12, 84, 24, 10, cuff, rx=3, stroke="#cccccc", stroke_width=1.5))
    s.add(circle(c, 106, 12, SKIN, stroke=SKIN_LINE, stroke_width=2.5))
    if bouquet:
        s.add(path(f"M{c - 6},106 L{c + 2},122 L{c + 8},106Z", "#4fae55"))
        for i, (dx, dy, col) in enumerate([(-16, 96, "#ff6fa8"), (14, 96, "#ffffff"), (0, 86, "#ffb3d6"),
                                           (-10, 110, "#ffffff"), (12, 110, "#ff8fbf")]):
            s.add(flower(c + dx, dy, 13, col, "#ffd34d", rot=i * 25))
    return s


def groom_head():
    s = Svg(170, 196)
    hair = "#5b3a29"
    for sx in (-1, 1):
        s.add(ellipse(85 + sx * 66, 118, 13, 17, SKIN, stroke=SKIN_LINE, stroke_width=3))
    s.add(face(s, 85, 116, 64, lashes=False))
    # Short hair with a friendly quiff.
    s.add(path("M22,112 Q14,40 80,34 Q150,30 150,110 Q140,74 116,70 Q90,84 56,74 Q34,82 22,112Z", hair, **LINE))
    s.add(path("M70,38 Q84,6 112,18 Q96,22 98,40Z", hair, **LINE))
    for sx in (-1, 1):
        s.add(path(f"M{85 + sx * 16},{88} Q{85 + sx * 28},{80} {85 + sx * 40},{88}", "none", stroke=hair,
                   stroke_width=5, stroke_linecap="round"))
    return s


def groom_suit():
    s = Svg(190, 232)
    suit, suit_line = "#3f4f86", "#27325a"
    s.add(rect(85, 0, 20, 28, SKIN, stroke=SKIN_LINE, stroke_width=2.5))
    # Trousers and shoes.
    s.add(path("M56,140 L54,214 L92,214 L95,150 L98,214 L136,214 L134,140Z", suit, stroke=suit_line,
               stroke_width=3, stroke_linejoin="round"))
    s.add(ellipse(70, 220, 24, 10, "#2a2a33"), ellipse(120, 220, 24, 10, "#2a2a33"))
    # Jacket, white shirt front, pink bow tie, a flower on the lapel.
    s.add(path("M42,30 Q95,18 148,30 L150,150 L40,150Z", suit, stroke=suit_line, stroke_width=3,
               stroke_linejoin="round"))
    s.add(path("M72,26 L95,108 L118,26Z", "#ffffff", stroke="#d8d8e8", stroke_width=2))
    s.add(path("M72,26 L95,108 L82,110 L62,34Z", "#52639f"), path("M118,26 L95,108 L108,110 L128,34Z", "#52639f"))
    for y in (62, 82):
        s.add(circle(95, y, 3.5, "#e0e0ea"))
    s.add(path("M95,34 L76,24 L76,46Z", "#ff5c9a", stroke="#d23a78", stroke_width=2))
    s.add(path("M95,34 L114,24 L114,46Z", "#ff5c9a", stroke="#d23a78", stroke_width=2))
    s.add(circle(95, 34, 6, "#ff7fb0", stroke="#d23a78", stroke_width=2))
    s.add(flower(130, 60, 12, "#ffffff", "#ffd34d"))
    s.add(rect(40, 136, 110, 12, "#2f3a63", rx=4))
    return s


PICTURES = {
    "scenes/mainChar/brideHead.png": bride_head,
    "scenes/mainChar/brideDress.png": bride_dress,
    "scenes/mainChar/brideArm.png": lambda: arm("#ffffff", "#cfc6ea"),
    "scenes/mainChar/brideArmBouquet.png": lambda: arm("#ffffff", "#cfc6ea", bouquet=True),
    "scenes/mainChar/groomHead.png": groom_head,
    "scenes/mainChar/groomSuit.png": groom_suit,
    "scenes/mainChar/groomArm.png": lambda: arm("#3f4f86", "#27325a", cuff="#ffffff"),
}
