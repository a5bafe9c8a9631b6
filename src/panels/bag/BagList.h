#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "shell/windows/BagItemContext.h"

namespace engine {
class Rect;
}

/// The bag's contents in the scroll view on its node, or a note that there are none. The bag window, the picker and
/// the postman's overlay each have one. Attributes: emptyCell, the template of a cell with nothing in it, and
/// cardShadow, the height at the foot of an entry's card that may go unseen.
class BagList : public engine::Component {
public:
    /// Makes the entries anew. Without a callback they can only be looked at.
    void Refresh(BagPick pick);
    /// Gives `holder`, the rectangle whose height the list follows, the greatest height up to `room` at which the list
    /// shows whole rows of entries and no sliver of the next; one row at the least. The list still scrolls to the rest.
    /// A holder that stretches with its parent's height keeps its bottom edge.
    void FitWholeRows(engine::Rect& holder, float room) const;

private:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    /// A pick takes its unit from inside the entry's own tap, so the list catches up at the end of the frame.
    void OnBagChanged() { isStale_ = true; }
    void LateUpdate() override;
    void ShowEntriesOrNote();
    bool MatchesBag() const;
    /// Fills the rows that the view shows, and the last row of entries, with empty cells after the entries, so that a
    /// bag that holds little reads as one with room to spare and not as an empty window.
    void FillEmptyCells();

    /// The entries' parent, and what shows in their place while there are none.
    engine::Ref<engine::Node> bagItemContext, bagEmptyTxt;
    engine::Prefab emptyCell;
    float cardShadow = 0;
    BagPick pick_;
    bool isStale_ = false;
};
