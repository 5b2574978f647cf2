"""Ships the level tables, the balloon tables and the shape files."""

from ..build import to_json
from ..levels.tables import LevelSet
from .tables import add_table

ORDER = 26


def run(build):
    source = build.root / "levels/main.txt"
    if not source.exists():
        return
    levels = LevelSet(build.root)
    for name, rows in levels.tables.items():
        add_table(build, name, {str(row["ID"]): row for row in rows}, source)
    for path, shape in levels.shapes.items():
        build.add(path, to_json(shape), source)
