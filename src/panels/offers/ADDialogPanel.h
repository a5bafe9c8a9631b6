#pragma once

#include "shell/windows/Windows.h"

/// Lifts an employee's advert lock for a reward video. Its argument is an `Employee` row.
class ADDialogPanel : public Varnik::Windows {
private:
    void Init() override;
    void UpdateUI() override;
    void OnConfirm();
    static void EmployeeAdCompleteHandler(int group);
};
