#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A group and a level, written "300,2": the text of a level change, a decoration condition and a main task's goal.
struct GroupLevel {
    int group = 0;
    int level = 0;

    /// Throws `std::invalid_argument` for anything but two numbers joined by a comma. Allocates nothing.
    static GroupLevel Parse(std::string_view text);
    /// The same, with nothing for a text without a comma: "-1" stands for no condition.
    static std::optional<GroupLevel> ParseCondition(std::string_view text);

    std::string Text() const;
    bool operator==(const GroupLevel&) const = default;
};
