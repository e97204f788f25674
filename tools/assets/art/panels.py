"""Popups and overlays: the leave-the-game panel, the level-complete card, the photo frame,
the ad-loading screen."""
from wedlib.svg import Svg, circle, ellipse, rect, path, group, heart, star, flower, text, round_button
from art.icons import button, glyph_home, glyph_next, glyph_replay, glyph_save, glyph_cross, ORANGE, GREEN, BLUE, RED


def card(s, w, h, top="#fff7fb", bottom="#ffe0ee", border="#ff7fb0"):
    """A soft rounded card with a thick border and a drop shadow."""
    return [rect(8, 14, w - 16, h - 18, "#000", rx=36, opacity="0.18"),
            rect(6, 6, w - 12, h - 16, s.linear([(0, top), (1, bottom)]), rx=34, stroke=border, stroke_width=8),
            rect(24, 22, w - 48, 30, "#ffffff", rx=15, opacity="0.5")]


def exit_panel():
    s = Svg(520, 330)
    s.add(*card(s, 520, 330))
    s.add(text(260, 104, "Leave the game?", 52, "#e2457f", stroke="#ffffff", stroke_width=10))
    for x, y, k in [(40, 40, 30), (484, 44, 26), (470, 290, 22), (50, 286, 24)]:
        s.add(heart(x, y, k * 2, "#ff7fb0", stroke="#ffffff", stroke_width=3))
    return s


def answer(label, top, bottom, tick):
    s = Svg(180, 96)
    s.add(rect(4, 10, 172, 82, "#000", rx=40, opacity="0.18"))
    s.add(rect(4, 4, 172, 82, s.linear([(0, top), (1, bottom)]), rx=40, stroke="#ffffff", stroke_width=6))
    s.add(ellipse(90, 24, 62, 12, "#ffffff", opacity="0.3"))
    if tick:
        s.add(path("M28,46 L40,60 L62,32", "none", stroke="#ffffff", stroke_width=9, stroke_linecap="round",
                   stroke_linejoin="round"))
    else:
        s.add(path("M30,34 L56,60 M56,34 L30,60", "none", stroke="#ffffff", stroke_width=9, stroke_linecap="round"))
    s.add(text(114, 62, label, 44, "#ffffff", stroke="#00000033", stroke_width=4))
    return s


def level_panel():
    s = Svg(560, 420)
    s.add(*card(s, 560, 420, "#fffaf0", "#ffe9c7", "#ffb347"))
    # A ribbon across the top with three gold stars: praise a child reads without words.
    s.add(path("M60,40 L500,40 L520,70 L500,100 L60,100 L40,70Z", "#ff6fa8", stroke="#ffffff", stroke_width=5))
    for x in (150, 410):
        s.add(star(x, 72, 30, "#ffd34d", stroke="#ffffff", stroke_width=4))
        s.add(star(x, 73, 15, "#fff2a8"))
    s.add(star(280, 34, 58, "#ffd34d", stroke="#ffffff", stroke_width=6))
    s.add(star(280, 36, 30, "#fff2a8"))
    for x, y in [(70, 150), (490, 150), (96, 360), (464, 360)]:
        s.add(heart(x, y, 44, "#ff8fbf", stroke="#ffffff", stroke_width=3))
    for i, (x, y) in enumerate([(130, 190), (430, 190), (180, 330), (380, 330)]):
        s.add(flower(x, y, 16, "#ffb3d6" if i % 2 else "#ffffff", "#ffd34d", rot=i * 20))
    return s


def message(words, w, colour, outline):
    s = Svg(w, 100)
    s.add(text(w / 2, 70, words, 64, colour, stroke=outline, stroke_width=12))
    return s


def photo_frame():
    s = Svg(560, 410)
    s.add(rect(10, 16, 540, 388, "#000", rx=26, opacity="0.2"))
    s.add(rect(6, 6, 548, 388, s.linear([(0, "#ffd1e6"), (1, "#ff9cc8")]), rx=26, stroke="#ffffff", stroke_width=8))
    s.add(rect(34, 34, 492, 332, "#ffffff", rx=8))
    for i, (x, y) in enumerate([(26, 26), (534, 26), (26, 374), (534, 374)]):
        s.add(flower(x, y, 22, "#ffffff" if i % 2 else "#ffe27a", "#ff6fa8", rot=i * 30))
    for x in range(80, 500, 60):
        s.add(heart(x, 20, 16, "#ffffff", opacity="0.85"), heart(x + 30, 388, 16, "#ffffff", opacity="0.85"))
    return s


def photo_placeholder():
    """Sits where the photo goes; the photo replaces it (same 960 x 640 size, shown at half scale)."""
    s = Svg(960, 640)
    s.add(rect(0, 0, 960, 640, s.linear([(0, "#e8f6ff"), (1, "#fff0f7")])))
    s.add(heart(480, 320, 220, "#ffd6e8"))
    return s


def ad_background():
    s = Svg(960, 640)
    s.add(rect(0, 0, 960, 640, s.linear([(0, "#ffb3d6"), (1, "#c9a6ff")])))
    for i in range(14):
        x, y = 60 + (i * 137) % 880, 60 + (i * 211) % 520
        s.add(heart(x, y, 30 + (i % 4) * 12, "#ffffff", opacity="0.35"))
    s.add(text(480, 330, "Loading...", 72, "#ffffff", stroke="#e2457f", stroke_width=12))
    return s


def ad_strip():
    s = Svg(420, 44)
    s.add(rect(2, 2, 416, 40, "#ffffff", rx=20, stroke="#e2457f", stroke_width=4))
    return s


def ad_bar():
    s = Svg(404, 28)
    s.add(rect(0, 0, 404, 28, s.linear([(0, "#ff8fbf"), (1, "#ff4f86")], 0, 0, 1, 0), rx=14))
    s.add(rect(10, 4, 384, 8, "#ffffff", rx=4, opacity="0.45"))
    return s


PICTURES = {
    "scenes/exitMenu/panel.png": exit_panel,
    "scenes/exitMenu/yes.png": lambda: answer("Yes", "#7ee36b", "#2fae4a", True),
    "scenes/exitMenu/no.png": lambda: answer("No", "#ff8a8a", "#e8434f", False),
    "scenes/levelUp/panel.png": level_panel,
    "scenes/levelUp/wellDone.png": lambda: message("Well done!", 400, "#ffffff", "#e2457f"),
    "scenes/levelUp/happyWedding.png": lambda: message("Happy wedding!", 480, "#ffffff", "#e2457f"),
    "scenes/levelUp/home.png": lambda: button(120, *ORANGE, glyph_home),
    "scenes/levelUp/replay.png": lambda: button(120, *BLUE, glyph_replay),
    "scenes/levelUp/next.png": lambda: button(120, *GREEN, glyph_next),
    "scenes/snapShot/frame.png": photo_frame,
    "scenes/snapShot/photo.png": photo_placeholder,
    "scenes/snapShot/save.png": lambda: button(96, *GREEN, glyph_save),
    "scenes/snapShot/cross.png": lambda: button(72, *RED, glyph_cross),
    "promotion/Adloading/bg.png": ad_background,
    "promotion/Adloading/strip.png": ad_strip,
    "promotion/Adloading/bar.png": ad_bar,
}
