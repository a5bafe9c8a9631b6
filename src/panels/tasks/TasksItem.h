#pragma once

#include <optional>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

struct Achieve;
struct DailyTasks;

namespace engine {
class Button;
class Image;
class Text;
struct Picture;
}  // namespace engine

namespace Varnik {
class ImageText;
class Multilingual;
}  // namespace Varnik

/// A row of the task window: one daily task, or the current tier of one achievement.
/// Attributes: dailyIcons by `TargetType`, achieveIcons by `TaskType`.
class TasksItem : public engine::Component {
public:
    void SetData(const DailyTasks& task);
    void SetData(const ::Achieve& tier);
    void GetRewardClick();
    /// A row whose reward has just been claimed keeps the place where it was tapped while the amount rises over it,
    /// rather than leave the amount on the figures of the row that would move up into it. Its list calls this once it
    /// has put its rows in order.
    void KeepClaimedPlace();
    /// When a claimed row gives up its place, for its list to put the rows in order again.
    engine::Event<> onPlaceFreed;

    /// The row shown is one of these.
    const DailyTasks* DailyTask = nullptr;
    const ::Achieve* Achieve = nullptr;

private:
    enum class Stage { Unfinished, Claimable, Claimed };

    void Describe(engine::Fields& fields) override;
    void Awake() override;

    Stage CurrentStage() const;
    void ShowIcon(const std::vector<const engine::Picture*>& icons, size_t kind);
    void ShowProgress(std::string_view text, float fill);
    void ClaimDailyTask(const DailyTasks& task);
    void ClaimAchievement(int group);
    engine::Routine FreeClaimedPlace();

    engine::Ref<Varnik::Multilingual> Description;
    engine::Ref<Varnik::ImageText> Reward;
    engine::Ref<engine::Image> ProgressImg;
    engine::Ref<engine::Text> ProgressTxt;
    engine::Ref<engine::Button> GetReward, UnFinish;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Node> claimedMark;
    std::vector<const engine::Picture*> dailyIcons, achieveIcons;
    /// Where it was when its reward was claimed, while the amount rises.
    std::optional<size_t> claimedPlace;
};
