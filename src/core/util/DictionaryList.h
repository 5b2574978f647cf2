#pragma once

#include <fmt/format.h>

#include <mutex>

#include "core/Logger.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/TypeName.h"

namespace VFramework::Core {

/// A map in insertion order for keys that are expected once: adding a key again overwrites its value in place and logs
/// an error.
template <class KeyT, class ValueT>
class DictionaryList {
public:
    void Add(const KeyT& key, ValueT value) {
        if (HasKey(key)) Logger::LogError("添加了相同key:" + TextOf(key) + "," + TextOf(value) + "数据将会被覆盖");
        const std::scoped_lock lock(DataLocker);
        std::swap(_entries[key], value);
    }

    /// The empty value when the key is absent.
    ValueT GetValue(const KeyT& key) const { return _entries.GetOr(key); }
    bool HasKey(const KeyT& key) const { return _entries.contains(key); }

    bool Remove(const KeyT& key) {
        const std::scoped_lock lock(DataLocker);
        return _entries.erase(key);
    }

    void Clear() {
        const std::scoped_lock lock(DataLocker);
        _entries.clear();
    }

    void Dispose() { Clear(); }

private:
    template <class T>
    static std::string TextOf(const T& value) {
        if constexpr (fmt::is_formattable<T>::value && !std::is_pointer_v<T>) {
            return fmt::format("{}", value);
        } else {
            return std::string(Engine::SimpleName<T>());
        }
    }

    // Recursive, because a value that is dropped may take others of its kind with it.
    static inline std::recursive_mutex DataLocker;

    Engine::OrderedMap<KeyT, ValueT> _entries;
};

}  // namespace VFramework::Core
