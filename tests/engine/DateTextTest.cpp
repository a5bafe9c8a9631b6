/*
 * Checks that date texts in several local forms are read to the same time, that times are written
 * month first, and that anything else is refused with an exception.
 */
#include "engine/time/DateText.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(DateText, ReadsTheUsualLocalForms) {
    // A text with only a time of day takes its date from this clock.
    const Clock clock(ParseDateTime("2026-03-04T15:00:00"));
    const std::pair<const char*, const char*> cases[] = {
        {"01/05/2026 09:03:00", "2026-01-05T09:03:00"},  {"2026/1/5 9:03:00", "2026-01-05T09:03:00"},
        {"05.01.2026 09:03:00", "2026-01-05T09:03:00"},  {"2026-01-05 09:03:00", "2026-01-05T09:03:00"},
        {"1/5/2026 9:03:00 AM", "2026-01-05T09:03:00"},  {"1/5/2026 9:03:00 PM", "2026-01-05T21:03:00"},
        {"1/5/2026 12:03:00 AM", "2026-01-05T00:03:00"}, {"1/5/2026 12:03:00 PM", "2026-01-05T12:03:00"},
        {"25/01/2026 09:03:00", "2026-01-25T09:03:00"},  {"00:00:00", "2026-03-04T00:00:00"},
        {"12/31/9999 23:59:59", "9999-12-31T23:59:59"},
    };
    // With slashes the month comes first unless that number is too large for one, as in 25/01;
    // with dots the day does. 12 AM is hour 0 and 12 PM hour 12.
    for (const auto& [text, iso] : cases) EXPECT_EQ(IsoText(ParseDateTime(text)), iso) << text;
}

TEST(DateText, WritesMonthFirstAndKnowsTheZeroTime) {
    EXPECT_EQ(InvariantText(ParseDateTime("2026-01-05T21:03:07")), "01/05/2026 21:03:07");
    EXPECT_EQ(InvariantText({}), "01/01/0001 00:00:00");
    EXPECT_EQ(ParseDateTime("01/01/0001 00:00:00"), DateTime{});
}

TEST(DateText, RefusesWhatIsNoTime) {
    // The month 257 would pass as 1 if it were cut down to a byte.
    for (const char* text :
         {"", "soon", "02/30/2026 00:00:00", "01/05/2026 24:00:00", "01/05/26 09:00:00", "01/01/0000", "2026-257-01",
          "01/05/2026 09:03:00 x", "01/05/2026 13:00:00 PM", "01/05/2026 -1:00:00"}) {
        EXPECT_THROW(ParseDateTime(text), std::invalid_argument) << text;
    }
}
