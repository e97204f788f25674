"""Sounds of the tailor shop: the girl's and the tailor's lines, cheers, and the tools
(chalk, scissors, sewing machine, cloth, shower, iron, card machine, receipt printer).
Tool sounds loop while the tool works, so each is an even piece without a fade at its ends."""
from wedlib import audio
from sounds.effects import synth, finish, notes
from sounds.voices import say, TAILOR


EXPRESSIONS = ["Wow!", "Yay!", "Great!", "Super!", "Hooray!", "Lovely!", "Beautiful!", "Well done!", "Amazing!"]


def pop_come(out):
    # A bubble popping up: a quick rising blip.
    finish([synth("popcome", 0.16, "sine", "300:1400", "fade", "q", 0.005, 0.16, 0.08)], out)


def measurement_done(out):
    # The tape zips back into its case, then a bright ding.
    zipper = synth("zip", 0.35, "pinknoise", "fade", "q", 0.01, 0.35, 0.1, "bandpass", 3000, "1.5q", "tremolo", 40, 80)
    ding = notes("measure-ding", [(0.0, "A6"), (0.08, "E7")], 0.9)
    finish([zipper, ding], out, "reverb", 10)


def chalk(out):
    # Chalk scratching across cloth: short rough strokes.
    stroke = synth("chalk1", 0.25, "brownnoise", "highpass", 1500, "tremolo", 18, 90)
    rest = synth("chalk-gap", 0.1, "sine", 0, "vol", 0)
    finish([stroke, rest, stroke, rest], out, "bandpass", 2500, "2q")


def scissor(out):
    # Snip, snip: two sharp metal clicks with a tiny ring.
    snip = synth("snip", 0.09, "whitenoise", "fade", "q", 0, 0.09, 0.08, "highpass", 3000)
    ring = notes("snip-ring", [(0.0, 2900)], 0.2, lambda n: audio.tone(n, 0.2, decay=25), 0.2)
    gap = synth("snip-gap", 0.22, "sine", 0, "vol", 0)
    finish([snip, ring, gap, snip, ring, gap], out)


def machine(out):
    # The sewing machine: a fast rattle over a motor hum.
    hum = synth("hum", 1.0, "sawtooth", 110, "vol", 0.3, "lowpass", 600)
    rattle = synth("rattle", 1.0, "square", 14, "vol", 0.5, "lowpass", 2500)
    mixed = audio.tmp("machine-mix.wav")
    audio.sox("-m", hum, rattle, mixed)
    finish([mixed], out)


def cloth_move(out):
    # Cloth sliding under the needle: a soft rustle that swells and fades.
    finish([synth("rustle", 1.5, "pinknoise", "bandpass", 1800, "1q", "tremolo", 2, 70)], out)


def hand_shower(out):
    # Water spraying.
    finish([synth("spray", 2.0, "whitenoise", "lowpass", 6000, "highpass", 800, "tremolo", 9, 15)], out)


def iron(out):
    # Steam hissing, with a puff now and then.
    hiss = synth("hiss", 2.0, "whitenoise", "highpass", 3000, "vol", 0.5)
    puff = synth("puff", 2.0, "pinknoise", "lowpass", 900, "tremolo", 1, 95)
    mixed = audio.tmp("iron-mix.wav")
    audio.sox("-m", hiss, puff, mixed)
    finish([mixed], out)


def card_move(out):
    # The card slides into the slot and clicks.
    slide = synth("slide", 0.4, "pinknoise", "fade", "q", 0.02, 0.4, 0.1, "bandpass", 1200, "1q")
    click = synth("slot-click", 0.04, "whitenoise", "fade", "q", 0, 0.04, 0.03, "highpass", 2000)
    finish([slide, click], out)


def atm(out):
    # Beep-beep: the payment is through.
    beep = synth("beep", 0.12, "sine", 1568, "fade", "q", 0.005, 0.12, 0.01)
    gap = synth("beep-gap", 0.08, "sine", 0, "vol", 0)
    finish([beep, gap, beep], out)


def receipt(out):
    # The receipt printer buzzing.
    finish([synth("printer", 1.0, "square", 220, "vol", 0.4, "lowpass", 1500, "tremolo", 24, 60)], out)


def drag_money(out):
    # Ka-ching: a bell and the drawer.
    bell = notes("kaching", [(0.0, "E7"), (0.05, "C7"), (0.05, "G7")], 1.2, gain=0.4)
    drawer = synth("drawer", 0.2, "brownnoise", "fade", "q", 0, 0.2, 0.15, "lowpass", 1500)
    finish([drawer, bell], out, "reverb", 15)


SOUNDS = {
    "sounds/shopping/speaking/start.mp3": say("sounds/shopping/speaking/start.mp3",
                                              "Hello! I am getting married! Please make my wedding dress!"),
    # The tailor: a warm, lower voice.
    "sounds/shopping/sound1.mp3": say("sounds/shopping/sound1.mp3", "Look at this!", TAILOR),
    "sounds/shopping/sound2.mp3": say("sounds/shopping/sound2.mp3", "Here you are!", TAILOR),
    "sounds/popUp/1.mp3": say("sounds/popUp/1.mp3", "So pretty!"),
    "sounds/popUp/2.mp3": say("sounds/popUp/2.mp3", "Yes, please!"),
    "sounds/popUp/3.mp3": say("sounds/popUp/3.mp3", "Thank you!"),
    "sounds/popUpCome.mp3": pop_come,
    "sounds/shopping/measurement-done.mp3": measurement_done,
    "sounds/shopping/chalk.mp3": chalk,
    "sounds/shopping/scissor.mp3": scissor,
    "sounds/shopping/machine.mp3": machine,
    "sounds/shopping/clothMove.mp3": cloth_move,
    "sounds/shopping/hand-shower.mp3": hand_shower,
    "sounds/shopping/iron.mp3": iron,
    "sounds/shopping/cardMove.mp3": card_move,
    "sounds/shopping/atm.mp3": atm,
    "sounds/shopping/receipt.mp3": receipt,
    "sounds/drag-money.mp3": drag_money,
}
for _i in range(9):
    SOUNDS[f"sounds/expressions/{_i}.mp3"] = say(f"sounds/expressions/{_i}.mp3", EXPRESSIONS[_i])
