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
    State(std::string path, std::chrono::milliseconds syncInterval)
        : folder(std::move(path)), syncInterval(syncInterval) {}

    SaveFolder folder;
    std::optional<SaveFile> file;  // Empty once closed.
    PreferenceValues values;
    PreferenceKeys changed;
    PreferenceKeys nulls;                      // Stored as NULL, which nothing writes.
    std::optional<PreferenceValues> lastGood;  // Read when first needed.
    std::string aside;                         // The copy of the save as it was before anything was mended.

    bool isLoading = false;
    bool isLoaded = false;
    bool wasDamaged = false;  // In this load.
    bool wentBack = false;    // In this load.
    bool keepsLastGood = false;
    bool isFailing = false;
    int framesToRetry = 0;

    std::chrono::milliseconds syncInterval;
    bool wantsSync = false;
    DiskClock::time_point nextSync = DiskClock::now();
    std::future<std::string> sync;  // Answers what kept the last good save from being written, if anything.
    bool isSyncFailing = false;
    bool isLastGoodFailing = false;
};

Preferences::Preferences(std::string folder, std::chrono::milliseconds syncInterval)
    : state_(std::make_unique<State>(std::move(folder), syncInterval)) {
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
    const auto load = [&] { s.values = s.file.emplace(path, SaveFile::Mode::Write).ReadAll(&s.nulls); };

    RefuseOddFiles();
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error) ReplaceMissingSave();
    try {
        // SQLite would take an empty file for a new one, and throw its log away.
        if (std::filesystem::is_empty(path, error)) throw SaveFileError("the file is empty", true);
        // SQLite would play the log up to the damage, and write over the rest.
        if (const auto fault = SaveFile::LogDamage(path)) {
            log::Warning(
                "The save is damaged ({}) and was copied to {}. The game goes on from the commit before the damage.",
                *fault, Aside());
        }
        load();
    } catch (const SaveFileError& fault) {
        if (!fault.isDamage) throw;
        s.file.reset();
        log::Warning("The save is damaged ({}) and was copied to {}. {}", fault.what(), Aside(),
                     LastGood().empty() ? "There is no last good save, so the game starts anew."
                                        : "The game goes on from the last good save.");
        SaveFile::Create(path, LastGood());
        s.wentBack = true;
        load();
    }
    // Looks at the last good save before a sync writes over it, as it may be the only copy of the game left.
    LastGood();
}

/// SQLite would wait for ever on a pipe, and fail on any other kind of file with a fault that names the save itself.
/// Its shared memory it makes anew, so what stands in its place goes.
void Preferences::RefuseOddFiles() {
    namespace fs = std::filesystem;
    const std::string path = state_->folder.Save();
    for (const std::string& file : {path, path + "-wal"}) {
        std::error_code error;
        const fs::file_type kind = fs::status(file, error).type();  // None when it cannot be looked at, as SQLite says.
        // A save that leads nowhere counts as missing; a log must be there, or not at all.
        const bool isAbsent = kind == fs::file_type::not_found && (file == path || !fs::is_symlink(file, error));
        if (kind == fs::file_type::regular || kind == fs::file_type::none || isAbsent) continue;
        throw FatalError(
            fmt::format("The save cannot be used: {} {}", file,
                        kind == fs::file_type::not_found ? "is a link that leads nowhere" : "is not a regular file"));
    }
    const std::string memory = path + "-shm";
    std::error_code error;
    const fs::file_type kind = fs::symlink_status(memory, error).type();
    if (kind == fs::file_type::regular || kind == fs::file_type::not_found) return;
    if (kind == fs::file_type::directory || !fs::remove(memory, error)) {
        throw FatalError(fmt::format("The save cannot be used: {} is not a regular file", memory));
    }
    log::Warning("{} was not a regular file and was removed; the game makes it anew", memory);
}

/// Only a first start has neither a save nor a last good one. A link that leads nowhere counts as no save.
void Preferences::ReplaceMissingSave() {
    State& s = *state_;
    const std::string path = s.folder.Save();
    std::error_code error;
    const bool hasLog = std::filesystem::file_size(path + "-wal", error) > 0 && !error;
    const bool hasLastGood = std::filesystem::exists(s.folder.LastGood(), error) && !LastGood().empty();
    if (hasLog || hasLastGood) {
        const std::string what = std::filesystem::is_symlink(path, error) ? "leads nowhere" : "is missing";
        const std::string aside = hasLog ? fmt::format(", and its log was copied to {}-wal", Aside()) : "";
        log::Warning("The save {} {}{}. {}", path, what, aside,
                     hasLastGood ? "The game goes on from the last good save." : "The game starts anew.");
    }
    SaveFile::Create(path, hasLastGood ? LastGood() : PreferenceValues{});
    s.wentBack = hasLastGood;
}

const std::string& Preferences::Aside() {
    State& s = *state_;
    if (s.aside.empty()) s.aside = s.folder.CopySaveAside();
    return s.aside;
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
    if (const auto null = s.nulls.find(key); null != s.nulls.end()) s.nulls.erase(null);
    const auto found = s.values.find(key);
    if (found != s.values.end() && found->second == value) return;
    s.values.insert_or_assign(std::string(key), std::move(value));
    s.changed.emplace(key);
}

void Preferences::DeleteAll() {
    State& s = *Get().state_;
    for (const auto& [key, value] : s.values) s.changed.insert(key);
    s.values.clear();
    s.nulls.clear();
}

PreferenceKeys Preferences::Keys() {
    PreferenceKeys keys;
    for (const auto& [key, value] : Get().state_->values) keys.insert(key);
    return keys;
}

void Preferences::Flush() { Get().state_->wantsSync = true; }

Preferences::Outcome Preferences::Read(std::string_view key, const std::function<void(std::string_view)>& parse) {
    Preferences& self = Get();
    State& s = *self.state_;
    const auto found = s.values.find(key);
    if (found == s.values.end()) return Outcome::Absent;
    const auto null = s.nulls.find(key);
    const auto fault = null != s.nulls.end() ? std::optional<std::string>("it is NULL") : FaultIn(found->second, parse);
    if (!fault) return Outcome::Sound;

    if (self.CanGoBack()) {
        ReportDamage(key, *fault);
        return Outcome::Damaged;
    }
    ReportDamage(key, *fault + "; it takes its default");
    s.values.erase(found);
    if (null != s.nulls.end()) s.nulls.erase(null);
    s.changed.emplace(key);
    return Outcome::Damaged;
}

void Preferences::ReportDamage(std::string_view key, std::string_view what) {
    Preferences& self = Get();
    State& s = *self.state_;
    log::Warning("The saved value \"{}\" is damaged: {}", key, what);
    s.wasDamaged = true;
    if (s.aside.empty()) log::Warning("The save was copied to {}", self.Aside());
}

void Preferences::KeepAside(std::string_view what) {
    Preferences& self = Get();
    self.state_->keepsLastGood = true;
    log::Warning(
        "The save is damaged ({}) and was copied to {}. The game starts anew, and leaves the last good save "
        "as it is.",
        what, self.Aside());
}

bool Preferences::GoBackIfDamaged() {
    Preferences& self = Get();
    State& s = *self.state_;
    if (!std::exchange(s.wasDamaged, false) || !self.CanGoBack()) return false;
    PreferenceValues good = self.LastGood();
    for (const auto& [key, value] : s.values) s.changed.insert(key);
    for (const auto& [key, value] : good) s.changed.insert(key);
    s.values = std::move(good);
    s.nulls.clear();
    s.wentBack = true;
    log::Warning("The game goes on from the last good save, so that every price stays with what it bought");
    return true;
}

void Preferences::BeginLoad() {
    State& s = *Get().state_;
    s.isLoading = true;
    s.wasDamaged = false;
}

void Preferences::MarkLoaded() {
    State& s = *Get().state_;
    s.isLoading = false;
    s.isLoaded = true;
    s.wasDamaged = s.wentBack = false;
    s.wantsSync = true;
}

bool Preferences::CanGoBack() { return state_->isLoading && !state_->wentBack && !LastGood().empty(); }

const PreferenceValues& Preferences::LastGood() {
    State& s = *state_;
    if (s.lastGood) return *s.lastGood;
    std::error_code error;
    const auto kind = std::filesystem::status(s.folder.LastGood(), error).type();
    if (kind == std::filesystem::file_type::not_found) return s.lastGood.emplace();
    if (kind != std::filesystem::file_type::regular) {
        // Opening a pipe would wait for ever. A sync puts a file in its place, or says why it cannot.
        log::Warning("The last good save cannot be read: {} is not a regular file", s.folder.LastGood());
        return s.lastGood.emplace();
    }
    try {
        s.lastGood = SaveFile(s.folder.LastGood(), SaveFile::Mode::Read).ReadAll();
    } catch (const SaveFileError& fault) {
        // A sync will write over it, and it may be the only copy of the game left.
        if (fault.isDamage) {
            log::Warning("The last good save is damaged ({}) and was copied to {}", fault.what(),
                         s.folder.CopyLastGoodAside());
        } else {
            log::Warning("The last good save cannot be read: {}", fault.what());
        }
        s.lastGood.emplace();
    }
    return *s.lastGood;
}

void Preferences::EndFrame() {
    State& s = *state_;
    if (s.isFailing && --s.framesToRetry > 0) return;
    const bool committed = Commit();
    if (s.sync.valid() && s.sync.wait_for(std::chrono::seconds{0}) == std::future_status::ready) FinishSync();
    if (committed && s.wantsSync && !s.sync.valid() && DiskClock::now() >= s.nextSync) StartSync();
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
    s.wantsSync |= !s.changed.empty();
    s.changed.clear();
    if (std::exchange(s.isFailing, false)) log::Info("Saving works again");
    return true;
}

/// The waits for the disk can outlast several frames, so another thread does them: it copies the log into the file,
/// and once the game has loaded it keeps what was committed as the last good save.
void Preferences::StartSync() {
    State& s = *state_;
    FinishSync();
    s.wantsSync = false;
    s.nextSync = DiskClock::now() + s.syncInterval;
    std::optional<PreferenceValues> good;
    if (s.isLoaded && !s.keepsLastGood) {
        good = s.values;
        s.lastGood.reset();
    }
    s.sync = std::async(std::launch::async,
                        [save = s.folder.Save(), lastGood = s.folder.LastGood(), good = std::move(good)] {
                            SaveFile::Checkpoint(save);
                            try {
                                if (good) SaveFile::Create(lastGood, *good);
                            } catch (const SaveFileError& fault) {
                                return std::string(fault.what());
                            }
                            return std::string();
                        });
}

/// Waits for the sync that runs, if one does. False when the save did not reach the disk. Each kind of failure is
/// logged once until it has worked again; the last good save is only a copy, so failing to write it is no failure.
bool Preferences::FinishSync() {
    State& s = *state_;
    if (!s.sync.valid()) return true;
    try {
        const std::string lastGoodFault = s.sync.get();
        s.isSyncFailing = false;
        if (s.file) s.file->CatchUp();
        if (lastGoodFault.empty()) {
            s.isLastGoodFailing = false;
        } else if (!std::exchange(s.isLastGoodFailing, true)) {
            log::Error("The last good save could not be written: {}", lastGoodFault);
        }
        return true;
    } catch (const SaveFileError& fault) {
        if (!std::exchange(s.isSyncFailing, true))
            log::Error("The save {} could not be synced to disk: {}", s.folder.Save(), fault.what());
        s.wantsSync = true;
        return false;
    }
}

bool Preferences::Sync() {
    State& s = *state_;
    if (!s.file) return s.changed.empty();
    if (!Commit()) return false;
    StartSync();
    return FinishSync();
}

PreferenceValues Preferences::Committed() const { return state_->file.value().ReadAll(); }

bool Preferences::Close() {
    State& s = *state_;
    if (!s.file) return s.changed.empty();
    const bool saved = Sync();
    if (!saved) log::Error("The game could not be saved to {}", s.folder.Save());
    s.file->SyncOnClose();
    s.file.reset();  // Closing folds in whatever is left of the log, and removes it.
    return saved;
}

void Preferences::Abandon() {
    State& s = *state_;
    if (s.sync.valid()) s.sync.wait();
    s.sync = {};
    if (s.file) s.file->LeaveLogOnClose();
    s.file.reset();
}

}  // namespace engine
