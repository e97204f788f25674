"""Level 5, the ceremony: Wedding.csb and the files whose timelines run on its
parts.

Wedding.csb                 the whole level; its root timeline tells the
                            ceremony in order (frames below)
WeddingDressupBackBg.csb    the dressing room (BackBg); BackAni: the mirror twinkles
WeddingBoy_2.csb            the groom being dressed (Boy): Breathing, MainAni0..2
                            (a cheer for a suit, a twirl for a waistcoat, a dance for shoes)
WeddingDressUp.csb          the dress-up controls (DressUpBg): BUttonComing,
                            ButtonAni (the buttons swell in turn, the tick pulses), RemoveButton
WeddingHandindication.csb   the hint hand (DressUpBg/HandPointerBg): HandAni<c>
                            shows the drag of garment kind c from the picker to
                            where it goes, HandEmpty<c> lets it go
WeddingDecoration.csb       the venue (DecoBg): GateOpen, GirlAndBoyCome
WeddingBoy.csb              the groom at the venue: Breathing, MainAni0 (a happy hop)
WeddingGirl.csb             the bride: Breathing, MainAni (she cheers), Eating
Weddingring.csb             the close-up of her hand (RingBg): ringAni0 (the ring
                            glows, a hand shows the way), ringEmpty0, RingDrop

Root timeline of Wedding.csb (frames at 60 a second):
    10-130   BoyMoveOut   the groom walks out, the dressing room fades away
    140-230  BookCome     the register and the pen come up
    240-300  PenAni       loop: the pen wiggles, a hand shows the way to the book
    310-320  PenEmpty     the pen settles in the hand
    330-390  PenRemvoe    book and pen go away
    400-490  TableCome    the cake table comes up, the knife beside it
    500-560  kniefAni     loop: the knife swells, a hand taps it
    570-710  CuttingCake  the knife cuts twice, two pieces appear on plates
    720-780  cakeAni0     loop: piece 0 swells, a hand shows the way to the bride
    790-800  cakeEmpty0
    810-850  Eating0      piece 0 goes in bites
    860-920  cakeAni1     loop: the same for piece 1 and the groom
    930-940  cakeEmpty1
    950-990  Eating1
    1000-1060 RemoveTable the table goes away

Every track starts with a key at frame 0 holding the node's rest state (no
animation starts there, so that key belongs to none), and holds its value
between animations, so a paused frame 0 is the rest pose and
every animation starts from where the story left it. Nodes that the game
drags (pen, cake pieces, ring, garment) are never keyed in position by the
animations that play while they are held.
"""
from art.wedding_groom import (MAIN_BONE, PUPPET_SIZE, SHOULDER, ELBOW, HIP, KNEE, SHOE_AT, HEAD_AT, UPPER_ARM,
                               LOWER_ARM, THIGH, SHIN, SHOE, SHIRT, WAISTCOAT, JACKET, HEAD)
from art.wedding_scene import ARCH, ARCH_OPENING, BOOK, CAKE, HAND, RING_FINGER
from wedlib.layout import Layout, Timeline, node, sprite, instance, write

B = "BoyDressup/"
G = "Wedding/groom/"
S = "Wedding/"
HINT = "hand-XS.png"

# ---- where things are (design units, origin bottom left) ----
BOY_AT = (320, 30)                  # the groom in the dressing room, feet centre
PEN_HOME = (599.18, 77.2)
PEN_AWAY = (599.18, -130)
CAKE_HOME = [(429.55, 284.9), (582.28, 294.83)]
RING_HOME = (266.81, 271.73)
BOOK_AT, BOOK_AWAY = (440, 118), (440, -160)
KNIFE_AT, KNIFE_AWAY = (625, 215), (625, -220)
TABLE_AWAY = (0, -440)
GRID_AT = (700, 60)
BUTTON_X, BUTTON_OFF_X = 900, 1100
BUTTON_YS = (470, 330, 190)
TICK_AT = (600, 96)

# Drop areas on the dressed groom (centre, size), in DressUpBg = screen coordinates.
HIPS = (BOY_AT[0], BOY_AT[1] + MAIN_BONE[1])
APPLY = [((HIPS[0], HIPS[1] + 55), (160, 200)),     # suit: the body
         ((HIPS[0], HIPS[1] + 65), (110, 150)),     # waistcoat: the chest
         ((HIPS[0], HIPS[1] + KNEE[1] + SHOE_AT[1]), (150, 56))]  # shoes: the feet

# The couple at the venue: behind the doors at first, then at the front.
GIRL_SIZE = (220, 420)
GIRL_START, GIRL_END = (440, 300), (235, 55)
BOY_START, BOY_END = (520, 300), (725, 55)
START_SCALE, GIRL_SCALE, BOY_SCALE = 0.42, 1.0, 0.92
# Their mouths, where the cake pieces go (puppet coordinates scaled to the venue).
GIRL_MOUTH = (GIRL_END[0], GIRL_END[1] + 259 * GIRL_SCALE)
BOY_MOUTH = (BOY_END[0], BOY_END[1] + (MAIN_BONE[1] + HEAD_AT[1] - 16 + 50) * BOY_SCALE)

ARCH_BASE = 300
DOOR_X = (480 - ARCH_OPENING[0] / 2, 480 + ARCH_OPENING[0] / 2)
VASES = [(295, 360), (665, 360), (170, 345), (790, 345)]

# The ring close-up: her hand comes in from the right.
HAND_AT = (960 - HAND[0] / 2, 330)
FINGER = (HAND_AT[0] - HAND[0] / 2 + RING_FINGER[0], HAND_AT[1] + HAND[1] / 2 - RING_FINGER[1])

DEFAULTS = {"position": (0, 0), "scale": 1, "rotation": 0, "opacity": 255, "visible": True}


def find(root, path):
    n = root
    for name in path.split("/") if path else []:
        n = next(c for c in n.children if c.name == name)
    return n


class Story:
    """A timeline told in order; see the module's note on rest and hold keys."""

    def __init__(self, root):
        self.tl = Timeline()
        self.root = root
        self.last = {}

    def anim(self, name, start, end):
        self.tl.anim(name, start, end)
        return Segment(self, start, end)

    def keys(self, start, path, prop, *keys):
        key = (path, prop)
        if key not in self.last:
            n = find(self.root, path)
            value = n.props.get(prop, DEFAULTS.get(prop))
            if prop == "position" and value is None:
                value = (0, 0)
            self.tl.keys(path, prop, (0, value))
            self.last[key] = (0, value)
        frame, value = self.last[key]
        if start - 1 > frame:
            self.tl.keys(path, prop, (start - 1, value))
        placed = [(start + k[0],) + tuple(k[1:]) for k in keys]
        self.tl.keys(path, prop, *placed)
        self.last[key] = (placed[-1][0], placed[-1][1])


class Segment:
    def __init__(self, story, start, end):
        self.story, self.start, self.end = story, start, end

    def keys(self, path, prop, *keys):
        assert all(0 <= k[0] <= self.end - self.start for k in keys), (path, prop)
        self.story.keys(self.start, path, prop, *keys)
        return self

    def hint(self, path, frm, to, rotation):
        """A hint hand that slides from one place to another, fading in and out (a loop)."""
        n = self.end - self.start
        self.keys(path, "visible", (0, True))
        self.keys(path, "rotation", (0, rotation))
        self.keys(path, "position", (0, frm, "sineInOut"), (n * 3 // 4, to), (n, to))
        self.keys(path, "opacity", (0, 0), (n // 6, 255), (n * 3 // 4, 255), (n, 0))
        return self

    def tap(self, path, at, rotation):
        """A hint hand tapping on one place (a loop)."""
        n = self.end - self.start
        x, y = at
        self.keys(path, "visible", (0, True))
        self.keys(path, "rotation", (0, rotation))
        self.keys(path, "opacity", (0, 255))
        self.keys(path, "position", (0, at, "sineInOut"), (n // 2, (x - 10, y + 14), "sineInOut"), (n, at))
        return self

    def pulse(self, path, up=1.12):
        n = self.end - self.start
        self.keys(path, "scale", (0, 1, "sineInOut"), (n // 2, up, "sineInOut"), (n, 1))
        return self

    def gone(self, path):
        self.keys(path, "visible", (0, False))
        return self


def steps(frm, to, frames, every=15, bob=8):
    """Walking keys: a straight way with a little bounce at every step."""
    out = []
    n = frames // every
    for k in range(n + 1):
        t = k / n
        x, y = frm[0] + (to[0] - frm[0]) * t, frm[1] + (to[1] - frm[1]) * t
        out.append((k * every, (x, y + (bob if k % 2 else 0))))
    return out


# ---- the groom puppet (WeddingBoy_2.csb and WeddingBoy.csb) ----

def part(name, picture, box, at=(0, 0), **props):
    return sprite(name, picture, at, anchor=(box[2], box[3]), **props)


def puppet(file, dressed):
    """The groom as bones. Dressed: suit 1, waistcoat 1, shoes 1 (the venue's groom)."""
    suit = f"{B}Dressitem/1/" if dressed else None
    limb = {
        "upper": suit + "2.png" if dressed else G + "sleeveUpper.png",
        "lower": suit + "1.png" if dressed else G + "sleeveLower.png",
        "rthigh": suit + "3.png" if dressed else G + "trouserRight1.png",
        "rshin": suit + "4.png" if dressed else G + "trouserRight2.png",
        "lthigh": suit + "5.png" if dressed else G + "trouserLeft1.png",
        "lshin": suit + "6.png" if dressed else G + "trouserLeft2.png",
        "rshoe": B + "Applieditem3/1.png" if dressed else G + "sockRight.png",
        "lshoe": B + "leftShoes/1.png" if dressed else G + "sockLeft.png",
    }

    def leg(side, prefix, thigh_pic, shin_pic, shoe_name, shoe_pic):
        return node(f"{prefix}Bone1", (side * HIP[0], HIP[1]), children=[
            part(f"{prefix}1", thigh_pic, THIGH),
            node(f"{prefix}Bone2", KNEE, children=[
                part(f"{prefix}2", shin_pic, SHIN),
                part(shoe_name, shoe_pic, SHOE, (side * SHOE_AT[0], SHOE_AT[1])),
            ]),
        ])

    def arm_bones(side, prefix):
        return node(f"{prefix}ArmBone1", (side * SHOULDER[0], SHOULDER[1]), rotation=-side * 8, children=[
            part(f"{prefix}Arm1", limb["upper"], UPPER_ARM),
            node(f"{prefix}ArmBone2", ELBOW, children=[part(f"{prefix}Arm2", limb["lower"], LOWER_ARM)]),
        ])

    body = node("BodyBone", (0, 0), children=[
        part("shirt", G + "shirt.png", SHIRT),
        part("node", B + "Applieditem2/1.png", WAISTCOAT, visible=dressed),
        part("coatupper", B + "Applieditem1/1.png", JACKET, visible=dressed),
        arm_bones(-1, "Right"),
        arm_bones(1, "left"),
        part("head", G + "head.png", HEAD, HEAD_AT, children=[
            sprite("joy", G + "joy.png", (HEAD[0] / 2, HEAD[1] / 2), visible=False),
        ]),
    ])
    root = node("root", children=[
        node("MainBone", MAIN_BONE, children=[
            leg(-1, "Rightleg", limb["rthigh"], limb["rshin"], "RightShoes", limb["rshoe"]),
            leg(1, "leftleg", limb["lthigh"], limb["lshin"], "leftShoes", limb["lshoe"]),
            body,
        ]),
    ])

    st = Story(root)
    bone, arms = "MainBone", ("MainBone/BodyBone/RightArmBone1", "MainBone/BodyBone/leftArmBone1")
    joy = "MainBone/BodyBone/head/joy"
    st.anim("Breathing", 10, 130) \
        .keys("MainBone/BodyBone", "scale", (0, 1, "sineInOut"), (60, (1.012, 1.022), "sineInOut"), (120, 1)) \
        .keys("MainBone/BodyBone/head", "rotation", (0, 0, "sineInOut"), (30, 2, "sineInOut"),
              (90, -2, "sineInOut"), (120, 0))
    hop = [(0, MAIN_BONE, "cubicOut"), (14, (MAIN_BONE[0], MAIN_BONE[1] + 26), "cubicIn"), (28, MAIN_BONE, "cubicOut"),
           (42, (MAIN_BONE[0], MAIN_BONE[1] + 16), "cubicIn"), (56, MAIN_BONE), (80, MAIN_BONE)]
    # A suit: arms up, ta-da.
    st.anim("MainAni0", 140, 220) \
        .keys(bone, "position", *hop) \
        .keys(arms[0], "rotation", (0, 8, "backOut"), (16, 140), (58, 140, "sineInOut"), (80, 8)) \
        .keys(arms[1], "rotation", (0, -8, "backOut"), (16, -140), (58, -140, "sineInOut"), (80, -8)) \
        .keys(joy, "visible", (0, True), (78, False))
    if not dressed:
        # A waistcoat: he turns round to show it off.
        st.anim("MainAni1", 230, 310) \
            .keys(bone, "scale", (0, 1, "sineInOut"), (20, (-1, 1), "sineInOut"), (40, 1), (80, 1)) \
            .keys(bone, "position", (0, MAIN_BONE), (40, MAIN_BONE, "cubicOut"),
                  (54, (MAIN_BONE[0], MAIN_BONE[1] + 20), "cubicIn"), (68, MAIN_BONE), (80, MAIN_BONE)) \
            .keys(arms[0], "rotation", (0, 8, "sineInOut"), (40, 30, "sineInOut"), (80, 8)) \
            .keys(arms[1], "rotation", (0, -8, "sineInOut"), (40, -30, "sineInOut"), (80, -8)) \
            .keys(joy, "visible", (0, True), (78, False))
        # Shoes: a little dance, one foot then the other.
        legs = ("MainBone/RightlegBone1", "MainBone/leftlegBone1")
        st.anim("MainAni2", 320, 400) \
            .keys(legs[0], "rotation", (0, 0), (10, 24), (20, 0), (30, 24), (40, 0), (80, 0)) \
            .keys(legs[1], "rotation", (0, 0), (40, 0), (50, -24), (60, 0), (70, -24), (80, 0)) \
            .keys(bone, "position", (0, MAIN_BONE), (10, (MAIN_BONE[0], MAIN_BONE[1] + 8)), (20, MAIN_BONE),
                  (30, (MAIN_BONE[0], MAIN_BONE[1] + 8)), (40, MAIN_BONE), (50, (MAIN_BONE[0], MAIN_BONE[1] + 8)),
                  (60, MAIN_BONE), (70, (MAIN_BONE[0], MAIN_BONE[1] + 8)), (80, MAIN_BONE)) \
            .keys(joy, "visible", (0, True), (78, False))
    write(file, Layout(root, st.tl, size=PUPPET_SIZE))


# ---- the bride (WeddingGirl.csb) ----

def bride():
    root = node("root", children=[
        node("body", (GIRL_SIZE[0] / 2, 0), children=[
            sprite("dress", S + "bride/dress.png", (0, 0), anchor=(0.5, 0)),
            node("neck", (0, 226), children=[
                sprite("head", S + "bride/head.png", (0, 0), anchor=(0.5, 26 / 210), children=[
                    sprite("smile", S + "bride/smile.png", (90, 59), visible=False),
                    sprite("eating", S + "bride/eating.png", (90, 59), visible=False),
                ]),
            ]),
            # In front of the veil, so a raised bouquet shows.
            node("armBoneR", (-44, 204), rotation=10, children=[
                sprite("arm", S + "bride/arm.png", (0, 0), anchor=(0.5, 112 / 124))]),
            node("armBoneL", (44, 204), rotation=-10, children=[
                sprite("arm", S + "bride/armBouquet.png", (0, 0), anchor=(0.5, 112 / 124))]),
        ]),
    ])
    st = Story(root)
    st.anim("Breathing", 10, 130) \
        .keys("body", "scale", (0, 1, "sineInOut"), (60, (1.01, 1.018), "sineInOut"), (120, 1)) \
        .keys("body/neck/head", "rotation", (0, 0, "sineInOut"), (30, -2, "sineInOut"), (90, 2, "sineInOut"),
              (120, 0))
    rest = (GIRL_SIZE[0] / 2, 0)
    up = (rest[0], 22)
    st.anim("MainAni", 140, 220) \
        .keys("body", "position", (0, rest, "cubicOut"), (14, up, "cubicIn"), (28, rest, "cubicOut"),
              (42, (rest[0], 14), "cubicIn"), (56, rest), (80, rest)) \
        .keys("body/armBoneL", "rotation", (0, -10, "backOut"), (16, -150), (58, -150, "sineInOut"), (80, -10)) \
        .keys("body/armBoneR", "rotation", (0, 10, "backOut"), (16, 60), (58, 60, "sineInOut"), (80, 10)) \
        .keys("body/neck/head/smile", "visible", (0, True), (78, False))
    st.anim("Eating", 230, 310) \
        .keys("body/neck", "rotation", (0, 0, "sineInOut"), (10, 6), (30, -4), (50, 6), (70, 0), (80, 0)) \
        .keys("body/neck/head/eating", "visible", (0, True), (66, False)) \
        .keys("body/neck/head/smile", "visible", (0, False), (66, True), (80, False)) \
        .keys("body", "position", (0, rest), (10, (rest[0], 6)), (20, rest), (30, (rest[0], 6)), (40, rest),
              (50, (rest[0], 6)), (60, rest), (80, rest)) \
        .keys("body/armBoneR", "rotation", (0, 10, "sineInOut"), (14, 150), (56, 150, "sineInOut"), (72, 10),
              (80, 10))
    write("scenes/WeddingGirl.csb", Layout(root, st.tl, size=GIRL_SIZE))


# ---- the venue (WeddingDecoration.csb) ----

def decoration():
    ow, oh = ARCH_OPENING
    root = node("root", children=[
        sprite("bg", S + "venue/bg.png", (480, 320)),
        sprite("curtain1", "Decoration/item_3/1.png", (480, 450)),
        sprite("downCarpet", "Decoration/item_2/1.png", (480, 145)),
        # Behind the closed doors until they open; the game brings them to the front to walk out.
        instance("Boy", "WeddingBoy.csb", BOY_START, PUPPET_SIZE, anchor=(0.5, 0), scale=START_SCALE),
        instance("Girl", "WeddingGirl.csb", GIRL_START, GIRL_SIZE, anchor=(0.5, 0), scale=START_SCALE),
        sprite("arch", S + "venue/arch.png", (480, ARCH_BASE + ARCH[1] / 2)),
        sprite("gateLeft", S + "venue/doorLeft.png", (DOOR_X[0], ARCH_BASE), anchor=(0, 0)),
        sprite("gateRight", S + "venue/doorRight.png", (DOOR_X[1], ARCH_BASE), anchor=(1, 0)),
        sprite("curtain2", "Decoration/curtain2/1.png", (480, 585)),
        *[sprite(f"vase{k + 1}", "Decoration/item_0/1.png", at) for k, at in enumerate(VASES)],
        sprite("sideFlower1", "Decoration/item_1/1.png", (880, 150), flipX=True),
        instance("bird", "Level3Birds.csb", (0, 0), (960, 640)),
    ])
    st = Story(root)
    st.anim("GateOpen", 10, 90) \
        .keys("gateLeft", "scale", (0, 1, "cubicInOut"), (60, (0.1, 1)), (80, (0.1, 1))) \
        .keys("gateRight", "scale", (0, 1, "cubicInOut"), (60, (0.1, 1)), (80, (0.1, 1)))
    st.anim("GirlAndBoyCome", 100, 220) \
        .keys("Girl", "position", *steps(GIRL_START, GIRL_END, 120)) \
        .keys("Girl", "scale", (0, START_SCALE), (120, GIRL_SCALE)) \
        .keys("Boy", "position", *steps(BOY_START, BOY_END, 120)) \
        .keys("Boy", "scale", (0, START_SCALE), (120, BOY_SCALE))
    write("scenes/WeddingDecoration.csb", Layout(root, st.tl))


# ---- the dressing room (WeddingDressupBackBg.csb) ----

TWINKLES = [(556, 430), (628, 356), (572, 236)]


def back():
    root = node("root", children=[
        sprite("bg", S + "dressRoom/bg.png", (480, 320)),
        *[sprite(f"twinkle{j}", S + "dressRoom/twinkle.png", at, scale=0.4, opacity=0)
          for j, at in enumerate(TWINKLES)],
    ])
    st = Story(root)
    seg = st.anim("BackAni", 10, 190)
    for j in range(3):
        a = 60 * j
        seg.keys(f"twinkle{j}", "opacity", (0, 0), (a, 0, "sineInOut"), (a + 30, 255, "sineInOut"), (a + 60, 0),
                 (180, 0))
        seg.keys(f"twinkle{j}", "scale", (0, 0.4), (a, 0.4, "sineInOut"), (a + 30, 1.0, "sineInOut"),
                 (a + 60, 0.4), (180, 0.4))
    write("scenes/WeddingDressupBackBg.csb", Layout(root, st.tl))


# ---- the dress-up controls (WeddingDressUp.csb, WeddingHandindication.csb) ----

def dress_up():
    root = node("root", children=[
        sprite("grid", S + "dressUp/grid.png", GRID_AT, anchor=(0, 0), visible=False, children=[
            sprite("girdbtn2", S + "dressUp/up.png", (74, 490)),
            sprite("girdbtn1", S + "dressUp/down.png", (74, 32)),
        ]),
        sprite("btn0", S + "dressUp/btnSuit.png", (BUTTON_OFF_X, BUTTON_YS[0])),
        sprite("btn1", S + "dressUp/btnVest.png", (BUTTON_OFF_X, BUTTON_YS[1])),
        sprite("btn2", S + "dressUp/btnShoes.png", (BUTTON_OFF_X, BUTTON_YS[2])),
        sprite("tickbtn", S + "dressUp/tick.png", TICK_AT, visible=False),
        *[node(f"applyitem{c}", at, size=size, anchor=(0.5, 0.5)) for c, (at, size) in enumerate(APPLY)],
        instance("HandPointerBg", "WeddingHandindication.csb", (0, 0), (960, 640)),
        sprite("itemMove", B + "Applieditem1/1.png", (480, 320), visible=False),
    ])
    st = Story(root)
    come = st.anim("BUttonComing", 10, 50)
    for j, y in enumerate(BUTTON_YS):
        come.keys(f"btn{j}", "position", (6 * j, (BUTTON_OFF_X, y), "backOut"), (6 * j + 24, (BUTTON_X, y)),
                  (40, (BUTTON_X, y)))
    ani = st.anim("ButtonAni", 60, 180)
    for j in range(3):
        a = 30 * j
        ani.keys(f"btn{j}", "scale", (0, 1), (a, 1, "sineInOut"), (a + 15, 1.15, "sineInOut"), (a + 30, 1),
                 (120, 1))
    ani.keys("tickbtn", "scale", (0, 1, "sineInOut"), (30, 1.15, "sineInOut"), (60, 1, "sineInOut"),
             (90, 1.15, "sineInOut"), (120, 1))
    out = st.anim("RemoveButton", 190, 230)
    for j, y in enumerate(BUTTON_YS):
        out.keys(f"btn{j}", "position", (4 * j, (BUTTON_X, y), "cubicIn"), (4 * j + 28, (BUTTON_OFF_X, y)),
                 (40, (BUTTON_OFF_X, y)))
    # The picker leaves with them, out of reach of a tap.
    out.keys("grid", "position", (0, GRID_AT, "cubicIn"), (30, (BUTTON_OFF_X + 100, GRID_AT[1])))
    write("scenes/WeddingDressUp.csb", Layout(root, st.tl))


# Where the hint hand lets each garment kind go: (at, rotation); the finger points at the drop area.
HAND_SPOTS = [((412, 248), -35), ((407, 303), -35), ((423, 80), -90)]
# Pointing at the picker's middle, where a garment is taken.
HAND_AT_PICKER = (800, 330)


def hand_indication():
    """HandAni<c>: the drag a garment of kind c needs, shown while one is held: the hand presses
    at the picker, carries it to where it goes, lets go and goes back. HandEmpty<c>: it fades."""
    root = node("root", children=[sprite("hand", HINT, HAND_AT_PICKER, visible=False)])
    st = Story(root)
    for c, (at, rot) in enumerate(HAND_SPOTS):
        start = 10 + 140 * c
        st.anim(f"HandAni{c}", start, start + 110) \
            .keys("hand", "visible", (0, True)) \
            .keys("hand", "opacity", (0, 255)) \
            .keys("hand", "rotation", (0, rot)) \
            .keys("hand", "position", (0, HAND_AT_PICKER), (12, HAND_AT_PICKER, "sineInOut"), (62, at),
                  (82, at, "sineInOut"), (110, HAND_AT_PICKER)) \
            .keys("hand", "scale", (0, 1, "sineInOut"), (10, 0.85), (62, 0.85, "sineInOut"), (72, 1), (110, 1))
        st.anim(f"HandEmpty{c}", start + 120, start + 130) \
            .keys("hand", "opacity", (0, 255), (10, 0)) \
            .keys("hand", "visible", (10, False))
    write("scenes/WeddingHandindication.csb", Layout(root, st.tl))


# ---- the ring close-up (Weddingring.csb) ----

SPARKLES = [(-44, 40), (46, 34), (-36, -40), (40, -44)]


def ring_close_up():
    root = node("root", children=[
        sprite("bg", S + "ring/bg.png", (480, 320)),
        sprite("fingerGlow", S + "ring/glow.png", FINGER, scale=0.6, opacity=0),
        sprite("hand", S + "ring/hand.png", HAND_AT),
        sprite("ringOn", S + "ring/ringOn.png", FINGER, visible=False),
        node("ringdummy", FINGER, size=(40, 34), anchor=(0.5, 0.5)),
        *[sprite(f"sparkle{j}", S + "ring/sparkle.png", (FINGER[0] + dx, FINGER[1] + dy), opacity=0, scale=0.3)
          for j, (dx, dy) in enumerate(SPARKLES)],
        sprite("ring", S + "ring/ring.png", RING_HOME, children=[
            sprite("glow", S + "ring/glow.png", (42, 42), z=-1, opacity=0)]),
        sprite("ringHint", HINT, (RING_HOME[0] + 30, RING_HOME[1] - 70), visible=False),
    ])
    st = Story(root)
    st.anim("ringAni0", 10, 70) \
        .pulse("ring") \
        .keys("ring/glow", "opacity", (0, 60, "sineInOut"), (30, 230, "sineInOut"), (60, 60)) \
        .keys("fingerGlow", "opacity", (0, 0, "sineInOut"), (30, 200, "sineInOut"), (60, 0)) \
        .hint("ringHint", (RING_HOME[0] + 30, RING_HOME[1] - 70), (FINGER[0] + 20, FINGER[1] - 60), -60)
    st.anim("ringEmpty0", 80, 90) \
        .keys("ring", "scale", (0, 1.12), (10, 1)) \
        .keys("ring/glow", "opacity", (0, 230), (10, 0)) \
        .keys("fingerGlow", "opacity", (0, 120), (10, 160)) \
        .gone("ringHint")
    drop = st.anim("RingDrop", 100, 160) \
        .keys("ringOn", "visible", (0, True)) \
        .keys("ringOn", "scale", (0, 0.2, "backOut"), (16, 1.3, "sineInOut"), (26, 1)) \
        .keys("fingerGlow", "opacity", (0, 160), (20, 255), (60, 0))
    for j in range(4):
        drop.keys(f"sparkle{j}", "opacity", (0, 0), (10 + 4 * j, 255), (50, 0))
        drop.keys(f"sparkle{j}", "scale", (0, 0.3), (20 + 4 * j, 1.2), (50, 0.5))
    write("scenes/Weddingring.csb", Layout(root, st.tl))


# ---- the level (Wedding.csb) ----

def wedding():
    book_w, book_h = BOOK
    cake_w, cake_h = CAKE
    table_top = 248
    root = node("root", children=[
        instance("DecoBg", "WeddingDecoration.csb", (0, 0), (960, 640)),
        sprite("Book", S + "ceremony/book.png", BOOK_AWAY, children=[
            sprite("text0", S + "ceremony/text0.png", (70, 100), opacity=0),
            sprite("text1", S + "ceremony/text1.png", (180, 130), opacity=0),
            sprite("text2", S + "ceremony/text2.png", (180, 98), opacity=0),
        ]),
        # The pages, where the pen writes.
        node("dummybook", (BOOK_AT[0], BOOK_AT[1] + 24), size=(220, 110), anchor=(0.5, 0.5)),
        sprite("pen", S + "ceremony/pen.png", PEN_AWAY, rotation=20),
        node("cakeTable", TABLE_AWAY, children=[
            sprite("table", S + "ceremony/table.png", (505, table_top + 10 - 85)),
            sprite("cake", S + "ceremony/cake.png", (505, table_top - 10 + cake_h / 2)),
        ]),
        sprite("knief", S + "ceremony/knife.png", KNIFE_AWAY, rotation=-15),
        *[sprite(f"cakeitem{i}", S + "ceremony/piece.png", at, visible=False) for i, at in enumerate(CAKE_HOME)],
        node("cakedummy0", GIRL_MOUTH, size=(100, 90), anchor=(0.5, 0.5)),
        node("cakedummy1", BOY_MOUTH, size=(100, 90), anchor=(0.5, 0.5)),
        *[sprite(name, HINT, (480, -200), visible=False) for name in ("penHint", "knifeHint", "cakeHint0",
                                                                      "cakeHint1")],
        instance("BackBg", "WeddingDressupBackBg.csb", (0, 0), (960, 640)),
        instance("Boy", "WeddingBoy_2.csb", BOY_AT, PUPPET_SIZE, anchor=(0.5, 0)),
        instance("DressUpBg", "WeddingDressUp.csb", (0, 0), (960, 640)),
        # Faded in by the game after the cake.
        instance("RingBg", "Weddingring.csb", (0, 0), (960, 640), opacity=0),
    ])
    st = Story(root)
    st.anim("BoyMoveOut", 10, 130) \
        .keys("Boy", "position", *steps(BOY_AT, (1150, BOY_AT[1]), 90), (120, (1150, BOY_AT[1]))) \
        .keys("BackBg", "opacity", (0, 255), (60, 255, "sineInOut"), (110, 0)) \
        .keys("DressUpBg", "opacity", (0, 255), (60, 255), (110, 0))
    st.anim("BookCome", 140, 230) \
        .keys("Book", "position", (0, BOOK_AWAY, "backOut"), (60, BOOK_AT), (90, BOOK_AT)) \
        .keys("pen", "position", (10, PEN_AWAY, "backOut"), (70, PEN_HOME), (90, PEN_HOME))
    st.anim("PenAni", 240, 300) \
        .pulse("pen") \
        .keys("pen", "rotation", (0, 20, "sineInOut"), (30, 8, "sineInOut"), (60, 20)) \
        .hint("penHint", (PEN_HOME[0] + 20, PEN_HOME[1] - 50), (BOOK_AT[0] + 40, BOOK_AT[1] - 10), -40)
    st.anim("PenEmpty", 310, 320) \
        .keys("pen", "scale", (0, 1.12), (10, 1)) \
        .keys("pen", "rotation", (0, 20)) \
        .gone("penHint")
    st.anim("PenRemvoe", 330, 390) \
        .keys("Book", "position", (0, BOOK_AT, "cubicIn"), (50, BOOK_AWAY), (60, BOOK_AWAY)) \
        .keys("pen", "position", (0, PEN_HOME, "cubicIn"), (50, PEN_AWAY), (60, PEN_AWAY))
    st.anim("TableCome", 400, 490) \
        .keys("cakeTable", "position", (0, TABLE_AWAY, "backOut"), (60, (0, 0)), (90, (0, 0))) \
        .keys("knief", "position", (10, KNIFE_AWAY, "backOut"), (70, KNIFE_AT), (90, KNIFE_AT))
    st.anim("kniefAni", 500, 560) \
        .pulse("knief", 1.15) \
        .tap("knifeHint", (KNIFE_AT[0] + 40, KNIFE_AT[1] - 70), -30)
    cake_top = table_top - 10 + cake_h
    above, cut = (505, cake_top + 90), (505, cake_top - 10)
    seg = st.anim("CuttingCake", 570, 710) \
        .gone("knifeHint") \
        .keys("knief", "scale", (0, 1)) \
        .keys("knief", "position", (0, KNIFE_AT, "sineInOut"), (30, above), (45, above, "cubicIn"), (60, cut),
              (75, above, "cubicIn"), (90, cut), (105, above, "sineInOut"), (140, KNIFE_AT)) \
        .keys("knief", "rotation", (0, -15, "sineInOut"), (30, -90), (105, -90, "sineInOut"), (140, -15)) \
        .keys("cakeTable/cake", "picture", (0, S + "ceremony/cake.png"), (62, S + "ceremony/cakeCut.png"))
    for i in range(2):
        at = 95 + 10 * i
        seg.keys(f"cakeitem{i}", "visible", (0, False), (at, True))
        seg.keys(f"cakeitem{i}", "scale", (0, 0), (at, 0, "backOut"), (at + 20, 1), (140, 1))
    mouths = [GIRL_MOUTH, BOY_MOUTH]
    for i in range(2):
        base = 720 + 140 * i
        hx, hy = CAKE_HOME[i]
        mx, my = mouths[i]
        st.anim(f"cakeAni{i}", base, base + 60) \
            .pulse(f"cakeitem{i}") \
            .hint(f"cakeHint{i}", (hx, hy - 60), (mx + (40 if i == 0 else -40), my - 70), -50 if i == 0 else 50)
        st.anim(f"cakeEmpty{i}", base + 70, base + 80) \
            .keys(f"cakeitem{i}", "scale", (0, 1.12), (10, 1)) \
            .gone(f"cakeHint{i}")
        st.anim(f"Eating{i}", base + 90, base + 130) \
            .keys(f"cakeitem{i}", "scale", (0, 1), (8, 0.7), (16, 0.7), (24, 0.4), (32, 0.4), (40, 0)) \
            .keys(f"cakeitem{i}", "visible", (40, False))
    st.anim("RemoveTable", 1000, 1060) \
        .keys("cakeTable", "position", (0, (0, 0), "cubicIn"), (50, TABLE_AWAY), (60, TABLE_AWAY)) \
        .keys("knief", "position", (0, KNIFE_AT, "cubicIn"), (50, KNIFE_AWAY), (60, KNIFE_AWAY))
    write("scenes/Wedding.csb", Layout(root, st.tl))


LAYOUTS = {
    "scenes/Wedding.csb": lambda out: wedding(),
    "scenes/WeddingDressUp.csb": lambda out: dress_up(),
    "scenes/WeddingHandindication.csb": lambda out: hand_indication(),
    "scenes/WeddingDressupBackBg.csb": lambda out: back(),
    "scenes/WeddingBoy_2.csb": lambda out: puppet("scenes/WeddingBoy_2.csb", dressed=False),
    "scenes/WeddingBoy.csb": lambda out: puppet("scenes/WeddingBoy.csb", dressed=True),
    "scenes/WeddingDecoration.csb": lambda out: decoration(),
    "scenes/WeddingGirl.csb": lambda out: bride(),
    "scenes/Weddingring.csb": lambda out: ring_close_up(),
}
