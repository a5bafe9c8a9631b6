/*
 * Pins down how numbers, fractions and countdowns are written, how colours are read, and how the
 * random and queue helpers treat collections. The texts follow the locale of the engine::Device
 * that exists at the time of the call, so a test creates one first and keeps it in scope.
 */
#include "data/Utils.h"

#include <gmock/gmock.h>

#include <deque>
#include <map>
#include <tuple>

#include "data/CollectionExtensions.h"
#include "engine/Device.h"

namespace Varnik {
namespace {

using namespace std::chrono_literals;

TEST(Utils, BigNumbersAreShortenedInSinglePrecision) {
    // 1'062'500 is exactly 1.0625M and gives 1.063M, so halves round away from zero. The unit is
    // chosen before rounding: 999'999'999 stays in M, and as a float it becomes 1000. INT64_MIN
    // has no positive counterpart, so it cannot simply be negated.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {-5, "-5"},
        {-123, "-0.123K"},
        {1'234, "1.234K"},
        {999'999, "999.999K"},
        {1'062'500, "1.063M"},
        {1'234'567, "1.235M"},
        {999'999'999, "1000.000M"},
        {999'999'999'999, "1000.000B"},
        {1'000'000'000'000'000, "1.000q"},
        {INT64_MAX, "9.223Q"},
        {INT64_MIN, "-9.223Q"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(Utils::BigNumberToString(number), text);
}

TEST(Utils, BigNumbersTakeTheDecimalMarkOfTheDevice) {
    const std::pair<const char*, const char*> cases[] = {
        {"en_US", "3.900K"},       {"de_DE", "3,900K"}, {"de_CH", "3.900K"},  {"fr_FR", "3,900K"},
        {"es_ES", "3,900K"},       {"es_MX", "3.900K"}, {"es-419", "3.900K"}, {"pt_BR", "3,900K"},
        {"ru_RU.UTF-8", "3,900K"}, {"tr_TR", "3,900K"}, {"zh_CN", "3.900K"},  {"zh-Hant-TW", "3.900K"},
        {"C", "3.900K"},           {"", "3.900K"},
    };
    for (const auto& [locale, text] : cases) {
        // Scoped to one pass, so each device is gone before the next one is created.
        const engine::Device device({.locale = locale});
        EXPECT_EQ(Utils::BigNumberToString(3'900), text) << locale;
    }
    const engine::Device german({.locale = "de_DE"});
    EXPECT_EQ(Utils::BigNumberToString(999), "999");
    EXPECT_EQ(Utils::BigNumberToString(-1'234'567), "-1,235M");
}

TEST(Utils, FractionsAreWrittenAsSinglePrecisionFloatsInTheDecimalMarkOfTheDevice) {
    // Seven significant digits are kept: 1234567 is written out, 12'000'000 switches to an
    // exponent, and 123456789 is rounded to 1,234568E+08.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"en_US", 45, "45"},
        {"en_US", 1.5f, "1.5"},
        {"en_US", 4.7f, "4.7"},
        {"en_US", 0, "0"},
        {"en_US", 1234567, "1234567"},
        {"en_US", 12'000'000, "1.2E+07"},
        {"en_US", 0.00001f, "1E-05"},
        {"de_DE", 2.5f, "2,5"},
        {"de_DE", 12'000'000, "1,2E+07"},
        {"zh_CN", 0.25f, "0.25"},
        {"fr_FR", 123456789, "1,234568E+08"},
    };
    for (const auto& [locale, number, text] : cases) {
        const engine::Device device({.locale = locale});
        EXPECT_EQ(Utils::FractionToString(number), text) << locale << " " << number;
    }
}

TEST(Utils, CountdownsShowTotalHoursAndReachZeroOnlyWhenTheTimeIsUp) {
    EXPECT_EQ(Utils::CountdownToString(26h + 5min + 9s), "26:05:09");
    // Part seconds round up, so 8.1 s shows as 09 and a single millisecond still shows as 1.
    EXPECT_EQ(Utils::CountdownToString(26h + 5min + 8100ms), "26:05:09");
    EXPECT_EQ(Utils::CountdownToString(1ms), "00:00:01");
    EXPECT_EQ(Utils::CountdownToString(0s), "00:00:00");
    EXPECT_EQ(Utils::CountdownToString(-90s), "00:00:00");
}

TEST(Utils, ColoursHaveSixOrEightDigits) {
    EXPECT_EQ(Utils::HexToColor("#ff00FF"), (engine::Color{1, 0, 1, 1}));
    EXPECT_FLOAT_EQ(Utils::HexToColor("#00000080").a, 128 / 255.0f);
    // A wrong length and a wrong digit fail with different exceptions.
    EXPECT_THROW(Utils::HexToColor("#FFFFFFF"), std::out_of_range);
    EXPECT_THROW(Utils::HexToColor("#GGGGGG"), std::invalid_argument);
}

TEST(CollectionExtensions, ShufflesReachEveryOrderAboutEqually) {
    // The fixed seed makes the counts the same on each run, so the tolerance below cannot fail by
    // chance.
    const engine::Random random(1);
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i) {
        // Each round starts from the same order; shuffling the previous result again would hide a
        // bias.
        std::vector list{1, 2, 3};
        ++seen[CollectionExtensions::ShuffleEx(list)];
    }
    EXPECT_EQ(seen.size(), 6);
    // 6000 rounds over 6 orders give 1000 each. A shuffle that swaps each place with any of the
    // three would give about 889 or 1111, outside the tolerance.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 100);
}

TEST(CollectionExtensions, EmptyListsGiveTheDefaultAndEmptyMapsFail) {
    const engine::Random random(1);
    EXPECT_EQ(CollectionExtensions::Random(std::vector<int>{}), 0);
    EXPECT_THROW(CollectionExtensions::RandomKey(std::map<int, int>{}), std::out_of_range);
}

TEST(CollectionExtensions, RemovingFromAQueueKeepsTheRestInOrder) {
    std::deque queue{7, 1, 7, 2, 7};
    // The value passed in is itself an element of the queue, so it must still compare as 7 after
    // the front is gone.
    CollectionExtensions::RemoveFromQueue(queue, queue.front());
    EXPECT_THAT(queue, testing::ElementsAre(1, 2));
}

}  // namespace
}  // namespace Varnik
