#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/Options.h"

namespace playtest {

/// How a playtest is set up. Without a save folder it gets a temporary one.
struct DriverOptions : Options {
    /// From command-line arguments, without the program's name. Throws when they are wrong.
    static DriverOptions Parse(std::vector<std::string> arguments);

    /// Written into the preference store before the first start.
    std::map<std::string, std::variant<int64_t, std::string>> prefs;

    // For the program alone.
    std::string script;
    bool isScenario = false;
    std::optional<std::string> help;
};

}  // namespace playtest
