"""Ships content/tables/*.json. A cell "emoji:name" includes that icon and becomes its sprite's name."""

from .. import emoji
from ..build import to_json

ORDER = 25


def _with_sprite_names(build, value, file):
    if isinstance(value, dict):
        return {key: _with_sprite_names(build, item, file) for key, item in value.items()}
    if isinstance(value, list):
        return [_with_sprite_names(build, item, file) for item in value]
    if isinstance(value, str) and value.startswith(emoji.PREFIX):
        return build.sprites.require(value, file)
    return value


def add_table(build, name, rows, source):
    table = build.tables[name] = _with_sprite_names(build, rows, source)
    build.add(f"Configs/Config0/{name}.json", to_json(table), source)


def run(build):
    for file in sorted((build.root / "tables").glob("*.json")):
        with build.collecting():
            add_table(build, file.stem, build.read_json(file), file)
