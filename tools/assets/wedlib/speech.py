"""The speech check: every voice line, decoded from the file the game ships, is
heard by an offline recogniser (pocketsphinx with its US English acoustic model,
dictionary and general language model, as Debian ships them) and scored by its
word error rate against the words it should say.

The recogniser knows nothing of the game: a line it gets right is one a
listener with no context could make out. Single words are the hardest for it
(the general language model finds "the cake" likelier than "good pick"), so the
pass rule is on all the words together and on each longer line; every line's
score is written to speech-check.txt for review."""
import os
import re
import subprocess

from . import paths

MODEL = "/usr/share/pocketsphinx/model/en-us"
# Measured over all words (speech-check.txt has each line): slt in HTS 0.18,
# flite's slt 0.28, espeak-ng's old lines 1.04; the longer lines 0.2 at worst.
MAX_ALL_WORDS = 0.25
MAX_LONG_LINE = 0.34  # a line of three words or more: one word in three
LONG = 3
REPORT = os.path.join(paths.TOOLS, "speech-check.txt")


def words(text):
    # The dictionary is American; the game's lines say "colour".
    return re.findall(r"[a-z']+", text.lower().replace("colour", "color"))


def errors(ref, hyp):
    """Word edit distance."""
    row = list(range(len(hyp) + 1))
    for i, r in enumerate(ref, 1):
        prev, row[0] = row[0], i
        for j, h in enumerate(hyp, 1):
            prev, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, prev + (r != h))
    return row[len(hyp)]


def hear(path):
    """What the recogniser hears in a sound file."""
    wav = os.path.join(paths.CACHE, "speech-check.wav")
    # 16 kHz mono as the model wants, with a little silence around for its noise estimate.
    subprocess.run(["sox", "-R", "-V1", path, "-r", "16000", "-c", "1", "-b", "16", wav, "pad", "0.3", "0.3"],
                   check=True)
    out = subprocess.run(["pocketsphinx_continuous", "-hmm", f"{MODEL}/en-us", "-lm", f"{MODEL}/en-us.lm.bin",
                          "-dict", f"{MODEL}/cmudict-en-us.dict", "-infile", wav, "-logfn", "/dev/null"],
                         check=True, capture_output=True, text=True).stdout
    return " ".join(out.split())


def check(lines):
    """Scores every (relpath -> words) line; writes the report; returns the failures."""
    rows, total, wrong, failures = [], 0, 0, []
    for relpath, text in sorted(lines.items()):
        ref = words(text)
        heard = hear(paths.out(relpath))
        e = errors(ref, words(heard))
        total, wrong = total + len(ref), wrong + e
        rate = e / len(ref)
        if len(ref) >= LONG and rate > MAX_LONG_LINE:
            failures.append(f"{relpath}: word error rate {rate:.2f} (heard \"{heard}\" for \"{text}\")")
        rows.append(f"{rate:5.2f}  {relpath:36}  {text!r:62} heard {heard!r}")
    overall = wrong / max(1, total)
    if overall > MAX_ALL_WORDS:
        failures.append(f"all voice lines: word error rate {overall:.3f} over {total} words")
    with open(REPORT, "w") as f:
        f.write("# Written by tools/assets/build: what pocketsphinx (US English model, general language\n"
                "# model) heard in each voice line, and the word error rate (errors / words said).\n"
                f"# Pass: all words together <= {MAX_ALL_WORDS}, each line of {LONG}+ words <= {MAX_LONG_LINE}.\n")
        f.write(f"# all {len(lines)} lines, {total} words: word error rate {overall:.3f}\n")
        f.write("\n".join(rows) + "\n")
    return overall, failures
