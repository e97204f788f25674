"""Short effects of the menus and the frame: clicks, pops, chimes, camera shutters."""
from wedlib import audio


def synth(name, seconds, *args):
    """One sox-synthesised piece as a wav in the cache."""
    wav = audio.tmp(f"{name}.wav")
    audio.sox("-n", "-r", audio.RATE, "-c", 1, wav, "synth", seconds, *args)
    return wav


def finish(parts, out, *effects, target=audio.EFFECT):
    """Joins pieces one after another, applies sox effects and encodes at the effects' loudness."""
    wav = audio.tmp("effect.wav")
    audio.sox(*parts, wav, *effects, "gain", "-n", -1)
    audio.encode(wav, out, target)


def notes(name, seq, seconds, maker=audio.bell, gain=0.5):
    """A little melody of (start sec, note) with a given instrument, as a cached wav."""
    track = audio.Track(seconds)
    for start, n in seq:
        track.add(start, maker(n), gain)
    track.normalise(0.8)
    wav = audio.tmp(f"{name}.wav")
    track.write(wav)
    return wav


def selection(out):
    # A soft wooden click with a tiny rising pop.
    finish([synth("sel", 0.09, "sine", "700:1500", "fade", "q", 0.003, 0.09, 0.07)], out)


def selection_updated(out):
    # A bubbly two-step pop.
    a = synth("pop1", 0.06, "sine", "450:1300", "fade", "q", 0.002, 0.06, 0.04)
    gap = synth("gap", 0.02, "sine", 0, "vol", 0)
    b = synth("pop2", 0.08, "sine", "800:2000", "fade", "q", 0.002, 0.08, 0.06)
    finish([a, gap, b], out)


def sparkles_drop(out):
    # Twinkles falling down a major scale, with an echo.
    seq = [(i * 0.09, n) for i, n in enumerate(["C8", "G7", "E7", "C7", "A6", "G6", "E6", "C6", "G5"])]
    wav = notes("sparkles", seq, 2.0, lambda n: audio.bell(n, 0.8, 5.0), 0.4)
    finish([wav], out, "echo", 0.8, 0.7, 120, 0.35, "fade", "q", 0, 2.0, 0.4)


def completion(out):
    # Ta-da: a quick rising arpeggio and a ringing chord.
    seq = [(0.0, "G5"), (0.1, "C6"), (0.2, "E6"), (0.34, "C6"), (0.34, "E6"), (0.34, "G6"), (0.34, "C7")]
    wav = notes("completion", seq, 1.8, lambda n: audio.tone(n, 1.4, decay=2.5), 0.35)
    finish([wav], out, "reverb", 30)


def save(out):
    # Ding-ding: two bright bells going up.
    wav = notes("save", [(0.0, "E6"), (0.16, "A6")], 1.3)
    finish([wav], out, "reverb", 20)


def camera(out):
    # Shutter: a sharp click and the clack of the mirror.
    click = synth("click", 0.025, "whitenoise", "fade", "q", 0, 0.025, 0.02, "highpass", 1800)
    gap = synth("gap2", 0.06, "sine", 0, "vol", 0)
    clack = synth("clack", 0.06, "brownnoise", "fade", "q", 0, 0.06, 0.05, "lowpass", 3500)
    finish([click, gap, clack], out)


def camera_flash(out):
    # An instant camera: the flash whines up, then the shutter clicks.
    whine = synth("whine", 0.35, "sine", "900:3200", "fade", "q", 0.05, 0.35, 0.05, "vol", 0.25)
    click = synth("click2", 0.03, "whitenoise", "fade", "q", 0, 0.03, 0.025, "highpass", 1500)
    clack = synth("clack2", 0.08, "pinknoise", "fade", "q", 0, 0.08, 0.07, "lowpass", 2500)
    finish([whine, click, clack], out)


SOUNDS = {
    "sounds/selection.mp3": selection,
    "sounds/updated/selection.mp3": selection_updated,
    "sounds/when-sparkles-drop.mp3": sparkles_drop,
    "sounds/completion.mp3": completion,
    "sounds/save.mp3": save,
    "sounds/camera.mp3": camera,
    "sounds/Camera.mp3": camera_flash,
}
