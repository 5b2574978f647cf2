"""Smooth triangle meshes made from functions, in the engine's .mesh format."""

import numpy as np

from .build import to_json

WHITE = (1, 1, 1, 1)
STEP = 1e-4


class Mesh:
    def __init__(self):
        self.positions, self.normals, self.uvs, self.colors, self.indices = [], [], [], [], []

    def add_surface(self, point, us, vs, uv=lambda position: (0, 0), color=WHITE):
        """Adds the grid `us` x `vs` of `point(u, v)`. The outside is where d/du x d/dv points."""
        first = len(self.positions)
        for v in vs:
            for u in us:
                self.positions.append(np.array(point(u, v), float))
                self.normals.append(_normal(point, u, min(max(v, vs[0] + 10 * STEP), vs[-1] - 10 * STEP)))
                self.uvs.append(uv(self.positions[-1]))
                self.colors.append(color)
        for row in range(len(vs) - 1):
            for column in range(len(us) - 1):
                a = first + row * len(us) + column
                self._add_triangle(a, a + 1, a + len(us) + 1)
                self._add_triangle(a, a + len(us) + 1, a + len(us))

    def to_json(self):
        def flat(rows):
            return [round(float(number), 4) + 0.0 for row in rows for number in row]

        # Corners that differ in nothing are shared, so that the graphics card transforms each once.
        vertices = [tuple(flat(parts)) for parts in zip(self.positions, self.normals, self.uvs, self.colors)]
        numbers = {}
        indices = [numbers.setdefault(vertices[index], len(numbers)) for index in self.indices]
        columns = {"positions": slice(0, 3), "normals": slice(3, 6), "uvs": slice(6, 8), "colors": slice(8, 12)}
        arrays = {name: flat(vertex[part] for vertex in numbers) for name, part in columns.items()}
        return to_json(arrays | {"indices": indices})

    def _add_triangle(self, *corners):
        a, b, c = (self.positions[corner] for corner in corners)
        if np.linalg.norm(np.cross(b - a, c - a)) > 1e-7:  # at a pole, one triangle of each quad has no area
            self.indices += corners


def _normal(point, u, v):
    along_u = np.subtract(point(u + STEP, v), point(u - STEP, v))
    along_v = np.subtract(point(u, v + STEP), point(u, v - STEP))
    normal = np.cross(along_u, along_v)
    return normal / np.linalg.norm(normal)
