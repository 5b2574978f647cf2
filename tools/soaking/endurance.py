"""Level after level in one process: objects, tasks and memory come back to where they were early on."""

from functools import partial

from .case import Case, Failure
from .game import Game

LEVELS = 200
FIRST_LEVEL = 61  # Every feature is unlocked by then, so whatever is added later is a leak.
ALLOWED_GROWTH = 1.1
# Caches, pools and the allocator fill up over the first few levels; before then, growth says nothing.
WARM_UP_LEVELS = 10


def cases(bench):
    yield Case(f"seed{bench.first_seed}", partial(_run, bench, bench.scaled(LEVELS, least=2 * WARM_UP_LEVELS)))


def _run(bench, levels, folder):
    early_levels = max(levels // 10, WARM_UP_LEVELS)
    with Game(bench, folder, bench.first_seed, {"User.level": FIRST_LEVEL}, drawing=True) as game:
        early = _measure_after(game, early_levels)
        late = _measure_after(game, levels)
    growth = ", ".join(f"{figure} {early[figure]} -> {late[figure]}" for figure in early)
    print(f"\rFrom {early_levels} to {levels} levels: {growth}", flush=True)
    if any(late[figure] > early[figure] * ALLOWED_GROWTH for figure in early):
        raise Failure(growth)
    return {"levels": levels}


def _measure_after(game, levels):
    """Measures on a quiet home screen."""
    while (level := game.level()) < FIRST_LEVEL + levels:
        # The driver keeps every call to the stand-ins, and the cost of every frame, until it is asked for them; they
        # are not the game's memory. A level is some 5,000 frames, so the costs alone would grow by about 20 kB a level.
        game.do(f"campaign {level}", "calls", "stats")
    stats = game.do("leave", "wait 15", "leave", "stats")
    return {figure: stats[figure] for figure in ("objects", "tasks", "rss_mb")}
