"""Groups assets into bundles, works out what each depends on, and zips them the same way every time."""

import graphlib
import hashlib
import io
import zipfile
from dataclasses import dataclass
from pathlib import PurePosixPath

from .build import Place, to_json
from .errors import ContentError

MANIFEST_BUNDLE = "GameRes"
MANIFEST_ASSET = "AssetBundleManifest.json"
ALREADY_COMPRESSED = (".png", ".jpg", ".ogg")


@dataclass
class Bundle:
    name: str
    data: bytes
    paths: list
    version: int

    @property
    def md5(self):
        return hashlib.md5(self.data).hexdigest()

    def list_line(self):
        files = ",".join(path.rpartition(".")[0] for path in self.paths)
        return f"{self.name}|{self.md5}|{len(self.data)}|{self.version}|{files}\n"


def bundle_of(path):
    """A bundle holds one folder. Atlases are large and change apart, so each has its own."""
    path = PurePosixPath(path)
    if path.parts[0] == "Atlas":
        return "atlas_" + path.stem.partition("_page")[0].lower()
    return "_".join(path.parts[:-1]).lower() or "root"


def zip_files(files):
    stream = io.BytesIO()
    with zipfile.ZipFile(stream, "w") as archive:
        for path, data in files:
            method = zipfile.ZIP_STORED if path.endswith(ALREADY_COMPRESSED) else zipfile.ZIP_DEFLATED
            archive.writestr(zipfile.ZipInfo(path), data, method)  # a bare ZipInfo has a fixed date
    return stream.getvalue()


def _group(build):
    groups = {}
    for path, asset in sorted(build.assets.items()):
        if Place.BUNDLE in asset.place:
            # The loader ignores case and extension.
            twin = groups.setdefault(bundle_of(path), {}).setdefault(PurePosixPath(path).stem.lower(), asset)
            if twin is not asset:
                raise ContentError(asset.where, f'"{path}" cannot be told from "{twin.path}" ({twin.where})')
    return {name: list(assets.values()) for name, assets in sorted(groups.items())}


def _dependencies(build, groups):
    causes = {name: {} for name in groups}
    for name, assets in groups.items():
        for asset in assets:
            for path, where in asset.references.items():
                if Place.RESOURCES not in build.assets[path].place and bundle_of(path) != name:
                    causes[name].setdefault(bundle_of(path), where)
    try:
        graphlib.TopologicalSorter(causes).prepare()
    except graphlib.CycleError as error:
        cycle = error.args[1][::-1]
        raise ContentError(causes[cycle[0]][cycle[1]], "bundles depend on each other: " + " -> ".join(cycle)) from None
    return {name: sorted(needed) for name, needed in causes.items()}


def make_bundles(build, version):
    """All bundles, the manifest first. It holds the version, so that it counts as changed in every update."""
    groups = _group(build)
    manifest = to_json({"version": version, "dependencies": _dependencies(build, groups)})
    contents = {MANIFEST_BUNDLE: [(MANIFEST_ASSET, manifest)]}
    contents.update({name: [(asset.path, asset.data) for asset in assets] for name, assets in groups.items()})

    def pack(name):
        return Bundle(name, zip_files(contents[name]), [path for path, _ in contents[name]], version)

    return build.map(pack, contents)
