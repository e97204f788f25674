"""Main menu: the garden venue with doves, the title, the bride and groom, play and more-fun."""
import math

from wedlib.layout import Layout, Timeline, node, sprite, instance, particle, write

BIRD_LOOP = 599  # ten seconds at 60 fps


def doves(tl):
    """Three doves cross the sky one after another, flapping; all off-screen at both ends."""
    flights = [  # name, first frame, last frame, height, wobble, scale
        ("dove1", 0, 420, 520, 18, 1.0),
        ("dove2", 150, 540, 415, 12, 0.8),
        ("dove3", 300, BIRD_LOOP, 585, 10, 0.65),
    ]
    sprites = []
    for name, first, last, y, wobble, scale in flights:
        sprites.append(sprite(name, "mainMenu/doveUp.png", (-60, y), scale=scale))
        keys, steps = [], 8
        for i in range(steps + 1):
            f = first + (last - first) * i / steps
            keys.append((round(f), (-60 + 1140 * i / steps, y + wobble * math.sin(i * math.pi / 2)), "sineInOut"))
        tl.keys(f"birds/{name}", "position", *keys)
        flaps = [(f, "mainMenu/doveUp.png" if (f // 9) % 2 == 0 else "mainMenu/doveDown.png")
                 for f in range(0, BIRD_LOOP + 1, 9)]
        tl.keys(f"birds/{name}", "picture", *flaps)
    return node("birds", children=sprites)


def main_menu():
    tl = Timeline()
    tl.anim("BirdAni", 0, BIRD_LOOP)
    root = node("root", children=[
        sprite("bg", "mainMenu/bg.png", (480, 320)),
        doves(tl),
        instance("char1", "mainChar1.csb", (45, 22), (240, 440), scale=0.95),
        instance("char2", "mainChar2.csb", (687, 22), (240, 440), scale=0.95),
        instance("title", "Maintitle.csb", (480, 538), (560, 200), anchor=(0.5, 0.5)),
        instance("playBtn", "MainplayBtn.csb", (480, 262), (200, 200), anchor=(0.5, 0.5)),
        instance("moreFun", "MainmoreFun.csb", (878, 562), (130, 130), anchor=(0.5, 0.5)),
        # Never shown: the menu hides it at once.
        sprite("rateusbtn", "mainMenu/rateUs.png", (62, 578)),
    ])
    write("scenes/mainMenu.csb", Layout(root, tl))


def play_button():
    """The big play button pops in with a turn, then pulses."""
    tl = Timeline()
    tl.anim("inComing", 0, 40).anim("ani", 41, 100)
    tl.keys("play", "scale", (0, 0, "backOut"), (30, 1), (41, 1, "sineInOut"), (70, 1.1, "sineInOut"), (100, 1))
    tl.keys("play", "rotation", (0, -120, "cubicOut"), (30, 0))
    root = node("root", children=[
        sprite("play", "mainMenu/play.png", (100, 100), children=[
            particle("playexp", "particles/explosion_1.plist", (90, 90)),
        ]),
    ])
    write("scenes/MainplayBtn.csb", Layout(root, tl, size=(200, 200)))


def more_fun():
    """The more-fun button pops in (the menu hides it until then), then its balloons sway."""
    tl = Timeline()
    tl.anim("inComing", 0, 40).anim("ani", 41, 160)
    tl.keys("", "scale", (0, 0, "backOut"), (30, 1))
    tl.keys("", "visible", (0, False), (1, True))
    tl.keys("icon", "rotation", (41, 0, "sineInOut"), (53, -12, "sineInOut"), (65, 12, "sineInOut"),
            (77, -8, "sineInOut"), (89, 8, "sineInOut"), (100, 0), (160, 0))
    root = node("root", children=[sprite("icon", "mainMenu/moreFun.png", (65, 65))])
    write("scenes/MainmoreFun.csb", Layout(root, tl, size=(130, 130)))


def title():
    """The title board drops in and bounces, floats with beating hearts, and wiggles when tapped."""
    tl = Timeline()
    tl.anim("inComing", 0, 45).anim("ani", 50, 170).anim("touchani", 180, 220)
    tl.keys("board", "position", (0, (280, 420), "bounceOut"), (40, (280, 100)),
            (50, (280, 100), "sineInOut"), (110, (280, 110), "sineInOut"), (170, (280, 100)))
    for name, beat in (("heartL", 80), ("heartR", 110)):
        tl.keys(name, "scale", (0, 0), (30, 0, "backOut"), (45, 1),
                (50, 1, "sineInOut"), (beat, 1.35, "sineInOut"), (beat + 30, 1), (170, 1))
    tl.keys("board", "rotation", (180, 0, "sineInOut"), (188, -7, "sineInOut"), (196, 7, "sineInOut"),
            (204, -5, "sineInOut"), (212, 4, "sineInOut"), (220, 0))
    tl.keys("board", "scale", (180, (1, 1), "sineInOut"), (190, (1.08, 0.94), "sineInOut"),
            (200, (0.96, 1.05), "sineInOut"), (220, (1, 1)))
    root = node("root", children=[
        sprite("heartL", "mainMenu/titleHeart.png", (34, 160), rotation=-15),
        sprite("heartR", "mainMenu/titleHeart.png", (526, 160), rotation=15),
        sprite("board", "mainMenu/title.png", (280, 100)),
    ])
    write("scenes/Maintitle.csb", Layout(root, tl, size=(560, 200)))


def character(file, head, body, arm_l, arm_r, body_size, head_anchor_y, shoulder, neck_y, action, act):
    """A character file: a "jump" node for hops, a "body" node that breathes, arms and head.

    The action animates jump, arms and head; Breathing only the body's scale,
    so the two timelines the menu runs on one character never touch the same
    property.
    """
    tl = Timeline()
    tl.anim(action, 0, 72).anim("Breathing", 80, 200)
    tl.keys("jump/body", "scale", (80, (1, 1), "sineInOut"), (140, (1.02, 1.035), "sineInOut"), (200, (1, 1)))
    act(tl)
    parts = [
        sprite("dress" if "Dress" in body else "suit", body, (0, 0), anchor=(0.5, 0)),
        sprite("armL", arm_l, (-shoulder[0], shoulder[1]), anchor=(0.5, 0.9), rotation=ARM_REST[0]),
        sprite("armR", arm_r, (shoulder[0], shoulder[1]), anchor=(0.5, 0.9), rotation=ARM_REST[1]),
        sprite("head", head, (0, neck_y), anchor=(0.5, head_anchor_y)),
    ]
    root = node("root", children=[node("jump", (120, 6), children=[node("body", children=parts)])])
    write(f"scenes/{file}", Layout(root, tl, size=(240, 440)))


# Arms hang slightly away from the body at rest (clockwise degrees).
ARM_REST = (-14, 10)


def bride_action(tl):
    """MainAni0: a happy double hop while she waves her right hand."""
    y0 = 6
    tl.keys("jump", "position", (0, (120, y0), "cubicOut"), (12, (120, y0 + 30), "cubicIn"), (24, (120, y0)),
            (26, (120, y0), "cubicOut"), (38, (120, y0 + 22), "cubicIn"), (50, (120, y0)), (72, (120, y0)))
    tl.keys("jump/body/armR", "rotation", (0, ARM_REST[1], "cubicOut"), (10, -150, "sineInOut"),
            (20, -118, "sineInOut"), (30, -150, "sineInOut"), (40, -118, "sineInOut"), (50, -150, "sineInOut"),
            (64, ARM_REST[1]), (72, ARM_REST[1]))
    tl.keys("jump/body/head", "rotation", (0, 0, "sineInOut"), (18, 8, "sineInOut"), (36, -8, "sineInOut"),
            (54, 6, "sineInOut"), (72, 0))


def groom_action(tl):
    """MainAni: he waves to the bride with his left hand and nods, with one little hop."""
    y0 = 6
    tl.keys("jump", "position", (0, (120, y0), "cubicOut"), (14, (120, y0 + 18), "cubicIn"), (28, (120, y0)),
            (72, (120, y0)))
    tl.keys("jump/body/armL", "rotation", (0, ARM_REST[0], "cubicOut"), (12, 150, "sineInOut"),
            (22, 118, "sineInOut"), (32, 150, "sineInOut"), (42, 118, "sineInOut"), (52, 150, "sineInOut"),
            (64, ARM_REST[0]), (72, ARM_REST[0]))
    tl.keys("jump/body/head", "rotation", (0, 0, "sineInOut"), (20, -7, "sineInOut"), (34, 3, "sineInOut"),
            (48, -7, "sineInOut"), (72, 0))
    tl.keys("jump/body/head", "position", (0, (0, 222), "sineInOut"), (20, (0, 216), "sineInOut"),
            (34, (0, 222), "sineInOut"), (48, (0, 216), "sineInOut"), (72, (0, 222)))


def characters():
    character("mainChar1.csb", "mainChar/brideHead.png", "mainChar/brideDress.png",
              "mainChar/brideArmBouquet.png", "mainChar/brideArm.png", (200, 232), 0.04, (50, 204), 210,
              "MainAni0", bride_action)
    character("mainChar2.csb", "mainChar/groomHead.png", "mainChar/groomSuit.png",
              "mainChar/groomArm.png", "mainChar/groomArm.png", (190, 232), 0.06, (53, 202), 222,
              "MainAni", groom_action)


LAYOUTS = {
    "scenes/mainMenu.csb": lambda out: main_menu(),
    "scenes/MainplayBtn.csb": lambda out: play_button(),
    "scenes/MainmoreFun.csb": lambda out: more_fun(),
    "scenes/Maintitle.csb": lambda out: title(),
    "scenes/mainChar1.csb": lambda out: characters(),
    "scenes/mainChar2.csb": lambda out: characters(),
}
