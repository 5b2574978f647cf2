"""Checks that every asset that another names exists, and is at hand when that one loads."""

from ..build import Place
from ..errors import suggestion

ORDER = 90


def run(build):
    for asset in build.assets.values():
        for path, where in asset.references.items():
            target = build.assets.get(path)
            if not target:
                build.error(where, f'there is no asset "{path}"{suggestion(path, build.assets)}')
            elif target.place is Place.FIXTURES and asset.place is not Place.FIXTURES:
                build.error(where, f'"{path}" is a fixture and is not shipped')
