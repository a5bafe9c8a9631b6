/*
 * Reads a script once, sorting its lines into settings and steps, and then plays the steps in
 * order, once or once for each seed. A step has its remembered names filled in, runs, and is
 * followed by a look at the log for errors that nobody expected. Commands leave their result in
 * `answer_`, which later "expect" and "remember" lines read, so the order of the steps matters. A
 * fault inside a step is rethrown with the file and line of that step.
 */
#include "playtest/Scenario.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "playtest/Expectation.h"

namespace playtest {
namespace {

constexpr int kDeepestInclude = 8;
constexpr int kFramesBetweenLooks = 6;

// Made absolute first because a bare "a.txt" has an empty parent, and its includes would then be
// looked for at the root of the disk.
std::string FolderOf(const std::string& file) { return std::filesystem::absolute(file).parent_path(); }

/// Gives whatever `step` throws the place in the file.
template <class F>
void At(const engine::Source& source, F&& step) {
    try {
        step();
    } catch (const std::exception& fault) {
        source.Fail(fault.what());
    }
}

}  // namespace

Scenario::Scenario(const std::string& file, const std::vector<std::string>& arguments) : file_(file) {
    Read(file, {file, 1}, 0);
    // Of an option given twice the last holds.
    arguments_.insert(arguments_.end(), arguments.begin(), arguments.end());
}

// `wantedAt` is the line that asked for the file, so a missing include is reported there. Included
// lines land in place, ahead of the rest of the including file. The script itself has depth 0 and
// depth 8 still passes, so a file that includes itself fails at depth 9.
void Scenario::Read(const std::string& file, const engine::Source& wantedAt, int depth) {
    const std::optional<std::string> content = engine::ReadFile(file);
    if (!content) wantedAt.Fail("cannot read " + file);
    if (depth > kDeepestInclude) wantedAt.Fail("the includes go round in a circle");

    engine::Source source{file, 0};
    for (const std::string& text : engine::Split(*content, "\n")) {
        ++source.line;
        std::vector<std::string> words = SplitLine(text);
        if (words.empty()) continue;
        if (words[0] == "include" && words.size() == 2) {
            Read(FolderOf(file) + "/" + words[1], source, depth + 1);
        } else if (words[0] == "options") {
            for (size_t i = 1; i < words.size(); ++i) {
                // Paths count from the folder of the script that names them, not from where the
                // tool was started; an absolute path stays as it is.
                const bool isPath = words[i - 1] == "--prefs" || words[i - 1] == "--tables";
                arguments_.push_back(isPath ? (std::filesystem::path(FolderOf(file)) / words[i]).string() : words[i]);
            }
        } else if (words[0] == "seeds" && words.size() > 1) {
            for (size_t i = 1; i < words.size(); ++i) At(source, [&] { seeds_.push_back(engine::ParseInt(words[i])); });
        } else if (words[0] == "pref" && words.size() == 3) {
            // A later line for the same key replaces an earlier one, so a script can change a pref
            // after including the file that set it.
            prefs_[words[1]] = words[2];
        } else if (words[0] == "pref-int" && words.size() == 3) {
            At(source, [&] { prefs_[words[1]] = engine::ParseInt(words[2]); });
        } else if (words[0] == "expect-error" && words.size() == 2) {
            expectedErrors_.push_back({words[1], source});
        } else {
            // A setting with the wrong number of words, such as "pref volume", also lands here and
            // is run as a command during play.
            lines_.push_back({std::move(words), source});
        }
    }
}

void Scenario::Play() {
    if (seeds_.empty()) return PlayOnce(arguments_);
    for (const int seed : seeds_) {
        std::vector<std::string> arguments = arguments_;
        // Put last, so that it wins over a "--seed" among the script's options or on the command
        // line.
        arguments.insert(arguments.end(), {"--seed", std::to_string(seed)});
        try {
            PlayOnce(arguments);
        } catch (const engine::FatalError& fault) {
            throw engine::FatalError(fmt::format("with seed {}: {}", seed, fault.what()));
        }
    }
}

void Scenario::PlayOnce(const std::vector<std::string>& arguments) {
    // What one seed's play remembered, answered or logged must not satisfy the expectations of the
    // next.
    answer_ = {};
    remembered_.clear();
    for (ExpectedError& error : expectedErrors_) error.wasLogged = false;
    engine::Source source{file_, 1};
    // Built inside At, so that bad options are reported with a place, but declared outside because
    // the steps below need it to live on.
    std::optional<Driver> driver;
    At(source, [&] {
        DriverOptions options = DriverOptions::Parse(arguments);
        // The script's own prefs replace those of the same key that the options brought in.
        for (const auto& [key, value] : prefs_) options.prefs[key] = value;
        driver.emplace(std::move(options));
    });
    CheckLog(source);

    for (const Line& line : lines_) {
        source = line.source;
        At(source, [&] {
            std::vector<std::string> words;
            // Filled in once per line, before it runs, so the turns of a "repeat" all see the same
            // values. The stored words stay untouched for the next seed.
            for (const std::string& word : line.words) words.push_back(FilledIn(word));
            Run(*driver, words);
        });
        CheckLog(source);
    }

    if (!driver->Quit()) source.Fail("the game could not save as it quit");
    CheckLog(source);
    // Waits until after the quit, so that an expected error may also come while the game saves.
    for (const ExpectedError& error : expectedErrors_) {
        if (!error.wasLogged) error.source.Fail("no such error was logged");
    }
}

// Needs at least one word: Read drops empty lines, and "repeat" insists on a command after its
// count. "repeat 2 repeat 3 tap Close" taps six times; a count of zero or less runs nothing.
void Scenario::Run(Driver& driver, Words words) {
    const std::string& verb = words[0];
    const Words rest = words.subspan(1);
    if (verb == "expect") {
        if (const auto wrong = CheckExpectation(answer_, rest)) throw std::runtime_error(*wrong);
    } else if (verb == "remember" && rest.size() == 2) {
        const Json value = ValueAt(answer_, rest[1]);
        if (value.is_null()) throw std::runtime_error(rest[1] + " is missing from " + ToLine(answer_));
        remembered_[rest[0]] = AsWord(value);
    } else if (verb == "fails") {
        // The failed answer is kept, so that an "expect" after it can check the error.
        answer_ = RunCommand(driver, rest);
        if (answer_["ok"] == true) throw std::runtime_error("the command did not fail");
    } else if (verb == "repeat" && rest.size() > 1) {
        for (int left = engine::ParseInt(rest[0]); left > 0; --left) Run(driver, rest.subspan(1));
    } else if (verb == "await" && !rest.empty()) {
        Await(driver, rest);
    } else {
        RunOrThrow(driver, words);
    }
}

void Scenario::RunOrThrow(Driver& driver, Words words) {
    answer_ = RunCommand(driver, words);
    if (answer_["ok"] != true) throw std::runtime_error(AsWord(answer_["error"]));
}

void Scenario::Await(Driver& driver, Words words) {
    // A word must be just a colon to divide the line, so a target such as "Row:2" is left whole.
    const auto colon = std::ranges::find(words, ":");
    if (colon == words.end() || colon == words.begin())
        throw std::invalid_argument("write await SECONDS COMMAND : EXPECTATION");
    // Looks before it waits, so even 0 seconds gives one look. If the time comes to 10 frames,
    // `left` runs 10, 4, -2 and the looks fall after 0, 6 and 12 frames. A failing command does
    // not end the wait by itself; the expectation decides.
    for (int64_t left = engine::FramesIn(engine::ParseFloat(words[0]));; left -= kFramesBetweenLooks) {
        answer_ = RunCommand(driver, {words.begin() + 1, colon});
        const auto wrong = CheckExpectation(answer_, {colon + 1, words.end()});
        if (!wrong) return;
        if (left <= 0) throw std::runtime_error(fmt::format("after {} s, {}", words[0], *wrong));
        driver.Frames(kFramesBetweenLooks);
    }
}

// A name runs from the dollar to the first character that is no letter or digit. With n = 3 and m
// = 4, "a$n-$m" gives "a3-4". The recursion covers just the rest of the word, so a dollar inside a
// remembered value is not filled in again.
std::string Scenario::FilledIn(std::string_view word) const {
    const size_t dollar = word.find('$');
    if (dollar == std::string_view::npos) return std::string(word);
    size_t end = dollar + 1;
    while (end < word.size() && std::isalnum(static_cast<unsigned char>(word[end]))) ++end;
    const auto value = remembered_.find(std::string(word.substr(dollar + 1, end - dollar - 1)));
    if (value == remembered_.end()) throw std::runtime_error(fmt::format("nothing is remembered for {}", word));
    return fmt::format("{}{}{}", word.substr(0, dollar), value->second, FilledIn(word.substr(end)));
}

void Scenario::CheckLog(const engine::Source& source) {
    for (const engine::log::Line& line : log_.Take()) {
        if (line.level != engine::log::Level::Error) continue;
        bool isExpected = false;
        for (ExpectedError& error : expectedErrors_) {
            // Does not stop at the first match: one logged line may fulfil several expected
            // errors, and one expected error covers any number of lines that contain its text.
            if (line.text.find(error.text) != std::string::npos) isExpected = error.wasLogged = true;
        }
        if (!isExpected) source.Fail("the game logged an error: " + line.text);
    }
}

}  // namespace playtest
