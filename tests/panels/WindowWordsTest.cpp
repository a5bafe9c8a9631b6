// Where a language could make a window hard to read: a list broken inside one of its names, or a caption or a short
// message that has to shrink far below its English size.

#include <set>

#include "engine/ui/Text.h"
#include "playtest/Targets.h"
#include "shell/guide/GuideManager.h"
#include "shell/windows/UIManagers.h"
#include "shop/ShopTest.h"
#include "shop/stations/HaircutServer.h"
#include "support/Languages.h"

using namespace Varnik;

namespace {

class WindowWordsTest : public ShopTest {
protected:
    void Open(std::string_view window, std::any argument = {}) {
        // Hiding first makes each call open the window anew, also when the same one is open
        // already, as happens when a test goes through the languages.
        UIManagers::Instance->HideAllWindow();
        UIManagers::Instance->ShowWindow("", window, std::move(argument));
        game.Wait(0.3);
    }

    static engine::Text& TextAt(std::string_view target) {
        return playtest::RequireTarget(target).Require<engine::Text>();
    }
};

/// The entries of one line of a list, without the commas and blanks between them.
std::vector<std::string> EntriesOf(const std::string& line) {
    // Starts with one empty entry, so that back() is valid from the first character on. "A, B C,"
    // is cut into "A", "B C" and an empty rest, which is erased at the end.
    std::vector<std::string> entries(1);
    for (size_t at = 0; at < line.size();) {
        // The ideographic comma is three bytes long in UTF-8, hence the comparison and the step of
        // 3. Other characters are copied byte by byte, which keeps them whole, since no byte of a
        // longer one equals a plain comma or blank.
        const bool isComma = line[at] == ',', isIdeographicComma = line.compare(at, 3, "、") == 0;
        if (isComma || isIdeographicComma) {
            entries.emplace_back();
            at += isComma ? 1 : 3;
        } else if (line[at] != ' ' || !entries.back().empty()) {
            entries.back() += line[at++];
        } else {
            ++at;
        }
    }
    std::erase(entries, "");
    return entries;
}

TEST_F(WindowWordsTest, ACustomersFavouriteStylesBreakOnlyBetweenTwoStyles) {
    int wrapped = 0;
    for (const SystemLanguage language : testing::kLanguages) {
        BeanManager::SetLanguage(language);
        // Holds the whole style names in the current language. An entry that is not among them is
        // a piece of a name that was broken over two lines.
        std::set<std::string> styles;
        for (const auto& [group, rows] : Tables().GetAllHairs())
            styles.insert(std::string(Tables().GetLanguageTxt(rows.front().Name)));
        for (const Customer& row : Tables().GetAllCustomer()) {
            if (row.HairChose == "-1") continue;
            Open("CustomInfoPanel", &row);
            const std::vector<std::string> lines = TextAt("Infotmation/A/MultilingualTxt").Lines();
            wrapped += lines.size() > 1;
            for (const std::string& line : lines) {
                for (const std::string& entry : EntriesOf(line))
                    EXPECT_TRUE(styles.contains(entry)) << "“" << entry << "” in " << testing::PrintToString(lines);
            }
        }
    }
    // If no list wrapped, the checks above would pass without having tested a break.
    EXPECT_GT(wrapped, 0) << "no list was long enough to need a second line";
}

TEST_F(WindowWordsTest, CaptionsAndShortMessagesKeepMostOfTheirEnglishSizeInEveryLanguage) {
    // A caption drawn at 40 in English may go down to 34, but no further.
    constexpr float kLeastShare = 0.85f;
    const AppointmentTask& task = Tables().GetAllAppointmentTask().begin()->second.front();
    const HaircutServer::AppointmentTaskContext booking{&task, {}};
    GuideManager& guide = *GuideManager::Instance;
    // The last caption changes the guide's step, so the step is kept here and put back at the end.
    const int playedStep = guide.GuideStep();
    // `open` is run again for each language, as it also sets the state that the caption depends
    // on, such as the sound being off.
    struct Caption {
        std::function<void()> open;
        const char* path;
    };
    const Caption captions[] = {
        {[&] { Open("MainPanel"); }, "MainPanel/Image/Title"},
        {[&] { Open("ReservationTaskPanel", booking); }, "ReservationTaskPanel/Title"},
        {[&] { Open("ReservationGetPanel", booking); }, "ReservationGetPanel/Title"},
        {[&] { BeanBaseManager::IsMute = false, Open("SettingPanel"); }, "Info/Sound/Button/MultilingualTxt"},
        {[&] { BeanBaseManager::IsMute = true, Open("SettingPanel"); }, "Info/Sound/Button/MultilingualTxt"},
        {[&] { Open("ExitGamePanel"); }, "ExitGamePanel/Image/Message"},
        {[&] { guide.SetGuideStep(TutorialStep::Greeting), Open("ExitGamePanel"); }, "ExitGamePanel/Image/Message"},
    };
    for (const Caption& caption : captions) {
        // The English size is measured first, by the same opening, and is the yardstick for the
        // languages that follow.
        BeanManager::SetLanguage(SystemLanguage::English);
        caption.open();
        const float english = TextAt(caption.path).DrawnSize();
        for (const SystemLanguage language : testing::kLanguages) {
            BeanManager::SetLanguage(language);
            caption.open();
            const engine::Text& text = TextAt(caption.path);
            EXPECT_GE(text.DrawnSize(), english * kLeastShare) << "“" << text.GetText() << "” at " << caption.path;
        }
    }
    // This is a static member, which would otherwise keep its value beyond this test.
    BeanBaseManager::IsMute = false;
    guide.SetGuideStep(playedStep);
}

}  // namespace
