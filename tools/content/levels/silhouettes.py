"""Silhouettes: small text pictures that are inflated to boards of any size."""

import dataclasses

from .board import CELL, CENTRE_COL, CENTRE_ROW, MAX_LAYERS, Board
from .source import lines_of, require

HALF_CELL = CELL // 2
FLATNESS = 2  # added to every digit: an even depth keeps the outline of a small board readable


@dataclasses.dataclass
class Silhouette:
    """A picture whose digits are stacks of balloons; the higher the digit, the deeper the stack grows."""

    name: str
    cross: bool
    where: str
    rows: list = dataclasses.field(default_factory=list)

    def stacks(self):
        """(column, row, relief) of every digit in reading order, centred on the board. A character is half a cell."""
        marks = [(x, y, int(mark)) for y, row in enumerate(self.rows) for x, mark in enumerate(row) if mark.isdigit()]
        span = min(x for x, _, _ in marks) + max(x for x, _, _ in marks)
        left = CENTRE_COL - span * HALF_CELL // 2 - (HALF_CELL // 2 if self.cross else 0)
        top = CENTRE_ROW + (len(self.rows) - 1) * HALF_CELL
        return [(left + x * HALF_CELL, top - y * CELL, relief) for x, y, relief in marks]

    def inflate(self, count, where):
        """The board of exactly `count` balloons: one for every digit, the rest shared out by relief."""
        stacks = self.stacks()
        most = len(stacks) * MAX_LAYERS
        require(len(stacks) <= count <= most, where, f"{self.name} holds {len(stacks)} to {most} balloons, not {count}")

        def claim(offer):
            index, depth = offer
            col, row, relief = stacks[index]
            return depth / (relief + FLATNESS), abs(col - CENTRE_COL) + abs(row - CENTRE_ROW), -row

        offers = sorted(((index, depth) for index in range(len(stacks)) for depth in range(2, MAX_LAYERS + 1)), key=claim)
        depths = [1] * len(stacks)
        for index, _ in offers[:count - len(stacks)]:
            depths[index] += 1

        layers = max(depths)
        cells = []
        for (col, row, _), depth in zip(stacks, depths):
            first = 1 + (layers - depth) // 2
            for layer in range(first, first + depth):
                cells.append((col + (HALF_CELL if self.cross and layer % 2 == 0 else 0), row, layer))
        return Board(sorted(cells, key=lambda cell: cell[2]), self.cross)


def read_silhouettes(folder):
    """Every "[name]" picture of the folder's text files, by name."""
    silhouettes = {}
    for path in sorted(folder.glob("*.txt")):
        current = None
        for where, text in lines_of(path):
            if text.startswith("["):
                name, _, flag = (part.strip() for part in text[1:].partition("]"))
                require(name not in silhouettes, where, f"a second shape is named {name}")
                require(flag in ("", "cross"), where, f"unknown flag {flag}")
                current = silhouettes[name] = Silhouette(name, flag == "cross", where)
            else:
                require(current, where, "a picture needs a [name] line above it")
                require(set(text) <= set(" .12345"), where, "a picture is made of the digits 1 to 5, dots and spaces")
                current.rows.append(text)
    for silhouette in silhouettes.values():
        require(any(mark.isdigit() for mark in "".join(silhouette.rows)), silhouette.where, "the picture is empty")
    return silhouettes
