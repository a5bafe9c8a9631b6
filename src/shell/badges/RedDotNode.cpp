#include "shell/badges/RedDotNode.h"

#include "engine/scene/Fields.h"

namespace Varnik {

void RedDotNode::Describe(engine::Fields& fields) {
    fields("RedDotType", RedDotType);
    fields("IsMainIcon", IsMainIcon);

    // Here and not at the first frame, because a badge in a closed window is given its state long before that.
    mainIcon = node().Require("IconMain");
    subIcon = node().Require("IconSub");
    update = node().Require("Update");
    noUpdate = node().Require("NoUpdate");
    Display(nullptr);
}

void RedDotNode::OnDestroy() {
    if (RedDotSystem::Instance) RedDotSystem::Instance->Forget(*this);
}

void RedDotNode::ShowRedDot(bool isUpdate, bool /*showNumber*/) {
    isShow = true;
    Display((isUpdate ? update : IsMainIcon ? mainIcon : subIcon).Get());
}

void RedDotNode::HideRedDot(bool isUpdate) {
    isShow = false;
    Display(isUpdate && !IsMainIcon ? noUpdate.Get() : nullptr);
}

void RedDotNode::Display(const engine::Node* shown) {
    // Nothing else shows or hides the four, and the HUD asks again every frame.
    if (hasDisplayed_ && displayed_ == shown) return;
    for (const auto* child : {&mainIcon, &subIcon, &update, &noUpdate}) (*child)->SetActive(child->Get() == shown);
    hasDisplayed_ = true;
    displayed_ = shown;
}

}  // namespace Varnik
