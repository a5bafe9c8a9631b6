/*
 * Keeps the sprite, collider, decoration, tip panel and camera view in step with one locked flag.
 * Start reads the saved unlock state and either opens at once, or locks and sets CanUnlock, which
 * opens the gate when it is later called with true. While locked, each frame moves the tip to the
 * node, and a tap opens a window that is handed this component.
 */
#include "shop/yard/BackYardLock.h"

#include "data/BeanManager.h"
#include "data/Tools.h"
#include "engine/core/Log.h"
#include "engine/floor/Collider.h"
#include "engine/floor/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Rect.h"
#include "engine/ui/WidgetGroup.h"
#include "shell/CanvasM.h"
#include "shell/windows/UIManagers.h"
#include "shop/camera/ZoomInZoomOut.h"
#include "shop/effects/SpineEffect.h"

using namespace Varnik;

void BackYardLock::Describe(engine::Fields& fields) {
    fields.Require("sp", sp);
    fields.Require("spineDeco", spineDeco);
    fields.Require("FOVController", FOVController);
    fields.Require("TipsPanel", TipsPanel);
    fields.Require("clearing", clearing);
    fields("offSet", offSet);
}

void BackYardLock::Start() {
    // Returning here leaves CanUnlock empty and plays no clearing effect for a yard that is
    // already open.
    if (BeanManager::Instance->GetUnlockTherapeuticCentre()) return Unlock();
    Lock();
    const auto open = [this](bool isPaid) {
        if (!isPaid) return;
        Unlock();
        clearing.Instantiate<SpineEffect>(node()).PlayOnceThenDelete();
    };
    CanUnlock = {this, open};
}

void BackYardLock::SetLocked(bool locked) {
    isLocked = locked;
    sp->visible = locked;
    // An open gateway must not take the taps meant for what lies in it.
    node().Require<engine::Collider>().SetEnabled(locked);
    spineDeco->SetActive(locked);
    TipsPanel->SetActive(locked);
    locked ? FOVController->SetSmallFOV() : FOVController->SetBigFOV();
}

void BackYardLock::Update() {
    if (!isLocked) return;
    TipsPanel->SetPosition(node().Position() + offSet);
    // Under the HUD its words are not read, so there it waits unseen until the view moves on.
    if (const CanvasM* canvas = CanvasM::Instance.Get()) {
        const bool hidden = canvas->HidesWords(TipsPanel->Require<engine::Rect>().CanvasBox());
        // Alpha hides the words here, so that whether the panel is active goes on following
        // isLocked alone.
        engine::WidgetGroup::Of(*TipsPanel).SetAlpha(hidden ? 0.f : 1.f);
    }
}

void BackYardLock::OnPointerUp() {
    if (BeanManager::Instance->GetUnlockTherapeuticCentre() || Tools::IsPointerOverUI()) return;
    engine::log::Debug("mousedown on backyardlock");
    UIManagers::Instance->ShowOverCurrent("NewFuncPanel", engine::Ref(*this));
}
