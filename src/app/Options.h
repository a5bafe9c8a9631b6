#pragma once

#include <optional>
#include <string>

#include "engine/App.h"
#include "shell/startup/Launch.h"

namespace CLI {
class App;
}

/// The command-line options of the game, which the playtest driver has too.
struct Options {
    /// Lets `parser` fill in this object.
    void AddTo(CLI::App& parser);

    /// Its save folder is empty unless one was given, and what else was not given keeps the value it has here.
    engine::AppConfig config;
    LaunchOptions launch;
    std::optional<engine::Vec2> size;
};
