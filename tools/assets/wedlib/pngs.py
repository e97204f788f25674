"""Lossless recompression of the pictures the build drew: rsvg-convert writes
quick PNGs, optipng tries its filters and zlib settings on them (-o2, about a
fifth smaller). It keeps each picture's colour type and bit depth (-nx: its
colour-type reductions saved 0.2% here), so any decoder reads the same pixels
in the same format as before. Each result is checked: libpng decodes both
files (optipng rewrites them with unfiltered rows) and the build stops when a
single byte of the pixels differs."""
import concurrent.futures
import os
import shutil
import subprocess
import zlib

from . import paths


def _chunks(data):
    at = 8  # past the signature
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], "big")
        yield data[at + 4:at + 8], data[at + 8:at + 8 + length]
        at += 12 + length


def _pixels(path, scratch):
    """The picture's header and palette chunks and its rows as libpng decodes them."""
    subprocess.run(["optipng", "-quiet", "-force", "-nx", "-zc1", "-zs0", "-f0", "-out", scratch, path],
                   check=True, stderr=subprocess.DEVNULL)
    with open(scratch, "rb") as f:
        data = f.read()
    os.remove(scratch)
    head = [(kind, body) for kind, body in _chunks(data) if kind in (b"IHDR", b"PLTE", b"tRNS")]
    rows = zlib.decompress(b"".join(body for kind, body in _chunks(data) if kind == b"IDAT"))
    return head, rows


def _shrink(path):
    base = os.path.join(paths.CACHE, os.path.relpath(path, paths.ASSETS).replace(os.sep, "_"))
    smaller = base + ".opt.png"
    subprocess.run(["optipng", "-quiet", "-o2", "-nx", "-out", smaller, path], check=True, stderr=subprocess.DEVNULL)
    if not os.path.isfile(smaller):
        return  # nothing smaller found: the picture stays as it was drawn
    if _pixels(path, base + ".a.png") != _pixels(smaller, base + ".b.png"):
        os.remove(smaller)
        raise SystemExit(f"optipng changed the pixels of {os.path.relpath(path, paths.ASSETS)}")
    os.replace(smaller, path)


def check_tool():
    """Stops the build before it draws anything when optipng is missing."""
    if not shutil.which("optipng"):
        raise SystemExit("optipng missing (scripts/install-deps.sh --assets installs it)")


def shrink(png_paths):
    """Recompresses the PNGs in place, on every core."""
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 1) as pool:
        list(pool.map(_shrink, png_paths))
