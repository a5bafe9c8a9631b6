/*
 * Checks the short lines in which a script states what it expects of a JSON answer. SplitLine cuts
 * a line into words, and CheckExpectation compares them with the answer: no value means that it
 * holds, a value that it fails, and a malformed line throws.
 */
#include "playtest/Expectation.h"

#include <gmock/gmock.h>

namespace playtest {
namespace {

// "Bag" is a string that itself holds JSON, and "Tip" a number written as a string; the paths
// below must see through both.
const Json kAnswer = Json::parse(R"({
    "silver": 230, "windows": ["HairPanel"], "adorn": {"100": 2}, "prefs": {"Bag": "[{\"Number\":3}]", "Tip": "40"},
    "texts": [{"path": "A/Title", "text": "Hair Styles", "overflow": false}, {"path": "B", "text": "7", "overflow": true}]
})");

TEST(Expectation, HoldsOnlyWhenTheAnswerAgrees) {
    // The failing half stays close to the holding one. A misspelt path such as "windoes" must fail
    // even with "lacks", and "contains" wants a whole entry of a list but only a part of a text.
    const std::pair<const char*, const char*> holdsAndFails[] = {
        {"silver == 200 + 30", "silver == 200 - 30"},
        {"silver between 230 231", "silver between 231 300"},
        {"silver >= 230", "silver > 230"},
        {"adorn.100 != 1", "adorn.200 != 1"},
        {"adorn.200 missing", "adorn.100 missing"},
        {"windows contains HairPanel", "windows contains Hair"},
        {"windows lacks AdornPanel", "windoes lacks AdornPanel"},
        {"prefs.Bag.0.Number == 3", "prefs.Bag.1.Number == 3"},
        {"prefs.Tip < 41", "texts.0.text < 41"},
        {"texts.*.text contains \"Hair Styles\"", "texts.*.text contains 8"},
        {"texts[overflow=true].size == 1", "texts[overflow=true].size == 0"},
        {"texts[path~Title].0.text contains Sty", "texts[path=Title].0.text contains Sty"},
    };
    for (const auto& [holds, fails] : holdsAndFails) {
        EXPECT_EQ(CheckExpectation(kAnswer, SplitLine(holds)), std::nullopt);
        EXPECT_NE(CheckExpectation(kAnswer, SplitLine(fails)), std::nullopt) << fails;
    }
}

TEST(Expectation, AMalformedOneNeverPasses) {
    // In turn: no operator, no value, an unknown operator, a word where a number is needed, and a
    // text with a blank but no quotes.
    for (const char* line : {"silver", "silver ==", "silver = 230", "silver > many", "texts.0.text == Hair Styles"})
        EXPECT_THROW(CheckExpectation(kAnswer, SplitLine(line)), std::invalid_argument) << line;
}

TEST(Script, LinesSplitAtBlanksOutsideQuotesAndEndAtAComment) {
    // Quotes may end within a word, so :2 stays attached; "" still counts as a word, and a #
    // inside quotes starts no comment.
    EXPECT_THAT(SplitLine(R"( tap "Scroll View/Item":2 "" "#\"a\"" # why)"),
                testing::ElementsAre("tap", "Scroll View/Item:2", "", "#\"a\""));
}

}  // namespace
}  // namespace playtest
