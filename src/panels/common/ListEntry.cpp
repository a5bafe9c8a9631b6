/*
 * Turns a tap on a card into a bounce and then OnChosen, and ties the card to a badge. The group
 * is stored in the badge node alone, so Group and SetGroup work only after Awake.
 */
#include "panels/common/ListEntry.h"

#include "engine/ui/Button.h"
#include "shell/badges/RedDotNode.h"
#include "shell/widgets/ButtonClick.h"
#include "shell/windows/Windows.h"

using namespace Varnik;

void ListEntry::Awake() {
    ItemBtn = node().Require<engine::Button>();
    redDotNode = node().Require<RedDotNode>("RedDotNode");
    ItemBtn->onClick += {this, &ListEntry::OnClick};
}

int ListEntry::Group() const { return redDotNode->Group; }

void ListEntry::SetGroup(int group) {
    // Set before the badge is registered, so that it is handed over with its group.
    redDotNode->Group = group;
    RedDotSystem::Instance->AddRedDot(*redDotNode);
}

void ListEntry::OnClick() {
    if (IsLocked()) return;
    // Of two entries tapped in quick succession only the first counts: it closes the list.
    const auto choose = [this] {
        if (node().GetInParents<Windows>()->IsShow) OnChosen();
    };
    Utils::ButtonClick(node(), {this, choose});
}
