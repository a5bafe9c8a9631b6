#pragma once

#include "shell/widgets/Phrase.h"
#include "shell/windows/Windows.h"

namespace Varnik {

class Multilingual;

/// A title, a message and a button. Its argument is a `DialogPanel::Texts`; any other leaves the texts as they were.
class DialogPanel : public Windows {
public:
    struct Texts {
        /// Two language keys joined by a comma, the title's first: "提示,请先解锁脱发治疗中心". Without a comma the
        /// text is the title's key alone.
        static Texts Keys(std::string_view joined);

        /// An empty one leaves its text as it was. A composed message may hold commas of its own.
        Phrase title, message;
    };

private:
    void Init() override;
    void UpdateUI() override;
    void OnConfirm();

    engine::Ref<Multilingual> Message, Title;
    engine::Ref<engine::Button> Confirm;
};

}  // namespace Varnik
