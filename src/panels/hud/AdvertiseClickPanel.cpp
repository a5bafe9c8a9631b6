/*
 * Puts the current promotion's name and number into a confirmation text each time the window
 * updates; confirming closes the window first and then hands over to MenuIcon, which asks for the
 * video.
 */
#include "panels/hud/AdvertiseClickPanel.h"

#include "data/config/EconomyRecords.h"
#include "engine/ui/Button.h"
#include "panels/hud/MenuIcon.h"
#include "shell/widgets/Multilingual.h"

using Varnik::Multilingual;

void AdvertiseClickPanel::Init() {
    information = node().Require<Multilingual>("Info");
    confirm = node().Require<engine::Button>("Confirm");
    confirm->onClick += {this, &AdvertiseClickPanel::OnConfirm};
}

void AdvertiseClickPanel::UpdateUI() {
    const Advertise& promotion = MenuIcon::CurrentPromotion();
    information->SetKey({"key_xcguanggao", promotion.Name, promotion.Number});
}

void AdvertiseClickPanel::OnConfirm() {
    Close();
    MenuIcon::AdvertiseADClick();
}
