/*
 * Holds an on or off state and shows it by switching two nodes; clicks and code both change it
 * through SetOn, which keeps tabs exclusive.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace engine {

void Toggle::SetOn(bool on) {
    if (isOn_ == on) return;
    isOn_ = on;
    ShowState();
    if (on && IsTab()) {
        for (const Node* sibling : node().Parent()->Children()) {
            auto* other = sibling->Get<Toggle>();
            // The nested call passes false, so it skips this loop and goes no deeper.
            if (other && other != this) other->SetOn(false);
        }
    }
    onValueChanged(on);
}

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("isOn", isOn_);
    fields("on", onNode_);
    fields("off", offNode_);
    ShowState();
}

void Toggle::OnPointerClick() { SetOn(IsTab() || !isOn_); }

bool Toggle::IsTab() const { return node().Parent() && node().Parent()->Get<ToggleGroup>(); }

void Toggle::ShowState() {
    if (onNode_) onNode_->SetActive(isOn_);
    if (offNode_) offNode_->SetActive(!isOn_);
}

}  // namespace engine
