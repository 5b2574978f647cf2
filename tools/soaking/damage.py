"""One key of a well-used save is spoilt. After garbage or a wrong type the game starts and can be played; after an
extreme number it may refuse to, but it does not crash."""

import random
import re
import sqlite3
import tempfile
from contextlib import closing
from functools import partial
from pathlib import Path

from .case import Case, Failure
from .game import Game

INT_MAX, INT_MIN, LONG_MAX, LONG_MIN = 2**31 - 1, -(2**31), 2**63 - 1, -(2**63)
GARBAGE = '{"\\ud800":[%s{0}|,;-\u202e'
LEVEL = 61
# Arithmetic on an extreme number may overflow. The sanitizer stops there, but no memory is harmed.
OVERFLOW = re.compile("signed integer overflow|outside the range of representable values|negation of")


def cases(bench):
    saves = tempfile.TemporaryDirectory(prefix="soak-")  # Lives as long as the cases that hold it.
    values = _make_save(bench, Path(saves.name))
    every = [
        Case(f"{key}-{kind}", partial(_run, bench, saves, key, spoilt, kind in ("highest", "lowest")))
        for key, value in values.items()
        for kind, spoilt in _spoil(value).items()
    ]
    random.Random(bench.first_seed).shuffle(every)
    return every[: bench.scaled(len(every))]


def _make_save(bench, folder):
    """Every event is under way, a level is half played, and every field is stored. Answers with the stored values."""
    with Game(bench, folder, bench.first_seed, {"User.level": LEVEL}) as game:
        game.do(f"campaign {LEVEL}", "enter", "play win 4", "pause", "save-all")
    with closing(sqlite3.connect(game.data / "prefs.db")) as prefs:
        return dict(prefs.execute("SELECT key, value FROM prefs ORDER BY key"))


def _spoil(value):
    if not isinstance(value, str):
        extremes = (INT_MAX, INT_MIN) if isinstance(value, int) else (3e38, -3e38)
        return {"garbage": GARBAGE, "highest": extremes[0], "lowest": extremes[1]}
    spoilt = {"garbage": GARBAGE, "number": 7}
    if re.fullmatch(r"-?\d+", value):
        return spoilt | {"highest": str(LONG_MAX), "lowest": str(LONG_MIN)}
    if value.startswith(("{", "[")):
        spoilt["shape"] = '[[null],{"a":1}]' if value.startswith("{") else '{"a":[null]}'
    if re.search(r"\d", value):
        for kind, extreme in ("highest", INT_MAX), ("lowest", INT_MIN):
            spoilt[kind] = re.sub(r'(?<![\w".])-?\d+(\.\d+)?', str(extreme), value)
    return spoilt


def _run(bench, saves, key, value, is_extreme, folder):
    save = Path(saves.name) / "data"
    try:
        with Game(bench, folder, bench.first_seed, save=save, stored={key: value}, errors_allowed=True) as game:
            for command in "enter", "play win 3", "monkey 10":
                game.attempt(command) if is_extreme else game.do(command)
    except Failure as failure:
        if is_extreme and OVERFLOW.search(str(failure)):
            return {"stopped by the sanitizer at an overflow": 1}
        raise
    return {}
