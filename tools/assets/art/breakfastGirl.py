"""The girl who bakes the cake: a chef's hat, a ponytail, a dress with an apron.
Head, body and arms are separate pictures so the layout can make her cheer."""
from wedlib.svg import Svg, circle, ellipse, rect, path, heart, flower
from art.characters import face, arm, SKIN, SKIN_LINE, LINE

HAIR = "#7a3f22"


def head():
    s = Svg(180, 240)
    # Ponytail behind, swinging to one side.
    s.add(path("M150,130 Q196,150 170,226 Q160,196 140,176 Z", HAIR, **LINE))
    s.add(circle(90, 150, 76, HAIR, **LINE))
    s.add(face(s, 90, 164, 62, lashes=True))
    # Fringe, and the chef's hat on top.
    s.add(path("M30,150 Q36,92 96,92 Q146,94 152,146 Q124,118 92,120 Q64,136 30,150Z", HAIR, **LINE))
    s.add(path("M40,96 Q20,60 50,44 Q56,8 92,14 Q126,6 136,42 Q166,56 142,96 Z", "#ffffff", **LINE))
    s.add(rect(40, 86, 102, 24, "#ffffff", rx=8, **LINE))
    s.add(heart(91, 98, 20, "#ff7fb0"))
    s.add(flower(152, 138, 14, "#ff8fbf", "#ffd34d"))
    return s


def dress():
    s = Svg(200, 232)
    s.add(rect(90, 0, 20, 26, SKIN, stroke=SKIN_LINE, stroke_width=2.5))
    # A pink dress and legs with little shoes.
    for x in (76, 124):
        s.add(rect(x - 8, 170, 16, 50, SKIN, stroke=SKIN_LINE, stroke_width=2.5))
        s.add(ellipse(x, 224, 16, 8, "#ff5c9a", **LINE))
    s.add(path("M60,24 Q100,36 140,24 L168,178 Q100,196 32,178 Z", "#ff9fc4", **LINE))
    # The apron with its pocket and a heart.
    s.add(path("M74,40 L126,40 L146,172 Q100,184 54,172 Z", "#ffffff", **LINE))
    s.add(path("M70,70 Q100,78 130,70", "none", stroke="#ff7fb0", stroke_width=6, stroke_linecap="round"))
    s.add(rect(80, 112, 40, 30, "#ffe4ef", rx=8, stroke="#ff7fb0", stroke_width=2.5))
    s.add(heart(100, 126, 18, "#ff5c9a"))
    return s


PICTURES = {
    "scenes/Breakfast/girlHead.png": head,
    "scenes/Breakfast/girlDress.png": dress,
    "scenes/Breakfast/girlArm.png": lambda: arm("#ff9fc4", "#7a4a35"),
}
