"""The tables as the rules see them: typed rows that can say what is wrong with them, and where."""

from ..errors import suggestion
from . import schema


class Row:
    """One row; its columns are attributes."""

    def __init__(self, table, key, cells):
        self.table = table
        self.key = key
        self.__dict__.update({column: cells.get(column, schema.zero(kind)) for column, kind in table.columns.items()})

    def __getitem__(self, column):
        return getattr(self, column)

    def where(self, column):
        return f"{self.table.name}{f', row {self.key}' if self.key else ''}, column {column}"

    def need(self, column, holds, rule):
        """Reports `rule` against the cell unless it holds, and returns whether it does."""
        if not holds:
            self.table.report(self.table.source, f"{self.where(column)}: {rule}")
        return bool(holds)

    def positive(self, *columns):
        for column in columns:
            self.need(column, self[column] > 0, "must be above 0")

    def filled(self, *columns):
        for column in columns:
            self.need(column, self[column], "must not be empty")

    def sized(self, size, *columns):
        return all([self.need(column, len(self[column]) == size, f"must have {size} entries") for column in columns])

    def rising(self, column, values=None):
        values = self[column] if values is None else values
        self.need(column, all(a < b for a, b in zip(values, values[1:])), "must rise")

    def names(self, column, table, ids=None):
        """The ids in the cell must be rows of another table."""
        for row_id in self[column] if ids is None else ids:
            self.need(column, row_id in table, f"{table.name} has no row {row_id}")


class Table:
    def __init__(self, name, columns, source, report):
        self.name = name
        self.columns = columns
        self.source = source
        self.report = report
        self.rows = {}

    def __iter__(self):
        return iter(self.rows.values())

    def __len__(self):
        return len(self.rows)

    def __contains__(self, row_id):
        return str(row_id) in self.rows

    def get(self, row_id):
        return self.rows.get(str(row_id))

    def need(self, holds, rule):
        if not holds:
            self.report(self.source, f"{self.name}: {rule}")

    def has_rows(self, ids):
        missing = [str(row_id) for row_id in ids if row_id not in self]
        self.need(not missing, f"lacks the rows {', '.join(missing[:10])}")

    def counts_from(self, first, at_least=1):
        self.need(len(self) >= at_least, f"needs at least {at_least} rows")
        for expected, row in enumerate(self, first):
            if not row.need("ID", row.ID == expected, f"must be {expected}: the rows count up from {first}"):
                return

    def distinct(self, column, rows=None):
        first_with = {}
        for row in self if rows is None else rows:
            first = first_with.setdefault(row[column], row)
            row.need(column, first is row, f"repeats the value of row {first.key}")

    def rising(self, column):
        rows = list(self)
        for before, row in zip(rows, rows[1:]):
            row.need(column, row[column] > before[column], f"must be above that of row {before.key}")

    def add(self, key, cells):
        if not isinstance(cells, dict):
            return self.need(False, f"row {key} must be an object")
        row = self.rows[key] = Row(self, key, cells)
        for column, value in cells.items():
            kind = self.columns.get(column)
            if not kind:
                row.need(column, False, f"there is no such column{suggestion(column, self.columns)}")
            elif value == "0":
                row.need(column, False, 'the game reads the text "0" as no value')
            elif row.need(column, schema.fits(value, kind), f"must be of the type {kind}") and kind.endswith("Grid"):
                row.need(column, len({len(line) for line in value}) <= 1, "its rows must be of one length")
        if key:
            id_column = next(iter(self.columns))
            row.need(id_column, str(row[id_column]) == key, "must equal the row's key")


class Tables:
    """Every table as an attribute; those that are one object are that row."""

    def __init__(self, values, source_of, report):
        for name, columns in schema.read_columns().items():
            table = Table(name, columns, source_of(name), report)
            value = values.get(name)
            if not isinstance(value, dict):
                table.need(False, "the table is missing, or is not a JSON object")
                continue
            for key, cells in {"": value}.items() if name in schema.OBJECT_TABLES else value.items():
                table.add(key, cells)
            setattr(self, name, table.get("") if name in schema.OBJECT_TABLES else table)
