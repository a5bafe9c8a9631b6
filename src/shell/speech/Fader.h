#pragma once

#include "engine/time/Tween.h"

/// Fades a branch of the interface in and out. It starts out hidden.
class Fader {
public:
    void Show(engine::Node& branch, bool show);
    bool IsShown() const { return isShown_; }

private:
    engine::Tween fade_;
    bool isShown_ = false;
};
