"""The launch view is the first picture, drawn before the bundles load, so it has to be cheap to show."""

import re
import unittest

from shipped import PROJECT

LAUNCH_VIEW = PROJECT / "build/assets/Resources/Prefabs/UILaunchLoading.prefab"


class LaunchView(unittest.TestCase):
    def test_draws_from_no_atlas_page_but_the_kits(self):
        # An atlas page is decoded and sent to the card whole when one of its sprites is first drawn. The kit's is
        # needed by the first screen anyway; any other would hold up the first picture for a single icon.
        sprites = set(re.findall(r'sprite="([^"]*)"', LAUNCH_VIEW.read_text()))
        atlases = {sprite.partition(":")[0] for sprite in sprites if ":" in sprite}
        self.assertEqual(atlases, {"Atlas/Kit.spriteAtlas"})
        own = {sprite for sprite in sprites if ":" not in sprite}
        self.assertTrue(own and all(sprite.startswith("Launch/") for sprite in own), own)


if __name__ == "__main__":
    unittest.main()
