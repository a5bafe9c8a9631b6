#pragma once

#include <string_view>

/// Lists, once and in stored order, the members that JSON reading and writing see. Each goes by its own name.
#define JSON_MEMBERS(...)                                     \
    template <class Visitor>                                  \
    void VisitMembers(Visitor&& visit) {                      \
        ::json::VisitNamed(visit, #__VA_ARGS__, __VA_ARGS__); \
    }

namespace json {

/// Calls `visit(name, member)` for each member, `names` being "First, Second, Third".
template <class Visitor, class... Members>
void VisitNamed(Visitor& visit, std::string_view names, Members&... members) {
    const auto nextName = [&names] {
        names.remove_prefix(names.find_first_not_of(", "));
        const std::string_view name = names.substr(0, names.find(','));
        names.remove_prefix(name.size());
        return name;
    };
    (visit(nextName(), members), ...);
}

}  // namespace json
