#include "engine/ui/Text.h"
#include "playtest/Hand.h"
#include "playtest/Targets.h"
#include "shell/windows/UIManagers.h"
#include "shell/windows/Windows.h"
#include "shop/ShopTest.h"
#include "support/Languages.h"

using namespace Varnik;

namespace {

/// The hair, decoration and customer windows. A window takes any row, so a test may hand it an altered copy.
class ListWindowsTest : public ShopTest {
protected:
    template <class Row>
    void Open(std::string_view window, const Row& row) {
        UIManagers::Instance->ShowWindow(window, window, &row);
        game.Wait(0.3);
    }

    void DoubleTap(std::string_view target) {
        const engine::Vec2 point = hand.Reach(playtest::RequireTarget(target)).value();
        for (int tap = 0; tap < 2; ++tap) hand.TapAt(point);
        game.Wait(0.4);
    }

    static bool Shows(std::string_view target) { return !playtest::FindTargets(target).empty(); }
    static std::string TextOf(std::string_view target) {
        return playtest::RequireTarget(target).Require<engine::Text>().GetText();
    }

    playtest::Hand hand{game};
};

TEST_F(ListWindowsTest, AStyleIsResearchedOnceEveryNeedIsMetAndPaidForOnce) {
    Hair row = *Tables().GetHair(300, 0);
    row.UnlockCost = 200;
    row.UnlockCostType = CurrencyCode::Silver;
    row.PrestigeClaim = 3;
    row.LetterClaim = 1;
    row.AdornClaim = "900,2";
    const std::function<void()> needs[] = {[] { Beans().AddPlayerPrestige(3); }, [] { Beans().SetHadLetter(1); },
                                           [] { Beans().SetAdornLv(900, 2); }};
    for (const auto& meet : needs) {
        Open("HairInfoPanel", row);
        EXPECT_FALSE(Shows("HairInfoPanel/Button/Enable"));
        EXPECT_EQ(TextOf("Button/MultilingualTxtFull"), "???");
        meet();
    }
    Open("HairInfoPanel", row);
    EXPECT_THAT(TextOf("FacaiTxt"), testing::EndsWith("at level 2"));

    Beans().AddPlayerSilver(200);
    DoubleTap("HairInfoPanel/Button/Enable");
    EXPECT_EQ(Beans().GetPlayerSilver(), 200);
    EXPECT_EQ(Beans().GetHairLv(300), 1);
}

TEST_F(ListWindowsTest, TheLastLevelOffersNothing) {
    const Hair& style = Tables().GetHairs(100)->back();
    Beans().SetHairLv(100, style.Level);
    Open("HairInfoPanel", style);
    EXPECT_FALSE(Shows("HairInfoPanel/Button") || Shows("Infotmation/Next") || Shows("Infotmation/Facai"));
    Open("AdornInfoPanel", Tables().GetAdorns(900)->back());
    EXPECT_FALSE(Shows("AdornInfoPanel/Button") || Shows("Infotmation/Unlock"));
}

TEST_F(ListWindowsTest, ADecorationWithTwoPricesShowsBothNeedsBothAndChargesEachOnce) {
    Adorn row = *Tables().GetAdorn(900, 0);
    row.NormalUnlockCost = 50;
    row.UnlockCost = 4;
    row.PrestigeClaim = 0;
    Open("AdornInfoPanel", row);
    EXPECT_TRUE(Shows("AdornInfoPanel/Button/Disable"));
    EXPECT_EQ(TextOf("AdornInfoPanel/Button/ImgTxt/MultilingualTxt"), "4");
    EXPECT_EQ(TextOf("AdornInfoPanel/Button/SecondPrice/MultilingualTxt"), "50");
    Open("AdornInfoPanel", *Tables().GetAdorn(900, 0));
    EXPECT_FALSE(Shows("AdornInfoPanel/Button/SecondPrice"));

    Beans().AddPlayerGold(9);
    UIManagers::Instance->HideAllWindow();
    UIManagers::Instance->ShowWindow("", "AdornPanel");
    UIManagers::Instance->ShowWindow("AdornPanel", "AdornInfoPanel", &std::as_const(row));
    DoubleTap("AdornInfoPanel/Button/Enable");
    EXPECT_EQ(Beans().GetPlayerSilver(), 150);
    EXPECT_EQ(Beans().GetPlayerGold(), 5);
    EXPECT_EQ(Beans().GetPlayerPrestige(), Tables().GetAdorn(900, 1)->PrestigeAllVal);
    EXPECT_EQ(Beans().GetAdornLv(900), 1);
    EXPECT_EQ(UIManagers::Instance->GetShowedWindow(), nullptr);
}

TEST_F(ListWindowsTest, ATwoPricedStepFitsItsVerbAndBothPricesOnTheButton) {
    Adorn row = *Tables().GetAdorn(900, 0);
    row.UnlockCost = 999'999;
    row.NormalUnlockCost = 999'999;
    for (const SystemLanguage language : testing::kLanguages) {
        BeanManager::SetLanguage(language);
        Open("AdornInfoPanel", row);
        const engine::Box button = playtest::BoxOf(playtest::RequireTarget("AdornInfoPanel/Button/Disable"));
        for (const char* part : {"Button/Text", "Button/ImgTxt", "Button/SecondPrice"}) {
            const engine::Box box = playtest::BoxOf(playtest::RequireTarget(part));
            EXPECT_TRUE(box.min.x >= button.min.x && box.max.x <= button.max.x)
                << part << " in language " << static_cast<int>(language);
        }
    }
}

TEST_F(ListWindowsTest, BackYardDecorationsWaitForTheYard) {
    UIManagers::Instance->ShowWindow("", "AdornPanel");
    DoubleTap("@AdornItem:33");
    EXPECT_TRUE(Shows("DialogPanel"));

    Beans().SetUnlockTherapeuticCentre(true);
    DoubleTap("DialogPanel/Close");
    DoubleTap("@AdornItem:33");
    EXPECT_TRUE(Shows("AdornInfoPanel"));
}

TEST_F(ListWindowsTest, ComposedTextsFollowTheLanguage) {
    Beans().SetAdornLv(100, 1);
    UIManagers::Instance->ShowWindow("", "AdornPanel");
    game.Frames(1);
    BeanManager::SetLanguage(SystemLanguage::ChineseSimplified);
    const Adorn& row = *Tables().GetAdorn(100, 1);
    EXPECT_EQ(TextOf("Lv_Name"), "<color=#4A79A8>" + row.Name + "</color> <color=#D9645C>1级</color>");
    EXPECT_EQ(TextOf("Attribute_1"), fmt::format("小费收入+{}\n", row.TipAdditionAllVal));
}

TEST_F(ListWindowsTest, ACustomersRewardIsPaidOnceOnEitherCard) {
    Customer row = Tables().GetCustomer(200);
    row.type = CurrencyCode::Gold;
    row.reward = 7;
    Open("CustomShowPanel", row);
    DoubleTap("GetReward/Enable");
    EXPECT_EQ(Beans().GetPlayerGold(), 7);
    Open("CustomInfoPanel", row);
    EXPECT_FALSE(Shows("CustomInfoPanel/GetReward"));

    Open("CustomInfoPanel", Tables().GetCustomer(100));
    DoubleTap("GetReward/Enable");
    EXPECT_EQ(Beans().GetPlayerSilver(), 200 + Tables().GetCustomer(100).reward);
}

TEST_F(ListWindowsTest, AStrangerShowsNothingAndATypeWithoutRewardIsSettledByALook) {
    Open("CustomInfoPanel", Tables().GetCustomer(2100));
    EXPECT_EQ(TextOf("CustomInfoPanel/ItemName"), "???");
    EXPECT_FALSE(Shows("CustomInfoPanel/GetReward"));

    Customer row = Tables().GetCustomer(200);
    row.reward = -1;
    Open("CustomInfoPanel", row);
    EXPECT_FALSE(Shows("CustomInfoPanel/GetReward"));
    EXPECT_TRUE(Beans().GetCustomerGetedReward(200));
}

}  // namespace
