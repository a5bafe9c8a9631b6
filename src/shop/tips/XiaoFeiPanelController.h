#pragma once

#include <cstdint>
#include <vector>

#include "shop/markers/FloorMarker.h"

namespace engine {
class Text;
}

/// The tip counter: it earns the tip rate every minute, also while the game is closed, and hangs over the tip desk
/// to be tapped once there is something to collect.
class XiaoFeiPanelController : public FloorMarker {
public:
    /// Silver a minute, from every seat and from the waiter. Several rewards are multiples of it.
    static int64_t GetTipEaringRate();
    static int64_t GetMaxTip();

    // These two answer the new balance.
    static int64_t RefreshTipIncome(int minutes);
    static int64_t RefreshOfflineIncome();
    static void CleanTipBalance();

    void OnXiaofeiCollect();
    void SetVisible(bool b);

private:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnMessage(std::string_view name, std::string_view text) override;
    void ShowBalance(int64_t balance);

    float refreshInterval = 60;
    /// The smallest balance that is worth showing.
    int64_t minIncome = 5;
    engine::Ref<engine::Text> incomeText;
    std::vector<engine::Ref<engine::Node>> contents;
    engine::Ref<engine::Node> xiaofeiTaiTran;
    double timeElapsed = 0;
};
