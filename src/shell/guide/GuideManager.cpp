#include "shell/guide/GuideManager.h"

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
    if (guidStep >= kLastStoredStep) return;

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

    // The overlay would block a window that covers its target from being closed.
    const engine::Node* subject = GuidePanel->Subject();
    if (subject) UIManagers::Instance->HideAllBut(subject->GetInParents<Windows>());
}

void GuideManager::DoGuide(const GuidePrompt& prompt) {
    HideDialog();
    if (RunGuide) Present(prompt);
    Finger->SetActive(false);
}

void GuideManager::StopGuide() {
    HideDialog();
    GuidePanel->HideNumTxt();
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
}

void GuideManager::ForgetSubject(const engine::Node& subject) {
    if (RunWeakGuide && GuidePanel->Subject() == &subject) HideDialog();
}

bool GuideManager::KeepsOpen(const Windows& window) const {
    if (!GuidePanel->node().IsActive()) return false;
    const engine::Node* subject = GuidePanel->Subject();
    // In the tutorial a window may be on its way to the next prompt, so all of them count.
    return RunGuide || (subject && subject->GetInParents<Windows>() == &window);
}

void GuideManager::ShowFinger(engine::Node& target) {
    fingerTarget = target;
    Finger->SetActive(true);
    SetFignerPos();
}

void GuideManager::HideFigner() {
    fingerTarget = nullptr;
    if (Finger) Finger->SetActive(false);
}

void GuideManager::SetFignerPos() {
    if (fingerTarget && Finger->IsActiveSelf()) Finger->SetPosition(engine::Canvas::PlaceOf(*fingerTarget));
}
