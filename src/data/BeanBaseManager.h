#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "data/Codes.h"
#include "data/Exceptions.h"
#include "data/OrderedMap.h"
#include "data/SystemLanguage.h"
#include "data/state/Beans.h"
#include "data/state/Currency.h"
#include "data/state/LevelBeans.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

struct DailyTasks;
struct MainTask;

namespace Varnik {

/// The shop's saved state, reached as `BeanManager::Instance`. A change is saved at once unless its comment says
/// otherwise. Records stay where they are until the next load. One whose row has left its table is kept in the
/// save but left out of every list. The sections below are implemented in state/.
class BeanBaseManager : public engine::Owner {
public:
    using DateTime = engine::DateTime;
    /// Shared, so that the shelf can still look at a product that has just been used up.
    using Shelf = std::vector<std::shared_ptr<ProductBean>>;

    /// The last step of the tutorial that is saved. Below it, a start begins the game anew.
    static constexpr int kFinishedGuideStep = TutorialStep::Farewell;

    // Loading and saving.
    virtual void LoadBean();
    virtual void SaveBean();
    void ReLoadBean() { LoadBean(); }
    static void SaveSystemCfg();
    void SavePlayerCurrency();
    void SaveGuideBean();
    void SaveAdornBean();
    void SaveHairBean();
    void SaveEmployeeBean();
    void SaveCustomerBean();
    void SaveMainTaskBean();
    void SaveDailyTaskBean();
    void SaveAdvertiseBean();
    void SaveAdvertisingBean();
    void SaveAppointmentBean();
    void SaveBagBean();
    void SaveProductBean();

    // Settings, saved by `SaveSystemCfg`, and the tutorial, saved by `SaveGuideBean`.
    static SystemLanguage Language() { return _systemLanguage; }
    static void SetLanguage(SystemLanguage language);
    static inline bool IsMute = false;
    int GuideStep = 0;
    int FirstAD15 = 0;  // 100 once the first offer has been used.
    /// The state holds what no tutorial reaches: each start before its end begins the game anew before the launch is
    /// counted, no customer but the tutorial's comes, so that nothing is bought but what the tutorial buys, and the
    /// staff stays locked.
    bool HoldsMoreThanATutorial() const;

    // Values that live in the preference store alone.
    static int LoginTimes();
    static void SetLoginTimes(int launches);
    static int64_t TipBalance();
    static void SetTipBalance(int64_t balance);
    static DateTime TipTimestamp();
    static void SetTipTimestamp(DateTime time);
    /// Now, if no garbage has ever appeared.
    static DateTime LastGarbageSpawnTime();
    static void SetLastGarbageSpawnTime(DateTime time);

    // Currencies. A negative amount spends, and is refused with false when the balance is too low.
    int64_t GetPlayerSilver() const { return Currency.PlayerSilver(); }
    int64_t GetPlayerGold() const { return Currency.PlayerGold(); }
    int64_t GetPlayerPrestige() const { return Currency.PlayerPrestige(); }
    int GetPlayerLoginDays() const { return Currency.PlayerLoginDay; }
    bool GetplayerNewDay() const { return Currency.PlayerNewDay; }
    bool AddPlayerSilver(int64_t amount);
    bool AddPlayerGold(int64_t amount);
    bool AddPlayerPrestige(int64_t amount);
    bool AddPlayerCurrency(int currencyCode, int64_t amount);

    // Decorations. An unknown group has level 0.
    const AdornBean::Adorn& GetAdornBean(int group) const;
    int GetAdornLv(int group) const;
    /// The row of the level that the player has; null for a group that the table lacks.
    const Adorn* AdornInForce(int group) const;
    void SetAdornLv(int group, int lv);
    bool AdornUnLocked(int group) const { return GetAdornLv(group) != 0; }
    DateTime GetAdornProductTime(int group) const;
    void SetAdornProductTime(int group, DateTime time);

    // Hair styles. An unknown group has level -1.
    int GetHairLv(int group) const;
    void SetHairLv(int group, int lv);
    std::vector<const HairBean::Hair*> GetUnlockedHair() const;

    // Staff. An unknown group throws, but has no lock.
    int GetEmployeeLv(int group) const;
    void SetEmployeeLv(int group, int lv);
    bool GetEmployeeADLock(int group) const;
    void SetEmployeeADLock(int group, bool locked);
    DateTime GetEmployeeUnlockCD(int group) const { return employeeBeans.At(group).CDTime; }
    void SetEmployeeUnlockCD(int group, DateTime time);
    int GetEmployeeState(int group) const { return employeeBeans.At(group).workState; }
    void SetEmployeeState(int group, int workState);
    DateTime GetEmployeeDueTime(int group) const { return employeeBeans.At(group).dueTime; }
    void SetEmployeeDueTime(int group, DateTime dueTime);

    // Customer types.
    bool GetCustomerUnlock(int group) const;
    void SetCustomerUnlock(int group, bool unlock);
    bool GetCustomerAttended(int group) const;
    std::vector<int> GetUnlockedCustomers() const;
    bool GetCustomerGetedReward(int group) const { return GetCustomerProp(group, &CustomerBean::GetedReward); }
    void SetCustomerGetedReward(int group, bool taken);
    bool GetCustomerGuideFirst(int group) const { return GetCustomerProp(group, &CustomerBean::GUIDEFirst); }
    void SetCustomerGuideFirst(int group, bool pending);
    void SetCustomerBeanProp(int group, const std::function<void(CustomerBean&)>& setter);
    /// What `selector` (a member or a function) gives for the record, or its type's default without one.
    template <class Selector, class Result = std::decay_t<std::invoke_result_t<Selector, const CustomerBean&>>>
    Result GetCustomerProp(int group, Selector selector) const {
        const CustomerBean* bean = Customers.Find(group);
        return bean ? std::invoke(selector, *bean) : Result{};
    }

    // Daily tasks, by id. The last is the one for finishing the others.
    static DateTime DailyTaskTime() { return _dailyTaskTime; }
    const OrderedMap<DailyTaskBean>& GetTodayTaskBean() const { return dailyTaskBeans; }
    const OrderedMap<DailyTaskBean>& GetToadyDailyTaskBeans() const { return dailyTaskBeans; }
    /// Counts `value` towards the tasks of a `DailyTarget`.
    void AddDailyTaskFinishValue(int type, int value, int customerGroup = -1);
    int GetDailyTaskFinishValue(int id) const { return dailyTaskBeans.At(id).CurrentValue; }
    /// Waits for the next `SaveDailyTaskBean`.
    void SetDailyTaskFinishValue(int id, int value) { dailyTaskBeans.At(id).CurrentValue = value; }
    bool GetDailyTaskFinish(int id) const { return dailyTaskBeans.At(id).Finished; }
    bool GetDailyTaskFinishGeted(int id) const { return dailyTaskBeans.At(id).Geted; }
    void SetDailyTaskFinishGeted(int id, bool taken);
    const DailyTasks* FindDailyTaskBean(int id, int type) const;

    // Main tasks, by id.
    int GetCurrentMainTask() const { return CurrentTask; }
    void SetCurrentMainTask(int id);
    const MainTaskBean* GetMainTaskBean(int id) const { return mainTaskBeans.Find(id); }
    const MainTaskBean* GetMainTaskBean(std::string_view id) const;
    bool GetMainTaskFinish(int id) const { return mainTaskBeans.At(id).Finised; }
    void SetMainTaskFinish(int id, bool finished);
    bool GetMainTaskGetReward(int id) const { return mainTaskBeans.At(id).GetReward; }
    void SetMainTaskGetReward(int id, bool taken);
    /// Advances every task of the kind, current or not.
    void AddMainTaskProgress(int value, MainTaskType type);

    // Reservations. Whoever changes a record calls `SaveAppointmentBean`.
    AppointmentTaskBean& GetAppointmentTaskBean(int id);
    AppointmentTaskBean* GetRunningAppointmentTaskBean(int group, int id);
    AppointmentTaskBean& GetRunningAppointmentTaskBean(int id);
    std::vector<AppointmentTaskBean*> GetRunningAppointmentTaskBeans();
    std::vector<AppointmentTaskBean*> GetFinishedAppointmentTaskBeans();
    void ResetAppointment(int id);

    // The street promotion, saved by `SaveAdvertiseBean`.
    int GetAdvertiseLV() const { return advertise.AdvertiseLv(); }
    void SetAdvertiseLV(int lv) { advertise.SetAdvertiseLv(lv); }
    DateTime GetAdvertiseCDTime() const { return advertise.CDTime; }
    void SetAdvertiseCDTime(DateTime time) { advertise.CDTime = time; }

    // Reward-video offers. An unknown group reads as level 1 with no buff, and throws when set.
    int GetAdvertisingLV(int group) const { return Offer(group).Level; }
    void SetAdvertisingLV(int group, int lv);
    int GetAdvertisingClick(int group) const { return Offer(group).ClickNum; }
    /// Counts videos towards the offer's next level.
    void AddAdvertisingClick(int group, int clicks);
    DateTime GetShowTime(int group) const { return Offer(group).TimeShow; }
    void SetShowTime(int group, DateTime end);
    bool GetAdvertisingCustomOpne(int group) const { return Offer(group).AddCustomOpen; }
    void SetAdvertisingCustomOpne(int group, bool on);
    bool GetAdvertisingEarningsHair(int group) const { return Offer(group).AddEarningsHair; }
    void SetAdvertisingEarningsHair(int group, bool on);
    bool GetAdvertisingEarningsMeijia(int group) const { return Offer(group).AddEarningsMeijia; }
    void SetAdvertisingEarningsMeijia(int group, bool on);
    bool GetAdvertisingEarningsFood(int group) const { return Offer(group).AddEarningsFood; }
    void SetAdvertisingEarningsFood(int group, bool on);

    // The bag. A negative `num` takes out, and is refused with false when there are too few. A unit that is out of the
    // bag and not yet spent keeps its room there, so an addition stops short of `MaxNum` by those units and a unit
    // given back always fits.
    const BagBean& GetBagBean(int group, int lv) const { return bagBeans[BagPosition(group, lv)]; }
    int GetBagBeanNum(int group, int lv) const { return GetBagBean(group, lv).Number; }
    bool AddBagBeanNum(int group, int lv, int num, int from);
    /// Puts back one unit that was taken out and not spent, into the room that it kept.
    void GiveBackToBag(int group, int lv, int from);
    /// Also raises the data-changed event, with the count before the change.
    bool AddBagBeanNumByProduct(int group, int lv, int num);
    /// Units that are out of the bag but not yet spent. The save counts them in, so that a crash cannot lose them.
    void SetUnitsOnLoan(std::vector<const Product*> units);
    /// Raised after every change of a count in the bag, whatever its cause.
    engine::Event<> BagChanged;

    // The shelf, by position.
    const Shelf& GetAllProductBeans() const { return productBeans; }
    bool AddProductToPlatform(int pos, const Product& product);
    /// -1 for an empty position.
    int GetProductUsedNum(int pos) const;
    /// These two answer whether the product is still there; at `maxUsedNum` uses it leaves the shelf.
    bool AddProductUsedNum(int pos, int num, int maxUsedNum);
    bool SetProductUsedNum(int pos, int num, int maxUsedNum);
    bool RemoveProductInPlatform(int pos);

protected:
    BeanBaseManager() = default;

    /// The units of a product that are out of the bag and not yet spent: here, those in the postman's slots.
    virtual int UnitsAway(int group, int lv) const;

    AdornBean::Adorn& EditAdornBean(int group);

    Varnik::Currency Currency;

private:
    static void LoadSystemCfg();
    void LoadPlayerCurrency();
    void LoadGuideBean();
    void LoadAdornBean();
    void LoadHairBean();
    void LoadEmployeeBean();
    void LoadCustomerBean();
    void LoadMainTaskBean();
    void LoadDailyTaskBean();
    void LoadAdvertiseBean();
    void LoadAdvertisingBean();
    void LoadAppointmentBean();
    void LoadBagBean();
    void LoadProductBean();

    bool ShowsProgress() const;
    void DrawDailyTasks();
    /// Answers whether the task's goal is reached.
    bool AdvanceMainTask(MainTaskBean& bean, const MainTask& row, int value) const;
    std::vector<AppointmentTaskBean*> RunningReservations(DateTime doneBy);
    const AdvertisingBean& Offer(int group) const;
    template <class T>
    void SetOffer(int group, T AdvertisingBean::*member, T value);
    size_t BagPosition(int group, int lv) const;
    ProductBean* FindOnShelf(int pos) const;

    static inline SystemLanguage _systemLanguage = SystemLanguage::English;
    static inline DateTime _dailyTaskTime;
    OrderedMap<DailyTaskBean> dailyTaskBeans;
    OrderedMap<std::vector<AppointmentTaskBean>> appointmentTaskBeans;
    std::vector<BagBean> bagBeans;
    std::vector<const Product*> unitsOnLoan_;
    OrderedMap<AdvertisingBean> AdvertisingBeans;
    AdvertiseBean advertise;
    OrderedMap<AdornBean::Adorn> AdornBeans;
    OrderedMap<HairBean::Hair> HairBeans;
    OrderedMap<EmployeeBean::Employee> employeeBeans;
    OrderedMap<CustomerBean> Customers;
    OrderedMap<MainTaskBean> mainTaskBeans;
    int CurrentTask = 0;
    Shelf productBeans;
    int platformNum = 0;
};

}  // namespace Varnik
