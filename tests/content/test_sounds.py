"""Measures the shipped sounds as the game hears them, and expects the builder to refuse a sound that measures badly."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from statistics import median

import numpy as np

from shipped import PROJECT, shipped_assets, tables_of

sys.path.insert(0, str(PROJECT / "tools"))

from content import audio  # noqa: E402

ASSETS = shipped_assets()
MUSIC = "music"


def decibels(ratio):
    return 20 * np.log10(ratio)


def sine(seconds, hertz, level):
    wave = level * np.sin(2 * np.pi * hertz * np.arange(round(seconds * audio.RATE)) / audio.RATE)
    return np.stack([wave, wave], axis=1)


class ShippedSoundsTest(unittest.TestCase):
    rows = tables_of(ASSETS)["TSound"].values()
    sounds = {row["SoundName"]: audio.decode(ASSETS[f"Sound/{row['SoundName']}.ogg"]) for row in rows}

    def test_nothing_comes_near_clipping(self):
        peaks = {name: round(decibels(np.abs(samples).max()), 1) for name, samples in self.sounds.items()}
        self.assertEqual({name: peak for name, peak in peaks.items() if peak > audio.CEILING}, {})

    def test_effects_are_evenly_loud_as_played(self):
        played = {row["SoundName"]: decibels(audio.loudness(self.sounds[row["SoundName"]]) * row["Volume"])
                  for row in self.rows if row["SoundName"] != MUSIC}  # fmt: skip
        middle = median(played.values())
        outliers = {name: round(level - middle, 1) for name, level in played.items() if abs(level - middle) > 6}
        self.assertEqual(outliers, {})

    def test_the_music_loops_for_a_minute_without_a_click(self):
        music = self.sounds[MUSIC]
        self.assertGreaterEqual(len(music), 60 * audio.RATE)
        jump, nearby = audio.seam(music)
        self.assertLessEqual(jump, audio.SEAM * nearby)


class MeasurementTest(unittest.TestCase):
    def test_faults_are_found(self):
        looped = sine(0.5, 440, 0.5)  # a whole number of periods joins smoothly
        cases = [
            ("a quiet tone", sine(0.5, 441, 0.5), None, []),
            ("a smooth loop", looped, 0.5, []),
            ("a loud tone", sine(0.5, 441, 0.95), None, ["peaks at -0.4 dBFS once encoded"]),
            ("a loop that jumps", looped[: -audio.RATE // 1000], 0.5, ["clicks where the loop joins"]),
        ]
        for what, samples, loop, expected in cases:
            with self.subTest(what):
                found = audio.faults(samples, loop)
                self.assertEqual(len(found), len(expected), found)
                for fault, start in zip(found, expected):
                    self.assertTrue(fault.startswith(start), fault)

    def test_a_short_loop_wraps_all_that_rings_past_it(self):
        ogg = audio.render("loop 0.5\nglide 0 1 1.6 C5 G5 0.5 5\nplay harp 0 0.25 90 C5 E5 G5 C6 E6")
        samples = audio.decode(ogg)
        self.assertEqual(len(samples), audio.RATE // 2)
        self.assertEqual(audio.faults(samples, 0.5), [])


class BuilderRefusesTest(unittest.TestCase):
    def test_a_sound_too_peaky_for_its_loudness(self):
        with tempfile.TemporaryDirectory() as folder:
            source = Path(folder, "content/sounds")
            source.mkdir(parents=True)
            (source / "a.sounds").write_text("# A lone knock is all attack.\nknock\n  play woodblock 0 0.03 100 G5\n")
            command = [sys.executable, "-m", "content", "--source", source.parent, "--out", Path(folder, "out")]
            result = subprocess.run(command, cwd=PROJECT / "tools", capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"a.sounds:2: .*knock: too peaky for its loudness: the limiter would take \d")


if __name__ == "__main__":
    unittest.main()
