"""Holds the configuration tables to what the game's code takes for granted; docs/tables.md describes it."""
