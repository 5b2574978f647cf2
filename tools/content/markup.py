"""XML as a small tree that remembers where each element was written."""

from dataclasses import dataclass, field
from xml.sax.saxutils import escape, quoteattr

from lxml import etree

from .errors import ContentError


@dataclass
class Element:
    tag: str
    attributes: dict = field(default_factory=dict)
    children: list = field(default_factory=list)
    where: str = ""
    text: str = ""

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def child(self, tag):
        return next((child for child in self.children if child.tag == tag), None)

    def to_xml(self):
        attributes = "".join(f" {name}={quoteattr(value)}" for name, value in self.attributes.items())
        inner = escape(self.text) + "".join(child.to_xml() for child in self.children)
        return f"<{self.tag}{attributes}>{inner}</{self.tag}>" if inner else f"<{self.tag}{attributes}/>"


def read(file):
    """The root of an XML file, without namespaces and comments."""

    def local(name):
        return name.rpartition("}")[2]

    def convert(source):
        attributes = {local(name): value for name, value in source.attrib.items()}
        children = [convert(child) for child in source if isinstance(child.tag, str)]
        where = f"{file}:{source.sourceline}"
        return Element(local(source.tag), attributes, children, where, (source.text or "").strip())

    try:
        return convert(etree.fromstring(file.read_bytes()))
    except etree.XMLSyntaxError as error:
        raise ContentError(f"{file}:{error.lineno}", error.msg) from None
