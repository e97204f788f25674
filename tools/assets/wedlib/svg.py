"""Small SVG drawing kit: a document, reusable shapes, rasterising to PNG.

Pictures are drawn in SVG's own coordinates (origin top left, y down).
"""
import math
import subprocess

FONT = "Comic Neue"  # fonts-comic-neue: round, friendly letters for children


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self, prefix="g"):
        self._ids += 1
        return f"{prefix}{self._ids}"

    def add(self, *parts):
        self.body.extend(parts)
        return self

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """Linear gradient (stops: [(offset, colour[, opacity])]); returns url()."""
        gid = self.uid("lg")
        s = "".join(_stop(st) for st in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self.uid("rg")
        s = "".join(_stop(st) for st in stops)
        f = f' fx="{fx}" fy="{fy}"' if fx is not None else ""
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{f}>{s}</radialGradient>')
        return f"url(#{gid})"

    def blur(self, std):
        fid = self.uid("bl")
        self.defs.append(f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
                         f'<feGaussianBlur stdDeviation="{std}"/></filter>')
        return f"url(#{fid})"

    def text(self):
        return "".join(self.body)

    def __str__(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}"><defs>{"".join(self.defs)}</defs>'
                f'{"".join(self.body)}</svg>')


def _stop(st):
    off, col = st[0], st[1]
    op = f' stop-opacity="{st[2]}"' if len(st) > 2 else ""
    return f'<stop offset="{off}" stop-color="{col}"{op}/>'


def attrs(**kw):
    return "".join(f' {k.rstrip("_").replace("_", "-")}="{v}"' for k, v in kw.items() if v is not None)


def circle(cx, cy, r, fill="#fff", **kw):
    return f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}" fill="{fill}"{attrs(**kw)}/>'


def ellipse(cx, cy, rx, ry, fill="#fff", **kw):
    return f'<ellipse cx="{cx:.2f}" cy="{cy:.2f}" rx="{rx:.2f}" ry="{ry:.2f}" fill="{fill}"{attrs(**kw)}/>'


def rect(x, y, w, h, fill="#fff", rx=0, **kw):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"{attrs(**kw)}/>'


def path(d, fill="#fff", **kw):
    return f'<path d="{d}" fill="{fill}"{attrs(**kw)}/>'


def group(parts, transform=None, **kw):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t}{attrs(**kw)}>{''.join(parts)}</g>"


def text(x, y, s, size, fill="#fff", stroke=None, stroke_width=0, anchor="middle", weight="bold", **kw):
    """Bold rounded text; with a stroke it is drawn twice so the outline sits behind the fill."""
    base = (f'x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" font-weight="{weight}" '
            f'text-anchor="{anchor}"')
    out = ""
    if stroke:
        out += (f'<text {base} fill="{stroke}" stroke="{stroke}" stroke-width="{stroke_width}" '
                f'stroke-linejoin="round"{attrs(**kw)}>{s}</text>')
    out += f'<text {base} fill="{fill}"{attrs(**kw)}>{s}</text>'
    return out


def heart_d(cx, cy, s):
    """A heart of width about s centred on (cx, cy)."""
    k = s / 100.0
    pts = [(0, 30), (-10, 12), (-50, 10), (-50, -15), (-50, -40), (-20, -48), (0, -25),
           (20, -48), (50, -40), (50, -15), (50, 10), (10, 12), (0, 30)]
    p = [(cx + x * k, cy + (y + 5) * k) for x, y in pts]
    d = f"M{p[0][0]:.2f},{p[0][1]:.2f}"
    for i in range(1, len(p), 3):
        a, b, c = p[i], p[i + 1], p[i + 2]
        d += f" C{a[0]:.2f},{a[1]:.2f} {b[0]:.2f},{b[1]:.2f} {c[0]:.2f},{c[1]:.2f}"
    return d + "Z"


def heart(cx, cy, s, fill="#ff5c8a", **kw):
    return path(heart_d(cx, cy, s), fill, **kw)


def star_d(cx, cy, r_out, r_in=None, points=5, rot=-90):
    r_in = r_in if r_in is not None else r_out * 0.48
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / points)
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return "M" + " L".join(pts) + "Z"


def star(cx, cy, r, fill="#ffd34d", **kw):
    return path(star_d(cx, cy, r), fill, **kw)


def flower(cx, cy, r, petal="#ff8fbf", centre="#ffd34d", petals=5, rot=0):
    """A simple round-petalled flower."""
    parts = []
    for i in range(petals):
        a = math.radians(rot + i * 360.0 / petals)
        parts.append(circle(cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a), r * 0.5, petal))
    parts.append(circle(cx, cy, r * 0.38, centre))
    return "".join(parts)


def round_button(svg, size, top, bottom, ring="#ffffff", shadow=True):
    """A glossy round button filling a size x size picture; returns parts (icon goes on top)."""
    c = size / 2
    parts = []
    if shadow:
        parts.append(circle(c, c + size * 0.03, c * 0.96, "#000", opacity="0.18"))
    parts.append(circle(c, c, c * 0.94, ring))
    parts.append(circle(c, c, c * 0.82, svg.linear([(0, top), (1, bottom)])))
    parts.append(ellipse(c, c - size * 0.2, c * 0.55, c * 0.28, "#fff", opacity="0.28"))
    return parts


def rasterise(svg, png_path):
    """Writes the SVG as a PNG of its own size with rsvg-convert."""
    data = str(svg).encode()
    subprocess.run(["rsvg-convert", "-f", "png", "-o", png_path], input=data, check=True)
