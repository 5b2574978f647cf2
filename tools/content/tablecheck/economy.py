"""Items, the shop, the timed offers and the daily rewards."""

from .rewards import COIN, INFINITE_LIVES, NO_ADS

NO_ADS_TYPE, BUNDLE_TYPE, COIN_TYPE, CHEST_TYPE = 1, 2, 3, 4
UNPRICED_TYPES = (98, 99)
LISTED_TYPES = (NO_ADS_TYPE, BUNDLE_TYPE, COIN_TYPE, *UNPRICED_TYPES)
SHOWN_COLUMNS = {NO_ADS_TYPE: ["Name"], BUNDLE_TYPE: ["Name"], COIN_TYPE: ["Icon"]}
AD_REMOVAL_ROW, NO_ADS_DIALOG_ROW = 20000, 20001
PASS_ROWS = (70001, 70002)
REBUY, COMBINED = 0, 2
THEMES = (1, 2, 3)
OFFER_ITEMS = {1, 4, 5, 6, 11, 30, 40, 101}


def _items_of(store):
    return {pair[0] for pair in store.Items if pair}


def _check_items(tables):
    items, constants = tables.TItemList, tables.TConstant
    items.has_rows([1, 3, 4, 5, 6, 11, 12, *range(20, 25), 30, 31, 40, 41, 100, 101])
    for item in items:
        item.filled("Atlas", "Icon", "Icon2")
        if item.ID in (4, 5, 6, 11):
            item.positive("TipCont")
        if item.ID in (4, 5, 6, 11, 30, 40, 100, *constants.LevelReviveItemId):
            item.positive("CostNum")
        if item.ID in (11, *range(20, 25), 30, 40):
            item.positive("EffectParam")
        if item.ID in (31, 41):
            item.need("LimitTime", item.LimitTime == 900, "must be 900: the item is labelled in quarter hours")

    constants.filled("LevelReviveItemId")
    constants.names("LevelReviveItemId", items)
    constants.rising("LevelReviveItemId", [items.get(i).CostNum for i in constants.LevelReviveItemId if i in items])
    constants.need("LivesMaxValue", constants.LivesMaxValue == 5, "must be 5, which the battle pass sets at every start")
    constants.positive("LivesRefillTime", "DefaultHeart", "NewLuckyWheelGoal")
    constants.need("LevelBoosterUnlockLevel", [row[1:2] for row in constants.LevelBoosterUnlockLevel] == [[30], [40]]
                   and len(constants.LevelBoosterUnlockLevel[0]) == 3, "must be [level, item, count] for 30, then 40")
    constants.need("WinningStreakRewardCfg",
                   [row[1:2] for row in constants.WinningStreakRewardCfg] == [[item] for item in range(20, 25)],
                   "the second entries must be the items 20 to 24")


def _check_shelves(store):
    store.need(any(row.Type == 99 for row in store), 'needs a row of type 99, the "more" cell')
    listed = [row for row in store if row.Type in LISTED_TYPES]
    store.distinct("sort", listed)
    for row in listed:
        row.filled("Resource", *SHOWN_COLUMNS.get(row.Type, ()))
    for types in ((NO_ADS_TYPE, BUNDLE_TYPE), (COIN_TYPE,)):
        store.need(sum(row.Noraml == 1 and row.Type in types for row in store) >= 2,
                   f"the small shop needs two rows with Noraml 1 among the types {list(types)}")


def _check_store(tables):
    store, catalogue = tables.TStore, tables.TStoreProduct
    store.has_rows([AD_REMOVAL_ROW, NO_ADS_DIALOG_ROW, *PASS_ROWS])
    for row in store:
        row.need("Items", row.ID != AD_REMOVAL_ROW or NO_ADS in _items_of(row), "must hold item 0")
        row.need("Items", row.ID != NO_ADS_DIALOG_ROW or _items_of(row) >= {NO_ADS, COIN}, "must hold item 0 and coins")
        row.need("Type", row.ID not in PASS_ROWS or row.Type not in (*LISTED_TYPES, CHEST_TYPE),
                 "a pass must not be sold elsewhere")
        row.need("Items", all(pair[-1] % 60 == 0 for pair in row.Items if pair[:1] == [INFINITE_LIVES])
                 or row.Type not in LISTED_TYPES, "the shop shows infinite lives in whole hours")
    priced = [row for row in store if row.Type not in UNPRICED_TYPES]
    store.distinct("StoreID", priced)
    for row in priced:
        row.positive("ID")
        removes_ads = row.Type == NO_ADS_TYPE
        row.need("Items", (NO_ADS in _items_of(row)) == removes_ads, "item 0 belongs in the rows of type 1, and only there")
        row.need("PurchaseTimes", row.PurchaseTimes == 1 or not removes_ads, "must be 1 for ad removal")
        row.need("Items", row.Type != CHEST_TYPE or not row.Items, "must be empty: the chest holds the goods")
        row.names("StoreID", catalogue, [row.StoreID])
        if product := catalogue.get(row.StoreID):
            row.need("Price", row.Price == product.Price, "differs from the price in TStoreProduct")
            # A lasting product that arrives after a restart counts as a restore, which grants the ad removal alone.
            lasts = _items_of(row) == {NO_ADS}
            product.need("ProductType", product.ProductType == int(lasts), "must be 1 for ad removal alone, else 0")

    sold = {row.StoreID for row in priced}
    for product in catalogue:
        product.need("ProductID", product.ProductID in sold, "no row of TStore sells it")
        product.need("Price", round(product.Price * 100) % 100 == 99, "must end in .99")

    packs = sorted((row for row in priced if row.Type == COIN_TYPE and row.Price > 0), key=lambda row: row.Price)
    values = [sum(pair[-1] for pair in row.Items if pair[:1] == [COIN]) / row.Price for row in packs]
    for pack, value, cheaper in zip(packs[1:], values[1:], values):
        pack.need("Items", value > cheaper, "a larger pack must be better value")


def _check_offer(tables, offer, seller_of):
    combined = offer.Type == COMBINED
    offer.need("Type", offer.Type in range(3), "must be 0, 1 or 2")
    offer.need("ThemeID", offer.ThemeID in ((0,) if offer.Type == REBUY else THEMES), "must be 0 for a rebuy, else 1 to 3")
    offer.positive("ActiviteTime", "TitleText")
    offer.need("InfoStrs", 1 <= len(offer.InfoStrs) <= (4 if combined else 1), "must name 1 store, or up to 4 if combined")
    offer.names("InfoStrs", tables.TStore)
    for index, store in enumerate(filter(None, map(tables.TStore.get, offer.InfoStrs))):
        seller = seller_of.setdefault(store.ID, offer)
        offer.need("InfoStrs", seller is offer, f"the store {store.ID} already belongs to offer {seller.key}")
        store.need("Type", store.Type not in (*LISTED_TYPES, CHEST_TYPE), "an offer's row must not be sold elsewhere")
        store.need("Items", _items_of(store) <= OFFER_ITEMS, f"an offer can only show the items {sorted(OFFER_ITEMS)}")
        if combined and index == 0:
            store.need("Items", not store.Items, "must be empty: a whole bundle grants the items of its other stores")
        else:
            store.filled("Items")


def _check_offers(tables):
    offers, constants = tables.TBundleActivity, tables.TBundleConstant
    seller_of = {}
    for offer in offers:
        _check_offer(tables, offer, seller_of)

    drawable = {(offer.ThemeID, offer.Rank) for offer in offers if offer.Type != COMBINED and offer.CreateLevel > 0}
    for theme in THEMES:
        for rank in range(1, len(constants.BundleActivityRankRange) + 1):
            offers.need((theme, rank) in drawable, f"theme {theme}, rank {rank} needs a plain offer with a weight")

    constants.filled("BundleActivityRankRange")
    constants.rising("BundleActivityRankRange")
    constants.sized(2, "BundleActivityUnlockLevel", "BundleActivityMinRankValue")
    constants.names("BundleActivityRebuyIds", offers)
    for offer in filter(None, map(offers.get, constants.BundleActivityRebuyIds)):
        offer.need("Type", offer.Type == REBUY, "must be 0: a rebuy step names it")
    constants.need("BundleActivityRebuyIds",
                   len(constants.BundleActivityRebuyIds) >= len(constants.BundleActivityRebuyDayValue),
                   "needs an entry for every rebuy step")
    constants.need("BundleActivityMaxRankValue",
                   constants.BundleActivityMaxRankValue >= max([1, *constants.BundleActivityMinRankValue[:1]]),
                   "must not be below the lowest score")


def _check_gifts(tables):
    tables.TLoginReward.counts_from(1)
    tables.TNewLuckyWheel.need(len(tables.TNewLuckyWheel), "must not be empty")
    for wheel in tables.TNewLuckyWheel:
        wheel.need("Rate", len(wheel.Rate) == 6 and min(wheel.Rate) > 0, "must be 6 weights above 0")
    tables.TVideoReward.counts_from(1)
    tables.TVideoReward.need(len(tables.TVideoReward) == 5, "must have 5 rows")
    for step in tables.TVideoReward:
        step.need("IsFree", (step.IsFree > 0) == (step.ID == 1), "row 1 is free, and no other")
    tables.TConstant.need("StarChestLoopId", 1 <= tables.TConstant.StarChestLoopId < len(tables.TStarChest),
                          "must be a row of TStarChest before the last")


def check(tables):
    _check_items(tables)
    _check_store(tables)
    _check_shelves(tables.TStore)
    _check_offers(tables)
    _check_gifts(tables)
