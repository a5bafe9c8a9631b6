/*
 * Runs a dialog with a title, a message and one confirm button. `Init` finds the parts and hooks
 * the button, `UpdateUI` fills the labels from the window's argument if it has one, and confirming
 * raises the dialog event before the window closes.
 */
#include "shell/windows/DialogPanel.h"

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "shell/startup/GameManager.h"
#include "shell/widgets/Multilingual.h"

namespace Varnik {
DialogPanel::Texts DialogPanel::Texts::Keys(std::string_view joined) {
    std::vector<std::string> keys = engine::Split(joined);
    // Makes both indexes below valid: a single key leaves the second text empty, and a third key
    // is dropped.
    keys.resize(2);
    return {keys[0], keys[1]};
}

void DialogPanel::Init() {
    Message = node().Require<Multilingual>("MessageBg/MessageTxt");
    Title = node().Require<Multilingual>("TitleBG/Title");
    Confirm = node().Require<engine::Button>("Confirm");
    Confirm->onClick += {this, &DialogPanel::OnConfirm};
}

void DialogPanel::UpdateUI() {
    const Texts* texts = TryArgument<Texts>();
    if (!texts) return;
    // An empty text leaves the label as it is.
    if (!texts->title.IsEmpty()) Title->SetKey(texts->title);
    if (!texts->message.IsEmpty()) Message->SetKey(texts->message);
}

void DialogPanel::OnConfirm() {
    GameManager::Instance->OnDataModify(Bean::Dialog, "1");
    Close();
}

}  // namespace Varnik
