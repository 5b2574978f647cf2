"""The meshes of the special balloons, of ice and vines, and of what the specials throw: "Mesh/toy_<name>.mesh".

A special balloon is a foil toy with an outline of its own, so that it is never taken for a plain kind. It fills a
balloon's 1.2 by 1.6 units and looks alike from the front and the back. Colours are in the vertices: one draw call a toy.
"""

import inspect
from math import cos, pi, radians, sin

from .. import meshes, solids
from ..solids import Solid, ball, block, cushion, disc, lathe, rounded, star, tube

ORDER = 40

WHITE, SILVER, NAVY = "#ffffff", "#dfe7f5", "#22306e"
GOLD, AMBER, LEMON = "#ffc61f", "#f59300", "#ffee58"
RED, PINK, ORANGE = "#f5333f", "#ff4fa0", "#ff7a1f"
VIOLET, SKY, TEAL, GREEN = "#8a45ee", "#3fb6ff", "#14cdbd", "#35cc4f"
BOLT = ((0.3, 0.86), (-0.56, -0.14), (-0.1, -0.2), (-0.3, -0.86), (0.56, 0.14), (0.1, 0.2))
PLUMP = ((0.5, 0.92), (0.85, 0.58))
ICE_HEIGHT = 0.09  # decorations hang this far below the balloon's centre
VINE_HEIGHT = -0.38

TOYS = {}


def toy(function):
    TOYS[function.__name__] = function
    return function


def both_sides(solid, depth):
    return solid.moved(z=-depth).around("y", 2)


def knot(colour, y=-0.62):
    return lathe([(0, -0.19), (0.125, -0.17), (0.04, 0), (0, 0.06)], colour, 6).moved(y=y)


@toy
def coin():
    body = disc([(0, 0.2), (0.43, 0.17), (0.48, 0.25), (0.58, 0.23), (0.64, 0.09)], [AMBER, AMBER, GOLD, GOLD], 18)
    return (body + cushion(rounded(star(5, 0.44, 0.21)), 0.34, LEMON, ((0.8, 0.72),))).moved(y=0.06) + knot(GOLD, -0.57)


@toy
def lightning():
    bolt = rounded(BOLT, 0.07)
    return cushion(bolt, 0.4, LEMON, PLUMP).scaled(1.12, 1.02, 1) + ball(0.5, VIOLET, 14).scaled(1.1, 1.1, 0.42)


@toy
def dart():
    rings = [(0, 0.27), (0.14, 0.265), (0.29, 0.25), (0.44, 0.22), (0.58, 0.16), (0.63, 0.06)]
    stuck = thrown_dart().scaled(0.42).moved(z=-0.3).turned("y", -48).turned("z", 45)
    return (disc(rings, [GOLD, RED, WHITE, RED, RED], 16) + both_sides(stuck, 0.25)).moved(y=0.06) + knot(RED, -0.57)


@toy
def freeze_time():
    arm = tube([(0, 0), (0, 0.72)], 0.085, WHITE, 5) + tube([(-0.2, 0.6), (0, 0.42), (0.2, 0.6)], 0.06, WHITE, 4)
    return arm.around("z", 6).scaled(0.95, 1, 2.7) + cushion(rounded(star(3, 0.64, 0.64)), 0.15, "#1560e0")


@toy
def add_time():
    body = disc([(0, 0.28), (0.41, 0.25), (0.47, 0.29), (0.57, 0.13)], [WHITE, GREEN, GREEN], 16)
    hands = tube([(0, 0), (0, 0.3)], 0.05, NAVY, 4) + tube([(0, 0), (0.21, -0.1)], 0.05, RED, 4)
    bell = lathe([(0, 0), (0.23, 0.01), (0.18, 0.15), (0, 0.23)], GOLD, 8).moved(y=0.55).turned("z", 34)
    foot = tube([(0.26, -0.42), (0.4, -0.64)], 0.08, GOLD, 5)
    return body + both_sides(hands, 0.29) + (bell + foot).around("y", 2)


@toy
def gift():
    box = block(0.94, 0.86, 0.94, PINK).moved(y=-0.24) + block(1.08, 0.3, 1.08, "#ff7dbb", 0.08).moved(y=0.22)
    band = block(0.24, 1.1, 1.12, GOLD, 0.04).moved(y=-0.15)
    loop = tube([(0.03, 0.42), (0.16, 0.68), (0.36, 0.76), (0.45, 0.58), (0.1, 0.42)], 0.085, GOLD, 5).scaled(1, 1, 1.8)
    return box + band + band.turned("y", 90) + loop.around("y", 2)


@toy
def magic_stick():
    stick = tube([(0, -0.8), (0, -0.58), (0, 0.1)], 0.12, [WHITE, "#4d1f9e"], 8)
    head = cushion(rounded(star(5, 0.7, 0.35), 0.16), 0.28, "#cf5cff", PLUMP) + cushion(star(4, 0.3, 0.1), 0.4, LEMON)
    return (stick + head.moved(y=0.22)).turned("z", -16)


@toy
def magnet():
    bend = [(0.38 * cos(radians(angle)), -0.12 - 0.38 * sin(radians(angle))) for angle in range(0, 181, 30)]
    path = [(0.38, 0.6), (0.38, 0.28), *bend, (-0.38, 0.28), (-0.38, 0.6)]
    return tube(path, 0.23, [SILVER] + [RED] * 4 + ["#2f7df5"] * 4 + [SILVER], 10).scaled(1, 1, 1.25)


@toy
def laser():
    profile = [(0, -0.74), (0.38, -0.72), (0.46, -0.62), (0.46, -0.48), (0.46, 0.34), (0.46, 0.5), (0.38, 0.6),
               (0.18, 0.61), (0.17, 0.76), (0, 0.79)]
    body = lathe(profile, [NAVY, NAVY, NAVY, TEAL, NAVY, NAVY, SILVER, SILVER, SILVER], 14)
    return body + cushion(BOLT, 0.2, LEMON, ()).scaled(0.48).moved(y=-0.07, z=-0.47).around("y", 4)


@toy
def rocket():
    profile = [(0, -0.72), (0.22, -0.7), (0.2, -0.54), (0.33, -0.4), (0.42, -0.05), (0.36, 0.36), (0.2, 0.66), (0, 0.84)]
    body = lathe(profile, [NAVY, NAVY, ORANGE, WHITE, WHITE, RED, RED], 12)
    fin = cushion([(-0.16, 0.36), (0.12, 0.12), (0.2, -0.36), (-0.2, -0.08)], 0.09, RED, ()).moved(0.44, -0.42)
    window = disc([(0, 0.09), (0.14, 0.06), (0.21, 0.02)], [SKY, ORANGE], 10).moved(y=0.06)
    return body + fin.around("y", 4).turned("y", 30) + both_sides(window, 0.39)


@toy
def thrown_dart():
    """It points along z."""
    body = lathe([(0, -0.75), (0.06, -0.7), (0.06, -0.05), (0.15, 0.08), (0.13, 0.36), (0.04, 0.46), (0, 0.85)],
                 [NAVY, NAVY, GOLD, GOLD, GOLD, SILVER], 6)
    feather = cushion([(-0.18, 0.34), (0.2, -0.02), (0.2, -0.34), (-0.18, -0.16)], 0.05, SKY, ()).moved(0.2, -0.52)
    return (body + feather.around("y", 4)).turned("x", 90)


def cracks(*lines):
    """The same lines on each of the four walls of an ice block."""
    return sum((tube(line, 0.026, WHITE, 3) for line in lines), Solid()).moved(z=-0.66).around("y", 4)


@toy
def ice_3():
    icicles = sum((lathe([(0, -length), (0.1, 0)], WHITE, 4).moved(x, 0.62, -0.63)
                   for x, length in ((-0.42, 0.42), (-0.14, 0.2), (0.4, 0.32))), Solid())
    snow = block(1.36, 0.26, 1.36, WHITE, 0.12).moved(y=0.72) + icicles.around("y", 4)
    return (block(1.32, 1.6, 1.32, "#6fd0ff8c", 0.16) + snow).moved(y=ICE_HEIGHT)


@toy
def ice_2():
    lines = cracks([(0.34, 0.68), (0.18, 0.46), (0.42, 0.3), (0.3, 0.1)], [(-0.52, -0.2), (-0.3, -0.36), (-0.38, -0.62)])
    return (block(1.3, 1.6, 1.3, "#86daff70", 0.16) + lines).moved(y=ICE_HEIGHT)


@toy
def ice_1():
    spike = lathe([(0.24, 0), (0, 0.42)], "#b4ecffb0", 4).moved(0.44, -0.04, 0.44).around("y", 4)
    lines = cracks([(-0.1, -0.1), (0.08, -0.3), (-0.1, -0.46), (0.1, -0.68)], [(0.08, -0.3), (0.4, -0.4)])
    return (block(1.3, 0.82, 1.3, "#9ce2ff80", 0.16).moved(y=-0.39) + spike + lines).moved(y=ICE_HEIGHT)


def twisted(point_at, steps, turns):
    """A brown and a green stem that wind about a level line. `point_at` gives its (x, z) for a share of its length."""
    def stem(phase):
        line = [point_at(i / steps) for i in range(steps + 1)]
        return [(x, 0.12 * sin(2 * pi * turns * i / steps + phase), z) for i, (x, z) in enumerate(line)]

    return tube(stem(0), 0.1, "#8a4f1f", 4, (0, 1, 0)) + tube(stem(pi), 0.095, "#3fbf12", 4, (0, 1, 0))


def leaves():
    leaf = cushion([(0, 0.24), (0.13, 0.04), (0.09, -0.12), (0, -0.2), (-0.09, -0.12), (-0.13, 0.04)], 0.05, "#7be02e", ())
    return leaf.turned("z", 40).moved(-0.12, 0.2).around("z", 2)


@toy
def vine():
    """It winds round the balloon below its emblem."""
    ring = twisted(lambda share: (0.55 * cos(2 * pi * share), 0.55 * sin(2 * pi * share)), 18, 3)
    return (ring + leaves().scaled(1.0).moved(z=-0.6).around("y", 4).turned("y", 45)).moved(y=VINE_HEIGHT)


@toy
def vine_ropes():
    """From one balloon of a pair to the other, past both of their sides; the game stretches it along x."""
    return both_sides(twisted(lambda share: (share - 0.5, 0), 9, 1.5), 0.6).moved(y=VINE_HEIGHT)


@toy
def vine_blossoms():
    """The knot in the middle of each rope."""
    petals = lathe([(0, -0.07), (0.11, -0.05), (0.15, 0), (0, 0.03)], [PINK, WHITE, WHITE], 6).turned("x", 90)
    petals = petals.moved(y=0.19).around("z", 5)
    blossom = petals + ball(0.12, GOLD, 5).moved(z=-0.03) + leaves().scaled(1.35).turned("z", 25).moved(z=0.05)
    return both_sides(blossom.scaled(1.2), 0.76).moved(y=VINE_HEIGHT)


def make_mesh(name, _sources):
    return TOYS[name]().to_json()


def run(build):
    sources = inspect.getsource(solids) + inspect.getsource(meshes)  # part of the cache key
    for name in TOYS:
        build.add(f"Mesh/toy_{name}.mesh", build.cached(make_mesh, name, sources), __file__)
