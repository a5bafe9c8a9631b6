/*
 * Follows a text from raw bytes to finished lines: markup is parsed into styled characters, a
 * shaped text is broken into lines, and whole blocks are shrunk, evened out and checked for
 * glyphs. TextLayout has to be given its text by Shape before Break can run. Widths are given in
 * ems or measured from a block rather than written as pixels.
 */
#include "engine/text/RichText.h"
#include "engine/text/TextBlock.h"
#include "engine/text/TextLayout.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using TextTest = testing::EngineTest;

TEST_F(TextTest, BadInputKeepsWhatItCan) {
    // Broken UTF-8 is dropped without taking its neighbours along: the z after the lone lead byte
    // \xE4 survives, while \xC0\xAF, an overlong slash, yields nothing. Tags left open or never
    // opened vanish, but brackets that form no known tag stay as text.
    const std::pair<std::string_view, std::u32string_view> cases[] = {{"a\xFF\x80z", U"az"},
                                                                      {"a\xE4\xB8", U"a"},
                                                                      {"\xE4z\xC0\xAF", U"z"},
                                                                      {"<b>a", U"a"},
                                                                      {"a</COLOR></b>", U"a"},
                                                                      {"1 <2> 3 <b", U"1 <2> 3 <b"},
                                                                      {"<color=nonsense>好</color>", U"好"}};
    for (const auto& [text, expected] : cases) {
        std::u32string shown;
        for (const RichCharacter& character : ParseRichText(text)) shown += character.codePoint;
        EXPECT_EQ(shown, expected) << text;
    }
}

TEST_F(TextTest, TagsNest) {
    // Closing the inner colour has to bring back the red around it, not clear it, so c is red
    // again. Tag names match in either case.
    const auto text = ParseRichText("<color=#FF0000>a<B><color=blue>b</color>c</B></color>d");
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].color, (Color{0, 0, 1}));
    EXPECT_EQ(text[2].color, (Color{1, 0, 0}));
    EXPECT_TRUE(text[2].bold);
    EXPECT_FALSE(text[0].bold || text[3].bold || text[3].color);
}

TEST_F(TextTest, LinesBreakWhereTheLanguageAllows) {
    struct Case {
        std::string_view text;
        float ems;
        // Counted in code points, not bytes: the flag is two of them, at 2 and 3, which must stay
        // together, so b begins at 5.
        std::vector<size_t> starts;
        bool listBreaks = false;
    };
    // Three Chinese characters would fit into 3.5 ems, but a full stop may not begin a line, so 来
    // moves down with it. With listBreaks a line ends after a comma, at 11, although the words
    // would fill it up to 15.
    const Case cases[] = {{"one two three", 5, {0, 8}},
                          {"a\n\nb", 9, {0, 2, 3}},
                          {"欢迎光临", 3.5f, {0, 2}},
                          {"one two a", 5, {0, 8}},
                          {"请进来。坐", 3.5f, {0, 2}},
                          {"a \U0001F1EF\U0001F1F5 b", 1.5f, {0, 2, 5}},
                          {"a\uFFFFb", 9, {0}},
                          {"Side Part, Big Quiff", 8.5f, {0, 11}, true},
                          {"Side Part, Big Quiff", 8.5f, {0, 15}},
                          {"清爽侧分、经典波波头", 6, {0, 5}, true}};
    for (const Case& c : cases) {
        TextLayout layout;
        layout.Shape(c.text, false, c.listBreaks);
        EXPECT_TRUE(layout.Break(c.ems));
        std::vector<size_t> starts;
        for (const auto& line : layout.Lines()) starts.push_back(line.begin);
        EXPECT_EQ(starts, c.starts) << c.text;
    }
    TextLayout list;
    list.Shape("Mermaid Waves", false, true);
    EXPECT_FALSE(list.Break(5)) << "an entry too long for its line has to be split, so the text shrinks";
}

TEST_F(TextTest, ShrinksToItsLimitBeforeItOverflows) {
    TextBlock block;
    // A single word can only fit by shrinking. The default limit lies between 0.45 and 0.55 of the
    // full size.
    block.SetText("Friseursalon");
    const Vec2 full = block.PreferredSize();
    EXPECT_FALSE(block.Overflows(full * 0.55f));
    EXPECT_TRUE(block.Overflows(full * 0.45f));
    EXPECT_TRUE(block.Overflows({full.x * 0.45f, 500})) << "a split word does not fit";
    block.style.minSize = 10;
    EXPECT_FALSE(block.Overflows(full * 0.45f));
    block.SetText("Friseursalon an der Ecke");
    EXPECT_TRUE(block.Overflows(full * 0.45f));
}

TEST_F(TextTest, AWordLeftAloneOnTheLastLineIsJoinedByOthersButFullLinesKeepTheirBreaks) {
    struct Case {
        std::string_view text, firstLine, lastLine;
        bool isEvenedOut;
    };
    const Case cases[] = {
        {"Where frogs come to check their hair.", "Where frogs come to check their", "hair.", true},
        {"Picks up silver and walks faster. Works 180 s.", "Picks up silver and walks faster.", "Works 180 s.", false}};
    // Where the break falls must not depend on the alignment.
    for (const TextAlign align : {TextAlign::Left, TextAlign::Right}) {
        for (const Case& c : cases) {
            TextBlock first;
            first.SetText(c.firstLine);
            TextBlock block;
            block.style.align = align;
            block.SetText(c.text);
            // Just wide enough for the first line as it is filled from the left.
            const std::vector<std::string> lines = block.Lines({first.PreferredSize().x + 2, 500});
            ASSERT_EQ(lines.size(), 2u) << c.text;
            EXPECT_EQ(lines[1] != c.lastLine, c.isEvenedOut) << c.text << ": " << lines[0] << " / " << lines[1];
        }
    }
}

TEST_F(TextTest, TheFontsCoverEveryScriptAndReportWhatTheyLack) {
    TextBlock block;
    // The line break at the end has no glyph and must not count as missing.
    block.SetText("Größe œ ñ ã Işığı İ Привет 发型 髮型，…\n");
    EXPECT_EQ(block.MissingGlyphs(), 0);
    block.SetText("a\U0001F488");
    EXPECT_EQ(block.MissingGlyphs(), 1);
}

}  // namespace
}  // namespace engine
