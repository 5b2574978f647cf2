"""Random fingers on a phone that misbehaves: no crash, no logged error, and a level can still be won afterwards."""

import json
import random
from functools import partial

from .case import Case
from .game import Game

ACTIONS = 1_000_000
ACTIONS_PER_RUN = 1000
LEVELS = (1, 15, 60, 250)
MINUTE, HOUR, DAY = 60, 3600, 86400
ABSENCES = (2, MINUTE, 31 * MINUTE, 5 * HOUR, DAY, 3 * DAY, 8 * DAY, 40 * DAY)
# A player who has run out of everything is turned away at most doors, so every other one is rich.
RICHES = dict(Coin=20000, Hint=30, Undo=30, Shuffle=30, Freeze=30, Rocket=9, Hourglass=9, Pickaxe=40)


def cases(bench):
    actions = bench.scaled(ACTIONS)
    runs = max(actions // ACTIONS_PER_RUN, len(LEVELS))
    for seed in bench.seeds(runs):
        level = LEVELS[seed % len(LEVELS)]
        yield Case(f"level{level}-seed{seed}", partial(_run, bench, seed, level, actions // runs))


def _run(bench, seed, level, actions, folder):
    dice = random.Random(seed)
    prefs = {"User.level": level}
    if dice.random() < 0.5:
        prefs["User.items"] = json.dumps(RICHES)
    with Game(bench, folder, seed, prefs, drawing=dice.random() < 0.25) as game:
        left = actions
        while left > 0:
            burst = min(dice.randint(1, 30), left)
            game.do(f"monkey {burst}")
            left -= burst
            _disturb(game, dice)
        _win_a_level(game)
    return {"actions": actions}


def _disturb(game, dice):
    away = dice.choice(ABSENCES)
    disturbances = (
        (3, ["pause", f"clock +{away}", "resume"]),
        (2, [f"clock +{away}"]),
        (1, [f"clock -{away}"]),
        (2, [f"net {dice.choice(('on', 'on', 'off'))}"]),
        (2, [f"ad {dice.choice(('ok', 'skip', 'none', 'ask'))}"]),
        (2, _store_answer(dice)),
        (1, [f"{dice.choice(('restart', 'crash'))} {away}", "wait 2"]),
    )
    if dice.random() < 0.25:
        _help_along(game, dice)
    else:
        weights, commands = zip(*disturbances)
        game.do(*dice.choices(commands, weights)[0])


def _store_answer(dice):
    answer = dice.choice(("ok", "cancel", "fail", "hold", "ask"))
    if answer != "hold":
        return [f"store {answer}"]
    # A payment is held only when the game ends before it hears of it; until then the purchase rightly waits.
    return ["store hold", f"monkey {dice.randint(1, 30)}", "crash 2", "wait 2"]


def _help_along(game, dice):
    """No monkey wins a level, and half of the game lies behind a win. Within a level it seldom finds the door, too."""
    if game.attempt("board")["ok"]:
        game.attempt(dice.choice(("play win", "play win", "play win 12", "play lose")))
    else:
        game.do("tap? uiBtnHome")


def _win_a_level(game):
    game.do("net on", "ad ok", "store ok", "tap? uiBtnTestCancel")
    game.do(f"campaign {game.level()}")
