"""The level tables and shape files that the game reads."""

import calendar

from .balloons import Balloons
from .plan import read_plan
from .silhouettes import read_silhouettes
from .source import require

FIRST_SHAPE = "Level_00001"  # also what the game falls back to when a shape is missing
# Upper and lower factor of the time, time-outs per extra step, seconds of a step.
DYNAMIC_TIME, DYNAMIC_TIME_PAYING = [1.25, 0.9, 2, 15], [1.35, 1.0, 1, 15]
FIRST_DYNAMIC_LEVEL = 17
EXPECTED_TIME, TIME_SPREAD = 0.85, 0.15
REVIVE_FREEZE_SECONDS = 5
# The second table and folder are the gentler variant: more time, and one kind fewer on crowded boards.
GENTLE_TIME, GENTLE_ABOVE_KINDS = 1.15, 8


class LevelSet:
    """Everything made from a content folder: `tables` by name and `shapes` by asset path."""

    def __init__(self, content):
        self._balloons = Balloons(content / "balloons")
        self._change_ids = {}
        self._change_rows = []
        self.shapes = {}

        silhouettes = read_silhouettes(content / "levels/shapes")
        main = read_plan(content / "levels/main.txt", silhouettes, self._balloons)
        daily = read_plan(content / "levels/daily.txt", silhouettes, self._balloons)
        _check_numbers(main, range(1, len(main) + 1))
        _check_numbers(daily, [10000 + 100 * month + day for month in range(1, 13)
                               for day in range(1, calendar.monthrange(2000, month)[1] + 1)])
        _check_first_level(main[0])

        self.tables = {
            "TBalloonType": self._balloons.type_rows(),
            "TBalloonUnlock": self._balloons.unlock_rows(),
            "TLevel": [self._main_row(level, level.time) for level in main],
            "TLevel_1": [self._main_row(level, round(level.time * GENTLE_TIME / 5) * 5) for level in main],
            "TChallengeLevel": [self._row(level, level.time) for level in daily],
            "TShapeLevel": self._change_rows,
        }

    def _main_row(self, level, time):
        return self._row(level, time) | {
            "IsDynaTimeUse": int(level.id >= FIRST_DYNAMIC_LEVEL),
            "DynaLevelTimeCfg": DYNAMIC_TIME, "DynaLevelTimeCfg2": DYNAMIC_TIME_PAYING,
            "AvgTime": round(time * EXPECTED_TIME, 1), "SdTime": round(time * TIME_SPREAD, 1)}

    def _row(self, level, time):
        shape_id = f"{level.shape}_{level.balloons}_{level.kinds}" + (f"_mix{level.mix}" if level.mix else "")
        return {
            "ID": level.id, "Time": time,
            "LevelShapID": self._add_shape(FIRST_SHAPE if level.id == 1 else shape_id, level.board, level.kinds, level.mix),
            "ShiftShapeType": level.shift, "QuestionCount": level.question, "IceCount": level.ice, "VineCount": level.vine,
            "SpecialGroup": [[self._balloons.specials[name]["ID"], count] for name, count in level.specials.items()],
            "FixTypes": self._balloons.unlocked_at(level.id),  # kinds just unlocked are met at once
            "CameraAngle": [*level.start_angle(), 0], "Scale": 1, "AnchorPosOffset": [0, 0, 0], "IsHard": int(level.hard),
            "ChangeShape": [self._add_change(change) for change in level.changes],
            "ReviveFreezeTime": REVIVE_FREEZE_SECONDS}

    def _add_shape(self, shape_id, board, kinds, mix):
        self.shapes[f"Levels/{shape_id}.json"] = board.shape_file(kinds, mix)
        self.shapes[f"Levels_1/{shape_id}.json"] = board.shape_file(kinds - (kinds > GENTLE_ABOVE_KINDS), mix)
        return shape_id

    def _add_change(self, change):
        shape_id = self._add_shape(f"{change.shape}_{len(change.board.cells)}", change.board, 1, 0)
        key = (shape_id, change.count)
        if key not in self._change_ids:
            self._change_ids[key] = len(self._change_rows) + 1
            self._change_rows.append({"ID": self._change_ids[key], "LevelShapID": shape_id, "BalloonCount": change.count,
                                      "Scale": 1, "AnchorPosOffset": [0, 0, 0]})
        return self._change_ids[key]


def _check_numbers(levels, expected):
    for level, number in zip(levels, expected):
        require(level.id == number, level.where, f"level {number} should come here")
    require(len(levels) == len(expected), levels[-1].where, f"{len(expected)} levels are needed")


def _check_first_level(level):
    """The tap guide points at the first three balloons, which an unmixed deal makes a triple."""
    plain = not (level.mix or level.question or level.ice or level.vine or level.specials)
    require(plain and level.kinds <= 3 and level.board.layers == 1, level.where,
            "level 1 is one plain layer of at most 3 kinds, so that it cannot be lost")
