"""EBU R128 loudness and true peak (libebur128, through ctypes), and the gain
and limiting that bring a sound to its target.

A sound is measured as the mono file it is: one channel, weight 1, as ffmpeg's
ebur128 filter measures it. A sound shorter than one 400 ms gating block is
measured padded with silence to 400 ms (its loudest momentary loudness), so a
click has a loudness too. The game's loudness test measures the same way."""
import array
import ctypes
import ctypes.util
import math
import subprocess

from . import decode

RATE = 44100
BLOCK = 0.4
_MODE_I = (1 << 2) | (1 << 0)
_MODE_TRUE_PEAK = (1 << 5) | (1 << 0) | (1 << 4)

_lib = None


def _ebur128():
    global _lib
    if _lib is None:
        _lib = ctypes.CDLL(ctypes.util.find_library("ebur128") or "libebur128.so.1")
        _lib.ebur128_init.restype = ctypes.c_void_p
        _lib.ebur128_init.argtypes = [ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        _lib.ebur128_add_frames_float.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_float), ctypes.c_size_t]
        _lib.ebur128_loudness_global.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_double)]
        _lib.ebur128_true_peak.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.POINTER(ctypes.c_double)]
        _lib.ebur128_destroy.argtypes = [ctypes.POINTER(ctypes.c_void_p)]
    return _lib


def read(path):
    """Samples of any file sox reads, as mono floats at 44.1 kHz. An MP3 is decoded
    by the game's decoder, which cuts the encoder's delay and padding (sox's would
    keep them)."""
    if path.endswith(".mp3"):
        return decode.mp3(path, RATE)
    raw = subprocess.run(["sox", "-R", "-V1", path, "-t", "f32", "-r", str(RATE), "-c", "1", "-"],
                         check=True, capture_output=True).stdout
    samples = array.array("f")
    samples.frombytes(raw)
    return samples


def write(samples, path):
    """Floats as a 16-bit WAV (sox dithers repeatably)."""
    subprocess.run(["sox", "-R", "-V1", "-t", "f32", "-r", str(RATE), "-c", "1", "-", "-b", "16", path],
                   input=array.array("f", samples).tobytes(), check=True)


def measure(samples):
    """(integrated loudness in LUFS, true peak in dBTP) of mono floats."""
    lib = _ebur128()
    padded = array.array("f", samples)
    short = int(BLOCK * RATE) - len(padded)
    if short > 0:
        padded.extend([0.0] * short)
    state = ctypes.c_void_p(lib.ebur128_init(1, RATE, _MODE_I | _MODE_TRUE_PEAK))
    buf = (ctypes.c_float * len(padded)).from_buffer(padded)
    lib.ebur128_add_frames_float(state, buf, len(padded))
    lufs, peak = ctypes.c_double(), ctypes.c_double()
    lib.ebur128_loudness_global(state, ctypes.byref(lufs))
    lib.ebur128_true_peak(state, 0, ctypes.byref(peak))
    lib.ebur128_destroy(ctypes.byref(state))
    return lufs.value, 20 * math.log10(max(peak.value, 1e-9))


def limit(samples, ceiling, attack=0.0015, release=0.06):
    """A look-ahead peak limiter: the gain slides down ahead of each sample
    that would pass `ceiling` (linear) and back up after it, no sample passing."""
    n = len(samples)
    gain = array.array("f", (min(1.0, ceiling / abs(v)) if abs(v) > ceiling else 1.0 for v in samples))
    down, up = 1.0 / max(1, int(attack * RATE)), 1.0 / max(1, int(release * RATE))
    for i in range(n - 2, -1, -1):  # ramps down before a peak
        if gain[i] > gain[i + 1] + down:
            gain[i] = gain[i + 1] + down
    for i in range(1, n):  # and back up after it
        if gain[i] > gain[i - 1] + up:
            gain[i] = gain[i - 1] + up
    return array.array("f", (max(-ceiling, min(ceiling, v * g)) for v, g in zip(samples, gain)))


def scaled(samples, db):
    k = 10 ** (db / 20)
    return array.array("f", (v * k for v in samples))


def peak_limited(samples, peak_ceiling):
    """`samples` limited so that their true peak is at most `peak_ceiling` dBTP."""
    out, ceiling = samples, 10 ** (peak_ceiling / 20)
    for _ in range(8):
        _, tp = measure(out)
        if tp <= peak_ceiling:
            return out
        # True peaks sit between samples, a little above them: hold the samples lower by that much.
        overshoot = tp - 20 * math.log10(max(abs(v) for v in out))
        ceiling = min(ceiling * 0.99, 10 ** ((peak_ceiling - overshoot) / 20))
        out = limit(samples, ceiling)
    return out


MOST_LIMITING = 6.0  # dB: a sound that needs more to reach its loudness is too spiky for it


def normalise(samples, target, peak_ceiling=-1.5):
    """Gain to `target` LUFS, limited so the true peak stays under `peak_ceiling` dBTP
    (by no more than MOST_LIMITING dB: past that the sound stays quieter)."""
    lufs, _ = measure(samples)
    gain = target - lufs
    out = peak_limited(scaled(samples, gain), peak_ceiling)
    for _ in range(6):
        lufs, _ = measure(out)
        if abs(lufs - target) < 0.05:
            break
        # Limiting took some loudness off: more gain into the limiter brings it back.
        gain = min(gain + target - lufs, target - measure(samples)[0] + MOST_LIMITING)
        out = peak_limited(scaled(samples, gain), peak_ceiling)
    return out
