/*
 * Presents one letter as a row with its name and picture, and hands that letter to the detail
 * window on a tap.
 */
#include "panels/mail/MailItem.h"

#include "data/Res.h"
#include "data/config/TaskRecords.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/SoundManager.h"
#include "shell/widgets/Multilingual.h"
#include "shell/windows/UIManagers.h"

using namespace Varnik;

void MailItem::Awake() {
    itemIcon = node().Require<engine::Image>("Icon");
    itemName = node().Require<Multilingual>("Name");
    itemBtn = node().Require<engine::Button>();
    itemBtn->onClick += {this, &MailItem::Open};
}

void MailItem::SetData(const Letter& row) {
    // Kept as a pointer, so the row must outlive this item.
    letter = &row;
    itemName->SetKey(row.Name);
    itemIcon->picture = Res::Instance->GetLetterSprite(row.ID);
    itemIcon->SetNativeSize();
    // Halved from the native size set just before: 200 by 100 becomes 100 by 50.
    itemIcon->rect().SetSize(itemIcon->rect().Size() / 2.0f);
}

void MailItem::Open() {
    SoundManager::Instance->PlaySound("BtnClick");
    UIManagers::Instance->ShowOverCurrent("MailInfoPanel", letter);
}
