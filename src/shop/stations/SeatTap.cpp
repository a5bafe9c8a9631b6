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

namespace {

constexpr int kFirstBackYardGroup = 2500;
/// The chair at which the hint finger points after the tutorial.
constexpr int kHintedChair = 200;

}  // namespace

bool SeatTap::Accept(int group) {
    if (GuideManager::Instance->RunGuide || Tools::IsPointerOverUI() || ZoomInZoomOut::IsCameraMoved) return false;
    if (group >= kFirstBackYardGroup && !BeanManager::Instance->GetUnlockTherapeuticCentre()) {
        engine::log::Debug("请先解锁后院");
        return false;
    }
    engine::log::Debug("Clicked service:{0}", group);
    if (group == kHintedChair) GuideManager::Instance->HideFigner();
    return true;
}

void SeatTap::OfferForSale(int group) {
    SoundManager::Instance->PlaySound("BtnClick");
    const Adorn* row = DataManager::Instance->GetAdorn(group, BeanManager::Instance->GetAdornLv(group));
    UIManagers::Instance->ShowWindow("AdornPanel", "AdornInfoPanel", row);
}
