"""A content-addressed store for the results of costly work, safe to share among concurrent builds."""

import functools
import hashlib
import inspect
import os
import tempfile
from pathlib import Path


def write_atomically(file, data):
    file.parent.mkdir(parents=True, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=file.parent, prefix=".")
    with os.fdopen(handle, "wb") as stream:
        stream.write(data)
    os.chmod(temporary, 0o644)
    os.replace(temporary, file)


@functools.cache
def _code_digest(function):
    module = Path(inspect.getsourcefile(function)).read_bytes()
    return hashlib.sha256(module + function.__qualname__.encode()).digest()


def _feed(digest, value):
    if isinstance(value, dict):
        value = list(value.items())
    if isinstance(value, (list, tuple)):
        digest.update(b"[%d" % len(value))
        for item in value:
            _feed(digest, item)
    else:
        data = value if isinstance(value, bytes) else repr(value).encode()
        digest.update(b"%d:" % len(data))
        digest.update(data)


class Cache:
    def __init__(self, folder):
        self._folder = folder

    def call(self, function, *arguments):
        """The bytes that `function(*arguments)` returns, computed once for these arguments and its module's source."""
        digest = hashlib.sha256(_code_digest(function))
        _feed(digest, arguments)
        key = digest.hexdigest()
        file = self._folder / key[:2] / key[2:]
        if file.exists():
            return file.read_bytes()
        data = function(*arguments)
        write_atomically(file, data)
        return data
