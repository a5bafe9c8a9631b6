/*
 * Checks how the data tables answer lookups, report bad files, choose a language and hand out
 * draws and reservations. A test puts its files, locale or preferences in place first and only
 * then builds `tables`, through Start() or directly with emplace, since that is when the files are
 * read. The fixture's clock and player state then steer what the tables return.
 */
#include "DataTest.h"

using namespace std::chrono_literals;
using namespace testing;

using Tables = DataTest;

TEST_F(Tables, LaddersKeepFileOrderAndEndWithTheirRows) {
    Start();
    EXPECT_THAT(KeysOf(tables->GetAllAdorns()), ElementsAre(2500, 100, 800));
    EXPECT_EQ(tables->GetAdorn(100, 2)->Name, "fine");
    EXPECT_EQ(tables->GetAdorn(100, 3), nullptr);
    EXPECT_EQ(tables->GetAdorn(999, 0), nullptr);
    // Levels past the end and unknown groups give null, but a negative level throws.
    EXPECT_THROW(tables->GetAdorn(100, -1), std::out_of_range);
    EXPECT_EQ(tables->GetAchieves("100"), tables->GetAchieves(100));
    // Text keys are compared as they are written, so a leading zero misses although the number
    // would be the same.
    EXPECT_EQ(tables->GetAchieves("0100"), nullptr);
    EXPECT_THAT([&] { tables->GetCustomer(5); }, ThrowsMessage<NotFoundKeyException>("'5' not find in Customer.json"));
}

TEST_F(Tables, ABadTableIsNamedDownToTheField) {
    // 3000000000 is refused for being past 2147483647, the most a 32-bit int holds.
    const std::pair<const char*, const char*> cases[] = {
        {R"({}, {"UseTime": "8s"})", "Datas/Hair.json: row 2: UseTime: "},
        {R"({"UseTime": 1.5})", "row 1: UseTime: "},
        {R"({"UseTime": 3000000000})", "row 1: UseTime: "},
        {R"({"Name": []})", "row 1: Name: expected a text"},
        {"7", "row 1: expected an object"},
        {"{},\n{", "Datas/Hair.json: parse error at line 2"},
    };
    for (const auto& [rows, message] : cases) {
        WriteTable<Hair>(rows);
        EXPECT_THAT([&] { tables.emplace(); }, ThrowsMessage<engine::FatalError>(HasSubstr(message)));
    }
    // The last broken Hair table has to go first, or its error could hide the one expected from
    // BulletBubble.
    WriteTable<Hair>("");
    WriteTable<BulletBubble>(R"({"Odds": 1}, {"Odds": 1})");
    EXPECT_THAT([&] { tables.emplace(); }, ThrowsMessage<engine::FatalError>(HasSubstr("row 2: Odds")));
    // BulletBubble is still faulty here, so the missing file must be reported ahead of it, and
    // with its own exception type.
    std::remove((folder.Path() + "/Datas/Sound.json").c_str());
    EXPECT_THAT([&] { tables.emplace(); }, ThrowsMessage<NotFoundFilesException>("'Sound'not found"));
}

TEST_F(Tables, AFolderOverridesOnlyTheTablesItHas) {
    WriteTable<Hair>(R"({"Group": 700, "Output": "5000000000", "Unheard": 1})", "Mine");
    tables.emplace(folder.Path() + "/Mine");
    // A number written as text is accepted, 64 bits wide, and the unknown column is passed over.
    EXPECT_EQ(tables->GetHair(700, 0)->Output, 5'000'000'000);
    EXPECT_EQ(tables->GetAllAdorns().size(), 3u);
}

TEST_F(Tables, TextsFollowTheDeviceAndTheFirstRowOfAKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"de_AT.UTF-8", "Hallo"}, {"zh_TW", "哈囉"}, {"zh-Hans-HK", ""}, {"ja_JP", "Hello"}, {"", "Hello"}};
    for (const auto& [locale, text] : cases) {
        device.locale = locale;
        // Cleared before each start, so that nothing stored under the previous locale decides the
        // language.
        engine::Preferences::DeleteAll();
        Start();
        EXPECT_EQ(tables->GetLanguageTxt("hi"), text) << locale;
    }
    EXPECT_EQ(tables->GetLanguageTxt("unknown"), "unknown");
}

TEST_F(Tables, DrawsAndCommentGroups) {
    Start();
    EXPECT_EQ(tables->GetProduct(0.1f)->Group, 100);
    EXPECT_EQ(tables->GetProduct(50.05f)->Group, 1000);
    EXPECT_EQ(tables->GetProduct(50.2f), nullptr);
    EXPECT_THAT(tables->GetSalesmanTime(800, 1), AllOf(Ge(2), Le(2.5)));
    EXPECT_EQ(tables->GetSalesmanTime(700, 1), -1);
    EXPECT_EQ(tables->GetBulletBubbleOdds(900), 7);
    EXPECT_EQ(tables->GetBulletBubbleOdds(800), 800);
}

TEST_F(Tables, AGroupBringsOneIdleReservationInTenMinutes) {
    Start();
    EXPECT_EQ(tables->PickAppointmentTask(100), nullptr) << "too little prestige";
    EXPECT_EQ(tables->PickAppointmentTask(999), nullptr);
    // The refused picks above did not start the ten minutes, so the next one succeeds at once.
    state->AddPlayerPrestige(10);
    EXPECT_EQ(tables->PickAppointmentTask(100), tables->GetAppointmentTask(2));
    clock.Shift(599s);
    EXPECT_EQ(tables->PickAppointmentTask(100), nullptr);
    // 599 s and 1 s make the full 600 s, at which the group is free again.
    clock.Shift(1s);
    EXPECT_NE(tables->PickAppointmentTask(100), nullptr);
    // The wait is over again, so only the task already taken can be the reason for null.
    clock.Shift(600s);
    state->GetAppointmentTaskBean(2).TaskGeted = true;
    EXPECT_EQ(tables->PickAppointmentTask(100), nullptr);
}
