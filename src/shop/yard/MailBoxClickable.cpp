/*
 * Follows whether the node lies within the canvas and tells MailBoxPanel only when that changes. A
 * press asks for the letters and a release opens the window, both only for a bought mailbox.
 */
#include "shop/yard/MailBoxClickable.h"

#include "data/BeanManager.h"
#include "data/Tools.h"
#include "engine/floor/Camera.h"
#include "engine/gfx/Screen.h"
#include "panels/mail/MailBoxPanel.h"
#include "shell/windows/UIManagers.h"
#include "shop/camera/ZoomInZoomOut.h"
#include "shop/stations/Service.h"

using namespace Varnik;

void MailBoxClickable::Start() { mailbox = node().Require<Service>(); }

bool MailBoxClickable::IsBought() const { return BeanManager::Instance->GetAdornLv(mailbox->Group()) > 0; }

void MailBoxClickable::Update() {
    const bool inView =
        engine::Camera::Main && engine::Screen::Canvas().Contains(engine::Camera::Main->ToCanvas(node().Position()));
    if (inView != wasInView && IsBought()) MailBoxPanel::PrepareLetters(inView);
    // Updated whether or not the mailbox is bought, so one bought while in view gets its letters
    // from the press.
    wasInView = inView;
}

void MailBoxClickable::OnPointerDown() {
    if (IsBought()) MailBoxPanel::ExpectLetters();
}

void MailBoxClickable::OnPointerUp() {
    if (!IsBought()) return;
    if (Tools::IsPointerOverUI() || ZoomInZoomOut::IsCameraMoved) return;
    UIManagers::Instance->ShowOverCurrent("MailBoxPanel");
}
