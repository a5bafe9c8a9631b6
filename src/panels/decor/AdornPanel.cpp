/*
 * Builds a card for each decoration group and keeps it current. A change to saved decoration data
 * comes in through AdornDataChange, which redraws that group's card and then updates its
 * achievement.
 */
#include "panels/decor/AdornPanel.h"

#include "data/AchieveManager.h"
#include "data/DataManager.h"
#include "data/GroupLevel.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "panels/decor/AdornItem.h"
#include "shell/bridge/SDK.h"
#include "shell/guide/GuideManager.h"
#include "shell/startup/GameManager.h"

using namespace Varnik;

void AdornPanel::Init() {
    SetUpList("AdornItemsView", "Prefabs/UI/AdornItem");
    GameManager::Instance->DataModifyHandle += {this, &AdornPanel::AdornDataChange};
    for (const auto& [group, ladder] : DataManager::Instance->GetAllAdorns()) AddEntry<AdornItem>(ladder.front());
}

void AdornPanel::AdornDataChange(Bean bean, const std::string& value) {
    if (bean != Bean::Adorn) return;
    const int group = GroupLevel::Parse(value).group;
    // The first row only identifies the group; the card looks up the saved level itself.
    ShowRow<AdornItem>(DataManager::Instance->GetAllAdorns().At(group).front());
    AchieveManager::UpdateAchieveAdornEx(group);
}

void AdornPanel::WindowShowed() {
    GuideManager& guide = *GuideManager::Instance;
    // The lock is set before the step moves on below, so scrolling stays off for this showing and
    // comes back at the next one.
    scrollRect->scrolls = !guide.IsAtStep(TutorialStep::OpenDecor);
    if (guide.IsAtStep(TutorialStep::OpenDecor)) {
        scrollRect->ScrollToStart();
        guide.DoGuide({.target = &AdornItems().at(0)->node().Require<engine::Image>(),
                       .text = "有了“理发台”才可以给客人美发",
                       .position = DialogPos::Lower});
        guide.SetGuideStep(TutorialStep::PickChair);
        SDK::qx_xinshou("zhuangshijinru");
    }
    RefreshBadges();
}
