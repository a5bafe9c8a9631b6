// The shipped tables, damaged as a careless edit would, are refused at start with the place of the fault.

#include <fmt/format.h>

#include "ShippedTables.h"
#include "data/config/TableChecks.h"
#include "engine/core/Files.h"

namespace testing {
namespace {

/// The shipped table with its first `from` changed to `to`, or with the row that holds it twice. With no `from`, the
/// table is `to`.
std::string Damaged(const std::string& file, std::string_view from, std::string_view to, bool repeatsRow) {
    // This must come before the search. An empty `from` would be found at 0, and `to` would land
    // in front of the shipped rows instead of taking their place.
    if (from.empty()) return std::string(to);
    std::string text = engine::ReadFile(ShippedAssets() + "/Datas/" + file).value();
    // Only the first match counts, so `from` has to be long enough to pick out the row that the
    // expected message names.
    const size_t at = text.find(from);
    // An ASSERT cannot be used in a function that returns a value, so the missing text is recorded
    // here and the next line leaves by hand. The usual cause is a shipped table that was edited
    // after the case was written.
    EXPECT_NE(at, text.npos) << from;
    if (at == text.npos) return text;
    // An empty `to` cuts `from` out, which is how a column goes missing.
    if (!repeatsRow) return text.replace(at, from.size(), to);

    // This relies on each row having a line to itself that ends in a newline. `begin` is the
    // character after the newline before the match, and `end` is one past the newline that closes
    // the row, so the copy brings its own line break along.
    const size_t begin = text.rfind('\n', at) + 1, end = text.find('\n', at) + 1;
    std::string copy = text.substr(begin, end - begin);
    // The comma goes in just before the newline: `{...}` becomes `{...},`. The original stays last
    // in the list and still needs none.
    if (!copy.ends_with(",\n")) copy.insert(copy.size() - 1, ",");  // The last row had no comma after it.
    // The copy goes in front of the original, so the original moves down by one and is the row
    // reported. Hair's level 1 of group 100 is row 2; once repeated, the copy is row 2 and the
    // original is refused as row 3, where level 2 was expected.
    return text.insert(begin, copy);
}

// This is the baseline for the cases below: the undamaged tables pass, so a refusal there comes
// from the one change made.
TEST_F(ShippedTables, PassTheChecksAtStart) { EXPECT_NO_THROW(CheckTables(tables)); }

// Each case makes one change to one shipped table, loads the result and expects a refusal whose
// message contains the given text. Besides missing columns and unreadable values, the cases cover
// references to nothing, broken translations, duplicates, gaps in levels and empty tables.
TEST_F(ShippedTables, ADamagedTableIsRefusedWithItsRowAndField) {
    struct Damage {
        // `message` may be any part of the full text, so some cases leave out the file or the row.
        // The views point at string literals, which outlive the array.
        std::string_view table, from, to, message;
        bool repeatsRow = false;  // The row that holds `from` comes twice.
    };
    // Naming the flag keeps the cases readable. Those that leave it out get false, and those that
    // set it leave `to` empty because it is not used.
    constexpr bool kRepeat = true;
    // Rows are counted from 1, whatever their IDs are: the row with ID 0 in UnlockFunc is row 1.
    // Ladders differ in where they begin. In Hair the first row of a group is level 0, so row 2
    // must be level 1; in Advertising the four rows of group 200 run from 1 to 4, and a level 5 is
    // refused. The table at fault in the message need not be the damaged one: taking away the
    // comments on group 700 is reported at row 25 of Adorn, which needs them.
    const Damage damages[] = {
        // The back yard would be free.
        {"UnlockFunc", R"("UnlockCost": 790000, )", "", "UnlockFunc.json: row 1: UnlockCost: the column is missing"},
        {"Hair", R"("UseTime": 8, )", R"("Usetime": 8, )", "Hair.json: row 1: UseTime: the column is missing"},
        {"UnlockFunc", R"("UnlockClaim": "160")", R"("UnlockClaim": "lots")", "row 1: UnlockClaim: 'lots'"},
        {"MainTask", R"("Finished": "100,1")", R"("Finished": "100")", "MainTask.json: row 16: Finished: '100'"},
        {"MainTask", R"("FinishedType": "1")", R"("FinishedType": "9")", "row 1: FinishedType: there is no kind 9"},
        {"Customer", R"("SkillVal": "5,1")", R"("SkillVal": "5")", "SkillVal: expected two numbers"},
        {"Advertising", R"("Rate": "2", )", R"("Rate": "2,3", )", "Advertising.json: row 9: Rate: expected one"},
        {"Advertising", R"("Percent": "5,6,8,10")", R"("Percent": "5,6")", "Percent: expected one for each"},
        // Rows that point at nothing.
        {"Customer", R"("UnlockHair": 200)", R"("UnlockHair": 4200)", "UnlockHair: there is no group 4200"},
        {"Customer", R"("HairChose": "100,200")", R"("HairChose": "100,2000")", "HairChose: there is no group 2000"},
        {"Hair", R"("AdornClaim": "1900,1")", R"("AdornClaim": "1900,9")", "AdornClaim: group 1900 has no level 9"},
        {"Hair", R"("LetterClaim": 9)", R"("LetterClaim": 99)", "LetterClaim: there is no letter 99"},
        {"Customer", R"("UnlockAdvertise": 2)", R"("UnlockAdvertise": 7)", "UnlockAdvertise: there is no promotion"},
        {"Letter", R"("ProductClaim2": "200,200,")", R"("ProductClaim2": "200,250,")",
         "ProductClaim2: there is no product 250"},
        {"DailyTasks", R"("Npc": 200)", R"("Npc": 7)", "Npc: there is no customer 7"},
        {"DailyTasks", R"("TargetType": 8,)", R"("TargetType": 11,)", "TargetType: there is no kind 11"},
        {"AppointmentTask", R"("Group": 100)", R"("Group": 101)", "Group: there is no customer 101"},
        {"Achieve", R"("OtherGroup": 100, "TaskType": 13)", R"("OtherGroup": 150, "TaskType": 13)",
         "Achieve.json: row 57: OtherGroup: there is no group 150"},
        {"Adorn", R"("ItemGroup": 100)", R"("ItemGroup": 150)", "ItemGroup: there is no product 150 at level 1"},
        {"Adorn", "Textures/Scene/Chair1", "Textures/Scene/Chair0", "row 1: Icon: there is no picture"},
        {"Employee", "Textures/Portraits/Cashier", "Textures/Portraits/Cahsier", "Icon: there is no picture"},
        {"Resource", "Textures/UI/Gold", "Textures/UI/Golden", "Resource.json: row 2: Path: there is no picture"},
        // Translations that would fail to show, or take seconds to.
        {"Language", "Next level", "Next {level", "English: a '{' that is no placeholder"},
        {"Language", "Next level", "Next level}", "English: a '}' that is no placeholder"},
        {"Language", "Drops {0} silver", "Drops {0:>100000000} silver", "a '{' that is no placeholder"},
        {"Language", "Drops {0} silver", "Drops {1} silver", "English: {1} is not in the Key"},
        {"Language", R"("ChineseSimplified": "每分钟掉落{0}银币)", R"("ChineseSimplified": "每分钟掉落{1}银币)",
         "ChineseSimplified: {1} is not in the Key"},
        {"Language", "Next level", "Next level {0}", "English: {0} is not in the ChineseSimplified"},
        // Rows that a search would never reach, or that would stretch a ladder.
        {"Adorn", R"("ID": 2, "Group": 100, "Level": 2,)", "",
         "Adorn.json: row 4: Level: expected 3, the row's place in group 100", kRepeat},
        {"Hair", R"("ID": 1, "Group": 100, "Level": 1,)", "",
         "Hair.json: row 3: Level: expected 2, the row's place in group 100", kRepeat},
        {"Employee", R"("ID": 1, "Group": 100,)", "",
         "Employee.json: row 3: Level: expected 2, the row's place in group 100", kRepeat},
        // Levels that a step would skip, or never reach.
        {"Hair", R"("ID": 1, "Group": 100, "Level": 1,)", R"("ID": 1, "Group": 100, "Level": 2,)",
         "Hair.json: row 2: Level: expected 1, the row's place in group 100"},
        {"Advertising", R"("ID": 7, "Group": 200, "Name": "限时特惠", "Level": 4,)",
         R"("ID": 7, "Group": 200, "Name": "限时特惠", "Level": 5,)",
         "Advertising.json: row 8: Level: group 200 has 4 rows, so its levels run from 1 to 4"},
        {"Advertise", R"("Level": 4,)", R"("Level": 5,)",
         "Advertise.json: row 4: Level: the promotion has 4 rows, so its levels run from 1 to 4"},
        {"Advertising", R"("ID": 5, "Group": 200,)", "",
         "Advertising.json: row 7: Level: group 200 at level 2 is in row 6", kRepeat},
        {"Product", R"("ID": 1, "Group": 100,)", "", "Product.json: row 3: Level: group 100 at level 2 is in row 2",
         kRepeat},
        {"Advertise", R"("ID": 1, "Name")", "", "Advertise.json: row 3: Level: the level 2 is in row 2 already",
         kRepeat},
        {"Customer", R"("ID": 1, "Group": 200,)", "", "Customer.json: row 3: Group: the group 200 is in row 2 already",
         kRepeat},
        {"DailyTasks", R"("ID": 2,)", "", "DailyTasks.json: row 3: ID: the ID 2 is in row 2 already", kRepeat},
        {"MainTask", R"("ID": 1,)", "", "MainTask.json: row 3: ID: the ID 1 is in row 2 already", kRepeat},
        {"AppointmentTask", R"("ID": 2,)", "", "AppointmentTask.json: row 3: ID: the ID 2 is in row 2", kRepeat},
        {"Letter", R"("ID": 2,)", "", "Letter.json: row 3: ID: the ID 2 is in row 2 already", kRepeat},
        {"UnlockFunc", R"("ID": 0,)", "", "UnlockFunc.json: row 2: ID: the ID 0 is in row 1 already", kRepeat},
        {"Perfume", R"("ID": 2,)", "", "Perfume.json: row 3: ID: the ID 2 is in row 2 already", kRepeat},
        {"Sound", R"("Key": "BtnClick")", "", R"(Sound.json: row 3: Key: the key "BtnClick" is in row 2 already)",
         kRepeat},
        {"Resource", R"("Key": "Gold")", "", R"(Resource.json: row 3: Key: the key "Gold" is in row 2 already)",
         kRepeat},
        {"Language", R"("Key": "清爽侧分")", "", R"(Key: the key "清爽侧分" is in row)", kRepeat},
        {"BulletBubble", R"("Odds": 2,)", "", "BulletBubble.json: row 3: Odds: 2 is there already", kRepeat},
        // More rows that point at nothing.
        {"Adorn", R"("HairClaim": -1)", R"("HairClaim": 150)", "Adorn.json: row 1: HairClaim: there is no group 150"},
        {"Advertising", R"("Group": 100,)", R"("Group": 700,)",
         "Advertising.json: row 1: Group: there is no offer 700"},
        {"BulletBubble", R"("TargetGroup": 1,)", R"("TargetGroup": 9,)",
         "BulletBubble.json: row 1: TargetGroup: nothing is commented on as group 9"},
        {"BulletBubble", R"("Odds": 2,)", R"("Odds": -1,)",
         "BulletBubble.json: row 2: Odds: group 2 leads to the comments 2, which are not there"},
        // Things that the game comments on, with nothing to say.
        {"BulletBubble", R"("Odds": 3, "TargetGroup": 3,)", R"("Odds": 30, "TargetGroup": 4,)",
         "Datas/BulletBubble.json: there are no comments on group 3"},
        {"BulletBubble", R"("Odds": 700, "TargetGroup": 700,)", R"("Odds": 7000, "TargetGroup": 800,)",
         "Adorn.json: row 25: Group: there are no comments on group 700 in Datas/BulletBubble.json"},
        {"NPCBubble", R"("Group": -1,)", R"("Group": 150,)", "NPCBubble.json: row 1: Group: there is no customer 150"},
        {"EmployeeBubble", R"("Group": -1,)", R"("Group": 150,)",
         "EmployeeBubble.json: row 1: Group: there is no member of staff 150"},
        {"Perfume", R"("SpicesID": "1,2")", R"("SpicesID": "1;2")", "Perfume.json: row 1: SpicesID: '1;2'"},
        {"Sound", "Audio/BtnClick", "Audio/BtnClik", "Sound.json: row 2: Path: there is no sound 'Audio/BtnClik'"},
        // Tables that the windows and the rules cannot do without.
        {"Achieve", "", "[]", "Datas/Achieve.json: there are no rows"},
        {"Advertise", "", "[]", "Datas/Advertise.json: there are no rows"},
        {"Advertising", "", "[]", "Datas/Advertising.json: there are no rows"},
        {"BulletBubble", "", "[]", "Datas/BulletBubble.json: there are no rows"},
        {"DailyTasks", "", "[]", "Datas/DailyTasks.json: there are no rows"},
        {"Resource", "", "[]", "Datas/Resource.json: there are no rows"},
        {"Sound", "", "[]", "Datas/Sound.json: there are no rows"},
        {"UnlockFunc", "", "[]", "Datas/UnlockFunc.json: there are no rows"},
        {"UnlockFunc", R"("ID": 0,)", R"("ID": 1,)", "Datas/UnlockFunc.json: there is no row with the ID 0"},
    };
    for (const Damage& damage : damages) {
        // All the cases share the same few lines, so a failure, also one inside Damaged, could not
        // be told apart without this.
        SCOPED_TRACE(damage.message);
        const std::string file = fmt::format("{}.json", damage.table);
        // A new folder for each case keeps the damage of one out of the next. It holds a single
        // table; DataManager finds the others in their usual place, as
        // AFolderOverridesOnlyTheTablesItHas in TablesTest.cpp shows.
        TempFolder damaged;
        damaged.Write(file, Damaged(file, damage.from, damage.to, damage.repeatsRow));
        // Loading and checking are both inside, because either may be the one to refuse. A
        // repeated `Odds` in BulletBubble, for example, already stops DataManager while it reads.
        const auto start = [&] {
            const Varnik::DataManager read(damaged.Path());
            CheckTables(read);
        };
        // Another type of exception fails here, and so does a start that goes through. EXPECT lets
        // the remaining cases run after a failure.
        EXPECT_THAT(start, ThrowsMessage<engine::FatalError>(HasSubstr(damage.message)));
    }
}

// The counterpart to the Perfume case above: `1;2` is refused because it cannot be read as a list,
// while `1,7` is a well-formed list and passes although its second ID has changed. A new check
// that looks these IDs up would break this test.
TEST_F(ShippedTables, WhatNoRuleReadsIsNotRefused) {
    // The spices have no table at start, and their IDs are not the perfumes'.
    TempFolder changed;
    changed.Write("Perfume.json", Damaged("Perfume.json", R"("SpicesID": "1,2")", R"("SpicesID": "1,7")", false));
    // The table is loaded outside the expectation, so an exception while reading ends the test as
    // an error of its own, apart from a refusal by CheckTables.
    const Varnik::DataManager read(changed.Path());
    EXPECT_NO_THROW(CheckTables(read));
}

}  // namespace
}  // namespace testing
