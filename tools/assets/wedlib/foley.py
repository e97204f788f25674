"""Physical-ish synthesis of the kitchen's sounds, where no free recording fits:
liquid from a wavering stream and bubbles, grains from many tiny ticks, a knife from a wooden
board's ringing, a motor from its harmonics. Each makes a wrap-around Track
(wedlib/audio.py), so a loop built from it has no seam; `seamless` filters such
a loop without giving it one."""
import math
import random

from . import audio

RATE = audio.RATE
TWO_PI = 2 * math.pi


def bubble(f0, gain):
    """One bubble ringing at its resonance, rising as it shrinks (van den Doel's model of liquid sounds)."""
    damping = 0.043 * f0 + 0.0014 * f0 ** 1.5
    n = int(min(0.2, 5.0 / damping) * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        phase += TWO_PI * f0 * (1 + 0.12 * damping * t) / RATE
        out.append(gain * math.sin(phase) * math.exp(-damping * t))
    return out


def bubbles(track, per_second, low, high, seed, gain=0.5):
    """Bubbles all over a track, their sizes spread evenly on a log scale between two pitches."""
    rng = random.Random(seed)
    seconds = track.n / RATE
    for _ in range(int(per_second * seconds)):
        f0 = math.exp(rng.uniform(math.log(low), math.log(high)))
        # Big bubbles are louder than small ones.
        track.add(rng.uniform(0, seconds), bubble(f0, gain * (low / f0) ** 0.4 * rng.uniform(0.4, 1.0)))


def stream(track, seed, gain=0.3, flutter=0.05):
    """A poured stream's splash: broad noise whose strength wavers as the stream
    does, a new strength every `flutter` seconds, eased into; the last eases into
    the first, so the track loops."""
    rng = random.Random(seed)
    knots = max(2, round(track.n / RATE / flutter))
    levels = [rng.uniform(0.45, 1.0) for _ in range(knots)]
    step = track.n / knots
    for i in range(track.n):
        k, frac = divmod(i / step, 1.0)
        a, b = levels[int(k) % knots], levels[(int(k) + 1) % knots]
        ease = 0.5 - 0.5 * math.cos(math.pi * frac)
        track.buf[i] += gain * (a + (b - a) * ease) * rng.uniform(-1, 1)


def grains(track, per_second, seed, length=0.0015, gain=0.3, swell=0.0, swell_hz=0.0):
    """Countless tiny ticks, as sugar or sand makes pouring; `swell` varies their loudness slowly."""
    rng = random.Random(seed)
    seconds = track.n / RATE
    n = max(2, int(length * RATE))
    for _ in range(int(per_second * seconds)):
        at = rng.uniform(0, seconds)
        level = gain * rng.uniform(0.2, 1.0) * (1 + swell * math.sin(TWO_PI * swell_hz * at))
        tick = [level * rng.uniform(-1, 1) * (1 - i / n) for i in range(n)]
        track.add(at, tick)


def knock(modes, decay, gain, seed):
    """A struck piece of wood: a few of its modes ringing briefly, and the strike's own click."""
    rng = random.Random(seed)
    n = int(decay * 6 * RATE)
    ws = [(TWO_PI * f * rng.uniform(0.97, 1.03) / RATE, a) for f, a in modes]
    click = int(0.003 * RATE)
    out = []
    for i in range(n):
        env = math.exp(-i / (decay * RATE))
        v = sum(a * math.sin(w * i) for w, a in ws) * env
        if i < click:
            v += 0.8 * rng.uniform(-1, 1) * (1 - i / click)
        out.append(gain * v)
    return out


def snip(seed, gain=0.6, shear=0.07):
    """Scissors cutting cloth: the blades' hiss as they slide across each other,
    swelling, with the crackle of threads parting all through it, then the click
    of the blades meeting. The cloth between them damps the steel: its ring dies
    within a few milliseconds (a long ring made the scissors sound like a bell)."""
    rng = random.Random(seed)
    n = int(shear * RATE)
    out, prev = [], 0.0
    for i in range(n):
        # Bright noise (the difference of white noise leans it high), swelling to the cut.
        v = rng.uniform(-1, 1)
        swell = math.sin(0.5 * math.pi * i / n)
        out.append(0.2 * gain * (v - prev) * swell)
        prev = v
    threads = audio.Track(shear)
    grains(threads, 2500, seed=seed + 100, length=0.001, gain=0.2 * gain)
    for i in range(n):
        out[i] += threads.buf[i] * (0.3 + 0.7 * i / n)
    click = knock([(3300, 1.0), (4900, 0.6), (7100, 0.35)], 0.003, 0.35 * gain, seed)
    return out + click


def motor(track, hz, harmonics, wobble, wobble_hz, gain=0.3, peak_hz=2500):
    """A motor's buzz: its turning frequency and harmonics, louder near the body's resonance,
    the speed wavering a little. Frequencies that fit the track a whole number of times keep the loop."""
    seconds = track.n / RATE
    wobble_hz = round(wobble_hz * seconds) / seconds
    amps = [(k, 1.0 / k * (1 + 2.5 * math.exp(-((k * hz - peak_hz) / 900) ** 2))) for k in range(1, harmonics + 1)
            if k * hz < RATE / 2]
    norm = sum(a for _, a in amps)
    base = round(hz * seconds) / seconds
    buf, phase = track.buf, 0.0
    for i in range(track.n):
        t = i / RATE
        # The wobble integrates to a whole number of turns over the loop, so the phase meets itself.
        phase = TWO_PI * base * t + wobble * base / wobble_hz * (1 - math.cos(TWO_PI * wobble_hz * t))
        buf[i] += gain * sum(a * math.sin(k * phase) for k, a in amps) / norm


def seamless(wav, out, seconds, *effects):
    """Applies sox effects to a loop without a seam: three copies filtered, the middle one kept."""
    three = audio.tmp("seamless-three.wav")
    audio.sox(wav, wav, wav, three, *effects)
    n = round(seconds * RATE)
    audio.sox(three, out, "trim", f"{n}s", f"{n}s")
