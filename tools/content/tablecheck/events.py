"""The live events, their simulated opponents and the tasks."""

import math
from datetime import date, datetime

LEAGUE, PLANE_RACE, FIREWORK, CHEST_CHAIN, BATTLE_PASS, CHALLENGE = 1001, 1002, 1050, 1051, 1052, 1053
BALLOON_PASSES = (1054, 1055, 1056)
CHARTS, TREASURE, RISE_UP = 1057, 1058, 1059
EVENTS = (LEAGUE, PLANE_RACE, *range(FIREWORK, RISE_UP + 1))
ALWAYS_OPEN = (LEAGUE, BATTLE_PASS, CHARTS, TREASURE, RISE_UP)
RACE_MINUTES = {FIREWORK: "FireworksRushCompleteTime", CHALLENGE: "BalloonChallengeCompleteTime"}
WITH_ICON = (LEAGUE, FIREWORK, CHEST_CHAIN, BATTLE_PASS, CHALLENGE, TREASURE, RISE_UP)
INTRODUCED = (LEAGUE, FIREWORK, BATTLE_PASS, CHALLENGE, *BALLOON_PASSES, TREASURE, RISE_UP)
UNREACHABLE_LEVEL = 100000
FIXED_DAYS = {LEAGUE: 2, CHARTS: 7}
TIERS = range(1, 6)
LEAGUE_RANKS = set(range(1, 101))
LEAGUE_TIER_TASKS = range(5501, 5506)
PLANE_RACE_TASK_KINDS = (52, 53, 201)


def _base_day(event):
    try:
        return datetime.strptime(event.BaseDay, "%Y/%m/%d").toordinal()
    except ValueError:
        return None


def _is_open(event, day):
    return event.CycleStart <= (day - _base_day(event)) % event.CyclePeriod + 1 < event.CycleStart + event.Days


def _check_schedule(tables):
    events, constants = tables.TActivity, tables.TActivityConstant
    events.has_rows(EVENTS)
    tables.TActivityRes.has_rows(EVENTS)
    for event in events:
        if event.need("BaseDay", _base_day(event), 'must be a date written "yyyy/M/d"'):
            event.need("BaseDay", _base_day(event) <= date.today().toordinal(), "must lie in the past")
        event.need("UnlockLevel", event.ID != PLANE_RACE or event.UnlockLevel >= UNREACHABLE_LEVEL,
                   "must be out of reach: the plane race never opens")
        event.need("Duration", event.ID != CHALLENGE or event.Duration == 60, "must be 60, by when its loss is forced")
        event.need("Days", not event.CyclePeriod or event.CycleStart + event.Days - 1 <= event.CyclePeriod,
                   "runs beyond its cycle")
        event.need("MeetLevel", event.MeetLevel <= event.UnlockLevel, "must not be above UnlockLevel")
        event.need("JoinType", (event.JoinType == 1) == (event.ID in RACE_MINUTES), "is 1 for the two races only")
        event.need("Type", event.Type == -1 or event.ID not in (PLANE_RACE, CHARTS), "must be -1: it has no home icon")
        event.need("Days", event.Days == event.CyclePeriod or event.ID not in ALWAYS_OPEN, "must fill the cycle")
        event.need("Days", event.Days == FIXED_DAYS.get(event.ID, event.Days), f"must be {FIXED_DAYS.get(event.ID)}")
        if column := RACE_MINUTES.get(event.ID):
            constants.need(column, 60 <= constants[column] == event.Duration < 1440, "must be the event's Duration, 60 to 1439")
        if event.InfiniteHeart > 0 and (art := tables.TActivityRes.get(event.ID)):
            art.need("TileNameIcon", art.TileNameIcon, "an event that gives infinite lives needs one")

    passes = [event for event in events if event.ID in BALLOON_PASSES and _base_day(event) and event.CyclePeriod > 0]
    days = range(math.lcm(*(event.CyclePeriod for event in passes)))
    events.need(all(sum(_is_open(event, day) for event in passes) == 1 for day in days),
                "exactly one balloon pass must be open on every day")


def _check_presentation(tables):
    for art in tables.TActivityRes:
        art.filled("EventName", "EventDesc")
        if art.ID in WITH_ICON:
            art.filled("IconPrefab")
        if art.ID in INTRODUCED:
            art.filled("InfoPrefebName")
    for step in tables.TRiseUp:
        step.filled("ChestCloseImg", "ChestOpenImg")
    for gem in tables.THiddenTempleGem:
        gem.filled("Icon", "IconShadow")
    for month in tables.TChallengeStarBoxReward:
        month.filled("Rewards")


def _check_opponents(tables):
    constants = tables.TActivityConstant
    for counts, scores, least in (
        ("BronzeBotGroupNum", "BronzeBotScore", 100),
        ("SilverBotGroupNum", "BronzeBotScore", 100),
        ("SilverBotGroupNum", "ARHighestScore", 100),
        ("FRBotGroupNum", "FRHighestScore", 4),
        ("BCBotGroupNum", "BCHighestScore", 4),
        ("RankBotGroupNum", "RankBotScore", constants.RankPlayerNum),
    ):
        constants.need(counts, sum(row[0] for row in constants[counts] if row) >= least, f"must make {least} opponents")
        constants.need(scores, len(constants[scores]) >= len(constants[counts]), f"needs a row for each of {counts}")
    for column in ("BCBotActiveHour", "FRBotActiveHour"):
        constants.need(column, constants[column] == [1, 1], "must be [1, 1], or opponents score after the deadline")
    for column in ("BotActiveHour", "ARBotActiveHour", "RankBotActiveHour"):
        hours = constants[column]
        constants.need(column, len(hours) == 2 and 1 <= hours[0] <= hours[1] <= 24, "must be a range within 1 to 24")


def _check_rankings(tables):
    constants = tables.TActivityConstant
    for column in ("LeagueHighestScore", "LeagueRankUpLevel", "LeagueMultiScore"):
        constants.need(column, len(constants[column]) == 5 and min(constants[column]) > 0, "must be 5 entries above 0")
    bands = [band for band in tables.TLeagueReward if band.sized(2, "Rank")]
    for tier in TIERS:
        ranks = {rank for band in bands if band.LeagueType == tier for rank in range(band.Rank[0], band.Rank[1] + 1)}
        tables.TLeagueReward.need(ranks >= LEAGUE_RANKS, f"tier {tier} must cover the ranks 1 to 100")
    tables.TRankScore.counts_from(1, at_least=constants.RankPlayerNum)
    tables.TRankReward.counts_from(1, at_least=3)
    tables.TRankReward.rising("Rank")
    for band in list(tables.TRankReward)[:3]:
        band.need("Rank", band.Rank == band.ID, "the first three rows are the first three places")


def _check_ladders(tables):
    constants = tables.TActivityConstant
    constants.filled("CollectBalloonGroupInGame")
    constants.need("UltimateSkipStep", constants.UltimateSkipStep == 5, "must be 5")
    tables.TCollectBalloonReward.counts_from(0)
    for step in tables.TCollectBalloonReward:
        step.positive("Balloon_1", "Balloon_2", "Balloon_3")
    tables.TLuckyStarReward.counts_from(0, at_least=2)
    for step in list(tables.TLuckyStarReward)[1:]:
        step.positive("Star")
    tables.TRiseUp.counts_from(0, at_least=2)
    tables.TRiseUp.rising("TargetKeys")

    tables.TInfiniteReward.counts_from(1)
    event, day = tables.TActivity.get(CHEST_CHAIN), 0
    for chest in tables.TInfiniteReward:
        chest.need("Day", not event or 1 <= chest.Day <= event.Days, "lies outside the event's days")
        chest.need("Rank", chest.Day == day or chest.Rank == 1, "must be 1 for a day's first chest")
        day = chest.Day
        if chest.PurchaseType:
            store = tables.TStore.get(chest.PurchaseType)
            chest.need("PurchaseType", store and store.Type == 4, "must be a TStore row of type 4")


def _check_dig(tables):
    boards, gems = tables.THiddenTempleMap, tables.THiddenTempleGem
    boards.has_rows(stage * 100 + variant for stage in range(1, 6) for variant in range(1, 11))
    sizes = {gem.ID: gem.Size for gem in gems if gem.sized(2, "Size")}
    kinds_of_stage = {}
    for board in boards:
        if not (board.sized(2, "Size") and board.need("MapCfg", all(len(gem) == 3 for gem in board.MapCfg),
                                                      "a row is [kind, column, row]")):
            continue
        columns, rows = board.Size
        kinds = sorted(kind for kind, _, _ in board.MapCfg)
        board.names("MapCfg", gems, kinds)
        board.need("Size", 0 < columns * rows < 1000, "must be under 1000 cells")
        board.need("MapCfg", kinds == kinds_of_stage.setdefault(board.ID // 100, kinds), "differs from its stage's gems")
        cells = [(column + x, row + y) for kind, column, row in board.MapCfg if kind in sizes
                 for x in range(sizes[kind][0]) for y in range(sizes[kind][1])]
        board.need("MapCfg", all(0 <= x < columns and 0 <= y < rows for x, y in cells), "a gem lies outside the board")
        board.need("MapCfg", len(set(cells)) == len(cells), "two gems overlap")


def _check_tasks(tables):
    for task in (*tables.TAllTimeTask, *tables.TWeeklyTask):
        task.positive("TaskNum")
        task.filled("TaskDesc", "Image")
        task.need("TaskType", task.TaskType not in PLANE_RACE_TASK_KINDS, "needs the plane race, which never opens")
    tables.TAllTimeTask.has_rows(LEAGUE_TIER_TASKS)
    for task in filter(None, map(tables.TAllTimeTask.get, LEAGUE_TIER_TASKS)):
        task.need("TaskNum", task.TaskNum == 1 and task.IsReset, "a league tier is reached once: 1, with IsReset")


def check(tables):
    _check_schedule(tables)
    _check_presentation(tables)
    _check_opponents(tables)
    _check_rankings(tables)
    _check_ladders(tables)
    _check_dig(tables)
    _check_tasks(tables)
