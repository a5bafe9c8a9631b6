#pragma once

#include <set>
#include <string>

#include "data/SystemLanguage.h"
#include "playtest/Driver.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

/// Reads what the game shows in all nine languages, and notes every text that a player could not read.
///
/// The game is in Simplified Chinese between readings, so whatever is filled then and fails to follow a change of
/// language is found as Chinese in the next one.
class Proofreader {
public:
    /// What is on the floor or drifts across the screen may be partly out of view.
    enum class Place { OnScreen, Anywhere };

    explicit Proofreader(playtest::Driver& game);

    /// Reads the texts below `root`, of which there must be some.
    void Read(engine::Node& root, Place place = Place::OnScreen);
    /// One line for each fault; empty when there was none.
    std::string Report() const;

private:
    void Check(engine::Text& text, SystemLanguage language);
    void CheckWording(const engine::Text& text, SystemLanguage language);
    void CheckPlace(const engine::Node& node, const std::string& words);
    void Note(std::string_view fault, const engine::Node& node, const std::string& words);

    playtest::Driver& game_;
    std::set<char32_t> traditionalLetters_;
    std::set<std::string> faults_;
};
