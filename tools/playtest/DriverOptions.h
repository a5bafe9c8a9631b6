#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/App.h"
#include "shell/startup/Launch.h"

namespace playtest {

/// How a playtest is set up.
struct DriverOptions {
    /// From command-line arguments, without the program's name. Throws when they are wrong.
    static DriverOptions Parse(std::vector<std::string> arguments);

    /// An empty `saveFolder` stands for a temporary one.
    engine::AppConfig config;
    LaunchOptions launch;
    /// Written into the preference store before the first start.
    std::map<std::string, std::variant<int64_t, std::string>> prefs;

    // For the program alone.
    std::string script;
    bool isScenario = false;
    std::optional<std::string> help;
};

}  // namespace playtest
