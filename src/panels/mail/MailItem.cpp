#include "panels/mail/MailItem.h"

#include "data/Res.h"
#include "data/config/TaskRecords.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/SoundManager.h"
#include "shell/widgets/Multilingual.h"
#include "shell/windows/UIManagers.h"

using namespace Varnik;

void MailItem::Awake() { node().Require<engine::Button>().onClick += {this, &MailItem::Open}; }

void MailItem::SetData(const Letter& row) {
    letter = &row;
    node().Require<Multilingual>("Name").SetKey(row.Name);
    auto& icon = node().Require<engine::Image>("Icon");
    icon.picture = Res::Instance->GetLetterSprite(row.ID);
    icon.SetNativeSize();
    icon.rect().SetSize(icon.rect().Size() / 2.0f);
}

void MailItem::Open() {
    SoundManager::Instance->PlaySound("BtnClick");
    UIManagers::Instance->ShowOverCurrent("MailInfoPanel", letter);
}
