#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// Makes tabs of the toggles among its node's children: switching one on switches the others off, and a tap cannot
/// switch off the one that is on.
class ToggleGroup final : public Component {};

/// A switch or a tab. Beside those of `Control`:
///
///   isOn      on, off  the paths of nodes that are active only while it is on, or off
class Toggle : public Control {
public:
    bool IsOn() const { return isOn_; }
    /// Raises `onValueChanged` if that is a change: first for the tab that goes off, then for this one.
    void SetOn(bool on);

    void Describe(Fields& fields) override;

    Event<bool> onValueChanged;

private:
    void OnPointerClick() override;
    bool IsTab() const;
    void ShowState();

    bool isOn_ = false;
    Ref<Node> onNode_, offNode_;
};

}  // namespace engine
