#include "panels/hud/AdvertiseClickPanel.h"

#include "data/config/EconomyRecords.h"
#include "engine/ui/Button.h"
#include "panels/hud/MenuIcon.h"
#include "shell/widgets/Multilingual.h"

void AdvertiseClickPanel::Init() {
    node().Require<engine::Button>("Confirm").onClick += {this, &AdvertiseClickPanel::OnConfirm};
}

void AdvertiseClickPanel::UpdateUI() {
    const Advertise& promotion = MenuIcon::CurrentPromotion();
    node().Require<Varnik::Multilingual>("Info").SetKey({"key_xcguanggao", promotion.Name, promotion.Number});
}

void AdvertiseClickPanel::OnConfirm() {
    Close();
    MenuIcon::AdvertiseADClick();
}
