"""The `$name` and `${expression}` substitutions that templates and drawings share."""

import functools
import math
import re

from .errors import ContentError

SUBSTITUTION = re.compile(r"\$(?:(\$)|([A-Za-z_]\w*)|\{([^}]*)\})")
NUMBER = re.compile(r"-?\d+(\.\d+)?")


def _typed(value):
    if not isinstance(value, str):
        return value
    if NUMBER.fullmatch(value):
        return float(value) if "." in value else int(value)
    return {"true": True, "false": False}.get(value, value)


def _text(value):
    if isinstance(value, bool):
        return str(value).lower()
    if isinstance(value, float):
        return f"{value:.4f}".rstrip("0").rstrip(".")
    return str(value)


def _mix(first, second, amount):
    channels = zip(bytes.fromhex(first[1:7]), bytes.fromhex(second[1:7]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in channels).hex()


FUNCTIONS = {
    "w": lambda size: float(str(size).split()[0]),
    "h": lambda size: float(str(size).split()[-1]),
    "pick": lambda items, index: _typed(str(items).split(";")[int(index)].strip()),
    "mix": _mix,
    "light": lambda colour, amount: _mix(colour, "#ffffff", amount),
    "dark": lambda colour, amount: _mix(colour, "#000000", amount),
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    **{function.__name__: function for function in (min, max, abs, round, int, str, format)},
}


@functools.cache
def _compiled(expression):
    return compile(expression.strip(), "<expression>", "eval")


class Scope:
    """Named values, on top of the functions above."""

    def __init__(self, values=None):
        self.values = values or {}

    def extended(self, values):
        return Scope({**self.values, **values})

    def __getitem__(self, name):
        return _typed(self.values[name]) if name in self.values else FUNCTIONS[name]

    def evaluate(self, expression, where):
        try:
            return eval(_compiled(expression), {"__builtins__": {}}, self)
        except Exception as error:
            raise ContentError(where, f'cannot work out "{expression}": {error}') from None

    def substitute(self, text, where):
        def replacement(match):
            dollar, name, expression = match.groups()
            if name and name not in self.values:
                raise ContentError(where, f'"${name}" is not defined here')
            return dollar or _text(self.values[name] if name else self.evaluate(expression, where))

        return SUBSTITUTION.sub(replacement, text) if "$" in text else text
