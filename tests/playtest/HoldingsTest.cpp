#include <gtest/gtest.h>

#include "data/BeanManager.h"
#include "playtest/Driver.h"
#include "playtest/monkey/Holdings.h"
#include "support/Folders.h"

namespace playtest {
namespace {

using Varnik::BeanManager;

/// A back yard with every letter of the collection received and the postman away until an hour after the start.
DriverOptions PostmanAway(const std::string& save, const std::string& pocket, const std::string& load) {
    DriverOptions options = DriverOptions::Parse({"--save", save});
    std::string letters;
    for (int id = 1; id <= 12; ++id)
        letters += fmt::format("{}\"{}\":{{\"id\":{},\"getted\":true}}", id > 1 ? "," : "", id, id);
    options.prefs = {
        {"GUIDE", 18},
        {"JunkFirstShow", "True"},
        {"TherapeuticCentre", "True"},
        {"Adorn", R"({"2500":{"AdornGroup":2500,"AdornLevel":1},"2600":{"AdornGroup":2600,"AdornLevel":1},)"
                  R"("2700":{"AdornGroup":2700,"AdornLevel":1},"2800":{"AdornGroup":2800,"AdornLevel":1}})"},
        {"Employee", R"({"800":{"EmployeeGroup":800,"EmployeeLevel":1,"workState":1}})"},
        {"Letter", "{" + letters + "}"},
        {"Bag", R"([{"ItemGroup":100,"ItemLv":2,"Number":3,"MaxNum":9999},)"
                R"({"ItemGroup":200,"ItemLv":3,"Number":1,"MaxNum":9999},)"
                R"({"ItemGroup":1002,"ItemLv":-1,"Number":1,"MaxNum":9999}])"},
        {"PostManWorkTime", "01/05/2026 11:00:00"},
        {"PostManPocket", pocket},
        {"PostManLoad", load}};
    return options;
}

// The soak compares what the player owns before and after each start. The postman coming home as the game starts
// from a trip that no letter rewards brings all that he carried back to the bag, which is no change; a unit gone
// missing on the way still is one.
TEST(Holdings, ThePostmanHandingBackHisPocketAtAStartChangesNothingOwned) {
    const struct {
        const char* name;
        std::string pocket, load;
    } trips[] = {
        {"a letter received already", "100,200,",
         R"([{"ItemGroup":100,"ItemLv":2,"ProducingArea":1},{"ItemGroup":200,"ItemLv":3,"ProducingArea":0}])"},
        {"no letter at all", "1002,200,1002",
         R"([{"ItemGroup":1002,"ItemLv":-1,"ProducingArea":1},{"ItemGroup":200,"ItemLv":3,"ProducingArea":1},)"
         R"({"ItemGroup":1002,"ItemLv":-1,"ProducingArea":1}])"},
    };
    for (const auto& trip : trips) {
        for (const bool crashes : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", trip.name, crashes ? "crash" : "quit"));
            const testing::TempFolder save;
            Driver driver(PostmanAway(save.Path(), trip.pocket, trip.load));
            driver.Frames(1);
            const Holdings away = Holdings::Now();
            ASSERT_EQ(away.pocket, trip.pocket);

            driver.Restart(7200, crashes);
            EXPECT_EQ(BeanManager::Instance->GetPostManPocket(), BeanManager::kEmptyPocket);
            EXPECT_EQ(Holdings::Now().ChangesSince(away), "");
            EXPECT_EQ(driver.Log().ErrorCount(), 0);

            ASSERT_TRUE(BeanManager::Instance->AddBagBeanNum(200, 3, -1, 1));
            EXPECT_EQ(Holdings::Now().ChangesSince(away), " bag pocket");
        }
    }
}

}  // namespace
}  // namespace playtest
