"""What the tables name outside themselves: texts, sprites, sounds, templates, meshes and shapes."""

TEXTS = {
    "TItemList": ["TipCont"],
    "TStore": ["Name"],
    "TBundleActivity": ["TitleText"],
    "TGuideStep": ["LangID"],
    "TActivityRes": ["EventName", "EventDesc", "LoseDes"],
    "TAllTimeTask": ["TaskDesc"],
    "TWeeklyTask": ["TaskDesc"],
}
FORMATTED_TEXTS = ("LoseDes", "TaskDesc")

# Sprite columns, each with the column that names its atlas, if any.
SPRITES = {
    "TItemList": {"Icon": "Atlas", "Icon2": "Atlas"},
    "TStore": {"Icon": None},
    "TBalloonType": {"Icon": None},
    "TActivityRes": {"TileNameIcon": None, "AddScoreIcon": None},
    "TAllTimeTask": {"Image": "Atlas"},
    "TWeeklyTask": {"Image": "Atlas"},
    "TInfiniteReward": {"Icon": "Atlas"},
    "TRiseUp": {"ChestCloseImg": "ChestAtlas", "ChestOpenImg": "ChestAtlas"},
    "THiddenTempleGem": {"Icon": None, "IconShadow": None},
    "TChallengeStarBoxReward": {"Rewards": None},
}

SHAPE_FILES = ("Levels/{}.json", "Levels_1/{}.json")
INTRODUCTION = "Prefabs/UI/Introduce/{}.prefab"
ASSETS = (
    *((table, "LevelShapID", path) for table in ("TLevel", "TLevel_1", "TChallengeLevel", "TShapeLevel")
      for path in SHAPE_FILES),
    ("TBackGround", "ImageName", "BackGround/{}.jpg"),
    ("TSound", "SoundName", "Sound/{}.ogg"),
    ("TStore", "Resource", "Prefabs/UI/{}.prefab"),
    ("TGuideStep", "AnimPrefebName", INTRODUCTION),
    ("TActivityRes", "InfoPrefebName", INTRODUCTION),
    ("TActivityRes", "IconPrefab", "Prefabs/UI/Componet/{}.prefab"),
    ("TActivityRes", "StartViewIcon", "ActivityIcon/{}.png"),
)


def _filled(tables, name, column):
    return [row for row in getattr(tables, name) if row[column]]


def _texts(tables, build):
    for name, columns in TEXTS.items():
        for column in columns:
            for row in _filled(tables, name, column):
                if text := build.texts.get(str(row[column])):
                    row.need(column, "{0}" in text["EN"] or column not in FORMATTED_TEXTS, "its text needs a {0}")
                else:
                    yield row, column, f"there is no text {row[column]}"


def _sprites(tables, build):
    for name, columns in SPRITES.items():
        for column, atlas in columns.items():
            for row in _filled(tables, name, column):
                if not (sprite := build.sprites.by_name.get(row[column])):
                    yield row, column, f'there is no sprite "{row[column]}"'
                elif atlas:
                    row.need(atlas, row[atlas] == sprite.atlas, f'"{sprite.name}" lies in the atlas "{sprite.atlas}"')


def _asset_paths(tables):
    for name, column, path in ASSETS:
        for row in _filled(tables, name, column):
            yield row, column, path.format(row[column])
    for kind in tables.TBalloonType:
        if kind.FunctionType >= 2:
            yield kind, "Res", f"Prefabs/{kind.Res}.prefab"
        else:
            yield kind, "Res", f"Balloon/{kind.Res}.png"
            yield kind, "ModelType", f"Mesh/mesh_balloon_{kind.ModelType:02}.mesh"


def find_missing(tables, build):
    """Each reference that leads nowhere, as (row, column, message)."""
    yield from _texts(tables, build)
    yield from _sprites(tables, build)
    for row, column, path in _asset_paths(tables):
        if path not in build.assets:
            yield row, column, f'there is no asset "{path}"'
