#pragma once

#include <iterator>
#include <optional>
#include <utility>

#include "engine/core/Random.h"

/// Random picks and shuffles over any sequence or map, all drawn from the game's one generator.
namespace CollectionExtensions {

template <class List>
void Shuffle(List& list) {
    for (size_t count = std::size(list); count > 0; --count)
        std::swap(list[count - 1], list[engine::Random::Index(count)]);
}

template <class List>
List& ShuffleEx(List& list) {
    Shuffle(list);
    return list;
}

/// Any one element, or the type's default when there is none.
template <class List>
typename List::value_type Random(const List& list) {
    return std::empty(list) ? typename List::value_type{} : list[engine::Random::Index(std::size(list))];
}

/// Throws `std::out_of_range` for an empty map, as do the next two.
template <class Map>
const auto& RandomKeyValuePair(const Map& map) {
    return *std::next(map.begin(), static_cast<std::ptrdiff_t>(engine::Random::Index(map.size())));
}

template <class Map>
const auto& RandomKey(const Map& map) {
    return RandomKeyValuePair(map).first;
}

template <class Map>
const auto& RandomValue(const Map& map) {
    return RandomKeyValuePair(map).second;
}

template <class Map, class Value>
auto GetKeyByVaule(const Map& map, const Value& wanted) -> std::optional<std::decay_t<decltype(map.begin()->first)>> {
    for (const auto& [key, value] : map) {
        if (value == wanted) return key;
    }
    return std::nullopt;
}

template <class Queue>
void RemoveFromQueue(Queue& queue, const typename Queue::value_type element) {
    erase(queue, element);
}

}  // namespace CollectionExtensions
