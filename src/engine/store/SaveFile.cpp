#include "engine/store/SaveFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "engine/core/Files.h"
#include "engine/store/WalLog.h"

namespace engine {
namespace {

std::string TextColumn(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

bool SyncFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    const bool synced = fsync(file) == 0;
    close(file);
    return synced;
}

// SQLite's own wait sleeps for whole milliseconds, longer each time, where a frame's commit should not wait for more
// than the moment the lock is held.
constexpr std::chrono::microseconds kLockPoll{100};

int WaitForLock(void* polls, int pollsDone) {
    if (pollsDone >= reinterpret_cast<intptr_t>(polls)) return 0;
    std::this_thread::sleep_for(kLockPoll);
    return 1;
}

}  // namespace

void SaveFile::Release::operator()(sqlite3* database) const { sqlite3_close(database); }
void SaveFile::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SaveFile::SaveFile(const std::string& path, int openFlags, std::chrono::milliseconds longestWait) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &database, openFlags, nullptr);
    database_.reset(database);
    Check(result);
    // The other thread's connection holds a lock now and then for a moment, even for reading.
    sqlite3_busy_handler(database, WaitForLock,
                         reinterpret_cast<void*>(static_cast<intptr_t>(longestWait / kLockPoll)));
}

SaveFile::SaveFile(const std::string& path, Mode mode)
    : SaveFile(path, mode == Mode::Read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, kFrameWait) {
    // Closing would fold the log into the file, which must not happen to a damaged one.
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    {
        const Statement check = Prepare("PRAGMA integrity_check(1)");
        Check(sqlite3_step(check.get()));
        if (const std::string verdict = TextColumn(check.get(), 0); verdict != "ok") throw SaveFileError(verdict, true);
    }
    PrepareWrites();
    if (mode == Mode::Read) return;

    if (sqlite3_db_readonly(database_.get(), "main")) throw SaveFileError("the file is read-only", false);
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // Syncing waits for the disk, which a frame cannot. So this connection never syncs and never copies its log into
    // the file itself; `Checkpoint` does both on a connection of its own, which can run on another thread.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = OFF; PRAGMA wal_autocheckpoint = 0");
}

void SaveFile::Create(const std::string& path, const PreferenceValues& values) {
    const std::string draftPath = path + ".new";
    std::remove(draftPath.c_str());
    {
        SaveFile draft(draftPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, kFrameWait);
        draft.Execute(
            "PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF;"
            "CREATE TABLE preferences (key TEXT PRIMARY KEY, value)");
        draft.PrepareWrites();
        PreferenceKeys keys;
        for (const auto& [key, value] : values) keys.insert(key);
        draft.Write(values, keys);
    }
    if (!SyncFile(draftPath)) throw SaveFileError(std::strerror(errno), false);
    // A log that an earlier file left behind would be played into this one.
    for (const char* suffix : {"-wal", "-shm"}) std::remove((path + suffix).c_str());
    if (std::rename(draftPath.c_str(), path.c_str()) != 0) throw SaveFileError(std::strerror(errno), false);
}

PreferenceValues SaveFile::ReadAll(PreferenceKeys* nulls) const {
    PreferenceValues values;
    const Statement rows = Prepare("SELECT key, value FROM preferences");
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        std::string key = TextColumn(rows.get(), 0);
        const int type = sqlite3_column_type(rows.get(), 1);
        if (type == SQLITE_NULL && nulls) nulls->insert(key);
        PreferenceValue& value = values[std::move(key)];
        if (type == SQLITE_INTEGER) {
            value = int64_t{sqlite3_column_int64(rows.get(), 1)};
        } else {
            value = TextColumn(rows.get(), 1);
        }
    }
    Check(result);
    return values;
}

void SaveFile::Write(const PreferenceValues& values, const PreferenceKeys& changed) {
    Execute("BEGIN IMMEDIATE");
    try {
        for (const std::string& key : changed) {
            const auto found = values.find(key);
            WriteRow(key, found == values.end() ? nullptr : &found->second);
        }
        Execute("COMMIT");
    } catch (const SaveFileError&) {
        // Some failures have rolled back already, so this one's result says nothing.
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SaveFile::WriteRow(const std::string& key, const PreferenceValue* value) {
    sqlite3_stmt* statement = value ? put_.get() : erase_.get();
    BindText(statement, 1, key);
    if (const auto* number = std::get_if<int64_t>(value)) sqlite3_bind_int64(statement, 2, *number);
    if (const auto* text = std::get_if<std::string>(value)) BindText(statement, 2, *text);
    sqlite3_step(statement);
    Check(sqlite3_reset(statement));  // Gives the step's result.
}

void SaveFile::LeaveLogOnClose() { sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

void SaveFile::SyncOnClose() { Execute("PRAGMA synchronous = FULL"); }

void SaveFile::Checkpoint(const std::string& path) {
    constexpr std::chrono::milliseconds kLongestWait{5000};  // For the main thread's commits, which are short.
    SaveFile other(path, SQLITE_OPEN_READWRITE, kLongestWait);
    other.LeaveLogOnClose();
    other.Execute("PRAGMA synchronous = FULL; SELECT 1 FROM sqlite_schema");  // Reading finds the log.
    // A checkpoint that copies what it can does not wait for a lock, so it is tried again while the other holds one.
    const auto checkpoint = [&] {
        return sqlite3_wal_checkpoint_v2(other.database_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    };
    const auto giveUp = std::chrono::steady_clock::now() + kLongestWait;
    int result = checkpoint();
    while (result == SQLITE_BUSY && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(kLockPoll);
        result = checkpoint();
    }
    other.Check(result);
}

void SaveFile::CatchUp() {
    sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

std::optional<std::string> SaveFile::LogDamage(const std::string& path) {
    const std::optional<std::string> log = ReadFile(path + "-wal");
    if (!log || log->empty()) return std::nullopt;
    const WalLog::Walk walk = WalLog(*log).Check();
    if (!walk.headerFault.empty()) return "its log " + walk.headerFault;
    if (walk.framesPassedOver == 0) return std::nullopt;
    return fmt::format("frame {} of its log is damaged, so the {} sound frames after it are passed over",
                       walk.soundFrames + 1, walk.framesPassedOver);
}

void SaveFile::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means that the table is not there.
    const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw SaveFileError(sqlite3_errmsg(database_.get()), isDamage);
}

void SaveFile::Execute(const char* sql) { Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr)); }

SaveFile::Statement SaveFile::Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void SaveFile::PrepareWrites() {
    put_ = Prepare("INSERT INTO preferences (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2");
    erase_ = Prepare("DELETE FROM preferences WHERE key = ?1");
}

}  // namespace engine
