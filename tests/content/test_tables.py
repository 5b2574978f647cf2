"""Breaks the shipped tables one cell at a time, and expects the table check to name the place."""

import sys
import unittest
from types import SimpleNamespace

from shipped import PROJECT, shipped_assets, tables_of

sys.path.insert(0, str(PROJECT / "tools"))

from content.steps.table_check import check_values  # noqa: E402
from content.tablecheck.references import find_missing  # noqa: E402

REMOVED = object()

# (path of the cell, its new value, what the fault must say)
BREAKAGES = (
    ("TBuff", REMOVED, "TBuff: the table is missing"),
    ("TSound/1000/Volume", "loud", "TSound, row 1000, column Volume: must be of the type float"),
    ("TSound/1000/Volme", 1, "row 1000, column Volme: there is no such column (did you mean Volume"),
    ("TSound/1000/ID", 5, "TSound, row 1000, column ID: must equal the row's key"),
    ("TSound/1003/SoundName", "combo_1", "TSound, row 1003, column SoundName: repeats the value of row 1002"),
    ("TLoginReward/1/Items", [[1, 5], [4]], "TLoginReward, row 1, column Items: its rows must be of one length"),
    ("TLoginReward/1/Items", [[1, 5], [77, 1]], "TLoginReward, row 1, column Items: TItemList has no row 77"),
    ("TLoginReward/1/Items", [[1, 5], [101, 90]], "row 1, column Items: item 101 must last whole hours"),
    ("TStarChest/2/ItemType", [4, 5], "TStarChest, row 2, column ItemType: must hold exactly one entry of coins"),
    ("TStarChest/2", REMOVED, "TStarChest, row 3, column ID: must be 2"),
    ("TNewLuckyWheel/1/Rate", [1, 1, 1, 1, 1, 0], "TNewLuckyWheel, row 1, column Rate"),
    ("TStore/10002/Items", [[1, 1]], "TStore, row 10002, column Items: a larger pack must be better value"),
    ("TStore/10001/Items", [[1, 300], [0, 0]], "TStore, row 10001, column Items: item 0 belongs"),
    ("TStore/501120/Items", [[1, 5]], "TStore, row 501120, column Items: must be empty"),
    ("TStoreProduct/170001", REMOVED, "TStore, row 70001, column StoreID: TStoreProduct has no row"),
    ("TBundleActivity/121/CreateLevel", 0, "theme 1, rank 2 needs a plain offer"),
    ("TConstant/UnlockHintLevel", 6, "TGuideStep, row 10004, column Level: must be UnlockHintLevel"),
    ("TConstant/InterstitalLevel", 5, "TConstant, column InterstitalLevel"),
    ("TConstant/UnLockLuckyWheel", 3, "column UnLockLuckyWheel: level 3 already brings"),
    ("TChallengeLevel/10229", REMOVED, "TChallengeLevel: lacks the rows 10229"),
    ("TLevel/5/FixTypes", [20101], "TLevel, row 5, column FixTypes: 20101 is not a plain balloon"),
    ("TActivity/1055/CycleStart", 1, "exactly one balloon pass must be open"),
    ("TActivity/1001/BaseDay", "2024-01-01", "TActivity, row 1001, column BaseDay"),
    ("TActivityRes/1052/IconPrefab", "", "TActivityRes, row 1052, column IconPrefab: must not be empty"),
    ("TActivity/1002/UnlockLevel", 90, "TActivity, row 1002, column UnlockLevel: must be out of reach"),
    ("TLevel_1/3/IceCount", 1, "TLevel_1, row 3, column IceCount: the undo guide"),
    ("TStore/20001/Items", [[0, 1]], "TStore, row 20001, column Items: must hold item 0 and coins"),
    ("TNameList/1/Name", "0", "TNameList, row 1, column Name: the game reads"),
    ("TNotificationData/items", [], "TNotificationData, column items"),
    ("THiddenTempleMap/101/Size", [1, 1], "THiddenTempleMap, row 101, column MapCfg: a gem lies outside"),
)


def changed(value, path, cell):
    key, *rest = path
    result = {**value, key: changed(value[key], rest, cell) if rest else cell}
    return {name: item for name, item in result.items() if item is not REMOVED}


class TableCheckTest(unittest.TestCase):
    shipped = tables_of(shipped_assets())

    def test_each_fault_is_named(self):
        self.assertEqual(check_values(self.shipped, str)[1], [])
        for path, cell, expected in BREAKAGES:
            with self.subTest(path):
                _, faults = check_values(changed(self.shipped, path.split("/"), cell), str)
                self.assertIn(expected, "\n".join(message for _, message in faults))

    def test_references_are_followed(self):
        tables, _ = check_values(self.shipped, str)
        build = SimpleNamespace(texts={}, sprites=SimpleNamespace(by_name={}), assets={"BackGround/bg_01.jpg": b""})
        missing = [f"{row.where(column)}: {message}" for row, column, message in find_missing(tables, build)]
        self.assertIn("TItemList, row 4, column TipCont: there is no text 20004", missing)
        self.assertIn('TItemList, row 1, column Icon: there is no sprite "item_coin"', missing)
        self.assertIn('TBackGround, row 2, column ImageName: there is no asset "BackGround/bg_02.jpg"', missing)
        self.assertNotIn("bg_01", "".join(missing))


if __name__ == "__main__":
    unittest.main()
