"""Command line of the content builder. With nothing changed since the last run it only compares file times."""

import argparse
import fcntl
import os
import sys
import time
from pathlib import Path

from .stamp import Stamp

PROJECT = Path(__file__).resolve().parents[2]


def parse_arguments():
    parser = argparse.ArgumentParser(prog="content", description=__doc__)
    parser.add_argument("--source", type=Path, default=PROJECT / "content", help="the content folder")
    parser.add_argument("--out", type=Path, default=PROJECT / "build/assets", help="where the shipped assets go")
    parser.add_argument("--version", type=int, default=1, help="the asset version")
    parser.add_argument("--update", type=Path, metavar="FOLDER", help="write a remote update of --out there instead")
    parser.add_argument("--app-version", default="1.0.0", help="the app version that the update is for")
    return parser.parse_args()


def run(arguments):
    # Imported late: the image and font libraries take longer to load than a run that has nothing to do.
    from . import output
    from .build import Build
    from .cache import Cache

    cache = Cache(Path(os.environ.get("SKYBURST_CONTENT_CACHE") or PROJECT / "build/content-cache"))
    build = Build(arguments.source.resolve(), cache, PROJECT / "node_modules")
    build.run_steps()
    if arguments.update:
        return output.write_update(build, arguments.out, arguments.update, arguments.app_version, arguments.version)
    return output.write_shipped(build, arguments.out, arguments.version)


def main():
    from .errors import BuildFailed, ContentError

    arguments = parse_arguments()
    arguments.out.mkdir(parents=True, exist_ok=True)
    with open(arguments.out / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)  # every preset builds into the same folder
        inputs = [arguments.source, Path(__file__).parent, PROJECT / "src/game/config", PROJECT / "package-lock.json"]
        stamp = Stamp(arguments.out, inputs, arguments.version)
        if not arguments.update and stamp.is_current():
            return 0
        started = time.monotonic()
        try:
            summary = run(arguments)
        except (BuildFailed, ContentError) as failure:
            print(failure, file=sys.stderr)
            return 1
        if not arguments.update:
            stamp.save()
        print(f"content: {summary} in {time.monotonic() - started:.1f} s")
        return 0


if __name__ == "__main__":
    sys.exit(main())
