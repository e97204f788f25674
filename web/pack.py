#!/usr/bin/env python3
"""Packs the game's files for the browser build (run by the build after the
program is linked; web/WebTargets.cmake):

  data/<package>-<hash>.data   each package of web/packages.txt: its files' bytes, each
                               distinct content once (a file the same as one in a package
                               put in place before it points there)
  data/packages.json           the packages: when each is put in place, what it needs, its
                               files (path, offset, size, and the package holding the bytes
                               when another does); the levels' packages by number (--levels:
                               each level's is named after its folder); and the program's two
                               files and sizes, for the loading bar
  FILE.gz, FILE.br             the compressed twins of the program, the page and the
                               packages, for a server to send with Content-Encoding
                               (none for pictures: they compress no further)
  --list FILE                  the packages' files, one a line, for the page's offline copy

The web copies of the sounds are Ogg Vorbis under the sounds' own names: the
web build's MP3 decoder (dr_mp3 in SDL_mixer) ignores the encoder's delay and
padding that LAME records, so every sound would start 51 ms late and the music
would have a hole at each loop; stb_vorbis, the web build's Ogg decoder, cuts
the stream where its last page says. Each copy is lame's own decoding of the
MP3 (which cuts the delay and padding) encoded by oggenc, kept in a cache
folder by the MP3's hash.

A package's name carries the hash of its bytes, so a host may keep it cached
for good; files the build wrote before and no longer does are removed.
"""
import argparse
import concurrent.futures
import fnmatch
import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

OGG_QUALITY = "2"  # oggenc -q: about the MP3s' size (1.11 MB for their 1.23 MB)


def read_rules(path):
    """[(name, when, needs, after, [pattern...])] in the file's order."""
    packages = []
    for number, line in enumerate(open(path, encoding="utf-8"), 1):
        text = line.rstrip("\n")
        if not text.strip() or text.lstrip().startswith("#"):
            continue
        if text[0].isspace():
            if not packages:
                sys.exit(f"{path}:{number}: a file line before any package")
            packages[-1][4].append(text.strip())
            continue
        m = re.fullmatch(r"(\S+) (first|behind|asked)((?: needs(?: \S+)+?)?)(?: after (\S+))?", " ".join(text.split()))
        if not m:
            sys.exit(f"{path}:{number}: expected 'NAME first|behind|asked [needs PACKAGE...] [after PACKAGE]'")
        packages.append((m[1], m[2], m[3].split()[1:], m[4], []))
    names = [p[0] for p in packages]
    if not packages or packages[0][1] != "first":
        sys.exit(f"{path}: the first package must be put in place first")
    for name, _, needs, after, _ in packages:
        for other in needs + ([after] if after else []):
            if other not in names:
                sys.exit(f"{path}: {name} names {other}, which is no package")
    return packages


def check_levels(levels, packages, rules_path):
    """Every level of the list has a package of its own, put in place when asked for."""
    when = {p[0]: p[1] for p in packages}
    for level in levels:
        if when.get(level) != "asked":
            sys.exit(f"{rules_path}: no package '{level} asked' for the level of src/levels/{level}/ "
                     "(its files would come before the main menu; docs/architecture.md, \"Adding a level\")")


def fetch_order(packages):
    """The file's order, but for a package fetched after another."""
    order = [p[0] for p in packages if not p[3]]
    for name, _, _, after, _ in packages:
        if after:
            order.insert(order.index(after) + 1, name)
    return order


def pattern_regex(pattern):
    parts = re.split(r"(\*\*/?|\*|\?)", pattern)
    out = ""
    for part in parts:
        if part in ("**", "**/"):
            out += ".*"
        elif part == "*":
            out += "[^/]*"
        elif part == "?":
            out += "[^/]"
        else:
            out += re.escape(part)
    return re.compile(out + r"\Z")


def game_files(source):
    """Every file the game may read, as paths from the top of the tree."""
    found = []
    for top in ("assets", "autoplay"):
        for folder, dirs, files in os.walk(os.path.join(source, top)):
            rel = os.path.relpath(folder, source).replace(os.sep, "/")
            if rel == "assets/demo":  # the engine's demo scene, not the game
                dirs[:] = []
                continue
            dirs.sort()
            found += [f"{rel}/{name}" for name in sorted(files)]
    return found


def assign(files, packages, rules_path):
    """{path: package name}; every pattern must name a file."""
    compiled = [(name, [(p, pattern_regex(p)) for p in patterns]) for name, _, _, _, patterns in packages]
    used = set()
    owner = {}
    for path in files:
        owner[path] = packages[0][0]
        for name, patterns in compiled:
            hit = next((p for p, rx in patterns if rx.match(path)), None)
            if hit:
                used.add(hit)
                owner[path] = name
                break
    unused = [p for _, patterns in compiled for p, _ in patterns if p not in used]
    if unused:
        sys.exit(f"{rules_path}: no file for " + ", ".join(unused))
    return owner


def web_copy(mp3, cache):
    """The Ogg Vorbis copy of an MP3, from the cache or made now."""
    data = open(mp3, "rb").read()
    key = hashlib.sha256(data + b"oggenc -q " + OGG_QUALITY.encode()).hexdigest()
    kept = os.path.join(cache, key + ".ogg")
    if not os.path.isfile(kept):
        with tempfile.TemporaryDirectory(dir=cache) as work:
            wav, ogg = os.path.join(work, "decoded.wav"), os.path.join(work, "copy.ogg")
            subprocess.run(["lame", "--quiet", "--decode", mp3, wav], check=True)
            # A fixed stream serial number: the same sound gives the same bytes.
            subprocess.run(["oggenc", "-Q", "-q", OGG_QUALITY, "-s", "1", "-o", ogg, wav], check=True)
            os.replace(ogg, kept)
    return open(kept, "rb").read()


def contents(source, files, cache):
    """{path: bytes}, the sounds as their web copies (made on every core)."""
    os.makedirs(cache, exist_ok=True)

    def read(path):
        full = os.path.join(source, path)
        return web_copy(full, cache) if path.endswith(".mp3") else open(full, "rb").read()

    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 1) as pool:
        return dict(zip(files, pool.map(read, files)))


def closure(name, packages):
    """The packages in place whenever `name` is: itself, the first one, what it needs."""
    needs = {p[0]: p[2] for p in packages}
    out, todo = {packages[0][0], name}, [name]
    while todo:
        for need in needs[todo.pop()]:
            if need not in out:
                out.add(need)
                todo.append(need)
    return out


def build_packages(packages, owner, data):
    """[(package, bytes, [[path, offset, size(, holder)]...])] in fetching order: each
    content once, in the last package (in the list's order) of those in place whenever
    any package that has a file with it is."""
    order = [p[0] for p in packages]
    reach = {name: closure(name, packages) for name in order}
    holders = {}
    for path, name in owner.items():
        holders.setdefault(hashlib.sha256(data[path]).digest(), set()).add(name)
    keeper = {}
    for digest, names in holders.items():
        keeper[digest] = [p for p in order if all(p in reach[n] for n in names)][-1]
    blobs = {name: bytearray() for name in order}
    where = {}
    for path in sorted(owner, key=lambda p: (order.index(owner[p]), p)):
        digest = hashlib.sha256(data[path]).digest()
        if digest not in where:
            blob = blobs[keeper[digest]]
            where[digest] = (keeper[digest], len(blob))
            blob += data[path]
    listed = []
    for name in fetch_order(packages):
        entries = []
        for path in sorted(p for p, n in owner.items() if n == name):
            holder, offset = where[hashlib.sha256(data[path]).digest()]
            entry = ["/" + path, offset, len(data[path])]
            if holder != name:
                entry.append(holder)
            entries.append(entry)
        listed.append((name, bytes(blobs[name]), entries))
    return listed


def write_if_changed(path, data):
    if os.path.isfile(path) and os.path.getsize(path) == len(data) and open(path, "rb").read() == data:
        return
    tmp = path + ".part"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def twins(path):
    """Writes path.gz and path.br (when brotli is here) unless they are as new as the file;
    returns them. (A server sends a twin only when it is the smaller.)"""
    kept = []
    for suffix, make in ((".gz", _gzip), (".br", _brotli)):
        twin = path + suffix
        if not (os.path.isfile(twin) and os.path.getmtime(twin) >= os.path.getmtime(path)):
            if not make(path, twin + ".part"):
                continue
            os.utime(twin + ".part")  # made now (brotli gives it the file's own time)
            os.replace(twin + ".part", twin)
        kept.append(twin)
    return kept


def _gzip(path, out):
    with open(path, "rb") as f, open(out, "wb") as raw:
        with gzip.GzipFile(filename="", mode="wb", fileobj=raw, compresslevel=9, mtime=0) as z:
            shutil.copyfileobj(f, z)
    return True


def _brotli(path, out):
    if not shutil.which("brotli"):
        return False
    subprocess.run(["brotli", "-q", "11", "-f", "-o", out, path], check=True)
    return True


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--source", required=True, help="the top of the tree")
    ap.add_argument("--rules", required=True, help="web/packages.txt")
    ap.add_argument("--out", required=True, help="the page's folder (build/web)")
    ap.add_argument("--cache", required=True, help="where the sounds' web copies are kept")
    ap.add_argument("--program", nargs=2, required=True, metavar=("WASM", "JS"), help="the program's two files")
    ap.add_argument("--page", nargs="*", default=[], help="the page's files, from --out (their twins are written)")
    ap.add_argument("--list", help="where to write the list of the packages' files")
    ap.add_argument("--levels", nargs="*", default=[], help="the levels' folders in the story's order")
    args = ap.parse_args()

    packages = read_rules(args.rules)
    check_levels(args.levels, packages, args.rules)
    files = game_files(args.source)
    owner = assign(files, packages, args.rules)
    data = contents(args.source, files, args.cache)
    folder = os.path.join(args.out, "data")
    os.makedirs(folder, exist_ok=True)
    written = set()
    manifest = {"program": {os.path.basename(p): os.path.getsize(p) for p in args.program},
                "levels": args.levels, "packages": []}
    rules = {p[0]: p for p in packages}
    for name, blob, entries in build_packages(packages, owner, data):
        file = f"{name}-{hashlib.sha256(blob).hexdigest()[:12]}.data"
        write_if_changed(os.path.join(folder, file), blob)
        written.add(file)
        manifest["packages"].append({"name": name, "when": rules[name][1], "needs": rules[name][2],
                                     "file": "data/" + file, "bytes": len(blob), "files": entries})
    write_if_changed(os.path.join(folder, "packages.json"),
                     (json.dumps(manifest, separators=(",", ":")) + "\n").encode())
    written.add("packages.json")
    if args.list:
        write_if_changed(args.list, "".join(f"data/{name}\n" for name in sorted(written)).encode())
    page = [p if os.path.isabs(p) else os.path.join(args.out, p) for p in args.page]
    served = [os.path.join(folder, name) for name in sorted(written)] + list(args.program) + \
        [p for p in page if not p.endswith(".png")]
    served = list(dict.fromkeys(os.path.abspath(p) for p in served))
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 1) as pool:
        for made in pool.map(twins, served):
            written.update(os.path.basename(t) for t in made)
    for name in os.listdir(folder):
        if name not in written:
            os.remove(os.path.join(folder, name))
    # The one data file earlier builds packed everything into.
    for old in ("wedding.data", "wedding.data.gz", "wedding.data.br"):
        if os.path.isfile(os.path.join(args.out, old)):
            os.remove(os.path.join(args.out, old))
    sizes = ", ".join(f"{p['name']} {p['bytes'] / 1e6:.2f} MB" for p in manifest["packages"])
    print(f"pack: {len(files)} files in {len(manifest['packages'])} packages ({sizes})")


if __name__ == "__main__":
    main()
