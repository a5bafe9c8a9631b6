#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace Varnik {
class RedDotNode;
}

/// Knows the badges on list entries, and the rule that decides each kind.
class RedDotSystem : public engine::Component {
public:
    enum class RedDot { Hair, Adorn, Employee, Task, Achieve, DailyTasks, MainTask, Customer, advertise };

    static inline engine::Ref<RedDotSystem> Instance;

    void AddRedDot(Varnik::RedDotNode& badge);
    const std::vector<engine::Ref<Varnik::RedDotNode>>& GetRedDots() {
        Settle();
        return redDots;
    }
    /// Those of one kind, in the order in which they came: the HUD asks after each kind every frame.
    const std::vector<engine::Ref<Varnik::RedDotNode>>& GetRedDots(RedDot kind) {
        Settle();
        return ofKind_[static_cast<size_t>(kind)];
    }
    /// Lets go of a badge that is being destroyed. The lists drop it at the next look, together with every other
    /// badge let go of meanwhile: a window of thousands of entries that closes would otherwise search the lists once
    /// for each of them.
    void Forget(Varnik::RedDotNode& badge);

    static void ShowHair(Varnik::RedDotNode& badge, int hairGroup);
    static void ShowAdron(Varnik::RedDotNode& badge, int adornGroup);
    static void ShowEmployee(Varnik::RedDotNode& badge, int employeeGroup);
    static void ShowCustomer(Varnik::RedDotNode& badge, int group);
    /// `witch` is 0 for the daily tasks and 1 for the achievements.
    static void ShowTask(Varnik::RedDotNode& badge, int witch);

    static bool CanClaimDailyTask();
    static bool CanClaimAchievement();

private:
    void Awake() override { Instance = this; }
    /// Drops from the lists the badges let go of since the last look, and those destroyed without a word.
    void Settle();

    std::vector<engine::Ref<Varnik::RedDotNode>> redDots;
    std::array<std::vector<engine::Ref<Varnik::RedDotNode>>, static_cast<size_t>(RedDot::advertise) + 1> ofKind_;
    /// How many badges still in the lists have been let go of.
    size_t forgotten_ = 0;
};
