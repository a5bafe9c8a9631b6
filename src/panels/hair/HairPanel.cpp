/*
 * Fills the list with one entry for each hair group, showing the row of that group's saved level,
 * and redraws an entry when a Hair change is announced. Showing and hiding the window also move
 * the tutorial on: WindowShowed points at what to do inside, and WindowHided starts a chain in
 * which each dialog's action opens the next, until PointAtPromotion leads out to the HUD.
 */
#include "panels/hair/HairPanel.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/GroupLevel.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "panels/hair/HairItem.h"
#include "shell/CanvasM.h"
#include "shell/bridge/SDK.h"
#include "shell/guide/GuideManager.h"
#include "shell/startup/GameManager.h"

using namespace Varnik;

namespace {

// The saved level is the key into the ladder with no offset, so a group still at level 0 needs a
// row for 0.
const Hair& SavedRow(int group) {
    return DataManager::Instance->GetAllHairs().At(group).at(BeanManager::Instance->GetHairLv(group));
}

}  // namespace

void HairPanel::Init() {
    SetUpList("HairItemsView", "Prefabs/UI/HairItem");
    GameManager::Instance->DataModifyHandle += {this, &HairPanel::HairDataChange};
    for (const auto& [group, ladder] : DataManager::Instance->GetAllHairs()) AddEntry<HairItem>(SavedRow(group));
}

void HairPanel::HairDataChange(Bean bean, const std::string& value) {
    // Only the group is taken from the text. The level is read back from BeanManager, which must
    // therefore hold the new one before the change is announced.
    if (bean == Bean::Hair) ShowRow<HairItem>(SavedRow(GroupLevel::Parse(value).group));
}

// Prestige and decorations gained since the last look may have revealed a price.
void HairPanel::UpdateUI() { RefillAll(); }

void HairPanel::WindowShowed() {
    GuideManager& guide = *GuideManager::Instance;
    // Read before the step moves on below, so the list stays fixed at its start, under the
    // pointer, for this showing.
    scrollRect->scrolls = !guide.IsAtStep(TutorialStep::OpenStyles);
    if (guide.IsAtStep(TutorialStep::OpenStyles)) {
        scrollRect->ScrollToStart();
        guide.DoGuide({.target = &HairItems().at(1)->node().Require<engine::Image>(),
                       .text = "最近这个头型比较流行，快学习研究一下吧",
                       .position = DialogPos::Lower});
        guide.SetGuideStep(TutorialStep::ResearchStyle);
        SDK::qx_xinshou("faxingjiemian");
    } else if (guide.IsAtStep(TutorialStep::StyleResearched)) {
        guide.DoGuide({.target = &node().Require<engine::Image>("Close"), .text = "关闭，返回理发店"});
        guide.SetGuideStep(TutorialStep::CloseStyles);
    }
    RefreshBadges();
}

void HairPanel::WindowHided() {
    GuideManager& guide = *GuideManager::Instance;
    if (guide.IsAtStep(TutorialStep::CloseStyles)) {
        guide.SetGuideStep(TutorialStep::TalkOfGuests);
        SDK::qx_xinshou("guanbifaxing");
    }
    // Not an else: the block above has just set this step, so one closing does both. A tutorial
    // already at TalkOfGuests starts the dialogs here too.
    if (guide.IsAtStep(TutorialStep::TalkOfGuests)) ComplainOfFewGuests();
}

void HairPanel::ComplainOfFewGuests() {
    SDK::qx_xinshou("xuanchuan");
    GuideManager::Instance->DoGuide({.text = "理发店来的客人怎么这么少？生意不好的话，我们很难经营下去的啊",
                                     .position = DialogPos::Lower,
                                     .action = {this, &HairPanel::SuggestFlyers}});
}

void HairPanel::SuggestFlyers() {
    GuideManager::Instance->SetGuideStep(TutorialStep::TalkOfFlyers);
    GuideManager::Instance->DoGuide({.text = "我们要多多派发宣传单，多吸引些顾客",
                                     .position = DialogPos::Lower,
                                     .action = {this, &HairPanel::PointAtPromotion}});
}

void HairPanel::PointAtPromotion() {
    GuideManager::Instance->SetGuideStep(TutorialStep::TapPromotion);
    GuideManager::Instance->DoGuide(
        {.target = CanvasM::Instance->HudTarget("BottomMenu/AdvertiseClick"), .showDialog = false});
}
