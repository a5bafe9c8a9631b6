#include "shell/windows/DialogPanel.h"

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "shell/startup/GameManager.h"
#include "shell/widgets/Multilingual.h"

namespace Varnik {
namespace {

DialogPanel::Texts SplitKeys(std::string_view joined) {
    std::vector<std::string> keys = engine::Split(joined);
    keys.resize(2);
    return {keys[0], keys[1]};
}

}  // namespace

void DialogPanel::Init() {
    Message = node().Require<Multilingual>("MessageBg/MessageTxt");
    Title = node().Require<Multilingual>("TitleBG/Title");
    Confirm = node().Require<engine::Button>("Confirm");
    Confirm->onClick += {this, &DialogPanel::OnConfirm};
}

void DialogPanel::UpdateUI() {
    if (const auto* texts = TryArgument<Texts>()) Fill(*texts);
    if (const auto* joined = TryArgument<std::string>()) Fill(SplitKeys(*joined));
    if (const auto* literal = TryArgument<const char*>()) Fill(SplitKeys(*literal));
}

void DialogPanel::Fill(const Texts& texts) {
    if (!texts.title.IsEmpty()) Title->SetKey(texts.title);
    if (!texts.message.IsEmpty()) Message->SetKey(texts.message);
}

void DialogPanel::OnConfirm() {
    GameManager::Instance->OnDataModify(Bean::Dialog, "1");
    Close();
}

}  // namespace Varnik
