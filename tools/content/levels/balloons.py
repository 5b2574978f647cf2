"""The balloon kinds of content/balloons and the two tables made from them."""

import json

from .source import require

QUESTION_ID = 20101
QUESTION_FUNCTION = 1


class Balloons:
    def __init__(self, folder):
        self._where = folder / "kinds.json"
        self.kinds = json.loads((folder / "kinds.json").read_text(encoding="utf-8"))
        self.specials = {row["name"]: row for row in json.loads((folder / "specials.json").read_text(encoding="utf-8"))}
        self._check()

    def unlocked_at(self, level):
        return [kind["ID"] for kind in self.kinds if kind.get("unlock") == level]

    def count_unlocked_by(self, level):
        return sum(kind.get("unlock", level + 1) <= level for kind in self.kinds)

    def type_rows(self):
        rows = []
        for kind in self.kinds:
            question = kind["ID"] == QUESTION_ID
            rows.append({"ID": kind["ID"], "ModelType": kind["model"], "FunctionType": QUESTION_FUNCTION if question else 0,
                         "FunctionParam": [], "Res": kind["Res"], "Icon": kind.get("icon", ""),
                         "Color": list(bytes.fromhex(kind["colour"][1:])), "RoateY": 0})
        for name, special in self.specials.items():
            rows.append({"ID": special["ID"], "ModelType": 0, "FunctionType": special["FunctionType"],
                         "FunctionParam": special["FunctionParam"], "Res": f"Balloons/special_{name}", "Icon": "",
                         "Color": list(bytes.fromhex(special["colour"][1:])), "RoateY": 0})
        return rows

    def unlock_rows(self):
        return [{"ID": index, "Level": level, "Ids": self.unlocked_at(level)}
                for index, level in enumerate(self._unlock_levels(), 1)]

    def _unlock_levels(self):
        return sorted({kind["unlock"] for kind in self.kinds if "unlock" in kind})

    def _check(self):
        ids = [row["ID"] for row in [*self.kinds, *self.specials.values()]]
        plain = {kind["ID"] for kind in self.kinds} - {QUESTION_ID}
        require(len(set(ids)) == len(ids), self._where, "two kinds share an ID")
        require(QUESTION_ID in ids, self._where, f"the question kind {QUESTION_ID} is missing")
        require(len({kind["emblem"] for kind in self.kinds}) == len(self.kinds), self._where, "two kinds share an emblem")
        require(self.unlocked_at(1), self._where, "level 1 needs a kind")
        require(len(self.specials["gift"]["FunctionParam"]) == 2, self._where, "a gift takes two parameters")
        require(self.specials["magic_stick"]["FunctionParam"][1] in plain, self._where, "the magic stick needs a plain kind")
        for level in self._unlock_levels():
            colours = [kind["colour"] for kind in self.kinds if kind.get("unlock") == level]
            require(len(set(colours)) == len(colours), self._where, f"kinds unlocked at level {level} share a colour")
