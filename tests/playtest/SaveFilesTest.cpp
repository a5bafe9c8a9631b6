#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>

#include "data/BeanManager.h"
#include "playtest/Driver.h"
#include "playtest/monkey/Holdings.h"
#include "support/Folders.h"

namespace playtest {
namespace {

using Varnik::BeanManager;

void Change(const std::string& save, const char* sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

// The real game quits after a purchase, and its save is then lost or damaged before the next start.
TEST(SaveFiles, ALostOrDamagedSaveGivesBackWhatWasPlayed) {
    const testing::TempFolder folder;
    const std::string save = folder.Path() + "/save.db";
    const DriverOptions options = DriverOptions::Parse({"--save", folder.Path()});
    DriverOptions first = options;
    first.prefs = {{"GUIDE", 18}, {"PlayerSilver", "900000"}, {"JunkFirstShow", "True"}};
    const Holdings played = [&] {
        Driver game(first);
        BeanManager& beans = *BeanManager::Instance;
        EXPECT_TRUE(beans.AddPlayerSilver(-500));
        beans.SetAdornLv(100, beans.GetAdornLv(100) + 1);
        game.Frames(1);
        return Holdings::Now();
    }();

    const std::pair<const char*, std::function<void()>> damages[] = {
        {"missing", [&] { std::filesystem::remove(save); }},
        {"empty", [&] { Change(save, "UPDATE preferences SET value = '' WHERE key = 'Adorn'"); }},
        {"NULL", [&] { Change(save, "UPDATE preferences SET value = NULL WHERE key = 'PlayerSilver'"); }},
        {"renamed", [&] { Change(save, "UPDATE preferences SET value = replace(value, 'HairLevel', 'HairLvl')"); }},
        {"lost rows", [&] { Change(save, "DELETE FROM preferences WHERE key IN ('GUIDE', 'Adorn')"); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        damage();
        Driver game(options);
        EXPECT_EQ(Holdings::Now().ChangesSince(played), "");
        EXPECT_EQ(game.Log().ErrorCount(), 0);
        const auto lines = game.Log().Take();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const engine::log::Line& line) {
            return line.text.find("last good save") != std::string::npos;
        }));
    }
}

// With no last good save to go back to, a lost tutorial step must not have the shop begin anew.
TEST(SaveFiles, ALostTutorialStepWipesNoShopThatWasPlayed) {
    const testing::TempFolder folder;
    const DriverOptions options = DriverOptions::Parse({"--save", folder.Path()});
    DriverOptions first = options;
    first.prefs = {{"GUIDE", 18}, {"PlayerSilver", "900000"}, {"JunkFirstShow", "True"}};
    const Holdings played = [&] {
        Driver game(first);
        game.Frames(1);
        return Holdings::Now();
    }();
    std::filesystem::remove(folder.Path() + "/last-good.db");
    Change(folder.Path() + "/save.db", "DELETE FROM preferences WHERE key = 'GUIDE'");
    Driver game(options);
    EXPECT_EQ(BeanManager::Instance->GuideStep, 18);
    EXPECT_EQ(Holdings::Now().ChangesSince(played), "");
    EXPECT_THAT(game.Log().Take().at(0).text, testing::HasSubstr("\"GUIDE\" is damaged: it is missing"));
}

// A damaged form would have the save read as one of an older version, which may lack keys and members.
TEST(SaveFiles, ADamagedFormLetsNoLostKeyGoUnseen) {
    for (const bool hasLastGood : {true, false}) {
        SCOPED_TRACE(hasLastGood ? "with a last good save" : "without one");
        const testing::TempFolder folder;
        const std::string save = folder.Path() + "/save.db";
        const DriverOptions options = DriverOptions::Parse({"--save", folder.Path()});
        DriverOptions first = options;
        first.prefs = {{"GUIDE", 18}, {"PlayerSilver", "900000"}, {"JunkFirstShow", "True"}};
        const Holdings played = [&] {
            Driver game(first);
            BeanManager::Instance->SetHairLv(200, 2);
            game.Frames(1);
            return Holdings::Now();
        }();
        if (!hasLastGood) std::filesystem::remove(folder.Path() + "/last-good.db");
        Change(
            save,
            "UPDATE preferences SET value = '1x' WHERE key = 'SaveForm'; DELETE FROM preferences WHERE key = 'Hair'");

        Driver game(options);
        std::string said;
        for (const auto& line : game.Log().Take()) said += line.text + "\n";
        EXPECT_THAT(said, testing::HasSubstr("\"SaveForm\" is damaged"));
        EXPECT_TRUE(std::filesystem::exists(folder.Path() + "/damaged-1.db"));
        if (hasLastGood) {
            EXPECT_EQ(Holdings::Now().ChangesSince(played), "");
        } else {
            EXPECT_THAT(said, testing::HasSubstr("\"Hair\" is damaged: it is missing"));
        }
    }
}

}  // namespace
}  // namespace playtest
