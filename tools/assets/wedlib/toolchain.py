"""The versions of the sound tools the committed sounds were made with, kept in
sound-tools.json. Other versions can give other bytes (a new lame, hts_engine or
SoundFont), so the build stops on a difference unless told to record the new
versions (--accept-tools), and the change shows in review."""
import hashlib
import json
import os
import subprocess

from . import paths

MANIFEST = os.path.join(paths.TOOLS, "sound-tools.json")
PACKAGES = ["sox", "libsox-fmt-mp3", "lame", "festival", "festvox-us-slt-hts", "festlex-cmu", "festlex-poslex", "htsengine",
            "libmpg123-0",
            "fluidsynth", "fluid-soundfont-gm", "sonic-pi-samples", "libebur128-1", "pocketsphinx", "pocketsphinx-en-us"]
FILES = ["/usr/share/sounds/sf2/FluidR3_GM.sf2"]


def installed():
    found = {"packages": {}, "files": {}}
    for p in PACKAGES:
        r = subprocess.run(["dpkg-query", "-W", "-f=${Version}", p], capture_output=True, text=True)
        found["packages"][p] = r.stdout.strip() if r.returncode == 0 and r.stdout.strip() else "missing"
    for f in FILES:
        if os.path.isfile(f):
            with open(f, "rb") as fh:
                found["files"][f] = "sha256:" + hashlib.sha256(fh.read()).hexdigest()
        else:
            found["files"][f] = "missing"
    return found


def check(accept):
    """Stops the build when the tools differ from the manifest (or records them when `accept`)."""
    now = installed()
    missing = [p for p, v in now["packages"].items() if v == "missing"] + \
              [f for f, v in now["files"].items() if v == "missing"]
    if missing:
        raise SystemExit(f"sound tools missing: {' '.join(missing)} (scripts/install-deps.sh --assets installs them)")
    before = {}
    if os.path.isfile(MANIFEST):
        with open(MANIFEST) as f:
            before = json.load(f)
    if before == now:
        return
    if not accept:
        diff = [f"  {k}: {before.get(group, {}).get(k, 'none')} -> {v}"
                for group in ("packages", "files") for k, v in now[group].items()
                if before.get(group, {}).get(k) != v]
        raise SystemExit("the sound tools differ from tools/assets/sound-tools.json:\n" + "\n".join(diff) +
                         "\nthe sounds may come out different: rebuild them with --accept-tools and review the change")
    with open(MANIFEST, "w") as f:
        json.dump(now, f, indent=2, sort_keys=True)
        f.write("\n")
