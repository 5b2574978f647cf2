"""The balloons' meshes and the picture of each kind in balloons/kinds.json.

Meshes stand along z and face +y. Material/Balloon.mat casts a kind's picture on them, and beyond its edges the body
colour goes on. The software renderer is bound by triangles, hence about 350 to a balloon.
"""

import functools
import inspect
from math import cos, exp, pi, sin

import numpy as np
from PIL import Image

from .. import raster
from ..meshes import Mesh

ORDER = 40

PICTURE_PIXELS = 256
EMBLEM_PIXELS = 208
NECK = -0.69
KNOT_COLOUR = (0.92, 0.9, 0.94, 1)


def classic(turn, rise):
    """An egg, pointed towards the knot. `turn` goes round, `rise` from 0 at the neck to pi at the top."""
    height = -cos(rise)
    radius = 0.592 * sin(rise) * (1 + 0.17 * height - 0.1 * max(-height, 0) ** 3)
    return radius * cos(turn), radius * sin(turn), NECK + 0.745 * (1 + height)


def ball(turn, rise):
    radius = 0.63 * sin(rise) * (1 - 0.03 * cos(rise))
    tip = 0.12 * (1 - exp(-((rise / 0.5) ** 2)))
    return radius * cos(turn), radius * sin(turn), NECK + tip + 0.63 * (1 - cos(rise))


def heart(turn, depth):
    """A cushion. `turn` goes round the outline from the tip, `depth` from 0 on the back to pi on the front."""
    from_top = abs(turn % (2 * pi) - pi)
    from_tip = pi - from_top
    outline = 0.6 + 0.17 * exp(-(((from_top - 0.75) / 0.6) ** 2)) - 0.15 * exp(-((from_top / 0.25) ** 2))
    outline += 0.2 * exp(-from_tip / 0.35)
    reach = sin(depth) * (0.62 + (outline - 0.62) * sin(depth) ** 2)
    return reach * sin(turn) * -0.95, -0.46 * cos(depth), NECK + 0.79 - reach * cos(turn)


def knot(turn, rise):
    radius = np.interp(rise, (0, 1, 2), (0, 0.125, 0.03))
    return radius * cos(turn), radius * sin(turn), NECK + np.interp(rise, (0, 1, 2), (-0.135, -0.11, 0.04))


def turned_body(shape, detail):
    mesh = Mesh()
    mesh.add_surface(shape, np.linspace(0, 2 * pi, 14 * detail + 1), np.linspace(0, pi, 13 * detail + 1))
    return mesh


def heart_body(detail):
    mesh = Mesh()
    half = np.interp(np.linspace(0, 1, 13 * detail + 1), (0, 0.35, 0.7, 1), (0, 1.5, 2.55, pi))  # denser on the lobes
    turns = np.concatenate((half, 2 * pi - half[-2::-1]))
    depths = pi / 2 * np.linspace(0, 1, 4 * detail + 1) ** 0.85
    mesh.add_surface(heart, turns, depths)
    mesh.add_surface(heart, turns, pi - depths[::-1])
    return mesh


def make_mesh(shape, detail, _mesh_source):
    mesh = heart_body(detail) if shape == "heart" else turned_body({"classic": classic, "ball": ball}[shape], detail)
    mesh.add_surface(knot, np.linspace(0, 2 * pi, 6 * detail + 1), (0, 1, 2), color=KNOT_COLOUR)
    return mesh.to_json()


def make_picture(colour, emblem):
    picture = Image.new("RGBA", (PICTURE_PIXELS, PICTURE_PIXELS), colour)
    margin = (PICTURE_PIXELS - EMBLEM_PIXELS) // 2
    picture.alpha_composite(raster.decode(raster.render_icon(emblem, EMBLEM_PIXELS)), (margin, margin))
    return raster.encode(picture.convert("RGB"))


def add_picture(build, file, kind):
    emblem = build.emoji.svg(kind["emblem"], file)
    build.add(f"Balloon/{kind['Res']}.png", build.cached(make_picture, kind["colour"], emblem), file)


def run(build):
    mesh_source = inspect.getsource(Mesh)  # part of the cache key
    # 00 is the bare balloon; 04 and 05 hide a kind behind a question mark, 05 one of shape 03.
    for number, shape in enumerate(("classic", "classic", "ball", "heart", "classic", "heart")):
        build.add(f"Mesh/mesh_balloon_{number:02}.mesh", build.cached(make_mesh, shape, 1, mesh_source), __file__)
    for shape in ("classic", "ball", "heart"):  # for the few that are shown large
        build.add(f"Mesh/mesh_balloon_{shape}_fine.mesh", build.cached(make_mesh, shape, 2, mesh_source), __file__)

    for file in build.sources("balloons/kinds.json"):
        build.map(functools.partial(add_picture, build, file), build.read_json(file))
