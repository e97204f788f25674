"""Voice lines, spoken at a young child's pace.

Both voices come from CMU's ARCTIC slt voice for the HTS synthesiser
(festvox-us-slt-hts, a 32 kHz model): Festival reads the words and writes the
synthesiser's labels (the phones with their context), and hts_engine speaks
them. hts_engine sets what Festival's own HTS module cannot: the durations,
the pitch and the vocal tract. The girls speak with slt's own pitch and
tract; the tailor ten semitones lower through a longer tract (a warmer
all-pass constant), a man's voice at the model's full 16 kHz bandwidth (flite's
rms voice, a man's, is a 16 kHz model with half that bandwidth; the speech
check heard 0.38 of its words wrong against slt's 0.04).

Pace: each line gets its own rate, the fastest at which it is calm (`calm`):
every phone is its length at the model's own pace over the rate, so the
model's rhythm is kept (the synthesiser's own rate option lengthens the phones
it has seen vary most: a first "I" of 0.6 s, a final "s" of 0.4 s), and the
pauses between phrases stay short whatever the rate: SENTENCE_PAUSE after a
sentence, COMMA_PAUSE after a comma. The durations go to hts_engine, which
speaks the phones at them: nothing is stretched afterwards. The rate is found
on the labels and made sure of on the synthesised words, measured as the
speech check measures a line, so a new line is at its pace the moment it is
written. Trimmed and brought to the voice's loudness; no reverb and no pitch
shifting afterwards: both made the words much harder to make out.

`say` registers each line in LINES, which the speech check of the asset build
reads (tools/assets/build runs it after the sounds); SPEECH_AT has the second
the words begin at, for a line that a little tune opens; `rates` gives each
line's rate."""
import bisect
import concurrent.futures
import os
import re
import subprocess
from collections import namedtuple

from wedlib import audio, loudness, speech
from sounds.effects import notes

# Every voice line: output path -> the words it says, and who says them.
LINES = {}
SPEAKERS = {}
# The lines the words of which start after a chime: output path -> seconds.
SPEECH_AT = {}

MODEL = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"
# A young child follows speech of 110 to 140 words a minute; a line of two words or more is held
# inside that, with room for the measure, and no phrase runs faster than SYLLABLES a second.
WORDS_A_MINUTE = (115, 135)
SYLLABLES = 3.3
# The rates a line may get, of the model's own pace, fastest first.
RATE_CHOICES = [round(0.8 - k * 0.005, 3) for k in range(101)]  # 0.8 to 0.3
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


def rows(labels):
    """The (start, end, label) of each line of labels with times."""
    return [(int(start), int(end), label) for start, end, label in
            (line.split(None, 2) for line in labels.splitlines() if line.strip())]


def phrases(words):
    """The words of each phrase the synthesiser speaks: Festival ends one at each punctuation mark."""
    return re.split(r"(?<=[.!?:;,])\s+", words.strip())


def paced(own, marks, rate):
    """Labels with times for a line at `rate`: each phone its length in `own` (the labels with the
    synthesiser's durations at the model's pace) over the rate, each pause between phrases the
    length the punctuation before it asks (`marks`, one for each pause)."""
    pauses = [k for k, (_, _, label) in enumerate(own) if phone(label) == "pau"]
    assert len(pauses) == len(marks), f"{len(pauses)} pauses, {len(marks)} marks"
    held = {}
    for k, mark in zip(pauses, marks):
        if 0 < k < len(own) - 1:  # the silence at the ends is trimmed anyway
            held[k] = COMMA_PAUSE if mark[:1] in ",;" else SENTENCE_PAUSE if mark[:1] in ".!?:" else None
    out, at = [], 0
    for k, (start, end, label) in enumerate(own):
        seconds = held[k] if held.get(k) is not None else (end - start) / UNITS / rate
        length = max(1, round(seconds * UNITS / FRAME)) * FRAME
        out.append(f"{at} {at + length} {label}")
        at += length
    return "\n".join(out) + "\n"


def written_timing(labels):
    """(seconds from the line's first phone to the end of its last, [the same for each phrase])."""
    timed = rows(labels)
    pauses = [k for k, (_, _, label) in enumerate(timed) if phone(label) == "pau"]
    return ((timed[pauses[-1]][0] - timed[pauses[0]][1]) / UNITS,
            [(timed[b][0] - timed[a][1]) / UNITS for a, b in zip(pauses, pauses[1:])])


def heard_timing(raw, labels):
    """(seconds the line's words take in the synthesised `raw`, [the same for each phrase]), measured
    as the speech check measures a line; a phrase is heard from the middle of the pause before it to
    the middle of the pause after it."""
    samples, timed = loudness.read(raw), rows(labels)
    middles = [(start + end) / 2 / UNITS for start, end, label in timed if phone(label) == "pau"]
    cuts = [int(at * loudness.RATE) for at in (0.0, *middles[1:-1])] + [len(samples)]
    return speech.spoken(samples), [speech.spoken(samples[a:b]) for a, b in zip(cuts, cuts[1:])]


def calm(words, line, each):
    """Whether a line whose words take `line` seconds, its phrases `each`, is at a young child's pace:
    a line of two words or more no faster than WORDS_A_MINUTE allows, and no phrase faster than
    SYLLABLES a second, unless slowing its phrases would take the line below WORDS_A_MINUTE (the
    pauses between the phrases count in the line's pace, so they make room for a phrase's words)."""
    n = len(speech.words(words))
    if n >= 2:
        least, most = WORDS_A_MINUTE
        if n * 60 / line > most:
            return False
        if n * 60 / line <= least:
            return True
    parts = phrases(words)
    assert len(parts) == len(each), f"{words!r}: {len(parts)} phrases, {len(each)} spoken"
    return all(speech.syllables(part) <= SYLLABLES * seconds for part, seconds in zip(parts, each))


def speak(words, speaker, raw):
    """The words as a wav from the synthesiser, at the line's pace; returns the rate they are spoken at."""
    base = raw[:-len(".wav")]
    with open(base + ".words.scm", "w") as f:
        f.write('"' + words.replace('"', "") + '"\n')
    with open(base + ".festival.scm", "w") as f:
        f.write(LABELS_SCRIPT.format(text=base + ".words.scm", labels=base + ".lab", marks=base + ".marks"))
    subprocess.run(["festival", "-b", base + ".festival.scm"], check=True, stdout=subprocess.DEVNULL)
    options = [str(o) for o in speaker.options]
    subprocess.run(["hts_engine", "-m", MODEL, *options, "-od", base + ".own.lab", "-ow", os.devnull,
                    base + ".lab"], check=True)
    with open(base + ".own.lab") as f, open(base + ".marks") as m:
        own, marks = rows(f.read()), m.read().splitlines()

    def spoken_at(rate):
        labels = paced(own, marks, rate)
        with open(base + ".paced.lab", "w") as f:
            f.write(labels)
        subprocess.run(["hts_engine", "-m", MODEL, "-vp", *options, "-ow", raw, base + ".paced.lab"], check=True)
        return calm(words, *heard_timing(raw, labels))

    # The first rate (the fastest) at which the written phones are calm, by halving (slower is
    # always calmer), then slower until the spoken words are too: a quiet first or last sound
    # that the measure does not hear makes them a little shorter than the phones.
    first = bisect.bisect_left(range(len(RATE_CHOICES)), True,
                               key=lambda k: calm(words, *written_timing(paced(own, marks, RATE_CHOICES[k]))))
    for rate in RATE_CHOICES[min(first, len(RATE_CHOICES) - 1):]:
        if spoken_at(rate):
            break
    return rate


def voice(name, words, who=GIRL):
    """The words spoken, as a trimmed 44.1 kHz mono wav in the cache."""
    raw = audio.tmp(f"{name}-raw.wav")
    _FOUND[(words, who)] = speak(words, who, raw)
    trimmed, wav = audio.tmp(f"{name}-trimmed.wav"), audio.tmp(f"{name}.wav")
    # Silence off both ends (at -60 dB, so soft first and last sounds stay), short fades against clicks.
    audio.sox(raw, trimmed, "remix", "-", "rate", "-v", audio.RATE, "highpass", 70,
              "silence", 1, 0.005, "0.1%", "reverse", "silence", 1, 0.005, "0.1%", "reverse")
    audio.sox(trimmed, wav, "fade", "q", 0.005, "-0", 0.02)
    return wav


def say(out, words, who=GIRL, chime=None):
    """The builder of voice line `out`, saying `words`; `chime` is (notes, gain, seconds
    the words wait) for a line that a little tune opens."""
    LINES[out], SPEAKERS[out] = words, who
    if chime:
        SPEECH_AT[out] = chime[2]
    name = scratch_name(out)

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


def scratch_name(out):
    return out.replace("/", "-").replace(" ", "_")


# The rate each line was spoken at, by (words, speaker), once found.
_FOUND = {}


def rates(outs):
    """The rate of the model's pace each voice line in `outs` is spoken at: found for the lines
    not built in this run (several at once)."""
    todo = {(LINES[out], SPEAKERS[out]): out for out in outs if (LINES[out], SPEAKERS[out]) not in _FOUND}
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        found = pool.map(lambda key: speak(*key, audio.tmp(f"{scratch_name(todo[key])}-rate.wav")), todo)
        _FOUND.update(zip(todo, found))
    return {out: _FOUND[(LINES[out], SPEAKERS[out])] for out in outs}


SOUNDS = {
    "sounds/welcome.mp3": say("sounds/welcome.mp3", "Welcome to the wedding!"),
    "sounds/congratulation.mp3": say("sounds/congratulation.mp3", "Congratulations!",
                                     chime=([(0.0, "C6"), (0.12, "E6"), (0.24, "G6"), (0.36, "C7")], 0.3, 0.6)),
}
