#pragma once

#include "data/Codes.h"
#include "shell/windows/Windows.h"

struct MainTask;

namespace Varnik {
class ImageText;
class Multilingual;
}  // namespace Varnik

/// Shows the current main task, and pays its reward or leads to where it can be done.
class MainTaskPanel : public Varnik::Windows {
public:
    using TaskType = MainTaskType;

    void OnGetClick();
    void OnLinkClick();

private:
    void Init() override;
    void UpdateUI() override;
    void ShowLineEnded(bool hasEnded);
    void Claim();

    engine::Ref<Varnik::Multilingual> Name, Description;
    engine::Ref<engine::Button> LinkBtn;
    engine::Ref<Varnik::Multilingual> LinkTxt;
    engine::Ref<Varnik::ImageText> Reward;
    engine::Ref<engine::Button> GetBtn;
    engine::Ref<Varnik::Multilingual> GetTxt;
    const MainTask* mainTask = nullptr;
    int currentTask = 0;
    engine::Ref<engine::Image> goalIcon;
    /// What only a finished task shows.
    engine::Ref<engine::Node> finishedMark, claimFace;
};
