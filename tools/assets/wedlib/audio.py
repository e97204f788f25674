"""Sound making: a tiny note synthesiser, sox for effects, and the finishing every
shipped sound goes through: brought to its loudness (wedlib/loudness.py) and encoded
by lame as a mono 44.1 kHz MP3.

44.1 kHz (MPEG-1) because there lame's header records the encoder's delay and
padding and the game's decoder (libmpg123, under SDL_mixer) cuts them: the sound
starts on its first sample and a loop joins without a gap. At 22.05 kHz
(MPEG-2) every sound started some 50 ms late and the music had a 50 ms hole
at each loop."""
import math
import os
import subprocess
import wave
import array

from . import loudness, paths

RATE = 44100

# Loudness targets (LUFS) and the true-peak ceiling (dBTP) of every shipped sound.
VOICE, EFFECT, MUSIC = -16.0, -19.0, -23.0
PEAK = -1.0


def midi(name):
    """'C5' -> 72, 'F#4' -> 66."""
    base = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}[name[0]]
    sharp = 1 if len(name) > 2 and name[1] == "#" else 0
    return 12 * (int(name[-1]) + 1) + base + sharp


def freq(note):
    return 440.0 * 2 ** ((midi(note) - 69) / 12.0) if isinstance(note, str) else float(note)


class Track:
    """A mono float buffer; with wrap=True notes that run past the end continue at the start,
    so the buffer loops without a seam."""

    def __init__(self, seconds, wrap=False):
        self.n = int(seconds * RATE)
        self.buf = array.array("d", [0.0]) * self.n
        self.wrap = wrap

    def add(self, start_sec, samples, gain=1.0):
        i0 = int(start_sec * RATE)
        buf, n = self.buf, self.n
        for k, v in enumerate(samples):
            i = i0 + k
            if i >= n:
                if not self.wrap:
                    break
                i %= n
            buf[i] += v * gain

    def normalise(self, peak=0.85):
        top = max(abs(v) for v in self.buf) or 1.0
        k = peak / top
        for i in range(self.n):
            self.buf[i] *= k

    def write(self, path):
        pcm = array.array("h", (max(-32767, min(32767, int(v * 32767))) for v in self.buf))
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(pcm.tobytes())


def tone(note, seconds, partials=((1, 1.0), (2, 0.3), (3, 0.1)), decay=3.0, attack=0.005):
    """A plucked tone: harmonics with an exponential decay (music box, marimba-like)."""
    f = freq(note)
    n = int(seconds * RATE)
    two_pi = 2 * math.pi
    ws = [(two_pi * f * m / RATE, a) for m, a in partials if f * m < RATE / 2]
    a_n = max(1, int(attack * RATE))
    out = []
    for i in range(n):
        env = math.exp(-decay * i / RATE) * (i / a_n if i < a_n else 1.0)
        if i > n - 200:  # no click at the cut
            env *= (n - i) / 200.0
        out.append(env * sum(a * math.sin(w * i) for w, a in ws))
    return out


def bell(note, seconds=1.2, decay=3.5):
    """A bell: slightly inharmonic partials that ring."""
    return tone(note, seconds, ((1, 1.0), (2.01, 0.5), (3.02, 0.25), (4.17, 0.15), (5.43, 0.08)), decay)


def tmp(name):
    os.makedirs(paths.CACHE, exist_ok=True)
    return os.path.join(paths.CACHE, name)


def sox(*args):
    """sox with repeatable random numbers (-R) so dithering and noise are the same every run."""
    subprocess.run(["sox", "-R", "-V1", *map(str, args)], check=True)


def encode(wav, relpath, target, quality=5):
    """MP3 under assets/ at `target` LUFS: mono, 44.1 kHz, lame's VBR `quality`
    (0 best .. 9 smallest). Checks the encoded file meets its loudness and peak."""
    samples = loudness.read(wav)
    ceiling, aim = PEAK - 0.5, target
    for _ in range(5):
        ready = tmp("encode-in.wav")
        loudness.write(loudness.normalise(samples, aim, ceiling), ready)
        # At the lower qualities lame would pick a lower rate of its own (32 kHz at 7): the game's
        # decoder would then play a loop a few frames short, so the rate is held.
        subprocess.run(["lame", "--quiet", "-m", "m", "-V", str(quality), "--noreplaygain", "--resample", "44.1",
                        ready, paths.out(relpath)], check=True)
        decoded = loudness.read(paths.out(relpath))
        lufs, tp = loudness.measure(decoded)
        if tp <= PEAK and abs(lufs - target) <= 0.2:
            break
        # The encoder drops what lies above its cut-off (hiss counts in loudness) and its ripple lifts peaks.
        aim = max(target - 2, min(target + 2, aim + target - lufs))
        if tp > PEAK:
            ceiling -= tp - PEAK + 0.1
    assert tp <= PEAK and abs(lufs - target) <= 0.5, f"{relpath}: {lufs:.1f} LUFS, {tp:.1f} dBTP (target {target})"
    MEASURED[relpath] = (lufs, tp, KINDS[target], len(decoded))


KINDS = {VOICE: "voice", EFFECT: "effect", MUSIC: "music"}
# What encode measured of each file this run: relpath -> (LUFS, dBTP, kind, frames).
MEASURED = {}
