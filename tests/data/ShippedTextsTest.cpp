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
    // A set, because rows of one ladder may share their texts and a key needs looking up just
    // once.
    std::set<std::string> keys;
    for (const auto& row : Rows(tables.GetAllHairs())) keys.insert({row.Name, row.Description});
    for (const auto& row : Rows(tables.GetAllAdorns())) keys.insert({row.Name, row.Description});
    for (const auto& row : Rows(tables.GetAllEmployees())) keys.insert({row.Name, row.SkillDesc, row.Dialog});
    for (const auto& row : tables.GetAllCustomer()) {
        keys.insert({row.Name, row.Description});
        // A column that holds "-1" has no text. Adding it regardless would demand a language row
        // for the key "-1".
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
        // Letters of type 0 need a name but are not required to have a translated description.
        if (row.Type != 0) keys.insert(row.Description);
    }
    for (const auto& row : tables.GetGuestBubbles()) keys.insert(row.Dialog);
    for (const auto& row : tables.GetEmployeeBubbles()) keys.insert(row.Dialog);
    for (int group : CommentGroups(tables)) {
        for (const auto& line : tables.GetBulletBubble(tables.GetBulletBubbleOdds(group))) keys.insert(line);
    }
    return keys;
}

// Collects the placeholders regardless of order, because a translation may move them, but with
// repeats: a {0} used twice must be there twice in each language. The views point into the text,
// which has to outlive them.
std::multiset<std::string_view> Placeholders(std::string_view text) {
    std::multiset<std::string_view> found;
    for (size_t at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) {
        // In "+ {0}" the brace opens at 2 and closes at 4, which gives a length of 3 and the piece
        // {0}.
        found.insert(text.substr(at, text.find('}', at) - at + 1));
    }
    return found;
}

/// The colours of the `<color=…>` tags, so that what is highlighted looks alike in every language.
/// The colours a text is drawn in. A language may colour its words in more pieces than another, as Chinese colours the
/// level's mark after its number apart from the number.
std::set<std::string> Colours(std::string_view text) {
    // The texts mix spellings such as color and Color, and the digits of a colour can be in either
    // case too, so all is compared in lower case. Closing tags do not match, because the tag
    // searched for ends with an equals sign.
    std::string lower(text);
    // Taking the bytes as unsigned char matters for Chinese and accented text: tolower() is
    // undefined for the negative values that a signed char would give.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::set<std::string> found;
    constexpr std::string_view kTag = "<color=";
    for (size_t at = lower.find(kTag); at != lower.npos; at = lower.find(kTag, at + 1)) {
        const size_t from = at + kTag.size();
        // From <color=#F2877C> this keeps #f2877c, the part between the equals sign and the
        // closing bracket.
        found.insert(lower.substr(from, lower.find('>', from) - from));
    }
    return found;
}

bool IsShipped(const std::string& file) { return std::filesystem::exists(ShippedAssets() + "/" + file); }

TEST_F(ShippedTables, EveryKeyHasOneLanguageRow) {
    std::set<std::string> translated;
    // A second row for a key would leave it open which of the two texts is shown.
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
            // Placeholders are measured against Simplified Chinese, whose words also serve as
            // keys, but colours against English. A new colour in the English text therefore has to
            // be added to all the other languages.
            EXPECT_EQ(Placeholders(row.In(language)), Placeholders(row.ChineseSimplified));
            EXPECT_EQ(Colours(row.In(language)), Colours(row.English));
        }
    }
}

TEST_F(ShippedTables, FrenchMarksStayOnTheLineOfTheirWords) {
    // French sets a space inside : ; ! ? and « »; a plain one there lets the mark wrap onto a line of its own.
    for (const Language& row : tables.Languages()) {
        // These hold a plain space. A no-break space consists of other bytes in UTF-8, so a text
        // that uses it passes.
        for (std::string_view loose : {" :", " ;", " !", " ?", " »", "« "})
            EXPECT_THAT(row.French, Not(HasSubstr(std::string(loose)))) << row.Key;
    }
}

TEST_F(ShippedTables, TheTutorialQuotesTheButtonsAsTheyAreLabelled) {
    // Each pair is a line of the guide and the key of the button it speaks of. The line must
    // contain the label word for word in each language, so a button can't be renamed in a
    // translation without its line following.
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

TEST_F(ShippedTables, TheShopsOwnWordsReadAsWrittenInSimplifiedChinese) {
    // What the guide, the notices, the windows and the floor say is written in Simplified Chinese, which is also its
    // key, and is shown in that language word for word; only the other eight are translations.
    const char* const ownWords[] = {
        "钞票+",
        "金币+",
        "声望+",
        "哈哈哈！经过努力筹备，我们的理发店终于开张了！",
        "点击“装修”，查看理发店所有设施详情",
        "你好，我是美女前台波波，请跟随我的提示继续游戏吧！",
        "有的理发师在摸鱼啦！赶紧试一下宣传X15，为理发店招揽15个客人吧！（首次使用免费哦！）",
        "现在店里生意越来越好，许愿后会有奖品哦！",
        "以后每日前来许愿，可以保佑生意兴隆，财源滚滚",
        "今后可以在治疗中心生产美发产品了",
        "先给机器添加物料，生产一次",
        "好大一坨垃圾！赶快趁没人发现捡起来吧！",
        "那个鬼鬼祟祟蒙着头的人是谁？看起来很像小偷，快把他赶出去。",
        "穿一身黑拿个斧子的人一看就不是什么善茬，快把他赶走。",
        "哇！这不是潮哥吗！快去给他按摩两下，他可是很大方的哦！",
        "店里来了一位很酷的客人，看他的样子，莫非就是传说中的魔发侠？",
        "第一单生意来了！这么快就有客人来咱们理发店剪头了！",
        "不知道这位客人想剪一个怎样的发型，我们去看看吧",
        "这位客人想剪的发型通过点击图标进行确认",
        "剪发结束，客人支付了现金",
        "我们的理发店能否火起来，就全依靠理发师的技术了！",
        "要让理发师努力提高自己的技术，学会更多的发型，才能满足更多客户的需求",
        "好的理发师，需学习更多的发型，点击“发型”",
        "<color=#679ACA>{0}</Color><color=#F2877C>{1}</color><color=#679ACA>级</color>",
        "增加小费收入+ {0}",
        "增加小费收入上限+ {0}",
        "客人每次消费后可获得+ {0}",
        "每个30秒可获得额外收入+ {0}",
        "放置产品，可使用次数+ {0}",
        "有了“理发台”才可以给客人美发",
        "点击解锁",
        "最近这个头型比较流行，快学习研究一下吧",
        "点击「研究」即可获得这个头型的介绍和修剪方法",
        "关闭，返回理发店",
        "理发店来的客人怎么这么少？生意不好的话，我们很难经营下去的啊",
        "我们要多多派发宣传单，多吸引些顾客",
    };
    for (const char* words : ownWords) {
        // The words have to be a key themselves, not just appear as the text of some other row;
        // the check after it then makes sure that the Simplified Chinese column repeats the key
        // unchanged.
        EXPECT_TRUE(std::ranges::any_of(tables.Languages(), [&](const Language& row) { return row.Key == words; }))
            << words;
        EXPECT_EQ(tables.GetLanguageTxt(words, SystemLanguage::ChineseSimplified), words);
    }
}

TEST_F(ShippedTables, EveryoneHasSomethingToSay) {
    const auto expectLines = [](const auto& rows, int group, std::initializer_list<int> situations) {
        for (int situation : situations) {
            // The column Odds is compared with the number of a situation here, not with a
            // probability.
            const auto fits = [&](const auto& row) { return row.Group == group && row.Odds == situation; };
            // At least two lines for each situation, so that there is a choice and people need not
            // repeat themselves.
            EXPECT_GE(std::count_if(rows.begin(), rows.end(), fits), 2) << group << " in situation " << situation;
        }
    };
    // Group -1 marks lines that belong to no particular group. Employees have such lines for
    // situations 0 to 2, and each of their groups needs its own for 1 and 3.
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
        // Level 0 has no picture of its own and shares that of level 1, so both ask for the file
        // named 1.
        pictures.insert(fmt::format("{}/{}", row.Icon, std::max(row.Level, 1)));
    }
    for (const auto& row : Rows(tables.GetAllEmployees())) {
        pictures.insert({row.Icon, "Textures/Portraits/" + row.DialogHead});
    }
    for (const auto& row : tables.GetAllCustomer()) pictures.insert({row.Icon, row.AppointmentTask});
    for (const auto& row : tables.GetAllProducts()) {
        // The level becomes a suffix: level 2 asks for the icon's name followed by _2. Prizes
        // without a level have -1 there and use the bare name.
        pictures.insert("Textures/Products/" + row.Icon + (row.Level > 0 ? fmt::format("_{}", row.Level) : ""));
    }
    for (const auto& row : tables.GetAllLetter()) {
        if (row.Type != 0) pictures.insert(fmt::format("Textures/Mail/{}", row.ID));
    }
    for (const char* key : {"Silver", "Gold", "Prestige"}) pictures.insert(tables.GetResPath(key));

    // The collected paths have no extension, so the tables must not include one either; it is
    // added here for all of them.
    for (const std::string& picture : pictures) EXPECT_TRUE(IsShipped(picture + ".svg")) << picture;
}

TEST_F(ShippedTables, EverySoundExistsUnderItsNumber) {
    int id = 0;
    for (const char* key :
         {"BGM", "BtnClick", "Silver", "Gold", "Haircutcompleted", "Clown", "Rubbish", "putup", "Attack", "Cut"}) {
        // The number rises with each entry, so the order of the list is part of the check: BGM
        // must be 0, BtnClick 1 and Cut 9. A new sound belongs at the position that equals its
        // number.
        EXPECT_EQ(tables.GetSoundID(key), id++);
        EXPECT_TRUE(IsShipped(tables.GetSoundPath(key) + ".ogg")) << key;
    }
}

}  // namespace
}  // namespace testing
