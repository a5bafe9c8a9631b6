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
    for (const auto& child : {mainIcon, subIcon, update, noUpdate}) child->SetActive(child.Get() == shown);
}

}  // namespace Varnik
