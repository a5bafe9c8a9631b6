#pragma once

#include "data/json/Json.h"
#include "data/state/Saved.h"
#include "engine/store/Preferences.h"

// The form in which maps and lists of records are kept in the preference store.
namespace saved {

/// Replaces `collection` by the stored one. When none is stored it becomes empty, and the answer is false.
template <class T>
bool ReadJson(Key key, T& collection) {
    collection = {};
    bool found = false;
    engine::Preferences::Read(key, [&](std::string_view text) {
        if (text.empty() || text == "null") return;
        collection = json::Parse<T>(text);
        found = true;
    });
    return found;
}

template <class T>
void WriteJson(Key key, const T& collection) {
    engine::Preferences::SetString(key, json::Text(collection));
}

}  // namespace saved
