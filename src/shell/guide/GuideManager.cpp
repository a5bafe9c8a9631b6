#include "shell/guide/GuideManager.h"

#include <algorithm>
#include <ranges>

#include "data/BeanManager.h"
#include "data/Res.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "shell/windows/UIManagers.h"
#include "shell/windows/Windows.h"

using namespace Varnik;

GuideManager::GuideManager() {
    Instance = this;
    SetGuideStep(BeanManager::Instance->GuideStep);
    if (!StartsOverIfLeft()) return;

    // A shop that has been played past its tutorial can only have lost its step, and may be all that the player has.
    if (BeanManager::Instance->HoldsMoreThanATutorial()) {
        engine::Preferences::KeepAside(
            fmt::format("the tutorial's step is {}, in a shop that has been played", guidStep));
    }
    RunGuide = true;
    SetGuideStep(TutorialStep::Greeting);
    engine::Preferences::Get().DeleteAll();
    BeanManager::Instance->ReLoadBean();
}

void GuideManager::SetGuideStep(int step) {
    guidStep = BeanManager::Instance->GuideStep = step;
    BeanManager::Instance->SaveGuideBean();
}

void GuideManager::InitGuide(::GuidePanel& panel, engine::Node& finger) {
    GuidePanel = panel;
    Finger = finger;
    panel.Initialize();
    panel.node().SetActive(false);
    finger.SetActive(false);
}

void GuideManager::Present(const GuidePrompt& prompt) {
    GuidePanel->node().SetActive(true);
    GuidePanel->ShowDialog(prompt);
    SetFignerPos();

    const engine::Node* subject = GuidePanel->Subject();
    const Windows* window = subject ? subject->GetInParents<Windows>() : nullptr;
    KeepOpen(window);
    // The overlay would block a window that covers its target from being closed.
    if (subject) UIManagers::Instance->HideAllBut(window);
}

void GuideManager::KeepOpen(const Windows* subject) const {
    if (!UIManagers::Instance) return;
    const bool isShown = GuidePanel && GuidePanel->node().IsActive();
    // In the tutorial a window may be on its way to the next prompt, so all of them count.
    for (Windows* window : UIManagers::Instance->GetWindows())
        window->KeptOpen = isShown && (RunGuide || (subject && window == subject));
}

void GuideManager::DoGuide(const GuidePrompt& prompt) {
    HideDialog();
    if (RunGuide) Present(prompt);
    isFingerWanted_ = false;
    Finger->SetActive(false);
}

void GuideManager::StopGuide() {
    HideDialog();
    GuidePanel->HideNumTxt();
    isFingerWanted_ = false;
    Finger->SetActive(false);
}

void GuideManager::CompleteGuide() {
    guidStep = TutorialStep::Completed;
    RunGuide = false;
    StopGuide();
    BeanManager::Instance->SaveGuideBean();
}

void GuideManager::SetClickNum(int number) { GuidePanel->SetClickNum(number); }

void GuideManager::ShowDialog(const GuidePrompt& prompt, const engine::Picture* head) {
    GuidePanel->header->picture = head ? head : Res::Instance->GetSpriteByName("qiantai", Res::RESTYPE::EmployeeHeads);
    Present(prompt);
    RunWeakGuide = true;
}

/// Every hiding of the overlay comes through here, or the camera would stay locked for a dialog that is gone.
void GuideManager::HideDialog() {
    if (GuidePanel) GuidePanel->node().SetActive(false);
    RunWeakGuide = false;
    KeepOpen(nullptr);
}

void GuideManager::ForgetSubject(const engine::Node& subject) {
    if (RunWeakGuide && GuidePanel->Subject() == &subject) HideDialog();
}

void GuideManager::ShowFinger(engine::Node& target) {
    fingerTarget = target;
    isFingerWanted_ = true;
    SetFignerPos();
}

void GuideManager::HideFigner() {
    fingerTarget = nullptr;
    isFingerWanted_ = false;
    if (Finger) Finger->SetActive(false);
}

void GuideManager::SetFignerPos() {
    if (!GuidePanel) return;
    // A window covers what the hint points at, unless that lies in the window itself.
    const Windows* own = fingerTarget ? fingerTarget->GetInParents<Windows>() : nullptr;
    const bool isCovered = fingerTarget && UIManagers::Instance &&
                           std::ranges::any_of(UIManagers::Instance->GetShowedWindows(),
                                               [own](const Windows* window) { return window != own; });
    const bool mayShow = isFingerWanted_ && fingerTarget && !isCovered && !GuidePanel->IsPointing() && !FloorHand();
    Finger->SetActive(mayShow);
    if (mayShow) Finger->SetPosition(engine::Canvas::PlaceOf(*fingerTarget));
}

void GuideManager::LendHand(engine::Node& hand) {
    std::erase_if(floorHands_, [&hand](const auto& lent) { return !lent || lent.Get() == &hand; });
    floorHands_.emplace_back(hand);
    SetFignerPos();
}

const engine::Node* GuideManager::FloorHand() {
    std::erase_if(floorHands_, [](const auto& hand) { return !hand; });
    const auto shown =
        std::ranges::find_if(floorHands_ | std::views::reverse, [](const auto& hand) { return hand->IsActive(); });
    return shown == floorHands_.rend() ? nullptr : shown->Get();
}

bool GuideManager::MayShowHand(const engine::Node& hand) { return !GuidePanel->IsPointing() && FloorHand() == &hand; }
