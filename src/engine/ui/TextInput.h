#pragma once

#include <string>

#include "engine/ui/Control.h"

namespace engine {

class Text;

/// A line to type in. A tap gives it the keyboard; Enter or a press elsewhere takes that away.
/// Beside those of `Control`:
///
///   label  the path of the `Text` that shows it ("Text" by default)      text  what it holds at first
///   placeholder  the path of a node that is active while it is empty and idle      maxLength  in characters; 40
class TextInput : public Control {
public:
    const std::string& GetText() const { return text_; }
    /// Raises `onValueChanged` if that is a change.
    void SetText(std::string text);

    void Describe(Fields& fields) override;

    Event<const std::string&> onValueChanged, onEndEdit;

private:
    void Start() override { Show(); }
    void Update() override;
    void OnDisable() override;
    void OnPointerClick() override { SetFocus(true); }
    void SetFocus(bool focused);
    void Show();

    std::string text_;
    int maxLength_ = 40;
    bool isFocused_ = false;
    Ref<Text> label_;
    Ref<Node> placeholder_;
};

}  // namespace engine
