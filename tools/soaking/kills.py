"""The game is killed at a random frame while it pays out. Once the player has collected what is still on offer, they
hold exactly what they would without the kill."""

import json
import random
from dataclasses import dataclass
from functools import partial

from .case import Case, Failure
from .game import Game

KILLS = 1000
KILLS_PER_CASE = 10
FRAMES_PER_SECOND = 60
FRAMES_BETWEEN_TAPS = 20
BOOT_FRAMES = 150


@dataclass(frozen=True)
class Payout:
    name: str
    prefs: dict
    earn: tuple  # commands, up to the moment from which the player is owed something
    buttons: tuple  # tapped whenever they are within reach
    seconds: float  # by then everything has arrived
    doors: tuple = ()  # on the home screen, to where something may have been left unclaimed


HOME = ("until uiBalloonHome", "gone UILaunchLoading", "gone uiTouchSwallow", "dismiss")
WIN = (*HOME, "enter", "play win")
RESULTS = ("GetBtn", "uiMultiRewards//uiBtnClose", "uiBtnDirectClaim", "uiUniversalChest//uiBtnClaim")


def _purchase(product, answer="ok"):
    button = f"uiProduct{product}//uiBtnPurchase"
    earn = (*HOME, "tap uiBtnShop", "wait 1.5", f"store {answer}", f"reveal {button}", f"tap {button}", "wait 0.02")
    return Payout(f"purchase{product}-{answer}", {"User.level": 10}, earn, ("uiOKBtn",), 2)


def _claim(name, prefs, door, button, seconds, before=()):
    earn = (*before, *HOME, f"tap {door}", f"ready {button}")
    return Payout(name, prefs, earn, (button,), seconds, (door,))


PAYOUTS = (
    Payout("first-win", {}, ("play win",), ("GetBtn",), 6),
    _purchase(30003),
    _claim("video", {"User.level": 26}, "uiBtnVideoReward", "uiVideoRewardItem/ClaimButtonFree", 2),
    Payout("win-with-chests", {"User.level": 5, "User.levelStars": 300}, WIN, RESULTS, 16, ("LevelBox", "StarBox")),
    _purchase(20001, "hold"),
    _claim("wheel", {"User.level": 12, "LuckyWheel.rewardIndex": 1}, "uiBtnLuckyWheel", "uiLuckyWheel//uiBtnClaim", 9),
    Payout("win-with-events", {"User.level": 61}, WIN, RESULTS, 14, ("LevelBox", "StarBox")),
    _purchase(10006),
    _claim("task", {"User.level": 20}, "uiBtnTask", "uiAllTimePanel//uiTxtClaim", 2, (*HOME, "restart 86400")),
)


def cases(bench):
    kills = bench.scaled(KILLS)
    count = max(kills // KILLS_PER_CASE, 2)
    for seed in bench.seeds(count):
        payout = PAYOUTS[(seed - 1) % len(PAYOUTS)]
        yield Case(f"{payout.name}-seed{seed}", partial(_run, bench, seed, payout, max(kills // count, 1)))


def _run(bench, seed, payout, kills, folder):
    dice = random.Random(seed)
    frames = round(payout.seconds * FRAMES_PER_SECOND)
    expected = _play(bench, seed, payout, folder / "undisturbed", frames, ["restart"])
    for _ in range(kills):
        frame = dice.randrange(frames)
        ending = ["crash"]
        if dice.random() < 0.5:  # The start that makes up for a kill may be killed as well.
            ending += [_wait(dice.randrange(BOOT_FRAMES)), "crash"]
        held = _play(bench, seed, payout, folder / "killed", frame, ending)
        if held != expected:
            differences = {key: (held.get(key), expected.get(key)) for key, _ in held.items() ^ expected.items()}
            raise Failure(f"killed at frame {frame}, the player holds (and should hold) {differences}")
    return {"kills": kills}


def _play(bench, seed, payout, folder, frames, ending):
    """What the player holds in the end."""
    with Game(bench, folder, seed, payout.prefs) as game:
        if game.do(*payout.earn) == "lost":
            raise Failure("the bot lost the level that it was to win")
        _keep_tapping(game, payout.buttons, frames)
        game.do(*ending, *HOME, "wait 4", "dismiss")
        for door in payout.doors:
            game.do(f"tap {door}")
            _keep_tapping(game, payout.buttons, min(payout.seconds, 9) * FRAMES_PER_SECOND)
            game.do("dismiss")
        items = {item: count for item, count in json.loads(game.do("pref User.items")).items() if count}
        return {"level": game.level(), "noAds": game.do("pref User.noAds") or 0, **items}


def _keep_tapping(game, buttons, frames):
    game.do("ad none")  # Videos would pay again and again.
    for left in range(frames, 0, -FRAMES_BETWEEN_TAPS):
        game.do(*(f"tap? {button}" for button in buttons), _wait(min(left, FRAMES_BETWEEN_TAPS)))


def _wait(frames):
    return f"wait {frames / FRAMES_PER_SECOND:.4f}"
