"""The kit's colour tones, which templates and drawings both read."""

from types import SimpleNamespace

from .expressions import Scope

TONES_FILE = "ui/kit/tones.json"


def read_tones(build):
    file = build.root / TONES_FILE
    return build.read_json(file) if file.exists() else {}


def root_scope(build):
    """A scope in which `colours('red').edge` is a colour of a tone."""
    tones = {name: SimpleNamespace(**colours) for name, colours in read_tones(build).items()}
    return Scope({"colours": tones.__getitem__})
