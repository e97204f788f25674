"""Where things live: the repository's asset root and the generator cache."""
import os

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REPO = os.path.dirname(os.path.dirname(TOOLS))
ASSETS = os.path.join(REPO, "assets")
# Scratch files of one build; per process, so two builds at once never share them.
CACHE = os.path.join(TOOLS, ".cache", str(os.getpid()))

# The game looks names up in the root, then in these folders, in this order.
SEARCH_PATHS = ["", "Armatures", "misc", "scenes", "sounds", "starsPop", "promotion"]


def out(relpath):
    """Absolute output path of a file under assets/, its folder created."""
    path = os.path.join(ASSETS, relpath)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def resolve(name):
    """Path of an asset name as the game finds it, or None."""
    for sp in SEARCH_PATHS:
        path = os.path.join(ASSETS, sp, name)
        if os.path.isfile(path):
            return path
    return None
