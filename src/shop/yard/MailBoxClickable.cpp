#include "shop/yard/MailBoxClickable.h"

#include "data/BeanManager.h"
#include "data/Tools.h"
#include "shell/windows/UIManagers.h"
#include "shop/camera/ZoomInZoomOut.h"
#include "shop/stations/Service.h"

using namespace Varnik;

void MailBoxClickable::Start() { mailbox = node().Require<Service>(); }

void MailBoxClickable::OnPointerUp() {
    if (BeanManager::Instance->GetAdornLv(mailbox->Group()) <= 0) return;
    if (Tools::IsPointerOverUI() || ZoomInZoomOut::IsCameraMoved) return;
    UIManagers::Instance->ShowOverCurrent("MailBoxPanel");
}
