/// A saved list that is edited entry by entry. Every edit writes the whole list as one JSON array, unless `save` is
/// false. An index outside the list throws, and nothing is written.
#pragma once

#include "core/db/Stored.h"

namespace VFramework::Core {

template <class T>
class DBList : public Stored<std::vector<T>> {
    using Base = Stored<std::vector<T>>;

public:
    using Base::Base;

    const std::vector<T>& Get() const { return (*this)(); }
    const T& operator[](int index) const { return Get().at(index); }
    int Count() const { return static_cast<int>(Get().size()); }
    bool Contains(const T& value) const { return std::ranges::find(Get(), value) != end(); }
    auto begin() const { return Get().begin(); }
    auto end() const { return Get().end(); }
    std::string ToString() const { return Engine::ToJsonText(Get()); }

    void Set(std::vector<T> list, bool save = true) {
        this->Edit() = std::move(list);
        SaveIf(save);
    }
    void Set(int index, T value, bool save = true) {
        this->Edit().at(index) = std::move(value);
        SaveIf(save);
    }
    void Add(T value, bool save = true) {
        this->Edit().push_back(std::move(value));
        SaveIf(save);
    }
    /// Removes the first equal entry. The list is written even when there is none.
    void Remove(const T& value, bool save = true) {
        if (const auto found = std::ranges::find(Get(), value); found != end()) this->Edit().erase(found);
        SaveIf(save);
    }
    void RemoveAt(int index, bool save = true) { RemoveRange(index, 1, save); }
    void RemoveRange(int index, int count, bool save = true) {
        if (index < 0 || count < 0 || count > Count() - index) throw std::out_of_range("DBList: no such entries");
        this->Edit().erase(begin() + index, begin() + index + count);
        SaveIf(save);
    }
    void Clear(bool save = true) { Set(std::vector<T>(), save); }

private:
    void SaveIf(bool save) const {
        if (save) this->Save();
    }
};

}  // namespace VFramework::Core
