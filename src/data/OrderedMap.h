#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

/// A map from a group or id to a value, walked in the order of insertion: `for (auto& [group, value] : map)`.
/// As with a vector, references to values last until the next insertion.
///
/// The game asks for the same rows many times a frame. Groups and ids lie close together (groups in hundreds, ids
/// counting up), so a key finds its entry by its distance from the lowest key; only keys spread much wider than
/// there are entries are hashed.
template <class T>
class OrderedMap {
public:
    using Entry = std::pair<int, T>;

    T* Find(int key) { return const_cast<T*>(std::as_const(*this).Find(key)); }
    const T* Find(int key) const {
        const size_t position = PositionOf(key);
        return position == kNowhere ? nullptr : &entries_[position].second;
    }

    /// Throws `std::out_of_range` for a key that is not there.
    T& At(int key) { return const_cast<T&>(std::as_const(*this).At(key)); }
    const T& At(int key) const {
        if (const T* value = Find(key)) return *value;
        throw std::out_of_range("no entry for the key " + std::to_string(key));
    }

    bool Contains(int key) const { return PositionOf(key) != kNowhere; }

    /// Appends the value unless the key is there already. Answers the key's value either way.
    T& Add(int key, T value = {}) {
        if (const size_t position = PositionOf(key); position != kNowhere) return entries_[position].second;
        Index(key, entries_.size());
        return entries_.emplace_back(key, std::move(value)).second;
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
    static constexpr size_t kNowhere = SIZE_MAX;
    /// The keys are indexed by distance while they span no more than this, or this many for each entry.
    static constexpr int64_t kDirectSpan = 4096, kDirectSpanPerEntry = 64;

    size_t PositionOf(int key) const {
        if (isHashed_) {
            const auto found = hashed_.find(key);
            return found == hashed_.end() ? kNowhere : found->second;
        }
        const uint64_t distance = static_cast<uint64_t>(int64_t{key} - lowest_);
        return distance < direct_.size() && direct_[distance] != 0 ? direct_[distance] - 1 : kNowhere;
    }

    void Index(int key, size_t position) {
        if (!isHashed_ && !Direct(key, position)) {
            isHashed_ = true;
            for (size_t known = 0; known < entries_.size(); ++known) hashed_.emplace(entries_[known].first, known);
            direct_ = {};
        }
        if (isHashed_) hashed_.emplace(key, position);
    }

    /// Files the key by distance, answering false when that would take too much room.
    bool Direct(int key, size_t position) {
        const int64_t lowest = direct_.empty() ? key : std::min<int64_t>(lowest_, key);
        const int64_t highest = direct_.empty() ? key : std::max<int64_t>(lowest_ + std::ssize(direct_) - 1, key);
        const int64_t span = highest - lowest + 1;
        if (span > std::max(kDirectSpan, kDirectSpanPerEntry * static_cast<int64_t>(entries_.size() + 1))) return false;
        // Slots hold a position plus one, so that a value-initialised slot is empty.
        if (lowest < lowest_ && !direct_.empty())
            direct_.insert(direct_.begin(), static_cast<size_t>(lowest_ - lowest), 0);
        lowest_ = lowest;
        direct_.resize(static_cast<size_t>(span));
        direct_[static_cast<size_t>(key - lowest_)] = static_cast<uint32_t>(position + 1);
        return true;
    }

    std::vector<Entry> entries_;
    int64_t lowest_ = 0;
    std::vector<uint32_t> direct_;
    bool isHashed_ = false;
    std::unordered_map<int, size_t> hashed_;
};
