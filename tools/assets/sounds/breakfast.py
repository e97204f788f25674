"""Sounds of the kitchen: pouring, the mixer, the knife, the stove, things set
down, the finished-step chime and the girl's happy words. The looping ones
(sugar, liquid, mixer, knife, stove) fade in and out softly so their joins
don't click."""
from wedlib import audio
from sounds.effects import synth, finish, notes
from sounds.voices import say


def loop_edges(seconds):
    return ["fade", "q", 0.05, seconds, 0.05]


def sugar_pouring(out):
    # Fine grains hissing down, rustling a little.
    grains = synth("sugar", 3.0, "pinknoise", "highpass", 3000, "tremolo", 17, 60)
    finish([grains], out, "vol", 0.6, *loop_edges(3.0))


def pouring_liquid(out):
    # A gurgling stream: low filtered noise, wobbling.
    stream = synth("liquid", 3.0, "brownnoise", "bandpass", 500, 300, "tremolo", 6, 70)
    finish([stream], out, *loop_edges(3.0))


def grinder(out):
    # The mixer's motor: a buzzing hum with a whirr on top.
    hum = synth("grind-hum", 3.0, "sawtooth", 110, "tremolo", 30, 40, "lowpass", 1200)
    whirr = synth("grind-whirr", 3.0, "pinknoise", "bandpass", 1800, 600, "vol", 0.4)
    both = audio.tmp("grind-mix.wav")
    audio.sox("-m", hum, whirr, both)
    finish([both], out, *loop_edges(3.0))


def knife(out):
    # Chop, chop, chop on the wooden board.
    chop = synth("chop", 0.05, "brownnoise", "fade", "q", 0, 0.05, 0.045, "lowpass", 2500)
    thud = synth("chop-thud", 0.06, "sine", "220:90", "fade", "q", 0, 0.06, 0.05)
    gap = synth("chop-gap", 0.14, "sine", 0, "vol", 0)
    one = audio.tmp("chop-one.wav")
    audio.sox("-m", chop, thud, one)
    finish([one, gap] * 8, out)


def stove(out):
    # Gas flame: a soft roar with small crackles.
    roar = synth("stove-roar", 4.0, "brownnoise", "lowpass", 700, "vol", 0.8)
    crackle = synth("stove-crackle", 4.0, "pinknoise", "highpass", 4000, "tremolo", 11, 90, "vol", 0.3)
    both = audio.tmp("stove-mix.wav")
    audio.sox("-m", roar, crackle, both)
    finish([both], out, *loop_edges(4.0))


def put_down(out):
    # A thing set down on the counter: a soft wooden knock.
    knock = synth("put", 0.12, "sine", "300:140", "fade", "q", 0.002, 0.12, 0.1)
    tap = synth("put-tap", 0.04, "brownnoise", "fade", "q", 0, 0.04, 0.035, "lowpass", 1800)
    both = audio.tmp("put-mix.wav")
    audio.sox("-m", knock, tap, both)
    finish([both], out, "pad", 0, 0.1)


def plop(out):
    # Something soft dropping into the bowl.
    drop = synth("plop", 0.18, "sine", "700:160", "fade", "q", 0.003, 0.18, 0.12)
    finish([drop], out, "reverb", 20, "pad", 0, 0.1)


def completion(out):
    # The finished-step chime: a quick sparkle up to a bright bell.
    seq = [(0.0, "E6"), (0.07, "G6"), (0.14, "B6"), (0.21, "E7")]
    wav = notes("cake-done", seq, 1.2, lambda n: audio.bell(n, 0.9, 4.0), 0.4)
    finish([wav], out, "reverb", 25)


WORDS = ["Yummy!", "So pretty!", "Well done!"]


SOUNDS = {
    "sounds/sugar-pouring.mp3": sugar_pouring,
    "sounds/pouring-liquid.mp3": pouring_liquid,
    "sounds/grander.mp3": grinder,
    "sounds/knife.mp3": knife,
    "sounds/stove-1.mp3": stove,
    "sounds/dragging-items (1).mp3": put_down,
    "sounds/dragging-items (2).mp3": plop,
    "sounds/completion-sound-1.mp3": completion,
    "sounds/cakestart.mp3": say("sounds/cakestart.mp3", "Let's bake a wedding cake!"),
    **{f"sounds/CakeApplyExp/{n}.mp3": say(f"sounds/CakeApplyExp/{n}.mp3", WORDS[n]) for n in range(3)},
}
