/// The saved fields of a table. One line declares a field's name, key and default:
///
///     Stored<int> Level{this, "level", 1};
///
/// It reads like a value (`user.Level + 1`, or `user.Level()` where no conversion applies), and every assignment
/// writes it through, even of an equal value.
#pragma once

#include "core/db/DBEncoding.h"
#include "core/db/DBTable.h"
#include "engine/base/OrderedMap.h"

namespace VFramework::Core {

template <class T>
class Stored : public DBField {
public:
    /// `name` must outlive the table, as a literal does.
    Stored(DBTable* table, std::string_view name, T initial = {}, std::optional<DBValueType> policy = {})
        : DBField(table, name, policy ? &*policy : nullptr), _value(initial), _default(std::move(initial)) {}

    const T& operator()() const { return _value; }
    operator const T&() const { return _value; }
    const T* operator->() const { return &_value; }

    Stored& operator=(T value) {
        _value = std::move(value);
        Save();
        return *this;
    }
    Stored& operator=(const Stored& other) { return *this = other._value; }
    Stored& operator+=(const T& amount) { return *this = _value + amount; }
    Stored& operator-=(const T& amount) { return *this = _value - amount; }
    Stored& operator++() { return *this += 1; }
    Stored& operator--() { return *this -= 1; }

    /// The value, to be changed in place. Nothing is written until Save.
    T& Edit() { return _value; }

private:
    void Write() const final { DBEncoding::Write(Key(), _value); }
    void Read() final { DBEncoding::Read(Key(), _value); }
    void Reset() final { _value = _default; }
    void CopyFrom(const DBField& twin) final { _value = static_cast<const Stored&>(twin)._value; }

    T _value;
    T _default;
};

/// A saved map in insertion order. A change of one entry writes the whole map.
template <class K, class V>
class StoredMap : public Stored<Engine::OrderedMap<K, V>> {
    using Base = Stored<Engine::OrderedMap<K, V>>;

public:
    using Base::Base;
    using Base::operator=;

    /// The entry, or null; good until it is removed.
    const V* Find(const K& key) const { return (*this)().Find(key); }
    bool Contains(const K& key) const { return Find(key) != nullptr; }
    V ValueOr(const K& key, V fallback = {}) const { return (*this)().GetOr(key, std::move(fallback)); }
    auto begin() const { return (*this)().begin(); }
    auto end() const { return (*this)().end(); }

    void Set(const K& key, V value) {
        this->Edit()[key] = std::move(value);
        this->Save();
    }
    /// False, and nothing is written, when there was no such entry.
    bool Remove(const K& key) {
        if (!this->Edit().erase(key)) return false;
        this->Save();
        return true;
    }
    void Clear() { *this = Engine::OrderedMap<K, V>(); }
};

}  // namespace VFramework::Core
