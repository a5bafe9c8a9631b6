/*
 * Moves units between the bag and the postman's three slots, and turns the slots into his pocket
 * when he is sent off. A pick in the bag list arrives in BagItem, a tap on a slot returns its
 * unit, closing returns them all, and confirming empties the slots without a return. After each of
 * these changes LendSlots reports the slots anew. Slide opens and closes the overlay and keeps
 * isOpen_, which closing and confirming check first.
 */
#include "panels/mail/PostManBagPanel.h"

#include <algorithm>
#include <ranges>

#include "data/BeanManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetGroup.h"
#include "panels/bag/BagList.h"
#include "panels/bag/BagMiniPanel.h"
#include "panels/hud/MenuPanel.h"
#include "shell/CanvasM.h"
#include "shell/widgets/ButtonClick.h"
#include "shell/windows/UIManagers.h"
#include "shop/staff/EmployeeManager.h"

using namespace Varnik;
namespace tween = engine::tween;

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr std::string_view kList = "MiniBigBg/Scroll View";

/// Moves one of the two halves, from wherever it is.
void SlideSheet(engine::Node& sheet, engine::Vec2 place) {
    // Ends a slide still under way, so that two of them do not pull at the same position.
    tween::Kill(sheet);
    tween::MoveLocal(sheet, place, kSlideSeconds);
}

float HalfHeightOf(const engine::Node& sheet) { return sheet.Require<engine::Rect>().Size().y / 2; }

}  // namespace

void PostManBagPanel::Describe(engine::Fields& fields) { fields.Require("plugIcon", plugIcon); }

void PostManBagPanel::Start() {
    // The bag comes up from below the screen, the postman's half down from above it. The bag takes the height that
    // his half leaves, as far as whole rows of it fit.
    miniBag = node().Require("MiniBigBg");
    postManBag = node().Require("PostManBagBg");
    // With a panel 1000 high and a postman's half of 400, the bag may take up to 600.
    const float room = node().Require<engine::Rect>().Size().y - postManBag->Require<engine::Rect>().Size().y;
    node().Require<BagList>(kList).FitWholeRows(miniBag->Require<engine::Rect>(), room);
    // Read after the rows are fitted, since that can change the bag's height. A bag 600 high rests
    // at y 300 when open and at -300 when closed.
    miniBagTargetPos = {0, HalfHeightOf(*miniBag)};
    miniBagOrgPos = -miniBagTargetPos;
    postManBagTargetPos = {0, -HalfHeightOf(*postManBag)};
    postManBagOrgPos = -postManBagTargetPos;
    miniBag->SetLocalPosition(miniBagOrgPos);
    postManBag->SetLocalPosition(postManBagOrgPos);
    // The slot is empty by now, so the loans are reported without its unit before the list is
    // redrawn.
    const auto onReturned = [this] {
        LendSlots();
        Refresh();
    };
    const auto slots = Slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        // The nodes are numbered from 1: the first slot takes ItemSlot_1.
        const std::string path = fmt::format("PostManBagBg/ItemSlots/ItemSlot_{}/ItemIcon", i + 1);
        slots[i]->Init(node().Require<engine::Image>(path), plugIcon, {this, onReturned});
    }
    Utils::OnBouncingClick(node().Require("Close"), {this, &PostManBagPanel::OnClose});
    Utils::OnBouncingClick(node().Require("PostManBagBg/ItemSlots/Confirm"), {this, &PostManBagPanel::OnConfirm});
    // Stays subscribed while the overlay is closed; the check in OnClose then makes the call do
    // nothing.
    UIManagers::Instance->HideAllHandel += {this, &PostManBagPanel::OnClose};
    node().SetActive(false);
}

void PostManBagPanel::OnDestroy() {
    // Units in the slots have left the bag and would be lost with the overlay. The manager may
    // already be gone when this runs.
    if (isOpen_ && BeanManager::Instance) ReturnItems();
}

void PostManBagPanel::ShowPostManBag() {
    CanvasM::Instance->BagMiniPanel->Park();
    node().SetAsLastSibling();
    node().SetActive(true);
    node().Require<engine::ScrollView>(kList).ScrollToStart();
    Slide(true);
    Refresh();
}

void PostManBagPanel::Refresh(BagPick pick) { node().Require<BagList>(kList).Refresh(std::move(pick)); }

void PostManBagPanel::BagItem(const BagItemContext& context) {
    // A pick with no stock left is ignored, so that no slot gets a unit the bag does not have.
    if (BeanManager::Instance->GetBagBeanNum(context.Product->Group, context.Product->Level) <= 0) return;
    const auto slots = Slots();
    // Fills gaps in order: with the first and third slots taken, the second is next. When all
    // three are full, the pick ends here and nothing is used up.
    const auto free = std::ranges::find_if(slots, [](const PostManBag* slot) { return !slot->GetProduct(); });
    if (free == slots.end()) return;
    (*free)->SetProduct(*context.Product, context.ProducingArea);
    context.Used(true);
    LendSlots();
}

void PostManBagPanel::OnClose() {
    if (!isOpen_) return;
    ReturnItems();
    // Redraws the list with the returned units and without BagItem as its pick.
    Refresh(nullptr);
    Slide(false);
}

void PostManBagPanel::OnConfirm() {
    if (!isOpen_) return;
    // The slots are read before the loop empties them. They are reset and not returned, because
    // their units now travel with the postman, and the loans reported next are therefore none.
    BeanManager::Instance->SetPostManPocket(PocketText(), PocketLoad());
    for (PostManBag* slot : Slots()) slot->Reset();
    LendSlots();
    Slide(false);
    EmployeeManager::Instance->TuiXiaoYuanStart();
}

void PostManBagPanel::Slide(bool in) {
    using Presses = engine::WidgetGroup::Presses;
    // Set at the start of the slide, so a second tap on Close or Confirm during it finds the
    // overlay closed already.
    isOpen_ = in;
    if (MenuPanel::Instance) MenuPanel::Instance->SetCovered(in);
    SlideSheet(*miniBag, in ? miniBagTargetPos : miniBagOrgPos);
    SlideSheet(*postManBag, in ? postManBagTargetPos : postManBagOrgPos);

    auto& group = engine::WidgetGroup::Of(node());
    group.presses = in ? Presses::Act : Presses::Swallow;
    tween::Kill(group);
    // Looks at isOpen_ when the fade ends, not at `in`, so the node's state follows the latest
    // call.
    tween::Fade(group, in ? 1 : 0, kSlideSeconds).OnComplete({this, [this] { node().SetActive(isOpen_); }});
}

void PostManBagPanel::ReturnItems() {
    // Backwards, because a product's first unit is the one that remembers where its bag entry came from.
    for (PostManBag* slot : Slots() | std::views::reverse) slot->ReturnItem();
    LendSlots();
}

/// Until the postman leaves, the save counts what is in his slots as still in the bag.
void PostManBagPanel::LendSlots() const {
    // Collected from the slots each time, not adjusted, so repeated calls cannot count a unit
    // twice.
    std::vector<const Product*> units;
    for (const PostManBag* slot : Slots()) {
        if (slot->GetProduct()) units.push_back(slot->GetProduct());
    }
    BeanManager::Instance->SetUnitsOnLoan(std::move(units));
}

/// Letters match this text as it stands: every filled slot but the third ends in a comma, as in "100,200,".
std::string PostManBagPanel::PocketText() const {
    std::string text;
    for (const PostManBag* slot : Slots()) {
        if (!slot->GetProduct()) continue;
        text += std::to_string(slot->GetProduct()->Group);
        // The comma depends on the slot, not on what follows: groups 100 and 200 in the first and
        // third slots give "100,200", and 100 alone in the first gives "100,".
        if (slot != &item3) text += ',';
    }
    return text;
}

// Keeps the level and the area too, which the text drops; empty slots leave no entry.
std::vector<PocketBean> PostManBagPanel::PocketLoad() const {
    std::vector<PocketBean> load;
    for (const PostManBag* slot : Slots()) {
        if (const Product* unit = slot->GetProduct())
            load.push_back({unit->Group, unit->Level, slot->GetProducingArea()});
    }
    return load;
}
