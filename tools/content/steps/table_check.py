"""Checks the tables, when content/table-check.json asks for it. Each fault names its table, row and column."""

from collections import Counter

from ..tablecheck import economy, events, levels, pacing, references, rewards
from ..tablecheck.tables import Tables

ORDER = 85


def _check_reminders(plan, report):
    if len(plan.get("items", [])) < len(plan.get("times", [])):
        report("TNotificationData, column items: needs a text for each of the times")


def check_values(values, source_of):
    """The typed tables, and the list that gathers faults as (source, message). Rules only see well-formed tables."""
    faults = []
    tables = Tables(values, source_of, lambda source, message: faults.append((source, message)))
    if not faults:
        for rules in (rewards, economy, levels, events, pacing):
            rules.check(tables)
        _check_reminders(values.get("TNotificationData", {}),
                         lambda message: faults.append((source_of("TNotificationData"), message)))
    return tables, faults


def run(build):
    settings = build.root / "table-check.json"
    if not settings.exists():
        return

    def source_of(name):
        asset = build.assets.get(f"Configs/Config0/{name}.json")
        return asset.where if asset else build.root / "tables"

    tables, faults = check_values(build.tables, source_of)
    missing = [] if faults else list(references.find_missing(tables, build))
    if build.read_json(settings)["strict"]:
        for row, column, message in missing:
            row.need(column, False, message)
    elif missing:
        counts = Counter(f"{row.table.name}.{column}" for row, column, _ in missing)
        print("content: warning: tables name what does not exist:", ", ".join(f"{c} ({n})" for c, n in counts.items()))
    for source, message in faults:
        build.error(source, message)
