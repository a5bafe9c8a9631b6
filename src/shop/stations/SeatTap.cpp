/*
 * Decides whether a tap on a seat group counts, and opens the sale window for a group's current
 * row.
 */
#include "shop/stations/SeatTap.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/Tools.h"
#include "engine/core/Log.h"
#include "shell/SoundManager.h"
#include "shell/guide/GuideManager.h"
#include "shell/windows/UIManagers.h"
#include "shop/camera/ZoomInZoomOut.h"

using namespace Varnik;

bool SeatTap::Accept(int group) {
    // The tutorial, the interface and camera movement each swallow the tap before the group is
    // looked at.
    if (GuideManager::Instance->RunGuide || Tools::IsPointerOverUI() || ZoomInZoomOut::IsCameraMoved) return false;
    // Groups from FirstInYard upward also need the yard unlocked; lower groups skip this test.
    if (group >= AdornGroups::FirstInYard && !BeanManager::Instance->GetUnlockTherapeuticCentre()) {
        engine::log::Debug("请先解锁后院");
        return false;
    }
    engine::log::Debug("Clicked service:{0}", group);
    if (group == AdornGroups::SecondChair) GuideManager::Instance->HideFigner();
    return true;
}

void SeatTap::OfferForSale(int group) {
    SoundManager::Instance->PlaySound("BtnClick");
    const Adorn* row = BeanManager::Instance->AdornInForce(group);
    UIManagers::Instance->ShowWindow("AdornPanel", "AdornInfoPanel", row);
}
