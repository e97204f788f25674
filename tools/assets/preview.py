#!/usr/bin/env python3
"""Looks at what the pipeline made: composes a layout's pictures at timeline frames.

    preview.py mainMenu.csb --frame 0 --frame 120 -o /tmp/menu.png
        one panel per frame; the layout's own timeline is applied at that frame
        (as gotoFrameAndPause does), nested instances show their file's rest state
    preview.py mainMenu.csb --frame 200 --at playBtn=70 --at title=100
        also applies a nested instance's own timeline at a frame
    preview.py mainChar1.csb --play MainAni0@30
        applies only the tracks of one animation at a frame (as play does)
    preview.py --sheet misc/home.png misc/next.png -o /tmp/icons.png
        pictures side by side on a checkerboard

Uses only rsvg-convert: a composed SVG with the PNGs embedded.
Not drawn: colour tints. Particle nodes show a few of their particles.
"""
import argparse
import base64
import copy
import json
import math
import os
import re
import struct
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wedlib import paths  # noqa: E402


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def data_uri(path):
    with open(path, "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode()


def load(name):
    path = paths.resolve(name)
    if not path:
        sys.exit(f"preview: {name} not found")
    with open(path) as f:
        return json.load(f)


def ease(kind, t):
    if kind == "step":
        return 0.0
    if kind == "sineInOut":
        return -0.5 * (math.cos(math.pi * t) - 1)
    if kind == "cubicIn":
        return t ** 3
    if kind == "cubicOut":
        return 1 - (1 - t) ** 3
    if kind == "cubicInOut":
        return 4 * t ** 3 if t < 0.5 else 1 - (-2 * t + 2) ** 3 / 2
    if kind == "backOut":
        c1 = 1.70158
        return 1 + (c1 + 1) * (t - 1) ** 3 + c1 * (t - 1) ** 2
    if kind == "bounceOut":
        n, d = 7.5625, 2.75
        if t < 1 / d:
            return n * t * t
        if t < 2 / d:
            t -= 1.5 / d
            return n * t * t + 0.75
        if t < 2.5 / d:
            t -= 2.25 / d
            return n * t * t + 0.9375
        t -= 2.625 / d
        return n * t * t + 0.984375
    if kind == "expoInOut":
        if t in (0, 1):
            return t
        return 2 ** (20 * t - 10) / 2 if t < 0.5 else (2 - 2 ** (-20 * t + 10)) / 2
    return t


def value_at(keys, frame, prop):
    if frame <= keys[0]["frame"]:
        return keys[0]["value"]
    for a, b in zip(keys, keys[1:]):
        if a["frame"] <= frame < b["frame"]:
            if prop in ("visible", "picture", "z"):
                return a["value"]
            t = ease(a.get("ease", "linear"), (frame - a["frame"]) / (b["frame"] - a["frame"]))
            va, vb = a["value"], b["value"]
            if isinstance(va, list):
                return [x + (y - x) * t for x, y in zip(va, vb)]
            return va + (vb - va) * t
    return keys[-1]["value"]


def expand(n):
    """Node tree with nested layout instances filled in (their file's root children)."""
    n = copy.deepcopy(n)
    kids = []
    if n.get("type") == "layout":
        doc = load(n["file"])
        n["_doc"] = doc
        n.setdefault("size", doc.get("size", [0, 0]))
        kids = doc["root"].get("children", [])
    n["children"] = [expand(c) for c in kids + n.get("children", [])]
    return n


def find(n, path):
    for part in [p for p in path.split("/") if p]:
        n = next((c for c in n["children"] if c.get("name") == part), None)
        if n is None:
            return None
    return n


def apply(n, timeline, frame, only=None):
    """Sets tracked properties at a frame; with `only`, just the tracks keyed in that range."""
    for tr in timeline.get("tracks", []):
        keys = tr["keys"]
        if only and not any(only[0] <= k["frame"] <= only[1] for k in keys):
            continue
        target = find(n, tr["node"])
        if target is not None:
            target[tr["property"]] = value_at(keys, frame, tr["property"])


def content_size(n):
    if "size" in n:
        return n["size"]
    if n.get("type") in ("sprite", "progress") and paths.resolve(n.get("picture", "")):
        return list(png_size(paths.resolve(n["picture"])))
    return [0, 0]


def draw(n, out):
    if not n.get("visible", True):
        return
    w, h = content_size(n)
    default_anchor = [0.5, 0.5] if n.get("type") in ("sprite", "particle") else [0, 0]
    ax, ay = n.get("anchor", default_anchor)
    sx, sy = (n.get("scale", 1),) * 2 if not isinstance(n.get("scale", 1), list) else n["scale"]
    x, y = n.get("position", [0, 0])
    rot = n.get("rotation", 0)
    op = n.get("opacity", 255) / 255.0
    out.append(f'<g transform="translate({x:.2f},{y:.2f}) rotate({-rot:.2f}) scale({sx:.4f},{sy:.4f}) '
               f'translate({-ax * w:.2f},{-ay * h:.2f})" opacity="{op:.3f}">')
    kids = sorted(enumerate(n["children"]), key=lambda p: (p[1].get("z", 0), p[0]))
    for _, c in kids:
        if c.get("z", 0) < 0:
            draw(c, out)
    t = n.get("type")
    if t in ("sprite", "progress") and paths.resolve(n.get("picture", "")):
        pw, ph = png_size(paths.resolve(n["picture"]))
        flip_x = -1 if n.get("flipX") else 1
        out.append(f'<g transform="translate({w / 2},{h / 2}) scale({flip_x * w / pw:.4f},{-h / ph:.4f}) '
                   f'translate({-pw / 2},{-ph / 2})"><image width="{pw}" height="{ph}" '
                   f'href="{data_uri(paths.resolve(n["picture"]))}"/></g>')
    elif t == "particle":
        pic = particle_picture(n.get("file", ""))
        if pic:
            for i, (dx, dy) in enumerate([(0, 0), (-18, 14), (16, 22), (6, -16)]):
                out.append(f'<image x="{dx - 10}" y="{dy - 10}" width="20" height="20" opacity="0.8" '
                           f'href="{data_uri(pic)}"/>')
    for _, c in kids:
        if c.get("z", 0) >= 0:
            draw(c, out)
    out.append("</g>")


def particle_picture(file):
    path = paths.resolve(file)
    if not path:
        return None
    m = re.search(r"<key>picture</key><string>([^<]*)</string>", open(path).read())
    return paths.resolve(m.group(1)) if m else paths.resolve("particles/dot.png")


def checker(w, h):
    return (f'<pattern id="ck" width="20" height="20" patternUnits="userSpaceOnUse">'
            f'<rect width="20" height="20" fill="#ddd"/><rect width="10" height="10" fill="#bbb"/>'
            f'<rect x="10" y="10" width="10" height="10" fill="#bbb"/></pattern>'), \
        f'<rect width="{w}" height="{h}" fill="url(#ck)"/>'


def render(svg_body, w, h, defs, out_png):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}"><defs>{defs}</defs>'
           f'{svg_body}</svg>')
    subprocess.run(["rsvg-convert", "-f", "png", "-o", out_png], input=svg.encode(), check=True)


def layout_panels(args):
    doc = load(args.layout)
    w, h = doc.get("size", [960, 640])
    shots = [("frame", f) for f in args.frame] + [("play", p) for p in args.play] or [("rest", None)]
    at = dict(a.split("=") for a in args.at)
    cols = min(len(shots), args.columns)
    rows = (len(shots) + cols - 1) // cols
    scale = args.width / (w * cols)
    body = []
    pat, bg = checker(w * cols, h * rows + 24 * rows)
    body.append(bg)
    for i, (kind, arg) in enumerate(shots):
        root = expand(doc["root"])
        root.setdefault("size", [w, h])
        tl = doc.get("timeline", {})
        label = "file state"
        if kind == "frame":
            apply(root, tl, float(arg))
            label = f"frame {arg}"
        elif kind == "play":
            name, fr = arg.split("@")
            apply(root, tl, float(fr), only=tl["animations"][name])
            label = f"{name} at {fr}"
        for path, fr in at.items():
            inst = find(root, path)
            if inst is not None and "_doc" in inst:
                apply(inst, inst["_doc"].get("timeline", {}), float(fr))
                label += f", {path}@{fr}"
        out = []
        draw(root, out)
        ox, oy = (i % cols) * w, (i // cols) * (h + 24)
        body.append(f'<g transform="translate({ox},{oy + 24})"><rect width="{w}" height="{h}" fill="none" '
                    f'stroke="#333"/><g transform="matrix(1,0,0,-1,0,{h})">{"".join(out)}</g></g>')
        body.append(f'<text x="{ox + 6}" y="{oy + 18}" font-family="DejaVu Sans" font-size="16">'
                    f'{args.layout}: {label}</text>')
    total_w, total_h = w * cols, (h + 24) * rows
    render(f'<g transform="scale({scale:.4f})">{"".join(body)}</g>', int(total_w * scale),
           int(total_h * scale), pat, args.output)


def sheet(args):
    files = [(n, paths.resolve(n)) for n in args.sheet]
    missing = [n for n, p in files if not p]
    if missing:
        sys.exit(f"preview: not found: {missing}")
    sizes = [png_size(p) for _, p in files]
    pad, x, y, row_h, body, W = 12, 12, 12, 0, [], args.width
    for (n, p), (w, h) in zip(files, sizes):
        if x + w + pad > W and x > pad:
            x, y, row_h = pad, y + row_h + 24, 0
        body.append(f'<image x="{x}" y="{y}" width="{w}" height="{h}" href="{data_uri(p)}"/>')
        body.append(f'<text x="{x}" y="{y + h + 14}" font-family="DejaVu Sans" font-size="11">'
                    f'{n} {w}x{h}</text>')
        x += w + pad
        row_h = max(row_h, h)
    H = y + row_h + 30
    pat, bg = checker(W, H)
    render(bg + "".join(body), W, H, pat, args.output)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("layout", nargs="?")
    ap.add_argument("--frame", action="append", default=[])
    ap.add_argument("--play", action="append", default=[], help="NAME@FRAME")
    ap.add_argument("--at", action="append", default=[], help="NODEPATH=FRAME for a nested instance")
    ap.add_argument("--sheet", nargs="+")
    ap.add_argument("--columns", type=int, default=2)
    ap.add_argument("--width", type=int, default=1400)
    ap.add_argument("-o", "--output", default="/tmp/preview.png")
    args = ap.parse_args()
    if args.sheet:
        sheet(args)
    elif args.layout:
        layout_panels(args)
    else:
        ap.error("give a layout or --sheet")
    print(args.output)


if __name__ == "__main__":
    main()
