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


def run(build):
    for file in sorted((build.root / "tables").glob("*.json")):
        with build.collecting():
            table = build.tables[file.stem] = _with_sprite_names(build, build.read_json(file), file)
            build.add(f"Configs/Config0/{file.name}", to_json(table), file)
