#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "data/Bean.h"
#include "engine/core/Reflect.h"
#include "engine/time/Clock.h"

/// The forms in which single values are kept in the preference store. An absent value reads as the fallback. An
/// empty or unreadable one is damage, which the store mends (see `engine::Preferences::Read`).
namespace saved {

/// A key of the store: the name of a `Bean`, or a literal.
struct Key : std::string_view {
    constexpr Key(Bean bean) : std::string_view(engine::EnumName(bean)) {}
    constexpr Key(const char* name) : std::string_view(name) {}
};

int ReadInt(Key key, int fallback = 0);
int64_t ReadLong(Key key, int64_t fallback = 0);
bool ReadFlag(Key key);
engine::DateTime ReadTime(Key key, engine::DateTime fallback = {});

void WriteInt(Key key, int value);
void WriteLong(Key key, int64_t value);
void WriteFlag(Key key, bool value);
void WriteTime(Key key, engine::DateTime value);

/// The text, unless it is empty, which is damage.
std::string_view NotEmpty(std::string_view text);

/// Marks the save as written whole by this version of the game, so that its records must hold every member.
void WriteForm();
/// Reads, as a load begins, which version of the records wrote the save. A form that no version wrote is damage, and
/// the save then counts as written whole.
void ReadForm();
/// Whether the save of the last `ReadForm` was written whole by this version. Older ones may lack members that came
/// later.
bool IsWhole();

void ReportOutOfRange(Key key, std::string_view what, int64_t value, int64_t usable);

/// The nearest value from `low` to `high`. One outside them is reported as damage to `key`.
template <class T>
T Within(Key key, std::string_view what, T value, std::type_identity_t<T> low,
         std::type_identity_t<T> high = std::numeric_limits<T>::max()) {
    const T usable = value < low ? low : value > high ? high : value;
    if (usable != value) ReportOutOfRange(key, what, value, usable);
    return usable;
}

/// A record repeats the group or id that it is stored under. Where the two differ, the latter counts.
void MendId(Key key, int& member, int id);

}  // namespace saved
