/// One read-only table: its rows in the order of the file, each found by its key in constant time.
/// A numeric id is looked up by its decimal text.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace HotFix {

template <class Row>
class ConfigTable {
public:
    /// The row with that key, or null.
    const Row* Find(const std::string& key) const {
        const auto found = _indexOfKey.find(key);
        return found == _indexOfKey.end() ? nullptr : &_rows[found->second];
    }
    const Row* Find(int id) const { return Find(std::to_string(id)); }

    /// The row with that key, which the content promises; throws when it is missing.
    const Row& At(const std::string& key) const {
        if (const Row* row = Find(key)) return *row;
        throw std::out_of_range("a configuration table has no row \"" + key + "\"");
    }
    const Row& At(int id) const { return At(std::to_string(id)); }

    const std::vector<Row>& Rows() const { return _rows; }
    /// The rows by ascending ID, whatever their order in the file.
    std::vector<const Row*> SortedById() const {
        std::vector<const Row*> sorted;
        for (const Row& row : _rows) sorted.push_back(&row);
        std::ranges::stable_sort(sorted, {}, &Row::ID);
        return sorted;
    }
    int Count() const { return static_cast<int>(_rows.size()); }
    bool Empty() const { return _rows.empty(); }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

    /// Appends a row, or replaces the one that has the key. For the loader, and for tests that bring their own rows.
    void Put(const std::string& key, Row row) {
        const auto [entry, isNew] = _indexOfKey.try_emplace(key, _rows.size());
        if (isNew) _rows.emplace_back();
        _rows[entry->second] = std::move(row);
    }

private:
    std::vector<Row> _rows;
    std::unordered_map<std::string, size_t> _indexOfKey;
};

}  // namespace HotFix
