"""loudness.txt: what the build measured of each sound it encoded (EBU R128
integrated loudness and true peak of the MP3 as shipped, its kind and its
length in frames at 44.1 kHz). A build of some sounds updates their lines and
keeps the others'. The game's sound test reads it."""
import os

from . import paths

LOUDNESS = os.path.join(paths.TOOLS, "loudness.txt")
HEADER = ("# Written by tools/assets/build: each sound's loudness (LUFS, EBU R128 integrated, mono;\n"
          "# sounds under 0.4 s padded with silence to one gating block), true peak (dBTP),\n"
          "# kind (voice, effect, music: its loudness target) and length (frames at 44.1 kHz).\n")


def loudness(measured):
    rows = {}
    if os.path.isfile(LOUDNESS):
        with open(LOUDNESS) as f:
            for line in f:
                if line.strip() and not line.startswith("#"):
                    lufs, tp, kind, frames, relpath = line.rstrip("\n").split(None, 4)
                    rows[relpath] = (float(lufs), float(tp), kind, int(frames))
    rows.update(measured)
    with open(LOUDNESS, "w") as f:
        f.write(HEADER)
        for relpath, (lufs, tp, kind, frames) in sorted(rows.items()):
            f.write(f"{lufs:6.1f} {tp:5.1f} {kind:6} {frames:8} {relpath}\n")
