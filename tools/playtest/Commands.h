#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "playtest/Driver.h"

namespace playtest {

using Json = nlohmann::ordered_json;

/// The words of a line, up to a comment. A word that opens with a double quote may hold blanks, \" and \n.
std::vector<std::string> SplitLine(std::string_view line);

/// One use of a command: its arguments, which throw when they are missing or malformed, and its answer.
struct Call {
    const std::string& Word(size_t index) const;
    int Int(size_t index) const;
    double Number(size_t index) const;
    double NumberOr(size_t index, double otherwise) const { return index < words.size() ? Number(index) : otherwise; }
    /// "X,Y"
    engine::Vec2 Pair(size_t index) const;

    /// The value that the word names among `choices`.
    template <class T>
    T Choice(size_t index, std::initializer_list<std::pair<std::string_view, T>> choices) const {
        for (const auto& [name, value] : choices) {
            if (name == Word(index)) return value;
        }
        throw std::invalid_argument("'" + Word(index) + "' is not one of the choices");
    }

    Driver& driver;
    std::span<const std::string> words;
    Json& answer;
};

struct Command {
    /// The arguments as the manual writes them, one word for each; a command is given no more than that.
    std::string_view usage;
    void (*run)(const Call&);
};

using CommandTable = std::map<std::string, Command, std::less<>>;

// Each family of commands has a file.
void AddInputCommands(CommandTable& table);
void AddSceneCommands(CommandTable& table);
void AddGameCommands(CommandTable& table);
void AddBotCommands(CommandTable& table);
void AddMonkeyCommands(CommandTable& table);

/// Runs a command and commits what it changed. Answers {"ok":true, ...} or {"ok":false,"error":"..."}.
Json RunCommand(Driver& driver, std::span<const std::string> words);

/// To three decimals, which hides the noise of single precision.
inline double Rounded(float value) { return std::round(static_cast<double>(value) * 1000) / 1000; }

/// As one line, whatever bytes its texts hold.
std::string ToLine(const Json& value);

}  // namespace playtest
