#pragma once

#include <optional>

#include "engine/App.h"
#include "host/StandInHost.h"
#include "shell/startup/Launch.h"

/// One launch of the whole game. Whoever makes it runs its frames: `main` in a window, the playtest driver without.
class Game {
public:
    /// Runs the start-up as far as the loading scene. Throws `engine::FatalError` when the game cannot start.
    explicit Game(const engine::AppConfig& config, LaunchOptions options = {});

    engine::App& App() { return app_; }
    StandInHost& Host() { return host_; }

    /// Ends the game as a player would; false when the last save failed.
    bool Quit();
    /// Ends the game with no quit handling, so that only what was committed survives.
    void Crash();

private:
    Launch launch_;
    StandInHost host_;
    engine::App app_;
};
