"""Each recipe in a `.sounds` file becomes Sound/<name>.ogg."""

from .. import audio
from ..errors import ContentError

ORDER = 25


def _recipes(file):
    """The (name, where, lines) of each recipe: a name at the start of a line, and the indented lines under it."""
    recipes = []
    for number, line in enumerate(file.read_text().splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        if not line[0].isspace():
            recipes.append((line.strip(), f"{file}:{number}", []))
        elif recipes:
            recipes[-1][2].append(line.strip())
        else:
            raise ContentError(f"{file}:{number}", "a recipe begins with its name")
    return recipes


def run(build):
    def render(recipe):
        name, where, lines = recipe
        try:
            return build.cached(audio.render, "\n".join(lines))
        except (ValueError, TypeError) as fault:
            raise ContentError(where, f"{name}: {fault}") from fault

    recipes = [recipe for file in build.sources("*.sounds") for recipe in _recipes(file)]
    for (name, where, _), ogg in zip(recipes, build.map(render, recipes)):
        build.add(f"Sound/{name}.ogg", ogg, where)
