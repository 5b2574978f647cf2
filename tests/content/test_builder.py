"""Runs the builder on small content folders, and reads what it wrote as the game would."""

import hashlib
import io
import json
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

import numpy
from lxml import etree
from PIL import Image

TOOLS = Path(__file__).resolve().parents[2] / "tools"
RED_SQUARE = '<svg width="20" height="10" data-border="4 2"><rect width="20" height="10" fill="#f00"/></svg>'


def templates(body, folder="Prefabs"):
    return f'<Templates folder="{folder}">\n{body}\n</Templates>'


class BuilderTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.folder / "out"

    def run_builder(self, files, *options, source="content"):
        for name, text in files.items():
            file = self.folder / source / name
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(text)
        command = [sys.executable, "-m", "content", "--source", self.folder / source, "--out", self.out, *options]
        return subprocess.run(command, cwd=TOOLS, capture_output=True, text=True)

    def build(self, files, *options):
        result = self.run_builder(files, *options)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def bundle_list(self, platform=None):
        lines = ((platform or self.out / "Android") / "ABAssetsInfo.dis").read_text().splitlines()
        return {line.split("|")[0]: line.split("|")[1:] for line in lines}

    def asset(self, path):
        stem = path.rpartition(".")[0]
        (bundle,) = [name for name, fields in self.bundle_list().items() if stem in fields[3].split(",")]
        with zipfile.ZipFile(self.out / "Android/GameRes" / bundle) as archive:
            return archive.read(path)

    def test_parts_expand_to_plain_nodes(self):
        parts = """
            <Part id="Box" side="10" label="">
              <Node size="${side * 2}" Image.color="#111111">
                <Slot name="first"/><Node name="Label" if="label" Text.text="$label"/><Slot/>
              </Node>
            </Part>
            <Part id="Big"><Box side="50"/></Part>"""
        screen = """
            <Big name="A" label="#7" pos="1 2">
              <c.Image gray="true"/><c.IdleMotion kind="Bob"/><c.IdleMotion kind="Sway"/>
              <Repeat count="2" from="1"><Box name="B$i" side="$i"/></Repeat>
              <Node name="Early" slot="first"/>
              <With path="Label" name="Renamed"/>
            </Big>"""
        self.build({"ui/parts.xml": templates(parts), "a/a.xml": templates(screen), "a/a.texts": "7 EN Hi | ALL Ho"})
        root = etree.fromstring(self.asset("Prefabs/A.prefab"))
        self.assertEqual(dict(root.attrib), {"name": "A", "size": "100", "pos": "1 2"})
        (image,) = root.findall("c.Image")
        self.assertEqual(dict(image.attrib), {"color": "#111111", "gray": "true"})
        self.assertEqual(root.xpath("Node/@name"), ["Early", "Renamed", "B1", "B2"])
        self.assertEqual(root.xpath("c.IdleMotion/@kind"), ["Bob", "Sway"])
        self.assertEqual(root.xpath("Node/@size"), ["2", "4"])
        self.assertEqual(root.xpath("Node/c.LanguageText/@languageID"), ["7"])
        row = json.loads(self.asset("Configs/Config0/TLanguage.json"))["7"]
        self.assertEqual((row["EN"], row["DE"], len(row)), ("Hi", "Ho", 14))

    def test_sprites_are_packed_indexed_and_depended_on(self):
        screen = templates('<Node name="A" Image.sprite="red"/>')
        self.build({"shop/art/red.svg": RED_SQUARE, "a/a.xml": screen, "fixtures/art/unshipped.svg": RED_SQUARE})
        self.assertIn(b"Atlas/Shop.spriteAtlas:red", self.asset("Prefabs/A.prefab"))
        index = etree.fromstring(self.asset("Atlas/AtlasInfoFile.prefab"))
        self.assertEqual([dict(info.attrib) for info in index], [{"key": "Shop", "pngNames": "red"}])
        atlas = json.loads(self.asset("Atlas/Shop.spriteAtlas"))
        x, y, width, height = atlas["sprites"]["red"]["rect"]
        pixels = Image.open(io.BytesIO(self.asset(atlas["texture"]))).crop((x, y, x + width, y + height))
        self.assertEqual(pixels.getcolors(), [(200, (255, 0, 0, 255))])
        self.assertEqual(atlas["sprites"]["red"]["border"], [4, 2, 4, 2])
        self.assertEqual(json.loads(self.asset("AssetBundleManifest.json"))["dependencies"]["prefabs"], ["atlas_shop"])
        for name, (md5, size, _, _) in self.bundle_list().items():
            data = (self.out / "Android/GameRes" / name).read_bytes()
            self.assertEqual((hashlib.md5(data).hexdigest(), len(data)), (md5, int(size)))

    def test_a_page_keeps_every_pixel(self):
        sys.path.insert(0, str(TOOLS))
        from content import raster

        for height, width in ((37, 53), (1, 9), (9, 1)):
            pixels = numpy.random.default_rng(height).integers(0, 256, (height, width, 4), numpy.uint8)
            decoded = Image.open(io.BytesIO(raster.encode_page(pixels)))
            self.assertEqual(numpy.asarray(decoded.convert("RGBA")).tolist(), pixels.tolist())

    def test_rebuilds_follow_the_sources(self):
        self.build({"a/files/One/x.json": "1", "a/files/Two/x.json": "2"})
        self.assertEqual(self.build({}), "")
        (self.folder / "content/a/files/Two/x.json").unlink()
        self.build({"a/files/One/x.json": "3"})
        self.assertEqual(self.asset("One/x.json"), b"3")
        self.assertFalse((self.out / "Android/GameRes/two").exists())

    def test_an_update_raises_only_changed_bundles_and_the_manifest(self):
        self.build({"a/files/One/x.json": "1", "a/files/Two/x.json": "2"})
        remote = self.folder / "remote"
        self.build({"a/files/Two/x.json": "3"}, "--update", remote, "--version", "5")
        bundles = self.bundle_list(remote / "Android/1.0.0")
        self.assertEqual({name for name, fields in bundles.items() if fields[2] == "5"}, {"GameRes", "two"})
        served = {file.name for file in (remote / "Android/1.0.0/GameRes").iterdir()}
        self.assertLessEqual({"GameRes_5", "one_1", "two_5"}, served)
        self.assertEqual(self.asset("Two/x.json"), b"2")

    def test_faults_name_their_file_and_line(self):
        cycle = {"files/A/a.mat": '\n{"x": "B/b.mat"}', "files/B/b.mat": '\n{"x": "A/a.mat"}'}
        cases = [
            ({"a.xml": templates('<Node name="A" Image.sprite="nothing"/>')}, r"a.xml:2: .*no sprite"),
            ({"a.xml": templates('<Node name="A" Text.text="#5"/>')}, r"a.xml:2: .*no text 5"),
            ({"a.xml": templates('<Dialgo name="A"/>')}, r"a.xml:2: .*no part"),
            ({"a.xml": templates('<Node name="A" szie="1"/>')}, r"a.xml:2: .*szie"),
            ({"a.xml": templates('<Node name="A" Image.material="M/x.mat"/>')}, r"a.xml:2: .*no asset"),
            ({"a.texts": "\n1 EN a | RU b"}, r"a.texts:2: .*lacks JP"),
            ({"a.texts": "1 EN {0} | FR {1} | ALL {0}"}, r"a.texts:1: .*placeholders in FR "),
            ({"a.texts": "1 EN {0} of {0} | RU {0} | ALL {0} {0}"}, r"a.texts:1: .*placeholders in RU "),
            ({"a.texts": "1 EN Tap to go on | DE Tap to go on | ALL x"}, r"a.texts:1: .*left in English in DE(?!,)"),
            ({"a.texts": "1 EN Win {0} in a row | ALL Win {0} in a row"}, r"a.texts:1: .*left in English in RU, JP"),
            ({"a.texts": "1 ALL a", "b.texts": "1 ALL a"}, r"b.texts:1: .*already defined"),
            ({"a/art/red.svg": RED_SQUARE, "b/art/red.svg": RED_SQUARE}, r"red.svg:1: .*already defined"),
            ({"tables/T.json": '{\n"a": }'}, r"T.json:2: "),
            ({"files/A/x.json": "1", "files/A/X.mat": "1"}, r"cannot be told from"),
            (cycle, r"\.mat:2: .*depend on each other"),
        ]
        for number, (files, expected) in enumerate(cases):
            with self.subTest(expected):
                result = self.run_builder(files, source=f"case{number}")
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, expected)


if __name__ == "__main__":
    unittest.main()
