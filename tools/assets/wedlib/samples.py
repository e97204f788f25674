"""Recordings the effects are made from, and how a recording becomes a loop.

Every recording here comes from Debian's sonic-pi-samples package, where each
was taken from freesound.org and placed in the public domain by its recorder
(CC0 1.0; /usr/share/doc/sonic-pi-samples/copyright names the source of each).
A recording is used only when its source and licence are listed below."""
import array
import math
import os

from . import loudness

FOLDER = "/usr/share/sonic-pi/samples"

# name -> (recorded by, freesound.org sound number, what it is); all CC0 1.0.
SOURCES = {
    "perc_till": ("Zott820", 209578, "a cash register's drawer and bell"),
    "ambi_sauna": ("hullum", 415551, "water thrown on sauna stones: a steam hiss dying away"),
    "vinyl_hiss": ("veezay", 130393, "the crackle of a record"),
    "perc_swoosh": ("hullum", 415580, "a swoosh through the air"),
}


def path(name):
    """The recording's file (sox reads it; loudness.read makes it mono floats at 44.1 kHz)."""
    assert name in SOURCES, f"{name}: no recorded source and licence"
    return os.path.join(FOLDER, name + ".flac")


def cut(samples, start, seconds):
    i = int(start * loudness.RATE)
    return samples[i:i + int(seconds * loudness.RATE)]


def loop(samples, start, seconds, crossfade=0.25):
    """`seconds` of a recording from `start`, made to loop: the piece that follows
    it in the recording fades out over its beginning while that fades in, so its
    end runs on into its start as the recording ran on."""
    rate = loudness.RATE
    n, x = int(seconds * rate), int(crossfade * rate)
    piece = cut(samples, start, seconds + crossfade)
    assert len(piece) == n + x, "the recording is too short for that loop"
    out = array.array("f", piece[:n])
    for i in range(x):
        # Equal-power fades: the noise keeps its level through the join.
        a = math.sin(0.5 * math.pi * i / x)
        out[i] = out[i] * a + piece[n + i] * math.cos(0.5 * math.pi * i / x)
    return out
