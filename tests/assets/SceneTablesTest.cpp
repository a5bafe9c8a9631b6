// Some rows are answered only by what the scenes hold, and are refused as those wake, before the shop opens.

#include <gmock/gmock.h>

#include "engine/core/Fault.h"
#include "engine/core/Files.h"
#include "playtest/Driver.h"
#include "support/Folders.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SceneTables, ARowThatTheScenesCannotServeStopsTheStart) {
    struct Damage {
        std::string_view table, from, to, message;
        bool addsRow = false;  // The row that holds `from`, changed, goes in above it rather than in its place.
    };
    const Damage damages[] = {
        {"Product", R"("Icon": "Tonic")", R"("Icon": "Tonik")",
         "Datas/Product.json: row 1: Icon: there is no picture 'Tonik_1' among the products of Res"},
        // Sounds are played by their IDs.
        {"Sound", R"("ID": 2, "Key": "Silver")", R"("ID": 3, "Key": "Silver")",
         "Datas/Sound.json: row 3: ID: the clip 3 of Res is 'Audio/Gold', not 'Audio/Silver'"},
        {"Sound", R"("ID": 2, "Key": "Silver")", R"("ID": 10, "Key": "Silver")",
         "Datas/Sound.json: row 3: ID: Res has no clip 10, only 10"},
        // A fifth promotion level, which the button has no looks for.
        {"Advertise", R"("Level": 4,)", R"("Level": 5,)",
         "Datas/Advertise.json: row 4: Level: the promotion button has skins for 4 levels only", true},
        // A new type of customer, with everything but a template to come as.
        {"Customer", R"("Group": 1200,)", R"("Group": 1300,)",
         "Datas/Customer.json: row 12: Group: the customer 1300 has no template among the guestPrefabs", true},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.message);
        const std::string file = std::string(damage.table) + ".json";
        std::string text = engine::ReadFile(testing::ShippedAssets() + "/Datas/" + file).value();
        const size_t at = text.find(damage.from);
        ASSERT_NE(at, text.npos) << damage.from;
        if (damage.addsRow) {
            const size_t begin = text.rfind('\n', at) + 1, end = text.find('\n', at) + 1;
            std::string row = text.substr(begin, end - begin).replace(at - begin, damage.from.size(), damage.to);
            if (!row.ends_with(",\n")) row.insert(row.size() - 1, ",");  // The last row had no comma after it.
            text.insert(begin, row);
        } else {
            text.replace(at, damage.from.size(), damage.to);
        }
        const testing::TempFolder tables;
        tables.Write(file, text);
        EXPECT_THAT(
            [&] {
                playtest::Driver game(playtest::DriverOptions::Parse({"--tables", tables.Path()}));
            },
            ThrowsMessage<engine::FatalError>(HasSubstr(damage.message)));
    }
}

}  // namespace
