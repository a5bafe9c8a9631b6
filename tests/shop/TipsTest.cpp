#include <climits>

#include "data/GameEvents.h"
#include "shop/ShopTest.h"
#include "shop/tips/XiaoFeiPanelController.h"

namespace {

using TipsTest = ShopTest;
using Tips = XiaoFeiPanelController;

TEST_F(TipsTest, TheRateIsWhatTheSeatsAndTheWaiterAdd) {
    EXPECT_EQ(Tips::GetTipEaringRate(), 0);
    Beans().SetAdornLv(800, 1);
    Beans().SetAdornLv(1000, 3);
    Beans().SetEmployeeLv(300, 2);
    EXPECT_EQ(Tips::GetTipEaringRate(), Tables().GetAdorn(800, 1)->TipAdditionAllVal +
                                            Tables().GetAdorn(1000, 3)->TipAdditionAllVal +
                                            static_cast<int>(Tables().GetEmployee(300, 2)->SkillVal1));
}

TEST_F(TipsTest, TheRateDoesNotWrapAt32Bits) {
    for (const int group : {900, 1000}) {
        const_cast<Adorn*>(Tables().GetAdorn(group, 1))->TipAdditionAllVal = INT_MAX;
        Beans().SetAdornLv(group, 1);
    }
    EXPECT_EQ(Tips::GetTipEaringRate(), int64_t{INT_MAX} * 2);
}

TEST_F(TipsTest, AFullCounterIsAnnouncedOnceEachTimeItFills) {
    int announced = 0;
    GameEvents::Get().NotifyHandle +=
        {&Scene(), [&](Notify kind, const Varnik::NotifyBody&) { announced += kind == Notify::FullTips; }};

    EXPECT_EQ(Tips::RefreshTipIncome(INT_MAX), 0);
    EXPECT_EQ(announced, 0) << "there is no desk yet";

    Beans().SetAdornLv(800, 1);
    EXPECT_EQ(Tips::RefreshTipIncome(INT_MAX), Tips::GetMaxTip());
    Tips::RefreshTipIncome(1);
    EXPECT_EQ(announced, 1);

    Tips::CleanTipBalance();
    Tips::RefreshTipIncome(INT_MAX);
    EXPECT_EQ(announced, 2);
    GameEvents::Get().NotifyHandle -= &Scene();
}

}  // namespace
