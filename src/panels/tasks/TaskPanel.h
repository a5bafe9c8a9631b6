#pragma once

#include <array>

#include "data/OrderedMap.h"
#include "shell/windows/Windows.h"

enum class Bean;
class ReservationItem;
class TasksItem;

namespace engine {
class Toggle;
}

namespace Varnik {
class OutLine;
class RedDotNode;
}  // namespace Varnik

/// The task window, with a tab each for achievements, daily tasks and running reservations.
/// Attributes: Select and UnSelect, the outline colours of the tabs' labels.
class TaskPanel : public Varnik::Windows {
public:
    /// The fixed row above the daily tasks, whose task is to claim them all.
    static inline engine::Ref<TasksItem> DailyItem;

private:
    enum Tab { kAchieveTab, kDailyTab, kReservationTab };

    void Describe(engine::Fields& fields) override;
    void Init() override;
    void UpdateUI() override;
    void WindowShowing() override;
    void LateUpdate() override;

    void InitTabs();
    void InitRows();
    void InitReservationItem();

    void DataChange(Bean bean, const std::string& value);
    void PutRowsInOrder() { isStale = true; }
    void UpdateAchieve();
    void UpdateDaily();
    void UpdateReservation();

    void OnDailyToggled(bool on);
    void OnToggleChanged(Tab tab, bool on);
    void ShowAchieve(bool shown) { ShowPage(*AchieveScrollView, shown); }
    void ShowDaily(bool shown) { ShowPage(*DailyScrollView, shown); }
    void ShowReservation(bool shown) { ShowPage(*ReservationScrollView, shown); }
    /// Hides the other two pages either way.
    void ShowPage(const engine::Node& page, bool shown);

    engine::Color Select, UnSelect;
    engine::Ref<engine::Toggle> Achieve, Daily, Reservation;
    engine::Ref<engine::Node> AchieveScrollView, DailyScrollView, ReservationScrollView;
    engine::Ref<engine::Node> AchieveContext, DailyContext, ReservationContext;
    engine::Ref<engine::Image> dailyLock;
    OrderedMap<engine::Ref<TasksItem>> AchieveItems, DailyItems;
    OrderedMap<engine::Ref<ReservationItem>> ReservationItems;
    std::array<engine::Ref<Varnik::OutLine>, 3> Outlines;
    engine::Ref<engine::Node> reservationEmpty;
    engine::Ref<Varnik::RedDotNode> dailyRedDot, achieveRedDot;
    bool isStale = false;
};
