#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "playtest/DriverOptions.h"

namespace engine {
class Snapshot;
}

namespace playtest {

/// Runs the real game without a window, on a simulated clock. Frames pass only when it is asked for them.
class Driver {
public:
    /// Starts the game and plays the first frame of "Main". Throws `engine::FatalError` when it cannot.
    explicit Driver(DriverOptions options = DriverOptions::Parse({}));
    ~Driver();

    /// Throws once the player has quit the game.
    void Frames(int64_t count);
    void Wait(double seconds) { Frames(engine::FramesIn(seconds)); }

    /// Runs frames until `condition` holds; answers the seconds that took, or nothing when they ran out.
    template <class F>
    std::optional<double> Until(double seconds, F&& condition) {
        for (int64_t frame = 0, limit = engine::FramesIn(seconds);; ++frame, Frames(1)) {
            if (condition()) return static_cast<double>(frame) / engine::kFramesPerSecond;
            if (frame >= limit) return std::nullopt;
        }
    }

    /// Ends the game, moves the clock and starts it again.
    void Restart(double secondsLater, bool crash = false);
    /// False when the last save failed.
    bool Quit();
    /// Draws the frame to a PNG; answers the number of draw calls.
    int Shot(const std::string& file);

    Game& GetGame() { return game_.value(); }
    engine::log::Recorder& Log() { return log_; }

    /// What every frame goes through; the benchmarks put their stopwatch here.
    std::function<void(engine::App&)> playFrame = &engine::App::Tick;

private:
    class TemporaryFolder;

    void Start();

    DriverOptions options_;
    engine::log::Recorder log_;
    std::unique_ptr<TemporaryFolder> temporarySave_;
    std::optional<Game> game_;
    std::unique_ptr<engine::Snapshot> snapshot_;
};

engine::TimeSpan SpanOf(double seconds);

}  // namespace playtest
