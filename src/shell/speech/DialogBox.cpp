#include "shell/speech/DialogBox.h"

#include "engine/scene/Fields.h"
#include "shell/speech/DialogManager.h"
#include "shell/widgets/Multilingual.h"

void DialogBox::Describe(engine::Fields& fields) {
    fields.Require("dialogText", dialogText);
    fields("offset", offset);
}

void DialogBox::InitDialog(engine::Node& speaker, const std::string& content, float seconds) {
    duration = seconds;
    follow = speaker;
    LateUpdate();
    dialogText->SetKey(content);
    Invoke("close", duration, {this, &DialogBox::close});
}

void DialogBox::LateUpdate() {
    if (follow) node().SetPosition(follow->Position() + offset);
}

void DialogBox::close() { DialogManager::RemoveDialogBox(*this); }
