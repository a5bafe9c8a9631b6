/*
 * Runs one playtest from the command line: either a whole scenario, which Scenario plays by
 * itself, or commands read line by line from a file or standard input. A blank line is skipped;
 * any other is split into words, handed to the one Driver and answered with a line of JSON. The
 * exit status sums up the run.
 */
#include <fstream>
#include <iostream>

#include "playtest/Scenario.h"

namespace {

enum ExitStatus { kPassed, kFailed, kCouldNotStart };

ExitStatus RunScript(playtest::Driver& driver, std::istream& script) {
    bool hasFailed = false;
    for (std::string line; std::getline(script, line);) {
        const std::vector<std::string> words = playtest::SplitLine(line);
        if (words.empty()) continue;
        playtest::Json answer;
        try {
            answer = playtest::RunCommand(driver, words);
        } catch (const engine::FatalError& fault) {
            std::cout << playtest::ToLine({{"ok", false}, {"error", fault.what()}}) << std::endl;
            throw;
        }
        hasFailed = hasFailed || answer["ok"] != true;
        std::cout << playtest::ToLine(answer) << std::endl;
    }
    // Quit stands first so that it is called even after a failed command; behind !hasFailed the &&
    // would skip it.
    return driver.Quit() && !hasFailed ? kPassed : kFailed;
}

}  // namespace

int main(int argc, char** argv) {
    // A fault during set-up gives kCouldNotStart; from the scenario's construction on, or once the
    // driver stands, it gives kFailed.
    ExitStatus onFault = kCouldNotStart;
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        const auto options = playtest::DriverOptions::Parse(arguments);
        if (options.help) {
            std::cout << *options.help;
            return kPassed;
        }
        if (options.isScenario) {
            onFault = kFailed;
            playtest::Scenario(options.script, arguments).Play();
            return kPassed;
        }
        std::ifstream file(options.script);
        if (!options.script.empty() && !file) throw std::runtime_error("cannot read " + options.script);
        playtest::Driver driver(options);
        onFault = kFailed;
        return RunScript(driver, options.script.empty() ? std::cin : file);
    } catch (const std::exception& fault) {
        std::cerr << fault.what() << '\n';
        return onFault;
    }
}
