"""Sounds of the kitchen: pouring, the mixer, the knife, the stove, things set
down, the finished-step chime and the girl's happy words. The looping ones
(sugar, liquid, mixer, knife, stove) are built to run on into their own start."""
import random

from wedlib import audio, foley, loudness, samples
from sounds.effects import synth, finish, notes
from sounds.voices import say


def track_wav(name, track):
    wav = audio.tmp(f"{name}.wav")
    track.write(wav)
    return wav


def sugar_pouring(out):
    """Sugar running out of the bag: thousands of grains ticking, in a bright hiss
    that swells and ebbs as the stream wavers (a 3 s loop)."""
    track = audio.Track(3.0, wrap=True)
    foley.grains(track, 5000, seed=3, gain=0.35, swell=0.35, swell_hz=1 / 1.5)
    ready = audio.tmp("sugar-ready.wav")
    foley.seamless(track_wav("sugar", track), ready, 3.0, "highpass", 1500, "lowpass", 11000)
    finish([ready], out)


def pouring_liquid(out):
    """Milk poured into the bowl: the stream's splash, a broad wavering noise,
    full of the tiny bubbles it drives under (hundreds a second, high and short),
    over the slow gurgle of a few big ones, with the ring of the bowl's hollow
    about 1 kHz (a 3 s loop). (Bubbles alone sounded like a pot boiling.)"""
    track = audio.Track(3.0, wrap=True)
    foley.stream(track, seed=7, gain=0.3)
    foley.bubbles(track, 500, 1500, 5000, seed=5, gain=0.12)
    foley.bubbles(track, 12, 280, 600, seed=6, gain=0.15)
    ready = audio.tmp("liquid-ready.wav")
    foley.seamless(track_wav("liquid", track), ready, 3.0, "highpass", 250, "lowpass", 5000, "lowpass", 5000,
                   "equalizer", 1100, "1.5q", 5)
    finish([ready], out)


def grinder(out):
    """The hand mixer: its motor's buzz with a whine on top, and the beaters
    swishing through the batter ten times a second (a 3 s loop)."""
    track = audio.Track(3.0, wrap=True)
    foley.motor(track, 160, 40, 0.015, 0.7, gain=0.5)
    swish = audio.Track(3.0, wrap=True)
    foley.grains(swish, 6000, seed=9, length=0.003, gain=0.035, swell=0.9, swell_hz=10)
    for i, v in enumerate(swish.buf):
        track.buf[i] += v
    ready = audio.tmp("grind-ready.wav")
    foley.seamless(track_wav("grind", track), ready, 3.0, "lowpass", 6000)
    finish([ready], out)


def knife(out):
    """Chop, chop on the wooden board: the blade's tick and the board's knock,
    a little uneven, six chops in a 1.8 s loop."""
    track = audio.Track(1.8, wrap=True)
    rng = random.Random(4)
    board = [(180, 1.0), (430, 0.6), (790, 0.35), (1350, 0.2)]
    for k in range(6):
        at = k * 0.3 + (rng.uniform(-0.02, 0.02) if k else 0.0)
        track.add(at, foley.knock(board, 0.018, rng.uniform(0.7, 1.0), seed=k))
    finish([track_wav("knife", track)], out)


def stove(out):
    """The gas flame: a recorded steam hiss, darkened into a roar, with a
    record's crackle for the flame's small pops (a 3 s loop; recordings CC0)."""
    dark, bright = audio.tmp("stove-dark.wav"), audio.tmp("stove-bright.wav")
    audio.sox(samples.path("ambi_sauna"), dark, "remix", "-", "lowpass", 900, "lowpass", 900, "gain", 12)
    audio.sox(samples.path("vinyl_hiss"), bright, "remix", "-", "highpass", 1500)
    mixed = audio.tmp("stove-mixed.wav")
    audio.sox("-m", "-v", 1.0, dark, "-v", 0.5, bright, mixed, "trim", 0, 8)
    looped = samples.loop(loudness.read(mixed), 1.0, 3.0)
    ready = audio.tmp("stove-ready.wav")
    loudness.write(looped, ready)
    finish([ready], out)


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
