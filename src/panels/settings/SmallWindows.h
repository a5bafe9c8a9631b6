#pragma once

#include "shell/windows/Windows.h"

/// A window whose frame, with the close button, is its child "Image".
class SmallWindow : public Varnik::Windows {
    engine::Button* HideButton() const final;
};

/// Asks whether to quit. The back key opens it when there is nothing left to close, over whatever is shown, and
/// "Stay" leaves all as it was. Before the end of the tutorial it warns that the shop will start over.
class ExitGamePanel : public SmallWindow {
    void Init() override;
    void UpdateUI() override;
};

// Nothing in the game opens the three below.

/// A language picker that switches at once and leaves the saving to whoever saves next.
class BagsPanel : public SmallWindow {
    void Init() override;
};

/// A sign-in card. There is no reward for signing in.
class SigninPanel : public SmallWindow {
public:
    void Others() {}

private:
    void Init() override;
};

/// A window with nothing to do but close.
class MainPanel : public SmallWindow {};
