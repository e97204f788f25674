"""Sounds of the tailor shop: the girl's and the tailor's lines, cheers, and the tools
(chalk, scissors, sewing machine, cloth, shower, iron, card machine, receipt printer).
Tool sounds loop while the tool works, so each is an even piece without a fade at its ends.
The shower, the iron and the till are made from recordings (wedlib/samples.py)."""
import math
import random

from wedlib import audio, foley, loudness, samples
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
    """Snip, snip: the tailor's shears cutting cloth, twice in a 0.62 s loop."""
    track = audio.Track(0.62, wrap=True)
    track.add(0.0, foley.snip(1))
    track.add(0.31, foley.snip(2, gain=0.5))
    wav = audio.tmp("snip.wav")
    track.write(wav)
    # Steel on cloth is bright but not hissing: little above 9 kHz.
    finish([wav], out, "lowpass", 9000)


def machine(out):
    """The sewing machine: the needle's clatter, 14 stitches a second, each a
    metal tick and a knock of the needle bar, over the motor's hum (a 1 s loop)."""
    track = audio.Track(1.0, wrap=True)
    foley.motor(track, 110, 12, 0.01, 1.0, gain=0.12, peak_hz=700)
    rng = random.Random(14)
    for k in range(14):
        at = k / 14
        track.add(at, foley.knock([(2900, 0.5), (4300, 0.3)], 0.004, rng.uniform(0.3, 0.4), seed=k))
        track.add(at + 0.02, foley.knock([(260, 1.0), (610, 0.5)], 0.012, rng.uniform(0.35, 0.45), seed=50 + k))
    wav, ready = audio.tmp("machine.wav"), audio.tmp("machine-ready.wav")
    track.write(wav)
    foley.seamless(wav, ready, 1.0, "lowpass", 8000)
    finish([ready], out)


def cloth_move(out):
    # Cloth sliding under the needle: a soft rustle that swells and fades.
    finish([synth("rustle", 1.5, "pinknoise", "bandpass", 1800, "1q", "tremolo", 2, 70)], out)


def hand_shower(out):
    """Water spraying on cloth: a recorded hiss of water on hot stones, its
    loudest moment past, with droplets pattering through it (a 2 s loop)."""
    shaped = audio.tmp("spray-shaped.wav")
    audio.sox(samples.path("ambi_sauna"), shaped, "remix", "-", "highpass", 700, "lowpass", 9000, "trim", 0, 6)
    water = samples.loop(loudness.read(shaped), 2.5, 2.0)
    drops = audio.Track(2.0, wrap=True)
    foley.bubbles(drops, 90, 1500, 5000, seed=8, gain=0.25)
    ready = audio.tmp("spray-ready.wav")
    loudness.write([w + d for w, d in zip(water, drops.buf)], ready)
    finish([ready], out)


def iron(out):
    """The iron's steam: the hiss of water on hot stones (recorded), from its
    strong first seconds, a little brighter (a 2 s loop)."""
    bright = audio.tmp("iron-bright.wav")
    audio.sox(samples.path("ambi_sauna"), bright, "remix", "-", "highpass", 400, "trim", 0, 4)
    ready = audio.tmp("iron-ready.wav")
    loudness.write(samples.loop(loudness.read(bright), 0.6, 2.0), ready)
    finish([ready], out)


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
    """The receipt printer: its feed motor's whine stepping the paper on, 24 steps a second (a 1 s loop)."""
    track = audio.Track(1.0, wrap=True)
    foley.motor(track, 440, 10, 0.0, 1.0, gain=0.25, peak_hz=1800)
    for i in range(track.n):  # each step a little push of the motor
        track.buf[i] *= 0.55 + 0.45 * abs(math.sin(math.pi * 24 * i / audio.RATE))
    for k in range(24):
        track.add(k / 24, foley.knock([(1800, 0.4)], 0.003, 0.15, seed=k))
    wav, ready = audio.tmp("printer.wav"), audio.tmp("printer-ready.wav")
    track.write(wav)
    foley.seamless(wav, ready, 1.0, "lowpass", 7000)
    finish([ready], out)


def drag_money(out):
    """Ka-ching: a cash register's drawer and bell (recorded), the bell let ring out."""
    finish([samples.path("perc_till")], out, "trim", 0, 1.6, "fade", "q", 0, 1.6, 0.5)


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
