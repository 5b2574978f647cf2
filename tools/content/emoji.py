"""The Fluent emoji set as SVG. The set is one file of 100 MB, so it is read only for icons that are not cached."""

import json
import threading

from .errors import ContentError, suggestion

PREFIX = "emoji:"
VIEW_SIZE = 32


class EmojiSet:
    def __init__(self, package, cache):
        self._package = package
        self._cache = cache
        self._set = None
        self._lock = threading.Lock()

    def body(self, name, where=""):
        """The icon's SVG elements, drawn in a square of VIEW_SIZE."""
        try:
            version = json.loads((self._package / "package.json").read_bytes())["version"]
            return self._cache.call(self._extract, name, version).decode()
        except FileNotFoundError:
            raise ContentError(self._package, 'the icons are not installed; run "npm ci"') from None
        except KeyError:
            raise ContentError(where, f'there is no emoji "{name}"{suggestion(name, self._set["icons"])}') from None

    def svg(self, name, where=""):
        """The icon as a document of its own."""
        box = f"0 0 {VIEW_SIZE} {VIEW_SIZE}"
        return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{box}">{self.body(name, where)}</svg>'

    def _extract(self, name, _version):
        with self._lock:
            self._set = self._set or json.loads((self._package / "icons.json").read_bytes())
        if name in self._set["icons"]:
            return self._set["icons"][name]["body"].encode()
        alias = self._set["aliases"][name]
        body = self._set["icons"][alias["parent"]]["body"]
        return (f'<g transform="matrix(-1 0 0 1 {VIEW_SIZE} 0)">{body}</g>' if alias.get("hFlip") else body).encode()
