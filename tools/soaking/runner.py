"""Runs the cases of the checks side by side, and reports."""

import argparse
import os
import re
import shutil
import sys
import time
from collections import Counter
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path

from . import damage, endurance, fuzz, kills, monkey
from .case import ROOT, Bench, Failure

# Those with the longest cases come first, so that no core idles at the end.
CHECKS = {"endurance": endurance, "fuzz": fuzz, "monkey": monkey, "kills": kills, "damage": damage}


def _read_options():
    parser = argparse.ArgumentParser(prog="tools/soak", description="Tries for a long time to break the game.")
    parser.add_argument("checks", nargs="*", metavar="CHECK", help=f"{', '.join(CHECKS)}; default: all")
    parser.add_argument("--build", type=Path, default=ROOT / "build/dev", help="default: build/dev, with the sanitizers")
    parser.add_argument("--scale", type=float, default=1, help="the share of the whole soak to run, such as 0.01")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="default: one for each core")
    parser.add_argument("--seed", type=int, default=1, help="the first seed")
    parser.add_argument("--only", default="", metavar="REGEX", help="runs only the cases whose names match")
    parser.add_argument("--out", type=Path, default=ROOT / "build/soak", help="where failures are kept")
    options = parser.parse_args()
    if unknown := set(options.checks) - set(CHECKS):
        parser.error(f"there is no check called {', '.join(unknown)}")
    if not (options.build / "bin/playtest").exists():
        parser.error(f"{options.build}/bin/playtest is not built yet")
    return options


def _run_case(case, folder):
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    counts = case.run(folder)
    shutil.rmtree(folder)
    return counts


class Progress:
    """One line that is rewritten on a terminal; in a log, a new line now and then."""

    SECONDS_BETWEEN_LINES = 20

    def __init__(self, total):
        self.total, self.done, self.failed = total, 0, 0
        self._started = self._shown = time.monotonic()

    def advance(self):
        self.done += 1
        now = time.monotonic()
        line = f"{self.done}/{self.total} cases, {self.failed} failed, {now - self._started:.0f} s"
        if sys.stdout.isatty():
            print(f"\r{line}", end="\n" if self.done == self.total else "", flush=True)
        elif now - self._shown > self.SECONDS_BETWEEN_LINES or self.done == self.total:
            self._shown = now
            print(line, flush=True)

    def report(self, name, failure, folder):
        self.failed += 1
        print(f"\rFAILED {name}: {failure}")
        for script in sorted(folder.rglob("repeat")):
            print(f"    repeat it with {script}")
        sys.stdout.flush()


def main():
    options = _read_options()
    bench = Bench(options.build.resolve(), options.scale, options.seed)
    chosen = [check for check in CHECKS if check in (options.checks or CHECKS)]
    passed = {check: Counter() for check in chosen}
    pool = ThreadPoolExecutor(options.jobs)
    try:
        running = {}
        for check in chosen:
            for case in CHECKS[check].cases(bench):
                if re.search(options.only, case.name):
                    folder = options.out.resolve() / check / case.name
                    running[pool.submit(_run_case, case, folder)] = check, case, folder
        progress = Progress(len(running))
        for future in as_completed(running):
            check, case, folder = running[future]
            try:
                passed[check].update(cases=1, **future.result())
            except Failure as failure:
                progress.report(f"{check} {case.name}", failure, folder)
            progress.advance()
    finally:
        pool.shutdown(cancel_futures=True)

    for check, counts in passed.items():
        print(f"{check} passed:", ", ".join(f"{count:,} {unit}" for unit, count in counts.items()) or "nothing")
    return 0 if running and not progress.failed else 1
