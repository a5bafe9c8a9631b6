/*
 * Builds the bag's entries from the product table and keeps them in step with the bag. A bag
 * change only sets isStale_; LateUpdate then either accepts the entries as they stand or rebuilds
 * them with the kept callback. Empty cells share a parent with the entries and are told apart by
 * having no BagItem. They are topped up or trimmed after the entries are settled, since their
 * number depends on the entry count.
 */
#include "panels/bag/BagList.h"

#include <algorithm>
#include <utility>

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"
#include "panels/bag/BagItem.h"

using namespace Varnik;

namespace {

size_t EntryCount(const engine::Node& content) {
    size_t entries = 0;
    for (size_t i = 0; i < content.ChildCount(); ++i) entries += content.Child(i).Get<BagItem>() != nullptr;
    return entries;
}

}  // namespace

void BagList::Refresh(BagPick pick) {
    // Kept so that a rebuild after a bag change offers the same pick.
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
    // The height that the holder has beyond the list itself: a holder of 700 around a list of 500
    // gives 200.
    const float around = holder.Size().y - node().Require<engine::Rect>().Size().y;
    const float height = bagItemContext->Require<engine::Grid>().WholeRowsHeight(around, room).value_or(room);
    if (holder.IsStretched(1)) {
        // It keeps its bottom edge and gives up the rest at the top.
        holder.SetMargin(holder.Margin() + engine::Vec4{0, holder.Size().y - height, 0, 0});
    } else {
        holder.SetSize({holder.Size().x, height});
    }
}

void BagList::Describe(engine::Fields& fields) {
    fields.Require("emptyCell", emptyCell);
    fields("cardShadow", cardShadow);
}

// The yard stays within reach behind the picker, so the bag can change under an open list.
void BagList::Awake() {
    bagItemContext = node().Require("Viewport/Content");
    bagEmptyTxt = node().Require("Viewport/NoItem");
    BeanManager::Instance->BagChanged += {this, &BagList::OnBagChanged};
}

void BagList::LateUpdate() {
    if (isStale_) {
        isStale_ = false;
        // An entry that was just picked from has already lowered its own count, so the totals
        // agree and nothing is rebuilt. It may have been the last one, though, so the note is
        // still checked.
        if (MatchesBag()) {
            ShowEntriesOrNote();
        } else {
            // Refresh takes its argument by value, so it moves a copy back into pick_ and not
            // pick_ into itself.
            Refresh(pick_);
        }
    }
    // The view's height follows its window, which may fit it in this frame.
    FillEmptyCells();
}

void BagList::ShowEntriesOrNote() {
    // Counts entries and not children, because empty cells are children too.
    const bool isEmpty = EntryCount(*bagItemContext) == 0;
    bagItemContext->SetActive(!isEmpty);
    bagEmptyTxt->SetActive(isEmpty);
}

void BagList::FillEmptyCells() {
    engine::Node& content = *bagItemContext;
    // With no entries the content is inactive and the note shows instead, so no cells are needed.
    if (!content.IsActive()) return;
    const auto& grid = content.Require<engine::Grid>();
    const size_t columns = grid.ColumnsIn(grid.InnerBox().Size().x);
    // A row shows when all but the shadow of its cards does.
    const float rowHeight = grid.Cell().y + grid.Spacing().y;
    // The room left under the first row. A view of 500 with padding 10 and cells of 100 leaves
    // 390; with spacing 10 and a shadow of 20, (390 + 20) / 110 rounds down to 3, so 4 rows show.
    const float below = content.Parent()->Require<engine::Rect>().Size().y - grid.Padding().y - grid.Cell().y;
    const size_t shownRows =
        rowHeight > 0 ? 1 + static_cast<size_t>(std::max(0.0f, (below + cardShadow) / rowHeight)) : 1;
    const size_t entries = EntryCount(content);
    // Rounds up: 7 entries in 3 columns take 3 rows.
    const size_t entryRows = (entries + columns - 1) / columns;
    // Completes the larger of the two row counts: 4 shown rows of 3 columns with 7 entries want 5
    // empty cells.
    const size_t wanted = std::max(entryRows, shownRows) * columns - entries;
    size_t cells = content.ChildCount() - entries;
    for (; cells < wanted; ++cells) emptyCell.Instantiate(&content);
    // The empty cells come last.
    for (size_t i = content.ChildCount(); cells > wanted && i-- > 0;) {
        // Going from the back, a removal does not shift the children still to be visited, and the
        // entries are passed over.
        if (content.Child(i).Get<BagItem>()) continue;
        content.Child(i).Destroy();
        --cells;
    }
}

bool BagList::MatchesBag() const {
    // Starts as the units in the bag and loses what each entry shows: 12 in the bag against
    // entries of 5 and 7 ends at 0, a match.
    int64_t unlisted = 0;
    for (const Product& row : DataManager::Instance->GetAllProducts())
        unlisted += BeanManager::Instance->GetBagBeanNum(row.Group, row.Level);
    const engine::Node& content = *bagItemContext;
    for (size_t i = 0; i < content.ChildCount(); ++i) {
        if (const BagItem* entry = content.Child(i).Get<BagItem>()) unlisted -= entry->ShownNumber();
    }
    return unlisted == 0;
}
