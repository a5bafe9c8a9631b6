#pragma once

#include "shell/windows/Windows.h"

namespace Varnik {

/// The window that lists the letters received so far.
class MailBoxPanel : public Windows {
public:
    /// Has the letters' pictures, which are large, prepared for an opening that may come soon; or, when it no longer
    /// may, has what was prepared of them dropped.
    static void PrepareLetters(bool soon);
    /// Has them brought into the texture a few at a time, with the window's own pictures, for an opening that is about
    /// to come.
    static void ExpectLetters();

private:
    void UpdateUI() override;
};

}  // namespace Varnik
