/*
 * Turns command-line arguments into the options a Driver starts from. CLI11 fills the struct and
 * two local variables, the start time and the list of preference files, which are turned into
 * settings once parsing is over.
 */
#include "playtest/DriverOptions.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/platform/Folders.h"
#include "engine/time/DateText.h"

namespace playtest {
namespace {

void ReadPrefs(const std::string& file, DriverOptions& options) {
    // Broken JSON gives a discarded value here instead of an exception; that is no object, so it
    // ends in the error below.
    const auto prefs = nlohmann::ordered_json::parse(engine::ReadFile(file).value_or(""), nullptr, false);
    if (!prefs.is_object()) throw std::invalid_argument(file + " does not hold a JSON object");
    for (const auto& [key, value] : prefs.items()) {
        // 5 is kept as a number, while 1.5 and true become the texts "1.5" and "true".
        if (value.is_number_integer()) {
            options.prefs[key] = value.get<int64_t>();
        } else {  // A saved record may be written out as JSON, in place of a text full of escapes.
            options.prefs[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
}

}  // namespace

DriverOptions DriverOptions::Parse(std::vector<std::string> arguments) {
    DriverOptions options;
    std::string now = "2026-01-05T10:00:00";
    std::vector<std::string> prefsFiles;

    CLI::App parser("Plays Corner Barbershop without a window; docs/playtest.md lists the commands.", "playtest");
    // Applies only to options added after it, so it has to come before AddTo.
    parser.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    options.AddTo(parser);
    // Each --prefs takes one file, so a script's name after it is not swallowed, and take_all
    // keeps every file where the default would keep the last.
    parser.add_option("--prefs", prefsFiles, "A JSON object to put into the preference store before the first start")
        ->allow_extra_args(false)
        ->take_all()
        ->check(CLI::ExistingFile);
    parser
        .add_option("--tables", options.launch.tablesFolder, "A folder of tables to read in place of the shipped ones")
        ->check(CLI::ExistingDirectory);
    parser.add_option("--now", now, "The local time at the start")->capture_default_str();
    parser.add_flag("--scenario", options.isScenario, "The script has expectations");
    parser.add_option("script", options.script, "The commands; by default, standard input");
    try {
        // CLI11 takes a vector of arguments in reverse order.
        parser.parse(std::vector(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::CallForHelp&) {
        options.help = parser.help();
    }

    options.config.assetsFolder = engine::ShippedFolder("assets");
    options.config.simulatedStart = engine::ParseDateTime(now);
    // In the order given, so a later file wins where two set the same key.
    for (const std::string& file : prefsFiles) ReadPrefs(file, options);
    return options;
}

}  // namespace playtest
