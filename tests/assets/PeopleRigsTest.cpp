/*
 * Loads the rig of each listed person from the shipped assets and looks up the clips of that
 * person's role: the common ones, then those of the row the name stands in.
 */
#include "engine/core/Strings.h"
#include "engine/rig/Rigs.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Some clips are first played hours into a game, which is too late to find one missing.
TEST(PeopleRigs, EveryoneLoadsWithTheClipsOfTheirRole) {
    // Declared before the App, so it is destroyed after it and outlives its user.
    const testing::TempFolder save;
    AppConfig config;
    config.assetsFolder = testing::ShippedAssets();
    config.saveFolder = save.Path();
    const App app(config, {});

    // The space at the end keeps the lists apart: for the Guard, "tiaowu" and "da" would otherwise
    // join into "tiaowuda".
    const std::string common = "daiji zoulu zuoxia zuozhe qili tiaowu ";
    const std::pair<const char*, const char*> roles[] = {
        {"Student Clerk Granny Courier Chef Jogger Painter Rocker Scientist Sailor FilmStar Astronaut",
         "daiji_xin zoulu_xin zuoxia_xin zuozhe_xin qili_xin lifazhong caped"},
        {"Waiter Postman Investor Master", "tiaowu"},
        {"Beautician Manicurist Masseur", "gongzuo"},
        {"Stylist", "lifa lifazhong"},
        {"Receptionist", "tukouhong"},
        {"Cashier", "shouqian"},
        {"Cleaner", "saodi"},
        {"Guard", "da"},
        {"Publicist", "xuanchuan"},
        {"Apprentice", "shuabao"},
        {"Director", "shuashuai"},
        {"Mechanic", "xiuli"},
        {"Thief", "touqian beida"},
        {"Gangster", "beida"},
        {"Billionaire", "saqian"},
        {"BalloonPromoter", "chuaxian xuanchuan xiaoshi"},
    };
    for (const auto& [names, clips] : roles) {
        for (const std::string& name : Split(names, " ")) {
            const RigData* rig = Rigs::Get().Find("Rigs/People/" + name);
            // A missing rig ends the test, since the next loop reads through the pointer; a
            // missing clip is noted and the search goes on.
            ASSERT_TRUE(rig) << name;
            for (const std::string& clip : Split(common + clips, " ")) {
                EXPECT_TRUE(rig->FindClip(clip)) << name << " lacks " << clip;
            }
        }
    }
}

}  // namespace
}  // namespace engine
