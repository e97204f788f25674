"""Scene sheets: build a layout's node tree and its timeline, write the JSON.

A sheet reads like this:

    root = node("root", children=[
        sprite("bg", "mainMenu/bg.png", (480, 320)),
        instance("playBtn", "MainplayBtn.csb", (480, 215), size=(200, 200)),
    ])
    tl = Timeline()
    tl.anim("BirdAni", 0, 479)
    tl.keys("birds/dove1", "position", (0, (-60, 520)), (479, (1020, 560)))
    write("scenes/mainMenu.csb", Layout(root, tl))

Positions are design units with the origin at the bottom left; rotation is
clockwise in degrees; frames run at the timeline's fps (60 unless given).
"""
import json

from . import paths

EASES = {"linear", "sineInOut", "cubicIn", "cubicOut", "cubicInOut", "backOut",
         "bounceOut", "expoInOut", "step"}
PROPERTIES = {"position", "scale", "rotation", "opacity", "color", "visible", "picture", "z"}


def _vec(v):
    return [round(float(x), 3) for x in v]


class Node:
    def __init__(self, name, type_="node", children=None, **props):
        self.name = name
        self.type = type_
        self.props = props
        self.children = list(children or [])

    def add(self, *children):
        self.children.extend(children)
        return self

    def to_json(self):
        j = {"name": self.name}
        if self.type != "node":
            j["type"] = self.type
        for k, v in self.props.items():
            if v is None:
                continue
            if k in ("position", "anchor", "size", "color"):
                v = _vec(v)
            elif k == "scale" and isinstance(v, (tuple, list)):
                v = _vec(v)
            j[k] = v
        if self.children:
            j["children"] = [c.to_json() for c in self.children]
        return j


def node(name, position=(0, 0), children=None, **props):
    return Node(name, "node", children, position=position, **props)


def sprite(name, picture, position, children=None, **props):
    return Node(name, "sprite", children, picture=picture, position=position, **props)


def instance(name, file, position, size, children=None, **props):
    """A nested layout file; it needs a size so taps can hit its bounding box."""
    return Node(name, "layout", children, file=file, position=position, size=size, **props)


def particle(name, file, position, auto_start=False, **props):
    return Node(name, "particle", None, file=file, position=position, autoStart=auto_start, **props)


def progress(name, picture, position, **props):
    return Node(name, "progress", None, picture=picture, position=position, **props)


class Timeline:
    def __init__(self, fps=60):
        self.fps = fps
        self.animations = {}
        self.tracks = {}  # (node, property) -> {frame: key}

    def anim(self, name, start, end):
        """Declares an animation running frames [start, end]."""
        assert name not in self.animations, name
        assert 0 <= start < end, (name, start, end)
        self.animations[name] = [start, end]
        return self

    def keys(self, node_path, prop, *keys):
        """Adds keys (frame, value[, ease]) to the track of a node's property."""
        assert prop in PROPERTIES, prop
        track = self.tracks.setdefault((node_path, prop), {})
        for k in keys:
            frame, value = k[0], k[1]
            key = {"frame": int(frame), "value": _value(prop, value)}
            if len(k) > 2 and k[2] != "linear":
                assert k[2] in EASES, k[2]
                key["ease"] = k[2]
            track[int(frame)] = key
        return self

    def duration(self):
        return max(end for _, end in self.animations.values())

    def to_json(self):
        tracks = [{"node": n, "property": p, "keys": [t[f] for f in sorted(t)]}
                  for (n, p), t in self.tracks.items()]
        return {"fps": self.fps, "duration": self.duration(),
                "animations": self.animations, "tracks": tracks}


def _value(prop, v):
    if prop in ("position", "scale", "color"):
        if prop == "scale" and isinstance(v, (int, float)):
            v = (v, v)
        return _vec(v)
    if prop in ("rotation", "opacity"):
        return round(float(v), 3)
    return v


class Layout:
    def __init__(self, root, timeline=None, size=(960, 640)):
        self.root, self.timeline, self.size = root, timeline, size

    def to_json(self):
        root = self.root.to_json()
        # An unnamed root takes its file's name, which then names the misses found under it.
        root.pop("name", None)
        j = {"format": "wedding-layout", "version": 1, "size": _vec(self.size), "root": root}
        if self.timeline and self.timeline.animations:
            j["timeline"] = self.timeline.to_json()
        return j


def write(relpath, layout):
    """Writes a layout file under assets/ (stable key order, one key per line)."""
    with open(paths.out(relpath), "w") as f:
        json.dump(layout.to_json(), f, indent=1)
        f.write("\n")
