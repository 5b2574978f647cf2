"""The design's promises to a new player: one new thing at a time, and no early interstitials."""

FIRST_INTERSTITIAL_LEVEL = 15
FEATURES = ("UnlockUndoLevel", "UnlockHintLevel", "UnlockShuffleLevel", "UnlockFreezeLevel", "UnLockLuckyWheel",
            "DailyRewardUnlockLevel", "WinningStreakRewardUnlockLevel", "UnlockBonusStarLevel", "UnLockChallenge",
            "TaskUnlockLevel", "VideoRewardUnlockLevel")
LATER_BALLOON_PASSES = (1055, 1056)  # the three passes take turns, and arrive as one feature


def check(tables):
    constants, offers = tables.TConstant, tables.TBundleConstant
    constants.need("InterstitalLevel", constants.InterstitalLevel >= FIRST_INTERSTITIAL_LEVEL - 1,
                   f"allows an interstitial before level {FIRST_INTERSTITIAL_LEVEL}")

    arrivals = [(constants, column, constants[column]) for column in FEATURES]
    arrivals += [(constants, "LevelBoosterUnlockLevel", row[0]) for row in constants.LevelBoosterUnlockLevel if row]
    arrivals += [(offers, "BundleActivityUnlockLevel", level) for level in offers.BundleActivityUnlockLevel]
    arrivals += [(row, "UnlockLevel", row.UnlockLevel) for row in tables.TActivity if row.ID not in LATER_BALLOON_PASSES]
    taken = {}
    for row, column, level in arrivals:
        row.need(column, level not in taken, f"level {level} already brings {taken.get(level)}")
        taken.setdefault(level, row.where(column))
