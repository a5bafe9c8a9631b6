#pragma once

#include "engine/scene/Component.h"
#include "shell/windows/BagItemContext.h"

namespace engine {
class Rect;
}

/// The bag's contents in the scroll view on its node, or a note that there are none. The bag window, the picker and
/// the postman's overlay each have one.
class BagList : public engine::Component {
public:
    /// Makes the entries anew. Without a callback they can only be looked at.
    void Refresh(BagPick pick);
    /// Gives `holder`, the rectangle whose height the list follows, the greatest height up to `room` at which the list
    /// shows whole rows of entries and no sliver of the next; one row at the least. The list still scrolls to the rest.
    /// A holder that stretches with its parent's height keeps its bottom edge.
    void FitWholeRows(engine::Rect& holder, float room) const;

private:
    void Awake() override;
    /// A pick takes its unit from inside the entry's own tap, so the list catches up at the end of the frame.
    void OnBagChanged() { isStale_ = true; }
    void LateUpdate() override;
    void ShowEntriesOrNote();
    bool MatchesBag() const;

    /// The entries' parent, and what shows in their place while there are none.
    engine::Ref<engine::Node> bagItemContext, bagEmptyTxt;
    BagPick pick_;
    bool isStale_ = false;
};
