"""Expands the XML templates and checks their nodes, texts and sprites. They are written out once atlases exist."""

import re
from dataclasses import dataclass, field

from .. import markup
from ..build import Place
from ..errors import ContentError, suggestion
from ..macros import Context, Expander, Part, is_component
from ..sprites import atlas_of
from ..tones import root_scope

ORDER = 28
SHARED_FEATURE = "ui"
NODE_ATTRIBUTES = {"name", "active", "anchor", "pivot", "pos", "size", "inset", "scale", "rotation", "layer"}
VECTOR_ATTRIBUTES = NODE_ATTRIBUTES - {"name", "active", "anchor"}
VECTOR = re.compile(r"\s*(-?[\d.]+\s*){1,4}")
STRETCHED_AXES = {
    "stretch": "xy",
    **dict.fromkeys(("stretch-x", "stretch-top", "stretch-bottom"), "x"),
    **dict.fromkeys(("stretch-y", "stretch-left", "stretch-right"), "y"),
}
SPRITE_FIELD = re.compile(r"(^s|S)prites?$")
TEXT_ID = re.compile(r"#(\d+)")


@dataclass
class Template:
    path: str
    root: markup.Element
    place: Place
    atlas: str
    sprite_fields: list = field(default_factory=list)  # (element, attribute) pairs that hold sprite names


def _is_within(feature, folder):
    return f"{feature}/".startswith(f"{folder}/") or not folder


def _visible_parts(build, documents):
    """The parts that each file sees: those under ui/, of the folders around it, and its own. The nearest wins."""
    visible = {file: {} for file in documents}
    by_feature = {}
    for file, root in documents.items():
        parts = by_feature.setdefault(build.feature_of(file), {})
        for definition in (child for child in root.children if child.tag == "Part"):
            name = definition.attributes.get("id")
            if not name:
                build.error(definition.where, "a <Part> needs an id")
            elif name in parts:
                build.error(definition.where, f"<{name}> is already defined at {parts[name].definition.where}")
            parts[name] = Part(definition, visible[file])
    for file, parts in visible.items():
        shared = [feature for feature in sorted(by_feature) if _is_within(feature, SHARED_FEATURE)]
        around = [feature for feature in sorted(by_feature) if _is_within(build.feature_of(file), feature)]
        for feature in shared + around:
            parts.update(by_feature[feature])
    return visible


def _check_node(node, parts):
    if node.tag != "Node":
        raise ContentError(node.where, f"there is no part <{node.tag}>{suggestion(node.tag, parts)}")
    for name, value in node.attributes.items():
        if name not in NODE_ATTRIBUTES:
            raise ContentError(node.where, f'"{name}" is neither a parameter here nor an attribute of a node')
        if name in VECTOR_ATTRIBUTES and not VECTOR.fullmatch(value):
            raise ContentError(node.where, f'{name}="{value}" is not made of numbers')


def _let_inset_win(node):
    """On a stretched axis the inset alone sets the edges, whatever size the part had by default."""
    attributes = node.attributes
    if "inset" in attributes and "size" in attributes and (axes := STRETCHED_AXES.get(attributes.get("anchor"))):
        size = attributes["size"].split()
        attributes["size"] = f"{0 if 'x' in axes else size[0]} {0 if 'y' in axes else size[-1]}"


def _localize(build, node):
    """Turns text="#10020" into the English text and a LanguageText component, and checks every text id."""
    text = node.child("c.Text")
    if text and (match := TEXT_ID.fullmatch(text.attributes.get("text", ""))):
        if not node.child("c.LanguageText"):
            node.children.insert(node.children.index(text) + 1, markup.Element("c.LanguageText"))
        node.child("c.LanguageText").attributes["languageID"] = match[1]
        text.attributes["text"] = build.texts.get(match[1], {}).get("EN", "")
    if localized := node.child("c.LanguageText"):
        for name, text_id in localized.attributes.items():
            if name.lower() == "languageid" and text_id and text_id not in build.texts:
                raise ContentError(node.where, f"there is no text {text_id}")


def _require_sprites(build, template, node):
    use = {
        "user": template.atlas,
        "side": max(map(float, node.attributes.get("size", "256").split())),
        "fixture": template.place is Place.FIXTURES,
        "resident": template.place is Place.RESOURCES,
    }
    for element in (element for child in node.children if is_component(child) for element in child.walk()):
        for name, value in element.attributes.items():
            if SPRITE_FIELD.search(name) and value and "/" not in value:
                sprites = [build.sprites.require(item.strip(), element.where, **use) for item in value.split(";")]
                element.attributes[name] = ";".join(sprites)
                template.sprite_fields.append((element, name))


def _prepare(build, template, node, parts):
    with build.collecting():
        _check_node(node, parts)
        _let_inset_win(node)
        _localize(build, node)
        _require_sprites(build, template, node)
    for child in node.children:
        if not is_component(child):
            _prepare(build, template, child, parts)


def _template(build, file, document, root):
    own = {key: root.attributes.pop(key) for key in ("folder", "path", "resident") if key in root.attributes}
    settings = {**document.attributes, **own}
    if "path" not in settings and not ("folder" in settings and "name" in root.attributes):
        raise ContentError(root.where, "a template needs a path, or a name and a folder")
    path = settings.get("path") or f"{settings['folder']}/{root.attributes['name']}.prefab"
    place = Place.RESOURCES if settings.get("resident") == "true" else build.place_of(file)
    return Template(path, root, place, atlas_of(build.feature_of(file)))


def run(build):
    documents = {}
    for file in build.sources("*.xml"):
        with build.collecting():
            documents[file] = markup.read(file)
            if documents[file].tag != "Templates":
                raise ContentError(documents.pop(file).where, "the root element must be <Templates>")
    scope = root_scope(build)
    expander = Expander(scope)
    for file, parts in _visible_parts(build, documents).items():
        for source in (child for child in documents[file].children if child.tag != "Part"):
            with build.collecting():
                for root in expander.expand(source, Context(scope, parts)):
                    template = _template(build, file, documents[file], root)
                    _prepare(build, template, root, parts)
                    build.templates.append(template)
