"""What the asset build makes: every output path under assets/ and the function
that makes it, found in the tables of the generator packages (art's PICTURES,
particles' PARTICLES, layouts' LAYOUTS, sounds' SOUNDS). Importing them draws
nothing, so the list needs none of the asset toolchain."""
import importlib
import os
import pkgutil

from . import paths

KINDS = ("pictures", "particles", "layouts", "sounds")
PACKAGES = {"pictures": "art", "particles": "particles", "layouts": "layouts", "sounds": "sounds"}
TABLES = {"pictures": "PICTURES", "particles": "PARTICLES", "layouts": "LAYOUTS", "sounds": "SOUNDS"}


def items(kind):
    """Every (output path, builder) of a kind, from all modules of its package."""
    pkg = importlib.import_module(PACKAGES[kind])
    found = {}
    for info in sorted(pkgutil.iter_modules(pkg.__path__), key=lambda m: m.name):
        mod = importlib.import_module(f"{pkg.__name__}.{info.name}")
        for out, fn in getattr(mod, TABLES[kind], {}).items():
            assert out not in found, f"{out} made twice"
            found[out] = fn
    return found


def all_paths():
    """Every path the whole build writes, from assets/, sorted."""
    return sorted(out for kind in KINDS for out in items(kind))


def strays(made):
    """The files under assets/ that are not in `made` (paths from assets/), sorted."""
    made = set(made)
    found = []
    for folder, _, files in os.walk(paths.ASSETS):
        for name in files:
            rel = os.path.relpath(os.path.join(folder, name), paths.ASSETS).replace(os.sep, "/")
            if rel not in made:
                found.append(rel)
    return sorted(found)


def remove_strays(made):
    """Deletes what strays() finds (and the folders it leaves empty); returns it."""
    gone = strays(made)
    for rel in gone:
        path = os.path.join(paths.ASSETS, rel)
        os.remove(path)
        folder = os.path.dirname(path)
        while folder != paths.ASSETS and not os.listdir(folder):
            os.rmdir(folder)
            folder = os.path.dirname(folder)
    return gone
