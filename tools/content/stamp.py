"""Tells whether anything was touched since the last good build, from names, sizes and times alone."""

import hashlib
import os


def fingerprint(paths):
    digest = hashlib.sha256()

    def note(file, name):
        status = os.stat(file)
        digest.update(f"{name}|{status.st_size}|{status.st_mtime_ns}\n".encode())

    for path in paths:
        if path.is_file():
            note(path, path.name)
        for folder, folders, files in os.walk(path):
            folders[:] = sorted(name for name in folders if name != "__pycache__")
            for name in sorted(files):
                if not name.startswith("."):
                    note(os.path.join(folder, name), folder[len(str(path)) :] + "/" + name)
    return digest.hexdigest()


class Stamp:
    def __init__(self, out, inputs, settings):
        self._out = out
        self._file = out / ".stamp"
        self._inputs = f"{fingerprint(inputs)} {settings}"  # taken first, so an edit during the build is not lost

    def _text(self):
        return f"{self._inputs} {fingerprint([self._out])}"

    def is_current(self):
        return self._file.exists() and self._file.read_text() == self._text()

    def save(self):
        self._file.write_text(self._text())
