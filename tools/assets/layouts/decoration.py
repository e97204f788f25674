"""Level 3, the wedding venue: Level3.csb (the venue and its story timeline),
Level3Girl.csb (the girl who watches) and Level3Birds.csb (doves, also flown
over the wedding in level 5).

The venue's one timeline is the story in order. The game jumps to frames
and pauses there (185 after the book, 205 flowers out, 210 / 360 / 470 while
flower 1 / 2 / 3 is dragged, 555 vases in, 680 / 815 while a music stand is
dragged, 900 plate out, 935 while the plate is dragged, 1025 plate done), so
each of those frames is the story's pose, and every track holds still
through the hint loops it is not part of. The code shows and hides the
overlays, vases and decorations itself; the timeline never keys those.

Frames:
    0-60     grid1In      step buttons slide in
    100-180  pageTurn     the guest book's page turns
    182                   book done: the page goes, the guest book stands in the venue, tick 1
    205                   flower buttons out
    210-270  flower1      flower 1 bobs (loop)   271-340 flowerMove1: it goes into the vase
    360-420  flower2                             421-460 flowerMove2
    470-530  flower3                             531-552 flowerMove3
    553                   flowers gone into the venue's vases, tick 2
    560-640  musicIn      the stands come in, the spot on the stage glows
    680-740  music1       stand 1 and the spot pulse (loop)   741-800 musicMove1: stand 1 to its side
    815-870  music2                                           871-898 musicMove2, tick 3
    900                   plate, ring and petal basket out
    935-995  plateBlink   plate and ring pulse (loop)  996-1020 plateMove: the plate onto its ring
    1022                  plate things gone, tick 4
    1025-1090 table       the petal table pops up, petals fall on the aisle
    1100-1160 gridOut     step buttons out, category buttons in
    1170-1230 gridBlink   category buttons bounce in turn (loop)
    1240-1300 gridOut1    category buttons out, the gates pop up
"""
import math

from wedlib.layout import Layout, Timeline, node, sprite, instance, write

V = "Level3/"
IN_X, OUT_X = 905, 1100
STEP_YS = (555, 450, 345, 240, 135)
CATEGORY_YS = (520, 405, 290, 175)
STEP_PICTURES = ("stepBook", "stepFlower", "stepMusic", "stepPlate", "stepMagic")
CATEGORY_PICTURES = ("catVase", "catSideFlower", "catCarpet", "catCurtain")

# Where things are (design units, origin bottom left).
VASES = [(70, 478), (800, 478), (295, 400), (645, 400)]
FLOWER_BUTTONS = [(250, 290), (330, 290), (410, 290)]
FLOWERS_IN_VASE = [((518, 482), -15), ((546, 490), 0), ((574, 482), 15)]
MUSIC_HOME = [(532, 143), (416, 99)]
MUSIC_SPOT = (445, 440)
MUSIC_ARRIVES = [(445, 320), (445, 320)]
MUSIC_PLACE = [(385, 345), (555, 345)]
PLATE_HOME = (382, 363)
PLATE_AT = (561, 410)
PLATE_ARRIVES = (470, 400)
RUB = [((295, 400), "dropVase"), ((131, 160), "dropSideFlower"), ((470, 170), "dropCarpet"),
       ((470, 450), "dropCurtain")]
RUB_TOPS = [475, 250, 235, 525]
AISLE_PETALS = [(430, 40, 20), (505, 70, 120), (455, 110, 60), (520, 150, 160), (440, 185, 90), (495, 215, 30),
                (465, 250, 140), (410, 120, 75), (535, 30, 110), (480, 5, 45)]


def step_buttons(tl):
    """grid1In brings them in one after another; gridOut takes them away again."""
    buttons = []
    for i, y in enumerate(STEP_YS):
        name = f"gridBtn{i + 1}"
        buttons.append(sprite(name, V + STEP_PICTURES[i] + ".png", (OUT_X, y), children=[
            sprite("tick", V + "tick.png", (78, 78), visible=False)]))
        tl.keys(name, "position", (6 * i, (OUT_X, y), "backOut"), (30 + 6 * i, (IN_X, y)),
                (1100 + 6 * i, (IN_X, y), "cubicIn"), (1130 + 6 * i, (OUT_X, y)))
    for i, frame in enumerate((182, 553, 896, 1022)):
        tl.keys(f"gridBtn{i + 1}/tick", "visible", (0, False), (frame, True))
    return buttons


def category_buttons(tl):
    """Out of reach until gridOut; gridBlink bounces them in turn; gridOut1 takes them away."""
    buttons = []
    for i, y in enumerate(CATEGORY_YS):
        name = f"btn{i + 1}"
        buttons.append(sprite(name, V + CATEGORY_PICTURES[i] + ".png", (OUT_X, y)))
        tl.keys(name, "position", (1110 + 6 * i, (OUT_X, y), "backOut"), (1135 + 6 * i, (IN_X, y)),
                (1240 + 8 * i, (IN_X, y), "cubicIn"), (1265 + 8 * i, (OUT_X, y)))
        f = 1170 + 15 * i
        tl.keys(name, "scale", (f, 1, "sineInOut"), (f + 7, 1.18, "sineInOut"), (f + 15, 1))
    return buttons


def book(tl):
    """pageTurn folds the right-hand page over the spine and shows its back."""
    tl.anim("pageTurn", 100, 180)
    tl.keys("page1", "visible", (0, False), (100, True), (182, False))
    tl.keys("page1", "scale", (100, (1, 1), "sineInOut"), (140, (0.02, 1.06), "sineInOut"), (180, (-1, 1)))
    tl.keys("page1", "picture", (100, V + "page.png"), (140, V + "pageBack.png"))
    tl.keys("guestBook", "visible", (0, False), (182, True))
    return [
        sprite("bookSplash", V + "bookPanel.png", (480, 370), visible=False, children=[
            sprite("closeBook", V + "closeBook.png", (356, 285), rotation=-4),
        ]),
        sprite("book1", V + "openBook.png", (480, 440), visible=False),
        sprite("page1", V + "page.png", (481, 445), anchor=(0, 0.5), visible=False),
    ]


def flowers(tl):
    """Each flower bobs while it waits, then shrinks into the vase where its twin appears."""
    pictures = ("flowerRose", "flowerDaisy", "flowerTulip")
    loops = [(210, 270, 271, 340), (360, 420, 421, 460), (470, 530, 531, 552)]
    nodes = [sprite("flowerSplash", V + "flowerPanel.png", (480, 360), visible=False),
             sprite("flowerShadow", V + "glassVase.png", (546, 430), visible=False)]
    for b, (start, end, move, done) in enumerate(loops):
        n = b + 1
        at, rot = FLOWERS_IN_VASE[b]
        nodes.append(sprite(f"flower{n}", V + pictures[b] + ".png", at, rotation=rot, visible=False, scale=0))
    nodes.append(sprite("flowerMain", V + "bouquet.png", (300, 470), visible=False))
    for b, (start, end, move, done) in enumerate(loops):
        n = b + 1
        name = f"flowerBtn{n}"
        nodes.append(sprite(name, V + pictures[b] + ".png", FLOWER_BUTTONS[b], visible=False))
        tl.anim(f"flower{n}", start, end).anim(f"flowerMove{n}", move, done)
        mid = (start + end) // 2
        tl.keys(name, "visible", (0, False), (205, True), (move + (done - move) // 2, False))
        tl.keys(name, "scale", (start, 1, "sineInOut"), (mid, 1.15, "sineInOut"), (end, 1),
                (move, 1, "cubicIn"), (move + (done - move) // 2, 0))
        tl.keys(name, "rotation", (start, 0, "sineInOut"), ((start + mid) // 2, -8, "sineInOut"),
                ((mid + end) // 2, 8, "sineInOut"), (end, 0))
        pop = move + (done - move) // 3
        tl.keys(f"flower{n}", "visible", (0, False), (pop, True), (553, False))
        tl.keys(f"flower{n}", "scale", (pop, 0, "backOut"), (done, 1))
    return nodes


def music(tl):
    """musicIn brings both stands in to wait; each pulses while armed, then walks to its side."""
    tl.anim("musicIn", 560, 640)
    tl.anim("music1", 680, 740).anim("musicMove1", 741, 800)
    tl.anim("music2", 815, 870).anim("musicMove2", 871, 898)
    tl.keys("mdummy", "visible", (0, False), (560, True), (896, False))
    tl.keys("mdummy", "scale", (560, 0, "backOut"), (600, 1),
            (680, 1, "sineInOut"), (710, 1.12, "sineInOut"), (740, 1),
            (815, 1, "sineInOut"), (842, 1.12, "sineInOut"), (870, 1))
    loops = [(680, 740, 741, 780, 560), (815, 870, 871, 895, 575)]
    for i, (start, end, move, placed, comes) in enumerate(loops):
        name = f"music{i + 1}"
        home = MUSIC_HOME[i]
        tl.keys(name, "visible", (0, False), (comes, True))
        # Held at home from its arrival until it is placed, through its hint loop and any jump.
        tl.keys(name, "position", (comes, (OUT_X, home[1]), "cubicOut"), (comes + 50, home, "step"),
                (move, MUSIC_ARRIVES[i], "sineInOut"), (placed, MUSIC_PLACE[i]))
        mid = (start + end) // 2
        tl.keys(name, "scale", (start, 1, "sineInOut"), (mid, 1.12, "sineInOut"), (end, 1),
                (move, 1, "sineInOut"), (placed, 0.7))
    return [sprite("mdummy", V + "standSpot.png", MUSIC_SPOT, visible=False),
            sprite("music1", V + "music1.png", (OUT_X, MUSIC_HOME[0][1]), visible=False),
            sprite("music2", V + "music2.png", (OUT_X, MUSIC_HOME[1][1]), visible=False)]


def plate(tl):
    """The plate pulses on the cloth, then slides onto its ring; the petals are the code's."""
    tl.anim("plateBlink", 935, 995).anim("plateMove", 996, 1020)
    for name in ("plateBtn", "plate", "petalsBtn"):
        tl.keys(name, "visible", (0, False), (900, True), (1022, False))
    tl.keys("plateBtn", "position", (900, PLATE_HOME, "step"), (996, PLATE_ARRIVES, "cubicOut"), (1012, PLATE_AT))
    tl.keys("plateBtn", "scale", (935, 1, "sineInOut"), (965, 1.12, "sineInOut"), (995, 1))
    tl.keys("plate/ring", "opacity", (935, 255, "sineInOut"), (965, 110, "sineInOut"), (995, 255),
            (996, 255), (1015, 0))
    petals = []
    for k in range(8):
        angle = k * 45
        petals.append(sprite(f"petals{k + 1}", V + "petal.png", (50 + 24 * math.cos(math.radians(angle)), 50 + 24 * math.sin(math.radians(angle))),
                             rotation=-angle, visible=False))
    return [
        sprite("plateSplash", V + "platePanel.png", (480, 360), visible=False),
        sprite("plateBtn", V + "plate.png", PLATE_HOME, visible=False),
        node("plate", PLATE_AT, anchor=(0.5, 0.5), size=(100, 100), visible=False, children=[
            sprite("ring", V + "plateRing.png", (50, 50)),
            *petals,
        ]),
        sprite("petalsBtn", V + "petalBasket.png", (690, 290), visible=False),
    ]


def petal_table(tl):
    """table: the table with the plate of petals pops up, and petals fall along the aisle."""
    tl.anim("table", 1025, 1090)
    tl.keys("table", "scale", (0, 0), (1030, 0, "backOut"), (1060, 1))
    fallen = []
    for i, (x, y, rot) in enumerate(AISLE_PETALS):
        track = f"aislePetals/p{i}"
        fallen.append(sprite(f"p{i}", V + "petal.png", (x, y), rotation=rot, visible=False))
        drop = 1030 + 3 * i
        tl.keys(track, "visible", (0, False), (drop, True))
        tl.keys(track, "position", (drop, (x + 30, y + 260), "cubicOut"), (drop + 30, (x, y)))
        tl.keys(track, "rotation", (drop, rot - 200), (drop + 30, rot))
    return sprite("table", V + "table.png", (640, 300), scale=0, visible=False), node("aislePetals", children=fallen)


def gates(tl):
    """gridOut1 pops the entrance gates up at the end."""
    tl.anim("gridOut1", 1240, 1300)
    spots = [("gate1", "gatePillar", (45, 300), False, 1250), ("gate2", "gatePillar", (915, 300), True, 1256),
             ("gate3", "gateTop", (480, 600), False, 1262)]
    nodes = []
    for name, picture, at, flip, pop in spots:
        nodes.append(sprite(name, V + picture + ".png", at, scale=0, flipX=flip))
        tl.keys(name, "scale", (0, 0), (pop, 0, "backOut"), (pop + 28, 1))
    return nodes


def picker():
    """The picker panel: the game adds the 24 small cards to it."""
    return sprite("grid", V + "gridPanel.png", (765, 330), visible=False, children=[
        sprite("up", V + "up.png", (62.5, 412)),
        sprite("down", V + "down.png", (62.5, 34)),
    ])


def drop_places():
    nodes = []
    for c, (at, picture) in enumerate(RUB):
        nodes.append(sprite(f"rubDum{c}", V + picture + ".png", at, visible=False))
    for c, ((at, _), top) in enumerate(zip(RUB, RUB_TOPS)):
        # Pointing down at the top edge of its drop place.
        nodes.append(sprite(f"handP{c}", "hand-XS.png", (at[0] - 3.5, top + 53), rotation=180,
                            visible=False))
    return nodes


# The drag each waiting thing needs, shown in its hint loop: (hand, loop, from, to). The
# loop's first frame is where a pick pauses the timeline, so the hand is hidden there and
# the code's hand takes over while the thing is held.
DRAG_HINTS = [
    ("dragHint1", (210, 270), FLOWER_BUTTONS[0], (546, 430)),
    ("dragHint2", (360, 420), FLOWER_BUTTONS[1], (546, 430)),
    ("dragHint3", (470, 530), FLOWER_BUTTONS[2], (546, 430)),
    ("dragHintMusic1", (680, 740), MUSIC_HOME[0], MUSIC_SPOT),
    ("dragHintMusic2", (815, 870), MUSIC_HOME[1], MUSIC_SPOT),
    ("dragHintPlate", (935, 995), PLATE_HOME, PLATE_AT),
]
FINGER_TIP = 50  # the hand picture's fingertip is this far above its middle


def drag_hints(tl):
    """A hand that presses on the thing, carries it to where it goes and lets go, once a loop."""
    hands = []
    for name, (start, end), (fx, fy), (tx, ty) in DRAG_HINTS:
        a, b = (fx, fy - FINGER_TIP), (tx, ty - FINGER_TIP)
        tl.keys(name, "visible", (0, False), (start + 1, True), (end - 1, False))
        tl.keys(name, "opacity", (start, 0), (start + 6, 255), (end - 8, 255), (end - 2, 0))
        tl.keys(name, "position", (start, a), (start + 12, a, "sineInOut"), (end - 14, b), (end, b))
        tl.keys(name, "scale", (start, 1), (start + 8, 0.85), (end - 14, 0.85), (end - 8, 1), (end, 1))
        hands.append(sprite(name, "hand-XS.png", a, visible=False))
    return hands


def venue():
    tl = Timeline()
    tl.anim("grid1In", 0, 60).anim("gridOut", 1100, 1160).anim("gridBlink", 1170, 1230)
    table, aisle = petal_table(tl)
    children = [
        sprite("bg", V + "bg.png", (480, 320)),
        sprite("curtain1", "Decoration/item_3/1.png", (470, 455), visible=False),
        sprite("arch", V + "arch.png", (470, 460)),
        sprite("bg4", V + "garland.png", (470, 463), visible=False),
        sprite("downCarpet", "Decoration/item_2/1.png", (470, 145), visible=False),
        *[sprite(f"vase{i + 1}", V + "vase.png", at, visible=False) for i, at in enumerate(VASES)],
        sprite("guestBook", V + "guestBook.png", (300, 300), visible=False),
        table,
        aisle,
        *music(tl),
        sprite("sideFlower", "Decoration/item_1/1.png", (131, 160), visible=False),
        sprite("sideFlower1", "Decoration/item_1/1.png", (829, 160), visible=False, flipX=True),
        sprite("curtain2", "Decoration/curtain2/1.png", (480, 585), visible=False),
        *gates(tl),
        instance("bird", "Level3Birds.csb", (0, 0), (960, 640)),
        instance("Girl", "Level3Girl.csb", (450, 250), GIRL_SIZE, anchor=(0.5, 0), scale=0.22),
        *step_buttons(tl),
        *category_buttons(tl),
        sprite("doneBtn", V + "done.png", (905, 62), visible=False),
        *book(tl),
        *flowers(tl),
        *plate(tl),
        *drag_hints(tl),
        picker(),
        *drop_places(),
        sprite("selecItem", "Decoration/item_0/small/1.png", (800, 300), visible=False),
        sprite("moreApps", V + "moreApps.png", (880, 600), scale=0),
    ]
    write("scenes/Level3.csb", Layout(node("root", children=children), tl))


# ---- the girl ----

GIRL_SIZE = (400, 880)
GIRL_SCALE = 2.2  # her parts are drawn small; the venue shows her at 0.22 to 0.3 of this file
ARM_REST = (-12, 12)


def girl():
    """breathing: she breathes; ani: she waves and hops. The two key different nodes."""
    tl = Timeline()
    tl.anim("breathing", 0, 180).anim("ani", 200, 380)
    tl.keys("girl/jump/body", "scale", (0, (1, 1), "sineInOut"), (90, (1.025, 1.04), "sineInOut"), (180, (1, 1)))
    tl.keys("girl/jump", "position", (200, (0, 0), "cubicOut"), (215, (0, 16), "cubicIn"), (230, (0, 0)),
            (330, (0, 0), "cubicOut"), (345, (0, 12), "cubicIn"), (360, (0, 0)), (380, (0, 0)))
    tl.keys("girl/jump/body/armR", "rotation", (200, ARM_REST[1], "cubicOut"), (220, -150, "sineInOut"),
            (240, -115, "sineInOut"), (260, -150, "sineInOut"), (280, -115, "sineInOut"), (300, -150, "sineInOut"),
            (330, ARM_REST[1]), (380, ARM_REST[1]))
    tl.keys("girl/jump/body/head", "rotation", (200, 0, "sineInOut"), (240, 8, "sineInOut"), (290, -6, "sineInOut"),
            (340, 4, "sineInOut"), (380, 0))
    body = node("body", children=[
        sprite("armL", V + "girlArm.png", (-30, 172), anchor=(0.5, 0.9), rotation=ARM_REST[0]),
        sprite("armR", V + "girlArm.png", (30, 172), anchor=(0.5, 0.9), rotation=ARM_REST[1]),
        sprite("dress", V + "girlDress.png", (0, 0), anchor=(0.5, 0)),
        sprite("head", V + "girlHead.png", (0, 190), anchor=(0.5, 0.1)),
    ])
    root = node("root", children=[node("girl", (GIRL_SIZE[0] / 2, 0), scale=GIRL_SCALE,
                                       children=[node("jump", children=[body])])])
    write("scenes/Level3Girl.csb", Layout(root, tl, size=GIRL_SIZE))


# ---- the doves ----

FLY_END = 599  # ten seconds


def birds():
    """fly: two doves cross the sky, flapping; both out of sight at the start and the end."""
    tl = Timeline()
    tl.anim("fly", 0, FLY_END)
    flights = [("dove1", "dove", 20, 380, 560, 16, 1.0), ("dove2", "dovePink", 260, FLY_END, 600, 10, 0.8)]
    doves = []
    for name, picture, first, last, y, wobble, scale in flights:
        doves.append(sprite(name, f"{V}{picture}Up.png", (-60, y), scale=scale))
        keys, steps = [], 8
        for i in range(steps + 1):
            f = first + (last - first) * i / steps
            keys.append((round(f), (-60 + 1080 * i / steps, y + wobble * (1 if i % 2 else -1)), "sineInOut"))
        tl.keys(name, "position", (0, (-60, y)), *keys)
        flaps = [(f, f"{V}{picture}{'Up' if (f // 10) % 2 == 0 else 'Down'}.png") for f in range(0, FLY_END + 1, 10)]
        tl.keys(name, "picture", *flaps)
    write("scenes/Level3Birds.csb", Layout(node("root", children=doves), tl))


LAYOUTS = {
    "scenes/Level3.csb": lambda out: venue(),
    "scenes/Level3Girl.csb": lambda out: girl(),
    "scenes/Level3Birds.csb": lambda out: birds(),
}
