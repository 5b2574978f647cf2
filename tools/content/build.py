"""One run of the builder: the sources, what the steps have made of them so far, and the faults found."""

import contextlib
import enum
import importlib
import json
import os
import pkgutil
import re
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

from . import steps
from .emoji import EmojiSet
from .errors import BuildFailed, ContentError
from .sprites import SpriteCatalogue

ASSET_PATH = re.compile(r"[\w-]+(/[\w-]+)*\.\w+")
REFERENCE = re.compile(r"(?<![\w/.{}-])[\w-]+(?:/[\w-]+)+\.(?:prefab|spriteAtlas|png|jpg|mat|mesh|ogg|wav|json)\b")
VERBATIM_FOLDERS = {"files", "resources"}


class Place(enum.Flag):
    """Where an asset goes."""

    BUNDLE = enum.auto()
    RESOURCES = enum.auto()  # outside the bundles: there before they load, and never updated
    FIXTURES = enum.auto()  # for tests only, not shipped


@dataclass
class Asset:
    path: str
    data: bytes
    where: str
    place: Place
    references: dict = field(default_factory=dict)  # asset path -> where it is named


def to_json(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()


class Build:
    def __init__(self, root, cache, node_modules):
        self.root = root
        self.node_modules = node_modules
        self.cached = cache.call
        self.assets = {}  # asset path -> Asset
        self.tables = {}  # table name -> its JSON value
        self.texts = {}  # text id -> {language column: text}
        self.text_sources = {}  # text id -> where it is written
        self.templates = []
        self.emoji = EmojiSet(node_modules / "@iconify-json/fluent-emoji", cache)
        self.sprites = SpriteCatalogue(self.emoji)
        self.files = sorted(file for file in root.rglob("*") if file.is_file() and not file.name.startswith("."))
        self._errors = []

    def run_steps(self):
        names = [module.name for module in pkgutil.iter_modules(steps.__path__)]
        modules = [importlib.import_module(f"{steps.__name__}.{name}") for name in names]
        for step in sorted(modules, key=lambda module: module.ORDER):
            with self.collecting():
                step.run(self)
            if self._errors:
                raise BuildFailed(self._errors)

    def sources(self, pattern):
        """The source files whose path ends in the glob `pattern`, but for those that are shipped as they are."""
        matching = (file for file in self.files if file.match(pattern))
        return [file for file in matching if not VERBATIM_FOLDERS & set(file.relative_to(self.root).parts)]

    def feature_of(self, file):
        """The folder of content/ that a source belongs to, such as "events/league"."""
        folders = file.relative_to(self.root).parts[:-1]
        return "/".join(folders[: folders.index("art")] if "art" in folders else folders)

    def place_of(self, file):
        return Place.FIXTURES if "fixtures" in file.relative_to(self.root).parts else Place.BUNDLE

    def read_json(self, file):
        def without_twins(pairs):
            keys = set()
            for key, _ in pairs:
                if key in keys:
                    raise ContentError(file, f'the key "{key}" occurs twice in one object')
                keys.add(key)
            return dict(pairs)

        try:
            return json.loads(Path(file).read_bytes(), object_pairs_hook=without_twins)
        except json.JSONDecodeError as error:
            raise ContentError(f"{file}:{error.lineno}", error.msg) from None

    def add(self, path, data, where="", place=Place.BUNDLE, references=()):
        """Adds an asset. `references` are the paths of the assets that it needs, or a map of them to their lines."""
        where = str(where or path)
        if not ASSET_PATH.fullmatch(path):
            raise ContentError(where, f'"{path}" is no asset path: use letters, digits, "_", "-" and one extension')
        if path in self.assets:
            raise ContentError(where, f'"{path}" is already made by {self.assets[path].where}')
        if not isinstance(references, dict):
            references = dict.fromkeys(references, where)
        self.assets[path] = Asset(path, data.encode() if isinstance(data, str) else data, where, place, references)

    def map(self, function, items):
        """`function` of each item, on all processors as far as it waits on tools or libraries."""
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            return list(pool.map(function, items))

    def error(self, where, message):
        """Notes a fault and goes on; the build stops after the current step."""
        self._errors.append(ContentError(where, message))

    @contextlib.contextmanager
    def collecting(self):
        """Notes a fault raised in the block and goes on after it."""
        try:
            yield
        except ContentError as error:
            self._errors.append(error)
