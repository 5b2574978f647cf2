"""libFuzzer feeds the parsers of what a server sends, starting from the files that the build would publish."""

import re
import shutil
import subprocess
from functools import partial

from .case import Case, Failure

SECONDS = 600
SAMPLES = {"Bundle": "GameRes/GameRes", "BundleList": "ABAssetsInfo.dis", "VersionFile": "Ver.dis"}


def cases(bench):
    for parser in SAMPLES:
        yield Case(parser, partial(_run, bench, parser))


def _run(bench, parser, folder):
    program = bench.build / f"bin/fuzz_{parser}"
    if not program.exists():
        raise Failure(f"{program} is missing: build the target 'fuzzers'")
    corpus = folder / "corpus"
    corpus.mkdir()
    shutil.copy(bench.build.parent / "assets/Android" / SAMPLES[parser], corpus)
    seconds = bench.scaled(SECONDS)
    limits = [f"-max_total_time={seconds}", f"-seed={bench.first_seed}", "-timeout=60", "-print_final_stats=1"]
    run = subprocess.run([program, *limits, corpus], cwd=folder, capture_output=True, text=True, errors="replace")
    if run.returncode != 0:
        (folder / "log.txt").write_text(run.stderr)
        inputs = " ".join(str(file) for file in folder.glob("*-*"))
        raise Failure(f"see {folder}/log.txt; repeat it with {program} {inputs}")
    return {"seconds": seconds, "inputs": int(re.search(r"number_of_executed_units: (\d+)", run.stderr)[1])}
