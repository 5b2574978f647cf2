"""Reads the SVG drawings and the lists of named emoji. A drawing becomes a sprite, or a picture with its own path."""

import re
from dataclasses import dataclass

from .. import emoji, markup, raster
from ..build import Place
from ..errors import ContentError, suggestion
from ..macros import Context, Expander, Part
from ..sprites import Sprite, atlas_of
from ..tones import read_tones, root_scope

ORDER = 20
SHARED_DEFINITIONS = "ui/kit/art/shared.svg"
NAMESPACES = 'xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
ID_USE = re.compile(r'(\bid="|url\(#|href="#)')
ID_REFERENCE = re.compile(r'(?:url\(#|href="#)([\w-]+)')
REFUSED_TAGS = {
    "text": "would not be translated: put a text node over the drawing",
    "feDropShadow": 'is not drawn by older versions of rsvg-convert: use filter="url(#shadow)"',
}
EMOJI_LINE = re.compile(r"(?:([\w-]+)\s*=\s*)?emoji:([\w-]+)(?:\s+(\d+))?")


@dataclass
class Drawing:
    file: object
    root: markup.Element
    definitions: dict  # id -> what the drawing may refer to outside itself

    @property
    def view_box(self):
        attributes = self.root.attributes
        return attributes.get("viewBox") or f"0 0 {attributes.get('width')} {attributes.get('height')}"

    @property
    def size(self):
        try:
            _, _, width, height = self.view_box.split()
            return float(self.root.attributes.get("width", width)), float(self.root.attributes.get("height", height))
        except ValueError:
            raise ContentError(self.root.where, "a drawing needs a width and a height, or a viewBox") from None


class Gallery:
    """All drawings by name, so that one can show another."""

    def __init__(self, build):
        self._build = build
        self._tones = read_tones(build)
        self._scope = root_scope(build)
        self._expander = Expander(self._scope)
        shared = build.root / SHARED_DEFINITIONS
        self._shared = markup.read(shared).children if shared.exists() else []
        self.drawings = {}

    def read(self, file):
        root = markup.read(file)
        is_sheet = not {"viewBox", "width"} & set(root.attributes)
        sources = [child for child in root.children if child.tag == "svg"] if is_sheet else [root]
        common = self._shared + [child for child in root.children if is_sheet and child.tag != "svg"]
        parts = {}
        parts.update({part.attributes["id"]: Part(part, parts) for part in common if part.tag == "Part"})
        definitions = [child for group in common if group.tag == "defs" for child in group.children]
        variants = [{}]
        for source in sources:
            if source.attributes.get("data-variants") != "same":
                variants = self._variants(source)
            for variant in variants:
                context = Context(self._scope.extended(variant), parts)
                (expanded,) = self._expander.expand(source, context)
                default = file.stem + ("_" + variant["variant"] if variant else "")
                name = expanded.attributes.get("data-asset") or expanded.attributes.get("id", default)
                if name in self.drawings:
                    first = self.drawings[name].root.where
                    raise ContentError(source.where, f'the drawing "{name}" is already defined at {first}')
                self.drawings[name] = Drawing(file, expanded, self._used(definitions, expanded, context))

    def _variants(self, source):
        """Reads data-variants: "tones", "red; blue" (tones by name), or "oak: wood=#a63 trim=#fc0; ..."."""
        text = source.attributes.get("data-variants")
        if not text:
            return [{}]
        variants = []
        for entry in self._tones if text == "tones" else filter(str.strip, text.split(";")):
            name, _, settings = (piece.strip() for piece in entry.partition(":"))
            values = dict(setting.partition("=")[::2] for setting in settings.split())
            variants.append({"variant": name, **self._tones.get(values.get("tone", name), {}), **values})
        return variants

    def _used(self, definitions, root, context):
        """The shared definitions that a drawing refers to. Only these are expanded, and only these key its cache."""
        available = {definition.attributes.get("id"): definition for definition in definitions}
        own = {element.attributes.get("id") for child in root.children for element in child.walk()}
        used, pending = {}, [root]
        while pending:
            for name in ID_REFERENCE.findall(pending.pop().to_xml()):
                if name in own or name in used:
                    continue
                if name not in available:
                    raise ContentError(root.where, f'nothing here has the id "{name}"')
                (used[name],) = self._expander.expand(available[name], context)
                pending.append(used[name])
        return used

    def document(self, drawing):
        return f'<svg {NAMESPACES} viewBox="{drawing.view_box}">{self._body(drawing, [])}</svg>'

    def _body(self, drawing, outer):
        if drawing in outer:
            raise ContentError(drawing.root.where, "the drawing contains itself")
        icons = []

        def hold_out_icons(element):
            if element.tag in REFUSED_TAGS:
                raise ContentError(element.where, f"<{element.tag}> {REFUSED_TAGS[element.tag]}")
            if element.tag == "icon":
                icons.append(self._icon(element, f"i{len(icons)}-", outer + [drawing]))
                return markup.Element("icon")
            children = [hold_out_icons(child) for child in element.children]
            return markup.Element(element.tag, element.attributes, children, text=element.text)

        definitions = markup.Element("defs", children=list(drawing.definitions.values()))
        style = {name: value for name, value in drawing.root.attributes.items() if name.startswith(("fill", "stroke"))}
        xml = hold_out_icons(markup.Element("g", style, [definitions, *drawing.root.children])).to_xml()
        return re.sub("<icon/>", lambda _: icons.pop(0), xml)

    def _icon(self, element, prefix, outer):
        """<icon name x y size rotate>: an emoji or another drawing, centred on x and y, with its ids kept apart."""
        attributes = dict(element.attributes)
        name = attributes.pop("name", "")
        if name.startswith(emoji.PREFIX):
            body = self._build.emoji.body(name.removeprefix(emoji.PREFIX), element.where)
            view_box = f"0 0 {emoji.VIEW_SIZE} {emoji.VIEW_SIZE}"
        elif name in self.drawings:
            body, view_box = self._body(self.drawings[name], outer), self.drawings[name].view_box
        else:
            raise ContentError(element.where, f'there is no drawing "{name}"{suggestion(name, self.drawings)}')
        x, y, size, angle = (float(attributes.pop(key, 0)) for key in ("x", "y", "size", "rotate"))
        left, top, width, height = map(float, view_box.split())
        place = f"translate({x} {y}) rotate({angle}) scale({size / max(width, height)})"
        place += f" translate({-left - width / 2} {-top - height / 2})"
        style = "".join(f' {key}="{value}"' for key, value in attributes.items())
        body = ID_USE.sub(lambda match: match[1] + prefix, body)
        return f'<g{style}><g transform="{place}">{body}</g></g>'


def _margins(root, attribute):
    numbers = tuple(float(number) for number in root.attributes.get(attribute, "0").split())
    if len(numbers) not in (1, 2, 4):
        raise ContentError(root.where, f'{attribute} is "left bottom right top", "sides ends" or one number')
    return numbers * (4 // len(numbers))


def _add_picture(build, path, drawing, svg):
    render = raster.render_jpg if path.endswith(".jpg") else raster.render_png
    scale = float(drawing.root.attributes.get("data-scale", 1))
    place = Place.RESOURCES if drawing.root.attributes.get("data-resident") == "true" else build.place_of(drawing.file)
    try:
        data = build.cached(render, svg, *(round(length * scale) for length in drawing.size))
    except raster.RenderError as error:
        raise ContentError(drawing.root.where, error) from None
    build.add(path, data, drawing.root.where, place)


def _ownership(build, file):
    return {"atlas": atlas_of(build.feature_of(file)), "fixture": build.place_of(file) is Place.FIXTURES}


def _add_sprite(build, name, drawing, svg):
    sprite = Sprite(name, drawing.root.where, svg, drawing.size, **_ownership(build, drawing.file))
    sprite.scale = float(drawing.root.attributes.get("data-scale", 1))
    sprite.border = _margins(drawing.root, "data-border")
    sprite.pad = _margins(drawing.root, "data-pad")
    build.sprites.add(sprite)


def _read_emoji_list(build, file):
    for number, line in enumerate(file.read_text().splitlines(), 1):
        if line := line.partition("#")[0].strip():
            where = f"{file}:{number}"
            with build.collecting():
                if not (match := EMOJI_LINE.fullmatch(line)):
                    raise ContentError(where, 'expected "name = emoji:icon" or "emoji:icon", and perhaps a size')
                name, icon, side = match[1], match[2], int(match[3] or 192)
                if name:
                    build.sprites.add_emoji(name, icon, where, side, **_ownership(build, file))
                else:
                    build.sprites.require(emoji.PREFIX + icon, where, side=side)


def run(build):
    gallery = Gallery(build)
    for file in build.sources("*.svg"):
        with build.collecting():
            gallery.read(file)
    pictures = []
    for name, drawing in gallery.drawings.items():
        root = drawing.root
        with build.collecting():
            if "data-asset" in root.attributes:
                pictures.append((name, drawing, gallery.document(drawing)))
            elif not name.startswith("_"):  # a piece of other drawings
                _add_sprite(build, name, drawing, gallery.document(drawing))
    build.map(lambda picture: _add_picture(build, *picture), pictures)
    for file in build.sources("*.sprites"):
        _read_emoji_list(build, file)
