"""Small closed solids with painted faces, from which toy-like models are put together. They stand along y and face -z."""

from math import cos, pi, radians, sin

import numpy as np

from .meshes import Mesh


class Solid:
    """Triangles, each with its corners, their normals and one colour. Solids are joined with `+`."""

    def __init__(self, triangles=()):
        self.triangles = list(triangles)

    def __add__(self, other):
        return Solid(self.triangles + other.triangles)

    def moved(self, x=0, y=0, z=0):
        return Solid((corners + (x, y, z), normals, colour) for corners, normals, colour in self.triangles)

    def scaled(self, x, y=None, z=None):
        factors = np.array((x, y or x, z or x))
        return Solid((corners * factors, _unit(normals / factors), colour) for corners, normals, colour in self.triangles)

    def turned(self, axis, degrees):
        a, b = {"x": (1, 2), "y": (2, 0), "z": (0, 1)}[axis]
        turn = np.identity(3)
        turn[a, a] = turn[b, b] = cos(radians(degrees))
        turn[a, b], turn[b, a] = sin(radians(degrees)), -sin(radians(degrees))
        return Solid((corners @ turn, normals @ turn, colour) for corners, normals, colour in self.triangles)

    def around(self, axis, copies):
        return sum((self.turned(axis, 360 * i / copies) for i in range(copies)), Solid())

    def to_json(self):
        mesh = Mesh()
        for corners, normals, colour in self.triangles:
            mesh.positions.extend(corners)
            mesh.normals.extend(normals)
            mesh.colors += [[byte / 255 for byte in bytes.fromhex(colour[1:].ljust(8, "f"))]] * 3
        mesh.uvs = [(0, 0)] * len(mesh.positions)
        mesh.indices = range(len(mesh.positions))
        return mesh.to_json()


def skin(rings, paint):
    """The smooth surface over closed rings of points. `paint` is a colour, or one for each band between two rings."""
    rings = np.array(rings, float)
    faces = []
    for band, (low, high) in enumerate(zip(rings, rings[1:])):
        for i in range(len(low)):
            for corners in (np.array((low[i - 1], low[i], high[i])), np.array((low[i - 1], high[i], high[i - 1]))):
                if np.linalg.norm(_facing(corners)) > 1e-7:
                    faces.append((corners, paint if isinstance(paint, str) else paint[band]))
    centre = rings.mean(axis=(0, 1))
    if sum(np.linalg.det(corners - centre) for corners, _ in faces) < 0:  # inside out
        faces = [(corners[::-1], colour) for corners, colour in faces]

    normals = {}
    for corners, _ in faces:
        for corner in corners:
            normals[_place(corner)] = normals.get(_place(corner), 0) + _unit(_facing(corners))
    return Solid((corners, _unit(np.array([normals[_place(corner)] for corner in corners])), colour)
                 for corners, colour in faces)


def circle(points, radius=1):
    return [(radius * cos(2 * pi * i / points), radius * sin(2 * pi * i / points)) for i in range(points)]


def star(points, outer, inner):
    return [(y * radius, x * radius) for (x, y), radius in zip(circle(2 * points), (outer, inner) * points)]


def rounded(outline, share=0.2):
    """The outline with each corner cut off."""
    corners = np.array(outline)
    return [corner + (corners[(i + side) % len(corners)] - corner) * share
            for i, corner in enumerate(corners) for side in (-1, 1)]


def lathe(profile, paint, sides=12):
    """A profile of (radius, y), turned about y."""
    return skin([[(x, y, z) for x, z in circle(sides, radius)] for radius, y in profile], paint)


def ball(radius, paint, sides=8):
    bands = sides // 2 + 1
    return lathe([(radius * sin(pi * i / bands), -radius * cos(pi * i / bands)) for i in range(bands + 1)], paint, sides)


def disc(half_profile, half_paint, sides=16):
    """Alike at the front and the back: (radius, half thickness) from the middle to the rim, and the colours between."""
    profile = half_profile + [(radius, -depth) for radius, depth in half_profile[::-1]]
    return lathe(profile, half_paint + half_paint[-1:] + half_paint[::-1], sides).turned("x", 90)


def cushion(outline, depth, paint, steps=((0.72, 0.8),)):
    """A blown-up flat shape, all of whose outline is in sight of the origin."""
    half = [(0, 1), *steps]
    sections = [(size, -rise) for size, rise in half] + [(1, 0)] + half[::-1]
    return skin([[(x * size, y * size, rise * depth) for x, y in outline] for size, rise in sections], paint)


def block(width, height, depth, paint, bevel=0.1):
    """A box with soft edges."""
    def ring(inset, y):
        x, z = width / 2 - inset, depth / 2 - inset
        cut = min(bevel, x, z)
        side = [(x, z - cut), (x - cut * 0.3, z - cut * 0.3), (x - cut, z)]
        half = side + [(-a, b) for a, b in side[::-1]]
        return [(a, y, b) for a, b in half + [(-a, -b) for a, b in half]]

    top = height / 2
    return skin([[(0, -top, 0)] * 12, ring(bevel, -top), ring(0, bevel - top), ring(0, top - bevel), ring(bevel, top),
                 [(0, top, 0)] * 12], paint)


def tube(path, radius, paint, sides=6, up=(0, 0, 1)):
    """A hose with blunt ends along a path that never runs along `up`. A list of colours has one for each stretch."""
    path = np.array([(*point, 0)[:3] for point in path], float)
    ways = _unit(np.gradient(path, axis=0))
    rings = []
    for point, way in zip(path, ways):
        across = _unit(np.cross(way, up))
        rings.append([point + across * a + np.cross(way, across) * b for a, b in circle(sides, radius)])
    first, last = path[0] - ways[0] * radius * 0.2, path[-1] + ways[-1] * radius * 0.2
    return skin([[first] * sides, *rings, [last] * sides], paint if isinstance(paint, str) else [paint[0], *paint, paint[-1]])


def _facing(corners):
    return np.cross(corners[1] - corners[0], corners[2] - corners[0])


def _place(corner):
    return tuple(np.round(corner, 5) + 0.0)


def _unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)
