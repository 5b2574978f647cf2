"""The playtest driver's promises to the scripts that rely on it. Takes the program as its argument."""
import json
import signal
import sqlite3
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROGRAM = sys.argv.pop(1)


class DriverTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def play(self, commands, *options):
        run = subprocess.run([PROGRAM, "--no-boot", *options], input="\n".join(commands), capture_output=True,
                             text=True, cwd=self.folder, timeout=120)
        return run.returncode, [json.loads(line) for line in run.stdout.splitlines()]

    def test_the_same_seed_clock_and_script_give_the_same_picture(self):
        def picture(seed):
            script = ["show Fixtures/Motion", "animate Chest open", "show Fixtures/Form", "monkey 25", "shot a.png"]
            self.assertEqual(self.play(script, "--seed", seed, "--size", "270x480")[0], 0)
            return (self.folder / "a.png").read_bytes()

        first = picture("7")
        self.assertEqual(first, picture("7"))
        self.assertNotEqual(first, picture("8"))

    def test_input_goes_on_after_a_failure_and_a_script_stops(self):
        commands = ["wait soon", "# a comment", "jump", 'expect pref name "A #1"', "pref level", "pref none"]
        status, answers = self.play(commands, "--pref", "name=A #1", "--pref", "level=3")
        self.assertEqual(status, 1)
        self.assertEqual([answer["ok"] for answer in answers], [False, False, True, True, True])
        self.assertEqual([answer["value"] for answer in answers[3:]], [3, None])

        (self.folder / "part").write_text("expect pref level 4\nuntil Nothing 1\n")
        (self.folder / "a.play").write_text("# args: --pref level=4\ninclude part\nwait 1\n")
        status, answers = self.play([], "a.play")
        self.assertEqual((status, [answer["ok"] for answer in answers]), (1, [True, False]))

    def test_a_save_and_the_clock_outlast_restart_crash_and_kill(self):
        commands = ["clock 2027-01-01T00:00:00", "restart 3600", "crash 3600", "pref coins", "clock +60", "kill", "wait 1"]
        status, answers = self.play(commands, "--data", "save", "--pref", "coins=5")
        self.assertEqual((status, len(answers)), (-signal.SIGKILL, 5))
        self.assertEqual(answers[3]["value"], 5)
        self.assertRegex(answers[4]["value"], "2027-01-01T02:01:0.")
        self.assertEqual(self.play(["expect pref coins 5"], "--data", "save")[0], 0)

    def test_stored_values_read_back_as_they_were_written(self):
        (self.folder / "save").mkdir()
        with sqlite3.connect(self.folder / "save" / "prefs.db") as store:
            store.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value)")
            store.executemany("INSERT INTO prefs VALUES (?, ?)", [("hours", 0.1), ("level", 3), ("name", "7")])
        store.close()
        commands = ["pref hours", "pref level", "pref name", "expect pref hours 0.1"]
        status, answers = self.play(commands, "--data", "save")
        self.assertEqual(status, 0)
        self.assertEqual([answer["value"] for answer in answers[:3]], [0.1, 3, "7"])

    def test_the_stand_ins_are_given_no_answer_they_cannot_mean(self):
        cases = [("--consent", "3"), ("--consent", "2@-1"), ("--consent", "1@inf"), ("--consent", "none@2"),
                 ("--country", "@5"), ("--country", "BR@soon"), ("--currency", "")]
        for option, value in cases:
            with self.subTest(option=option, value=value):
                run = subprocess.run([PROGRAM, "--no-boot", option, value], input="", capture_output=True, text=True,
                                     cwd=self.folder, timeout=120)
                self.assertEqual(run.returncode, 1)
                self.assertIn(f'"{value}" is no value for {option}', run.stderr)

    def test_a_covered_or_clipped_node_cannot_be_tapped(self):
        commands = ["show Fixtures/Form", "tree uiRow1", "tap uiRow6", "tap? uiRow6", "show Fixtures/KitDialog",
                    "tap Form//uiBtnClose", "tap uiBtnClose"]
        _, (_, tree, clipped, tried, _, covered, topmost) = self.play(commands)
        self.assertTrue(tree["value"][0]["tappable"])
        self.assertEqual(tree["value"][0]["rect"][2:], [350, 70])
        self.assertIn("Row 1", [node["text"] for node in tree["value"]])
        self.assertEqual((clipped["ok"], tried["value"], topmost["ok"]), (False, False, True))
        self.assertIn("KitDialog", covered["error"])

    def test_lint_names_each_fault(self):
        _, (_, lint) = self.play(["show Fixtures/Faulty", "lint"])
        faults = "Blank has no sprite", "Cramped is too small", "Cornered is outside the safe area", "Unfilled shows"
        for fault in faults:
            self.assertIn(fault, lint["error"])

    def test_effects_and_lists_allocate_nothing_once_they_run(self):
        commands = ["show Fixtures/Motion", "show Fixtures/Form", "wait 8", "stats", "wait 2", "stats"]
        stats = self.play(commands)[1][-1]["value"]
        self.assertEqual((stats["frames"], stats["allocations"], stats["errors"]), (120, 0, 0))


if __name__ == "__main__":
    unittest.main()
