"""Turns SVG into pixels. These functions are pure, so that their results can be cached."""

import io
import subprocess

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
