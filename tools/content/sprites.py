"""Every sprite of the game by its one name, and who uses it. The atlas step packs what is listed here."""

from dataclasses import dataclass, field

from . import emoji
from .errors import ContentError, suggestion

EMOJI_SIDES = (160, 256, 384, 512)
SHARED_EMOJI_ATLAS = "Emoji"
KIT_ATLAS = "Kit"


def atlas_of(feature):
    """The atlas of a feature's folder: "events/sky_race" has "EventsSkyRace"."""
    words = feature.removeprefix("ui/").replace("/", "_").replace("-", "_").split("_")
    return "".join(word[:1].upper() + word[1:] for word in words) or "Common"


@dataclass
class Sprite:
    name: str
    where: str
    svg: str
    size: tuple  # canvas units
    atlas: str = ""  # an emoji that is named in place gets its atlas from its users
    scale: float = 1  # texels a unit
    border: tuple = (0, 0, 0, 0)  # left, bottom, right, top
    pad: tuple = (0, 0, 0, 0)  # the part of the size and the border that is drawn outside the node
    is_emoji: bool = False
    fixture: bool = False
    resident: bool = False  # needed before the bundles load
    users: set = field(default_factory=set)  # atlases of the features that ship it


class SpriteCatalogue:
    def __init__(self, emoji_set):
        self._emoji = emoji_set
        self.by_name = {}

    def __contains__(self, name):
        return name in self.by_name

    def add(self, sprite):
        if sprite.name in self.by_name:
            first = self.by_name[sprite.name].where
            raise ContentError(sprite.where, f'the sprite "{sprite.name}" is already defined at {first}')
        self.by_name[sprite.name] = sprite

    def add_emoji(self, name, icon, where, side, **properties):
        svg = self._emoji.svg(icon, where)
        self.add(Sprite(name, str(where), svg, (side, side), is_emoji=True, **properties))

    def require(self, name, where, user=SHARED_EMOJI_ATLAS, side=256, fixture=False, resident=False):
        """Checks a sprite's name, or includes the icon of "emoji:name", and returns the name it has at run time.

        `side` is how large it is shown: an emoji is rendered as large as its largest use.
        """
        if name.startswith(emoji.PREFIX):
            icon = name.removeprefix(emoji.PREFIX)
            name = "emoji_" + icon.replace("-", "_")
            if name not in self:
                self.add_emoji(name, icon, where, EMOJI_SIDES[0], fixture=True)
            sprite = self.by_name[name]
            sprite.fixture &= fixture
            side = next((step for step in EMOJI_SIDES if step * 1.1 >= side), EMOJI_SIDES[-1])
            if sprite.fixture or not fixture:
                sprite.size = max(sprite.size, (side, side))
        if name not in self:
            raise ContentError(where, f'there is no sprite "{name}"{suggestion(name, self.by_name)}')
        sprite = self.by_name[name]
        sprite.resident |= resident
        if not fixture:
            sprite.users.add(user)
        return name

    def by_atlas(self):
        """The sprites of each atlas. An emoji that only one feature uses lies with that feature's art."""
        atlases = {}
        for _, sprite in sorted(self.by_name.items()):
            if not sprite.atlas:
                if sprite.fixture:
                    sprite.atlas = "FixtureEmoji"
                elif sprite.resident:
                    sprite.atlas = KIT_ATLAS
                else:
                    sprite.atlas = min(sprite.users) if len(sprite.users) == 1 else SHARED_EMOJI_ATLAS
            atlases.setdefault(sprite.atlas, []).append(sprite)
        return dict(sorted(atlases.items()))

    def asset_of(self, name):
        return f"Atlas/{self.by_name[name].atlas}.spriteAtlas:{name}"
