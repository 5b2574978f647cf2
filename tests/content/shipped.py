"""What the last content build has shipped."""

import json
import zipfile
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]


def shipped_assets():
    """{asset path: bytes} of everything in the bundles and beside them."""
    resources = PROJECT / "build/assets/Resources"
    assets = {str(file.relative_to(resources)): file.read_bytes() for file in resources.rglob("*") if file.is_file()}
    for bundle in (PROJECT / "build/assets/Android/GameRes").iterdir():
        with zipfile.ZipFile(bundle) as archive:
            assets.update({name: archive.read(name) for name in archive.namelist()})
    return assets


def tables_of(assets):
    return {Path(path).stem: json.loads(data) for path, data in assets.items() if path.startswith("Configs/Config0/")}
