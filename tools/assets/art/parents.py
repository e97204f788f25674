"""The parents' corner and its gate on the main menu: the small grown-ups' button,
the number task behind it, and the corner itself (the levels, the sound
choices, help for the youngest, the photo album).

Quiet colours on purpose: nothing here should call a child the way the game's
own buttons do. Text is for the grown-ups; the gate's task needs none.
"""
import re

from wedlib.svg import Svg, circle, ellipse, rect, path, group, heart, star, flower, text, round_button
from art import breakfastKitchen, characters, decoration_venue, makeup_face, shopping, wedding_scene
from art.icons import glyph_speaker, glyph_cross, glyph_home, WHITE

INK = "#4a4560"       # the grown-ups' text
SOFT = "#8c86a3"      # quiet outlines
PAPER = "#f7f5fb"
ACCENT = "#6d8fd8"

ALBUM_CAP = 24        # the game's Album.h keeps the same number


def embed(svg, x, y, scale, prefix):
    """Another picture's drawing placed at (x, y) and scaled, its ids made its own."""
    defs = "".join(svg.defs)
    body = "".join(svg.body)

    def own(s):
        s = re.sub(r'id="([^"]+)"', rf'id="{prefix}\1"', s)
        s = re.sub(r'url\(#([^)]+)\)', rf'url(#{prefix}\1)', s)
        return re.sub(r'href="#([^"]+)"', rf'href="#{prefix}\1"', s)

    return f'<defs>{own(defs)}</defs>' + group([own(body)], transform=f"translate({x},{y}) scale({scale})")


# ---- the gate ----

def glyph_lock(cx, cy, k, colour):
    """A small padlock."""
    return (path(f"M{cx - 9 * k},{cy - 2 * k} L{cx - 9 * k},{cy - 9 * k} A{9 * k},{9 * k} 0 0 1 {cx + 9 * k},{cy - 9 * k}"
                 f" L{cx + 9 * k},{cy - 2 * k}", "none", stroke=colour, stroke_width=4 * k, stroke_linecap="round")
            + rect(cx - 14 * k, cy - 3 * k, 28 * k, 22 * k, colour, rx=5 * k)
            + circle(cx, cy + 6 * k, 3.2 * k, PAPER) + rect(cx - 1.4 * k, cy + 7 * k, 2.8 * k, 7 * k, PAPER))


def gate_button():
    """The grown-ups' button: a pale, small padlock that does not invite a child."""
    s = Svg(52, 52)
    s.add(circle(26, 27, 23, "#000", opacity="0.12"))
    s.add(circle(26, 26, 22, "#ffffff", opacity="0.72", stroke=SOFT, stroke_width=2))
    s.add(glyph_lock(26, 26, 1.0, SOFT))
    return s


def gate_ring():
    """Fills round the button while it is held."""
    s = Svg(68, 68)
    s.add(circle(34, 34, 29, "none", stroke=ACCENT, stroke_width=7))
    return s


def keypad_card():
    """The number task's card: three places for the asked numbers, arrows between them, a keypad below."""
    s = Svg(460, 470)
    s.add(rect(8, 14, 444, 450, "#000", rx=30, opacity="0.22"))
    s.add(rect(6, 6, 448, 450, PAPER, rx=28, stroke=SOFT, stroke_width=5))
    s.add(rect(70, 26, 320, 104, "#e7e3f1", rx=20))
    for x in (162, 298):
        s.add(path(f"M{x - 12},78 L{x + 4},78 M{x - 4},68 L{x + 6},78 L{x - 4},88", "none", stroke=SOFT,
                   stroke_width=5, stroke_linecap="round", stroke_linejoin="round"))
    s.add(glyph_lock(36, 74, 0.9, SOFT))
    return s


def slot(done):
    s = Svg(84, 84)
    s.add(rect(4, 4, 76, 76, "#d9f2d0" if done else "#ffffff", rx=18, stroke="#5fb35a" if done else SOFT,
               stroke_width=4))
    return s


def key():
    s = Svg(96, 96)
    s.add(rect(6, 10, 84, 82, "#000", rx=22, opacity="0.15"))
    s.add(rect(6, 6, 84, 82, s.linear([(0, "#ffffff"), (1, "#e4e0ee")]), rx=22, stroke=SOFT, stroke_width=3))
    return s


def digit(n):
    s = Svg(60, 70)
    s.add(text(30, 58, str(n), 64, INK))
    return s


def close_button():
    s = Svg(56, 56)
    s.add(circle(28, 29, 25, "#000", opacity="0.15"))
    s.add(circle(28, 28, 24, "#ffffff", stroke=SOFT, stroke_width=3))
    s.add(group([glyph_cross().replace(WHITE, SOFT)], transform="translate(8,8) scale(0.4)"))
    return s


# ---- the corner ----

def corner_background():
    s = Svg(960, 640)
    s.add(rect(0, 0, 960, 640, s.linear([(0, "#f3f0fa"), (1, "#e9eef8")])))
    # Bands, top to bottom: the title, the levels, sound and help, the album.
    s.add(rect(20, 104, 920, 170, "#ffffff", rx=22, opacity="0.85"))
    s.add(rect(20, 286, 450, 166, "#ffffff", rx=22, opacity="0.85"))
    s.add(rect(490, 286, 450, 166, "#ffffff", rx=22, opacity="0.85"))
    s.add(rect(20, 458, 920, 174, "#ffffff", rx=22, opacity="0.85"))
    s.add(text(480, 72, "For grown-ups", 46, INK, anchor="middle"))
    s.add(text(40, 138, "Start at a level", 26, INK, anchor="start"))
    s.add(text(920, 138, "A touch starts it", 20, SOFT, anchor="end", weight="normal"))
    s.add(text(40, 320, "Sound", 26, INK, anchor="start"))
    for x, label in ((100, "All sound"), (245, "Music off"), (390, "All sound off")):
        s.add(text(x, 444, label, 20, INK, anchor="middle", weight="normal"))
    s.add(text(510, 320, "Help for the youngest", 26, INK, anchor="start"))
    for i, line in enumerate(("After 6 s without a touch, the hand",
                              "shows the next task. A touch during",
                              "the talking at a scene's start skips it.")):
        s.add(text(640, 362 + 26 * i, line, 19, INK, anchor="start", weight="normal"))
    s.add(text(40, 492, "Photo album", 26, INK, anchor="start"))
    s.add(text(920, 492, f"The newest {ALBUM_CAP} photos are kept; the oldest goes first", 19, SOFT,
               anchor="end", weight="normal"))
    return s


def home_button():
    s = Svg(72, 72)
    s.add(circle(36, 37, 32, "#000", opacity="0.15"))
    s.add(circle(36, 36, 31, ACCENT, stroke="#ffffff", stroke_width=4))
    s.add(group([glyph_home()], transform="translate(12,12) scale(0.48)"))
    return s


def thumbnail(draw):
    """One level as a small picture: its scene in a rounded frame (the corner puts its number on it)."""
    w, h = 168, 112
    s = Svg(w, h)
    clip = s.uid("clip")
    s.defs.append(f'<clipPath id="{clip}"><rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="14"/></clipPath>')
    s.add(group([draw()], clip_path=f"url(#{clip})"))
    s.add(rect(4, 4, w - 8, h - 8, "none", rx=14, stroke="#ffffff", stroke_width=5))
    return s


def level_badge():
    """Under a level's number, at the top left of its picture (the number is the game's, in the glyphs)."""
    s = Svg(40, 40)
    s.add(circle(20, 20, 17, "#ffffff", stroke=ACCENT, stroke_width=4))
    return s


K = 168 / 960  # a scene's 960 x 640 in a thumbnail


def shopping_level():
    return (embed(shopping.background(), 4, 4, K, "a")
            + embed(shopping.dress_white(), 56, 26, 0.34, "b")
            + embed(shopping.tape(), 100, 70, 0.3, "c"))


def breakfast_level():
    return (embed(breakfastKitchen.PICTURES["scenes/Breakfast/bg.png"](), 4, 4, K, "a")
            + embed(breakfastKitchen.PICTURES["scenes/Breakfast/tinCake.png"](), 52, 52, 0.5, "b"))


def decoration_level():
    return (embed(decoration_venue.PICTURES["scenes/Level3/bg.png"](), 4, 4, K, "a")
            + embed(decoration_venue.PICTURES["scenes/Level3/arch.png"](), 56, 8, 0.3, "b")
            + embed(decoration_venue.PICTURES["scenes/Level3/bouquet.png"](), 112, 52, 0.3, "c"))


def makeup_level():
    return (embed(makeup_face.PICTURES["scenes/makeUp/bg.png"](), 4, 4, K, "a")
            + embed(makeup_face.PICTURES["scenes/makeUp/bride/hairBack.png"](), 44, 10, 0.22, "b")
            + embed(makeup_face.PICTURES["scenes/makeUp/bride/face.png"](), 42, 10, 0.22, "c")
            + embed(makeup_face.PICTURES["scenes/makeUp/bride/hairFront.png"](), 42, 10, 0.22, "d"))


def wedding_level():
    pics = characters.PICTURES
    return (embed(wedding_scene.PICTURES["scenes/Wedding/venue/bg.png"](), 4, 4, K, "a")
            + embed(pics["scenes/mainChar/brideDress.png"](), 46, 50, 0.26, "b")
            + embed(pics["scenes/mainChar/brideHead.png"](), 43, 14, 0.22, "c")
            + embed(pics["scenes/mainChar/groomSuit.png"](), 92, 50, 0.26, "d")
            + embed(pics["scenes/mainChar/groomHead.png"](), 93, 14, 0.22, "e"))


def reached():
    """Under the level the story got to."""
    s = Svg(150, 34)
    s.add(path("M10,4 L140,4 L132,17 L140,30 L10,30 L18,17Z", "#ffd34d", stroke="#ffffff", stroke_width=3))
    s.add(text(75, 24, "Got this far", 18, INK))
    return s


def choice(kind):
    """A sound choice: all sound, the music off, or nothing heard."""
    s = Svg(96, 96)
    s.add(circle(48, 49, 42, "#000", opacity="0.12"))
    s.add(circle(48, 48, 41, "#ffffff", stroke=SOFT, stroke_width=3))
    speaker = glyph_speaker().replace(WHITE, INK)
    s.add(group([speaker], transform="translate(10,20) scale(0.56)"))
    note = (ellipse(62, 64, 8, 6, INK) + rect(67, 30, 4, 34, INK) + path("M69,30 Q80,34 80,46", "none", stroke=INK,
                                                                        stroke_width=4, stroke_linecap="round"))
    cross = lambda x, y, r: path(f"M{x - r},{y - r} L{x + r},{y + r} M{x + r},{y - r} L{x - r},{y + r}", "none",
                                 stroke="#e8434f", stroke_width=5, stroke_linecap="round")
    if kind == "all":
        s.add(note)
    elif kind == "music":
        s.add(note, cross(70, 48, 13))
    else:
        s.add(cross(68, 48, 14))
    return s


def chosen():
    s = Svg(106, 106)
    s.add(circle(53, 53, 48, "none", stroke="#5fb35a", stroke_width=6))
    return s


def switch(on):
    """Help on or off: a switch with the pointing hand on it."""
    s = Svg(108, 60)
    s.add(rect(4, 6, 100, 50, "#8fd38a" if on else "#d6d2e0", rx=25, stroke="#ffffff", stroke_width=3))
    x = 78 if on else 30
    s.add(circle(x, 31, 21, "#ffffff", stroke=SOFT, stroke_width=2))
    s.add(path(f"M{x - 4},{40} L{x - 4},{22} Q{x - 4},{18} {x},{18} Q{x + 4},{18} {x + 4},{22} L{x + 4},{30} "
               f"L{x + 9},{31} Q{x + 12},{32} {x + 11},{37} L{x + 9},{44} L{x - 7},{44} Z", "#ffd2b0",
               stroke="#c9835a", stroke_width=1.5, stroke_linejoin="round"))
    return s


def photo_frame():
    s = Svg(156, 108)
    s.add(rect(4, 6, 148, 100, "#000", rx=10, opacity="0.15"))
    s.add(rect(2, 2, 152, 102, "#ffffff", rx=10, stroke=SOFT, stroke_width=2))
    return s


def share(kind):
    """The share button of a photo: a folder (the desktop) or a download arrow (the browser)."""
    s = Svg(48, 48)
    s.add(circle(24, 25, 21, "#000", opacity="0.15"))
    s.add(circle(24, 24, 20, ACCENT, stroke="#ffffff", stroke_width=3))
    if kind == "folder":
        s.add(path("M12,17 L20,17 L23,20 L36,20 L36,33 L12,33 Z", "#ffffff"))
    else:
        s.add(path("M24,12 L24,28 M17,22 L24,29 L31,22 M14,34 L34,34", "none", stroke="#ffffff", stroke_width=4,
                   stroke_linecap="round", stroke_linejoin="round"))
    return s


def page_arrow(right):
    s = Svg(44, 64)
    d = "M12,8 L34,32 L12,56" if right else "M32,8 L10,32 L32,56"
    s.add(path(d, "none", stroke=SOFT, stroke_width=8, stroke_linecap="round", stroke_linejoin="round"))
    return s


def album_empty():
    s = Svg(600, 96)
    s.add(rect(2, 2, 596, 92, "#ffffff", rx=16, stroke="#d6d2e0", stroke_width=3, stroke_dasharray="10,8"))
    s.add(text(300, 42, "No photos yet", 24, INK))
    s.add(text(300, 74, "The camera button in a level takes one", 19, SOFT, weight="normal"))
    return s


def path_board():
    s = Svg(944, 44)
    s.add(rect(2, 2, 940, 40, "#ffffff", rx=12, stroke=SOFT, stroke_width=2))
    return s


def folder_opened():
    s = Svg(520, 44)
    s.add(rect(2, 2, 516, 40, "#ffffff", rx=12, stroke=SOFT, stroke_width=2))
    s.add(text(260, 29, "The album's folder is opened on the computer", 19, INK, weight="normal"))
    return s


GLYPH_W, GLYPH_H = 12, 24  # the game's TextLine.h cuts the sheet in these cells


def glyphs():
    """The printable ASCII characters, one a cell, for lines the game writes (a folder's path)."""
    chars = [chr(c) for c in range(32, 127)]
    s = Svg(GLYPH_W * len(chars), GLYPH_H)
    escape = {"&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;"}
    for i, c in enumerate(chars):
        if c != " ":
            s.add(f'<text x="{i * GLYPH_W + GLYPH_W / 2}" y="18" font-family="DejaVu Sans Mono" font-size="19" '
                  f'text-anchor="middle" fill="{INK}">{escape.get(c, c)}</text>')
    return s


PICTURES = {
    "misc/parents/glyphs.png": glyphs,
    "misc/parents/gate.png": gate_button,
    "misc/parents/gateRing.png": gate_ring,
    "misc/parents/keypad.png": keypad_card,
    "misc/parents/slot.png": lambda: slot(False),
    "misc/parents/slotDone.png": lambda: slot(True),
    "misc/parents/key.png": key,
    "misc/parents/close.png": close_button,
    "misc/parents/cornerBg.png": corner_background,
    "misc/parents/home.png": home_button,
    "misc/parents/reached.png": reached,
    "misc/parents/levelBadge.png": level_badge,
    "misc/parents/soundAll.png": lambda: choice("all"),
    "misc/parents/soundMusicOff.png": lambda: choice("music"),
    "misc/parents/soundNone.png": lambda: choice("none"),
    "misc/parents/chosen.png": chosen,
    "misc/parents/helpOff.png": lambda: switch(False),
    "misc/parents/helpOn.png": lambda: switch(True),
    "misc/parents/photoFrame.png": photo_frame,
    "misc/parents/shareFolder.png": lambda: share("folder"),
    "misc/parents/shareDownload.png": lambda: share("download"),
    "misc/parents/pageLeft.png": lambda: page_arrow(False),
    "misc/parents/pageRight.png": lambda: page_arrow(True),
    "misc/parents/albumEmpty.png": album_empty,
    "misc/parents/folderOpened.png": folder_opened,
    "misc/parents/pathBoard.png": path_board,
}
PICTURES.update({f"misc/parents/digit{n}.png": (lambda n=n: digit(n)) for n in range(1, 10)})
# Each level's picture, by its folder (src/levels/<level>/), as its entry names it (cornerPicture).
LEVELS = {
    "shopping": shopping_level,
    "breakfast": breakfast_level,
    "decoration": decoration_level,
    "makeup": makeup_level,
    "wedding": wedding_level,
}
PICTURES.update({f"misc/parents/levels/{level}.png": (lambda d=d: thumbnail(d)) for level, d in LEVELS.items()})
