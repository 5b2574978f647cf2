"""Expands the shipped level sources, and single lines that break a rule."""

import json
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from content.errors import ContentError
from content.levels.balloons import Balloons
from content.levels.plan import read_plan
from content.levels.silhouettes import read_silhouettes
from content.levels.tables import LevelSet

CONTENT = ROOT / "content"


class LevelsTest(unittest.TestCase):
    def test_every_shape_file_deals_whole_triples_over_unbroken_layers(self):
        for path, shape in LevelSet(CONTENT).shapes.items():
            with self.subTest(path):
                self.assertEqual(list(shape["Layers"]), [str(key + 1) for key in range(len(shape["Layers"]))])
                self.assertEqual(sum(map(len, shape["Layers"].values())), 3 * sum(shape["Ids"].values()))
                self.assertGreaterEqual(min(shape["Ids"].values()), 1)

    def test_each_introduction_comes_on_the_level_that_first_has_its_balloon(self):
        first = {}
        for level in read_plan(CONTENT / "levels/main.txt", *self.sources()):
            for name in [*level.specials, *(name for name in ("question", "ice", "vine") if getattr(level, name))]:
                first.setdefault("uiIntroduce" + name.title().replace("_", ""), level.id)
        steps = json.loads((CONTENT / "tables/TGuideStep.json").read_text()).values()
        self.assertEqual({step["AnimPrefebName"]: step["Level"] for step in steps if step["AnimPrefebName"]}, first)

    def test_a_line_that_cannot_be_played_is_refused_with_its_place(self):
        plan = Path(self.enterContext(tempfile.TemporaryDirectory())) / "plan.txt"
        for line, complaint in [("50 heart 61 6 100", "multiple of 3"),
                                ("50 heart 300 6 200", "holds 29 to 145"),
                                ("50 hart 60 6 100", "no shape is named"),
                                ("50 heart sixty 6 100", "expected"),
                                ("50 heart 60 6 100 fire=1", "unknown word"),
                                ("2 heart 60 12 100", "not unlocked"),
                                ("50 heart 60 6 100 ice=12 laser=2", "melt"),
                                ("50 trio 9 3 100 gift=1", "no room"),
                                ("50 heart 60 6 100 become=star@60", "smaller multiple"),
                                ("50 diamond 60 6 100 become=heart@30", "larger than")]:
            plan.write_text(f"# a comment\n{line}\n")
            with self.subTest(line), self.assertRaisesRegex(ContentError, f"plan.txt:2: .*{complaint}"):
                read_plan(plan, *self.sources())

    @staticmethod
    def sources():
        return read_silhouettes(CONTENT / "levels/shapes"), Balloons(CONTENT / "balloons")


if __name__ == "__main__":
    unittest.main()
