/*
 * Reads a group and a level from text such as "300,2" and writes them back in that form. The split
 * is at the first comma, so both numbers go through `engine::ParseInt` separately.
 */
#include "data/GroupLevel.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/Strings.h"

GroupLevel GroupLevel::Parse(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) throw std::invalid_argument(fmt::format("'{}' is no group and level", text));
    return {engine::ParseInt(text.substr(0, comma)), engine::ParseInt(text.substr(comma + 1))};
}

std::optional<GroupLevel> GroupLevel::ParseCondition(std::string_view text) {
    if (text.find(',') == std::string_view::npos) return std::nullopt;
    return Parse(text);
}

std::string GroupLevel::Text() const { return fmt::format("{},{}", group, level); }
