"""Level 4, the bride's make-up: the dressing room with the bride in close-up
(makeUp.csb) and the bride herself (makeUp_standingGirl1.csb).

makeUp.csb
    itemsCome  the button column slides in from the right, the five category
               buttons one after another (all in place well before btnAnim,
               which the game starts 0.5 s later and which replaces it)
    btnAnim    loop: the category buttons swell in turn, inviting a tap
makeUp_standingGirl1.csb (run on girl1)
    breathing  loop: shoulders rise and fall, the head sways a little, a blink
    ani        loop of exactly 3.333 s: the happy bride bobs her head, squints
               with joy and blows kisses; it ends in the pose breathing starts from
"""
from art.makeup_face import (GIRL_AT, GIRL_SIZE, CENTRE_BONE, FACE_BONE, FACE_IN_BONE, FACE_WORLD, FACE, FLOWN_SCALE,
                             VEIL_SIZE, VEIL_FACE_Y, HAIR_BACK_SIZE, HAIR_BACK_FACE_Y)
from art.makeup_items import SHADOW_TOP, SHADOW_H, EARRING_H
from wedlib.layout import Layout, Timeline, node, sprite, instance, particle, write

TOOL_REST = (197, 334)  # the game's rest point for a chosen tool
BUTTON_X, BUTTON_OFF_X = 906, 1110
BUTTON_YS = (540, 430, 320, 210, 100)
GRID_AT = (696, 40)
SLOTS_Y = (394, 293, 192, 91)
SLOT_X = 77.29


def face_point(key, sx=1):
    """A feature's place in faceBone coordinates (sx = 0: the height of a pair, on the middle line)."""
    dx, dy = FACE[key]
    return FACE_IN_BONE[0] + sx * dx, FACE_IN_BONE[1] + dy


def world(key, sx=1):
    dx, dy = FACE[key]
    return FACE_WORLD[0] + sx * dx, FACE_WORLD[1] + dy


def area(name, x0, y0, x1, y1):
    """A face area: only its box is used."""
    return node(name, (x0, y0), size=(x1 - x0, y1 - y0))


def areas():
    (elx, ely), (erx, _) = world("eye", -1), world("eye")
    mx, my = world("mouth")
    (clx, cly), (crx, _) = world("cheek", -1), world("cheek")
    (arl, ary), (arr, _) = world("ear", -1), world("ear")
    return [
        area("rect", elx - 46, ely - 44, erx + 46, ely + 46),    # both eyes
        area("rect2", arl - 24, ary - 50, arr + 24, ary + 50),   # the ears (nothing rubs here)
        area("rect3", mx - 48, my - 24, mx + 48, my + 24),       # the lips
        area("rect4", clx - 42, cly - 24, crx + 42, cly + 26),   # both cheeks
    ]


def hint_hands():
    """One per tool, pointing (finger to the left) at its area from the bride's right."""
    eye, mouth, cheek = world("eye"), world("mouth"), world("cheek")
    spots = [(eye[0] + 100, eye[1]), (mouth[0] + 98, mouth[1] - 8), (cheek[0] + 100, cheek[1] - 4)]
    return [sprite(f"handP{i}", "hand-XS.png", at, rotation=-90, visible=False) for i, at in enumerate(spots)]


def make_up():
    tl = Timeline()
    tl.anim("itemsCome", 0, 30).anim("btnAnim", 40, 160)
    tl.keys("buttonGrid", "position", (0, (BUTTON_OFF_X, 320), "backOut"), (16, (BUTTON_X, 320)))
    for j, y in enumerate(BUTTON_YS):
        start = 2 + 3 * j
        tl.keys(f"btn{j}", "position", (start, (BUTTON_OFF_X, y), "backOut"), (start + 12, (BUTTON_X, y)))
        swell = 40 + 20 * j
        tl.keys(f"btn{j}", "scale", (40, 1), (swell, 1, "sineInOut"), (swell + 10, 1.15, "sineInOut"),
                (swell + 20, 1), (160, 1))

    grid = sprite("grid", "makeUp/grid.png", GRID_AT, anchor=(0, 0), visible=False, z=1, children=[
        sprite("up", "makeUp/up.png", (SLOT_X, 490)),
        sprite("down", "makeUp/down.png", (SLOT_X, 22)),
    ])
    tools = [
        sprite("eyeMakeUp", "makeUp/item_0/brush/1.png", TOOL_REST, anchor=(0.5, 0.8), visible=False, z=2),
        sprite("lipStick", "makeUp/item_2/lipstick/1.png", TOOL_REST, anchor=(0.5, 0.8), visible=False, z=2),
        sprite("blushOn", "makeUp/item_3/brush/1.png", TOOL_REST, anchor=(0.5, 0.75), visible=False, z=2),
    ]
    root = node("root", children=[
        sprite("bg", "makeUp/bg.png", (480, 320)),
        instance("girl1", "makeUp_standingGirl1.csb", GIRL_AT, GIRL_SIZE),
        *areas(),
        sprite("buttonGrid", "makeUp/buttonGrid.png", (BUTTON_OFF_X, 320)),
        *[sprite(f"btn{j}", f"makeUp/btn{j}.png", (BUTTON_OFF_X, y)) for j, y in enumerate(BUTTON_YS)],
        grid,
        *tools,
        *hint_hands(),
        particle("shineStar", "particles/makeUpShine.plist", (FACE_WORLD[0], FACE_WORLD[1] + 20), z=4,
                 visible=False),
        # Never shown: the level scales it to 0.
        node("moreApps", (900, 600), size=(60, 60)),
    ])
    write("scenes/makeUp.csb", Layout(root, tl))


BREATH_END = 180
HAPPY_START, HAPPY_END = 190, 390  # 200 frames: 3.333 s


def bride():
    tl = Timeline()
    tl.anim("breathing", 0, BREATH_END).anim("ani", HAPPY_START, HAPPY_END)
    body, head = "centreBone", "centreBone/faceBone"
    face = "centreBone/faceBone/"
    # breathing: slow shoulders, a little sway, one blink.
    tl.keys(body, "scale", (0, 1, "sineInOut"), (90, (1.012, 1.022), "sineInOut"), (BREATH_END, 1))
    tl.keys(head, "rotation", (0, 0, "sineInOut"), (45, 1.5, "sineInOut"), (135, -1.5, "sineInOut"),
            (BREATH_END, 0),
            # ani: the head bobs from side to side, calming down at the end.
            (HAPPY_START, 0, "sineInOut"), (215, -6, "sineInOut"), (240, 6, "sineInOut"), (265, -6, "sineInOut"),
            (290, 6, "sineInOut"), (315, -4, "sineInOut"), (340, 4, "sineInOut"), (365, -2, "sineInOut"),
            (HAPPY_END, 0))
    tl.keys(body, "position", (HAPPY_START, CENTRE_BONE, "sineInOut"),
            *[(HAPPY_START + 25 * k, (CENTRE_BONE[0], CENTRE_BONE[1] + (8 if k % 2 else 0)), "sineInOut")
              for k in range(1, 8)],
            (HAPPY_END, CENTRE_BONE))
    tl.keys(face + "eyelids", "visible", (0, False), (100, True), (106, False),
            (HAPPY_START, False), (210, True), (235, False), (300, True), (325, False))
    # Kisses: the smile gives way to pressed lips twice.
    tl.keys(face + "lips_0", "visible", (HAPPY_START, True), (250, False), (280, True), (335, False), (365, True),
            (HAPPY_END, True))
    tl.keys(face + "lips", "visible", (HAPPY_START, False), (250, True), (280, False), (335, True), (365, False),
            (HAPPY_END, False))

    mouth = face_point("mouth")
    earring_y = face_point("lobe")[1] - EARRING_H / 2 + 4
    face_bone = node("faceBone", FACE_BONE, children=[
        sprite("hairBack", "makeUp/bride/hairBack.png", FACE_IN_BONE,
               anchor=(0.5, 1 - HAIR_BACK_FACE_Y / HAIR_BACK_SIZE[1])),
        sprite("face", "makeUp/bride/face.png", FACE_IN_BONE),
        node("lensBone", face_point("iris", 0), children=[
            sprite("lens", "makeUp/item_4/1.png", (0, 0), scale=FLOWN_SCALE, visible=False),
        ]),
        sprite("eyelids", "makeUp/bride/eyelids.png", face_point("eye", 0), visible=False),
        sprite("shadow", "makeUp/item_0/1.png", (FACE_IN_BONE[0], FACE_IN_BONE[1] + SHADOW_TOP - SHADOW_H / 2),
               opacity=0),
        sprite("blushOn", "makeUp/item_3/1.png", face_point("cheek", 0), opacity=0),
        sprite("lips_0", "makeUp/bride/lipsSmile.png", mouth),
        sprite("lips", "makeUp/bride/lipsKiss.png", mouth, visible=False),
        sprite("lipss", "makeUp/item_2/1.png", mouth, opacity=0),
        sprite("hairFront", "makeUp/bride/hairFront.png", (FACE_IN_BONE[0], FACE_IN_BONE[1] + 177)),
        sprite("earings", "makeUp/item_1/1.png", (face_point("lobe", -1)[0], earring_y), scale=FLOWN_SCALE,
               visible=False),
        sprite("earings_0", "makeUp/item_1/1.png", (face_point("lobe")[0], earring_y), scale=FLOWN_SCALE,
               visible=False),
    ])
    root = node("root", children=[
        node("centreBone", CENTRE_BONE, children=[
            sprite("veil", "makeUp/bride/veil.png", (FACE_BONE[0], FACE_BONE[1] + FACE_IN_BONE[1]),
                   anchor=(0.5, 1 - VEIL_FACE_Y / VEIL_SIZE[1])),
            sprite("shoulders", "makeUp/bride/shoulders.png", (0, 0), anchor=(0.5, 0)),
            face_bone,
        ]),
    ])
    write("scenes/makeUp_standingGirl1.csb", Layout(root, tl, size=GIRL_SIZE))


LAYOUTS = {
    "scenes/makeUp.csb": lambda out: make_up(),
    "scenes/makeUp_standingGirl1.csb": lambda out: bride(),
}
