"""Voice lines: flite, with CMU's ARCTIC voices (slt for the girls, rms for the
tailor), pitched bright inside the engine, trimmed and brought to the voice's
loudness. No reverb and no pitch shifting after the engine: both made the words
much harder to make out (tools/assets/speech-check.txt has the figures).

`say` registers each line in LINES, which the speech check of the asset build
reads (tools/assets/build runs it after the sounds)."""
import subprocess

from wedlib import audio
from sounds.effects import notes

# (flite voice, mean pitch Hz, pitch range Hz, duration stretch)
GIRL = ("slt", 220, 40, 1.05)
TAILOR = ("rms", 105, 20, 1.05)

# Every voice line: output path -> the words it says.
LINES = {}


def voice(name, words, who=GIRL):
    """The words spoken, as a trimmed 44.1 kHz mono wav in the cache."""
    engine, mean, spread, stretch = who
    raw = audio.tmp(f"{name}-raw.wav")
    subprocess.run(["flite", "-voice", engine, "--setf", f"int_f0_target_mean={mean}",
                    "--setf", f"int_f0_target_stddev={spread}", "--setf", f"duration_stretch={stretch}",
                    "-t", words, "-o", raw], check=True)
    trimmed, wav = audio.tmp(f"{name}-trimmed.wav"), audio.tmp(f"{name}.wav")
    # Silence off both ends (at -60 dB, so soft first and last sounds stay), short fades against clicks.
    audio.sox(raw, trimmed, "rate", "-v", audio.RATE, "highpass", 70,
              "silence", 1, 0.005, "0.1%", "reverse", "silence", 1, 0.005, "0.1%", "reverse")
    audio.sox(trimmed, wav, "fade", "q", 0.005, "-0", 0.02)
    return wav


def say(out, words, who=GIRL, chime=None):
    """The builder of voice line `out`, saying `words`; `chime` is (notes, gain, seconds
    the words wait) for a line that a little tune opens."""
    LINES[out] = words
    name = out.replace("/", "-").replace(" ", "_")

    def make(path):
        spoken = voice(name, words, who)
        line = audio.tmp(f"{name}-line.wav")
        if chime:
            seq, gain, wait = chime
            bell = notes(f"{name}-chime", seq, 1.6, gain=0.5)
            late = audio.tmp(f"{name}-late.wav")
            audio.sox(spoken, late, "pad", wait, 0)
            audio.sox("-m", "-v", gain, bell, "-v", 1.0, late, line, "gain", "-n", -1, "pad", 0, 0.15)
        else:
            audio.sox(spoken, line, "pad", 0, 0.15)
        audio.encode(line, path, audio.VOICE)
    return make


SOUNDS = {
    "sounds/welcome.mp3": say("sounds/welcome.mp3", "Welcome to the wedding!"),
    "sounds/congratulation.mp3": say("sounds/congratulation.mp3", "Congratulations!",
                                     chime=([(0.0, "C6"), (0.12, "E6"), (0.24, "G6"), (0.36, "C7")], 0.3, 0.45)),
}
