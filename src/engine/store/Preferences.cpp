#include "engine/store/Preferences.h"

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <utility>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/store/SaveFolder.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

// Real time, since it is the real disk that is being spared.
using DiskClock = std::chrono::steady_clock;
constexpr std::chrono::seconds kSyncInterval{5};

std::string TextOf(const PreferenceValue& value) {
    if (const auto* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
    return std::get<std::string>(value);
}

/// What `parse` has against the value, if anything.
std::optional<std::string> FaultIn(const PreferenceValue& value, const std::function<void(std::string_view)>& parse) {
    try {
        parse(TextOf(value));
        return std::nullopt;
    } catch (const std::exception& fault) {
        return fault.what();
    }
}

}  // namespace

struct Preferences::State {
    explicit State(std::string path) : folder(std::move(path)) {}

    SaveFolder folder;
    std::optional<SaveFile> file;  // Empty once closed.
    PreferenceValues values;
    PreferenceKeys changed;
    std::optional<PreferenceValues> lastGood;  // Read when first needed.

    bool sawDamage = false;
    bool wantsLastGood = false;
    bool isFailing = false;
    int framesToRetry = 0;

    bool wantsSync = false;
    DiskClock::time_point nextSync = DiskClock::now() + kSyncInterval;
    std::future<void> sync;
};

Preferences::Preferences(std::string folder) : state_(std::make_unique<State>(std::move(folder))) {
    try {
        Open();
    } catch (const SaveFileError& fault) {
        throw FatalError(fmt::format("The save {} cannot be used: {}", state_->folder.Save(), fault.what()));
    }
}

Preferences::~Preferences() {
    if (std::uncaught_exceptions() == 0) Close();
}

void Preferences::Open() {
    State& s = *state_;
    const std::string path = s.folder.Save();
    const auto load = [&] { s.values = s.file.emplace(path, SaveFile::Mode::Write).ReadAll(); };

    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error) SaveFile::Create(path, {});
    try {
        // SQLite would take an empty file for a new one, and throw its log away.
        if (std::filesystem::is_empty(path, error)) throw SaveFileError("the file is empty", true);
        load();
    } catch (const SaveFileError& fault) {
        if (!fault.isDamage) throw;
        s.file.reset();
        s.sawDamage = true;
        const std::string aside = s.folder.CopySaveAside();
        log::Warning("The save is damaged ({}) and was copied to {}. {}", fault.what(), aside,
                     LastGood().empty() ? "There is no last good save, so the game starts anew."
                                        : "The game goes on from the last good save.");
        SaveFile::Create(path, LastGood());
        load();
    }
}

int Preferences::GetInt(std::string_view key, int fallback) {
    Read(key, [&](std::string_view text) { fallback = ParseInt(text); });
    return fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const PreferenceValues& values = Get().state_->values;
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : TextOf(found->second);
}

void Preferences::SetInt(std::string_view key, int64_t value) { Get().Set(key, value); }

void Preferences::SetString(std::string_view key, std::string value) { Get().Set(key, std::move(value)); }

void Preferences::Set(std::string_view key, PreferenceValue value) {
    State& s = *state_;
    const auto found = s.values.find(key);
    if (found != s.values.end() && found->second == value) return;
    s.values.insert_or_assign(std::string(key), std::move(value));
    s.changed.emplace(key);
}

void Preferences::DeleteAll() {
    State& s = *Get().state_;
    for (const auto& [key, value] : s.values) s.changed.insert(key);
    s.values.clear();
}

void Preferences::Flush() { Get().state_->wantsSync = true; }

Preferences::Outcome Preferences::Read(std::string_view key, const std::function<void(std::string_view)>& parse) {
    Preferences& self = Get();
    State& s = *self.state_;
    const auto found = s.values.find(key);
    if (found == s.values.end()) return Outcome::Absent;
    const auto fault = FaultIn(found->second, parse);
    if (!fault) return Outcome::Sound;

    const auto good = self.LastGood().find(key);
    const bool recovered = good != self.LastGood().end() && !FaultIn(good->second, parse);
    ReportDamage(key, *fault + (recovered ? "; it is taken from the last good save" : "; it takes its default"));
    if (recovered) {
        found->second = good->second;
    } else {
        s.values.erase(found);
    }
    s.changed.emplace(key);
    return recovered ? Outcome::Recovered : Outcome::Lost;
}

void Preferences::ReportDamage(std::string_view key, std::string_view what) {
    State& s = *Get().state_;
    log::Warning("The saved value \"{}\" is damaged: {}", key, what);
    if (std::exchange(s.sawDamage, true)) return;
    log::Warning("The save was copied to {}", s.folder.CopySaveAside());
}

void Preferences::MarkLoaded() { Get().state_->wantsLastGood = true; }

const PreferenceValues& Preferences::LastGood() {
    State& s = *state_;
    if (s.lastGood) return *s.lastGood;
    try {
        s.lastGood = SaveFile(s.folder.LastGood(), SaveFile::Mode::Read).ReadAll();
    } catch (const SaveFileError& fault) {
        log::Info("No last good save can be read: {}", fault.what());
        s.lastGood.emplace();
    }
    return *s.lastGood;
}

void Preferences::KeepAsLastGood() {
    State& s = *state_;
    try {
        SaveFile::Create(s.folder.LastGood(), s.values);
        s.lastGood.reset();
    } catch (const SaveFileError& fault) {
        log::Error("The last good save could not be written: {}", fault.what());
    }
}

void Preferences::EndFrame() {
    State& s = *state_;
    if (s.isFailing && --s.framesToRetry > 0) return;
    if (Commit()) SyncWhenDue();
}

bool Preferences::Commit() {
    State& s = *state_;
    if (!s.file) return s.changed.empty();
    try {
        if (!s.changed.empty()) s.file->Write(s.values, s.changed);
    } catch (const SaveFileError& fault) {
        if (!std::exchange(s.isFailing, true)) log::Error("Saving failed and will be tried again: {}", fault.what());
        s.framesToRetry = kFramesPerSecond;
        return false;
    }
    s.changed.clear();
    if (std::exchange(s.isFailing, false)) log::Info("Saving works again");
    if (std::exchange(s.wantsLastGood, false) && !s.sawDamage) KeepAsLastGood();
    return true;
}

/// The wait for the disk can outlast several frames, so another thread does it.
void Preferences::SyncWhenDue() {
    State& s = *state_;
    if (!s.wantsSync || !s.file || DiskClock::now() < s.nextSync) return;
    if (s.sync.valid() && s.sync.wait_for(std::chrono::seconds{0}) != std::future_status::ready) return;
    s.wantsSync = false;
    s.nextSync = DiskClock::now() + kSyncInterval;
    s.sync = std::async(std::launch::async, [path = s.folder.Save()] {
        if (!SaveFile::SyncLog(path)) log::Error("The save {} could not be synced to disk", path);
    });
}

PreferenceValues Preferences::Committed() const { return state_->file.value().ReadAll(); }

bool Preferences::Close() {
    State& s = *state_;
    if (!s.file) return s.changed.empty();
    const bool saved = Commit() && SaveFile::SyncLog(s.folder.Save());
    if (!saved) log::Error("The game could not be saved to {}", s.folder.Save());
    Abandon();
    return saved;
}

void Preferences::Abandon() {
    State& s = *state_;
    s.sync = {};  // Waits for it.
    s.file.reset();
}

}  // namespace engine
