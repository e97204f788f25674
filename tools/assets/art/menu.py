"""Main menu: the garden venue, the title board, the play and more-fun buttons, the doves."""
import math

from wedlib.svg import (Svg, circle, ellipse, rect, path, group, heart, star, flower, text,
                        round_button)

PINKS = ["#ff8fbf", "#ffb3d6", "#ff6fa8", "#ffffff", "#ffc2e0"]


def cloud(cx, cy, k, opacity="0.95"):
    puffs = [(-40, 8, 26), (-14, -8, 34), (20, -4, 30), (46, 10, 22), (0, 14, 28)]
    return group([ellipse(cx + x * k, cy + y * k, r * k * 1.15, r * k, "#ffffff") for x, y, r in puffs],
                 opacity=opacity)


def bush(s, cx, cy, k):
    leaf = s.linear([(0, "#6fd36a"), (1, "#3f9e45")])
    parts = [ellipse(cx + x * k, cy + y * k, r * k, r * k * 0.85, leaf)
             for x, y, r in [(-30, 0, 30), (0, -14, 36), (32, 0, 28), (0, 8, 30)]]
    for i, (x, y) in enumerate([(-30, -10), (-4, -30), (22, -14), (6, 4), (-18, 8), (34, 4)]):
        parts.append(flower(cx + x * k, cy + y * k, 11 * k, PINKS[i % 5], "#ffd34d", rot=i * 17))
    return "".join(parts)


def arch_flowers(cx, base_y, top_y, r):
    """Flowers along the arch: up the posts and round the half circle."""
    parts, i = [], 0
    pts = []
    for y in range(int(base_y) - 30, int(top_y), -34):
        pts += [(cx - r, y), (cx + r, y)]
    for a in range(180, 361, 15):
        t = math.radians(a)
        pts.append((cx + r * math.cos(t), top_y + r * math.sin(t)))
    for x, y in pts:
        parts.append(ellipse(x - 9, y + 6, 10, 6, "#4fae55", transform=f"rotate(-30 {x - 9} {y + 6})"))
        parts.append(flower(x, y, 14 if i % 3 else 17, PINKS[i % 5], "#ffd34d", rot=i * 23))
        i += 1
    return "".join(parts)


def background():
    s = Svg(960, 640)
    sky = s.linear([(0, "#5ec4ff"), (0.65, "#bfeaff"), (1, "#e8f8ff")])
    s.add(rect(0, 0, 960, 640, sky))
    # Sun with soft rays, top left (the title sits at the top centre).
    glow = s.radial([(0, "#fff6b0", 0.9), (1, "#fff6b0", 0)])
    s.add(circle(96, 92, 110, glow))
    rays = "".join(path(f"M96,92 L{96 + 120 * math.cos(math.radians(a - 6)):.1f},"
                        f"{92 + 120 * math.sin(math.radians(a - 6)):.1f} "
                        f"L{96 + 120 * math.cos(math.radians(a + 6)):.1f},"
                        f"{92 + 120 * math.sin(math.radians(a + 6)):.1f}Z", "#fff3a0", opacity="0.45")
                   for a in range(0, 360, 30))
    s.add(rays, circle(96, 92, 52, "#ffd93b"), circle(96, 92, 44, "#ffe66b"))
    s.add(cloud(300, 150, 1.0), cloud(700, 215, 0.8), cloud(860, 330, 0.6, "0.9"), cloud(190, 300, 0.55, "0.85"))
    for x, y, k, col in [(250, 250, 22, "#ff9cc4"), (720, 300, 18, "#ffb3d6"), (590, 235, 14, "#ff7fb0"),
                         (395, 265, 12, "#ffc2e0"), (150, 215, 14, "#ffa8cc")]:
        s.add(heart(x, y, k * 2, col, opacity="0.85"))
    # Far hills, then the lawn.
    s.add(path("M0,430 Q120,370 260,410 T520,400 T780,395 T960,405 L960,640 L0,640Z",
               s.linear([(0, "#9be27c"), (1, "#7acb5d")])))
    s.add(path("M0,460 Q240,430 480,445 T960,450 L960,640 L0,640Z", s.linear([(0, "#86dc5e"), (1, "#4fb33e")])))
    # Trees at the edges.
    for x, k in [(40, 1.0), (925, 0.9)]:
        s.add(rect(x - 9 * k, 330, 18 * k, 110, "#a0673f", rx=6))
        s.add(circle(x, 330, 58 * k, "#5cbf53"), circle(x - 30 * k, 355, 40 * k, "#4fae4a"),
              circle(x + 30 * k, 352, 42 * k, "#62c75a"))
    # The aisle carpet runs from the arch to the front.
    s.add(path("M445,460 L515,460 L640,640 L320,640Z", s.linear([(0, "#ffd3e6"), (1, "#ff9cc4")])))
    s.add(path("M452,460 L508,460 L610,640 L350,640Z", "none", stroke="#ffffff", stroke_width=4,
               stroke_dasharray="10 12", opacity="0.8"))
    for i in range(9):
        y = 480 + i * 18
        half = 35 + (y - 460) * 0.85
        s.add(heart(480 - half * 0.6 + (i % 2) * half * 1.2, y, 10, "#ffffff", opacity="0.8"))
    # Wedding arch: two white posts and a half circle, wrapped in flowers.
    cx, base, top, r = 480, 462, 275, 115
    s.add(path(f"M{cx - r},{base} L{cx - r},{top} A{r},{r} 0 0 1 {cx + r},{top} L{cx + r},{base}",
               "none", stroke="#d9c7b0", stroke_width=30, stroke_linecap="round"))
    s.add(path(f"M{cx - r},{base} L{cx - r},{top} A{r},{r} 0 0 1 {cx + r},{top} L{cx + r},{base}",
               "none", stroke="#ffffff", stroke_width=22, stroke_linecap="round"))
    s.add(arch_flowers(cx, base, top, r))
    s.add(heart(cx, top - r + 2, 44, "#ff4f86", stroke="#ffffff", stroke_width=4))
    # Flower bushes at the foot of the arch, and little bushes along the lawn.
    s.add(bush(s, cx - r - 35, base - 4, 1.0), bush(s, cx + r + 35, base - 4, 1.0))
    s.add(bush(s, 290, 600, 0.8), bush(s, 670, 600, 0.8))
    # Daisies in the grass.
    for i, (x, y) in enumerate([(60, 520), (120, 600), (240, 510), (390, 575), (560, 590), (730, 520),
                                (850, 590), (910, 500), (30, 620), (700, 630)]):
        s.add(flower(x, y, 9, "#ffffff" if i % 2 else "#fff3a0", "#ffb000", rot=i * 30))
    return s


def title():
    s = Svg(560, 200)
    # A ribbon board: two tails behind, a rounded banner in front.
    for sign in (-1, 1):
        x0 = 280 + sign * 235
        s.add(path(f"M{x0},{70} L{x0 + sign * 45},{80} L{x0 + sign * 28},{115} L{x0 + sign * 45},{150} "
                   f"L{x0},{140}Z", "#e23d7b"))
    board = s.linear([(0, "#ff9ccb"), (1, "#ff5f9e")])
    s.add(rect(40, 38, 480, 130, "#c92f6a", rx=60))
    s.add(rect(40, 30, 480, 130, board, rx=60, stroke="#ffffff", stroke_width=7))
    s.add(rect(70, 44, 420, 34, "#ffffff", rx=17, opacity="0.25"))
    s.add(text(280, 126, "Wedding Story", 74, "#ffffff", stroke="#b8245c", stroke_width=14))
    for x, y, k in [(70, 40, 22), (492, 150, 18), (120, 165, 14), (446, 28, 16)]:
        s.add(star(x, y, k, "#ffe25a", stroke="#ffffff", stroke_width=3))
    return s


def title_heart():
    s = Svg(70, 64)
    s.add(heart(35, 33, 62, "#ff3f7a", stroke="#ffffff", stroke_width=5))
    s.add(ellipse(22, 20, 8, 5, "#ffffff", opacity="0.55", transform="rotate(-30 22 20)"))
    return s


def play():
    s = Svg(180, 180)
    s.add(*round_button(s, 180, "#86f07a", "#27a847"))
    s.add(path("M70,48 L132,90 L70,132Z", "#ffffff", stroke="#ffffff", stroke_width=16,
               stroke_linejoin="round"))
    return s


def more_fun():
    s = Svg(120, 120)
    s.add(*round_button(s, 120, "#ffd95a", "#ff9f1c"))
    # Balloons: three bright ones on strings.
    for x, y, col in [(44, 50, "#ff4f86"), (76, 46, "#4fb0ff"), (60, 36, "#8be05c")]:
        s.add(path(f"M{x},{y + 16} Q{x + 4},{y + 34} 60,{92}", "none", stroke="#ffffff", stroke_width=2.5))
    for x, y, col in [(44, 50, "#ff4f86"), (76, 46, "#4fb0ff"), (60, 36, "#8be05c")]:
        s.add(ellipse(x, y, 14, 17, col, stroke="#ffffff", stroke_width=3))
        s.add(ellipse(x - 5, y - 6, 4, 6, "#ffffff", opacity="0.6"))
    return s


def rate_us():
    s = Svg(100, 100)
    s.add(*round_button(s, 100, "#7cc4ff", "#3d8bdb"))
    s.add(star(50, 52, 30, "#ffe25a", stroke="#ffffff", stroke_width=4))
    return s


def dove(wings_up):
    """A white dove flying right; two pictures flap the wings."""
    s = Svg(80, 56)
    line = dict(stroke="#9fb4c8", stroke_width=2.5, stroke_linejoin="round")
    if wings_up:
        s.add(path("M34,30 Q24,2 6,4 Q20,14 22,32Z", "#ffffff", **line))
    s.add(path("M8,34 L18,26 L22,40Z", "#ffffff", **line))  # tail
    s.add(ellipse(38, 34, 22, 13, "#ffffff", **line))
    s.add(circle(60, 26, 10, "#ffffff", **line))
    s.add(path("M69,25 L78,28 L69,31Z", "#ffb347"), circle(62, 24, 2.2, "#333"))
    if wings_up:
        s.add(path("M36,30 Q44,0 64,2 Q52,14 48,32Z", "#ffffff", **line))
    else:
        s.add(path("M32,34 Q38,56 56,54 Q48,44 48,34Z", "#ffffff", **line))
    s.add(circle(55, 31, 3, "#ffb3d6", opacity="0.8"))
    return s


PICTURES = {
    "scenes/mainMenu/bg.png": background,
    "scenes/mainMenu/title.png": title,
    "scenes/mainMenu/titleHeart.png": title_heart,
    "scenes/mainMenu/play.png": play,
    "scenes/mainMenu/moreFun.png": more_fun,
    "scenes/mainMenu/rateUs.png": rate_us,
    "scenes/mainMenu/doveUp.png": lambda: dove(True),
    "scenes/mainMenu/doveDown.png": lambda: dove(False),
}
