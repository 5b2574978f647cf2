"""Finds the texts, sounds, guides, templates and sprites that the code names, and expects each to be shipped.

The table check cannot see these names, and a missing one would otherwise show only when its screen opens.
"""

import json
import re
import unittest

from shipped import PROJECT, shipped_assets, tables_of

SOURCES = {file.name: file.read_text() for file in (PROJECT / "src").rglob("*") if file.suffix in (".h", ".cpp")}
ASSETS = shipped_assets()
TABLES = tables_of(ASSETS)

# (how the code names an asset, the path that it then loads)
ASSET_PATTERNS = (
    (r'"(\w+(?:/\w+)+\.(?:prefab|mat|png|jpg|mesh))"', "{}"),
    (r'"((?:UI/\w+|BalloonGame|Balloons)/\w+)"', "Prefabs/{}.prefab"),
    (r'\) : \w+View\("(ui\w+)"', "Prefabs/UI/UIDialog/{}.prefab"),
    (r'UIWindowBase\("(ui\w+)"', "Prefabs/UI/UIWindow/{}.prefab"),
    (r'ConstructWidget\("(ui\w+)"', "Prefabs/UI/Componet/{}.prefab"),
    (r'"(bundIcon\d)"', "Prefabs/UI/BundleIcon/{}.prefab"),
    (r'"(eff_\w+)"', "Effect/{}.prefab"),
)
# Names that the code puts together.
COMPOSED_ASSETS = (
    *(f"{folder}/Level_00001.json" for folder in ("Levels", "Levels_1")),
    *(f"Prefabs/Balloons/balloon_ice_{layers}.prefab" for layers in (1, 2, 3)),
    *(f"Mesh/mesh_balloon_{question:02}.mesh" for question in (4, 5)),
    *(f"NotificationIcons/icon_{size}.png" for size in ("small", "large")),
)
COMPOSED_SPRITES = (
    *(f"ranking_img_{part}_{tier}" for part in ("BG", "cup", "titleBG") for tier in range(1, 6)),
    *(f"ranking_img_medal_{place}" for place in (1, 2, 3)),
)
CALENDAR_TEXTS = (*range(10275, 10294), *range(10557, 10569))


def named(pattern, file=None):
    texts = [SOURCES[file]] if file else SOURCES.values()
    return {name for text in texts for name in re.findall(pattern, text)}


class NamesInCodeTest(unittest.TestCase):
    def expect_shipped(self, names, shipped):
        self.assertTrue(names, "the pattern no longer finds anything")
        self.assertEqual(sorted(str(name) for name in names if str(name) not in shipped), [])

    def test_texts(self):
        self.expect_shipped(named(r'\w*Text\w* = "?(\d{5})\b'), TABLES["TLanguage"])
        self.expect_shipped(CALENDAR_TEXTS, TABLES["TLanguage"])

    def test_sounds_and_guides(self):
        self.expect_shipped(named(r"\b\d{4}\b", "SoundId.h"), TABLES["TSound"])
        self.expect_shipped(named(r'(?<!Calendar) = "(\d+)"', "GuideId.h"), TABLES["TGuideStep"])

    def test_assets(self):
        self.expect_shipped(COMPOSED_ASSETS, ASSETS)
        for pattern, path in ASSET_PATTERNS:
            with self.subTest(path):
                self.expect_shipped([path.format(name) for name in named(pattern)], ASSETS)

    def test_sprites(self):
        atlases = (json.loads(data) for path, data in ASSETS.items() if path.endswith(".spriteAtlas"))
        sprites = {name for atlas in atlases for name in atlas["sprites"]}
        # The balloon passes name a family, to which each adds its number.
        sprites |= {name[:-2] for name in sprites if all(f"{name[:-2]}_{skin}" in sprites for skin in (1, 2, 3))}
        self.expect_shipped(named(r'"(\w+_(?:img|pgb)_[\w.]+|box_\d_\w+|icon_firework)"'), sprites)
        self.expect_shipped(COMPOSED_SPRITES, sprites)


if __name__ == "__main__":
    unittest.main()
