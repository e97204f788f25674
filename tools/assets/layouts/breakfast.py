"""Level 2, the kitchen: the room with its five panels and the girl, and each
panel's own file with what its animations do.

Panels not in play wait off-screen to the right, hidden; the kitchen timeline
slides the finished one out to the left as it brings the next one in. Inside
a panel, frames 0 to 9 are the rest pose that no animation plays: tracks that
must start from something other than their first key get a held key there.

By the names the game uses: "itemAni" + n is the looping hint on the next thing
to touch (it pulses and glows), "itemEmpty" + n shows it lifted from its place,
"itemDrop" + n shows it arriving at its target and what it does there.
"""
from wedlib.layout import Layout, Timeline, node, sprite, instance, write

K = "Breakfast/"
OFF = (1000, 0)     # a panel waiting for its turn
GONE = (-1000, 0)   # a panel that is done
COUNTER_AT = (610, 116)  # the counter's top is at y = 232


class Sheet:
    """A timeline whose animations are laid out one after another from frame 10."""

    def __init__(self):
        self.tl = Timeline()
        self.next = 10

    def anim(self, name, length):
        start = self.next
        self.tl.anim(name, start, start + length)
        self.next = start + length + 10
        return start, start + length

    def keys(self, path, prop, *keys):
        self.tl.keys(path, prop, *keys)

    def rest(self, path, prop, value):
        """The value at frame 0, held until the track's first animation."""
        self.tl.keys(path, prop, (0, value, "step"))

    def pulse(self, path, s, e, big=1.12, glow=None):
        """The hint: the thing swells and its halo brightens, back where it started."""
        m = (s + e) // 2
        self.keys(path, "scale", (s, 1, "sineInOut"), (m, big, "sineInOut"), (e, 1))
        if glow:
            self.keys(f"{path}/{glow}", "opacity", (s, 120, "sineInOut"), (m, 255, "sineInOut"), (e, 120))

    def lift(self, path, s, e):
        """Picked up: the thing pops a little bigger and its halo goes out."""
        self.keys(path, "scale", (s, 1.0, "backOut"), (s + 8, 1.18), (e, 1.1))
        self.keys(f"{path}/glow", "opacity", (s, 120), (s + 8, 0), (e, 0))


def glowing(name, picture, at, size, glow_scale=1.0):
    """A thing to move, with its halo behind it (dark until hinted)."""
    w, h = size
    return sprite(name, picture, at, children=[
        sprite("glow", K + "glow.png", (w / 2, h / 2), z=-1, opacity=0, scale=glow_scale)])


# ---- the room ----

def kitchen():
    s = Sheet()
    order = ["CabinBg", "CakeBg", "CuttingBg", "creamBg", "CakeDecoBg"]
    for name, first in zip(order, (True, False, False, False, False)):
        s.rest(name, "visible", first)
        s.rest(name, "position", (0, 0) if first else OFF)
    for anim, (going, coming) in zip(("ShowCakeBg", "RemoveCakeBg", "RemoveCuttingBg", "RemoveCreamBg"),
                                     zip(order, order[1:])):
        a, b = s.anim(anim, 60)
        s.keys(going, "position", (a, (0, 0), "cubicInOut"), (b, GONE))
        s.keys(going, "visible", (a, True), (b, False))
        s.keys(coming, "position", (a, OFF, "cubicInOut"), (b, (0, 0)))
        s.keys(coming, "visible", (a, True), (b, True))
    panels = [instance(name, f"Breakfast{file}.csb", (0, 0) if i == 0 else OFF, (960, 640), z=i + 1,
                       visible=i == 0)
              for i, (name, file) in enumerate(zip(order, ("CabinitemPick", "CakeMaking", "FrutiCut",
                                                           "CreamMaking", "CakeDeco")))]
    root = node("root", children=[
        sprite("bg", K + "bg.png", (480, 320)),
        *panels,
        instance("Girl", "BreakfastGirl.csb", (90, 8), (240, 440), scale=0.78, z=10),
    ])
    write("scenes/Breakfast.csb", Layout(root, s.tl))


# ---- the girl ----

ARM_REST = (-14, 10)


def girl():
    """MainAni: she cheers, both arms up, with two hops. ani: a nod and a wave.
    Breathing: only the body's scale, so it never fights the other two."""
    s = Sheet()
    a, b = s.anim("MainAni", 72)
    y0 = 6
    s.keys("jump", "position", (a, (120, y0), "cubicOut"), (a + 12, (120, y0 + 30), "cubicIn"), (a + 24, (120, y0)),
           (a + 28, (120, y0), "cubicOut"), (a + 40, (120, y0 + 22), "cubicIn"), (a + 52, (120, y0)), (b, (120, y0)))
    s.keys("jump/body/armL", "rotation", (a, ARM_REST[0], "cubicOut"), (a + 10, 150, "sineInOut"),
           (a + 22, 125, "sineInOut"), (a + 34, 150, "sineInOut"), (a + 46, 125, "sineInOut"), (a + 62, ARM_REST[0]),
           (b, ARM_REST[0]))
    s.keys("jump/body/armR", "rotation", (a, ARM_REST[1], "cubicOut"), (a + 10, -150, "sineInOut"),
           (a + 22, -125, "sineInOut"), (a + 34, -150, "sineInOut"), (a + 46, -125, "sineInOut"),
           (a + 62, ARM_REST[1]), (b, ARM_REST[1]))
    s.keys("jump/body/head", "rotation", (a, 0, "sineInOut"), (a + 18, 8, "sineInOut"), (a + 36, -8, "sineInOut"),
           (a + 54, 5, "sineInOut"), (b, 0))
    a, b = s.anim("ani", 60)
    s.keys("jump/body/head", "rotation", (a, 0, "sineInOut"), (a + 12, 10, "sineInOut"), (a + 26, -4, "sineInOut"),
           (a + 40, 8, "sineInOut"), (b, 0))
    s.keys("jump/body/armR", "rotation", (a, ARM_REST[1], "cubicOut"), (a + 12, -140, "sineInOut"),
           (a + 24, -110, "sineInOut"), (a + 36, -140, "sineInOut"), (a + 50, ARM_REST[1]), (b, ARM_REST[1]))
    a, b = s.anim("Breathing", 120)
    s.keys("jump/body", "scale", (a, (1, 1), "sineInOut"), (a + 60, (1.02, 1.035), "sineInOut"), (b, (1, 1)))
    parts = [
        sprite("dress", K + "girlDress.png", (0, 0), anchor=(0.5, 0)),
        sprite("armL", K + "girlArm.png", (-52, 200), anchor=(0.5, 0.9), rotation=ARM_REST[0]),
        sprite("armR", K + "girlArm.png", (52, 200), anchor=(0.5, 0.9), rotation=ARM_REST[1]),
        sprite("head", K + "girlHead.png", (0, 206), anchor=(0.5, 0.06)),
    ]
    root = node("root", children=[node("jump", (120, 6), children=[node("body", children=parts)])])
    write("scenes/BreakfastGirl.csb", Layout(root, s.tl, size=(240, 440)))


# ---- panel 1: the cabinet ----

SHELF_THINGS = [("sugar", (92, 112)), ("flour", (96, 120)), ("milk", (70, 130)), ("mixer", (110, 120))]


def cabinet_panel():
    """Four things wait in the cabinet; each has its dashed place on the counter below."""
    s = Sheet()
    homes = [(360 + 120 * i, 432 + size[1] / 2) for i, (_, size) in enumerate(SHELF_THINGS)]
    places = [(370 + 120 * i, 300) for i in range(4)]

    a, b = s.anim("doorOpen", 40)
    for door in ("doorL", "doorR"):
        s.keys(door, "scale", (a, 1, "cubicOut"), (b, (-0.14, 1)))
    for n in range(4):
        a, b = s.anim(f"itemAni{n}", 60)
        s.pulse(f"item{n}", a, b, glow="glow")
        s.rest(f"item{n}/glow", "opacity", 0)
    for n in range(4):
        a, b = s.anim(f"itemEmpty{n}", 20)
        s.lift(f"item{n}", a, b)
    for n in range(4):
        a, b = s.anim(f"itemDrop{n}", 36)
        s.rest(f"item{n}", "position", homes[n])
        s.keys(f"item{n}", "position", (a, places[n]), (b, places[n]))
        s.keys(f"item{n}", "scale", (a, 1.3, "bounceOut"), (b - 6, 1), (b, 1))
        s.keys(f"dummy{n}", "opacity", (a, 255), (a + 12, 0), (b, 0))

    items, dummies = [], []
    for n, ((name, size), home, at) in enumerate(zip(SHELF_THINGS, homes, places)):
        items.append(glowing(f"item{n}", K + f"{name}.png", home, size))
        dummies.append(node(f"dummy{n}", at, size=(110, 130), anchor=(0.5, 0.5), children=[
            sprite("spot", K + "place.png", (55, 65)),
            sprite("ghost", K + f"{name}.png", (55, 70), opacity=70, scale=0.8),
        ]))
    root = node("root", children=[
        sprite("window", K + "window.png", (872, 500), scale=0.7),
        sprite("counter", K + "counter.png", COUNTER_AT),
        sprite("cabinet", K + "cabinet.png", (540, 512)),
        *items,
        sprite("doorL", K + "door.png", (290, 512), anchor=(0, 0.5)),
        sprite("doorR", K + "door.png", (790, 512), anchor=(1, 0.5), flipX=True),
        *dummies,
    ])
    write("scenes/BreakfastCabinitemPick.csb", Layout(root, s.tl))


# ---- panel 2: the batter and the oven ----

BOWL = (560, 290)
OVEN = (835, 182)
OVEN_INSIDE = (835, 157)
TIN_BY_BOWL = (690, 266)


def pour(s, n, a, b, at, tilt, stream, fill_to, colour, fill_from):
    """A thing tips over the bowl, pours for a while, straightens and is used up."""
    path = f"item{n}"
    s.keys(path, "position", (a, at), (b, at))
    s.keys(path, "rotation", (a, 0, "cubicOut"), (a + 15, tilt), (b - 30, tilt, "cubicIn"), (b - 15, 0), (b, 0))
    s.keys(path, "opacity", (a, 255), (b - 20, 255), (b, 0))
    s.keys(path, "scale", (a, 1), (b, 1))
    s.keys("stream", "visible", (a, False), (a + 15, True), (b - 30, False), (b, False))
    s.keys("stream", "picture", (a, K + stream), (b, K + stream))
    s.keys("dummy/batter", "scale", (a + 15, fill_from), (b - 30, fill_to), (b, fill_to))
    s.keys("dummy/batter", "color", (a, colour), (b, colour))


def cake_panel():
    """Sugar, flour, milk and the mixer on the shelf, the tin on the counter, the
    bowl in the middle and the oven on the right."""
    s = Sheet()
    shelf = [(370 + 110 * i, 433 + size[1] / 2) for i, (_, size) in enumerate(SHELF_THINGS)]
    tin_home = (385, 267)
    homes = shelf + [tin_home]

    for n in range(6):
        a, b = s.anim(f"itemAni{n}", 60)
        if n < 5:
            s.pulse(f"item{n}", a, b, glow="glow")
            s.rest(f"item{n}/glow", "opacity", 0)
        else:
            s.pulse("item5", a, b, big=1.05, glow="glow")
            s.rest("item5/glow", "opacity", 0)
    for n in range(5):
        a, b = s.anim(f"itemEmpty{n}", 20)
        s.lift(f"item{n}", a, b)

    s.rest("stream", "visible", False)
    for n in range(5):
        s.rest(f"item{n}", "position", homes[n])
    a, b = s.anim("itemDrop0", 210)  # sugar
    pour(s, 0, a, b, (492, 424), 70, "sprinkle.png", 0.45, (255, 255, 255), 0)
    a, b = s.anim("itemDrop1", 210)  # flour
    pour(s, 1, a, b, (490, 428), 70, "sprinkle.png", 0.65, (255, 250, 240), 0.45)
    a, b = s.anim("itemDrop2", 210)  # milk
    pour(s, 2, a, b, (502, 430), 75, "pour.png", 0.85, (255, 243, 208), 0.65)
    a, b = s.anim("itemDrop3", 240)  # the mixer whisks the batter yellow
    s.keys("item3", "position", (a, (566, 372)), (a + 20, (560, 352)), (b - 30, (560, 352)), (b - 10, (560, 420)),
           (b, (560, 420)))
    shake = [(a + 20 + 8 * k, 7 if k % 2 else -7) for k in range(25)]
    s.keys("item3", "rotation", (a, 0), *shake, (b - 30, 0), (b, 0))
    s.keys("item3", "opacity", (a, 255), (b - 20, 255), (b, 0))
    s.keys("item3", "scale", (a, 1), (b, 1))
    s.keys("dummy/swirl", "opacity", (a, 0), (a + 30, 255), (b - 30, 255), (b, 120))
    s.keys("dummy/swirl", "scale", *[(a + 20 + 20 * k, (1, 1) if k % 2 else (-1, 1)) for k in range(10)],
           (b, (1, 1)))
    s.keys("dummy/batter", "scale", (a + 20, 0.85), (b - 30, 1), (b, 1))
    s.keys("dummy/batter", "color", (a + 20, (255, 243, 208)), (b - 30, (255, 205, 90)), (b, (255, 205, 90)))
    s.rest("dummy/swirl", "opacity", 0)
    a, b = s.anim("itemDrop4", 80)  # the batter goes into the tin
    s.keys("item4", "position", (a, TIN_BY_BOWL), (b, TIN_BY_BOWL))
    s.keys("item4", "scale", (a, 1), (b, 1))
    s.keys("item4", "picture", (a, K + "tin.png"), (a + 50, K + "tinFull.png"))
    s.keys("dummy", "rotation", (a + 8, 0, "cubicOut"), (a + 28, 40), (a + 58, 40, "cubicInOut"), (a + 74, 0), (b, 0))
    s.keys("dummy/batter", "scale", (a + 28, 1), (a + 58, 0), (b, 0))
    s.keys("dummy/swirl", "opacity", (a + 28, 120), (a + 40, 0), (b, 0))

    a, b = s.anim("DoorOpen", 40)
    s.keys("item5/door", "scale", (a, 1, "cubicOut"), (b, (1, -0.4)))

    a, b = s.anim("OvenRun", 450)  # in goes the tin; the oven glows; out comes a cake
    s.keys("item5", "scale", (a, 1), (b, 1))
    s.keys("item5/glow", "opacity", (a, 0), (b, 0))
    s.keys("item4", "position", (a, TIN_BY_BOWL, "cubicInOut"), (a + 25, (OVEN_INSIDE[0], 132)))
    s.keys("item4", "visible", (a, True), (a + 26, False))
    s.keys("ovenbowal", "visible", (a, False), (a + 26, True))
    s.keys("ovenbowal", "picture", (a, K + "tinFull.png"), (a + 270, K + "tinCake.png"))
    s.keys("item5/door", "scale", (a + 30, (1, -0.4), "cubicOut"), (a + 50, 1), (a + 280, 1, "cubicOut"),
           (a + 310, (1, -0.4)), (b, (1, -0.4)))
    glow = [(a + 50, 0)] + [(a + 80 + 30 * k, 210 if k % 2 == 0 else 120) for k in range(7)] + [(a + 275, 0)]
    s.keys("item5/light", "opacity", *glow, (b, 0))
    s.keys("ovenbowal", "scale", (a + 310, 1, "sineInOut"), (a + 340, 1.18, "sineInOut"), (a + 370, 1), (b, 1))

    items = [glowing(f"item{n}", K + f"{name}.png", at, size) for n, ((name, size), at) in
             enumerate(zip(SHELF_THINGS, shelf))]
    items.append(glowing("item4", K + "tin.png", tin_home, (130, 70)))
    oven = sprite("item5", K + "ovenBody.png", OVEN, children=[
        sprite("glow", K + "glow.png", (110, 150), z=-1, opacity=0, scale=2.2),
        sprite("door", K + "ovenDoor.png", (110, 56), anchor=(0.5, 0), z=1),
        sprite("light", K + "ovenLight.png", (110, 125), z=2, opacity=0),
    ])
    bowl = sprite("dummy", K + "bowlBack.png", BOWL, children=[
        sprite("batter", K + "fill.png", (95, 88), z=1, scale=0),
        sprite("swirl", K + "swirl.png", (95, 90), z=2, opacity=0),
        sprite("front", K + "bowlFront.png", (95, 60), z=3),
    ])
    root = node("root", children=[
        sprite("counter", K + "counter.png", COUNTER_AT),
        sprite("shelf", K + "plank.png", (535, 420)),
        sprite("ovenBack", K + "ovenBack.png", OVEN_INSIDE),
        sprite("ovenbowal", K + "tinFull.png", (OVEN_INSIDE[0], 132), visible=False),
        oven,
        *items,
        bowl,
        sprite("stream", K + "sprinkle.png", (560, 378), visible=False),
    ])
    write("scenes/BreakfastCakeMaking.csb", Layout(root, s.tl))


# ---- panel 3: the fruit on the cutting board ----

KNIFE = (640, 430)
BOARD = (590, 282)


def chop(s, a, b, fruit_path, whole, cut):
    """The knife comes down on the fruit, chops four times and goes back up."""
    low, high = (600, 322), (600, 372)
    keys = [(a, KNIFE, "cubicOut"), (a + 20, high)]
    for k in range(4):
        keys += [(a + 30 + 20 * k, low), (a + 40 + 20 * k, high)]
    keys += [(a + 120, high, "cubicInOut"), (b, KNIFE)]
    s.keys("Knief", "position", *keys)
    s.keys("Knief", "rotation", (a, -12, "cubicOut"), (a + 20, 0), (a + 120, 0, "cubicInOut"), (b, -12))
    s.keys("Knief", "scale", (a, 1), (b, 1))
    s.keys("Knief/glow", "opacity", (a, 0), (b, 0))
    s.keys(fruit_path, "picture", (a, K + whole), (a + 30, K + cut))


def cutting_panel():
    """Strawberries on one board, kiwis waiting on another; the knife above."""
    s = Sheet()
    for name in ("KniefAni0", "KniefAni1"):
        a, b = s.anim(name, 60)
        m = (a + b) // 2
        s.keys("Knief", "position", (a, KNIFE, "sineInOut"), (m, (KNIFE[0], KNIFE[1] + 24), "sineInOut"), (b, KNIFE))
        s.keys("Knief", "scale", (a, 1, "sineInOut"), (m, 1.08, "sineInOut"), (b, 1))
        s.keys("Knief/glow", "opacity", (a, 120, "sineInOut"), (m, 255, "sineInOut"), (b, 120))
    s.rest("Knief/glow", "opacity", 0)
    a, b = s.anim("KniefCutting0", 150)
    chop(s, a, b, "board0/fruit", "strawberries.png", "strawberriesCut.png")
    a, b = s.anim("RemoveCuttingBroad", 60)
    s.keys("board0", "position", (a, BOARD, "cubicIn"), (b - 10, (-420, BOARD[1])), (b, (-420, BOARD[1])))
    s.keys("board1", "position", (a + 10, (1400, BOARD[1]), "cubicOut"), (b, BOARD))
    a, b = s.anim("KniefCutting1", 150)
    chop(s, a, b, "board1/fruit", "kiwis.png", "kiwisCut.png")

    def board(name, at, fruit):
        return sprite(name, K + "board.png", at, children=[sprite("fruit", K + fruit, (200, 78))])

    root = node("root", children=[
        sprite("window", K + "window.png", (860, 500), scale=0.7),
        sprite("counter", K + "counter.png", COUNTER_AT),
        board("board0", BOARD, "strawberries.png"),
        board("board1", (1400, BOARD[1]), "kiwis.png"),
        sprite("Knief", K + "knife.png", KNIFE, rotation=-12, children=[
            sprite("glow", K + "glow.png", (130, 35), z=-1, opacity=0, scale=(2.0, 0.9))]),
    ])
    write("scenes/BreakfastFrutiCut.csb", Layout(root, s.tl))


# ---- panel 4: the cream on the stove ----

CREAM_THINGS = [("creamCarton", (80, 130)), ("chocolate", (110, 80)), ("fruitBowl", (110, 90))]
STOVE = (810, 287)
POT = (810, 388)
CONE = (560, 307)


def cream_panel():
    """Cream, chocolate and the cut strawberries on the shelf; the pot on the stove."""
    s = Sheet()
    homes = [(350 + 130 * i, 443 + size[1] / 2) for i, (_, size) in enumerate(CREAM_THINGS)]

    for n in range(4):
        a, b = s.anim(f"itemAni{n}", 60)
        if n < 3:
            s.pulse(f"item{n}", a, b, glow="glow")
            s.rest(f"item{n}/glow", "opacity", 0)
        else:
            s.pulse("item3", a, b, big=1.06, glow="glow")
            s.rest("item3/glow", "opacity", 0)
    for n in range(3):
        a, b = s.anim(f"itemEmpty{n}", 20)
        s.lift(f"item{n}", a, b)
    for n in range(3):
        s.rest(f"item{n}", "position", homes[n])
    s.rest("stream", "visible", False)

    a, b = s.anim("itemDrop0", 210)  # the cream is poured in
    s.keys("item0", "position", (a, (730, 530)), (b, (730, 530)))
    s.keys("item0", "rotation", (a, 0, "cubicOut"), (a + 15, 80), (b - 30, 80, "cubicIn"), (b - 15, 0), (b, 0))
    s.keys("item0", "opacity", (a, 255), (b - 20, 255), (b, 0))
    s.keys("item0", "scale", (a, 1), (b, 1))
    s.keys("stream", "visible", (a, False), (a + 15, True), (b - 30, False), (b, False))
    s.keys("bowalback/cream", "scale", (a + 15, 0), (b - 30, 0.6), (b, 0.6))
    s.keys("bowalback/cream", "color", (a, (255, 255, 255)), (b, (255, 255, 255)))
    for n, colour, level in ((1, (236, 190, 160), 0.78), (2, (255, 183, 207), 0.92)):
        a, b = s.anim(f"itemDrop{n}", 60)  # dropped in whole
        s.keys(f"item{n}", "position", (a, (POT[0], 480), "cubicIn"), (a + 24, (POT[0], 420)), (b, (POT[0], 420)))
        s.keys(f"item{n}", "rotation", (a, 0), (a + 24, 30 if n == 1 else 110), (b, 30 if n == 1 else 110))
        s.keys(f"item{n}", "visible", (a, True), (a + 25, False))
        s.keys(f"item{n}", "scale", (a, 1), (b, 1))
        s.keys("bowalback/cream", "scale", (a + 24, level - 0.15), (a + 45, level), (b, level))
        s.keys("bowalback/cream", "color", (a + 24, (255, 255, 255) if n == 1 else (236, 190, 160)),
               (a + 45, colour), (b, colour))

    a, b = s.anim("StoveRun", 300)  # the knob turns, the flame dances, the cream bubbles
    s.keys("item3", "scale", (a, 1), (b, 1))
    s.keys("item3/glow", "opacity", (a, 0), (b, 0))
    s.keys("item3/knob", "rotation", (a, 0, "cubicOut"), (a + 15, 120), (b - 20, 120, "cubicIn"), (b - 5, 0), (b, 0))
    s.rest("flame", "visible", False)
    s.keys("flame", "visible", (a, False), (a + 20, True), (b - 10, False))
    s.keys("flame", "scale", *[(a + 20 + 10 * k, (1, 1) if k % 2 == 0 else (1.06, 1.2), "sineInOut")
                               for k in range(27)], (b, (1, 1)))
    s.rest("bowalback/bubbles", "opacity", 0)
    s.keys("bowalback/bubbles", "opacity", (a + 40, 0), (a + 80, 255), (b - 20, 255), (b, 0))
    s.keys("bowalback/bubbles", "scale", *[(a + 40 + 15 * k, 1 if k % 2 == 0 else 1.15, "sineInOut")
                                           for k in range(16)], (b, 1))

    a, b = s.anim("PasteDropinCon", 120)  # the warm cream fills the piping bag
    s.rest("cone", "visible", False)
    s.keys("cone", "visible", (a, True), (b, True))
    s.keys("cone", "picture", (a, K + "cone.png"), (a + 70, K + "coneFull.png"))
    s.keys("cone", "scale", (a, 0, "backOut"), (a + 20, 1), (a + 70, 1, "sineInOut"), (a + 85, 1.15, "sineInOut"),
           (a + 100, 1), (b, 1))
    s.keys("bowalback", "position", (a, POT, "cubicInOut"), (a + 25, (680, 470)), (a + 95, (680, 470), "cubicInOut"),
           (b, POT))
    s.keys("bowalback", "rotation", (a + 25, 0, "cubicOut"), (a + 40, -55), (a + 85, -55, "cubicIn"), (a + 100, 0),
           (b, 0))
    s.rest("paste", "visible", False)
    s.keys("paste", "visible", (a, False), (a + 40, True), (a + 85, False), (b, False))
    s.keys("bowalback/cream", "scale", (a + 40, 0.92), (a + 85, 0.2), (b, 0.2))

    items = [glowing(f"item{n}", K + f"{name}.png", at, size) for n, ((name, size), at) in
             enumerate(zip(CREAM_THINGS, homes))]
    stove = sprite("item3", K + "stove.png", STOVE, children=[
        sprite("glow", K + "glow.png", (130, 55), z=-1, opacity=0, scale=(2.1, 1.3)),
        sprite("knob", K + "knob.png", (214, 38), z=1),
    ])
    pot = sprite("bowalback", K + "potBack.png", POT, children=[
        sprite("cream", K + "potFill.png", (110, 108), z=1, scale=0),
        sprite("bubbles", K + "bubbles.png", (110, 112), z=2, opacity=0),
        sprite("front", K + "potFront.png", (110, 70), z=3),
    ])
    root = node("root", children=[
        sprite("counter", K + "counter.png", COUNTER_AT),
        sprite("shelf", K + "plank.png", (470, 430)),
        stove,
        sprite("flame", K + "flame.png", (POT[0], 332), visible=False),
        sprite("cone", K + "cone.png", CONE, visible=False),
        sprite("paste", K + "pour.png", (585, 410), visible=False, rotation=20),
        pot,
        *items,
        sprite("stream", K + "pour.png", (POT[0] + 10, 470), visible=False),
    ])
    write("scenes/BreakfastCreamMaking.csb", Layout(root, s.tl))


# ---- panel 5: the decoration ----

# The three places on the cake: the topper, the top, the side band.
PLACES = [(480, 447), (480, 352), (480, 250)]
BUTTONS = [(370, 62), (480, 62), (590, 62)]
HANDS = [(628, 447), (694, 352), (706, 250)]  # just right of each place, pointing at it
HAND_AT_PICKER = (895, 330)  # pointing at the picker's middle, where a topping is taken


def deco_panel():
    s = Sheet()
    a, b = s.anim("BUttonComing", 60)
    for c in range(3):
        s.keys(f"btn{c}", "scale", (a, 0), (a + 10 * c, 0, "backOut"), (a + 10 * c + 30, 1), (b, 1))
    a, b = s.anim("ButtonAni", 120)
    for c in range(3):
        t = a + 20 * c
        s.keys(f"btn{c}", "rotation", (a, 0), (t, 0, "sineInOut"), (t + 15, -10, "sineInOut"), (t + 30, 10, "sineInOut"),
               (t + 45, 0), (b, 0))
        s.keys(f"btn{c}", "scale", (a, 1), (t, 1, "sineInOut"), (t + 22, 1.1, "sineInOut"), (t + 45, 1), (b, 1))

    grid = sprite("grid", K + "grid.png", (795, 60), anchor=(0, 0), visible=False, children=[
        sprite("girdbtn1", K + "arrowDown.png", (75, 30)),
        sprite("girdbtn2", K + "arrowUp.png", (75, 490)),
    ])
    pictures = ("btnTopper", "btnFruit", "btnBand")
    root = node("root", children=[
        # A low table, so the cake on its stand sits on it.
        sprite("table", K + "table.png", (610, 40)),
        sprite("cake", K + "cake.png", (480, 283)),
        sprite("applyitem2", "CakeDeco/Applieditem3/1.png", PLACES[2], visible=False),
        sprite("applyitem0", "CakeDeco/Applieditem1/1.png", PLACES[0], visible=False),
        sprite("applyitem1", "CakeDeco/Applieditem2/1.png", PLACES[1], visible=False),
        instance("HandPointerBg", "BreakfastHandindication.csb", (0, 0), (960, 640)),
        *[sprite(f"btn{c}", K + f"{pictures[c]}.png", BUTTONS[c], scale=0) for c in range(3)],
        grid,
        sprite("itemMove", "CakeDeco/Applieditem1/1.png", (480, 320), visible=False, z=5),
    ])
    write("scenes/BreakfastCakeDeco.csb", Layout(root, s.tl))


def hand_panel():
    """HandAni + c: the drag a topping of category c needs, shown while one is held: the hand
    presses at the picker, carries it to place c, lets go and goes back. HandEmpty + c: it fades."""
    s = Sheet()
    for c in range(3):
        a, b = s.anim(f"HandAni{c}", 110)
        x, y = HANDS[c]
        s.keys(f"hand{c}", "visible", (a, True), (b, True))
        s.keys(f"hand{c}", "opacity", (a, 255), (b, 255))
        s.keys(f"hand{c}", "position", (a, HAND_AT_PICKER), (a + 12, HAND_AT_PICKER, "sineInOut"),
               (a + 62, (x, y)), (a + 82, (x, y), "sineInOut"), (b, HAND_AT_PICKER))
        # Pressed (a little smaller) from the picker to the place, let go there.
        s.keys(f"hand{c}", "scale", (a, 1, "sineInOut"), (a + 10, 0.85), (a + 62, 0.85, "sineInOut"), (a + 72, 1),
               (b, 1))
        s.rest(f"hand{c}", "visible", False)
    for c in range(3):
        a, b = s.anim(f"HandEmpty{c}", 20)
        s.keys(f"hand{c}", "opacity", (a, 255), (b - 4, 0), (b, 0))
        s.keys(f"hand{c}", "visible", (a, True), (b, False))
    root = node("root", children=[
        sprite(f"hand{c}", "hand-XS.png", HANDS[c], rotation=-90, visible=False) for c in range(3)])
    write("scenes/BreakfastHandindication.csb", Layout(root, s.tl))


LAYOUTS = {
    "scenes/Breakfast.csb": lambda out: kitchen(),
    "scenes/BreakfastGirl.csb": lambda out: girl(),
    "scenes/BreakfastCabinitemPick.csb": lambda out: cabinet_panel(),
    "scenes/BreakfastCakeMaking.csb": lambda out: cake_panel(),
    "scenes/BreakfastFrutiCut.csb": lambda out: cutting_panel(),
    "scenes/BreakfastCreamMaking.csb": lambda out: cream_panel(),
    "scenes/BreakfastCakeDeco.csb": lambda out: deco_panel(),
    "scenes/BreakfastHandindication.csb": lambda out: hand_panel(),
}
