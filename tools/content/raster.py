"""Turns SVG into pixels. These functions are pure, so that their results can be cached."""

import io
import struct
import subprocess
import zlib

import numpy

from PIL import Image, ImageFilter

SHADOW_COLOUR = (24, 16, 64)
SHADOW_OPACITY = 0.34
ICON_MARGIN = 0.02


class RenderError(Exception):
    pass


def encode(image, kind="PNG", **options):
    stream = io.BytesIO()
    image.save(stream, kind, **options)
    return stream.getvalue()


def encode_page(pixels, level=4):
    """Height x width x 4 bytes of RGBA as a PNG whose every row is told as its difference from the row above. It is a
    little larger than the adaptive filters would make it, but decodes in two thirds of their time."""
    height, width, _ = pixels.shape
    rows = pixels.reshape(height, width * 4)
    filtered = numpy.empty((height, width * 4 + 1), numpy.uint8)
    filtered[:, 0] = 2  # Up
    filtered[0, 1:] = rows[0]
    filtered[1:, 1:] = rows[1:] - rows[:-1]

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8 bits, RGBA, no interlace
    idat = zlib.compress(filtered.tobytes(), level)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", idat) + chunk(b"IEND", b"")


def decode(data):
    return Image.open(io.BytesIO(data)).convert("RGBA")


def render_png(svg, width, height):
    command = ["rsvg-convert", "--unlimited", "--width", str(width), "--height", str(height)]
    result = subprocess.run(command, input=svg.encode(), capture_output=True)
    if result.returncode != 0:
        raise RenderError(result.stderr.decode().strip())
    return result.stdout


def render_jpg(svg, width, height):
    picture = Image.alpha_composite(Image.new("RGBA", (width, height), "white"), decode(render_png(svg, width, height)))
    return encode(picture.convert("RGB"), "JPEG", quality=92, subsampling=0, optimize=True)


def render_icon(svg, side):
    """A square icon over a soft shadow."""
    margin = round(side * ICON_MARGIN)
    icon = Image.new("RGBA", (side, side))
    icon.paste(decode(render_png(svg, side - 2 * margin, side - 2 * margin)), (margin, margin // 2))
    outline = Image.new("L", icon.size)
    outline.paste(icon.getchannel("A"), (0, margin))
    shadow = Image.new("RGBA", icon.size, SHADOW_COLOUR)
    shadow.putalpha(outline.filter(ImageFilter.GaussianBlur(side * 0.016)).point(lambda a: a * SHADOW_OPACITY))
    return encode(Image.alpha_composite(shadow, icon))
