#include "app/components/Components.h"
#include "panels/hud/AdvertiseClickPanel.h"
#include "panels/hud/AdvertiseItem.h"
#include "panels/hud/AdvertisePanel.h"
#include "panels/hud/MenuIcon.h"
#include "panels/hud/MenuPanel.h"
#include "panels/offers/ADDialogPanel.h"
#include "panels/offers/ADPanel.h"
#include "panels/offers/BufferPanel.h"

void AddPanelComponents(engine::ComponentRegistry& registry) {
    // In the order of their folders.
    registry.Add<AdvertiseClickPanel>();
    registry.Add<AdvertiseItem>();
    registry.Add<AdvertisePanel>();
    registry.Add<MenuIcon>();
    registry.Add<MenuPanel>();
    registry.Add<ADDialogPanel>();
    registry.Add<ADPanel>();
    registry.Add<BufferPanel>();
}
