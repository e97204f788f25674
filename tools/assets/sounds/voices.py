"""Voice lines, spoken at a young child's pace.

Both voices come from CMU's ARCTIC slt voice for the HTS synthesiser
(festvox-us-slt-hts, a 32 kHz model): Festival reads the words and writes the
synthesiser's labels (the phones with their context), and hts_engine speaks
them. hts_engine sets what Festival's own HTS module cannot: the speaking
rate, the pitch and the vocal tract. The girls speak with slt's own pitch and
tract; the tailor ten semitones lower through a longer tract (a warmer
all-pass constant), a man's voice at the model's full 16 kHz bandwidth (flite's
rms voice, which he had before, is a 16 kHz model with half that bandwidth;
the speech check heard 0.38 of its words wrong against slt's 0.04).

Pace: every line is spoken at 0.8 of the model's rate, and the pauses between
its phrases are held open: after a sentence at least SENTENCE_PAUSE, after a
comma at least COMMA_PAUSE. The speech check prints each line's words a minute.
Trimmed and brought to the voice's loudness; no reverb and no pitch shifting
afterwards: both made the words much harder to make out.

`say` registers each line in LINES, which the speech check of the asset build
reads (tools/assets/build runs it after the sounds); SPEECH_AT has the second
the words begin at, for a line that a little tune opens."""
import os
import subprocess
from collections import namedtuple

from wedlib import audio
from sounds.effects import notes

# Every voice line: output path -> the words it says.
LINES = {}
# The lines the words of which start after a chime: output path -> seconds.
SPEECH_AT = {}

MODEL = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"
RATE = 0.8  # of the model's speaking rate
SENTENCE_PAUSE, COMMA_PAUSE = 0.45, 0.25  # seconds, between phrases

# hts_engine's options for each speaker: -fm half tones of pitch, -a the all-pass constant (the model's is 0.45).
Speaker = namedtuple("Speaker", "name options")
GIRL = Speaker("girl", ())
TAILOR = Speaker("tailor", ("-fm", -10, "-a", 0.5, "-jm", 0.7))

# Festival reads the words (the file's first form) and writes the labels hts_engine speaks, and
# for each pause the punctuation before it. Its phrasing breaks at every punctuation mark (slt's
# own model let "Ooh, pretty!" run on without one).
LABELS_SCRIPT = """(voice_cmu_us_slt_arctic_hts)
(Parameter.set 'Phrase_Method 'cart_tree)
(set! phrase_cart_tree '((lisp_token_end_punc in ("?" "." ":" "!")) ((BB))
                         ((lisp_token_end_punc in ("," ";")) ((B)) ((n.name is 0) ((BB)) ((NB))))))
(set! utt (utt.synth (eval (list 'Utterance 'Text (car (load "{text}" t))))))
(hts_dump_feats utt hts_feats_list "{labels}")
(set! fd (fopen "{marks}" "w"))
(mapcar (lambda (s) (if (string-equal (item.name s) "pau")
                        (format fd "%s\\n" (item.feat s "p.R:SylStructure.parent.parent.R:Token.parent.punc"))))
        (utt.relation.items utt 'Segment))
(fclose fd)
"""
UNITS = 10_000_000  # label times are in 100 ns
FRAME = 50_000  # the model's frame: 160 samples at 32 kHz, 5 ms


def phone(label):
    """The phone a full-context label is about ("x^pau-m+ey=k@..." -> "m")."""
    return label.split("-", 1)[1].split("+", 1)[0]


def held_open(timed, marks):
    """Label lines with times (start end label), each pause between phrases held
    to at least its length by the punctuation before it (`marks`, one for each
    pause); the phones keep the synthesiser's own durations."""
    rows = [line.split(None, 2) for line in timed.splitlines() if line.strip()]
    pauses = [k for k, (_, _, label) in enumerate(rows) if phone(label) == "pau"]
    assert len(pauses) == len(marks), f"{len(pauses)} pauses, {len(marks)} marks"
    least = {}
    for k, mark in zip(pauses, marks):
        if 0 < k < len(rows) - 1:  # the silence at the ends is trimmed anyway
            least[k] = COMMA_PAUSE if mark[:1] in ",;" else SENTENCE_PAUSE if mark[:1] in ".!?:" else 0.0
    out, at = [], 0
    for k, (start, end, label) in enumerate(rows):
        length = max(int(end) - int(start), round(least.get(k, 0.0) * UNITS / FRAME) * FRAME)
        out.append(f"{at} {at + length} {label}")
        at += length
    return "\n".join(out) + "\n"


def speak(words, speaker, raw):
    """The words as a wav from the synthesiser, at the line's pace."""
    base = raw[:-len(".wav")]
    with open(base + ".words.scm", "w") as f:
        f.write('"' + words.replace('"', "") + '"\n')
    with open(base + ".festival.scm", "w") as f:
        f.write(LABELS_SCRIPT.format(text=base + ".words.scm", labels=base + ".lab", marks=base + ".marks"))
    subprocess.run(["festival", "-b", base + ".festival.scm"], check=True, stdout=subprocess.DEVNULL)
    options = [str(o) for o in speaker.options]
    # First the synthesiser's own durations at the line's rate, then the phrases' pauses held open.
    subprocess.run(["hts_engine", "-m", MODEL, "-r", str(RATE), *options, "-od", base + ".timed.lab",
                    "-ow", os.devnull, base + ".lab"], check=True)
    with open(base + ".timed.lab") as f, open(base + ".marks") as m:
        paced = held_open(f.read(), m.read().splitlines())
    with open(base + ".paced.lab", "w") as f:
        f.write(paced)
    subprocess.run(["hts_engine", "-m", MODEL, "-vp", *options, "-ow", raw, base + ".paced.lab"], check=True)


def voice(name, words, who=GIRL):
    """The words spoken, as a trimmed 44.1 kHz mono wav in the cache."""
    raw = audio.tmp(f"{name}-raw.wav")
    speak(words, who, raw)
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
    if chime:
        SPEECH_AT[out] = chime[2]
    name = out.replace("/", "-").replace(" ", "_")

    def make(path):
        spoken = voice(name, words, who)
        line = audio.tmp(f"{name}-line.wav")
        if chime:
            seq, gain, wait = chime
            # Quick bells, faded out as the words begin: ringing under them made the words hard to hear.
            rung, bell = notes(f"{name}-chime", seq, 1.2, lambda n: audio.bell(n, 0.8, 9.0), 0.5), \
                audio.tmp(f"{name}-bell.wav")
            audio.sox(rung, bell, "trim", 0, wait, "fade", "q", 0, wait, 0.25)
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
