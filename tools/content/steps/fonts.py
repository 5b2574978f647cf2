"""Converts and subsets the fonts, lists them in fallback order, and checks that they can show every text."""

import io
import json
from pathlib import Path

from ..build import Place, to_json
from ..errors import ContentError

ORDER = 50
WEB_FONTS = {
    "Baloo2-Latin.ttf": "@fontsource/baloo-2/files/baloo-2-latin-800-normal.woff",
    "Baloo2-LatinExt.ttf": "@fontsource/baloo-2/files/baloo-2-latin-ext-800-normal.woff",
    "Nunito-Cyrillic.ttf": "@fontsource/nunito/files/nunito-cyrillic-900-normal.woff",
    "Baloo2-Devanagari.ttf": "@fontsource/baloo-2/files/baloo-2-devanagari-800-normal.woff",
}
THAI_FONT = Path("/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf")
CJK_COLLECTION = Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc")
SIMPLIFIED_CHINESE_FACE = 2
# The everyday characters of each national standard, by lead byte: players type their own names.
COMMON_CHARACTERS = {
    "gb2312": [0xA1, 0xA3, *range(0xB0, 0xD8)],
    "euc_jp": [0xA1, 0xA2, 0xA4, 0xA5, *range(0xB0, 0xD0)],
    "euc_kr": range(0xB0, 0xC9),
    "big5": range(0xA4, 0xC7),
}
INVISIBLE = set("\n\u200b\u200c\u200d")


def _common_characters():
    characters = set()
    for encoding, leads in COMMON_CHARACTERS.items():
        for lead in leads:
            for trail in range(0x40, 0xFF):
                characters.update(bytes([lead, trail]).decode(encoding, "ignore"))
    return characters


def _saved(font):
    stream = io.BytesIO()
    font.flavor = None
    font.save(stream)
    return stream.getvalue()


def _open(source, **options):
    from fontTools.ttLib import TTFont

    return TTFont(source, recalcTimestamp=False, recalcBBoxes=False, **options)


def _unpack(data):
    return _saved(_open(io.BytesIO(data)))


def _subset_cjk(characters, _collection_size):
    from fontTools import subset

    font = _open(CJK_COLLECTION, fontNumber=SIMPLIFIED_CHINESE_FACE)
    subsetter = subset.Subsetter(subset.Options(layout_features=[], hinting=False, notdef_outline=True))
    subsetter.populate(text=characters)
    subsetter.subset(font)
    return _saved(font)


def _coverage(data):
    return "".join(map(chr, _open(io.BytesIO(data)).getBestCmap())).encode()


def _installed(file):
    if not file.exists():
        raise ContentError(file, "this font is not installed; ./run installs what is missing")
    return file


def run(build):
    def covered():
        return set().union(INVISIBLE, *(build.cached(_coverage, font).decode() for font in fonts.values()))

    fonts = {}
    for name, source in WEB_FONTS.items():
        fonts[name] = build.cached(_unpack, _installed(build.node_modules / source).read_bytes())
    fonts[THAI_FONT.name] = _installed(THAI_FONT).read_bytes()
    used = set(json.dumps([build.texts, build.tables], ensure_ascii=False))
    wanted = "".join(sorted((used | _common_characters()) - covered()))
    fonts["NotoSansCJK-Bold.otf"] = build.cached(_subset_cjk, wanted, _installed(CJK_COLLECTION).stat().st_size)

    for name, font in fonts.items():
        build.add(f"Fonts/{name}", font, place=Place.RESOURCES)
    build.add("Fonts/Fonts.json", to_json([f"Fonts/{name}" for name in fonts]), place=Place.RESOURCES)
    available = covered()
    for text_id, row in build.texts.items():
        if missing := set("".join(row.values())) - available:
            build.error(build.text_sources[text_id], f"no font has {' '.join(sorted(missing))}")
