"""Turns the silhouettes and the level plans of content/levels into shape files and tables (see docs/levels.md)."""
