"""The playtest driver as a Python object, which leaves behind all it takes to repeat a run."""

import json
import select
import shlex
import shutil
import sqlite3
import subprocess
from contextlib import closing

from .case import Failure

# Generous, because one command may play a whole level under the sanitizers on a busy machine.
LONGEST_COMMAND_SECONDS = 900
SIGNS_OF_TROUBLE = ("error: ", "playtest: ", "ERROR: ", "Assertion", "terminate called")


class Game:
    """Use it in a `with`: leaving quits the game, and fails if that goes wrong."""

    def __init__(self, bench, folder, seed, prefs=None, save=None, stored=None, errors_allowed=False, drawing=False):
        """Starts afresh with `prefs`, or from a copy of the data folder `save` with `stored` written over it."""
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir()
        self.data = folder / "data"
        self._errors_allowed = errors_allowed
        self._script = open(folder / "commands.play", "w", buffering=1)
        self._log = folder / "log.txt"
        self._log_read = 0

        shutil.copytree(save, folder / "save") if save else (folder / "save").mkdir()
        if stored:
            with closing(sqlite3.connect(folder / "save/prefs.db")) as database, database:
                database.executemany("REPLACE INTO prefs VALUES (?, ?)", stored.items())
        shutil.copytree(folder / "save", self.data)
        command = [str(bench.build / "bin/playtest"), "--seed", str(seed)]
        if not drawing:
            command.append("--no-draw-lists")
        for key, value in (prefs or {}).items():
            command += ["--pref", f"{key}={value}"]
        _write_repeat_script(folder / "repeat", command)
        with open(self._log, "w") as log:
            self._process = subprocess.Popen(
                [*command, "--data", self.data], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, bufsize=0
            )
        self._answers = open(self._process.stdout.fileno(), "rb", closefd=False)

    def __enter__(self):
        return self

    def __exit__(self, failure_type, *_):
        try:
            if not failure_type:
                self._quit()
        finally:
            self._process.kill()
            self._process.communicate()
            self._script.close()

    def do(self, *commands):
        """Runs the commands, and answers with the value of the last."""
        for command in commands:
            answer = self.attempt(command)
            if not answer["ok"]:
                raise Failure(f"{command}: {answer['error']}")
        return answer["value"]

    def attempt(self, command):
        """The driver's whole answer. The command may fail, but the game may not."""
        print(command, file=self._script)
        try:
            self._process.stdin.write(command.encode() + b"\n")
        except BrokenPipeError:
            pass  # The missing answer tells.
        if not select.select([self._answers], [], [], LONGEST_COMMAND_SECONDS)[0]:
            raise Failure(f"{command}: the game hangs")
        line = self._answers.readline()
        if not line:
            status = self._process.wait()
            raise Failure(f"{command}: the game ended with status {status}: {self._new_trouble(last=True)}")
        if (trouble := self._new_trouble()) and not self._errors_allowed:
            raise Failure(f"{command}: {trouble}")
        return json.loads(line.decode(errors="replace"))

    def level(self):
        return self.do("pref User.level") or 1

    def _quit(self):
        self._process.stdin.close()
        self._process.stdin = None
        try:
            status = self._process.wait(LONGEST_COMMAND_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure("the game hangs when it is quit") from None
        trouble = self._new_trouble()
        # Status 1 alone only says that a command failed or an error was logged, and both were judged at the time.
        if status not in (0, 1) or "Sanitizer" in trouble or (trouble and not self._errors_allowed):
            raise Failure(f"the game quit with status {status}: {trouble}")

    def _new_trouble(self, last=False):
        """The first (or last) alarming line that the log has gained, or ""."""
        with open(self._log, "rb") as log:
            log.seek(self._log_read)
            lines = log.read().decode(errors="replace").splitlines()
            self._log_read = log.tell()
        alarming = [line for line in lines if any(sign in line for sign in SIGNS_OF_TROUBLE)]
        return alarming[-1 if last else 0] if alarming else ""


def _write_repeat_script(file, command):
    file.write_text(
        "#!/bin/sh\n"
        "# Repeats the run. Arguments go to the driver, such as --trace.\n"
        'cd "$(dirname "$0")" && rm -rf data && cp -r save data &&\n'
        f'    exec {shlex.join(command)} --data data "$@" < commands.play\n'
    )
    file.chmod(0o755)
