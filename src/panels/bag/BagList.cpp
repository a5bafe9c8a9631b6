#include "panels/bag/BagList.h"

#include <utility>

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"
#include "panels/bag/BagItem.h"

using namespace Varnik;

void BagList::Refresh(BagPick pick) {
    pick_ = std::move(pick);
    engine::Node& content = *bagItemContext;
    content.DestroyChildren();
    const engine::Prefab entryTemplate("Prefabs/UI/BagItem");
    for (const Product& row : DataManager::Instance->GetAllProducts()) {
        const BagBean& bean = BeanManager::Instance->GetBagBean(row.Group, row.Level);
        if (bean.Number < 1) continue;
        auto& entry = entryTemplate.Instantiate<BagItem>(content);
        entry.SetData(bean, pick_);
        // These go to the top, the table's last first.
        if (bean.ItemGroup > ProductGroups::FirstSpeedUp) entry.node().SetAsFirstSibling();
    }
    ShowEntriesOrNote();
}

void BagList::FitWholeRows(engine::Rect& holder, float room) const {
    const float around = holder.Size().y - node().Require<engine::Rect>().Size().y;
    const float height = bagItemContext->Require<engine::Grid>().WholeRowsHeight(around, room).value_or(room);
    if (holder.IsStretched(1)) {
        // It keeps its bottom edge and gives up the rest at the top.
        holder.SetMargin(holder.Margin() + engine::Vec4{0, holder.Size().y - height, 0, 0});
    } else {
        holder.SetSize({holder.Size().x, height});
    }
}

// The yard stays within reach behind the picker, so the bag can change under an open list.
void BagList::Awake() {
    bagItemContext = node().Require("Viewport/Content");
    bagEmptyTxt = node().Require("Viewport/NoItem");
    BeanManager::Instance->BagChanged += {this, &BagList::OnBagChanged};
}

void BagList::LateUpdate() {
    if (!isStale_) return;
    isStale_ = false;
    if (MatchesBag()) {
        ShowEntriesOrNote();
    } else {
        Refresh(pick_);
    }
}

void BagList::ShowEntriesOrNote() {
    const bool isEmpty = bagItemContext->ChildCount() == 0;
    bagItemContext->SetActive(!isEmpty);
    bagEmptyTxt->SetActive(isEmpty);
}

bool BagList::MatchesBag() const {
    int64_t unlisted = 0;
    for (const Product& row : DataManager::Instance->GetAllProducts())
        unlisted += BeanManager::Instance->GetBagBeanNum(row.Group, row.Level);
    const engine::Node& content = *bagItemContext;
    for (size_t i = 0; i < content.ChildCount(); ++i) unlisted -= content.Child(i).Require<BagItem>().ShownNumber();
    return unlisted == 0;
}
