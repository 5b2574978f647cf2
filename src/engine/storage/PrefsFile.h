/// The SQLite file behind the preference store. Every failure is thrown as `PrefsFile::Error`.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "engine/storage/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class PrefsFile {
public:
    using Values = std::map<std::string, PrefValue, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    struct Error : std::runtime_error {
        Error(const std::string& message, bool isDamage) : runtime_error(message), IsDamage(isDamage) {}
        /// The file is at fault, as opposed to a disk that may work again later.
        bool IsDamage;
    };

    /// Creates the file when it is missing.
    explicit PrefsFile(const std::filesystem::path& file);

    Values ReadAll();
    /// Stores the `changed` keys, all or none; one that `values` lacks is deleted.
    void Write(const Keys& changed, const Values& values);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    int Check(int result) const;
    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    void WriteKey(const std::string& key, const PrefValue* value);

    std::unique_ptr<sqlite3, Closer> _database;
    Statement _replace;
    Statement _delete;
};

}  // namespace Engine
