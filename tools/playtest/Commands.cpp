/*
 * Turns a line of text into words, the words into a command with its arguments, and the command's
 * outcome into a JSON answer. RunCommand looks the first word up in a table that is built once,
 * and hands the rest to the command as a Call, whose readers throw on bad input. Those throws
 * become error answers, except for a fatal error, which goes on to the caller.
 */
#include "playtest/Commands.h"

#include <charconv>

#include "engine/core/Fault.h"
#include "engine/core/Strings.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Layout.h"

namespace playtest {
namespace {

const Command& FindCommand(const std::string& name) {
    // Built at the first lookup and kept for good, so the reference returned stays valid.
    static const CommandTable table = [] {
        CommandTable all;
        AddInputCommands(all);
        AddSceneCommands(all);
        AddGameCommands(all);
        AddBotCommands(all);
        AddMonkeyCommands(all);
        return all;
    }();
    const auto found = table.find(name);
    if (found == table.end()) throw std::runtime_error("there is no command '" + name + "'");
    return found->second;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

std::vector<std::string> SplitLine(std::string_view line) {
    std::vector<std::string> words;
    for (size_t at = 0; at < line.size() && line[at] != '#'; ++at) {
        if (IsBlank(line[at])) continue;
        std::string& word = words.emplace_back();
        if (line[at] == '"') {
            for (++at; at < line.size() && line[at] != '"'; ++at) {
                const bool isEscaped = line[at] == '\\' && at + 1 < line.size();
                at += isEscaped;
                // After a backslash, `n` gives a line break and any other character gives itself,
                // so an escaped quote does not close the word.
                word += isEscaped && line[at] == 'n' ? '\n' : line[at];
            }
            ++at;
        }
        // Also takes what follows a closing quote without a blank: "a b"c is the one word `a bc`.
        // A # inside a word does not start a comment, so `a#1` stays whole while `a #1` is just
        // `a`.
        for (; at < line.size() && !IsBlank(line[at]); ++at) word += line[at];
    }
    return words;
}

const std::string& Call::Word(size_t index) const {
    if (index >= words.size()) throw std::invalid_argument("an argument is missing");
    return words[index];
}

int Call::Int(size_t index) const { return engine::ParseInt(Word(index)); }

double Call::Number(size_t index) const {
    constexpr double kLargest = 1e10;  // Keeps seconds within the calendar.
    const std::string& word = Word(index);
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // from_chars stops at the first character it cannot use, so `5s` is refused by its end. The
    // negated comparison also refuses NaN, which `> kLargest` would let through.
    if (error != std::errc{} || end != word.data() + word.size() || !(std::abs(number) <= kLargest))
        throw std::invalid_argument("'" + word + "' is not a usable number");
    return number;
}

engine::Vec2 Call::Pair(size_t index) const {
    const std::vector<std::string> halves = engine::Split(Word(index));
    if (halves.size() != 2) throw std::invalid_argument("'" + Word(index) + "' is not X,Y");
    return {engine::ParseFloat(halves[0]), engine::ParseFloat(halves[1])};
}

Json RunCommand(Driver& driver, std::span<const std::string> words) {
    Json answer{{"ok", true}};
    const Command* command = nullptr;
    try {
        if (words.empty()) throw std::runtime_error("a command is missing");
        command = &FindCommand(words[0]);
        // A usage of two words takes at most two arguments, unless it ends with "...". Too few are
        // noticed only when the command reads a missing one.
        if (words.size() - 1 > engine::Words(command->usage).size() && !command->usage.ends_with("..."))
            throw std::invalid_argument("too many arguments");
        command->run({driver, words.subspan(1), answer});
    } catch (const engine::FatalError&) {
        throw;
    } catch (const std::invalid_argument& fault) {
        // Replaces the whole answer, including fields that the command had already filled in. An
        // empty line and an unknown name throw runtime_error instead, because `command` is still
        // null then and this handler reads it.
        answer = {{"ok", false}, {"error", fmt::format("{} ({} {})", fault.what(), words[0], command->usage)}};
    } catch (const std::exception& fault) {
        answer = {{"ok", false}, {"error", fault.what()}};
    }
    // Reached after failures too, since a command may have changed something before it threw.
    engine::Layout::Settle();
    engine::Preferences::Get().Commit();
    return answer;
}

// By default `dump` throws on text that is not valid UTF-8; here the bad bytes are replaced.
std::string ToLine(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace playtest
