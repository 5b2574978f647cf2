"""Expands parts, slots, repeats and conditions into plain elements. docs/content.md describes the language."""

from dataclasses import dataclass, field, replace

from .errors import ContentError
from .expressions import Scope
from .markup import Element

MAX_DEPTH = 40


@dataclass(frozen=True)
class Context:
    scope: Scope
    parts: dict  # id -> Part, as seen from the file being expanded
    slots: dict = field(default_factory=dict)  # slot name -> the caller's children, already expanded
    caller: str = ""  # the outermost use of a part, which is where a fault inside it is to be mended
    depth: int = 0


@dataclass
class Part:
    definition: Element
    parts: dict = field(default_factory=dict)

    @property
    def defaults(self):
        return {name: value for name, value in self.definition.attributes.items() if name != "id"}


def is_component(element):
    return element.tag.startswith("c.")


class Expander:
    def __init__(self, scope):
        self._root_scope = scope

    def expand_all(self, elements, context):
        return [result for element in elements for result in self.expand(element, context)]

    def expand(self, element, context):
        """The elements that `element` stands for."""
        where = context.caller or element.where
        if "if" in element.attributes and not context.scope.evaluate(element.attributes["if"], where):
            return []
        attributes = self._attributes(element, context.scope, where)
        if element.tag == "Repeat":
            return self._repeat(element, attributes, context, where)
        if element.tag == "Let":
            return self.expand_all(element.children, replace(context, scope=self._let(element, context.scope, where)))
        if element.tag == "Slot":
            given = context.slots.get(attributes.get("name", ""))
            return [_copy(child) for child in given] if given else self.expand_all(element.children, context)
        children = self.expand_all(element.children, context)
        if element.tag in context.parts:
            return self._call(context.parts[element.tag], attributes, children, context, where)
        result = Element(element.tag, attributes, children, where, element.text)
        return [_settle(result) if result.tag == "Node" else result]

    @staticmethod
    def _attributes(element, scope, where):
        if element.tag == "Let":
            return {}
        values = ((name, text, scope.substitute(text, where)) for name, text in element.attributes.items())
        # A substitution that comes out empty leaves the attribute at its default.
        return {name: value for name, text, value in values if name != "if" and (value or not text)}

    @staticmethod
    def _let(element, scope, where):
        for name, text in element.attributes.items():
            if name != "if":
                scope = scope.extended({name: scope.substitute(text, where)})
        return scope

    def _repeat(self, element, attributes, context, where):
        try:
            first = int(attributes.get("from", 0))
            items = attributes["each"].split(";") if "each" in attributes else None
            items = items or map(str, range(first, first + int(attributes["count"])))
        except (KeyError, ValueError):
            raise ContentError(where, '<Repeat> needs each="a;b" or a whole count') from None
        results = []
        for index, item in enumerate(items):
            scope = context.scope.extended({attributes.get("as", "i"): item.strip(), "index": index})
            results += self.expand_all(element.children, replace(context, scope=scope))
        return results

    def _call(self, part, attributes, children, context, where):
        if context.depth > MAX_DEPTH:
            raise ContentError(where, f"the part <{part.definition.attributes['id']}> contains itself")
        if attributes.get("anchor", "").startswith("stretch") and "size" not in attributes:
            attributes.setdefault("inset", "0")  # or the part's default size would be added to the anchors' span
        scope = self._root_scope
        for name, default in part.defaults.items():
            value = attributes.pop(name) if name in attributes else scope.substitute(default, where)
            scope = scope.extended({name: value})
        slots, extras = _share_out(children, part, where)
        inner = Context(scope, part.parts, slots, where, context.depth + 1)
        body = part.definition.children
        if len(body) == 1 and body[0].tag in part.parts:
            # The part is a variation of another, which takes what this one has no use for.
            base = body[0]
            attributes = {**self._attributes(base, scope, where), **attributes}
            children = self.expand_all(base.children, inner) + extras
            return self._call(part.parts[base.tag], attributes, children, inner, where)
        results = self.expand_all(body, inner)
        if results:
            results[0].attributes.update(attributes)
            results[0].children += extras
            if results[0].tag == "Node":
                _settle(results[0])
        return results


def _copy(element):
    return replace(element, attributes=dict(element.attributes), children=[_copy(child) for child in element.children])


def _share_out(children, part, where):
    """Splits a call's children into those for the part's slots and those for its root."""
    names = {slot.attributes.get("name", "") for slot in part.definition.walk() if slot.tag == "Slot"}
    is_variation = len(part.definition.children) == 1 and part.definition.children[0].tag in part.parts
    slots, extras = {}, []
    for child in children:
        name = child.attributes.get("slot", "")
        if name in names and not (name == "" and (is_component(child) or child.tag == "With")):
            child.attributes.pop("slot", None)
            slots.setdefault(name, []).append(child)
        elif name and not is_variation:
            raise ContentError(where, f'<{part.definition.attributes["id"]}> has no slot "{name}"')
        else:
            extras.append(child)
    return slots, extras


def _settle(node):
    """Folds `Image.color="..."` attributes and repeated components into one component each, and applies <With>."""
    components, children, edits = [], [], []
    for name in [name for name in node.attributes if "." in name]:
        component, _, attribute = name.partition(".")
        node.children.append(Element("c." + component, {attribute: node.attributes.pop(name)}, where=node.where))
    for child in node.children:
        if not is_component(child):
            (edits if child.tag == "With" else children).append(child)
        elif child.attributes.get("remove") == "true":
            components = [component for component in components if component.tag != child.tag]
        elif same := next((component for component in components if _is_same(component, child)), None):
            _merge(same, child)
        else:
            components.append(child)
    node.children = components + children
    for edit in edits:
        target = _find(node, edit.attributes.pop("path", ""), edit.where)
        target.attributes.update(edit.attributes)
        target.children += edit.children
        _settle(target)
    return node


def _is_same(component, addition):
    """A node may have several motions, so components of different kinds stay apart."""
    kind = component.attributes.get("kind")
    return component.tag == addition.tag and kind in (None, addition.attributes.get("kind", kind))


def _merge(component, addition):
    replaced = {name.lower() for name in addition.attributes}
    kept = {name: value for name, value in component.attributes.items() if name.lower() not in replaced}
    component.attributes = {**kept, **addition.attributes}
    component.children += addition.children


def _find(node, path, where):
    for name in path.split("/"):
        nodes = {child.attributes.get("name"): child for child in reversed(node.children) if child.tag == "Node"}
        if name not in nodes:
            raise ContentError(where, f'<With> finds no "{name}" among {sorted(filter(None, nodes))}')
        node = nodes[name]
    return node
