"""The shape of every table, read from the row types in the game's headers so that a column is declared only there."""

import re
from pathlib import Path

HEADERS = Path(__file__).resolve().parents[3] / "src/game/config"
OBJECT_TABLES = ("TConstant", "TBundleConstant", "TActivityConstant")
SCALARS = {"int": (int,), "float": (int, float), "bool": (bool,), "std::string": (str,)}
ELEMENTS = {"IntList": "int", "FloatList": "float", "StringList": "std::string", "IntGrid": "IntList",
            "FloatGrid": "FloatList"}
ZEROS = {"int": 0, "float": 0, "bool": False, "std::string": ""}


def read_columns():
    """{table: {column: type}} of the tables that the game loads."""
    tables = {}
    for header in sorted(HEADERS.glob("*Rows.h")):
        for name, body in re.findall(r"RECORD\((\w+)\);(.*?)\n};", header.read_text(), re.S):
            tables[name] = {column: kind for kind, column in re.findall(r"FIELD\(([\w:]+), (\w+)", body)}
    tables["TLevel_1"] = tables["TLevel"]
    tables["TStoreProduct"] = {"ProductID": "int", "Price": "float", "ProductType": "int", "StoreID": "std::string"}
    return tables


def fits(value, kind):
    if kind in SCALARS:
        return type(value) in SCALARS[kind] and (kind != "int" or -(2**31) <= value < 2**31)
    return isinstance(value, list) and all(fits(element, ELEMENTS[kind]) for element in value)


def zero(kind):
    """What the game reads for a column that a row leaves out."""
    return ZEROS.get(kind, [])
