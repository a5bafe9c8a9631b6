/*
 * Drives the alpha of a branch's widget group with a single tween, so that each new fade replaces
 * the one before.
 */
#include "shell/speech/Fader.h"

#include <utility>

#include "engine/ui/WidgetGroup.h"

namespace {

constexpr float kFadeSeconds = 0.15f;

}  // namespace

void Fader::Show(engine::Node& branch, bool show, float hiddenAlpha) {
    // Asking again for the current state leaves a running fade alone, even when `hiddenAlpha`
    // differs.
    if (std::exchange(isShown_, show) == show) return;
    fade_.Kill();
    fade_ = engine::tween::Fade(engine::WidgetGroup::Of(branch), show ? 1 : hiddenAlpha, kFadeSeconds);
}

void Fader::HideAtOnce(engine::Node& branch) {
    fade_.Kill();
    isShown_ = false;
    engine::WidgetGroup::Of(branch).SetAlpha(0);
}
