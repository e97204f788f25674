"""Round frame buttons shared by the levels, the pointing hand, the particle sprites."""
from wedlib.svg import Svg, circle, ellipse, rect, path, group, heart, star, star_d, round_button

WHITE = "#ffffff"


def glyph_home():
    return (path("M50,18 L86,50 L76,50 L76,82 L58,82 L58,62 L42,62 L42,82 L24,82 L24,50 L14,50 Z", WHITE,
                 stroke=WHITE, stroke_width=4, stroke_linejoin="round")
            + rect(63, 22, 9, 18, WHITE))


def glyph_next():
    return path("M34,22 L76,50 L34,78 Z", WHITE, stroke=WHITE, stroke_width=10, stroke_linejoin="round")


def glyph_replay():
    return (path("M50,24 A26,26 0 1 1 24.5,55", "none", stroke=WHITE, stroke_width=11, stroke_linecap="round")
            + path("M50,10 L66,25 L50,40 Z", WHITE, stroke=WHITE, stroke_width=4, stroke_linejoin="round"))


def glyph_camera():
    return (rect(16, 34, 68, 46, WHITE, rx=9) + rect(36, 24, 28, 14, WHITE, rx=4)
            + circle(50, 57, 16, "#3d8bdb") + circle(50, 57, 9, WHITE) + circle(74, 43, 3.5, "#3d8bdb"))


def glyph_speaker():
    return path("M18,40 L34,40 L54,22 L54,78 L34,60 L18,60 Z", WHITE, stroke=WHITE, stroke_width=4,
                stroke_linejoin="round")


def glyph_sound_on():
    waves = "".join(path(f"M{62 + 7 * i},{36 - 6 * i} Q{72 + 10 * i},50 {62 + 7 * i},{64 + 6 * i}", "none",
                         stroke=WHITE, stroke_width=6, stroke_linecap="round") for i in range(2))
    return glyph_speaker() + waves


def glyph_sound_off():
    x = (path("M64,38 L84,62", "none", stroke=WHITE, stroke_width=7, stroke_linecap="round")
         + path("M84,38 L64,62", "none", stroke=WHITE, stroke_width=7, stroke_linecap="round"))
    return glyph_speaker() + x


def glyph_save():
    return (path("M50,18 L50,60", "none", stroke=WHITE, stroke_width=12, stroke_linecap="round")
            + path("M30,44 L50,66 L70,44", "none", stroke=WHITE, stroke_width=12, stroke_linecap="round",
                   stroke_linejoin="round")
            + path("M22,74 L78,74", "none", stroke=WHITE, stroke_width=10, stroke_linecap="round"))


def glyph_cross():
    return (path("M30,30 L70,70", "none", stroke=WHITE, stroke_width=14, stroke_linecap="round")
            + path("M70,30 L30,70", "none", stroke=WHITE, stroke_width=14, stroke_linecap="round"))


def button(size, top, bottom, glyph):
    s = Svg(size, size)
    s.add(*round_button(s, size, top, bottom))
    k = size / 100.0
    s.add(group([glyph()], transform=f"translate({size * 0.5 - 50 * k * 0.78:.2f},{size * 0.5 - 50 * k * 0.78:.2f}) "
                                        f"scale({k * 0.78:.4f})"))
    return s


ORANGE = ("#ffb347", "#ff7a1a")
GREEN = ("#7ee36b", "#2fae4a")
BLUE = ("#7cc4ff", "#3d8bdb")
PURPLE = ("#c99bff", "#8a4fe0")
GREY = ("#c7c2d6", "#8c86a3")
RED = ("#ff8a8a", "#e8434f")
PINK = ("#ff9cc8", "#ee4f93")


def hand():
    """A chubby pointing hand, finger up, with a white outline so it reads on any scene."""
    s = Svg(84, 110)
    skin, line = "#ffd2b0", "#c9835a"
    outline = dict(stroke=line, stroke_width=3, stroke_linejoin="round")
    halo = dict(stroke=WHITE, stroke_width=11, stroke_linejoin="round")
    finger = "M30,60 L30,16 Q30,6 38.5,6 Q47,6 47,16 L47,52 Z"
    palm = ("M20,58 Q18,52 24,50 L66,50 Q76,52 76,62 L76,82 Q76,102 56,104 L40,104 Q22,102 18,86 Z")
    s.add(path(palm, WHITE, **halo), path(finger, WHITE, **halo))
    s.add(path(palm, skin, **outline), path(finger, skin, **outline))
    for x in (52, 64):
        s.add(path(f"M{x - 1},52 Q{x + 5},46 {x + 11},52", "none", stroke=line, stroke_width=2.5))
    s.add(path("M47,60 Q54,66 62,64", "none", stroke=line, stroke_width=2.5, stroke_linecap="round"))
    s.add(ellipse(38.5, 14, 5, 4, "#fff", opacity="0.6"))
    s.add(rect(20, 92, 56, 14, "#6ec6ff", rx=5, stroke=WHITE, stroke_width=2))
    return s


def black():
    s = Svg(960, 640)
    return s.add(rect(0, 0, 960, 640, "#000000"))


def particle_heart():
    s = Svg(32, 32)
    return s.add(heart(16, 16, 30, "#ffffff"))


def particle_star():
    s = Svg(32, 32)
    return s.add(star(16, 17, 15, "#ffffff"))


def particle_sparkle():
    s = Svg(32, 32)
    glow = s.radial([(0, "#ffffff", 1), (0.35, "#ffffff", 0.7), (1, "#ffffff", 0)])
    s.add(circle(16, 16, 16, glow))
    s.add(path("M16,1 Q18,14 31,16 Q18,18 16,31 Q14,18 1,16 Q14,14 16,1Z", "#ffffff"))
    return s


def particle_dot():
    s = Svg(32, 32)
    glow = s.radial([(0, "#ffffff", 1), (0.5, "#ffffff", 0.6), (1, "#ffffff", 0)])
    return s.add(circle(16, 16, 16, glow))


def particle_petal():
    s = Svg(32, 32)
    return s.add(path("M16,2 Q30,14 16,30 Q2,14 16,2Z", "#ffffff"))


PICTURES = {
    "misc/home.png": lambda: button(80, *ORANGE, glyph_home),
    "misc/next.png": lambda: button(80, *GREEN, glyph_next),
    "misc/camera.png": lambda: button(80, *BLUE, glyph_camera),
    "misc/soundOn.png": lambda: button(80, *PURPLE, glyph_sound_on),
    "misc/soundOff.png": lambda: button(80, *GREY, glyph_sound_off),
    "misc/hand-XS.png": hand,
    "misc/black.png": black,
    "particles/heart.png": particle_heart,
    "particles/star.png": particle_star,
    "particles/sparkle.png": particle_sparkle,
    "particles/dot.png": particle_dot,
    "particles/petal.png": particle_petal,
}
