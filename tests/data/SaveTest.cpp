/*
 * Checks how a stored save is loaded, repaired and written back. Each test begins with the
 * preferences filled from a complete played save, usually alters some stored values, calls Start()
 * to load them, and compares the state and the stored texts with what was played. Where a return
 * to the last good save is expected, store.Sync() has to run before the damage is done, because it
 * makes the save to return to. The random test repeats the cycle with 3000 damaged texts and also
 * runs the game's own calls on whatever came out of the load.
 */
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

#include "DataTest.h"

using namespace testing;
using engine::Preferences;

namespace {

/// Starts from a save that has every key, written out in the stored forms.
class Save : public DataTest {
protected:
    Save() {
        const auto text = engine::ReadFile(ShippedAssets() + "/../tests/data/PlayedSave.json");
        // ordered_json keeps the members in the file's order, while plain json would sort them by
        // name. The tests compare stored texts character by character, so a nested record must
        // come out of dump() as it was written.
        const auto save = nlohmann::ordered_json::parse(text.value());
        for (const auto& [key, value] : save.items()) {
            if (value.is_number()) {
                played[key] = value.get<int64_t>();
            } else {
                // A string goes in without its JSON quotes; an object or array goes in as compact
                // text without spaces, which is the form that the patterns given to Replace() rely
                // on.
                played[key] = value.is_string() ? value.get<std::string>() : value.dump();
            }
        }
        Restore();
    }

    // Overwrites every key of the played save, so damage from an earlier round is gone, but leaves
    // keys that the save does not have. It changes the preferences and not the loaded state, which
    // follows at the next Start().
    void Restore() {
        for (const auto& [key, value] : played) {
            if (const auto* number = std::get_if<int64_t>(&value)) Preferences::SetInt(key, *number);
            if (const auto* text = std::get_if<std::string>(&value)) Preferences::SetString(key, *text);
        }
    }

    // Changes the first match only. The pattern has to occur in the stored text: otherwise find()
    // gives npos and replace() throws std::out_of_range, so a save file that no longer holds the
    // pattern fails the test instead of passing undamaged.
    void Replace(std::string_view key, std::string_view from, std::string_view to) {
        std::string text = Stored(key);
        Preferences::SetString(key, text.replace(text.find(from), from.size(), to));
    }

    bool WasCopiedAside() const { return std::filesystem::exists(folder.Path() + "/damaged-1.db"); }

    /// What the windows and the shop floor do with the state, none of which may throw.
    void UseEverything() {
        // at() throws std::out_of_range for a level outside the ladder, which is how a badly
        // repaired level shows up here.
        for (const auto& [group, rows] : tables->GetAllAdorns()) rows.at(state->GetAdornLv(group));
        for (const auto& [group, rows] : tables->GetAllEmployees()) rows.at(state->GetEmployeeLv(group));
        for (const auto* hair : state->GetUnlockedHair())
            tables->GetAllHairs().At(hair->HairGroup).at(hair->HairLevel());
        for (const int group : state->GetUnlockedCustomers()) tables->GetCustomer(group);
        for (const int id : state->GetHadLetterID()) tables->GetLetter(id);
        for (const auto& [id, task] : state->GetTodayTaskBean()) tables->GetDailyTasks(task.ID);
        for (const auto* running : state->GetRunningAppointmentTaskBeans()) state->ResetAppointment(running->ID);
        tables->GetAdvertise(state->GetAdvertiseLV());
        // From here on the calls change the state, so a caller that compares stored values with
        // the played ones must do that before UseEverything().
        state->AddAdvertisingClick(200, 1);
        state->AddPlayerSilver(1);
        state->AddMainTaskProgress(1, MainTaskType::F);
        state->AddBagBeanNum(100, 1, 1, 0);
        state->GetPrayContext();
        state->RandomLetter(state->GetPostManPocket());
        state->ReturnPostManPocket();
        achievements->GetAchieveFinishNum();
    }

    // The yardstick for the comparisons as well as the source for Restore(), so the tests must not
    // change it.
    engine::PreferenceValues played;
};

// Makes one random fault: a cut, an overwritten byte, a gap of 1 to 20 bytes, an inserted scrap or
// a scrap in place of a digit. The text must not be empty, since the position is a remainder of
// its size. By chance the result can equal the input.
std::string Corrupted(std::string text, std::mt19937& random) {
    // The scraps include the limits of a 32-bit integer, a number too big for 64 bits, a byte that
    // is not valid UTF-8 and a zero byte. The last needs its length spelled out, because a view
    // made from the literal alone would end before the zero.
    constexpr std::string_view kScraps[] = {"-",          "9",           "99999999999999999999",
                                            "2147483647", "-2147483648", "null",
                                            "\"",         "{}",          "[]",
                                            "1e99",       ".5",          ",",
                                            "true",       "\xff",        {"\0", 1}};
    const size_t at = random() % text.size();
    switch (random() % 5) {
        case 0:
            return text.substr(0, at);
        case 1:
            return text.replace(at, 1, 1, static_cast<char>(random()));
        case 2:
            // erase() stops at the end of the text, so a count that reaches past it is harmless.
            return text.erase(at, 1 + random() % 20);
        case 3:
            return text.insert(at, kScraps[random() % std::size(kScraps)]);
        default:  // In place of a digit, which often leaves the syntax whole.
            // With {"Lv":2} and a start at 1, the digit is found at 6 and the scrap null gives
            // {"Lv":null}. If no digit follows, npos is reduced to the text's size and replace()
            // appends the scrap.
            const size_t digit = std::min(text.find_first_of("0123456789", at), text.size());
            return text.replace(digit, 1, kScraps[random() % std::size(kScraps)]);
    }
}

TEST_F(Save, LoadsAndIsWrittenBackToTheLetter) {
    Start();
    EXPECT_EQ(state->GetPlayerSilver(), 98'765'432'100);
    EXPECT_EQ(state->GetAdornLv(100), 2);
    EXPECT_TRUE(state->IsMute);
    EXPECT_EQ(tables->GetLanguageTxt("hi"), "Hallo");
    EXPECT_EQ(state->GetAllProductBeans().at(0)->product.UseNum, 5) << "as when it was placed";

    AchieveManager::UpdateAchieve(AchieveGroup::Silver, 0);
    store.Commit();
    // Compares the whole set of values, so a key too many, a missing key or a number that turned
    // into text fails as well.
    EXPECT_THAT(store.Committed(), ContainerEq(played));
    EXPECT_FALSE(WasCopiedAside());
}

TEST_F(Save, OlderFormsAreNoDamage) {
    Preferences::SetInt("SaveForm", 0);  // Before every record had to be whole.
    // The older form puts the day first: this is 5 January, which has to be stored again as
    // 01/05/2026.
    Preferences::SetString("PostManWorkTime", "05.01.2026 12:30:00");
    // This record gives the level as text, has a member too many, names no HairGroup and leaves
    // out style 100, yet it must end up as the played text.
    Preferences::SetString("Hair", R"({"200": {"HairLevel": "1", "Shine": 3}})");
    Start();
    EXPECT_EQ(Stored("PostManWorkTime"), "01/05/2026 12:30:00");
    EXPECT_EQ(Stored("Hair"), std::get<std::string>(played["Hair"]));
    EXPECT_EQ(Stored("SaveForm"), "1");
    EXPECT_FALSE(WasCopiedAside());
}

/// The last good save holds the played one, and a purchase follows it: a price and what it bought.
class DamageAfterAPurchase : public Save {
protected:
    // Makes the played save the last good one. The check is an EXPECT because an ASSERT returns
    // from its function, which a constructor does not allow.
    DamageAfterAPurchase() {
        Start();
        EXPECT_TRUE(store.Sync());
    }

    // Leaves the preferences ahead of the last good save by 12 gold and the goods, so that a load
    // which brings back just one of the two is caught by ExpectAllAsPlayed().
    void Purchase() {
        Restore();
        ASSERT_TRUE(state->AddPlayerGold(-12));
        ASSERT_TRUE(state->AddBagBeanNum(100, 1, 1, Varnik::BagBean::kFromProduction));
    }

    /// Every key as played, so with the price and the goods together.
    void ExpectAllAsPlayed() {
        for (const auto& [key, value] : played) {
            const auto* text = std::get_if<std::string>(&value);
            ASSERT_EQ(Stored(key), text ? *text : std::to_string(std::get<int64_t>(value))) << key;
        }
        EXPECT_TRUE(WasCopiedAside());
    }
};

TEST_F(DamageAfterAPurchase, AnEmptyOrNullValueBringsBackTheWholeLastGoodSave) {
    for (const auto& [key, value] : played) {
        for (const char* damage : {"", "null"}) {
            if (key == "PostManPocket" && !*damage) continue;  // An empty-handed trip.
            SCOPED_TRACE(key + " = '" + damage + "'");
            Purchase();
            Preferences::SetString(key, damage);
            // Throws away what was logged so far, so that the first entry taken after Start()
            // comes from this load and must name the damaged key.
            log.Take();
            Start();
            ExpectAllAsPlayed();
            EXPECT_THAT(log.Take().at(0).text, HasSubstr(key));
        }
    }
}

TEST_F(DamageAfterAPurchase, ARecordThatLacksAMemberBringsBackTheWholeLastGoodSave) {
    // The first three rows leave a record without a member it needs. The last one puts a bare word
    // in place of the number, so the text is no longer valid JSON.
    const std::tuple<const char*, const char*, const char*> renamed[] = {
        {"Adorn", "\"AdornLevel\"", "\"AdornLevle\""},
        {"Bag", "\"Number\"", "\"Count\""},
        {"AchieveBeanList", "\"taskProgress\"", "\"progress\""},
        {"Adorn", "\"AdornLevel\":2", "\"AdornLevel\":two"},
    };
    for (const auto& [key, from, to] : renamed) {
        SCOPED_TRACE(to);
        Purchase();
        // The damage has to follow Purchase(), whose Restore() would otherwise undo it.
        Replace(key, from, to);
        Start();
        ExpectAllAsPlayed();
    }
}

TEST_F(Save, AValueOutOfRangeBecomesTheNearestUsableOne) {
    Replace("Adorn", "\"AdornLevel\":2", "\"AdornLevel\":40");
    Replace("Employee", "\"EmployeeLevel\":1", "\"EmployeeLevel\":-1");
    // The group is part of the pattern because styles 100 and 200 both have level 1, and Replace()
    // changes just the first match.
    Replace("Hair", "\"HairGroup\":100,\"HairLevel\":1", "\"HairGroup\":100,\"HairLevel\":-1");
    Replace("Hair", "\"HairGroup\":200,\"HairLevel\":1", "\"HairGroup\":200,\"HairLevel\":-3");
    Replace("AchieveBeanList", "\"taskProgress\":1", "\"taskProgress\":-1");
    Preferences::SetInt("Language", 99);
    Preferences::SetInt("CurrentMainTask", 99);
    Start();
    EXPECT_EQ(state->GetAdornLv(100), 2);
    EXPECT_EQ(state->GetEmployeeLv(800), 0);
    EXPECT_EQ(state->GetHairLv(100), 1) << "a free style starts researched, and no lower";
    EXPECT_EQ(state->GetHairLv(200), 0);
    EXPECT_EQ(achievements->GetTaskProgress(100), 0);
    EXPECT_EQ(tables->GetLanguageTxt("hi"), "Hello");
    EXPECT_EQ(state->GetCurrentMainTask(), 4);
    EXPECT_TRUE(WasCopiedAside());
}

TEST_F(Save, ADamagedTutorialStepWipesNoShopThatWasPlayed) {
    Preferences::DeleteAll();
    Preferences::SetString("GUIDE", "x");
    Start();
    EXPECT_EQ(state->GuideStep, 0);
    // The last two look like numbers but are no usable step: one is negative and the other is in
    // exponent form. With a played shop around it, each damaged step has to become 18, whereas the
    // same damage in an otherwise empty store gives 0.
    for (const char* step : {"x", "", "-18", "1e1"}) {
        Restore();
        Preferences::SetString("GUIDE", step);
        Start();
        EXPECT_EQ(state->GuideStep, 18) << step;
    }
}

TEST_F(Save, ADamagedStepGoesBackWithAllElse) {
    Preferences::DeleteAll();
    Start();
    // Here the last good save is that of a new shop. Going back to it gives step 0 and 200 silver,
    // while a repair of the step alone would leave the played 98'765'432'100 silver.
    ASSERT_TRUE(store.Sync());
    Restore();
    Preferences::SetString("GUIDE", "x");
    Start();
    EXPECT_EQ(state->GuideStep, 0);
    EXPECT_EQ(state->GetPlayerSilver(), 200) << "not the played balance with the tutorial's step";
}

TEST_F(Save, RandomDamageCostsOnlyTheDamagedValue) {
    // What the load rules work out from a key.
    const std::map<std::string, std::vector<std::string>> derived = {{"PlayerLoginTime", {"PlayerLoginDay", "Adorn"}},
                                                                     {"DailyTaskTime", {"DailyTask"}},
                                                                     {"PostManPocket", {"PostManLoad"}}};
    engine::log::SetConsoleLevel(engine::log::Level::Error);
    // The fixed seed gives the same damage on every run, so a failing round can be repeated.
    std::mt19937 dice(1);
    for (int round = 0; round < 3000; ++round) {
        Restore();
        const std::string& key = std::next(played.begin(), dice() % played.size())->first;
        Preferences::SetString(key, Corrupted(Stored(key), dice));
        SCOPED_TRACE(key + " = " + Stored(key));
        ASSERT_NO_THROW(Start());

        // Keys worked out from the damaged one may change with it: a broken PlayerLoginTime may
        // alter PlayerLoginDay and Adorn, for example. The others must keep their played text,
        // since no good save was synced that the load could go back to as a whole.
        const auto follows = derived.contains(key) ? derived.at(key) : std::vector<std::string>{};
        for (const auto& [other, value] : played) {
            if (other == key || std::count(follows.begin(), follows.end(), other)) continue;
            const auto* text = std::get_if<std::string>(&value);
            ASSERT_EQ(Stored(other), text ? *text : std::to_string(std::get<int64_t>(value))) << other;
        }
        ASSERT_NO_THROW(UseEverything());
    }
    engine::log::SetConsoleLevel(engine::log::Level::Info);
}

}  // namespace
