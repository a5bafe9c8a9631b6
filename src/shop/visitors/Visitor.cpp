#include "shop/visitors/Visitor.h"

#include "data/BeanManager.h"
#include "engine/floor/FloorGraphic.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "shell/guide/GuideManager.h"
#include "shell/speech/DialogManager.h"
#include "shell/startup/GameManager.h"
#include "shop/guests/TouristsManager.h"

namespace {

constexpr float kRemarkInterval = 1;
constexpr int kMostSpeakers = 4;
/// The least of any visitor's figure; his hat or hair, as he stands now, may reach higher.
constexpr engine::Box kFigure{{-0.72f, -0.39f}, {0.72f, 1.99f}};
/// Between the bar and the guide's frame round it.
constexpr float kBarMargin = 0.15f;
/// Between the top of the figure and a finger's tip.
constexpr float kFingerGap = 0.1f;

}  // namespace

void Visitor::Describe(engine::Fields& fields) {
    AbstractGuest::Describe(fields);
    fields.Require("character", character);
}

void Visitor::Exit() {
    if (std::exchange(isExited, true)) return;
    CancelInvoke();
    HideFingerTip();
    RemoveHpBar();
    GuideManager::Instance->ForgetSubject(node());
    TouristsManager::Instance->CharacterLeave(*character);
    ScheduleSuccessor();
}

engine::Box Visitor::Figure() const {
    engine::Box figure = kFigure;
    if (const auto* rig = node().Get<engine::Rig>())
        figure.max.y = std::max(figure.max.y, rig->PosedBounds().max.y / engine::kPixelsPerUnit);
    if (!hpBar || !hpBar->node().IsActive()) return figure;
    const engine::Box bar = hpBar->Span();
    return {glm::min(figure.min, bar.min - kBarMargin), glm::max(figure.max, bar.max + kBarMargin)};
}

float Visitor::FingerTipHeight() const { return Figure().max.y + kFingerGap; }

bool Visitor::IsAttended() const { return Varnik::BeanManager::Instance->GetCustomerAttended(groupId); }

void Visitor::Announce(Notify notify) {
    Varnik::GameManager::OnNotify(notify, {engine::TypeName(typeid(*this)), this});
}

bool Visitor::TakeActivatingTap(bool& awaited) {
    GuideManager& guide = *GuideManager::Instance;
    if (awaited && guide.RunWeakGuide) {
        awaited = false;
        guide.HideDialog();
        return true;
    }
    // A game that was closed just before the introduction shows it at a later visit, which awaits no tap.
    guide.ForgetSubject(node());
    return false;
}

engine::Routine Visitor::StirCustomers(float radius, GuestSpeech remark) {
    while (!character->IsLeaving) {
        if (IsExposed()) DialogManager::Instance->UniversialVicinalDialogTrigger(node(), radius, kMostSpeakers, remark);
        co_await engine::Seconds{kRemarkInterval};
    }
}

void Visitor::KeepHpBar(HpBar& bar) {
    hpBar = bar;
    bar.node().SetActive(false);
}

void Visitor::RemoveHpBar() {
    if (hpBar) hpBar->node().Destroy();
}
