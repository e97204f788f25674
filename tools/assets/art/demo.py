"""The engine's small demo scene: a background, a button and a star."""
from wedlib.svg import Svg, rect, star, text, circle


def background():
    s = Svg(960, 640)
    s.add(rect(0, 0, 960, 640, s.linear([(0, "#7cc4ff"), (1, "#ffd1e6")])))
    for i in range(12):
        s.add(circle(80 + i * 75, 560 - (i % 3) * 40, 18 + (i % 4) * 6, "#ffffff", opacity="0.4"))
    return s


def button():
    s = Svg(220, 96)
    s.add(rect(4, 10, 212, 82, "#000", rx=40, opacity="0.2"))
    s.add(rect(4, 4, 212, 82, s.linear([(0, "#ffd95a"), (1, "#ff9f1c")]), rx=40, stroke="#ffffff", stroke_width=6))
    s.add(text(110, 60, "Tap me!", 40, "#ffffff", stroke="#c46a00", stroke_width=8))
    return s


def big_star():
    s = Svg(120, 120)
    s.add(star(60, 64, 56, "#ffd34d", stroke="#ffffff", stroke_width=6))
    return s


PICTURES = {
    "demo/bg.png": background,
    "demo/button.png": button,
    "demo/star.png": big_star,
}
