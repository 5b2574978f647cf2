/*
 * Answers preference calls from a map in memory and saves the changes to an SQLite file. One
 * Store, shared by all the static calls, locks the data folder, loads the map and then hooks into
 * the loop. Set and Delete change the map and note the key in `_changed`; Commit, run at the end
 * of a frame, at shutdown or on request, writes the noted keys. Keys that could not be written
 * stay noted for a later attempt.
 */
#include "engine/storage/Prefs.h"

#include <sys/file.h>

#include "engine/App.h"
#include "engine/Loop.h"
#include "engine/Prelude.h"
#include "engine/storage/FileHandle.h"
#include "engine/storage/PrefsFile.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr double kRetrySeconds = 1;

fs::path CreatedDataFolder() {
    fs::create_directories(App::Options().dataFolder);
    return App::Options().dataFolder;
}

class Store {
public:
    Store() {
        // The system drops the lock with the process, however that ends.
        if (!_lock.IsOpen()) throw std::system_error(errno, std::generic_category(), "Cannot use " + _folder.string());
        // `LOCK_NB` makes this fail at once instead of waiting for the other copy to quit. It
        // comes before Load, so the file is not opened while another copy holds the lock.
        if (flock(_lock.Descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            throw DataFolderInUse("Another copy of the game is running on " + _folder.string());
        }
        Load();
        Loop::Add(Phase::End, {this, &Store::EndFrame});
        Loop::Add(Phase::Shutdown, {this, &Store::Commit});
    }

    const PrefValue* Find(std::string_view key) const {
        const auto found = _values.find(key);
        return found == _values.end() ? nullptr : &found->second;
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        // `get_if` gives null both for a null pointer and for another type, so a missing key and a
        // mismatched one end alike in the fallback.
        const T* value = std::get_if<T>(Find(key));
        return value ? *value : fallback;
    }

    void Set(std::string_view key, PrefValue value) {
        const auto found = _values.find(key);
        if (found == _values.end()) {
            _values.emplace(key, std::move(value));
        } else if (found->second != value) {
            found->second = std::move(value);
        } else {
            // An equal value leaves nothing to save, so setting the same one every frame costs no
            // disk write. The type counts too: an integer 1 replaced by a float 1 is a change.
            return;
        }
        if (!_changed.contains(key)) _changed.emplace(key);
    }

    void Delete(std::string_view key) {
        // The key is noted although the map no longer has it; that absence is what tells
        // PrefsFile::Write to delete the row.
        if (_values.erase(std::string(key)) > 0) _changed.emplace(key);
    }

    bool Commit() {
        if (_changed.empty()) return true;
        try {
            // Opened here when Load left it closed, which is so for a missing, empty or set-aside
            // file. Such a file is thus created only once there is something to save.
            if (!_file) _file.emplace(_path);
            _file->Write(_changed, _values);
        } catch (const PrefsFile::Error& error) {
            // `_retryAt` is unset only at the first failure in a row, so a full disk does not fill
            // the log.
            if (!_retryAt) Log::Error(fmt::format("Cannot save {}, will try again: {}", _path.string(), error.what()));
            _retryAt = Time::Real() + kRetrySeconds;
            return false;
        }
        // Reached only after a whole commit; until then later changes pile up with the failed ones
        // and go out together.
        _changed.clear();
        _retryAt.reset();
        return true;
    }

private:
    void Load() {
        if (!fs::exists(_path) || fs::is_empty(_path)) return;
        try {
            _values = _file.emplace(_path).ReadAll();
        } catch (const PrefsFile::Error& error) {
            // A save that may well be whole must not be traded for a fresh one.
            if (!error.IsDamage) throw std::runtime_error("Cannot read " + _path.string() + ": " + error.what());
            // Closes the database, if it got as far as opening, before SetAside renames its file.
            // `_values` is still empty, so the game starts with no preferences.
            _file.reset();
            Log::Error(fmt::format("Cannot read {} ({}); it is kept as {}", _path.string(), error.what(), SetAside()));
        }
    }

    std::string SetAside() const {
        std::string aside;
        // Takes the first free number: "prefs.db.unreadable-1", then "-2", so earlier copies are
        // not overwritten.
        for (int n = 1; aside.empty() || fs::exists(aside); ++n)
            aside = fmt::format("{}.unreadable-{}", _path.string(), n);
        // The write-ahead log can hold commits that the main file lacks, so it moves along under
        // the matching name.
        if (const std::string log = _path.string() + "-wal"; fs::exists(log)) fs::rename(log, aside + "-wal");
        fs::rename(_path, aside);
        return aside;
    }

    void EndFrame() {
        // After a failure at 10.0 s the frames skip saving until 11.0 s. A direct call of Commit
        // does not wait.
        if (!_retryAt || Time::Real() >= *_retryAt) Commit();
    }

    // The order of these members matters: the folder must exist before `_lock` opens it, and
    // `_file`, declared later, is closed before the lock is released.
    const fs::path _folder = CreatedDataFolder();
    const fs::path _path = _folder / "prefs.db";
    const FileHandle _lock{_folder, O_RDONLY | O_DIRECTORY};
    std::optional<PrefsFile> _file;
    PrefsFile::Values _values;
    PrefsFile::Keys _changed;
    std::optional<double> _retryAt;
};

}  // namespace

void Prefs::Open() {
    Single<Store>();
}

bool Prefs::Has(std::string_view key) {
    return Single<Store>().Find(key) != nullptr;
}

std::optional<PrefValue> Prefs::Get(std::string_view key) {
    const PrefValue* value = Single<Store>().Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

int Prefs::GetInt(std::string_view key, int fallback) {
    return Single<Store>().Get(key, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    return Single<Store>().Get(key, fallback);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    // The fallback's type selects the type looked up, so the view has to become a `std::string`
    // first.
    return Single<Store>().Get(key, std::string(fallback));
}

void Prefs::SetInt(std::string_view key, int value) {
    Single<Store>().Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Single<Store>().Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string value) {
    Single<Store>().Set(key, std::move(value));
}

void Prefs::Delete(std::string_view key) {
    Single<Store>().Delete(key);
}

bool Prefs::Commit() {
    return Single<Store>().Commit();
}

}  // namespace Engine
