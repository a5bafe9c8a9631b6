#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/store/SaveFile.h"

namespace engine {

/// The preference store: integers and texts by key, kept between launches. All changes of a frame are committed
/// together or not at all, and nothing damaged is overwritten before the save has been copied aside.
class Preferences : public Service<Preferences> {
public:
    enum class Outcome { Absent, Sound, Damaged };

    static constexpr std::chrono::milliseconds kSyncInterval{5000};

    /// A damaged or missing file gives way to the last good save. A folder that cannot be written, or that another
    /// copy of the game is using, or a save or log that is not a regular file, is a `FatalError`. Commits reach the
    /// file itself at most `syncInterval` apart.
    explicit Preferences(std::string folder, std::chrono::milliseconds syncInterval = kSyncInterval);
    /// Closes, unless an exception is ending a frame half way.
    ~Preferences();

    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int64_t value);
    static void SetString(std::string_view key, std::string value);
    static void DeleteAll();
    /// The keys that hold a value.
    static PreferenceKeys Keys();
    /// Asks for a sync to disk, as every commit does; it is done at most every `syncInterval` and at quit.
    static void Flush();

    /// Hands the key's value, as text, to `parse`; a NULL value is damaged without being handed on. When it is
    /// damaged in a load that can still go back to the last good save, the value stays; otherwise the key is deleted.
    static Outcome Read(std::string_view key, const std::function<void(std::string_view)>& parse);
    /// Logs `what` is wrong with a value and, the first time, copies the save aside.
    static void ReportDamage(std::string_view key, std::string_view what);
    /// For a save that the game is to begin anew although it may be damaged: logs `what` is wrong with it, copies it
    /// aside as it was found, and keeps the last good save as it is for as long as the game runs.
    static void KeepAside(std::string_view what);
    /// Says that the game begins to read its values. Until `MarkLoaded`, damage can send it back to the last good save.
    static void BeginLoad();
    /// When damage was reported in this load and there is a last good save, replaces every value by the
    /// last good ones and answers true: the game should then read them all again. Once in each load.
    static bool GoBackIfDamaged();
    /// Says that the game has read its values: from the next sync on, each one keeps them as the last good save.
    static void MarkLoaded();

    /// The frame loop's step: commits, and after a failure tries again about once a second.
    void EndFrame();
    /// Commits now. False when that failed; the changes are kept for the next try.
    bool Commit();
    /// Commits, and waits until the file itself and the last good save hold the commit. False when that failed.
    bool Sync();
    /// What a kill at this moment would leave.
    PreferenceValues Committed() const;

    /// Syncs and closes; false when the player's state did not reach the disk. Later changes stay in memory.
    bool Close();
    /// Closes without committing, as a crash would.
    void Abandon();

private:
    struct State;

    void Open();
    void RefuseOddFiles();
    void ReplaceMissingSave();
    void Set(std::string_view key, PreferenceValue value);
    bool CanGoBack();
    const PreferenceValues& LastGood();
    const std::string& Aside();
    void StartSync();
    bool FinishSync();

    std::unique_ptr<State> state_;
};

}  // namespace engine
