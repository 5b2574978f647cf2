/*
 * Maps preferences to rows of one SQLite table. The constructor opens the file, sets its journal
 * modes, makes the table if needed and prepares the two statements that WriteKey uses again and
 * again. Results pass through Check, which turns failures into Error and notes whether the file or
 * the disk is to blame. Write wraps its keys in one transaction and rolls back when any of them
 * fails.
 */
#include "engine/storage/PrefsFile.h"

#include <cmath>

#include <sqlite3.h>

namespace Engine {
namespace {

std::string TextOf(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The length is asked for after the text, so it is that of the UTF-8 form, and zero bytes
    // inside the text survive.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

PrefValue ValueOf(sqlite3_stmt* row, int column) {
    // The `value` column has no declared type, so SQLite keeps each value as it was bound: a float
    // 2 comes back as a float, not as an integer.
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_NULL: return NAN;  // how SQLite stores one
        default: return TextOf(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    // `SQLITE_TRANSIENT` makes SQLite copy the bytes, because a binding lasts beyond the reset
    // while the string may not.
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

void PrefsFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

void PrefsFile::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PrefsFile::PrefsFile(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(file.c_str(), &database);
    // Taken over before the check, as SQLite usually hands out a database even when opening fails.
    // Check reads the message from it, and it has to be closed.
    _database.reset(database);
    Check(opened);

    // Exclusive locking needs no shared-memory file, so a save can be read on a disk that is full. With a write-ahead
    // log, NORMAL keeps every commit whole without making the frame wait for the disk.
    Execute(
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)");
    _replace = Prepare("REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
    _delete = Prepare("DELETE FROM prefs WHERE key = ?1");
}

PrefsFile::Values PrefsFile::ReadAll() {
    Values values;
    // Check lets both "row" and "done" through, so the loop ends on the latter. An error midway
    // throws, and no partial map is returned.
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) values[TextOf(rows.get(), 0)] = ValueOf(rows.get(), 1);
    return values;
}

void PrefsFile::Write(const Keys& changed, const Values& values) {
    try {
        Execute("BEGIN");
        for (const std::string& key : changed) {
            const auto found = values.find(key);
            // A null value asks WriteKey to delete the row.
            WriteKey(key, found == values.end() ? nullptr : &found->second);
        }
        Execute("COMMIT");
    } catch (const Error&) {
        // The result is ignored: SQLite may have rolled back by itself, or `BEGIN` may have
        // failed, and the first error is the one to report.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PrefsFile::WriteKey(const std::string& key, const PrefValue* value) {
    sqlite3_stmt* statement = value ? _replace.get() : _delete.get();
    Check(Bind(statement, 1, key));
    if (value) Check(std::visit([&](const auto& held) { return Bind(statement, 2, held); }, *value));
    // The result is not checked here, because throwing now would skip the reset that readies the
    // statement for its next use.
    sqlite3_step(statement);
    Check(sqlite3_reset(statement));  // repeats the step's error
}

int PrefsFile::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // These leave `IsDamage` false, on which Store::Load refuses to go on; for other codes it sets
    // the file aside and starts afresh.
    const bool isDiskTrouble = result == SQLITE_FULL || result == SQLITE_IOERR || result == SQLITE_BUSY;
    throw Error(sqlite3_errmsg(_database.get()), !isDiskTrouble);
}

void PrefsFile::Execute(const char* sql) {
    Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

PrefsFile::Statement PrefsFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

}  // namespace Engine
