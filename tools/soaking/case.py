"""What the runner and the checks know of each other."""

from dataclasses import dataclass
from pathlib import Path
from typing import Callable

ROOT = Path(__file__).resolve().parents[2]


class Failure(Exception):
    """The game broke a promise."""


@dataclass(frozen=True)
class Bench:
    """What a run works with, and how much of the whole soak it is to do."""

    build: Path
    scale: float
    first_seed: int

    def scaled(self, amount, least=1):
        return max(round(amount * self.scale), least)

    def seeds(self, count):
        return range(self.first_seed, self.first_seed + count)


@dataclass(frozen=True)
class Case:
    """`run` gets an empty folder, which is kept if it fails, and answers with counts such as {"kills": 5}."""

    name: str
    run: Callable[[Path], dict]
