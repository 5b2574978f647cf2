"""Ships what lies under a feature's files/ (in a bundle) or resources/ (outside them) at its path from there."""

from ..build import REFERENCE, VERBATIM_FOLDERS, Place

ORDER = 10
JSON_SUFFIXES = {".json", ".mat"}


def _references(build, file):
    if file.suffix in JSON_SUFFIXES:
        build.read_json(file)
    elif file.suffix != ".prefab":
        return {}
    lines = enumerate(file.read_text().splitlines(), 1)
    return {path: f"{file}:{number}" for number, line in lines for path in REFERENCE.findall(line)}


def run(build):
    for file in build.files:
        names = file.relative_to(build.root).parts
        start = next((index for index, name in enumerate(names[:-1]) if name in VERBATIM_FOLDERS), None)
        if start is None:
            continue
        place = build.place_of(file)
        if place is Place.BUNDLE and names[start] == "resources":
            place = Place.RESOURCES
        with build.collecting():
            build.add("/".join(names[start + 1 :]), file.read_bytes(), file, place, _references(build, file))
