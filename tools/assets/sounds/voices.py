"""Voice lines. The girls speak with CMU's slt voice in Festival's HTS
synthesiser (festvox-us-slt-hts), pitched four semitones brighter and a little
slower inside the synthesiser; the tailor with flite's rms voice, lower and
warm. Trimmed and brought to the voice's loudness; no reverb and no pitch
shifting afterwards: both made the words much harder to make out. Measured with
the speech check: slt in HTS 0.15 of the words wrong, flite's slt 0.30,
espeak-ng's old lines 1.04 (tools/assets/speech-check.txt has each line).

`say` registers each line in LINES, which the speech check of the asset build
reads (tools/assets/build runs it after the sounds)."""
import subprocess

from wedlib import audio
from sounds.effects import notes

# Every voice line: output path -> the words it says.
LINES = {}


def girl(words, raw):
    """slt in HTS: -fm 4 raises the pitch four semitones, -r 0.92 slows her a little."""
    text = raw + ".txt"
    with open(text, "w") as f:
        f.write(words + "\n")
    subprocess.run(["text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)",
                    "-eval", '(set! hts_engine_params (append hts_engine_params (list (list "-fm" 4.0) (list "-r" 0.92))))',
                    "-o", raw, text], check=True, stderr=subprocess.DEVNULL)


def tailor(words, raw):
    """flite's rms, a man's voice, around 105 Hz."""
    subprocess.run(["flite", "-voice", "rms", "--setf", "int_f0_target_mean=105", "--setf", "int_f0_target_stddev=20",
                    "--setf", "duration_stretch=1.05", "-t", words, "-o", raw], check=True)


GIRL, TAILOR = girl, tailor


def voice(name, words, who=GIRL):
    """The words spoken, as a trimmed 44.1 kHz mono wav in the cache."""
    raw = audio.tmp(f"{name}-raw.wav")
    who(words, raw)
    trimmed, wav = audio.tmp(f"{name}-trimmed.wav"), audio.tmp(f"{name}.wav")
    # Silence off both ends (at -60 dB, so soft first and last sounds stay), short fades against clicks.
    audio.sox(raw, trimmed, "remix", "-", "rate", "-v", audio.RATE, "highpass", 70,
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
            # Quick bells, nearly gone when the words begin: ringing under them made the words hard to hear.
            bell = notes(f"{name}-chime", seq, 1.2, lambda n: audio.bell(n, 0.8, 9.0), 0.5)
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
                                     chime=([(0.0, "C6"), (0.12, "E6"), (0.24, "G6"), (0.36, "C7")], 0.3, 0.6)),
}
