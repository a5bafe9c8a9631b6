#include "data/state/Saved.h"

#include <fmt/core.h>

#include <stdexcept>

#include "data/BoolText.h"
#include "engine/core/Strings.h"
#include "engine/store/Preferences.h"
#include "engine/time/DateText.h"

namespace saved {
namespace {

using engine::Preferences;

/// Raise it when a record gains a member, or a full save a key.
constexpr int kForm = 1;
constexpr Key kFormKey = "SaveForm";
bool isWhole = false;  // The save that is loading, or was loaded last.

template <class T>
T ReadText(Key key, T value, T (*parse)(std::string_view)) {
    Preferences::Read(key, [&](std::string_view text) { value = parse(NotEmpty(text)); });
    return value;
}

}  // namespace

int ReadInt(Key key, int fallback) { return ReadText(key, fallback, engine::ParseInt); }

int64_t ReadLong(Key key, int64_t fallback) { return ReadText(key, fallback, engine::ParseLong); }

bool ReadFlag(Key key) { return ReadText(key, false, engine::ParseBool); }

engine::DateTime ReadTime(Key key, engine::DateTime fallback) { return ReadText(key, fallback, engine::ParseDateTime); }

void WriteInt(Key key, int value) { Preferences::SetInt(key, value); }

void WriteLong(Key key, int64_t value) { Preferences::SetString(key, std::to_string(value)); }

void WriteFlag(Key key, bool value) { Preferences::SetString(key, BoolText(value)); }

void WriteTime(Key key, engine::DateTime value) { Preferences::SetString(key, engine::InvariantText(value)); }

std::string_view NotEmpty(std::string_view text) {
    if (text.empty()) throw std::invalid_argument("it is empty");  // Nothing is saved as an empty text.
    return text;
}

void WriteForm() { Preferences::SetInt(kFormKey, kForm); }

void ReadForm() {
    isWhole = false;  // A save without a form was written before records had to be whole.
    const auto outcome = Preferences::Read(kFormKey, [](std::string_view text) {
        const int form = engine::ParseInt(NotEmpty(text));
        if (form < 0 || form > kForm) throw std::out_of_range(fmt::format("no version wrote form {}", form));
        isWhole = form == kForm;
    });
    // A damaged form says nothing of the save's age; read as whole, the save can lose no key or member unseen.
    if (outcome == Preferences::Outcome::Damaged) isWhole = true;
}

bool IsWhole() { return isWhole; }

void ReportOutOfRange(Key key, std::string_view what, int64_t value, int64_t usable) {
    Preferences::ReportDamage(key, fmt::format("{} is {} and becomes {}", what, value, usable));
}

void MendId(Key key, int& member, int id) {
    // 0 is what a record that leaves the member out reads as.
    if (member != id && member != 0) ReportOutOfRange(key, "a record's number", member, id);
    member = id;
}

}  // namespace saved
