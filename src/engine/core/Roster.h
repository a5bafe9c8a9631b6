#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// The components that a system serves, in the order in which they joined (from `OnEnable`, leaving in
/// `OnDisable`). Members may join and leave while it is walked; one that joins is met on the next walk.
template <class T>
class Roster {
public:
    void Add(T& member) { members_.push_back(&member); }

    void Remove(T& member) {
        const auto found = std::find(members_.rbegin(), members_.rend(), &member);
        if (found == members_.rend()) return;
        *found = nullptr;
        hasGaps_ = true;
    }

    template <class F>
    void ForEach(F&& visit) {
        if (hasGaps_ && walking_ == 0) {
            std::erase(members_, nullptr);
            hasGaps_ = false;
        }
        struct Walk {
            int& depth;
            ~Walk() { --depth; }
        } walk{++walking_};
        for (size_t i = 0, count = members_.size(); i < count; ++i) {
            if (members_[i]) visit(*members_[i]);
        }
    }

private:
    std::vector<T*> members_;
    int walking_ = 0;
    bool hasGaps_ = false;
};

}  // namespace engine
