/*
 * Keeps a guest's exposure flag, records the first meeting with its group in the player's data,
 * and hangs at most one finger on the guest, which is destroyed along with it.
 */
#include "shop/guests/AbstractGuest.h"

#include "data/BeanManager.h"
#include "engine/scene/Fields.h"
#include "shop/guests/TouristsManager.h"

void AbstractGuest::Describe(engine::Fields& fields) { fields.Require("groupId", groupId); }

void AbstractGuest::SetIsExposed(bool exposed) {
    isExposed = exposed;
    MarkAttended(groupId);
}

bool AbstractGuest::MarkAttended(int group) {
    Varnik::BeanManager& beans = *Varnik::BeanManager::Instance;
    if (beans.GetCustomerAttended(group)) return false;
    beans.SetCustomerBeanProp(group, [](auto& bean) { bean.attended = true; });
    return true;
}

void AbstractGuest::ShowFingerTip(FingerStyle style, engine::Action handler) {
    if (finger) return;
    finger = TouristsManager::Instance->fingerprefab.Instantiate<GameObjectFollower>();
    finger->Init(node(), {}, style);
    // The height is applied after Init has bound the finger to this guest; a height of 0 skips the
    // step.
    if (style == FingerStyle::Down && FingerTipHeight() > 0) finger->PointDownFrom(FingerTipHeight());
    finger->PointerDownAction = std::move(handler);
}

void AbstractGuest::HideFingerTip() {
    if (finger) finger->node().Destroy();
}
