"""Faults in the content. Each names the place to mend, in the form that editors can jump to."""


class ContentError(Exception):
    """One fault. `where` is a source file, or "file:line"."""

    def __init__(self, where, message):
        super().__init__(f"{where}: error: {message}")


class BuildFailed(Exception):
    """All the faults that one step found."""

    def __init__(self, errors):
        super().__init__("\n".join(dict.fromkeys(map(str, errors))))


def suggestion(name, known):
    """A hint at the nearest known names, to end an error message with."""
    import difflib

    nearest = difflib.get_close_matches(name, list(known), n=4)
    return f" (did you mean {', '.join(nearest)}?)" if nearest else ""
