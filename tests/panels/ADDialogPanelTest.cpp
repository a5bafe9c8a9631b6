/*
 * Confirms the ad dialog twice, first without an argument and then with an employee's row: the
 * first must leave that employee's lock alone, the second must lift it, and the window must close
 * both times.
 */
#include "engine/ui/Button.h"
#include "shell/windows/UIManagers.h"
#include "shell/windows/Windows.h"
#include "shop/ShopTest.h"

namespace {

using ADDialogPanelTest = ShopTest;

TEST_F(ADDialogPanelTest, TheVideoLiftsTheLockOfTheEmployeeThatItWasOpenedFor) {
    constexpr int kDirector = 1000;
    const auto confirm = [](std::any argument) {
        Varnik::Windows* window = Varnik::UIManagers::Instance->ShowWindow("", "ADDialogPanel", std::move(argument));
        window->node().Require<engine::Button>("Confirm").onClick();
        EXPECT_FALSE(window->IsShow);
    };

    // Has to come first, while the lock is still on.
    confirm({});
    EXPECT_TRUE(Beans().GetEmployeeADLock(kDirector));
    confirm(Tables().GetEmployee(kDirector, 0));
    EXPECT_FALSE(Beans().GetEmployeeADLock(kDirector));
}

}  // namespace
