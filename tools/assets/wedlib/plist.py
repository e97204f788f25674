"""Particle files: a flat dict written as an XML property list."""
from . import paths


def _value(v):
    if isinstance(v, bool):
        return "<true/>" if v else "<false/>"
    if isinstance(v, int):
        return f"<integer>{v}</integer>"
    if isinstance(v, float):
        return f"<real>{v:g}</real>"
    if isinstance(v, str):
        return f"<string>{v}</string>"
    return "<array>" + "".join(f"<real>{float(x):g}</real>" for x in v) + "</array>"


def write(relpath, d):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0"><dict>']
    for k, v in d.items():
        lines.append(f"  <key>{k}</key>{_value(v)}")
    lines.append("</dict></plist>")
    with open(paths.out(relpath), "w") as f:
        f.write("\n".join(lines) + "\n")
