"""Packs pictures into the pages of an atlas."""

import numpy

from . import raster

PAGE_SIDE = 2048
PADDING = 4  # around each sprite, so that neighbours do not show in the smaller mip levels
WIDTHS = (256, 512, 1024, PAGE_SIDE)


def _cell(length):
    return -(-(length + 2 * PADDING) // PADDING) * PADDING


def _fill_page(sizes, width):
    """Puts each picture that fits at the lowest point of the skyline. Gives their corners and the height used."""
    skyline = numpy.zeros(width // PADDING, int)
    corners = {}
    for name, (w, h) in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0], item[0])):
        columns = _cell(w) // PADDING
        if columns > len(skyline):
            continue
        levels = numpy.lib.stride_tricks.sliding_window_view(skyline, columns).max(axis=1)
        column = int(levels.argmin())
        top = int(levels[column])
        if top + _cell(h) <= PAGE_SIDE:
            skyline[column : column + columns] = top + _cell(h)
            corners[name] = (column * PADDING + PADDING, top + PADDING)
    return corners, int(skyline.max())


def fits(size):
    return _cell(max(size)) <= PAGE_SIDE


def lay_out(sizes):
    """Pages as (width, height, {name: top left corner}) for pictures given as {name: (width, height)}."""
    pages = []
    while sizes:
        for width in WIDTHS:
            corners, height = _fill_page(sizes, width)
            if len(corners) == len(sizes) and height <= 2 * width:
                break
        pages.append((width, height, corners))
        sizes = {name: size for name, size in sizes.items() if name not in corners}
    return pages


def compose(width, height, pictures):
    """A page as PNG, from (corner, PNG) pairs. Edges are repeated outwards so that filtering keeps them solid."""
    page = numpy.zeros((height, width, 4), numpy.uint8)
    rim = PADDING
    for (x, y), png in pictures:
        pixels = numpy.pad(numpy.asarray(raster.decode(png)), ((rim, rim), (rim, rim), (0, 0)), "edge")
        page[y - rim : y - rim + pixels.shape[0], x - rim : x - rim + pixels.shape[1]] = pixels
    return raster.encode_page(page)
