"""Renders the sprites, packs them into atlases and writes the index that finds a sprite by its bare name."""

from .. import packing, raster
from ..build import Place, to_json
from ..errors import ContentError
from ..markup import Element
from ..sprites import KIT_ATLAS

ORDER = 60
INDEX = "Atlas/AtlasInfoFile.prefab"


def _texels(sprite):
    return tuple(max(1, round(length * sprite.scale)) for length in sprite.size)


def _render(build, sprite):
    if not packing.fits(_texels(sprite)):
        raise ContentError(sprite.where, f'"{sprite.name}" is too large for an atlas: lower its data-scale')
    try:
        if sprite.is_emoji:
            return build.cached(raster.render_icon, sprite.svg, _texels(sprite)[0])
        return build.cached(raster.render_png, sprite.svg, *_texels(sprite))
    except raster.RenderError as error:
        raise ContentError(sprite.where, f'"{sprite.name}" cannot be drawn: {error}') from None


def _places(name, sprites):
    """Where an atlas and its pages go. A resident atlas is listed in the bundles too, where the index looks for it."""
    if all(sprite.fixture for sprite in sprites):
        return Place.FIXTURES, Place.FIXTURES
    if name == KIT_ATLAS or any(sprite.resident for sprite in sprites):
        return Place.RESOURCES | Place.BUNDLE, Place.RESOURCES
    return Place.BUNDLE, Place.BUNDLE


def _add_atlas(build, pictures, name, sprites):
    place, page_place = _places(name, sprites)
    textures, entries = [], {}
    for width, height, corners in packing.lay_out({sprite.name: _texels(sprite) for sprite in sprites}):
        textures.append(f"Atlas/{name}_page{len(textures) or ''}.png")
        placed = [(corner, pictures[sprite]) for sprite, corner in corners.items()]
        build.add(textures[-1], build.cached(packing.compose, width, height, placed), sprites[0].where, page_place)
        for sprite in (sprite for sprite in sprites if sprite.name in corners):
            entry = entries[sprite.name] = {"rect": [*corners[sprite.name], *_texels(sprite)], "size": sprite.size}
            entry.update(border=sprite.border, pad=sprite.pad)
            if len(textures) > 1:
                entry["texture"] = textures[-1]
    atlas = to_json({"texture": textures[0], "sprites": entries})
    build.add(f"Atlas/{name}.spriteAtlas", atlas, sprites[0].where, place, textures)


def run(build):
    catalogue = build.sprites.by_name
    pictures = dict(zip(catalogue, build.map(lambda sprite: _render(build, sprite), catalogue.values())))
    atlases = build.sprites.by_atlas()
    build.map(lambda atlas: _add_atlas(build, pictures, *atlas), atlases.items())
    index = Element("Node", {"name": "AtlasInfoFile"})
    for name, sprites in atlases.items():
        if names := ";".join(sprite.name for sprite in sprites if not sprite.fixture):
            index.children.append(Element("c.SpriteAtlasInfo", {"key": name, "pngNames": names}))
    build.add(INDEX, index.to_xml())
