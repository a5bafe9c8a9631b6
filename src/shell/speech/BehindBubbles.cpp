/*
 * Each frame hides the graphic, by zero alpha, while a visible bubble overlaps its canvas box, and
 * otherwise restores the alpha it had in Awake.
 */
#include "shell/speech/BehindBubbles.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "shell/speech/DialogManager.h"

void BehindBubbles::Awake() {
    graphic_ = node().Require<engine::Graphic>();
    shownAlpha_ = graphic_->Alpha();
}

// After the bubbles have followed their speakers for the frame.
void BehindBubbles::LateUpdate() {
    const DialogManager* speech = DialogManager::Instance.Get();
    const bool behind = speech && speech->CoversWithBubble(graphic_->rect().CanvasBox());
    graphic_->SetAlpha(behind ? 0.f : shownAlpha_);
}
