"""The geometry of a board, as the game sees it (src/game/level/board/BalloonGameMapHelper.h)."""

import dataclasses
import itertools
import math

from .source import require

MAX_COL, MAX_ROW, MAX_LAYERS = 64, 72, 5
CENTRE_COL, CENTRE_ROW = 32, 36
CELL = 8
CELL_WIDTH, CELL_HEIGHT = 1.2135921, 1.641378
# The screen never shrinks a board, so balloon centres must lie inside this many world units at the start angle.
ROOM_WIDTH, ROOM_HEIGHT = 8.2, 8.6
VINE_REACH = 1.5


@dataclasses.dataclass
class Board:
    """The (column, row, layer) of every balloon, in the order in which the game deals them."""

    cells: list
    cross: bool

    @property
    def layers(self):
        return self.cells[-1][2]

    def position(self, cell):
        col, row, layer = cell
        spacing = 1 if self.cross else CELL_WIDTH
        return (col - CENTRE_COL) * CELL_WIDTH / CELL, (row - CENTRE_ROW) * CELL_HEIGHT / CELL, layer * spacing

    def extent(self, pitch, yaw):
        """Width and height on screen, in world units, of the board turned by these angles."""
        pitch, yaw = math.radians(pitch), math.radians(yaw)
        xs, ys = [], []
        for x, y, z in map(self.position, self.cells):
            y, z = y * math.cos(pitch) - z * math.sin(pitch), y * math.sin(pitch) + z * math.cos(pitch)
            xs.append(x * math.cos(yaw) + z * math.sin(yaw))
            ys.append(y)
        return max(xs) - min(xs), max(ys) - min(ys)

    def fits(self, pitch, yaw):
        width, height = self.extent(pitch, yaw)
        return width <= ROOM_WIDTH and height <= ROOM_HEIGHT

    def check(self, where):
        for col, row, _ in self.cells:
            require(4 <= col <= 60 and 3 <= row <= 67, where, "a balloon reaches over the edge of the grid")
        for _, layer in itertools.groupby(self.cells, key=lambda cell: cell[2]):
            for one, other in itertools.combinations(layer, 2):
                apart = abs(one[0] - other[0]) >= CELL or abs(one[1] - other[1]) >= CELL
                require(apart, where, "two balloons overlap; leave a space between digits")
        require(self.fits(0, 0), where, "the shape is too large for the screen")

    def vine_rows(self):
        """The number of rows in which the outermost layers offer two balloons that a vine can bind."""
        outer = [cell for cell in self.cells if cell[2] in (1, self.layers)]
        return len({one[1] for one, other in itertools.combinations(outer, 2)
                    if one[1] == other[1] and math.dist(self.position(one), self.position(other)) < VINE_REACH})

    def room_for_gifts(self):
        """How many balloons gifts can release on the full board before one would land outside its outline."""
        taken = list(self.cells)
        cols, rows = [cell[0] for cell in taken], [cell[1] for cell in taken]
        for col, row, layer in self._gift_search():
            if not any(z == layer and -5 <= x - col <= 4 and -5 <= y - row <= 4 for x, y, z in taken):
                if not (min(cols) - 4 <= col <= max(cols) + 4 and min(rows) - 4 <= row <= max(rows) + 4):
                    break
                taken.append((col, row, layer))
        return len(taken) - len(self.cells)

    def _gift_search(self):
        middle = self.layers // 2
        outwards = [middle + offset for offset in (0, 1, -1, 2, -2)]
        layers = list(itertools.takewhile(lambda layer: 0 < layer < self.layers, outwards))
        for step in range(CELL, CENTRE_COL + 1, CELL):
            for layer in layers:
                for col in range(CENTRE_COL - step, CENTRE_COL + step, CELL):
                    for row in range(CENTRE_ROW - step, CENTRE_ROW + step, CELL):
                        yield col, row, layer

    def shape_file(self, kinds, mix):
        """The game's shape record: `kinds` groups of nearly equal size, dealt by layer mixing when `mix` is set."""
        triples, spare = divmod(len(self.cells) // 3, kinds)
        layers = {}
        for col, row, layer in self.cells:
            layers.setdefault(str(layer), []).append({"ID": 0, "Layer": layer, "Row": row, "Col": col, "BalloonType": 0})
        return {"Level": 1, "MaxRow": MAX_ROW, "MaxCol": MAX_COL,
                "Ids": {str(group + 1): triples + (group < spare) for group in range(kinds)}, "Seeds": [],
                "Layers": layers, "IsCross": self.cross, "Mix": mix, "Type": 2 if mix else 0}
