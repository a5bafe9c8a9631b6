#include "panels/customers/CustomShowPanel.h"

#include "data/Utils.h"
#include "data/config/EconomyRecords.h"
#include "engine/ui/Image.h"
#include "shell/widgets/Multilingual.h"

using namespace Varnik;

void CustomShowPanel::UpdateUI() {
    CustomerCard::UpdateUI();
    node().Require<Multilingual>("ItemNameBg/ItemNameTxt").SetKey(CurrCustomer->Name);
    node().Require<Multilingual>("ItemDescribe").SetKey(CurrCustomer->Description);
    node().Require<engine::Image>("Icon").picture = engine::FindPicture(CurrCustomer->Icon);
}

void CustomShowPanel::WindowShowed() {
    if (!node().IsActiveSelf()) Utils::PopShowWindow(node());
}
