#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>

#include "data/BeanManager.h"
#include "engine/store/SaveFile.h"
#include "playtest/Driver.h"
#include "playtest/Hand.h"
#include "playtest/Targets.h"
#include "playtest/monkey/Holdings.h"
#include "shell/guide/GuideManager.h"
#include "support/Folders.h"

namespace playtest {
namespace {

using Varnik::BeanManager;

/// A save folder of its own, and the options of a first start there in a shop past its tutorial with silver to spend.
struct PlayedSave {
    testing::TempFolder folder;
    std::string save = folder.Path() + "/save.db";
    DriverOptions options = DriverOptions::Parse({"--save", folder.Path()});
    DriverOptions first = [this] {
        DriverOptions started = options;
        started.prefs = {{"GUIDE", 18}, {"PlayerSilver", "900000"}, {"JunkFirstShow", "True"}};
        return started;
    }();
};

void Change(const std::string& save, const char* sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

// The real game quits after a purchase, and its save is then lost or damaged before the next start.
TEST(SaveFiles, ALostOrDamagedSaveGivesBackWhatWasPlayed) {
    PlayedSave folders;
    [[maybe_unused]] auto& [folder, save, options, first] = folders;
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
        // The load saves the balances before it is done, which must not hide that they were lost.
        {"lost balance", [&] { Change(save, "DELETE FROM preferences WHERE key = 'PlayerSilver'"); }},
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
    PlayedSave folders;
    [[maybe_unused]] auto& [folder, save, options, first] = folders;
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
        PlayedSave folders;
        [[maybe_unused]] auto& [folder, save, options, first] = folders;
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

engine::PreferenceValues Read(const std::string& file) {
    return engine::SaveFile(file, engine::SaveFile::Mode::Read).ReadAll();
}

// An unfinished tutorial begins the game anew; in a shop that holds more than a tutorial reaches, the step was damaged,
// so the shop is kept first, and the new game leaves the last good one alone.
TEST(SaveFiles, AnUnfinishedTutorialInAPlayedShopIsKeptAsideBeforeTheGameBeginsAnew) {
    const std::pair<const char*, std::function<void()>> shops[] = {
        {"launched again", [] { BeanManager::SetLoginTimes(2); }},
        {"with prestige", [] { BeanManager::Instance->AddPlayerPrestige(40); }},
        {"with staff", [] { BeanManager::Instance->SetEmployeeLv(100, 1); }},
        {"with more than the tutorial buys",
         [] {
             BeanManager::Instance->SetAdornLv(100, 1);
             BeanManager::Instance->SetAdornLv(200, 1);
         }},
        {"with more than the tutorial researches",
         [] {
             BeanManager::Instance->SetHairLv(200, 1);
             BeanManager::Instance->SetHairLv(300, 1);
         }},
    };
    for (const auto& [name, play] : shops) {
        SCOPED_TRACE(name);
        const testing::TempFolder folder;
        const std::string save = folder.Path() + "/save.db";
        DriverOptions options = DriverOptions::Parse({"--save", folder.Path()});
        options.prefs = {{"GUIDE", 18}, {"JunkFirstShow", "True"}};
        Driver game(options);
        play();
        game.Frames(1);
        ASSERT_TRUE(game.Quit());
        const engine::PreferenceValues played = Read(save), lastGood = Read(folder.Path() + "/last-good.db");
        Change(save, "UPDATE preferences SET value = 16 WHERE key = 'GUIDE'");

        game.Restart(10);
        EXPECT_THAT(game.Log().Take().at(0).text,
                    testing::HasSubstr("the tutorial's step is 16, in a shop that has been played"));
        engine::PreferenceValues aside = Read(folder.Path() + "/damaged-1.db");
        aside.erase("GUIDE");
        EXPECT_EQ(aside, [&] {
            auto whole = played;
            whole.erase("GUIDE");
            return whole;
        }());
        EXPECT_TRUE(GuideManager::Instance->IsAtStep(TutorialStep::Greeting));
        EXPECT_EQ(BeanManager::Instance->GetPlayerSilver(), 200);
        game.Wait(10);  // Past a sync.
        ASSERT_TRUE(game.Quit());
        EXPECT_EQ(Read(folder.Path() + "/last-good.db"), lastGood);
    }
}

// What a tutorial reaches before its last saved step is no sign of damage: leaving it there begins anew as before.
TEST(SaveFiles, ATutorialLeftHalfWayBeginsAnewQuietly) {
    const testing::TempFolder folder;
    Driver game(DriverOptions::Parse({"--platform", "android", "--save", folder.Path()}));
    Hand hand(game);
    GuideManager& guide = *GuideManager::Instance;
    for (int turn = 0; turn < 200 && guide.GuideStep() < TutorialStep::TapPromotion; ++turn) {
        game.Wait(0.3);
        const auto dialog = FindTargets("Dialog/Image"), marks = FindTargets("GuidePanel/Mask");
        if (!dialog.empty()) hand.TapAt(BoxOf(RequireTarget("Dialog/DialogBg")).Center());
        if (dialog.empty() && !marks.empty()) hand.TapAt(BoxOf(*marks.front()).Center());
    }
    ASSERT_EQ(guide.GuideStep(), TutorialStep::TapPromotion);
    game.Wait(60);
    ASSERT_GT(BeanManager::Instance->GetAdornLv(100), 0) << "the tutorial has bought its chair";
    game.Log().Take();

    game.Restart(24 * 3600);
    EXPECT_TRUE(GuideManager::Instance->IsAtStep(TutorialStep::Greeting));
    EXPECT_EQ(BeanManager::Instance->GetAdornLv(100), 0);
    for (const auto& line : game.Log().Take()) EXPECT_LT(line.level, engine::log::Level::Warning) << line.text;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/damaged-1.db"));
}

}  // namespace
}  // namespace playtest
