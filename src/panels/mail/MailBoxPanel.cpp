#include "panels/mail/MailBoxPanel.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/Res.h"
#include "engine/gfx/Atlas.h"
#include "engine/scene/Prefab.h"
#include "panels/mail/MailItem.h"

namespace Varnik {

void MailBoxPanel::PrepareLetters(bool soon) {
    engine::Atlas& atlas = engine::Atlas::Get();
    for (const int id : BeanManager::Instance->GetHadLetterID()) {
        if (const engine::Picture* picture = Res::Instance->GetLetterSprite(id))
            soon ? atlas.Prepare(*picture) : atlas.Forget(*picture);
    }
}

void MailBoxPanel::ExpectLetters() {
    engine::Atlas& atlas = engine::Atlas::Get();
    for (const int id : BeanManager::Instance->GetHadLetterID()) {
        if (const engine::Picture* picture = Res::Instance->GetLetterSprite(id)) atlas.Expect(*picture);
    }
}

void MailBoxPanel::UpdateUI() {
    engine::Node& contentView = node().Require("Scroll View/Viewport/Content");
    contentView.DestroyChildren();
    const engine::Prefab entryTemplate("Prefabs/UI/MailItem");
    for (const int id : BeanManager::Instance->GetHadLetterID())
        entryTemplate.Instantiate<MailItem>(contentView).SetData(DataManager::Instance->GetLetter(id));
    node().Require("Scroll View/Viewport/NoItem").SetActive(contentView.ChildCount() == 0);
}

}  // namespace Varnik
