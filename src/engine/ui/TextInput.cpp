/*
 * Edits a string while focused and mirrors it in a label. Typing and Backspace both go through
 * SetText, which limits the length and raises the change event; SetFocus raises the end of the
 * edit once for each loss of focus.
 */
#include "engine/ui/TextInput.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Drops the trailing bytes of a UTF-8 character, then its first byte: a two-byte "é" loses both,
// never half.
void DropLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void TextInput::SetText(std::string text) {
    while (std::ranges::count_if(text, StartsCharacter) > maxLength_) DropLastCharacter(text);
    // Compared after the cut, so typing into a full field raises nothing.
    if (text_ == text) return;
    text_ = std::move(text);
    Show();
    onValueChanged(text_);
}

void TextInput::Describe(Fields& fields) {
    Control::Describe(fields);
    label_ = node().Find<Text>("Text");
    fields("label", label_);
    fields("text", text_);
    fields("placeholder", placeholder_);
    fields("maxLength", maxLength_);
    if (!label_) fields.Fail("a text input needs a label");
    if (maxLength_ < 1) fields.Fail("maxLength must be 1 or more");
}

void TextInput::Update() {
    if (!isFocused_) return;
    if (!Input::TypedText().empty()) SetText(text_ + Input::TypedText());
    if (Input::WasKeyPressed(Key::Backspace)) {
        std::string shorter = text_;
        DropLastCharacter(shorter);
        SetText(std::move(shorter));
    }
    const bool pressedElsewhere = Input::WasMousePressed() && !rect().CanvasBox().Contains(Input::MousePosition());
    if (pressedElsewhere || Input::WasKeyPressed(Key::Enter)) SetFocus(false);
}

void TextInput::OnDisable() {
    Control::OnDisable();
    // Switching the input off while it is focused still ends the edit.
    SetFocus(false);
}

void TextInput::SetFocus(bool focused) {
    if (std::exchange(isFocused_, focused) == focused) return;
    Show();
    if (!focused) onEndEdit(text_);
}

void TextInput::Show() {
    // The caret is added to the label alone, so `text_` and the events never carry it.
    if (label_) label_->SetText(isFocused_ ? text_ + "|" : text_);
    if (placeholder_) placeholder_->SetActive(text_.empty() && !isFocused_);
}

}  // namespace engine
