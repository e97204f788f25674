"""Level 4's sounds: the bride's opening line, the soft brushing loop, the twinkle of a flying item."""
import math
import random

from wedlib import audio
from sounds.effects import notes, finish
from sounds.voices import say


def rubbing(out):
    """Soft brush strokes, four a second, in a 2 s buffer that loops without a seam."""
    seconds, strokes = 2.0, 8
    track = audio.Track(seconds, wrap=True)
    rng = random.Random(11)
    n = int(0.22 * audio.RATE)
    for k in range(strokes):
        # A swish: noise that swells and fades, smoothed into a soft hiss.
        prev, samples = 0.0, []
        for i in range(n):
            env = math.sin(math.pi * i / n) ** 2
            prev = 0.7 * prev + 0.3 * rng.uniform(-1, 1)
            samples.append(prev * env)
        track.add(k * seconds / strokes, samples, 0.9 if k % 2 else 0.7)
    track.normalise(0.6)
    wav = audio.tmp("makeUp-rub.wav")
    track.write(wav)
    # No padding or fades: the end must run straight into the start.
    audio.encode(wav, out, audio.EFFECT)


def twinkle(out):
    """A quick glittering run up, for an item leaving the picker."""
    seq = [(i * 0.05, n) for i, n in enumerate(["E6", "G6", "B6", "E7", "G7", "B7"])]
    wav = notes("makeUp-twinkle", seq, 1.0, lambda n: audio.bell(n, 0.6, 6.0), 0.4)
    finish([wav], out, "echo", 0.8, 0.6, 60, 0.3)


SOUNDS = {
    "sounds/makeUp/speaking/start.mp3": say("sounds/makeUp/speaking/start.mp3",
                                            "Make me pretty! Pick a colour, then rub it on my face."),
    "sounds/makeUp/rubbing-sound.mp3": rubbing,
    "sounds/star-particles-2.mp3": twinkle,
}
