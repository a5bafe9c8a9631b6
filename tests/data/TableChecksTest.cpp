// The shipped tables, damaged as a careless edit would, are refused at start with the place of the fault.

#include <fmt/format.h>

#include "ShippedTables.h"
#include "data/config/TableChecks.h"
#include "engine/core/Files.h"

namespace testing {
namespace {

TEST_F(ShippedTables, PassTheChecksAtStart) { EXPECT_NO_THROW(CheckTables(tables)); }

TEST_F(ShippedTables, ADamagedTableIsRefusedWithItsRowAndField) {
    struct Damage {
        std::string_view table, from, to, message;
    };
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
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.to);
        const std::string file = fmt::format("{}.json", damage.table);
        std::string text = engine::ReadFile(ShippedAssets() + "/Datas/" + file).value();
        const size_t at = text.find(damage.from);
        ASSERT_NE(at, text.npos) << damage.from;
        TempFolder damaged;
        damaged.Write(file, text.replace(at, damage.from.size(), damage.to));
        const auto start = [&] {
            const Varnik::DataManager read(damaged.Path());
            CheckTables(read);
        };
        EXPECT_THAT(start, ThrowsMessage<engine::FatalError>(HasSubstr(damage.message)));
    }
}

}  // namespace
}  // namespace testing
