// Every text, picture and sound that a table names is there.

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "ShippedTables.h"
#include "support/Languages.h"

namespace testing {
namespace {

/// Every language key that the tables hold.
std::set<std::string> KeysOf(const Varnik::DataManager& tables) {
    std::set<std::string> keys;
    for (const auto& row : Rows(tables.GetAllHairs())) keys.insert({row.Name, row.Description});
    for (const auto& row : Rows(tables.GetAllAdorns())) keys.insert({row.Name, row.Description});
    for (const auto& row : Rows(tables.GetAllEmployees())) keys.insert({row.Name, row.SkillDesc, row.Dialog});
    for (const auto& row : tables.GetAllCustomer()) {
        keys.insert({row.Name, row.Description});
        if (row.SkillVal != "-1") keys.insert(row.SkillDesc);
    }
    for (const auto& row : tables.GetAllAdvertise()) keys.insert({row.Name, row.Describe, row.NpcRange});
    for (const auto& row : Rows(tables.GetAllAdvertisings())) {
        keys.insert({row.Name, row.Description1, row.Description3});
        if (row.Description2 != "-1") keys.insert(row.Description2);
    }
    for (const auto& row : tables.GetAllProducts()) keys.insert(row.Name);
    for (const auto& row : tables.GetAchieves()) keys.insert(row.Description);
    for (const auto& row : tables.GetAllDailys()) keys.insert(row.Description);
    for (const auto& row : tables.GetAllMainTasks()) keys.insert({row.Name, row.Description, row.Tag});
    for (const auto& row : Rows(tables.GetAllAppointmentTask())) {
        keys.insert({row.Name, row.InfoBegin, row.InfoGet, row.InfoFinish});
    }
    for (const auto& row : tables.GetAllLetter()) {
        keys.insert(row.Name);
        if (row.Type != 0) keys.insert(row.Description);
    }
    for (const auto& row : tables.GetGuestBubbles()) keys.insert(row.Dialog);
    for (const auto& row : tables.GetEmployeeBubbles()) keys.insert(row.Dialog);
    for (int group : CommentGroups(tables)) {
        for (const auto& line : tables.GetBulletBubble(tables.GetBulletBubbleOdds(group))) keys.insert(line);
    }
    return keys;
}

std::multiset<std::string_view> Placeholders(std::string_view text) {
    std::multiset<std::string_view> found;
    for (size_t at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) {
        found.insert(text.substr(at, text.find('}', at) - at + 1));
    }
    return found;
}

/// The colours of the `<color=…>` tags, so that what is highlighted looks alike in every language.
std::multiset<std::string> Colours(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::multiset<std::string> found;
    constexpr std::string_view kTag = "<color=";
    for (size_t at = lower.find(kTag); at != lower.npos; at = lower.find(kTag, at + 1)) {
        const size_t from = at + kTag.size();
        found.insert(lower.substr(from, lower.find('>', from) - from));
    }
    return found;
}

bool IsShipped(const std::string& file) { return std::filesystem::exists(ShippedAssets() + "/" + file); }

TEST_F(ShippedTables, EveryKeyHasOneLanguageRow) {
    std::set<std::string> translated;
    for (const Language& row : tables.Languages()) EXPECT_TRUE(translated.insert(row.Key).second) << row.Key;
    for (const std::string& key : KeysOf(tables)) {
        EXPECT_TRUE(translated.contains(key)) << key;
        EXPECT_THAT(key, Not(HasSubstr(","))) << "DialogPanel splits its argument at commas";
    }
}

TEST_F(ShippedTables, EveryTextHasNineLanguagesWithTheSamePlaceholdersAndColours) {
    for (const Language& row : tables.Languages()) {
        for (SystemLanguage language : kLanguages) {
            SCOPED_TRACE(fmt::format("{} in language {}", row.Key, static_cast<int>(language)));
            EXPECT_NE(row.In(language), "");
            EXPECT_EQ(Placeholders(row.In(language)), Placeholders(row.ChineseSimplified));
            EXPECT_EQ(Colours(row.In(language)), Colours(row.English));
        }
    }
}

TEST_F(ShippedTables, FrenchMarksStayOnTheLineOfTheirWords) {
    // French sets a space inside : ; ! ? and « »; a plain one there lets the mark wrap onto a line of its own.
    for (const Language& row : tables.Languages()) {
        for (std::string_view loose : {" :", " ;", " !", " ?", " »", "« "})
            EXPECT_THAT(row.French, Not(HasSubstr(std::string(loose)))) << row.Key;
    }
}

TEST_F(ShippedTables, TheTutorialQuotesTheButtonsAsTheyAreLabelled) {
    const std::pair<const char*, const char*> quotes[] = {
        {"点击“装修”，查看理发店所有设施详情", "装修"},
        {"点击解锁", "key_unlock"},
        {"好的理发师，需学习更多的发型，点击“发型”", "发型"},
        {"点击「研究」即可获得这个头型的介绍和修剪方法", "key_yanjiu"}};
    for (SystemLanguage language : kLanguages) {
        for (const auto& [line, label] : quotes)
            EXPECT_THAT(tables.GetLanguageTxt(line, language), HasSubstr(tables.GetLanguageTxt(label, language)));
    }
}

TEST_F(ShippedTables, EveryoneHasSomethingToSay) {
    const auto expectLines = [](const auto& rows, int group, std::initializer_list<int> situations) {
        for (int situation : situations) {
            const auto fits = [&](const auto& row) { return row.Group == group && row.Odds == situation; };
            EXPECT_GE(std::count_if(rows.begin(), rows.end(), fits), 2) << group << " in situation " << situation;
        }
    };
    expectLines(tables.GetGuestBubbles(), -1, {0, 1, 2, 7, 8, 9, 10});
    expectLines(tables.GetEmployeeBubbles(), -1, {0, 1, 2});
    for (const auto& [group, ladder] : tables.GetAllEmployees())
        expectLines(tables.GetEmployeeBubbles(), group, {1, 3});
}

TEST_F(ShippedTables, EveryPictureExists) {
    std::set<std::string> pictures;
    for (const auto& [group, ladder] : tables.GetAllHairs()) {
        for (const char* kind : {"Head", "Icon"}) pictures.insert(fmt::format("Textures/Hair/{}/{}", kind, group));
    }
    for (const auto& row : Rows(tables.GetAllAdorns())) {
        pictures.insert(fmt::format("{}/{}", row.Icon, std::max(row.Level, 1)));
    }
    for (const auto& row : Rows(tables.GetAllEmployees())) {
        pictures.insert({row.Icon, "Textures/Portraits/" + row.DialogHead});
    }
    for (const auto& row : tables.GetAllCustomer()) pictures.insert({row.Icon, row.AppointmentTask});
    for (const auto& row : tables.GetAllProducts()) {
        pictures.insert("Textures/Products/" + row.Icon + (row.Level > 0 ? fmt::format("_{}", row.Level) : ""));
    }
    for (const auto& row : tables.GetAllLetter()) {
        if (row.Type != 0) pictures.insert(fmt::format("Textures/Mail/{}", row.ID));
    }
    for (const char* key : {"Silver", "Gold", "Prestige"}) pictures.insert(tables.GetResPath(key));

    for (const std::string& picture : pictures) EXPECT_TRUE(IsShipped(picture + ".svg")) << picture;
}

TEST_F(ShippedTables, EverySoundExistsUnderItsNumber) {
    int id = 0;
    for (const char* key :
         {"BGM", "BtnClick", "Silver", "Gold", "Haircutcompleted", "Clown", "Rubbish", "putup", "Attack", "Cut"}) {
        EXPECT_EQ(tables.GetSoundID(key), id++);
        EXPECT_TRUE(IsShipped(tables.GetSoundPath(key) + ".ogg")) << key;
    }
}

}  // namespace
}  // namespace testing
