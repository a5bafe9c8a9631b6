/*
 * Fills the first-visit window with a customer's name, description and picture, on top of the
 * reward part that CustomerCard handles.
 */
#include "panels/customers/CustomShowPanel.h"

#include "data/Utils.h"
#include "data/config/EconomyRecords.h"
#include "engine/ui/Image.h"
#include "shell/widgets/Multilingual.h"

using namespace Varnik;

void CustomShowPanel::Init() {
    CustomerCard::Init();
    customName = node().Require<Multilingual>("ItemNameBg/ItemNameTxt");
    desc = node().Require<Multilingual>("ItemDescribe");
    icon = node().Require<engine::Image>("Icon");
}

void CustomShowPanel::UpdateUI() {
    // Must run first, because it sets the CurrCustomer that the lines below read.
    CustomerCard::UpdateUI();
    customName->SetKey(CurrCustomer->Name);
    desc->SetKey(CurrCustomer->Description);
    icon->picture = engine::FindPicture(CurrCustomer->Icon);
}

void CustomShowPanel::WindowShowed() {
    // A window whose node is already active is not popped up again.
    if (!node().IsActiveSelf()) Utils::PopShowWindow(node());
}
