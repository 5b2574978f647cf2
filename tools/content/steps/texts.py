"""Merges every *.texts file into the language table."""

import re

from ..build import to_json
from ..errors import ContentError

ORDER = 10
LANGUAGES = ("EN", "RU", "JP", "KR", "SP", "IDN", "IN", "TH", "ZH_CN", "ZH_TW", "FR", "PT", "DE")
REMAINING_LANGUAGES = "ALL"
PLACEHOLDER = re.compile(r"\{\d+[^}]*\}")
SEPARATOR = re.compile(r"\s+\|\s+")
WORD = re.compile(r"[^\W\d_]{2,}")
SENTENCE_WORDS = 3  # a language may keep a name or a word as in English, but not a sentence


def _entries(file):
    """Each text of a file as (id, where, {language: text})."""
    entries = []
    for number, line in enumerate(file.read_text().splitlines(), 1):
        where = f"{file}:{number}"
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        if not line[0].isspace():
            text_id, _, line = line.partition(" ")
            if not text_id.isdigit():
                raise ContentError(where, "expected a text id, or an indented line of translations")
            entries.append((text_id, where, {}))
        for cell in filter(None, SEPARATOR.split(line.strip().removesuffix(" |"))):
            language, _, text = cell.partition(" ")
            if not entries or language not in (*LANGUAGES, REMAINING_LANGUAGES) or language in entries[-1][2]:
                raise ContentError(where, f'"{language}" is not a language that this text still lacks')
            entries[-1][2][language] = text.strip().replace("\\n", "\n").replace("\\s", " ")
    return entries


def _row(text_id, where, given):
    row = {language: given.get(language) or given.get(REMAINING_LANGUAGES) for language in LANGUAGES}
    if missing := [language for language, text in row.items() if not text]:
        raise ContentError(where, f"the text {text_id} lacks {', '.join(missing)}")
    expected = sorted(PLACEHOLDER.findall(row["EN"]))
    if odd := [language for language, text in row.items() if sorted(PLACEHOLDER.findall(text)) != expected]:
        raise ContentError(where, f"the text {text_id} has other placeholders in {', '.join(odd)} than in EN")
    if len(WORD.findall(PLACEHOLDER.sub("", row["EN"]))) >= SENTENCE_WORDS:
        if same := [language for language, text in row.items() if language != "EN" and text == row["EN"]]:
            raise ContentError(where, f"the text {text_id} is left in English in {', '.join(same)}")
    return row


def run(build):
    for file in build.sources("*.texts"):
        for text_id, where, given in _entries(file):
            with build.collecting():
                if text_id in build.text_sources:
                    raise ContentError(where, f"the text {text_id} is already defined at {build.text_sources[text_id]}")
                build.text_sources[text_id] = where
                build.texts[text_id] = _row(text_id, where, given)
    table = {text_id: {"ID": text_id, **build.texts[text_id]} for text_id in sorted(build.texts, key=int)}
    build.add("Configs/Config0/TLanguage.json", to_json(table))
