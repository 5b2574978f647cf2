"""The content builder: turns content/ into the game's resource folder and asset bundles. See docs/content.md."""
