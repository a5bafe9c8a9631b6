/*
 * Checks that the staff card writes fractions with the decimal mark of the device's locale. Each
 * Locale starts a game of its own, raises two staff groups to level 3 and searches the joined
 * texts of their level 2 cards for the expected figures.
 */
#include <gmock/gmock.h>

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/ui/Text.h"
#include "playtest/Driver.h"
#include "playtest/Targets.h"
#include "shell/windows/UIManagers.h"

namespace {

// The last two strings are sought as they stand, so "2,5" does not match a card that says "2.5".
// Of the two German locales, de_DE expects a comma and de_CH a point, so the language alone cannot
// settle the mark.
struct Locale {
    std::string name;
    std::string guardsBeat, postmansHours;
};

// GoogleTest finds this by argument-dependent lookup and names the locale in its messages.
void PrintTo(const Locale& locale, std::ostream* out) { *out << locale.name; }

class DecimalMarkTest : public testing::TestWithParam<Locale> {};

/// Every text on the staff card of `group`, one after the other.
std::string CardOf(playtest::Driver& game, int group) {
    Varnik::UIManagers::Instance->ShowWindow("", "EmployeeInfoPanel",
                                             Varnik::DataManager::Instance->GetEmployee(group, 2));
    game.Wait(0.5);
    std::string texts;
    for (const engine::Text* text : playtest::RequireTarget("EmployeeInfoPanel").GetAll<engine::Text>()) {
        // The line break keeps the end of one text and the start of the next from joining into a
        // figure that no text shows.
        texts += text->GetText() + "\n";
    }
    Varnik::UIManagers::Instance->HideAllWindow();
    game.Wait(0.5);
    return texts;
}

TEST_P(DecimalMarkTest, TheStaffsSkillsAreWrittenWithTheDevicesDecimalMark) {
    auto options = playtest::DriverOptions::Parse({"--locale", GetParam().name});
    options.prefs = {{"GUIDE", 18}};
    playtest::Driver game(options);
    Varnik::BeanManager::Instance->SetEmployeeLv(400, 3);
    Varnik::BeanManager::Instance->SetEmployeeLv(800, 3);

    EXPECT_THAT(CardOf(game, 400), testing::HasSubstr(GetParam().guardsBeat));
    const std::string postman = CardOf(game, 800);
    EXPECT_THAT(postman, testing::HasSubstr(GetParam().postmansHours));
    EXPECT_EQ(game.Log().ErrorCount(), 0);
}

// The guard strikes every 2.5 s at level 2, and the postman is out for 0.75 to 1.5 hours.
INSTANTIATE_TEST_SUITE_P(Locales, DecimalMarkTest,
                         testing::Values(Locale{"en_US", "2.5", "1.5"}, Locale{"de_DE", "2,5", "1,5"},
                                         Locale{"fr_FR", "2,5", "1,5"}, Locale{"ru_RU", "2,5", "1,5"},
                                         Locale{"pt_BR", "2,5", "1,5"}, Locale{"de_CH", "2.5", "1.5"},
                                         Locale{"zh_CN", "2.5", "1.5"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
