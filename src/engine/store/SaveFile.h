#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PreferenceValue = std::variant<int64_t, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;

struct SaveFileError : std::runtime_error {
    SaveFileError(const std::string& message, bool isDamage) : std::runtime_error(message), isDamage(isDamage) {}

    /// The content is at fault, not the disk or the permissions.
    bool isDamage;
};

/// One SQLite file with a row for each key. Every failure is a `SaveFileError`.
class SaveFile {
public:
    enum class Mode { Read, Write };

    /// Opens a file that must be a whole, sound save. One that is not is left exactly as it was.
    SaveFile(const std::string& path, Mode mode);

    /// Puts a save holding `values` at `path`, on disk before it returns. A kill leaves the old file or the new one.
    static void Create(const std::string& path, const PreferenceValues& values);

    /// Every value. One that is NULL, which the game never writes, reads as empty and its key goes into `nulls`.
    PreferenceValues ReadAll(PreferenceKeys* nulls = nullptr) const;

    /// Stores the `changed` keys in one transaction, deleting those that `values` lacks.
    void Write(const PreferenceValues& values, const PreferenceKeys& changed);

    /// Closing will leave the log as it is, as a crash would.
    void LeaveLogOnClose();

    /// Copies the log of the save at `path` into the file, both synced to disk, so that the file alone holds every
    /// commit. It has a connection of its own, so it is safe from any thread while this one commits.
    static void Checkpoint(const std::string& path);
    /// Copies into the file, unsynced, what was committed since the last checkpoint, which lets the next commit begin
    /// the log again. Without it the log would grow as long as the game runs, as commits go on during every checkpoint.
    /// A failure leaves the log as it was, for the next checkpoint.
    void CatchUp();
    /// Has closing sync what it copies from the log into the file, as commits are not synced.
    void SyncOnClose();

    /// What is wrong with the log of the save at `path`, when commits written to it would be passed over: a header
    /// that does not check, or a damaged frame with sound ones after it. A log cut short by a crash is no damage.
    static std::optional<std::string> LogDamage(const std::string& path);

private:
    struct Release {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    /// A frame can spare a few milliseconds for a lock that the other thread holds.
    static constexpr std::chrono::milliseconds kFrameWait{100};

    /// Waits up to `longestWait` for a lock before anything is read.
    SaveFile(const std::string& path, int openFlags, std::chrono::milliseconds longestWait);

    void Check(int result) const;
    void Execute(const char* sql);
    Statement Prepare(const char* sql) const;
    void PrepareWrites();
    void WriteRow(const std::string& key, const PreferenceValue* value);

    std::unique_ptr<sqlite3, Release> database_;
    Statement put_;
    Statement erase_;
};

}  // namespace engine
