/*
 * Sets up the data layer that the tests share: the constructor writes small tables and listens to
 * the events, and Start then builds the managers. The DataManager is made at the first Start and
 * kept, so a test that wants other rows writes them before that. The other two managers are
 * rebuilt at each Start from what the store holds. Both kinds of event end up in one list, in the
 * order they came.
 */
#include "DataTest.h"

#include <nlohmann/json.hpp>

DataTest::DataTest() {
    // Small tables, whose rows give only the fields that the tests look at.
    WriteTable<Language>(R"({"Key": "hi", "English": "Hello", "German": "Hallo", "ChineseTraditional": "哈囉"},
                    {"Key": "hi", "English": "Shadowed"})");
    // No rows still writes a file, holding "[]".
    WriteTable<Sound>("");
    WriteTable<::Resource>("");
    // The place of a row within its group is its level, counted from 0: group 100 is "bare",
    // "plain", then "fine" at level 2. The -1 in the first row of group 800 makes it start at
    // level 1.
    WriteTable<Adorn>(R"({"Group": 2500}, {"Group": 100, "Name": "bare"}, {"Group": 100, "Name": "plain"},
                 {"Group": 2500, "PrayAllNum": 3, "PrayADNum": 2}, {"Group": 100, "Name": "fine"},
                 {"Group": 800, "NormalUnlockCost": -1}, {"Group": 800})");
    WriteTable<Hair>(R"({"Group": 100, "PrestigeClaim": -1}, {"Group": 100}, {"Group": 200}, {"Group": 200})");
    WriteTable<Customer>(
        R"({"Group": 100, "UnlockHair": 100}, {"Group": 200, "UnlockHair": 200}, {"Group": 300, "UnlockHair": -1})");
    WriteTable<Employee>(
        R"({"Group": 800}, {"Group": 800, "SkillVal1": 2, "SkillVal2": "2.5"}, {"Group": 1000}, {"Group": 1000})");
    WriteTable<Advertise>(R"({"Level": 1}, {"Level": 2, "PrestigeClaim": 50})");
    // The second tier of group 100 stands after group 200, so tiers are gathered by group and not
    // by neighbouring rows.
    WriteTable<Achieve>(R"({"Group": 100, "Task": 1000, "Reward": 2}, {"Group": 200, "Task": 5000},
                   {"Group": 100, "Task": 5000, "Reward": 4, "RewardType": 1, "Description": "Earn "},
                   {"Group": 1600, "Task": 2, "TaskType": 13, "OtherGroup": 100},
                   {"Group": 1700, "Task": 1, "TaskType": 14, "OtherGroup": 800})");
    // On login day 1 the tasks 6 and 7 drop out, which leaves exactly six to draw: 1, 2, 3, 4, 5
    // and 9.
    WriteTable<::DailyTasks>(
        R"({"ID": 1, "TargetType": 5, "Npc": -1, "Target": 100}, {"ID": 2, "TargetType": 8, "Npc": 200, "Target": 2},
                      {"ID": 3, "TargetType": 2}, {"ID": 4, "TargetType": 3}, {"ID": 5, "TargetType": 4, "DayofNum": 1},
                      {"ID": 6, "DayofNum": -1}, {"ID": 7, "DayofNum": 30}, {"ID": 9})");
    WriteTable<MainTask>(
        R"({"ID": 0, "FinishedType": 1, "Finished": "100,2"}, {"ID": 1, "FinishedType": 6, "Finished": 2},
                    {"ID": 2, "FinishedType": 2, "Finished": "200,1"}, {"ID": 3, "FinishedType": 4, "Finished": "800,1"})");
    WriteTable<BulletBubble>(R"({"Odds": 7, "TargetGroup": 900}, {"Odds": -1, "TargetGroup": 800})");
    WriteTable<NPCBubble>("");
    WriteTable<EmployeeBubble>("");
    WriteTable<Advertising>(R"({"Group": 200, "Level": 1, "LvUpdate": 2}, {"Group": 200, "Level": 2})");
    WriteTable<AppointmentTask>(R"({"ID": 1, "Group": 100}, {"ID": 2, "Group": 100, "Odd": 100, "NeedPrestige": 10})");
    WriteTable<Product>(
        R"({"Group": 100, "Level": 1, "PrayOdd": 0.1, "UseNum": 3}, {"Group": 100, "Level": 2, "UseNum": 3},
        {"Group": 1000, "Level": -1, "PrayOdd": 50})");
    WriteTable<UnlockFunc>("");
    WriteTable<Letter>(R"({"ID": 1, "ProductClaim1": -1, "ProductClaim2": -1, "Odd1": 99},
                  {"ID": 2, "ProductClaim1": "100,200,", "ProductClaim2": -1, "Odd1": 99, "Odd2": 0},
                  {"ID": 3, "ProductClaim1": "1,2,3", "ProductClaim2": "100,200,", "Odd1": 0, "Odd2": 99})");
    WriteTable<Perfume>(R"({"ID": 1})");
    events.DataModifyHandle += {this, [this](Bean bean, const std::string& value) {
                                    heard_.push_back(fmt::format("{} {}", engine::EnumName(bean), value));
                                }};
    events.NotifyHandle += {this, [this](Notify kind, const Varnik::NotifyBody& body) {
                                heard_.push_back(fmt::format("{} {}", engine::EnumName(kind), body.key));
                                lastBody = body;
                            }};
}

void DataTest::WriteTable(std::string_view path, std::string_view rows, const std::string& defaults) const {
    const std::string text = fmt::format("[{}]", rows);
    auto table = nlohmann::ordered_json::parse(text, nullptr, false);
    // The parser is told not to throw, so broken text comes back as discarded and is written out
    // just as given.
    if (table.is_discarded()) return folder.Write(fmt::format("{}.json", path), text);  // Malformed on purpose.
    for (auto& row : table) {
        // A row that is no object is kept as it stands, for tests of bad rows.
        if (!row.is_object()) continue;
        auto whole = nlohmann::ordered_json::parse(defaults);
        // The row's own fields overwrite the defaults, so {"Level": 1} becomes a full row with
        // that one value changed.
        for (const auto& [field, value] : row.items()) whole[field] = value;
        row = std::move(whole);
    }
    folder.Write(fmt::format("{}.json", path), table.dump());
}

// The clock moves before the managers are built, so they wake at the later time. The list is
// cleared before that too, so events raised while loading can still be taken afterwards.
void DataTest::Start(engine::TimeSpan later) {
    clock.Shift(later);
    heard_.clear();
    if (!tables) tables.emplace();
    state.emplace();
    achievements.emplace();
}
