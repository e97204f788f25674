"""Dialogs and popups: leave-the-game, the black overlay, level complete, the photo popup.

Buttons the game tests by bounding box whether or not their popup shows
(yes/no, save/cross) rest far off-screen: at frame 0, in the file's own state
and after the out animation.
"""
from wedlib.layout import Layout, Timeline, node, sprite, particle, write

OFF = -3000  # far below the screen, in the parent's coordinates too


def exit_menu():
    """exitIn: the panel drops in and the answers pop up; exitOut: they shrink and it flies away."""
    panel_in, panel_out = (480, 330), (480, 1100)
    yes_at, no_at = (150, 82), (370, 82)
    tl = Timeline()
    tl.anim("exitIn", 0, 45).anim("exitOut", 50, 80)
    tl.keys("text", "position", (0, panel_out, "bounceOut"), (30, panel_in),
            (50, panel_in, "cubicIn"), (75, panel_out))
    for name, at, pop in (("yes", yes_at, 28), ("no", no_at, 31)):
        tl.keys(f"text/{name}", "position", (0, (at[0], OFF), "step"), (pop, at),
                (60, at, "step"), (62, (at[0], OFF)))
        tl.keys(f"text/{name}", "scale", (0, 0), (pop, 0, "backOut"), (pop + 14, 1),
                (50, 1, "cubicIn"), (60, 0))
    root = node("root", children=[
        sprite("text", "exitMenu/panel.png", panel_out, children=[
            sprite("yes", "exitMenu/yes.png", (yes_at[0], OFF), scale=0),
            sprite("no", "exitMenu/no.png", (no_at[0], OFF), scale=0),
        ]),
    ])
    write("scenes/exitMenu.csb", Layout(root, tl))


def black():
    """Dims the whole scene behind a dialog; the game shows and hides it."""
    root = node("root", children=[sprite("black", "black.png", (480, 320), opacity=150)])
    write("Armatures/black.csb", Layout(root))


def level_up():
    """ToyRewardGiven: the card drops in, its message and three buttons pop; TextAni: the message beats."""
    card_in = (480, 360)
    tl = Timeline()
    tl.anim("ToyRewardGiven", 0, 60).anim("TextAni", 70, 130)
    tl.keys("dim", "opacity", (0, 0), (20, 110))
    tl.keys("popup", "position", (0, (480, 1000), "bounceOut"), (40, card_in))
    tl.keys("popup", "rotation", (0, -10, "cubicOut"), (40, 0))
    for name in ("Text", "Text1"):
        tl.keys(f"popup/{name}", "scale", (0, 0), (30, 0, "backOut"), (46, 1),
                (70, 1, "sineInOut"), (100, 1.12, "sineInOut"), (130, 1))
        tl.keys(f"popup/{name}", "rotation", (70, 0, "sineInOut"), (85, -3, "sineInOut"), (115, 3, "sineInOut"),
                (130, 0))
    for name, pop in (("home", 36), ("replay", 40), ("next", 44)):
        tl.keys(name, "scale", (0, 0), (pop, 0, "backOut"), (pop + 14, 1))
    root = node("root", children=[
        sprite("dim", "black.png", (480, 320), opacity=0),
        particle("heart0", "particles/hearts.plist", (250, 300)),
        particle("heart1", "particles/hearts.plist", (710, 300)),
        sprite("popup", "levelUp/panel.png", (480, 1000), rotation=-10, children=[
            sprite("Text", "levelUp/wellDone.png", (280, 215), scale=0),
            sprite("Text1", "levelUp/happyWedding.png", (280, 215), scale=0, visible=False),
        ]),
        sprite("home", "levelUp/home.png", (330, 160), scale=0),
        sprite("replay", "levelUp/replay.png", (480, 160), scale=0),
        sprite("next", "levelUp/next.png", (630, 160), scale=0),
        particle("star", "particles/stars.plist", (480, 560)),
    ])
    write("scenes/levelUpMenu.csb", Layout(root, tl))


def snap_shot():
    """snap: the photo frame swings up from below; snapOut: it drops away again."""
    shown, hidden = (480, 330), (480, -700)
    tl = Timeline()
    tl.anim("snap", 0, 40).anim("snapOut", 50, 80)
    tl.keys("frame", "position", (0, hidden, "backOut"), (30, shown), (50, shown, "cubicIn"), (75, hidden))
    tl.keys("frame", "scale", (0, 0.6, "cubicOut"), (30, 1), (50, 1, "cubicIn"), (75, 0.6))
    tl.keys("frame", "rotation", (0, -12, "cubicOut"), (30, 0), (50, 0, "cubicIn"), (75, 10))
    root = node("root", children=[
        sprite("frame", "snapShot/frame.png", hidden, scale=0.6, rotation=-12, children=[
            # The photo is a full 960 x 640 capture shown at half size.
            sprite("pic", "snapShot/photo.png", (280, 210), scale=0.5),
            sprite("save", "snapShot/save.png", (280, 6)),
            sprite("cross", "snapShot/cross.png", (536, 388)),
        ]),
    ])
    write("scenes/snapShot.csb", Layout(root, tl))


def demo():
    """The engine's demo scene: a pulsing button and a spinning star."""
    tl = Timeline()
    tl.anim("pulse", 0, 60).anim("spin", 70, 190)
    tl.keys("button", "scale", (0, 1, "sineInOut"), (30, 1.15, "sineInOut"), (60, 1))
    tl.keys("star", "rotation", (70, 0), (190, 360))
    root = node("root", children=[
        sprite("bg", "demo/bg.png", (480, 320)),
        sprite("button", "demo/button.png", (480, 200), size=(220, 96)),
        sprite("star", "demo/star.png", (480, 430)),
    ])
    write("demo/demo.csb", Layout(root, tl))


LAYOUTS = {
    "scenes/exitMenu.csb": lambda out: exit_menu(),
    "Armatures/black.csb": lambda out: black(),
    "scenes/levelUpMenu.csb": lambda out: level_up(),
    "scenes/snapShot.csb": lambda out: snap_shot(),
    "demo/demo.csb": lambda out: demo(),
}
