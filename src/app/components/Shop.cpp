#include "app/components/Components.h"
#include "shop/GameContext.h"
#include "shop/camera/ZoomInZoomOut.h"
#include "shop/drops/CoinThrower.h"
#include "shop/drops/DropCoin.h"
#include "shop/drops/SingleDrops.h"
#include "shop/effects/ScaledSpineEffect.h"
#include "shop/effects/SpineEffect.h"
#include "shop/garbage/Garbage.h"
#include "shop/garbage/GarbageManager.h"
#include "shop/guests/AuctionManager.h"
#include "shop/guests/ChoosehairBubble.h"
#include "shop/guests/Tourist.h"
#include "shop/guests/TouristsManager.h"
#include "shop/markers/GameObjectFollower.h"
#include "shop/markers/HaircutProgressbar.h"
#include "shop/markers/HpBar.h"
#include "shop/people/AbstractCharacter.h"
#include "shop/people/Bystander.h"
#include "shop/people/CharacterQiantai.h"
#include "shop/people/GuestQueue.h"
#include "shop/people/PathAgent.h"
#include "shop/people/SpineCharacter.h"
#include "shop/people/WatchArea.h"
#include "shop/staff/EmployeeCashier.h"
#include "shop/staff/EmployeeCleaner.h"
#include "shop/staff/EmployeeFuwuYuan.h"
#include "shop/staff/EmployeeGuard.h"
#include "shop/staff/EmployeeHairstylist.h"
#include "shop/staff/EmployeeManager.h"
#include "shop/staff/EmployeeWeiHuYuanXiaoFan.h"
#include "shop/staff/EmployeeXuanchuanyuan.h"
#include "shop/staff/EmployeeXueTuXiaoAi.h"
#include "shop/staff/EmployeeZongjan.h"
#include "shop/stations/DummyService.h"
#include "shop/stations/HaircutServer.h"
#include "shop/stations/Server.h"
#include "shop/stations/ServerBubble.h"
#include "shop/stations/Service.h"
#include "shop/stations/ServiceTip.h"
#include "shop/stations/SpineService.h"
#include "shop/tips/XiaoFeiPanelController.h"
#include "shop/treatments/TreatmentStations.h"
#include "shop/visitors/CharacterBillionaire.h"
#include "shop/visitors/CharacterEntrepreneur.h"
#include "shop/visitors/CharacterGangster.h"
#include "shop/visitors/CharacterHairstylistMaster.h"
#include "shop/visitors/CharacterThief.h"
#include "shop/visitors/XuanchuanQiQiuRen.h"
#include "shop/yard/BackYardLock.h"
#include "shop/yard/EmployeeTuiXiaoYuanXiaoDi.h"
#include "shop/yard/MailBoxClickable.h"
#include "shop/yard/MailboxBubble.h"
#include "shop/yard/ManuFactoryBuildBubble.h"
#include "shop/yard/ManuFactoryCountDown.h"
#include "shop/yard/XuyuanchiServerComponent.h"
#include "shop/yard/ZhanJiaServer.h"
#include "shop/yard/manufactoryServerComponent.h"

void AddShopComponents(engine::ComponentRegistry& registry) {
    // In the order of their folders.
    registry.Add<GameContext>();
    registry.Add<ZoomInZoomOut>();
    registry.Add<CoinThrower>();
    registry.Add<DropCoin>();
    registry.Add<DropPrestige>();
    registry.Add<DropRareCoin>();
    registry.Add<ScaledSpineEffect>();
    registry.Add<SpineEffect>();
    registry.Add<Garbage>();
    registry.Add<GarbageManager>();
    registry.Add<AuctionManager>();
    registry.Add<ChoosehairBubble>();
    registry.Add<Tourist>();
    registry.Add<TouristsManager>();
    registry.Add<GameObjectFollower>();
    registry.Add<HaircutProgressbar>();
    registry.Add<HpBar>();
    registry.Add<AbstractCharacter>();
    registry.Add<CharacterQiantai>();
    registry.Add<GuestQueue>();
    registry.Add<PathAgent>();
    registry.Add<Bystander>();
    registry.Add<SpineCharacter>();
    registry.Add<WatchArea>();
    registry.Add<EmployeeCashier>();
    registry.Add<EmployeeCleaner>();
    registry.Add<EmployeeFuwuYuan>();
    registry.Add<EmployeeGuard>();
    registry.Add<EmployeeHairstylist>();
    registry.Add<EmployeeManager>();
    registry.Add<EmployeeWeiHuYuanXiaoFan>();
    registry.Add<EmployeeXuanchuanyuan>();
    registry.Add<EmployeeXueTuXiaoAi>();
    registry.Add<EmployeeZongjan>();
    registry.Add<DummyService>();
    registry.Add<HaircutServer>();
    registry.Add<Server>();
    registry.Add<ServerBubble>();
    registry.Add<Service>();
    registry.Add<ServiceTip>();
    registry.Add<SpineService>();
    registry.Add<XiaoFeiPanelController>();
    registry.Add<MeiRongServer>();
    registry.Add<NailArtServer>();
    registry.Add<SPAServer>();
    registry.Add<zuliaoServer>();
    registry.Add<CharacterBillionaire>();
    registry.Add<CharacterEntrepreneur>();
    registry.Add<CharacterGangster>();
    registry.Add<CharacterHairstylistMaster>();
    registry.Add<CharacterThief>();
    registry.Add<XuanchuanQiQiuRen>();
    registry.Add<BackYardLock>();
    registry.Add<EmployeeTuiXiaoYuanXiaoDi>();
    registry.Add<MailBoxClickable>();
    registry.Add<MailboxBubble>();
    registry.Add<ManuFactoryBuildBubble>();
    registry.Add<ManuFactoryCountDown>();
    registry.Add<XuyuanchiServerComponent>();
    registry.Add<ZhanJiaServer>();
    registry.Add<manufactoryServerComponent>();
}
