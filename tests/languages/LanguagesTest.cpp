// Every window, overlay and spoken line, with every row that it can show, is readable in every language.

#include <gtest/gtest.h>

#include <algorithm>

#include "Proofreader.h"
#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/ui/Toggle.h"
#include "panels/offers/OfferBuff.h"
#include "panels/tasks/TasksItem.h"
#include "playtest/Targets.h"
#include "shell/guide/GuideManager.h"
#include "shell/speech/BulletBubblePanel.h"
#include "shell/speech/DialogManager.h"
#include "shell/widgets/Multilingual.h"
#include "shell/windows/DialogPanel.h"
#include "shell/windows/UIManagers.h"
#include "shop/GameContext.h"
#include "shop/stations/HaircutServer.h"
#include "shop/yard/ProduceContext.h"
#include "support/Languages.h"

using namespace Varnik;
using playtest::RequireTarget;
using namespace std::chrono_literals;

namespace {

/// How far the shop has come: no need is met yet; all are met and nothing is bought; everything is at its best.
enum class Save { Early, Rich, Finished };

// Game time that a window or a guide dialog gets to open before it is read.
constexpr double kOpeningSeconds = 0.25;
constexpr auto kAnywhere = Proofreader::Place::Anywhere;

BeanManager& Beans() { return *BeanManager::Instance; }
DataManager& Tables() { return *DataManager::Instance; }

// The pointers lead into `groups` itself, so the table must outlive the result; a temporary map
// would leave them dangling. A group without rows adds nothing.
template <class Row>
std::vector<const Row*> RowsOf(const DataManager::Groups<Row>& groups) {
    std::vector<const Row*> all;
    for (const auto& [group, rows] : groups) {
        for (const Row& row : rows) all.push_back(&row);
    }
    return all;
}

// Each test runs in a game of its own, for one pair of save and window size. The constructor
// brings the save to its state, the tests open windows and hand them to `reader`, and the
// destructor fails the test if faults were gathered on the way.
class Languages : public testing::TestWithParam<std::tuple<Save, std::string>> {
protected:
    Languages() {
        // A first visit would close the window that is being read.
        for (const Customer& row : Tables().GetAllCustomer()) {
            Beans().SetCustomerBeanProp(row.Group, [](auto& met) { met.attended = true; });
            Beans().SetCustomerGuideFirst(row.Group, false);
        }
        Beans().SetFinishJunkGuide();
        // Rich stops after the needs, Finished goes on to the top levels, and Early takes neither
        // step.
        if (save != Save::Early) MeetEveryNeed();
        if (save == Save::Finished) BuyEverything();
        game.Restart(0);  // Is rid of the dialogs that all this has set off.
        // The reader set this language when it was built, but the game has been restarted since.
        // The windows have to be filled in Simplified Chinese for a text that fails to follow a
        // change to be found.
        BeanManager::SetLanguage(SystemLanguage::ChineseSimplified);
    }

    // Faults are reported together at the end, so one unreadable text does not keep the others
    // from being read. The checks are EXPECT because gtest allows no ASSERT in a destructor; a
    // failure here still counts for the test.
    ~Languages() override {
        const std::string faults = reader.Report();
        EXPECT_TRUE(faults.empty()) << faults;
        EXPECT_EQ(game.Log().ErrorCount(), 0);
    }

    // std::any keeps the exact type that it is given and converts nothing, so `const Hair*` and
    // `Hair*` are different arguments to a window that casts it back. What was opened earlier is
    // hidden first, and the wait lets the new window open before its node is used.
    engine::Node& Open(std::string_view window, std::any argument = {}) {
        UIManagers::Instance->HideAllBut(nullptr);
        UIManagers::Instance->ShowWindow("", window, std::move(argument));
        game.Wait(kOpeningSeconds);
        return UIManagers::Instance->GetWindow(window)->node();
    }

    void Read(std::string_view window, std::any argument = {}) { reader.Read(Open(window, std::move(argument))); }

    void ReadList(std::string_view window) {
        engine::Node& list = Open(window);
        game.Wait(3);  // Its cards pop in one by one.
        reader.Read(list);
    }

    // `left` may be negative: -1h puts the beginning an hour into the past. The bean is changed in
    // place through the reference, so nothing has to be written back here.
    static void Reserve(const AppointmentTask& task, engine::TimeSpan left) {
        AppointmentTaskBean& bean = Beans().GetAppointmentTaskBean(task.ID);
        bean.TaskGeted = true;
        bean.BeginTime = engine::Clock::Now() + left;
    }

    const Save save = std::get<Save>(GetParam());
    // Has to stand before `reader`, which keeps a reference to it and reads the tables as it is
    // built. Members are built in this order and destroyed in reverse.
    playtest::Driver game{Options()};
    Proofreader reader{game};

private:
    // Static because it runs while `game` is being initialised, before the body of the
    // constructor; GetParam is static as well, so the size is known by then.
    static playtest::DriverOptions Options() {
        auto options = playtest::DriverOptions::Parse({"--size", std::get<std::string>(GetParam())});
        options.prefs = {{"GUIDE", 18}};
        return options;
    }

    static void MeetEveryNeed() {
        Beans().AddPlayerSilver(888'888'888'888);
        Beans().AddPlayerGold(88'888);
        Beans().AddPlayerPrestige(888'888);
        Beans().SetUnlockTherapeuticCentre(true);
        for (const Letter& letter : Tables().GetAllLetter()) Beans().SetHadLetter(letter.ID);
    }

    // The last row of a group is taken for its top level, so the tables must keep the rows of a
    // group in rising order, and a group without rows would break `back()`.
    static void BuyEverything() {
        for (const auto& [group, rows] : Tables().GetAllHairs()) Beans().SetHairLv(group, rows.back().Level);
        for (const auto& [group, rows] : Tables().GetAllAdorns()) Beans().SetAdornLv(group, rows.back().Level);
        for (const auto& [group, rows] : Tables().GetAllEmployees()) Beans().SetEmployeeLv(group, rows.back().Level);
        for (const Product& row : Tables().GetAllProducts()) {
            if (row.CurrencyType == -1) Beans().AddBagBeanNum(row.Group, row.Level, 888, 0);
        }
    }
};

TEST_P(Languages, HudAndOverlays) {
    for (const auto& [group, levels] : Tables().GetAllAdvertisings()) {
        const OfferBuff* buff = OfferBuff::Find(group);
        if (!buff) continue;
        // An hour outlasts the waits and readings below, so no buff runs out before it is read.
        // Groups that have no OfferBuff were passed over above.
        Beans().SetShowTime(group, engine::Clock::Now() + 1h);
        buff->SwitchOn();
    }
    game.Wait(1.5);
    reader.Read(RequireTarget("Canvas"), kAnywhere);  // With the banner of the day.
    // The menu was read with the canvas already, but without a look at its place. This second pass
    // adds that, since the menu has to be wholly in view.
    reader.Read(RequireTarget("MenuPanel"));

    UIManagers::Instance->ShowPostManPanel();
    game.Wait(1);
    reader.Read(RequireTarget("PostManBagPanel"));
}

TEST_P(Languages, BagPicker) {
    // The context stays empty because nothing is picked here; the entries are only read.
    UIManagers::Instance->ShowMiniBig({});
    game.Wait(1);
    reader.Read(RequireTarget("BagMiniPanel"));
}

TEST_P(Languages, ListsAndSmallWindows) {
    for (const char* window :
         {"HairPanel", "AdornPanel", "EmployeePanel", "CustomPanel", "AdvertisePanel", "AdvertiseClickPanel",
          "MailBoxPanel", "BagBigPanel", "NewFuncPanel", "ParyPanel", "ZorbelADPanel", "SettingPanel", "SettingPanel_2",
          "ExitGamePanel", "BagsPanel", "SigninPanel", "MainPanel"})
        ReadList(window);
    // The language on offer and the language of the game vary independently: with nine of each,
    // this makes 81 readings.
    for (SystemLanguage language : testing::kLanguages) Read("SettingPanel_3", language);
    Read("ADDialogPanel", Tables().GetEmployee(1000, 0));
    for (const char* keys : {"提示,请先解锁脱发治疗中心", "尚未解锁,声望达到35后开启每日任务",
                             "key_dialogtitle,key_paiduiman", "信息,已经放满了"})
        Read("DialogPanel", DialogPanel::Texts::Keys(keys));
    // The sentence is read with each name filled in, since a sentence that fits with a short name
    // may overflow with a long one.
    for (const Product& row : Tables().GetAllProducts())
        Read("DialogPanel", DialogPanel::Texts{"信息", {"{0}无法放置在这里", row.Name}});
    for (const auto& [group, rows] : Tables().GetAllHairs())
        Read("DialogPanel", DialogPanel::Texts{"需求", {"需要解锁{0}", rows.front().Name}});
}

TEST_P(Languages, EveryRowOfTheShop) {
    for (const Hair* row : RowsOf(Tables().GetAllHairs())) Read("HairInfoPanel", row);
    for (const Adorn* row : RowsOf(Tables().GetAllAdorns())) Read("AdornInfoPanel", row);
    for (const Employee* row : RowsOf(Tables().GetAllEmployees())) Read("EmployeeInfoPanel", row);
    for (const Advertising* row : RowsOf(Tables().GetAllAdvertisings())) {
        // The saved level follows the row that is shown, so that the window finds the save and its
        // argument in agreement.
        Beans().SetAdvertisingLV(row->Group, row->Level);
        Read("ADPanel", row);
    }
    for (const Customer& row : Tables().GetAllCustomer()) {
        Read("CustomInfoPanel", &row);
        Read("CustomShowPanel", &row);
    }
    // Levels count from 1, so the last one equals the number of rows. The window gets no argument;
    // the level reaches it through the save alone.
    for (int level = 1; level <= std::ssize(Tables().GetAllAdvertise()); ++level) {
        Beans().SetAdvertiseLV(level);
        Read("AdvertiseClickPanel");
    }
}

// Reads the staff in both states of the wait for the next level: with 0h it ends at once and is
// over when the window has opened, with 8h it is still running.
TEST_P(Languages, StaffBetweenLevels) {
    for (const engine::TimeSpan wait : {0h, 8h}) {
        for (const auto& [group, rows] : Tables().GetAllEmployees()) {
            Beans().SetEmployeeLv(group, 1);
            Beans().SetEmployeeUnlockCD(group, engine::Clock::Now() + wait);
            // `at(1)` is the second row of the group; it throws for a group with fewer than two
            // rows, which ends the test instead of reading past the end.
            Read("EmployeeInfoPanel", &rows.at(1));
        }
        // Comes after the inner loop, when all groups share the same wait, so the whole list is
        // read in one state and then in the other.
        ReadList("EmployeePanel");
    }
}

TEST_P(Languages, EveryRowOfTheYard) {
    for (const Letter& letter : Tables().GetAllLetter()) {
        if (letter.Type != 0) Read("MailInfoPanel", &letter);
    }
    for (const Adorn* row : RowsOf(Tables().GetAllAdorns())) {
        if (row->MakeTime <= 0 || row->Level == 0) continue;
        Beans().SetAdornLv(row->Group, row->Level);
        Read("ProducePanel", ProduceContext{row, {}});
    }
    Beans().SetAdornLv(BeanManager::PARYGROUP, 1);
    Beans().SetFreeTime();
    Beans().SetParyTime();
    // The comma reads the window before the count is tested, so the state with no wishes left is
    // read too: a count of 3 gives four readings, at 3, 2, 1 and 0. Each round stores one wish
    // fewer and fetches the context again, which is what ends the loop. The context must hold a
    // value here, as it is used unchecked.
    for (auto wishes = Beans().GetPrayContext(); Read("ParyPanel"), wishes->Count > 0;
         wishes = Beans().GetPrayContext()) {
        --wishes->Count;
        Beans().SetParyContext(*wishes);
    }
}

TEST_P(Languages, EveryTaskAndReservation) {
    for (const MainTask& task : Tables().GetAllMainTasks()) {
        Beans().SetCurrentMainTask(task.ID);
        // The runs share the two states of a task: Finished reads it as done, Early and Rich as
        // still open.
        Beans().SetMainTaskFinish(task.ID, save == Save::Finished);
        Read("MainTaskPanel");
    }
    // Opens the window afresh on each call, so it shows the tasks as they stand at that moment.
    // The whole window is read once for each tab that is switched on.
    const auto readTabs = [this] {
        engine::Node& window = Open("TaskPanel");
        for (engine::Toggle* tab : window.GetAll<engine::Toggle>()) {
            // Daily tasks open at a prestige of 35, as one of the dialog texts above says, and an
            // Early save has been given none.
            if (tab->node().Name() == "Daily" && save == Save::Early) continue;
            tab->SetOn(true);
            reader.Read(window);
        }
    };
    readTabs();

    // One card of the open window serves as the stage for all the rows below, filled again and
    // again. The reference holds only while that window stays as it is, so no other window may be
    // opened before the two loops are done.
    TasksItem& item = *Open("TaskPanel").GetAll<TasksItem>().at(0);
    for (const Achieve& tier : Tables().GetAchieves()) {
        item.SetData(tier);
        reader.Read(item.node());
    }
    for (const DailyTasks& task : Tables().GetAllDailys()) {  // Only a few are drawn for the day.
        // Only the description is exchanged; the rest of the card stays as the last tier left it.
        item.node().Require<Multilingual>("Description").SetKey(task.Description);
        reader.Read(item.node());
    }

    // Each booking is taken through its life in order: not yet taken, taken with an hour to go,
    // and past its time, when the other window reads it. Reserve overwrites the earlier state, so
    // the first reading has to come before the first call.
    for (const AppointmentTask* task : RowsOf(Tables().GetAllAppointmentTask())) {
        const HaircutServer::AppointmentTaskContext context{task, {}};
        Read("ReservationTaskPanel", context);
        Reserve(*task, 1h);
        Read("ReservationTaskPanel", context);
        Reserve(*task, -1h);
        Read("ReservationGetPanel", context);
        // Odd IDs are left 8 hours away and even ones 10 minutes, so the list read at the end
        // holds both kinds.
        Reserve(*task, task->ID % 2 ? 8h : 10min);  // Too early for the video, or not.
    }
    readTabs();
}

TEST_P(Languages, EverySpokenLine) {
    engine::Node& speaker = RequireTarget("backyardLock");
    const auto say = [&](const std::string& line) {
        DialogManager::Instance->Create(speaker, line, 10);
        // A bubble hangs over its speaker and may reach out of view, so its place is not checked.
        // Earlier bubbles that are still up are read again, which adds no fault twice.
        reader.Read(*GameContext::ctx->sceneUIPanel, kAnywhere);
    };
    for (const auto& row : Tables().GetGuestBubbles()) say(row.Dialog);
    for (const auto& row : Tables().GetEmployeeBubbles()) say(row.Dialog);

    BulletBubblePanel& comments = *UIManagers::Instance->BulletBubblePanel;
    // All comments are spawned first and read in one pass at the end, with no wait between,
    // because they drift. That pass takes ten frames: one to begin with and one for each of the
    // nine languages.
    for (int group : testing::CommentGroups(Tables())) {
        for (const auto& line : Tables().GetBulletBubble(Tables().GetBulletBubbleOdds(group)))
            comments.SpawnBubble(line);
    }
    reader.Read(comments.node(), kAnywhere);
}

// The guide's lines are spread over the code, so it is given every sentence of the table but the letters.
TEST_P(Languages, EveryLineOfTheGuide) {
    // Counted in bytes, not letters. A Chinese letter takes three bytes in UTF-8, so a key of 13
    // letters (39 bytes) is skipped and one of 14 (42 bytes) is read.
    constexpr size_t kShortestSentence = 40;
    for (const Language& row : Tables().Languages()) {
        const auto isItsText = [&](const Letter& letter) { return letter.Description == row.Key; };
        // A key with a placeholder has no value to fill it here, and the brace left standing would
        // be noted as a fault. Letters are known by their description, which is the key of their
        // text.
        if (row.Key.size() < kShortestSentence || row.Key.find('{') != row.Key.npos ||
            std::ranges::any_of(Tables().GetAllLetter(), isItsText))
            continue;
        GuideManager::Instance->ShowDialog({.text = row.Key, .position = DialogPos::Lower});
        game.Wait(kOpeningSeconds);
        reader.Read(GuideManager::Instance->GuidePanel->node().Require("Dialog"));
    }
}

// The enum value is the index, so the names must stand in the order of Save. Rich at 720x1280
// becomes "Rich720x1280"; gtest wants such names unique and made of letters, digits and
// underscores.
std::string NameOf(const testing::TestParamInfo<Languages::ParamType>& info) {
    constexpr const char* kSaves[] = {"Early", "Rich", "Finished"};
    return kSaves[static_cast<int>(std::get<Save>(info.param))] + std::get<std::string>(info.param);
}

// Three saves by three sizes make nine runs of each test. The order inside Combine must match the
// tuple of the fixture.
INSTANTIATE_TEST_SUITE_P(Shop, Languages,
                         testing::Combine(testing::Values(Save::Early, Save::Rich, Save::Finished),
                                          testing::Values("720x1280", "720x1680", "960x1280")),
                         NameOf);

}  // namespace
