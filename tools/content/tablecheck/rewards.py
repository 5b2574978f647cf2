"""Every list of items that the tables hand out: known items, in amounts that the screens can show."""

NO_ADS, COIN, INFINITE_LIVES = 0, 1, 101
MINUTE_ITEMS = (50, 51, 52, INFINITE_LIVES)
CHEST_PLACES = 10


def check_reward(tables, row, column, pairs=None, most=CHEST_PLACES, multiplied=False, least=1):
    """`multiplied`: a video multiplies this reward's coins, which needs exactly one entry of them."""
    pairs = row[column] if pairs is None else pairs
    if not row.need(column, all(len(pair) == 2 for pair in pairs), "an entry must be [item id, count]"):
        return
    row.need(column, least <= len(pairs) <= most, f"must hold {least} to {most} items")
    row.names(column, tables.TItemList, [item for item, _ in pairs])
    for item, count in pairs:
        row.need(column, count > 0, f"the count of item {item} must be above 0")
        if item in MINUTE_ITEMS:
            row.need(column, count < 60 or count % 60 == 0, f"item {item} must last whole hours from 60 minutes up")
    if multiplied:
        row.need(column, [item for item, _ in pairs].count(COIN) == 1, "must hold exactly one entry of coins")


def _check_parallel(tables, row, **rules):
    if row.sized(len(row.ItemType), "ItemNum"):
        check_reward(tables, row, "ItemType", list(zip(row.ItemType, row.ItemNum)), **rules)


def check(tables):
    for chain in (tables.TMainLevelPassReward, tables.TStarChest, tables.TRankChest):
        chain.counts_from(1)
        for chest in chain:
            chest.positive("GoalNum")
            _check_parallel(tables, chest, multiplied=True)
    for chest in tables.TInfiniteReward:
        _check_parallel(tables, chest, most=4)
    for row in (*tables.TVideoReward, *tables.TAllTimeTask, *tables.TWeeklyTask):
        check_reward(tables, row, "Items", [row.Items])

    constants = [tables.TActivityConstant]
    for rows, columns, rules in (
        (tables.TStore, ["Items"], {"least": 0}),
        (tables.TLoginReward, ["Items"], {"multiplied": True}),
        (tables.TNewLuckyWheel, ["Reward"], {"least": 6, "most": 6}),
        (tables.TLeagueReward, ["Items"], {}),
        (tables.TRankReward, ["Items"], {"most": 4, "multiplied": True}),
        (tables.TRiseUp, ["Rewards"], {}),
        (tables.TLuckyStarReward, ["Items", "RareItems"], {"most": 5}),
        (tables.TCollectBalloonReward, ["Items_1", "Items_2", "Items_3"], {"most": 5}),
        (constants, ["BCFirstReward", "FRFirstReward"], {"multiplied": True}),
        (constants, [f"HiddenTempleReward{stage}" for stage in range(1, 6)], {}),
    ):
        for row in rows:
            for column in columns:
                check_reward(tables, row, column, **rules)
