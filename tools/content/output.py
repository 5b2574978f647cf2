"""Writes what a build made: the shipped folders, or the remote layout of an update."""

from .build import Place
from .bundles import MANIFEST_BUNDLE, make_bundles
from .cache import write_atomically
from .errors import ContentError

PLATFORM = "Android"
VERSION_FILE = "Ver.dis"
LIST_FILE = "ABAssetsInfo.dis"
MEGABYTE = 1_000_000
SHIPPED_LIMIT = 40 * MEGABYTE


def _mirror(folder, files):
    """Makes `folder` hold exactly `files`, touching only those that differ."""
    for path, data in files.items():
        file = folder / path
        if not file.is_file() or file.read_bytes() != data:
            write_atomically(file, data)
    for file in folder.rglob("*"):
        if file.is_file() and file.relative_to(folder).as_posix() not in files:
            file.unlink()


def _platform_files(bundles, version, on_server=False):
    """On a server a bundle's name ends with its file version, so that no cache can hand out an older one."""
    name = "{0.name}_{0.version}" if on_server else "{0.name}"
    files = {f"{MANIFEST_BUNDLE}/{name.format(bundle)}": bundle.data for bundle in bundles}
    files[LIST_FILE] = "".join(bundle.list_line() for bundle in bundles).encode()
    files[VERSION_FILE] = str(version).encode()
    return files


def _loose_files(build, place):
    return {path: asset.data for path, asset in build.assets.items() if place in asset.place}


def _fixture_files(build):
    """The fixtures and the bundled assets they need: they are in no bundle, so nothing would open those for them."""
    files = _loose_files(build, Place.FIXTURES)
    pending = list(files)
    while pending:
        for path in build.assets[pending.pop()].references:
            if path not in files and Place.RESOURCES not in build.assets[path].place:
                files[path] = build.assets[path].data
                pending.append(path)
    return files


def write_shipped(build, out, version):
    bundles = make_bundles(build, version)
    platform = _platform_files(bundles, version)
    resources = _loose_files(build, Place.RESOURCES)
    size = sum(len(data) for data in [*platform.values(), *resources.values()])
    if size > SHIPPED_LIMIT:
        raise ContentError(build.root, f"the assets take {size / MEGABYTE:.1f} MB of {SHIPPED_LIMIT // MEGABYTE}")
    _mirror(out / PLATFORM, platform)
    _mirror(out / "Resources", resources)
    _mirror(out / "Fixtures", _fixture_files(build))
    return f"{len(build.assets)} assets, {len(bundles)} bundles, {size / MEGABYTE:.1f} MB"


def write_update(build, shipped, out, app_version, version):
    """Bundles that equal the shipped ones keep their file version, so that players do not download them."""
    version_file = shipped / PLATFORM / VERSION_FILE
    if not version_file.exists() or version <= int(version_file.read_text()):
        raise ContentError(version_file, "an update needs shipped assets, and a --version above theirs")
    lines = (line.split("|") for line in (shipped / PLATFORM / LIST_FILE).read_text().splitlines())
    shipped_versions = {(name, md5): int(file_version) for name, md5, _, file_version, _ in lines}
    bundles = make_bundles(build, version)
    for bundle in bundles:
        bundle.version = shipped_versions.get((bundle.name, bundle.md5), version)
    _mirror(out / PLATFORM / app_version, _platform_files(bundles, version, on_server=True))
    return f"update {version} changes {sum(bundle.version == version for bundle in bundles)} bundles"
