#pragma once

#include "engine/time/Tween.h"

/// Fades a branch of the interface in and out, or down to `hiddenAlpha`. It starts out hidden.
class Fader {
public:
    void Show(engine::Node& branch, bool show, float hiddenAlpha = 0);
    /// Hides it without a fade.
    void HideAtOnce(engine::Node& branch);
    bool IsShown() const { return isShown_; }

private:
    engine::Tween fade_;
    bool isShown_ = false;
};
