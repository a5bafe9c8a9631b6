#pragma once

#include "shell/windows/Windows.h"

namespace Varnik {

/// The window that lists the letters received so far.
class MailBoxPanel : public Windows {
    void UpdateUI() override;
};

}  // namespace Varnik
