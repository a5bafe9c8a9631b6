#include "app/components/Components.h"
#include "panels/bag/BagBigPanel.h"
#include "panels/bag/BagItem.h"
#include "panels/bag/BagList.h"
#include "panels/bag/BagMiniPanel.h"
#include "panels/customers/CustomInfoPanel.h"
#include "panels/customers/CustomItem.h"
#include "panels/customers/CustomPanel.h"
#include "panels/customers/CustomShowPanel.h"
#include "panels/decor/AdornInfoPanel.h"
#include "panels/decor/AdornItem.h"
#include "panels/decor/AdornPanel.h"
#include "panels/hair/HairInfoPanel.h"
#include "panels/hair/HairItem.h"
#include "panels/hair/HairPanel.h"
#include "panels/hud/AdvertiseClickPanel.h"
#include "panels/hud/AdvertiseItem.h"
#include "panels/hud/AdvertisePanel.h"
#include "panels/hud/MenuIcons.h"
#include "panels/hud/MenuPanel.h"
#include "panels/hud/PromotionIcons.h"
#include "panels/mail/MailBoxPanel.h"
#include "panels/mail/MailInfoPanel.h"
#include "panels/mail/MailItem.h"
#include "panels/mail/PostManBagPanel.h"
#include "panels/offers/ADDialogPanel.h"
#include "panels/offers/ADPanel.h"
#include "panels/offers/BufferPanel.h"
#include "panels/reservations/ReservationItem.h"
#include "panels/reservations/ReservationWindow.h"
#include "panels/settings/SettingPanel.h"
#include "panels/settings/SettingPanel_2.h"
#include "panels/settings/SettingPanel_3.h"
#include "panels/settings/SmallWindows.h"
#include "panels/staff/EmployeeInfoPanel.h"
#include "panels/staff/EmployeeItem.h"
#include "panels/staff/EmployeePanel.h"
#include "panels/tasks/MainTaskPanel.h"
#include "panels/tasks/TaskPanel.h"
#include "panels/tasks/TasksItem.h"
#include "panels/visitors/ZorbelADPanel.h"
#include "panels/yard/NewFuncPanel.h"
#include "panels/yard/ParyPanel.h"
#include "panels/yard/ProducePanel.h"

void AddPanelComponents(engine::ComponentRegistry& registry) {
    // In the order of their folders.
    registry.Add<BagBigPanel>();
    registry.Add<BagItem>();
    registry.Add<BagList>();
    registry.Add<BagMiniPanel>();
    registry.Add<CustomInfoPanel>();
    registry.Add<CustomItem>();
    registry.Add<CustomPanel>();
    registry.Add<CustomShowPanel>();
    registry.Add<AdornInfoPanel>();
    registry.Add<AdornItem>();
    registry.Add<AdornPanel>();
    registry.Add<HairInfoPanel>();
    registry.Add<HairItem>();
    registry.Add<HairPanel>();
    registry.Add<AdvertiseClickPanel>();
    registry.Add<AdvertiseItem>();
    registry.Add<AdvertisePanel>();
    registry.Add<AdornIcon>();
    registry.Add<EmployeeIcon>();
    registry.Add<HairIcon>();
    registry.Add<MainTaskIcon>();
    registry.Add<OfferIcon>();
    registry.Add<PromotionTapIcon>();
    registry.Add<PromotionVideoIcon>();
    registry.Add<TaskIcon>();
    registry.Add<WindowIcon>();
    registry.Add<MenuPanel>();
    registry.Add<Varnik::MailBoxPanel>();
    registry.Add<Varnik::MailInfoPanel>();
    registry.Add<MailItem>();
    registry.Add<PostManBagPanel>();
    registry.Add<ADDialogPanel>();
    registry.Add<ADPanel>();
    registry.Add<ZorbelADPanel>();
    registry.Add<BufferPanel>();
    registry.Add<ReservationGetPanel>();
    registry.Add<ReservationItem>();
    registry.Add<ReservationTaskPanel>();
    registry.Add<BagsPanel>();
    registry.Add<ExitGamePanel>();
    registry.Add<MainPanel>();
    registry.Add<SettingPanel>();
    registry.Add<SettingPanel_2>();
    registry.Add<SettingPanel_3>();
    registry.Add<SigninPanel>();
    registry.Add<EmployeeInfoPanel>();
    registry.Add<EmployeeItem>();
    registry.Add<EmployeePanel>();
    registry.Add<MainTaskPanel>();
    registry.Add<TaskPanel>();
    registry.Add<TasksItem>();
    registry.Add<NewFuncPanel>();
    registry.Add<ParyPanel>();
    registry.Add<ProducePanel>();
}
