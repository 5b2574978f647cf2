"""Reading the text files that levels are written in."""

from ..errors import ContentError


def require(condition, where, message):
    if not condition:
        raise ContentError(where, message)


def lines_of(path):
    """Yields ("file:line", text) of every line that holds more than a comment."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        text = line.split("#")[0].rstrip()
        if text:
            yield f"{path}:{number}", text
