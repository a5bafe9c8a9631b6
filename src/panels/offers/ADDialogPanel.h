#pragma once

#include "shell/windows/Windows.h"

namespace engine {
class Button;
}

namespace Varnik {
class Multilingual;
}

/// Lifts an employee's advert lock for a reward video. Its argument is an `Employee` row.
class ADDialogPanel : public Varnik::Windows {
private:
    void Init() override;
    void UpdateUI() override;
    void OnConfirm();
    void EmployeeAdStartHandler();
    void EmployeeAdFailedHandler();
    static void EmployeeAdCompleteHandler(int group);

    engine::Ref<Varnik::Multilingual> Message;
    engine::Ref<engine::Button> Confirm;
};
