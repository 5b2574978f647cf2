"""Level plans: one line a level, checked against everything that could make it unwinnable."""

import dataclasses

from ..errors import ContentError
from .source import lines_of, require

COUNTS = ("question", "ice", "vine", "shift", "mix")
FLAGS = ("hard", "flat")
# The start angles tried in turn, as (pitch, yaw): the first at which the board fits the screen is taken.
START_ANGLES = [(-10, 18), (-7, 16), (-5, 13), (-4, 10), (-2, 6), (0, 0)]
# Triples that leave the board without melting ice when a special triple pops, where its parameter does not say.
ONE_TRIPLE_TAKERS = ("dart", "magnet")
MANY_TRIPLE_TAKERS = ("lightning", "laser", "rocket")
ICE_LAYERS = 3


@dataclasses.dataclass
class Change:
    """When `count` balloons are left they regroup into `board`."""

    shape: str
    count: int
    board: object = None


@dataclasses.dataclass
class Level:
    where: str
    id: int
    shape: str
    balloons: int
    kinds: int
    time: int
    hard: bool = False
    flat: bool = False
    question: int = 0
    ice: int = 0
    vine: int = 0
    shift: int = 0
    mix: int = 0
    specials: dict = dataclasses.field(default_factory=dict)
    changes: list = dataclasses.field(default_factory=list)
    board: object = None

    def start_angle(self):
        """Shows the board's depth, turned left and right by turns."""
        side = 1 if self.id % 2 else -1
        angles = [(0, 0)] if self.flat else [(pitch, yaw * side) for pitch, yaw in START_ANGLES]
        return next(angle for angle in angles if self.board.fits(*angle))


def read_plan(path, silhouettes, balloons):
    """The checked levels of a plan file, with their boards."""
    levels = []
    for where, text in lines_of(path):
        level = parse_level(where, text, balloons)
        complete_level(level, silhouettes, balloons)
        levels.append(level)
    return levels


def parse_level(where, text, balloons):
    try:
        number, shape, count, kinds, time, *extras = text.split()
        level = Level(where, int(number), shape, int(count), int(kinds), int(time))
        for extra in extras:
            key, _, value = extra.partition("=")
            if key in FLAGS:
                setattr(level, key, True)
            elif key in COUNTS:
                setattr(level, key, int(value))
            elif key in balloons.specials:
                level.specials[key] = int(value)
            elif key == "become":
                target, left = value.split("@")
                level.changes.append(Change(target, int(left)))
            else:
                raise ContentError(where, f"unknown word {key}")
        return level
    except ValueError as error:
        raise ContentError(where, "expected: level shape balloons kinds seconds [word | word=number]...") from error


def complete_level(level, silhouettes, balloons):
    """Gives the level its boards, or raises the first rule that it breaks."""
    where = level.where

    def board_of(name, count):
        require(name in silhouettes, where, f"no shape is named {name}")
        board = silhouettes[name].inflate(count, where)
        board.check(silhouettes[name].where)
        return board

    require(level.balloons > 0 and level.balloons % 3 == 0, where, "the balloons must be a multiple of 3")
    require(1 <= level.kinds <= level.balloons // 3, where, "every kind needs a triple")
    require(level.kinds <= balloons.count_unlocked_by(level.id), where, "so many kinds are not unlocked yet")
    require(0 <= level.shift <= 4, where, "shift is 0 to 4")
    require(0 <= level.mix <= 100, where, "mix is a percentage")
    require(level.time * 2 >= level.balloons, where, "nobody taps more than twice a second")
    require(level.question <= level.kinds, where, "a kind hides at most one question balloon")
    require(sum(level.specials.values()) <= level.kinds, where, "more special groups than kinds")
    level.board = board_of(level.shape, level.balloons)
    require(level.vine <= level.board.vine_rows() * 2, where, "too few neighbours for so many vines")

    gifts = level.specials.get("gift", 0)
    inside, new_kinds = balloons.specials["gift"]["FunctionParam"]
    added = 3 * -(-inside // 3)
    require(level.kinds + gifts * new_kinds <= balloons.count_unlocked_by(level.id), where, "gifts need kinds not in play")
    for change in level.changes:
        change.board = board_of(change.shape, change.count + gifts * added)
        _check_change(level, change)
    for board in [level.board, *(change.board for change in level.changes)] if gifts else []:
        require(board.room_for_gifts() >= gifts * (added + 1), where, "the gifts' balloons find no room inside the shape")
    _check_ice(level, balloons)


def _check_change(level, change):
    where = level.where
    require(change.count % 3 == 0 and change.count < level.balloons, where, "a change comes at a smaller multiple of 3")
    require(sum(other.count == change.count for other in level.changes) == 1, where, "two changes come at one count")
    # The screen keeps the scale it chose for the first shape.
    angle = level.start_angle()
    within = all(new <= old + 0.3 for new, old in zip(change.board.extent(*angle), level.board.extent(*angle)))
    require(within, where, f"{change.shape} is larger than {level.shape}")


def _check_ice(level, balloons):
    taken = sum(level.specials.get(name, 0) for name in ONE_TRIPLE_TAKERS)
    taken += sum(level.specials.get(name, 0) * balloons.specials[name]["FunctionParam"][0] for name in MANY_TRIPLE_TAKERS)
    taps = level.balloons - level.ice - level.vine - level.specials.get("gift", 0) - 3 * taken
    require(not level.ice or taps > ICE_LAYERS * level.ice, level.where, "too few taps to melt all the ice")
