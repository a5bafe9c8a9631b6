#pragma once

#include "data/json/Json.h"
#include "data/state/Saved.h"
#include "engine/store/Preferences.h"

// The form in which maps and lists of records are kept in the preference store.
namespace saved {

/// Replaces `collection` by the stored one. When none is stored, or it is damaged, it becomes empty and the answer is
/// false. A record that lacks a member is damaged, unless the save is of an older form or `mayLackMembers`.
template <class T>
bool ReadJson(Key key, T& collection, bool mayLackMembers = false) {
    collection = {};
    bool found = false;
    const json::WholeRecords whole(!mayLackMembers && IsWhole());
    engine::Preferences::Read(key, [&](std::string_view text) {
        collection = json::Parse<T>(NotEmpty(text));
        found = true;
    });
    return found;
}

template <class T>
void WriteJson(Key key, const T& collection) {
    engine::Preferences::SetString(key, json::Text(collection));
}

}  // namespace saved
