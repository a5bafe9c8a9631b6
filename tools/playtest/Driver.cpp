/*
 * Sets up a game in a save folder, starts it and plays it frame by frame. The constructor settles
 * the folder first, writes the preferences into it next and starts the game last, since the game
 * gets that same folder. Wait, Until and Restart all come down to Frames, so playFrame sees each
 * frame played.
 */
#include "playtest/Driver.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Fault.h"
#include "engine/platform/Snapshot.h"
#include "engine/scene/World.h"
#include "engine/store/Preferences.h"

namespace playtest {
namespace {

// Simulated seconds, which Until turns into a number of frames, so a slow machine gets no less of
// a chance.
constexpr double kLongestStartSeconds = 60;

void WritePrefs(const DriverOptions& options) {
    engine::Preferences store(options.config.saveFolder);
    for (const auto& [key, value] : options.prefs) {
        const auto* text = std::get_if<std::string>(&value);
        text ? store.SetString(key, *text) : store.SetInt(key, std::get<int64_t>(value));
    }
    if (!store.Close()) throw engine::FatalError("cannot write the preferences");
}

}  // namespace

class Driver::TemporaryFolder {
public:
    // mkdtemp overwrites the X's of `path` in place, so `path` is the real folder's name from here
    // on.
    TemporaryFolder() {
        if (!mkdtemp(path.data())) throw engine::FatalError("cannot make " + path);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // The overload with an error code does not throw on a failed removal, as suits a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
};

Driver::Driver(DriverOptions options) : options_(std::move(options)), snapshot_(std::make_unique<engine::Snapshot>()) {
    if (options_.config.saveFolder.empty()) {
        temporarySave_ = std::make_unique<TemporaryFolder>();
        options_.config.saveFolder = temporarySave_->path;
    }
    if (!options_.prefs.empty()) WritePrefs(options_);
    Start();
}

// Members go in reverse order, so the game is gone before its temporary folder is removed.
Driver::~Driver() = default;

void Driver::Frames(int64_t count) {
    for (engine::App& app = GetGame().App(); count > 0; --count) {
        // Checked before each frame: the frame in which the player quits is played out, and the
        // next one throws.
        if (app.WantsToQuit()) throw std::runtime_error("the game has quit");
        playFrame(app);
    }
}

void Driver::Restart(double secondsLater, bool crash) {
    options_.config.simulatedStart = engine::Clock::Now() + SpanOf(secondsLater);
    if (crash) GetGame().Crash();
    // A crash skips Quit, and so its save. A failed save is reported only after Start, which
    // leaves the driver with a running game.
    const bool isSaved = crash || Quit();
    Start();
    if (!isSaved) throw std::runtime_error("the game could not save as it quit");
}

bool Driver::Quit() { return GetGame().Quit(); }

int Driver::Shot(const std::string& file) { return snapshot_->Save(GetGame().App(), file); }

void Driver::Start() {
    game_.emplace(options_.config, options_.launch);
    if (!Until(kLongestStartSeconds, [] { return engine::World::Get().SceneName() == "Main"; }))
        throw engine::FatalError("the game did not reach its main scene");
}

engine::TimeSpan SpanOf(double seconds) {
    return std::chrono::round<engine::TimeSpan>(std::chrono::duration<double>(seconds));
}

}  // namespace playtest
