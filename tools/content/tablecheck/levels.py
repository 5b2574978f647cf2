"""Levels, balloons, tutorial steps and what frames them."""

import calendar

QUESTION_KIND = 20101
GIFT, MAGIC_STICK = 7, 8
FIRST_INTRODUCTION_ID = 10006
ENGLISH, LANGUAGES = 10, 13
SPECIAL_FUNCTIONS = range(2, 12)
BOOSTER_GUIDES = {"10003": "Undo", "10004": "Hint", "10005": "Shuffle", "10019": "Freeze"}
PICKER_GUIDES = ("10020", "10021")
STREAK_GUIDE = "10022"
UNDO_GUIDE = "10003"
RESERVED_GUIDES = ("10009", *BOOSTER_GUIDES, *PICKER_GUIDES, STREAK_GUIDE)


def _need_plain(tables, row, column, kinds):
    row.names(column, tables.TBalloonType, kinds)
    for kind in filter(None, map(tables.TBalloonType.get, kinds)):
        row.need(column, kind.FunctionType == 0, f"{kind.ID} is not a plain balloon")


def _check_levels(tables):
    constants = tables.TConstant
    for table in (tables.TLevel, tables.TLevel_1):
        table.has_rows(range(1, max(2, constants.LevelLoopId + constants.LevelLoopIntervalValue)))
        for level in (level for level in table if level.IsDynaTimeUse):
            level.positive("SdTime")
            for column in ("DynaLevelTimeCfg", "DynaLevelTimeCfg2"):
                level.need(column, len(level[column]) == 4 and level[column][2] > 0, "must be 4 numbers, the third above 0")

    leap_year = [(month, day + 1) for month in range(1, 13) for day in range(calendar.monthrange(2024, month)[1])]
    tables.TChallengeLevel.has_rows(10000 + month * 100 + day for month, day in leap_year)
    tables.TChallengeStarBoxReward.has_rows(range(1, 13))

    for level in (*tables.TLevel, *tables.TLevel_1, *tables.TChallengeLevel):
        level.positive("Time")
        level.filled("LevelShapID")
        level.sized(3, "CameraAngle")
        level.need("ShiftShapeType", level.ShiftShapeType in range(5), "must be 0 to 4")
        level.names("ChangeShape", tables.TShapeLevel)
        counts = [shape.BalloonCount for shape in filter(None, map(tables.TShapeLevel.get, level.ChangeShape))]
        level.need("ChangeShape", len(set(counts)) == len(counts), "of two shapes with one count, only the first is used")
        _need_plain(tables, level, "FixTypes", level.FixTypes)
        if level.need("SpecialGroup", all(len(group) == 2 for group in level.SpecialGroup), "a row is [kind, count]"):
            level.names("SpecialGroup", tables.TBalloonType, [kind for kind, _ in level.SpecialGroup])
    for shape in tables.TShapeLevel:
        shape.need("BalloonCount", shape.BalloonCount > 0 and shape.BalloonCount % 3 == 0, "must be a multiple of 3")


def _check_balloons(tables):
    kinds, unlocks = tables.TBalloonType, tables.TBalloonUnlock
    kinds.has_rows([QUESTION_KIND])
    kinds.need({kind.FunctionType for kind in kinds} >= set(SPECIAL_FUNCTIONS), "needs each function type from 2 to 11")
    for kind in kinds:
        if kind.ID == QUESTION_KIND:
            kind.need("FunctionType", kind.FunctionType == 1, "must be 1 for the question balloon")
            kind.positive("ModelType")
        if kind.FunctionType in (GIFT, MAGIC_STICK) and kind.sized(2, "FunctionParam") and kind.FunctionType != GIFT:
            _need_plain(tables, kind, "FunctionParam", kind.FunctionParam[1:])
    unlocks.distinct("Level")
    unlocks.need(any(row.Level <= 1 and row.Ids for row in unlocks), "level 1 needs a kind")
    for row in unlocks:
        _need_plain(tables, row, "Ids", row.Ids)
    if tables.TActivityConstant.sized(3, "CollectBalloonActivityBalloonTypes"):
        row = tables.TActivityConstant
        _need_plain(tables, row, "CollectBalloonActivityBalloonTypes", row.CollectBalloonActivityBalloonTypes)


def _need_plain_board(tables, number):
    for level in filter(None, (tables.TLevel.get(number), tables.TLevel_1.get(number))):
        for column in ("QuestionCount", "IceCount", "VineCount", "SpecialGroup"):
            level.need(column, not level[column], "the undo guide taps any balloon here, so all must be plain")


def _check_guides(tables):
    """The overlay has no exit, so a step that asks for something the player lacks would trap them."""
    guides, constants = tables.TGuideStep, tables.TConstant
    guides.has_rows(["10001", "10002", *BOOSTER_GUIDES, *PICKER_GUIDES, STREAK_GUIDE])
    enabled = {guide.ID: guide for guide in guides if guide.Enable}
    guides.distinct("Level", enabled.values())
    pickers = dict(zip(PICKER_GUIDES, constants.LevelBoosterUnlockLevel))
    for guide in enabled.values():
        if guide.LangID:
            guide.sized(3, "TextPosition")
        if guide.AnimPrefebName:
            guide.need("ID", guide.ID.isdigit() and int(guide.ID) >= FIRST_INTRODUCTION_ID, "must be a number above 10005")
            guide.need("AnimPrefebName", guide.ID not in RESERVED_GUIDES, "this id belongs to a step of the tutorial")
        if guide.ID == UNDO_GUIDE:
            _need_plain_board(tables, guide.Level)
        if guide.ID == "10001":
            guide.need("Level", guide.Level == 1, "must be 1: only that level is dealt unshuffled")
        if booster := BOOSTER_GUIDES.get(guide.ID):
            guide.need("Level", guide.Level == constants[f"Unlock{booster}Level"], f"must be Unlock{booster}Level")
            constants.positive(f"Default{booster}")
        if picker := pickers.get(guide.ID):
            guide.need("Level", guide.Level == picker[0] and picker[-1] > 0, "its booster must unlock here, with a stock")
        if guide.ID == STREAK_GUIDE:
            guide.need("Level", guide.Level >= constants.WinningStreakRewardUnlockLevel, "is before the streak unlocks")
        if guide.ID in (*PICKER_GUIDES, STREAK_GUIDE):
            guide.need("Level", guide.Level >= constants.LevelBoosterPopupUnlockLevel, "is before the picker unlocks")


def _check_constants(constants):
    constants.sized(2, "BalloonSelfRotaTime", "BalloonSelfRotaSpeed", "LevelTimeStatueCfg")
    if constants.sized(2, "StarFlyTime"):
        constants.need("StarFlyTime", constants.StarFlyTime[0] > 500, "must start above 500, or the counter lags")
    constants.filled("ComboCountdown", "DynamicDifficultyNegativeSubValue")
    constants.rising("LevelTimeStatueCfg")
    constants.rising("ShowReviewLevel")
    constants.positive("BalloonFixedTypeMin")
    constants.need("ComboEffectCfg", all(len(row) == 3 for row in constants.ComboEffectCfg), "a row has 3 entries")
    if constants.need("InterstitalGameCds", all(len(row) == 2 for row in constants.InterstitalGameCds),
                      "a row is [level, seconds]"):
        constants.rising("InterstitalGameCds", [level for level, _ in constants.InterstitalGameCds])


def _check_presentation(tables):
    tables.TSystem.has_rows(["Normal"])
    tables.TNameList.counts_from(1)
    tables.TLanguageList.counts_from(1, at_least=LANGUAGES)
    tables.TLanguageList.distinct("KEY")
    tables.TLanguageList.need(any(row.KEY == ENGLISH for row in tables.TLanguageList), "English (10) is missing")
    tables.TBackGround.distinct("Level")
    tables.TBackGround.need(any(row.Level == 1 for row in tables.TBackGround), "level 1 needs a background")
    for background in tables.TBackGround:
        background.positive("ID")
        background.filled("ImageName")
    tables.TSound.has_rows([1000, 1001])
    tables.TSound.distinct("SoundName")  # each sound id has a sound of its own
    for sound in tables.TSound:
        sound.filled("SoundName")
        sound.need("Interval", sound.Interval <= 10000, "above 10000 the sound never plays")
        sound.need("Volume", 0 < sound.Volume <= 1, "must be above 0 and at most 1")


def check(tables):
    _check_levels(tables)
    _check_balloons(tables)
    _check_guides(tables)
    _check_constants(tables.TConstant)
    _check_presentation(tables)
