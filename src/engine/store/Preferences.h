#pragma once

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
    enum class Outcome { Absent, Sound, Recovered, Lost };

    /// A damaged file gives way to the last good save. A folder that cannot be written, or that another copy of the
    /// game is using, is a `FatalError`.
    explicit Preferences(std::string folder);
    /// Closes, unless an exception is ending a frame half way.
    ~Preferences();

    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int64_t value);
    static void SetString(std::string_view key, std::string value);
    static void DeleteAll();
    /// Asks for a sync to disk, which is done at most every five seconds and at quit.
    static void Flush();

    /// Hands the key's value, as text, to `parse`. If that throws, it gets the last good save's value instead, which
    /// is then stored; failing that too, the key is deleted.
    static Outcome Read(std::string_view key, const std::function<void(std::string_view)>& parse);
    /// Logs `what` is wrong with a value and, the first time, copies the save aside.
    static void ReportDamage(std::string_view key, std::string_view what);
    /// Says that the game has read its values. Unless some were damaged, the next commit becomes the last good save.
    static void MarkLoaded();

    /// The frame loop's step: commits, and after a failure tries again about once a second.
    void EndFrame();
    /// Commits now. False when that failed; the changes are kept for the next try.
    bool Commit();
    /// What a kill at this moment would leave.
    PreferenceValues Committed() const;

    /// Commits and syncs; false when the player's state did not reach the disk. Later changes stay in memory.
    bool Close();
    /// Closes without committing, as a crash would.
    void Abandon();

private:
    struct State;

    void Open();
    void Set(std::string_view key, PreferenceValue value);
    const PreferenceValues& LastGood();
    void KeepAsLastGood();
    void SyncWhenDue();

    std::unique_ptr<State> state_;
};

}  // namespace engine
