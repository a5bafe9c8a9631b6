#pragma once

#include "shell/widgets/Phrase.h"
#include "shell/windows/Windows.h"

namespace Varnik {

class Multilingual;

/// A title, a message and a button. Its argument is two language keys joined by a comma, or, where the message is
/// composed and may hold commas of its own, a `DialogPanel::Texts`.
class DialogPanel : public Windows {
public:
    struct Texts {
        Phrase title, message;
    };

private:
    void Init() override;
    void UpdateUI() override;
    void Fill(const Texts& texts);
    void OnConfirm();

    engine::Ref<Multilingual> Message, Title;
    engine::Ref<engine::Button> Confirm;
};

}  // namespace Varnik
