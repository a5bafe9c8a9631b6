#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// The components that a system serves, in the order in which they joined (from `OnEnable`, leaving in
/// `OnDisable`). Members may join and leave while it is walked; one that joins is met on the next walk.
template <class T>
class Roster {
public:
    void Add(T& member) {
        // A roster may go unwalked for hours, as the floor's does while the window is hidden.
        if (members_.size() == members_.capacity()) CloseGaps();
        members_.push_back(&member);
    }

    void Remove(T& member) {
        // A crowd often leaves last first, each from just before the one that left before it, even when others
        // joined after it; and when it stood at the back, the back shrinks with it.
        const bool isBeforeLastGap = lastGap_ > 0 && lastGap_ <= members_.size() && members_[lastGap_ - 1] == &member;
        if (!isBeforeLastGap) {
            const auto found = std::find(members_.rbegin(), members_.rend(), &member);
            if (found == members_.rend()) return;
            lastGap_ = static_cast<size_t>(members_.rend() - found);
        }
        members_[--lastGap_] = nullptr;
        hasGaps_ = true;
        while (walking_ == 0 && !members_.empty() && !members_.back()) members_.pop_back();
    }

    template <class F>
    void ForEach(F&& visit) {
        CloseGaps();
        struct Walk {
            int& depth;
            ~Walk() { --depth; }
        } walk{++walking_};
        for (size_t i = 0, count = members_.size(); i < count; ++i) {
            if (members_[i]) visit(*members_[i]);
        }
    }

private:
    void CloseGaps() {
        if (!hasGaps_ || walking_ > 0) return;
        std::erase(members_, nullptr);
        hasGaps_ = false;
    }

    std::vector<T*> members_;
    /// Where the last member to leave stood.
    size_t lastGap_ = 0;
    int walking_ = 0;
    bool hasGaps_ = false;
};

}  // namespace engine
