/*
 * Writes calendar times through patterns with numbered fields and reads them back from several
 * notations. Reading splits the text into words, takes the last as a time and the one before it as
 * a date, and checks every number's range. The helpers report failure as an empty optional, which
 * becomes an exception at the public entry point alone.
 */
#include "engine/time/DateText.h"

#include <date/date.h>
#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "engine/core/Strings.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// `pattern` takes year, month, day, hour, minute and second by position.
std::string Format(const char* pattern, DateTime time) {
    // The date library counts days from 1970, so the calendar's offset is taken off here and put
    // back in `ReadDate`. Fractions of a second are dropped.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const date::year_month_day date{date::sys_days{day.time_since_epoch() - kUnixEpoch}};
    const date::hh_mm_ss clock{std::chrono::floor<std::chrono::seconds>(time - day)};
    return fmt::format(fmt::runtime(pattern), int{date.year()}, unsigned{date.month()}, unsigned{date.day()},
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

// Four digits at most, so no value passes 9999 and a sign or a blank is refused.
bool IsNumber(const std::string& text) {
    return !text.empty() && text.size() <= 4 && text.find_first_not_of("0123456789") == std::string::npos;
}

/// The three numbers of "2026/1/5" or "9:03:00".
bool AreThreeNumbers(const std::vector<std::string>& parts) {
    return parts.size() == 3 && std::all_of(parts.begin(), parts.end(), IsNumber);
}

std::optional<DateTime> ReadDate(std::string_view text) {
    const auto parts = Split(text, "/.-");
    if (!AreThreeNumbers(parts)) return std::nullopt;
    const int a = ParseInt(parts[0]), b = ParseInt(parts[1]), c = ParseInt(parts[2]);

    int year = a, month = b, day = c;
    // Without a four-digit year in front, there must be one at the end. "1/5/2026" is then 5
    // January, but "13/5/2026" is 13 May, as no month is 13, and "05.01.2026" is 5 January, as
    // dots put the day first.
    if (parts[0].size() != 4) {
        if (parts[2].size() != 4) return std::nullopt;
        const bool monthFirst = text.find('/') != std::string_view::npos && a <= 12;
        year = c;
        month = monthFirst ? a : b;
        day = monthFirst ? b : a;
    }
    // Checked before the library's types are built, since they keep month and day in a byte, where
    // 257 would turn into 1. Zeros and days such as 31 April are left to `ok()`.
    if (year < 1 || month > 12 || day > 31) return std::nullopt;
    const auto date = date::year{year} / month / day;
    if (!date.ok()) return std::nullopt;
    return DateTime{date::sys_days{date}.time_since_epoch() + kUnixEpoch};
}

/// `half` is "AM", "PM", or empty on the 24-hour clock.
std::optional<TimeSpan> ReadTime(std::string_view text, std::string_view half) {
    auto parts = Split(text, ":");
    if (parts.size() == 2) parts.emplace_back("0");
    if (!AreThreeNumbers(parts)) return std::nullopt;
    const int hour = ParseInt(parts[0]), minute = ParseInt(parts[1]), second = ParseInt(parts[2]);
    if (hour > (half.empty() ? 23 : 12) || minute > 59 || second > 59) return std::nullopt;
    // 12 counts as 0 in either half: 12 AM gives 0, 12 PM gives 12 and 9 PM gives 21.
    const int hourOfDay = half.empty() ? hour : hour % 12 + (half == "PM" ? 12 : 0);
    return hourOfDay * 1h + minute * 1min + second * 1s;
}

std::optional<DateTime> Read(std::string_view text) {
    constexpr size_t kIsoDateLength = 10;
    std::string spaced(text);
    if (spaced.size() > kIsoDateLength && spaced[kIsoDateLength] == 'T') spaced[kIsoDateLength] = ' ';

    auto words = Words(spaced);
    std::string_view half;
    if (words.size() > 1 && (words.back() == "AM" || words.back() == "PM")) {
        half = words.back();
        words.pop_back();
    }
    if (words.empty() || words.size() > 2) return std::nullopt;

    const auto time = ReadTime(words.back(), half);
    // A lone word is tried as a time first; "2026/1/5" has no colon, fails that and is read as a
    // date. A date followed only by AM or PM is refused.
    if (words.size() == 1) {
        if (time) return StartOfDay(Clock::Now()) + *time;
        return half.empty() ? ReadDate(words[0]) : std::nullopt;
    }
    const auto date = ReadDate(words[0]);
    if (!date || !time) return std::nullopt;
    return *date + *time;
}

}  // namespace

std::string InvariantText(DateTime time) { return Format("{1:02}/{2:02}/{0:04} {3:02}:{4:02}:{5:02}", time); }

std::string IsoText(DateTime time) { return Format("{0:04}-{1:02}-{2:02}T{3:02}:{4:02}:{5:02}", time); }

DateTime ParseDateTime(std::string_view text) {
    if (const auto time = Read(text)) return *time;
    throw std::invalid_argument(fmt::format("'{}' is not a date and time", text));
}

}  // namespace engine
