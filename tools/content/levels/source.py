"""Reading the text files that levels are written in."""


class LevelError(Exception):
    """A fault in a level source, with the file and line it stands on."""

    def __init__(self, where, message):
        super().__init__(f"{where[0]}:{where[1]}: {message}")
        self.path, self.line = where
        self.message = message


def require(condition, where, message):
    if not condition:
        raise LevelError(where, message)


def lines_of(path):
    """Yields ((path, line number), text) of every line that holds more than a comment."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        text = line.split("#")[0].rstrip()
        if text:
            yield (path, number), text
