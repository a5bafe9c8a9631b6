// The player state's street promotion and reward-video offers.

#include <algorithm>

#include "data/BeanBaseManager.h"
#include "data/DataManager.h"
#include "data/Saturate.h"
#include "data/state/SavedJson.h"

namespace Varnik {
namespace {

// Lives as long as the program, so Offer can return a reference to it.
constexpr AdvertisingBean kUnknownOffer{.Level = 1};

template <class Row>
int TopLevel(const std::vector<Row>& rows) {
    // A table without rows gives 0, which callers with a higher lowest level must allow for.
    int top = 0;
    for (const Row& row : rows) top = std::max(top, row.Level);
    return top;
}

}  // namespace

void BeanBaseManager::LoadAdvertiseBean() {
    const auto& rows = DataManager::Instance->GetAllAdvertise();
    SetAdvertiseLV(saved::Within(Bean::Advertise, "the level", saved::ReadInt(Bean::Advertise), 0, TopLevel(rows)));
    advertise.CDTime = saved::ReadTime(Bean::AdvertiseCDTime);
    // A promotion already begun keeps its level. At 0, the loop grants a level that asks for no
    // prestige; if several rows do, the last one stands.
    if (GetAdvertiseLV() > 0) return;
    for (const Advertise& row : rows) {
        if (row.PrestigeClaim == 0) SetAdvertiseLV(row.Level);
    }
}

void BeanBaseManager::SaveAdvertiseBean() {
    saved::WriteInt(Bean::Advertise, GetAdvertiseLV());
    saved::WriteTime(Bean::AdvertiseCDTime, advertise.CDTime);
}

void BeanBaseManager::LoadAdvertisingBean() {
    saved::ReadJson(Bean::ADLevel, AdvertisingBeans);
    for (const auto& [group, rows] : DataManager::Instance->GetAllAdvertisings()) {
        // Gives the stored record, or a new one at level 1, so the mending below covers both.
        AdvertisingBean& bean = AdvertisingBeans.Add(group, {.Level = 1});
        saved::MendId(Bean::ADLevel, bean.Group, group);
        // The lowest level is 1, so the upper bound is kept from falling below it when the group
        // has no rows.
        bean.Level = saved::Within(Bean::ADLevel, "Level", bean.Level, 1, std::max(1, TopLevel(rows)));
        bean.ClickNum = saved::Within(Bean::ADLevel, "ClickNum", bean.ClickNum, 0);
        const bool buffIsOver = bean.TimeShow <= engine::Clock::Now();
        // Once its time has passed, rebuilding the record resets the end time and the buff
        // switches together, and carries over just the level, group and clicks.
        if (buffIsOver) bean = {.Level = bean.Level, .Group = bean.Group, .ClickNum = bean.ClickNum};
    }
}

void BeanBaseManager::SaveAdvertisingBean() { saved::WriteJson(Bean::ADLevel, AdvertisingBeans); }

const AdvertisingBean& BeanBaseManager::Offer(int group) const {
    const AdvertisingBean* bean = AdvertisingBeans.Find(group);
    // Reading an unknown group gives the level 1 defaults, while SetOffer treats it as an error.
    return bean ? *bean : kUnknownOffer;
}

template <class T>
void BeanBaseManager::SetOffer(int group, T AdvertisingBean::*member, T value) {
    T& stored = OrNotFound(AdvertisingBeans.Find(group), "'{}' is not in AdvertisingBean", group).*member;
    // The exchange stores the new value and returns the old one, so setting a value again, such as
    // level 2 over 2, writes no save.
    if (std::exchange(stored, value) != value) SaveAdvertisingBean();
}

void BeanBaseManager::SetAdvertisingLV(int group, int lv) { SetOffer(group, &AdvertisingBean::Level, lv); }

void BeanBaseManager::SetShowTime(int group, DateTime end) { SetOffer(group, &AdvertisingBean::TimeShow, end); }

void BeanBaseManager::SetAdvertisingCustomOpne(int group, bool on) {
    SetOffer(group, &AdvertisingBean::AddCustomOpen, on);
}

void BeanBaseManager::SetAdvertisingEarningsHair(int group, bool on) {
    SetOffer(group, &AdvertisingBean::AddEarningsHair, on);
}

void BeanBaseManager::SetAdvertisingEarningsMeijia(int group, bool on) {
    SetOffer(group, &AdvertisingBean::AddEarningsMeijia, on);
}

void BeanBaseManager::SetAdvertisingEarningsFood(int group, bool on) {
    SetOffer(group, &AdvertisingBean::AddEarningsFood, on);
}

void BeanBaseManager::AddAdvertisingClick(int group, int clicks) {
    AdvertisingBean& bean = AdvertisingBeans.At(group);
    // The target belongs to the level before this call raises it. A target of 0 or less means that
    // clicks are not counted at this level.
    const int needed = DataManager::Instance->GetAdvertising(group, bean.Level).LvUpdate;
    if (needed > 0) {
        bean.ClickNum = SaturatingAdd(bean.ClickNum, clicks);
        // Each call raises the level by 1 at most, and counting restarts from 0. With a target of
        // 5, 3 clicks held and 4 added make 7: the level goes up and the 2 left over are not
        // carried on.
        if (bean.ClickNum >= needed) {
            bean.ClickNum = 0;
            ++bean.Level;
        }
    }
    SaveBean();
}

}  // namespace Varnik
