#pragma once

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

/// A map from a group or id to a value, walked in the order of insertion: `for (auto& [group, value] : map)`.
/// As with a vector, references to values last until the next insertion.
template <class T>
class OrderedMap {
public:
    using Entry = std::pair<int, T>;

    T* Find(int key) { return const_cast<T*>(std::as_const(*this).Find(key)); }
    const T* Find(int key) const {
        const auto found = positions_.find(key);
        return found == positions_.end() ? nullptr : &entries_[found->second].second;
    }

    /// Throws `std::out_of_range` for a key that is not there.
    T& At(int key) { return const_cast<T&>(std::as_const(*this).At(key)); }
    const T& At(int key) const {
        if (const T* value = Find(key)) return *value;
        throw std::out_of_range("no entry for the key " + std::to_string(key));
    }

    bool Contains(int key) const { return positions_.contains(key); }

    /// Appends the value unless the key is there already. Answers the key's value either way.
    T& Add(int key, T value = {}) {
        const auto [position, isNew] = positions_.try_emplace(key, entries_.size());
        if (isNew) entries_.emplace_back(key, std::move(value));
        return entries_[position->second].second;
    }

    /// Throws `std::out_of_range` when the map is empty.
    const Entry& Last() const { return entries_.at(entries_.size() - 1); }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<int, size_t> positions_;
};
