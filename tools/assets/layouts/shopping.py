"""Level 1, the tailor shop: the shop and its root timeline, the girl, the tailor,
his cat, the speech bubble and the sewing machine.

The root timeline tells the whole story in order, one animation after the
other (girlIn at the start, moneyOut at the end). The game also jumps to
frames of it (2540 when the shower is taken, 2590 for the iron, 3310 for the
card) and a jump applies every track, so `Story` writes each track with a key
at frame 0 holding the node's state in the tree, and a hold key just before
each animation holding the state the story has reached: the shop at any frame
looks as the story left it, and every animation starts from there.
"""
from wedlib.layout import Layout, Timeline, node, sprite, instance, particle, write

STEPPED = {"visible", "picture", "z"}
DEFAULTS = {"position": (0, 0), "scale": 1, "rotation": 0, "opacity": 255, "visible": True}


def find(root, path):
    n = root
    for name in path.split("/") if path else []:
        kids = list(n.children) + list(getattr(n, "nested", []))
        n = next(c for c in kids if c.name == name)
    return n


class Story:
    def __init__(self, root, fps=60):
        self.tl = Timeline(fps)
        self.root = root
        self.last = {}  # (path, property) -> (frame, value)
        self.ranges = []

    def anim(self, name, start, end):
        for a, b in self.ranges:
            assert end < a - 1 or start > b + 1, f"{name} overlaps another animation"
        self.ranges.append((start, end))
        self.tl.anim(name, start, end)
        return Segment(self, start, end)

    def _begin(self, path, prop, before):
        key = (path, prop)
        if key not in self.last:
            n = find(self.root, path)
            value = n.props.get(prop, n.props.get("picture") if prop == "picture" else DEFAULTS.get(prop))
            self.tl.keys(path, prop, (0, value))
            self.last[key] = (0, value)
        frame, value = self.last[key]
        if before > frame:
            self.tl.keys(path, prop, (before, value))

    def keys(self, start, path, prop, *keys):
        self._begin(path, prop, start - 1)
        placed = [(start + k[0],) + tuple(k[1:]) for k in keys]
        self.tl.keys(path, prop, *placed)
        self.last[(path, prop)] = (placed[-1][0], placed[-1][1])

    def hold(self, frame, path, prop, value):
        """A key between animations, seen only by a jump to a later frame."""
        self._begin(path, prop, frame - 1)
        self.tl.keys(path, prop, (frame, value))
        self.last[(path, prop)] = (frame, value)


class Segment:
    def __init__(self, story, start, end):
        self.story, self.start, self.end = story, start, end

    def keys(self, path, prop, *keys):
        assert all(0 <= k[0] <= self.end - self.start for k in keys), (path, prop)
        self.story.keys(self.start, path, prop, *keys)
        return self

    def glow(self, tool, up=1.12):
        """A looping invitation: the tool's halo brightens and it swells a little."""
        n = self.end - self.start
        self.keys(f"{tool}/glow", "opacity", (0, 0, "sineInOut"), (n // 2, 230, "sineInOut"), (n, 0))
        self.keys(tool, "scale", (0, 1, "sineInOut"), (n // 2, up, "sineInOut"), (n, 1))
        return self

    def calm(self, tool):
        """Ends a glow where it stopped."""
        return self.keys(f"{tool}/glow", "opacity", (0, 0)).keys(tool, "scale", (0, 1))


# ---------------------------------------------------------------- places (design units)

GIRL = (271, 40)
GIRL_SCALE = 1.1
ON_PODIUM = 20
TAPE_HOME = (455, 180)
CLOTH_AT = (570, 140)
PIECE_AT = (735, 225)
STITCH_AT = (594.39, 173)
MACHINE_AT = (546, 480)
DRESS_AT = (613, 188)
SHOWER_AT = (770, 105)
IRON_AT = (436, 96)
GRID_IN, GRID_OUT = (610, 500), (610, 900)
LOOSE_AT = (803, 374)
TABLE_AT = (563, 335)
ATM_AT = (614, 150)
CARD_AT = (741, 89)
OFF_RIGHT, OFF_LEFT = 1150, -150


def girl_point(x, y):
    """A point of the girl's own drawing (her feet at (0, 0)) in the shop, on the podium."""
    return (GIRL[0] + x * GIRL_SCALE, GIRL[1] + ON_PODIUM + y * GIRL_SCALE)


def tool(name, picture, at, **props):
    return sprite(name, picture, at, children=[
        sprite("glow", "shopping/glow.png", (0, 0), opacity=0, z=-1),
    ], **props)


def cloth(name, which):
    return sprite(name, f"shopping/{which}Cloth0.png", (OFF_RIGHT, CLOTH_AT[1]), children=[
        sprite("lineL", f"shopping/{which}LineL.png", (110, 160), anchor=(0.5, 1), scale=(1, 0)),
        sprite("lineR", f"shopping/{which}LineR.png", (110, 160), anchor=(0.5, 1), scale=(1, 0)),
    ])


def shop_tree(girl_tree):
    girl = instance("girl", "shopping_standingGirl.csb", (OFF_LEFT, GIRL[1]), (170, 540), anchor=(0.5, 0),
                    scale=GIRL_SCALE)
    girl.nested = girl_tree.children
    glow_at = {"chalk": (40, 28), "scissor": (65, 35), "shower": (55, 55), "iron": (65, 45), "card": (52, 34)}

    def glowing(name, picture, at, extra=(), **props):
        # A sprite's children are placed from its bottom left: the halo goes to its middle.
        n = tool(name, picture, at, **props)
        n.children[0].props["position"] = glow_at[name]
        n.add(*extra)
        return n

    root = node("root", children=[
        sprite("bg", "shopping/bg.png", (480, 320)),
        instance("shopkeeper_0", "shopping_shopkeeper_0.csb", (130, 18), (130, 110), anchor=(0.5, 0)),
        sprite("wish", "shopping/wish.png", (125, 555), scale=0, flipX=True, children=[
            sprite("icon", "shopping/sketch.png", (95, 80), scale=0.55),
        ]),
        sprite("podium", "shopping/podium.png", (GIRL[0], GIRL[1] + 8), scale=0),
        girl,
        node("dummyGirl", (271, 330), size=(120, 170), anchor=(0.5, 0.5)),
        sprite("tapeLine1", "shopping/tapeLine.png", girl_point(0, 190), scale=(0, 1)),
        sprite("tapeLine2", "shopping/tapeLine.png", girl_point(0, 240), scale=(0, 1)),
        sprite("tapeLine3", "shopping/tapeLine.png", girl_point(0, 280), scale=(0, 1)),
        sprite("notepad", "shopping/notepad.png", (640, 800), children=[
            sprite(f"tick{i + 1}", "shopping/tick.png", (200, y), scale=0) for i, y in enumerate((118, 78, 38))
        ]),
        instance("shopkeeper", "shopping_shopkeeper.csb", (860, 200), (200, 380), anchor=(0.5, 0)),
        sprite("counter", "shopping/counter.png", (865, 135)),
        instance("popUp1", "popUp.csb", (470, 545), (260, 150), anchor=(0.5, 0.5)),
        sprite("tape", "shopping/tape.png", TAPE_HOME, visible=False),
        cloth("shirtCloth", "shirt"),
        sprite("shirtScrapL", "shopping/shirtScrapL.png", CLOTH_AT, visible=False),
        sprite("shirtScrapR", "shopping/shirtScrapR.png", CLOTH_AT, visible=False),
        cloth("lowerCloth", "lower"),
        sprite("lowerScrapL", "shopping/lowerScrapL.png", CLOTH_AT, visible=False),
        sprite("lowerScrapR", "shopping/lowerScrapR.png", CLOTH_AT, visible=False),
        glowing("chalk", "shopping/chalk.png", (730, 100), visible=False),
        glowing("scissor", "shopping/scissor.png", (OFF_LEFT, 95), visible=False),
        # The machine's little table: it comes and goes with the machine, under the cloth.
        sprite("machineTable", "shopping/machine/stand.png", (MACHINE_AT[0], 900 - 92), anchor=(0.5, 1)),
        sprite("clothStitch3", "shopping/dressPieces.png", STITCH_AT, visible=False, children=[
            sprite("stitch", "shopping/stitch.png", (100, 119), opacity=0),
        ]),
        instance("machine", "shopping_machine.csb", (MACHINE_AT[0], 900), (260, 200), anchor=(0.5, 0.5)),
        node("dummyMachine", (480, 395), size=(120, 70), anchor=(0.5, 0.5)),
        node("zoomin4", (OFF_RIGHT, 0), children=[
            sprite("board", "shopping/board.png", (613, 150)),
            sprite("dress", "shopping/dressWhite.png", DRESS_AT),
            sprite("silvit", "shopping/creases.png", DRESS_AT),
            sprite("clothHead", "clothHead/1.png", DRESS_AT, visible=False),
        ]),
        node("dummyShower", (613, 200), size=(200, 190), anchor=(0.5, 0.5), children=[
            sprite("dust", "shopping/dust.png", (100, 95), visible=False),
        ]),
        particle("steamParticle", "particles/ironSteam.plist", (613, 200)),
        glowing("shower", "shopping/shower.png", (OFF_RIGHT, SHOWER_AT[1]), visible=False, extra=[
            particle("showerParticle", "particles/showerWater.plist", (26, 84)),
        ]),
        glowing("iron", "shopping/iron.png", (OFF_LEFT - 50, IRON_AT[1]), visible=False),
        sprite("bar", "shopping/barFrame.png", (613, 610), children=[
            sprite("bar1", "shopping/barFill.png", (10, 22), anchor=(0, 0.5), scale=(0, 1)),
        ]),
        node("grid", GRID_OUT, children=[
            sprite("panel", "shopping/gridPanel.png", (0, 0)),
            *[sprite(f"hCloth{i + 1}", f"shopping/swatch{i + 1}.png", ((i % 3 - 1) * 112, 44 - (i // 3) * 88))
              for i in range(6)],
        ]),
        sprite("selecCloth", "clothHead/1.png", DRESS_AT, visible=False, scale=0.45),
        sprite("tickBtn", "shopping/tickBtn.png", (440, 330)),
        sprite("cushion", "shopping/cushion.png", (TABLE_AT[0], 300), scale=0),
        node("dummyTable", TABLE_AT, size=(170, 70), anchor=(0.5, 0.5)),
        sprite("shoes", "shopping/shoes.png", LOOSE_AT, visible=False),
        sprite("eaRings", "shopping/earRings.png", LOOSE_AT, visible=False),
        sprite("neckLace", "shopping/neckLace.png", LOOSE_AT, visible=False),
        sprite("atm", "shopping/atm.png", (ATM_AT[0], -200), children=[
            sprite("screen", "shopping/atmPay.png", (62, 102)),
            sprite("receipt", "shopping/receipt.png", (62, 146), anchor=(0.5, 0), scale=(1, 0), z=-1),
        ]),
        node("dummyAtm", ATM_AT, size=(130, 150), anchor=(0.5, 0.5)),
        glowing("card", "shopping/card.png", (CARD_AT[0], -150)),
        node("moreApps", (900, 600), size=(80, 80), anchor=(0.5, 0.5)),
    ])
    return root


# ---------------------------------------------------------------- the story


def shop():
    girl_tree = standing_girl_tree()
    root = shop_tree(girl_tree)
    st = Story(root)

    # The girl walks in with little hops; she shows the drawing of her dream dress.
    st.anim("girlIn", 5, 85).keys("girl", "position", (0, (OFF_LEFT, 40)), (20, (-20, 56), "sineInOut"),
                                   (40, (100, 40), "sineInOut"), (60, (200, 56), "sineInOut"), (80, GIRL))
    wish_up(st.anim("girlBringDress", 90, 170), "shopping/sketch.png", 0.55)

    # The tape comes onto the table and the girl steps onto the podium.
    (st.anim("girlBringTape", 175, 235)
     .keys("wish", "scale", (0, 1, "cubicIn"), (15, 0))
     .keys("girl/body/armL", "rotation", (0, 140, "sineInOut"), (20, 10))
     .keys("podium", "scale", (10, 0, "backOut"), (30, 1))
     .keys("girl", "position", (30, GIRL, "cubicOut"), (42, (GIRL[0], GIRL[1] + 50), "bounceOut"),
           (60, (GIRL[0], GIRL[1] + ON_PODIUM)))
     .keys("tape", "visible", (20, True))
     .keys("tape", "position", (20, (TAPE_HOME[0], -60), "backOut"), (50, TAPE_HOME)))
    st.anim("measurementScreenCome", 240, 290).keys("notepad", "position", (0, (640, 800), "bounceOut"),
                                                    (45, (640, 540)))
    for i, (a, b) in enumerate(((295, 365), (370, 440), (445, 515))):
        (st.anim(f"measure{i + 1}", a, b)
         .keys(f"tapeLine{i + 1}", "scale", (0, (0, 1), "backOut"), (30, (0.72, 1)))
         .keys(f"notepad/tick{i + 1}", "scale", (30, 0, "backOut"), (50, 1)))
    seg = st.anim("measureMentdone", 520, 570)
    for i in range(3):
        seg.keys(f"tapeLine{i + 1}", "scale", (0, (0.72, 1), "cubicIn"), (20, (0, 1)))
    seg.keys("notepad", "position", (10, (640, 540), "cubicIn"), (45, (640, 800)))
    seg.keys("tape", "visible", (0, False))

    # The shirt cloth: two chalk marks, two cuts.
    slide_in(st.anim("shirtClothCome", 575, 625), "shirtCloth")
    chalk_in(st, 575)
    cut_sheet(st, "shirtCloth", "shirt", "chalkAni1", 630, "chalkMove1", 675, "chalkAni2", 800, "chalkMove2", 845)
    scissors_in(st.anim("scissorCome", 970, 1020))
    cut_with_scissors(st, "shirtCloth", "shirt", "scissorAni1", 1025, "scissorMove1", 1070,
                      "scissorAni2", 1195, "scissorMove2", 1240)
    (st.anim("shirtCuttingDone", 1365, 1415)
     .keys("shirtCloth", "position", (0, CLOTH_AT, "cubicInOut"), (40, PIECE_AT))
     .keys("shirtCloth", "scale", (0, 1, "cubicInOut"), (40, 0.55))
     .keys("scissor", "position", (0, (430, 95), "cubicIn"), (35, (OFF_LEFT, 95)))
     .keys("scissor", "visible", (40, False)))

    # The lower-dress cloth: the same again.
    slide_in(st.anim("lowerDressClothCome", 1420, 1470), "lowerCloth")
    cut_sheet(st, "lowerCloth", "lower", "chalkAni3", 1475, "chalkMove3", 1520, "chalkAni4", 1645, "chalkMove4",
              1690)
    scissors_in(st.anim("scissorCome2", 1815, 1865))
    cut_with_scissors(st, "lowerCloth", "lower", "scissorAni3", 1870, "scissorMove3", 1915,
                      "scissorAni4", 2040, "scissorMove4", 2085)
    # Both pieces come together on the table, ready to be sewn.
    (st.anim("lowerDressCuttingDone", 2210, 2260)
     .keys("chalk", "position", (0, (730, 100), "cubicIn"), (30, (OFF_RIGHT, 100)))
     .keys("chalk", "visible", (35, False))
     .keys("scissor", "position", (0, (430, 95), "cubicIn"), (30, (OFF_LEFT, 95)))
     .keys("scissor", "visible", (35, False))
     .keys("shirtCloth", "position", (0, PIECE_AT, "cubicInOut"), (35, (STITCH_AT[0], 228)))
     .keys("shirtCloth", "scale", (0, 0.55, "cubicInOut"), (35, (0.5, 0.6)))
     .keys("lowerCloth", "position", (0, CLOTH_AT, "cubicInOut"), (35, (STITCH_AT[0], 122)))
     .keys("lowerCloth", "scale", (0, 1, "cubicInOut"), (35, (0.85, 0.75)))
     .keys("shirtCloth", "visible", (45, False))
     .keys("lowerCloth", "visible", (45, False))
     .keys("clothStitch3", "visible", (45, True))
     .keys("clothStitch3", "scale", (45, 0.9, "backOut"), (50, 1)))

    # The sewing machine drops in; after sewing it flies off with the cloth.
    stand_in, stand_out = (MACHINE_AT[0], MACHINE_AT[1] - 92), (MACHINE_AT[0], 900 - 92)
    (st.anim("machineCome", 2265, 2325)
     .keys("machine", "position", (0, (MACHINE_AT[0], 900), "bounceOut"), (50, MACHINE_AT))
     .keys("machineTable", "position", (0, stand_out, "bounceOut"), (50, stand_in)))
    (st.anim("machineDone", 2330, 2380)
     .keys("machine", "position", (10, MACHINE_AT, "cubicIn"), (45, (MACHINE_AT[0], 900)))
     .keys("machineTable", "position", (10, stand_in, "cubicIn"), (45, stand_out))
     .keys("clothStitch3", "position", (0, STITCH_AT, "cubicIn"), (35, (DRESS_AT[0], 300)))
     .keys("clothStitch3", "scale", (0, 1, "cubicIn"), (35, 0))
     .keys("clothStitch3", "visible", (40, False)))

    # The ironing board slides in with the sewn dress, dusty and creased; shower and iron wait.
    (st.anim("ironScreencome", 2385, 2445)
     .keys("zoomin4", "position", (0, (OFF_RIGHT, 0), "cubicOut"), (45, (0, 0)))
     .keys("shower", "visible", (0, True))
     .keys("shower", "position", (10, (OFF_RIGHT, SHOWER_AT[1]), "cubicOut"), (55, SHOWER_AT))
     .keys("iron", "visible", (0, True))
     .keys("iron", "position", (10, (OFF_LEFT - 50, IRON_AT[1]), "cubicOut"), (55, IRON_AT))
     .keys("dummyShower/dust", "visible", (45, True)))
    st.anim("showerAni", 2450, 2530).glow("shower")
    # Washed: by the time the iron is taken (frame 2590) the shower has gone.
    st.hold(2542, "shower", "visible", False)
    (st.anim("ironAni", 2545, 2585).glow("iron")
     .keys("dummyShower/dust", "visible", (0, False)))

    # The colour swatches come down from the top, and go again.
    (st.anim("colorGridCome", 2595, 2655)
     .keys("grid", "position", (0, GRID_OUT, "backOut"), (45, GRID_IN))
     .keys("iron", "visible", (0, False)))
    st.anim("gridGo", 2660, 2700).keys("grid", "position", (0, GRID_IN, "cubicIn"), (35, GRID_OUT))
    st.anim("ironScreengo", 2705, 2755).keys("zoomin4", "position", (0, (0, 0), "cubicIn"), (40, (0, -700)))

    # Shoes, earrings, necklace: she wishes for each; the player puts it on the stand; it flies onto her.
    accessory(st, "girlBringShoes", 2760, "shopping/shoes.png", "shoesMove", 2825, "shoes",
              girl_point(0, 14), "girl/body/shoes", first=True)
    accessory(st, "girlBringEarings", 2890, "shopping/earRings.png", "eaRingsMove", 2955, "eaRings",
              girl_point(0, 360), "girl/body/head/earRings")
    accessory(st, "girlBringNeckLace", 3020, "shopping/neckLace.png", "neckLaceMove", 3085, "neckLace",
              girl_point(0, 262), "girl/body/neckLace")

    # The card machine comes; the card glows; into the slot; a receipt prints.
    (st.anim("atmCome", 3150, 3210)
     .keys("cushion", "scale", (0, 1, "cubicIn"), (20, 0))
     .keys("atm", "position", (10, (ATM_AT[0], -200), "backOut"), (50, ATM_AT))
     .keys("card", "position", (20, (CARD_AT[0], -150), "backOut"), (60, CARD_AT)))
    st.anim("cardAni", 3215, 3295).glow("card")
    (st.anim("cardMove", 3315, 3395)
     .keys("card", "position", (0, (ATM_AT[0], 262), "cubicInOut"), (25, (ATM_AT[0], 250)),
           (60, (ATM_AT[0], 205)))
     .keys("card", "rotation", (0, 0, "cubicOut"), (20, 90))
     .keys("card", "visible", (60, False))
     .keys("atm/screen", "picture", (62, "shopping/atmOk.png"))
     .keys("atm", "scale", (60, 1, "sineInOut"), (68, (1.08, 0.94), "sineInOut"), (80, 1)))
    (st.anim("moneyOut", 3400, 3560)
     .keys("atm/receipt", "scale", (0, (1, 0)), (120, (1, 1)))
     .keys("atm", "rotation", (0, 0, "sineInOut"), (20, -3, "sineInOut"), (40, 3, "sineInOut"),
           (60, -3, "sineInOut"), (80, 3, "sineInOut"), (100, 0)))

    write("scenes/shopping.csb", Layout(root, st.tl))


def wish_up(seg, icon, icon_scale=0.8):
    """She raises her hand and a thought cloud shows what she wants."""
    (seg.keys("wish", "scale", (0, 0, "backOut"), (25, 1))
     .keys("wish/icon", "picture", (0, icon))
     .keys("wish/icon", "scale", (0, icon_scale))
     .keys("girl/body/armL", "rotation", (0, 10, "sineInOut"), (20, 140)))


def slide_in(seg, name):
    seg.keys(name, "position", (0, (OFF_RIGHT, CLOTH_AT[1]), "cubicOut"), (40, CLOTH_AT))


def chalk_in(st, start):
    st.keys(start, "chalk", "visible", (10, True))
    st.keys(start, "chalk", "position", (10, (OFF_RIGHT, 100), "cubicOut"), (45, (730, 100)))


def scissors_in(seg):
    (seg.keys("scissor", "visible", (0, True))
     .keys("scissor", "position", (0, (OFF_LEFT, 95), "backOut"), (40, (430, 95))))


def on_sheet(x, y):
    """A point of a sheet's picture (origin top left) on the table."""
    return (CLOTH_AT[0] - 110 + x, CLOTH_AT[1] + 80 - y)


LINES = {"shirt": {"L": ((44, 10), (46, 150)), "R": ((176, 10), (174, 150))},
         "lower": {"L": ((70, 10), (30, 150)), "R": ((150, 10), (190, 150))}}


def cut_sheet(st, name, which, glow1, g1, move1, m1, glow2, g2, move2, m2):
    """Two chalk strokes: the chalk glows, then runs down one side, drawing its dashed line."""
    for glow, g, move, m, side in ((glow1, g1, move1, m1, "L"), (glow2, g2, move2, m2, "R")):
        st.anim(glow, g, g + 40).glow("chalk")
        top, bottom = (on_sheet(*p) for p in LINES[which][side])
        (st.anim(move, m, m + 120).calm("chalk")
         .keys("chalk", "position", (0, (730, 100), "cubicInOut"), (15, (top[0], top[1] - 20)),
               (85, (bottom[0], bottom[1] - 20), "cubicInOut"), (110, (730, 100)))
         .keys("chalk", "rotation", (15, 0, "sineInOut"), (35, -12, "sineInOut"), (55, 12, "sineInOut"),
               (85, 0))
         .keys(f"{name}/line{side}", "scale", (15, (1, 0)), (85, (1, 1))))


def cut_with_scissors(st, name, which, glow1, g1, move1, m1, glow2, g2, move2, m2):
    """Two cuts: the scissors snip down a chalk line and the strip beside it falls off the table."""
    for k, (glow, g, move, m, side) in enumerate(((glow1, g1, move1, m1, "L"), (glow2, g2, move2, m2, "R"))):
        st.anim(glow, g, g + 40).glow("scissor")
        top, bottom = (on_sheet(*p) for p in LINES[which][side])
        snips = [(15 + 10 * i, 90 + (14 if i % 2 else -6), "sineInOut") for i in range(8)]
        seg = (st.anim(move, m, m + 120).calm("scissor")
               .keys("scissor", "position", (0, (430, 95), "cubicInOut"), (15, (top[0], top[1] - 30)),
                     (85, (bottom[0], bottom[1] - 30), "cubicInOut"), (110, (430, 95)))
               .keys("scissor", "rotation", (0, 0, "cubicOut"), *snips, (95, 90, "cubicInOut"), (110, 0))
               .keys(name, "picture", (85, f"shopping/{which}Cloth{k + 1}.png"))
               .keys(f"{name}/line{side}", "visible", (85, False)))
        scrap = f"{which}Scrap{side}"
        fall_x = CLOTH_AT[0] + (-120 if side == "L" else 120)
        (seg.keys(scrap, "visible", (85, True), (115, False))
         .keys(scrap, "position", (85, CLOTH_AT, "cubicIn"), (115, (fall_x, -120)))
         .keys(scrap, "rotation", (85, 0, "cubicIn"), (115, -40 if side == "L" else 40)))


def accessory(st, bring, b, icon, move, m, loose, on_girl, worn, first=False):
    seg = st.anim(bring, b, b + 60)
    wish_up(seg, icon)
    if first:
        seg.keys("cushion", "scale", (20, 0, "backOut"), (50, 1))
    (st.anim(move, m, m + 60)
     .keys(loose, "visible", (0, True), (50, False))
     .keys(loose, "position", (0, (TABLE_AT[0], TABLE_AT[1] + 15), "cubicInOut"), (45, on_girl))
     .keys(loose, "scale", (0, 1, "cubicIn"), (45, 0.35))
     .keys(worn, "visible", (45, True))
     .keys("wish", "scale", (0, 1, "cubicIn"), (15, 0))
     .keys("girl/body/armL", "rotation", (0, 140, "sineInOut"), (20, 10)))


# ---------------------------------------------------------------- the characters


def standing_girl_tree():
    ear = lambda side: sprite(side, "shopping/girl/earRing.png", (62 if side == "right" else -62, 44),
                              scale=0.5)
    return node("root", children=[
        node("body", (85, 0), children=[
            sprite("armL", "shopping/girl/arm.png", (-44, 276), anchor=(0.5, 0.9), rotation=10),
            sprite("dress", "shopping/girl/body.png", (0, 0), anchor=(0.5, 0)),
            sprite("shoes", "shopping/girl/shoes.png", (0, 16), visible=False),
            sprite("armR", "shopping/girl/arm.png", (44, 276), anchor=(0.5, 0.9), rotation=-10),
            sprite("neckLace", "shopping/girl/neckLace.png", (0, 262), visible=False),
            node("head", (0, 290), children=[
                sprite("face", "shopping/girl/head.png", (0, 0), anchor=(0.5, 0.05)),
                sprite("mouth", "shopping/girl/mouth.png", (0, 36), visible=False),
                node("earRings", (0, 0), visible=False, children=[ear("left"), ear("right")]),
            ]),
        ]),
    ])


def standing_girl():
    """breathing: she breathes gently; ani: she talks, tilting her head and lifting a hand.
    (The shop's own timeline raises her other arm and puts on what she is given.)"""
    tl = Timeline()
    tl.anim("breathing", 0, 120).anim("ani", 130, 230)
    tl.keys("body", "scale", (0, (1, 1), "sineInOut"), (60, (1.012, 1.025), "sineInOut"), (120, (1, 1)))
    tl.keys("body/head", "rotation", (0, 0), (129, 0), (130, 0, "sineInOut"), (150, -7, "sineInOut"),
            (175, 6, "sineInOut"), (200, -4, "sineInOut"), (230, 0))
    tl.keys("body/armR", "rotation", (0, -10), (129, -10), (130, -10, "sineInOut"), (160, -70, "sineInOut"),
            (190, -55, "sineInOut"), (230, -10))
    flaps = [(0, False), (129, False)] + [(f, (f - 130) // 10 % 2 == 0) for f in range(130, 221, 10)] + [(225, False)]
    tl.keys("body/head/mouth", "visible", *flaps)
    write("scenes/shopping_standingGirl.csb", Layout(standing_girl_tree(), tl, size=(170, 540)))


# The tailor's left arm (on our right) holds things out to the girl; his head and mouth talk.
ARM_REST = (15, 0, -15)          # upper arm, forearm, hand (the hand keeps what it holds upright)
ARM_LOW = (5, 10, -15)           # reaching under the counter
ARM_OUT = (55, 95, -150)         # held up towards the girl


def arm_keys(tl, start, poses):
    for part, i in (("centreBone/leftArmBone", 0), ("centreBone/leftArmBone/leftArmBone1", 1),
                    ("centreBone/leftArmBone/leftArmBone1/leftHandBone", 2)):
        tl.keys(part, "rotation", *[(start + f, pose[i], "sineInOut") for f, pose in poses])


def shopkeeper():
    """ani: he talks; dressAni1/2: he shows a fabric roll and nods; measureAni: he writes the sizes down;
    shoesAni1, eaRingAni1, neckLaceAni1: he reaches under the counter and lifts the item up;
    shoesAni2, eaRingAni2, neckLaceAni2: he holds it out and nods; breathing: his chest rises."""
    hand = "centreBone/leftArmBone/leftArmBone1/leftHandBone"
    tl = Timeline()
    # Frames the game pauses on: 0 (rest), 270, 510, 635, 870, 1110 (the first frame of an action).
    tl.anim("ani", 10, 90)
    tl.anim("dressAni1", 270, 360).anim("dressAni2", 370, 460)
    tl.anim("measureAni", 510, 600)
    tl.anim("shoesAni1", 635, 730).anim("shoesAni2", 740, 830)
    tl.anim("eaRingAni1", 870, 960).anim("eaRingAni2", 970, 1060)
    tl.anim("neckLaceAni1", 1110, 1200).anim("neckLaceAni2", 1210, 1300)
    tl.anim("breathing", 1400, 1520)

    tl.keys("body", "scale", (0, (1, 1)), (1399, (1, 1)), (1400, (1, 1), "sineInOut"), (1460, (1.02, 1.025), "sineInOut"),
            (1520, (1, 1)))
    # Talking: the head bobs and the mouth opens and shuts.
    head = [(0, 0), (10, 0, "sineInOut"), (30, -6, "sineInOut"), (50, 5, "sineInOut"), (70, -4, "sineInOut"),
            (90, 0)]
    mouth = [(0, False)] + [(f, (f - 10) // 10 % 2 == 0) for f in range(10, 81, 10)] + [(85, False)]
    # Nods in the dialogues.
    for a in (370, 740, 970, 1210):
        head += [(a, 0, "sineInOut"), (a + 20, 8, "sineInOut"), (a + 40, 0, "sineInOut"), (a + 60, 8, "sineInOut"),
                 (a + 80, 0)]
        mouth += [(a + 10, True), (a + 30, False), (a + 50, True), (a + 70, False)]
    head += [(510, 0, "sineInOut"), (555, 10, "sineInOut"), (600, 0)]
    tl.keys("head", "rotation", *head)
    # Talking, he lets the roll or the notepad go and his other arm hang.
    tl.keys("head/mouth", "visible", *mouth)

    # The fabric roll (dress) and the notepad (measuring) in his other hand.
    tl.keys("armR", "rotation", (0, 8), (10, 8, "sineInOut"), (25, 8), (90, 8), (269, 8), (270, 8, "sineInOut"), (300, 130), (340, 130, "sineInOut"),
            (360, 120), (370, 120, "sineInOut"), (420, 8), (509, 8), (510, 60, "sineInOut"), (530, 70, "sineInOut"),
            (555, 60, "sineInOut"), (580, 70, "sineInOut"), (600, 60), (620, 8))
    tl.keys("armR/roll", "visible", (0, False), (10, False), (285, True), (410, False))
    tl.keys("armR/pad", "visible", (0, False), (10, False), (510, True), (620, False))

    # Each item: reach down, come up with it, hold it out.
    tl.keys(f"{hand}/shoes", "visible", (0, False), (680, True), (860, False))
    tl.keys(f"{hand}/earRings", "visible", (0, False), (915, True), (1100, False))
    tl.keys(f"{hand}/neckLace", "visible", (0, False), (1155, True), (1390, False))
    arm = [(0, ARM_REST)]
    for a in (635, 870, 1110):
        arm += [(a - 1, ARM_REST), (a, ARM_REST), (a + 30, ARM_LOW), (a + 45, ARM_LOW), (a + 90, ARM_OUT),
                (a + 105, ARM_OUT), (a + 125, (ARM_OUT[0] + 6, ARM_OUT[1] - 10, ARM_OUT[2] + 4)),
                (a + 145, ARM_OUT), (a + 165, (ARM_OUT[0] + 6, ARM_OUT[1] - 10, ARM_OUT[2] + 4)),
                (a + 190, ARM_OUT)]
    arm += [(1390, ARM_OUT), (1399, ARM_REST)]
    arm_keys(tl, 0, arm)

    in_hand = (0, 12)
    root = node("root", children=[
        sprite("armR", "shopping/keeper/arm.png", (30, 232), anchor=(0.5, 0.88), rotation=8, children=[
            sprite("roll", "shopping/keeper/roll.png", (20, 10), visible=False),
            sprite("pad", "shopping/keeper/pad.png", (24, 8), visible=False),
        ]),
        sprite("body", "shopping/keeper/body.png", (100, 60), anchor=(0.5, 0)),
        node("centreBone", (100, 215), children=[
            node("leftArmBone", (72, 5), rotation=ARM_REST[0], children=[
                sprite("upper", "shopping/keeper/upperArm.png", (0, 0), anchor=(0.5, 0.92)),
                node("leftArmBone1", (0, -62), rotation=ARM_REST[1], children=[
                    sprite("fore", "shopping/keeper/foreArm.png", (0, 0), anchor=(0.5, 0.92)),
                    node("leftHandBone", (0, -54), rotation=ARM_REST[2], children=[
                        sprite("hand", "shopping/keeper/hand.png", (0, 0)),
                        sprite("shoes", "shopping/shoes.png", in_hand, scale=0.8, visible=False),
                        sprite("earRings", "shopping/earRings.png", in_hand, scale=0.8, visible=False),
                        sprite("neckLace", "shopping/neckLace.png", in_hand, scale=0.8, visible=False),
                        sprite("money", "shopping/money.png", in_hand, scale=1.0, visible=False),
                    ]),
                ]),
            ]),
        ]),
        node("head", (100, 258), children=[
            sprite("face", "shopping/keeper/head.png", (0, 0), anchor=(0.5, 0.08)),
            sprite("mouth", "shopping/keeper/mouth.png", (0, 22), visible=False),
        ]),
    ])
    write("scenes/shopping_shopkeeper.csb", Layout(root, tl, size=(200, 380)))


def cat():
    """ani: the tailor's cat in its basket wags its tail, tilts its head and blinks."""
    tl = Timeline()
    tl.anim("ani", 0, 180)
    tl.keys("tail", "rotation", (0, 0, "sineInOut"), (30, -28, "sineInOut"), (60, 0, "sineInOut"),
            (90, -28, "sineInOut"), (120, 0), (180, 0))
    tl.keys("head", "rotation", (0, 0, "sineInOut"), (60, 0, "sineInOut"), (90, 10, "sineInOut"), (130, 10, "sineInOut"),
            (160, 0), (180, 0))
    tl.keys("head/eyes", "visible", (0, False), (140, True), (150, False), (160, True), (168, False))
    root = node("root", children=[
        sprite("tail", "shopping/cat/tail.png", (28, 56), anchor=(0.95, 0.3)),
        sprite("body", "shopping/cat/body.png", (65, 45)),
        node("head", (68, 78), children=[
            sprite("face", "shopping/cat/head.png", (0, 0)),
            sprite("eyes", "shopping/cat/eyesClosed.png", (0, 2), visible=False),
        ]),
    ])
    write("scenes/shopping_shopkeeper_0.csb", Layout(root, tl, size=(130, 110)))


def speech_bubble():
    """popCome: the bubble pops up beside the girl; popGo: it shrinks away."""
    tl = Timeline()
    tl.anim("popCome", 0, 30).anim("popGo", 40, 60)
    tl.keys("popUp", "scale", (0, 0, "backOut"), (24, 1), (40, 1, "cubicIn"), (55, 0))
    tl.keys("popUp", "rotation", (0, -12, "backOut"), (24, 0))
    root = node("root", children=[
        sprite("popUp", "popUp/bubble.png", (130, 75), scale=0, children=[
            sprite("text", "popUp/1.png", (130, 87)),
        ]),
    ])
    write("scenes/popUp.csb", Layout(root, tl, size=(260, 150)))


def sewing_machine():
    """machineAni: the needle goes up and down and the hand wheel turns (frame 2410: the needle up)."""
    tl = Timeline()
    tl.anim("machineAni", 2370, 2430)
    needle = [(0, (55, 45)), (2369, (55, 45))] + [(2370 + 10 * i, (55, 30 if i % 2 else 45)) for i in range(7)]
    tl.keys("needle", "position", *needle)
    tl.keys("wheel", "rotation", (0, 0), (2369, 0), (2370, 0), (2430, 360))
    tl.keys("spool", "scale", (0, (1, 1)), (2369, (1, 1)), (2370, (1, 1), "sineInOut"), (2400, (0.85, 1), "sineInOut"),
            (2430, (1, 1)))
    root = node("root", children=[
        sprite("spool", "shopping/machine/spool.png", (150, 200)),
        sprite("needle", "shopping/machine/needle.png", (55, 45), anchor=(0.5, 1)),
        sprite("body", "shopping/machine/body.png", (130, 100)),
        sprite("wheel", "shopping/machine/wheel.png", (238, 128)),
    ])
    write("scenes/shopping_machine.csb", Layout(root, tl, size=(260, 200)))


LAYOUTS = {
    "scenes/shopping.csb": lambda out: shop(),
    "scenes/shopping_standingGirl.csb": lambda out: standing_girl(),
    "scenes/shopping_shopkeeper.csb": lambda out: shopkeeper(),
    "scenes/shopping_shopkeeper_0.csb": lambda out: cat(),
    "scenes/popUp.csb": lambda out: speech_bubble(),
    "scenes/shopping_machine.csb": lambda out: sewing_machine(),
}
