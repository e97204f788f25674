"""The speech check: every voice line, decoded from the file the game ships by
the game's own decoder (libmpg123, wedlib/decode.py), is heard by an offline
recogniser (pocketsphinx with its US English acoustic model, dictionary and
general language model, as Debian ships them) and scored by its word error
rate against the words it should say. Lines that are the same recording (the
same words, built the same way, give the same bytes) are heard once.

The recogniser knows nothing of the game: a line it gets right is one a
listener with no context could make out. It was trained on adults reading at
an adult's pace and misses many words at a young child's pace (a third of
all of them, against a tenth at its own), so it hears a copy of each line
brought back to the pace of the synthesiser's model: sox's tempo (which keeps
the pitch) by the inverse of the rate the line was spoken at, which the voices
slow every phone by alike. What it scores is then how clear the words are.
Its answer can flip on a few dB or a tenth of the pace, so each line is heard
at each of LEVELS and PACES, and the mean taken. Each line is also heard as it
ships; that figure is reported, not gated.

Single words are the hardest for it (the general language model finds "the
cake" likelier than "good pick"). A word it hears as another with the same
sounds in its own dictionary ("yea" for "yay") is right: no recogniser can
tell those apart. A line opened by a chime is heard from its first word. The
pass rule is on all the words together and on each longer line, and the
figures of the committed sounds keep a fifth of each gate spare (MARGIN), so
a decoder's or resampler's small differences do not fail the build while a
real regression does; speech-check.txt has each line's score, its pace and
the margins."""
import array
import concurrent.futures
import hashlib
import math
import os
import re
import subprocess
import tempfile

from . import decode, paths

MODEL = "/usr/share/pocketsphinx/model/en-us"
DICTIONARY = f"{MODEL}/cmudict-en-us.dict"
# Gates on the word error rate, over all words and on a line of LONG words or more.
MAX_ALL_WORDS = 0.25
MAX_LONG_LINE = 0.36  # about one word in three
LONG = 3
MARGIN = 0.2  # what the committed figures keep spare under each gate
REPORT = os.path.join(paths.TOOLS, "speech-check.txt")
RATE = 16000  # what the acoustic model was trained on
LEVELS = (0, -6, -12)  # dB: each line is heard at each of these levels
PACES = (0.9, 1.0, 1.1)  # of the model's own pace, and at each of these
VOWELS = {"AA", "AE", "AH", "AO", "AW", "AY", "EH", "ER", "EY", "IH", "IY", "OW", "OY", "UH", "UW"}


def words(text):
    # The dictionary is American; the game's lines say "colour".
    return re.findall(r"[a-z']+", text.lower().replace("colour", "color"))


_sounds = None


def sounds():
    """The recogniser's dictionary: word -> the set of its pronunciations."""
    global _sounds
    if _sounds is None:
        found = {}
        with open(DICTIONARY) as f:
            for line in f:
                word, *phones = line.split()
                found.setdefault(re.sub(r"\(\d+\)$", "", word), set()).add(" ".join(phones))
        _sounds = found
    return _sounds


# Spellings of one word that the dictionary sounds a little differently.
SPELLINGS = {"hooray": "hurray"}


def same(said, heard):
    return heard in (said, SPELLINGS.get(said)) or \
        bool(sounds().get(SPELLINGS.get(said, said), set()) & sounds().get(heard, {None}))


def syllables(text):
    """Syllables of the words, by the dictionary's first pronunciation (a vowel each)."""
    return sum(sum(p in VOWELS for p in min(sounds().get(w, {""})).split()) for w in words(text))


def errors(ref, hyp):
    """Word edit distance, a homophone counting as the word."""
    row = list(range(len(hyp) + 1))
    for i, r in enumerate(ref, 1):
        prev, row[0] = row[0], i
        for j, h in enumerate(hyp, 1):
            prev, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, prev + (not same(r, h)))
    return row[len(hyp)]


def _heard(samples, start, rate, floor_db):
    """The 10 ms steps of `samples` from `start` s within `floor_db` of the loudest, and the step."""
    step = rate // 100
    first = int(start * rate)
    levels = [math.sqrt(sum(v * v for v in samples[i:i + step]) / step)
              for i in range(first, len(samples) - step + 1, step)]
    floor = max(levels, default=0.0) * 10 ** (floor_db / 20)
    return [k for k, v in enumerate(levels) if v > floor], step


def spoken(samples, start=0.0, rate=44100, floor_db=-40.0):
    """Seconds from the first to the last sound of `samples` (from `start` s) within
    `floor_db` of the loudest: how long the words take, pauses between them included."""
    loud, step = _heard(samples, start, rate, floor_db)
    return (loud[-1] - loud[0] + 1) * step / rate if loud else 0.0


def last_word_end(samples, rate=44100, floor_db=-40.0):
    """The second the last word of `samples` ends (the quiet tail after it does not count)."""
    loud, step = _heard(samples, 0.0, rate, floor_db)
    return (loud[-1] + 1) * step / rate if loud else 0.0


def hear(samples, level=0, tempo=1.0):
    """What the recogniser hears in mono 44.1 kHz samples played `level` dB quieter or louder,
    `tempo` times as fast (the pitch kept)."""
    fd, wav = tempfile.mkstemp(suffix=".wav", dir=paths.CACHE)
    os.close(fd)
    faster = ["tempo", "-s", f"{tempo:.4f}"] if tempo != 1.0 else []
    try:
        # 16 kHz as the model wants, with a little silence around for its noise estimate.
        subprocess.run(["sox", "-R", "-V1", "-t", "f32", "-r", "44100", "-c", "1", "-", "-r", str(RATE), "-b", "16",
                        wav, "gain", str(level), *faster, "pad", "0.3", "0.3"],
                       input=array.array("f", samples).tobytes(), check=True)
        # A line is one utterance: a pause between its phrases (up to a second) does not cut it in two.
        out = subprocess.run(["pocketsphinx_continuous", "-hmm", f"{MODEL}/en-us", "-lm", f"{MODEL}/en-us.lm.bin",
                              "-dict", DICTIONARY, "-vad_postspeech", "100", "-infile", wav, "-logfn", "/dev/null"],
                             check=True, capture_output=True, text=True).stdout
    finally:
        os.remove(wav)
    return " ".join(out.split())


def score(text, heard):
    """The mean word error rate of the hearings `heard` of a line saying `text`."""
    ref = words(text)
    return sum(errors(ref, words(h)) for h in heard) / len(heard) / len(ref)


def recordings(lines):
    """The distinct recordings of the lines: [(the names that ship it, its words)], by the bytes."""
    by_bytes = {}
    for relpath, text in sorted(lines.items()):
        with open(paths.out(relpath), "rb") as f:
            key = (hashlib.sha256(f.read()).hexdigest(), text)
        by_bytes.setdefault(key, []).append(relpath)
    return sorted((names, text) for (_, text), names in by_bytes.items())


def check(lines, speech_at, rates):
    """Hears each distinct recording of the (relpath -> words) lines once (`speech_at`: the
    second the words begin in a line a chime opens; `rates`: the rate of the model's pace each
    line is spoken at); writes the report; returns the rate over all words and the failures."""
    rows, total, wrong, shipped_wrong, failures = [], 0, 0, 0, []
    sounds()  # read once, before the hearings share it
    pool = concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2)
    todo = []
    for names, text in recordings(lines):
        samples = decode.mp3(paths.out(names[0]))
        # The words, after the chime that opens some lines.
        said = samples[int(speech_at.get(names[0], 0.0) * 44100):]
        rate = rates[names[0]]
        todo.append((names, text, samples, rate,
                     [pool.submit(hear, said, level, pace / rate) for level in LEVELS for pace in PACES],
                     [pool.submit(hear, said, level) for level in LEVELS]))
    for names, text, samples, rate, hearings, as_shipped in todo:
        heard = [h.result() for h in hearings]
        error, shipped_error = score(text, heard), score(text, [h.result() for h in as_shipped])
        n = len(words(text))
        total, wrong, shipped_wrong = total + n, wrong + error * n, shipped_wrong + shipped_error * n
        seconds = spoken(samples, speech_at.get(names[0], 0.0))
        gate = MAX_LONG_LINE if n >= LONG else None
        if gate is not None and error > gate:
            failures.append(f"{names[0]}: word error rate {error:.2f} (heard {sorted(set(heard))} for \"{text}\")")
        margin = f"{1 - error / gate:5.0%}" if gate else "    -"
        rows.append(f"{error:5.2f} {margin}  {shipped_error:5.2f}  {n * 60 / seconds:4.0f} "
                    f"{syllables(text) / seconds:4.1f}  {seconds:4.2f}  {rate:5.3f}  {text!r}\n" +
                    "".join(f"{'':44}heard {h!r}\n" for h in sorted(set(heard))) +
                    "".join(f"{'':44}{name}\n" for name in names))
    pool.shutdown()
    overall, shipped_overall = wrong / max(1, total), shipped_wrong / max(1, total)
    if overall > MAX_ALL_WORDS:
        failures.append(f"all voice lines: word error rate {overall:.3f} over {total} words")
    with open(REPORT, "w") as f:
        f.write("# Written by tools/assets/build: what pocketsphinx (US English model, general language model)\n"
                "# heard in each distinct voice recording, decoded by libmpg123 as the game decodes it and brought\n"
                f"# by sox's tempo (pitch kept) to {', '.join(map(str, PACES))} times the pace of the synthesiser's "
                "own\n"
                f"# model (the line's rate undone), at {', '.join(map(str, LEVELS))} dB. Columns: the word error rate\n"
                "# (errors / words said, the mean of the hearings; a homophone in the recogniser's dictionary counts\n"
                "# as right), the margin left under the line's gate, the word error rate heard as shipped, at the\n"
                "# child's pace (not gated), the pace as shipped: words a minute, syllables a second and seconds from\n"
                "# the first word to the end of the last (the pauses between phrases included), and the rate of the\n"
                "# model's pace the line is spoken at.\n"
                f"# Gates: all words together <= {MAX_ALL_WORDS}, each line of {LONG}+ words <= {MAX_LONG_LINE}; "
                f"the committed figures keep {MARGIN:.0%} of each spare.\n")
        f.write(f"# {len(lines)} lines, {len(rows)} distinct recordings, {total} words: word error rate "
                f"{overall:.3f}, margin {1 - overall / MAX_ALL_WORDS:.0%}; as shipped {shipped_overall:.3f}\n")
        f.write("# error margin shipped  wpm syl/s  secs   rate  words, what was heard, and the files\n")
        f.write("".join(rows))
    return overall, failures
