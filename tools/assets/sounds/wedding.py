"""Level 5's sounds: the pen scratching on the register (a loop), the fanfare of
the cake table, munching, the ring's magic and the guests' happy voices."""
import math
import random

from wedlib import audio, foley
from sounds.effects import notes, finish
from sounds.voices import say


def pencil(out):
    """Quick scratchy strokes, about six a second, in a 2 s buffer that loops without a seam."""
    seconds, strokes = 2.0, 12
    track = audio.Track(seconds, wrap=True)
    rng = random.Random(5)
    for k in range(strokes):
        n = int(rng.uniform(0.09, 0.15) * audio.RATE)
        samples, prev = [], 0.0
        for i in range(n):
            env = math.sin(math.pi * i / n) ** 0.6
            # Rough paper: crackly noise, a little smoothed, with fast grain.
            prev = 0.45 * prev + 0.55 * rng.uniform(-1, 1)
            grain = 0.6 + 0.4 * math.sin(2 * math.pi * 90 * i / audio.RATE)
            samples.append(prev * env * grain)
        # A little unevenness in time, but the loop starts on its first stroke.
        late = rng.uniform(0, 0.03) if k else 0.0
        track.add(k * seconds / strokes + late, samples, rng.uniform(0.6, 1.0))
    track.normalise(0.5)
    wav = audio.tmp("wedding-pencil.wav")
    track.write(wav)
    # Straight into the encoder: the end must run into the start.
    audio.encode(wav, out, audio.EFFECT)


def table_fanfare(out):
    """Here comes the cake: a bright little fanfare with a ringing top."""
    seq = [(0.0, "C5"), (0.12, "E5"), (0.24, "G5"), (0.4, "C6"), (0.4, "E6"), (0.62, "G6")]
    wav = notes("wedding-fanfare", seq, 1.8, lambda n: audio.tone(n, 1.2, ((1, 1.0), (2, 0.5), (3, 0.35), (4, 0.2)),
                                                                  decay=2.2), 0.35)
    finish([wav], out, "reverb", 25)


def munch(out):
    """Three bites of cake: each a quick crunch of crumbs over the soft knock of
    the jaw, the later ones softer as the cake is chewed."""
    track = audio.Track(0.75)
    for k in range(3):
        bite = audio.Track(0.16)
        foley.grains(bite, 2500, seed=20 + k, length=0.002, gain=0.5 - 0.1 * k)
        # The crunch swells and dies within the bite.
        for i in range(bite.n):
            bite.buf[i] *= math.sin(math.pi * i / bite.n) ** 2
        track.add(k * 0.24, bite.buf)
        track.add(k * 0.24, foley.knock([(120, 1.0), (260, 0.4)], 0.025, 0.5, seed=k))
    wav = audio.tmp("munch.wav")
    track.write(wav)
    finish([wav], out, "lowpass", 3500)


def wear_ring(out):
    """Magic: a sweep of bells rising, then a shimmer that rings out."""
    seq = [(i * 0.06, n) for i, n in enumerate(["C6", "E6", "G6", "B6", "D7", "E7", "G7"])]
    seq += [(0.5, "C7"), (0.5, "E7"), (0.5, "G7")]
    wav = notes("wedding-ring", seq, 2.2, lambda n: audio.bell(n, 1.6, 3.0), 0.35)
    finish([wav], out, "echo", 0.8, 0.7, 90, 0.3, "reverb", 30)


LINES = ["Wow! Wonderful!", "Yay! So lovely!", "Hooray!"]


SOUNDS = {
    "sounds/Pencil Sounds.mp3": pencil,
    "sounds/cake-cutstr.mp3": table_fanfare,
    "sounds/eat1.mp3": munch,
    "sounds/when-wear-ring.mp3": wear_ring,
    **{f"sounds/WeddingExp/{n}.mp3": say(f"sounds/WeddingExp/{n}.mp3", LINES[n]) for n in range(3)},
}
