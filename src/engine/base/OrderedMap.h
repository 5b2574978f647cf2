/*
 * Keeps the pairs in a linked list in insertion order and, beside it, a hash index from each key
 * to the list iterator of its entry. Lookups go through the index and walks through the list, so
 * every change has to update both. List iterators survive insertions and the removal of other
 * entries, which is what lets the index store them.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

/// A hash map that is walked in insertion order, also after removals. References to values stay valid until their own
/// entry is erased.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    // A repeated key keeps its first place but takes the last value: {a,1}, {b,2}, {a,3} walks as
    // a=3, b=2.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }
    // The other map's iterators point into its own list, so the index is built anew over the
    // copied entries.
    OrderedMap(const OrderedMap& other) : _entries(other._entries) {
        for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) _index.emplace(entry->first, entry);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    // The argument is already a copy or a moved map, so assigning a map to itself works. Swapped
    // lists keep their iterators valid, but the index must move along with its list.
    OrderedMap& operator=(OrderedMap other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    bool contains(const K& key) const { return _index.contains(key); }

    /// The value, or null.
    V* Find(const K& key) {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    V GetOr(const K& key, V fallback = {}) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }
    // A missing key throws std::out_of_range, where Find gives null and operator[] adds an entry.
    V& at(const K& key) { return _index.at(key)->second; }
    const V& at(const K& key) const { return _index.at(key)->second; }
    V& operator[](const K& key) {
        if (V* value = Find(key)) return *value;
        emplace(key, V{});
        return _entries.back().second;
    }

    /// Appends the entry; false when the key is there already.
    bool emplace(const K& key, V value) {
        if (contains(key)) return false;
        _index.emplace(key, _entries.emplace(_entries.end(), key, std::move(value)));
        return true;
    }
    bool erase(const K& key) {
        const auto found = _index.find(key);
        if (found == _index.end()) return false;
        // Taken out first, because erasing the index node destroys the iterator stored in it.
        const iterator entry = found->second;
        _index.erase(found);
        _entries.erase(entry);
        return true;
    }
    void clear() {
        _index.clear();
        _entries.clear();
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const auto& entry : _entries) keys.push_back(entry.first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        for (const auto& entry : _entries) values.push_back(entry.second);
        return values;
    }

    // Order counts: a=1, b=2 differs from b=2, a=1.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::list<value_type> _entries;
    std::unordered_map<K, iterator> _index;
};

}  // namespace Engine
