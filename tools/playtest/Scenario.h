#pragma once

#include "engine/core/Fault.h"
#include "playtest/Commands.h"

namespace playtest {

/// A script with expectations, which plays one game from a fresh save. docs/playtest.md describes the lines.
class Scenario {
public:
    /// Reads the file and those that it includes. `arguments`, as the command line gives them, hold over its `options`.
    explicit Scenario(const std::string& file, const std::vector<std::string>& arguments = {});

    /// Throws `engine::FatalError`, with file and line, at the first thing that is not as expected. With `seeds`, plays
    /// the whole script once for each, from a fresh save, and names the seed that went wrong.
    void Play();

private:
    using Words = std::span<const std::string>;

    struct Line {
        std::vector<std::string> words;
        engine::Source source;
    };

    struct ExpectedError {
        std::string text;
        engine::Source source;
        bool wasLogged = false;
    };

    void Read(const std::string& file, const engine::Source& wantedAt, int depth);
    void PlayOnce(const std::vector<std::string>& arguments);
    void Run(Driver& driver, Words words);
    void RunOrThrow(Driver& driver, Words words);
    void Await(Driver& driver, Words words);
    std::string FilledIn(std::string_view word) const;
    void CheckLog(const engine::Source& source);

    std::string file_;
    std::vector<std::string> arguments_;
    std::vector<int> seeds_;
    decltype(DriverOptions::prefs) prefs_;
    std::vector<Line> lines_;
    std::vector<ExpectedError> expectedErrors_;

    engine::log::Recorder log_{SIZE_MAX};
    Json answer_;
    std::map<std::string, std::string> remembered_;
};

}  // namespace playtest
