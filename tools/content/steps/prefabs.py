"""Writes the expanded templates, with each sprite name turned into its place in an atlas."""

from ..build import REFERENCE

ORDER = 70


def run(build):
    for template in build.templates:
        for element, name in template.sprite_fields:
            element.attributes[name] = ";".join(map(build.sprites.asset_of, element.attributes[name].split(";")))
        references = {}
        for element in template.root.walk():
            for value in element.attributes.values():
                if "/" in value:
                    references.update(dict.fromkeys(REFERENCE.findall(value), element.where))
        with build.collecting():
            build.add(template.path, template.root.to_xml(), template.root.where, template.place, references)
