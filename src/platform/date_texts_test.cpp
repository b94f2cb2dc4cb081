/*
 * Checks the clock, date, number and money texts against tables of inputs and expected results,
 * streaming the input into the message so that a failing row names itself. State shared by the
 * whole process is changed through small helpers that put it back: ActiveManager sets the time
 * zone hook and LocalZone the TZ variable. The functions that return plain pointers hand out
 * strings from a ring, so some tests hold a pointer across further calls to see when its text
 * changes. Reading dates starts from a date already filled with other values, so a field left
 * uncleared would show.
 */
#include "platform/date_texts.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "platform/number_texts.h"

namespace {

// What test_time_zone reports. Both values outlive an ActiveManager, but its constructor sets them
// again before the hook is registered.
float hook_zone = 0.0f;
bool hook_has_manager = false;

// Stores the offset even when it returns false, so the clock text has to go by the result and not
// by the stored number.
bool test_time_zone(float* hours)
{
    *hours = hook_zone;
    return hook_has_manager;
}

// Sets the active manager's time zone for the clock texts, and removes the
// hook again when the test ends.
class ActiveManager {
public:
    // The hook is a plain function pointer and cannot carry the zone itself, hence the two
    // variables above.
    explicit ActiveManager(float zone)
    {
        hook_zone = zone;
        hook_has_manager = true;
        register_active_time_zone_hook(test_time_zone);
    }
    // Registers null rather than an earlier hook, so two of these must not overlap: the inner
    // one's end would leave the outer one without a hook.
    ~ActiveManager() { register_active_time_zone_hook(nullptr); }
};

TEST(DateTexts, GameTimeOnTheTwelveHourClock)
{
    // Hours wrap round the day and minutes are held to 0..59. 2530 is hour 25, so 1:30 am; -100 is
    // hour -1, so 11:00 pm; 975 has 75 minutes, which become 59; -30 is hour 0 with its minutes
    // held at 0.
    struct {
        int16_t time;
        const char* text;
    } cases[] = {
        {0, "12:00 am"},    {1230, "12:30 pm"}, {1305, "1:05 pm"},  {2400, "12:00 am"},
        {975, "9:59 am"},   {1159, "11:59 am"}, {1200, "12:00 pm"}, {2359, "11:59 pm"},
        {5, "12:05 am"},    {2530, "1:30 am"},  {-100, "11:00 pm"}, {4830, "12:30 am"},
        {-30, "12:00 am"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(format_game_time(c.time, true), c.text) << c.time;
}

TEST(DateTexts, GameTimeZoneOnlyWithAnActiveManager)
{
    // No game loaded: nothing follows the time, whatever the flag.
    EXPECT_STREQ(format_game_time(1305, false), "1:05 pm");

    {
        ActiveManager manager(-5.0f);
        EXPECT_STREQ(format_game_time(1305, false), "1:05 pm EST");
        EXPECT_STREQ(format_game_time(1305, true), "1:05 pm");
        // The hook stays registered but now answers false, as with a loaded game and no active
        // manager. Neither zone nor blank may follow.
        hook_has_manager = false;
        EXPECT_STREQ(format_game_time(1305, false), "1:05 pm");
    }
    {
        ActiveManager manager(-4.5f);
        EXPECT_STREQ(format_game_time(700, false), "7:00 am VET");
    }
    // A zone without a name still gets the blank.
    for (float zone : {-4.0f, 3.0f}) {
        // Made anew in each pass, so the hook is removed and registered again between the two
        // zones.
        ActiveManager manager(zone);
        EXPECT_STREQ(format_game_time(700, false), "7:00 am ") << zone;
    }
}

TEST(DateTexts, TimeZoneAbbreviationsByExactOffset)
{
    // The rows with "" guard the exact comparison: -8.9 must not round to AST, nor -5.5 be cut to
    // EST.
    struct {
        float hours;
        const char* text;
    } cases[] = {
        {9, "JST"},  {2, "EET"},  {1, "CET"},  {0, "GMT"},  {-4.5f, "VET"}, {-5, "EST"},
        {-6, "CST"}, {-7, "MST"}, {-8, "PST"}, {-9, "AST"}, {-4, ""},       {3, ""},
        {4.5f, ""},  {-5.5f, ""}, {-8.9f, ""}, {10, ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(time_zone_abbreviation(c.hours), c.text) << c.hours;
}

// Compares through the pointers kept from earlier calls, which shows that a result is a view of a
// ring string and not a copy of its own.
TEST(DateTexts, RingResultsLastThreeCalls)
{
    const char* first = format_game_time(100, true);
    const char* second = format_game_time(200, true);
    const char* third = format_game_time(300, true);
    EXPECT_STREQ(first, "1:00 am");
    EXPECT_STREQ(second, "2:00 am");
    EXPECT_STREQ(third, "3:00 am");
    // The fourth call comes round to the string that first points at, so first now reads as the
    // new time while second is still intact.
    format_game_time(400, true);
    EXPECT_STREQ(first, "4:00 am");
    EXPECT_STREQ(second, "2:00 am");

    // The same with the abbreviations: 9, 1 and 2 fill the three strings, then the call for 0
    // writes GMT over JST.
    const char* zone = time_zone_abbreviation(9);
    time_zone_abbreviation(1);
    time_zone_abbreviation(2);
    EXPECT_STREQ(zone, "JST");
    time_zone_abbreviation(0);
    EXPECT_STREQ(zone, "GMT");
}

TEST(DateTexts, DateStringsOfSetAndUnsetDates)
{
    CALENDAR_DATE date;
    // The arguments are month, year, day: 7, 2014, 4 is 4 July 2014.
    date.set_date(7, 2014, 4);
    EXPECT_STREQ(get_date_string(date, 2).c_str(), "07/04/2014");
    EXPECT_STREQ(date_to_string(date, 12).c_str(), "2014-07-04");

    CALENDAR_DATE unset;
    EXPECT_STREQ(get_date_string(unset, 12).c_str(), "");
    EXPECT_STREQ(date_to_string(unset, 12).c_str(), "0000-00-00");
    // Any part 0 makes the date unset for get_date_string.
    CALENDAR_DATE no_day;
    // 2013 is no leap year, so the 29th is refused and the day becomes 0 while month and year
    // stay. One function then gives an empty text, the other prints the zero.
    no_day.set_date(2, 2013, 29);
    EXPECT_STREQ(get_date_string(no_day, 12).c_str(), "");
    EXPECT_STREQ(date_to_string(no_day, 12).c_str(), "2013-02-00");
}

TEST(DateTexts, DateTextFromParts)
{
    // 1900 divides by 100 but not by 400 and has no 29 February; 2000 divides by 400 and has one.
    // Year 1 shows the padding to four digits, and zero or negative parts give an empty text.
    struct {
        int month, day, year;
        const char* text;
    } cases[] = {
        {2, 29, 2012, "02/29/2012"}, {2, 29, 2013, ""}, {2, 29, 1900, ""}, {2, 29, 2000, "02/29/2000"},
        {12, 31, 1999, "12/31/1999"}, {1, 1, 1, "01/01/0001"}, {13, 1, 2000, ""}, {0, 1, 2000, ""},
        {4, 31, 2000, ""}, {4, 0, 2000, ""}, {4, -3, 2000, ""}, {4, 1, -2000, ""}, {4, 1, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(date_text_from_parts(c.month, c.day, c.year).c_str(), c.text)
            << c.month << "/" << c.day << "/" << c.year;
}

// Local time depends on the zone of the machine; the tests fix it.
class LocalZone {
public:
    // Saves the present TZ before changing it. The text is copied because setenv may invalidate
    // the pointer that getenv returned, and tzset makes the C library take up the new zone.
    explicit LocalZone(const char* zone)
    {
        const char* old = getenv("TZ");
        had = old != nullptr;
        if (had)
            saved = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    // An unset TZ is not the same as an empty one, so the variable is removed again if it was not
    // there before.
    ~LocalZone()
    {
        if (had)
            setenv("TZ", saved.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool had = false;
    std::string saved;
};

TEST(DateTexts, GlobalDateFromTimeIsLocal)
{
    LocalZone zone("UTC");
    // An unrelated date goes in first, so the check below fails if the call leaves global_date
    // alone.
    global_date.set_date(1, 1999, 1);
    set_global_date_from_time(1404477296);  // 2014-07-04 12:34:56 UTC
    EXPECT_STREQ(date_to_string(global_date, 13).c_str(), "2014-07-04 12:34:56");
    set_global_date_from_time(0);
    EXPECT_STREQ(date_to_string(global_date, 13).c_str(), "1970-01-01 00:00:00");

    // In a POSIX zone text the sign is reversed: "JST-9" is nine hours ahead of UTC. Twelve hours
    // after 12:34:56 is 00:34:56 UTC on 5 July, which is 09:34:56 there. This object ends before
    // zone does, so TZ goes back to "UTC" and then to its first value.
    LocalZone japan("JST-9");
    set_global_date_from_time(1404477296 + 12 * 3600);
    EXPECT_STREQ(date_to_string(global_date, 13).c_str(), "2014-07-05 09:34:56");
}

TEST(DateTexts, CurrentDateString)
{
    // The second may turn between the calls, so the clock is read on both sides and the text may
    // match either reading.
    std::time_t before = std::time(nullptr);
    KELM_STRING now = get_current_date_string(15);
    std::time_t after = std::time(nullptr);
    set_global_date_from_time(before);
    KELM_STRING first = date_to_string(global_date, 15);
    set_global_date_from_time(after);
    KELM_STRING last = date_to_string(global_date, 15);
    EXPECT_TRUE(now.equals(first.c_str()) || now.equals(last.c_str())) << now.c_str();
    EXPECT_EQ(now.length(), 19);
}

TEST(DateTexts, YearsAndDays)
{
    // Only exactly 1 takes the singular, so -1 gives "-1 years". Zero is a number in the
    // lower-case form and "None" in the other two.
    struct {
        int16_t n;
        const char* lower;
        const char* capitalised;
        const char* days;
    } cases[] = {
        {0, "0 years", "None", "None"},
        {1, "1 year", "1 Year", "1 Day"},
        {2, "2 years", "2 Years", "2 Days"},
        {45, "45 years", "45 Years", "45 Days"},
        {-1, "-1 years", "-1 Years", "-1 Days"},
        {32767, "32767 years", "32767 Years", "32767 Days"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(years_text(c.n, true).c_str(), c.lower) << c.n;
        EXPECT_STREQ(years_text(c.n, false).c_str(), c.capitalised) << c.n;
        EXPECT_STREQ(days_text(c.n).c_str(), c.days) << c.n;
    }
}

TEST(DateTexts, VersionNumbers)
{
    // A run of digits at the very end does not count: "v1.22" gives 1 and drops 22, while "007 "
    // counts thanks to its blank. In "1.2.3.4.5." the fifth number has no place left and is
    // ignored.
    struct {
        const char* text;
        int32_t n[4];
    } cases[] = {
        {"face_12_3_7.png", {12, 3, 7, -1}},
        {"*go('../leagues/league_100_scores_7_4_2014.html", {100, 7, 4, 2014}},
        {"<Al Smith:player#1234>", {1234, -1, -1, -1}},
        {"1.2.3.4.5.", {1, 2, 3, 4}},
        {"v1.22", {1, -1, -1, -1}},
        {"no digits", {-1, -1, -1, -1}},
        {"007 ", {7, -1, -1, -1}},
        {"99999999999999999999 ", {INT32_MAX, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        // Filled with 5 so that a -1 in the result must have been written by the call.
        int32_t n[4] = {5, 5, 5, 5};
        parse_version_numbers(c.text, &n[0], &n[1], &n[2], &n[3]);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(n[i], c.n[i]) << c.text << " number " << i + 1;
    }

    // The cast gives both list elements the type const char*; with a bare nullptr the loop could
    // not deduce one type for the list.
    for (const char* untouched : {static_cast<const char*>(nullptr), ""}) {
        int32_t n[4] = {5, 6, 7, 8};
        parse_version_numbers(untouched, &n[0], &n[1], &n[2], &n[3]);
        EXPECT_EQ(n[0], 5);
        EXPECT_EQ(n[3], 8);
    }
}

TEST(DateTexts, MoneyAmounts)
{
    // Each row goes through both functions. "$1,250.50" is 125050 as a whole amount, since its
    // point is dropped, but 1250.5 as a double. "$-2,499" by 1000 is -2.499, which rounds to -2,
    // while -2.5 rounds away from zero to -3.
    struct {
        const char* text;
        double divisor;
        int32_t whole;
        double exact;
    } cases[] = {
        {"$1,250,000", 1000, 1250, 1250.0},
        {"$1,250.50", 1, 125050, 1250.5},  // the point is dropped for the whole amount
        {"$2,500", 1000, 3, 2.5},          // half away from zero
        {"-$2,500", 1000, -3, -2.5},
        {"$-2,499", 1000, -2, -2.499},
        {"1/2", 1, 12, 12.0},
        {"", 1000, 0, 0.0},
        {"abc", 1, 0, 0.0},
        {"$3,000,000,000", 1000, 3000000, 3000000.0},
        {"$3,000,000,000", 1, INT32_MAX, 3e9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse_money_int(c.text, c.divisor), c.whole) << c.text;
        EXPECT_DOUBLE_EQ(parse_money_double(c.text, c.divisor), c.exact) << c.text;
    }
    EXPECT_EQ(parse_money_int(nullptr, 1), 0);
    EXPECT_EQ(parse_money_double(nullptr, 1), 0.0);
    // Dividing by 0 gives plus or minus infinity, which is held at the 32-bit limit of that sign;
    // 0 / 0 is not a number and reads as 0.
    EXPECT_EQ(parse_money_int("$5", 0), INT32_MAX);
    EXPECT_EQ(parse_money_int("-$5", 0), INT32_MIN);
    EXPECT_EQ(parse_money_int("$0", 0), 0);
}

TEST(NumberTexts, IntToTextRingOfTen)
{
    EXPECT_STREQ(int_to_text(0), "0");
    EXPECT_STREQ(int_to_text(INT32_MIN), "-2147483648");
    EXPECT_STREQ(int_to_text(INT32_MAX), "2147483647");

    // The smallest 64-bit value is included because its positive counterpart does not fit in 64
    // bits, so simply negating it would overflow.
    const struct {
        int64_t value;
        const char* text;
    } commas[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {-1234567, "-1,234,567"},
                  {INT32_MIN, "-2,147,483,648"}, {INT32_MAX, "2,147,483,647"},
                  {4000000000LL, "4,000,000,000"}, {INT64_MIN, "-9,223,372,036,854,775,808"},
                  {INT64_MAX, "9,223,372,036,854,775,807"}};
    for (const auto& c : commas)
        EXPECT_STREQ(int_to_text_with_commas(c.value), c.text) << c.value;
    // This call and the nine in the loop use up all ten strings, so the text is still "1" after
    // the loop. The eleventh call writes over it.
    const char* first = int_to_text(1);
    for (int i = 2; i <= 10; ++i)
        int_to_text(i);
    EXPECT_STREQ(first, "1");
    int_to_text(11);
    EXPECT_STREQ(first, "11");
}

}  // namespace

namespace {

// The return value and the six date fields side by side, so a table row can state the whole
// outcome, including what a refused text leaves behind.
struct PARSED {
    bool result;
    int day, month, year, hour, minute, second;
};

PARSED parse(const char* text)
{
    CALENDAR_DATE date;
    date.set_date(5, 1999, 5);  // every field is cleared first
    // A time is put in as well, so a text without one must bring the hour back to 0.
    date.hour = 7;
    const bool result = parse_date_text(KELM_STRING(text), &date);
    return {result, date.day, date.month, date.year, date.hour, date.minute, date.second};
}

TEST(DateTexts, ParseDateTextByLengthAndSeparators)
{
    // The length picks the form before any character is looked at, so "2013-4-1" with its 8
    // characters is read as YYYYMMDD. The rows that return false still expect zeros: the date is
    // cleared even when the text is refused.
    const struct {
        const char* text;
        PARSED parsed;
    } cases[] = {
        {"2013-04-01", {true, 1, 4, 2013, 0, 0, 0}},
        {"01.04.2013", {true, 1, 4, 2013, 0, 0, 0}},
        {"2013-04-01 13:45:09", {true, 1, 4, 2013, 13, 45, 9}},
        {"01.04.2013T13:45:09", {true, 1, 4, 2013, 13, 45, 9}},  // the characters between are not checked
        {"20130401", {true, 1, 4, 2013, 0, 0, 0}},
        {"2013/04/01", {true, 0, 0, 0, 0, 0, 0}},                // neither separator form: all zero
        {"2013-4-1", {true, 0, 0, 2013, 0, 0, 0}},                // atoi reads -4 and -1: no month, no day
        // "4/7/" reads as year 4, "20" as month 20 (refused), "14" as the day,
        // which the date keeps without a month: no valid date either way.
        {"4/7/2014", {true, 14, 0, 4, 0, 0, 0}},
        {"4-7-2014", {true, 14, 0, 4, 0, 0, 0}},
        {"2014", {false, 0, 0, 0, 0, 0, 0}},
        {"", {false, 0, 0, 0, 0, 0, 0}},
        {"2013-04-01 1", {false, 0, 0, 0, 0, 0, 0}},
        {"2013-02-30", {true, 0, 2, 2013, 0, 0, 0}},              // the date's own rules refuse the day
        {"2013-02-30 25:61:61", {true, 1, 2, 2013, 0, 0, 0}},     // with a time: day 1, bad parts 0
    };
    for (const auto& c : cases) {
        const PARSED p = parse(c.text);
        EXPECT_EQ(p.result, c.parsed.result) << c.text;
        EXPECT_EQ(p.day, c.parsed.day) << c.text;
        EXPECT_EQ(p.month, c.parsed.month) << c.text;
        EXPECT_EQ(p.year, c.parsed.year) << c.text;
        EXPECT_EQ(p.hour, c.parsed.hour) << c.text;
        EXPECT_EQ(p.minute, c.parsed.minute) << c.text;
        EXPECT_EQ(p.second, c.parsed.second) << c.text;
    }
    EXPECT_FALSE(parse_date_text(KELM_STRING("2013-04-01"), nullptr));
}

TEST(DateTexts, CalendarDatesFromTimeAreUtc)
{
    // A zone far from UTC: the date must not follow it.
    const char* old_zone = std::getenv("TZ");
    // Copied before setenv, which may invalidate the pointer from getenv. The checks that follow
    // are EXPECT ones, which do not leave the test early, so the restoring at the end is reached.
    const std::string saved = old_zone ? old_zone : "";
    setenv("TZ", "Pacific/Kiritimati", 1);
    tzset();
    CALENDAR_DATE date;
    // In this zone, 14 hours ahead of UTC, it is already 1 January 2013, so a conversion by local
    // time would get day, month and year wrong.
    EXPECT_EQ(calendar_date_from_time(1356998399, &date), &date);  // 2012-12-31 23:59:59 UTC
    EXPECT_EQ(date.day, 31);
    EXPECT_EQ(date.month, 12);
    EXPECT_EQ(date.year, 2012);
    EXPECT_EQ(date.hour, 23);
    EXPECT_EQ(date.minute, 59);
    EXPECT_EQ(date.second, 59);
    calendar_date_from_time(0, &date);
    EXPECT_TRUE(date.day == 1 && date.month == 1 && date.year == 1970 && date.hour == 0);

    CALENDAR_DATE now;
    // Taken before the call, so the date made from it can be equal to now or earlier, but not
    // later.
    const std::time_t before = std::time(nullptr);
    calendar_date_now(&now);
    CALENDAR_DATE expected;
    calendar_date_from_time(before, &expected);
    EXPECT_TRUE(now.equals(expected) || now.is_later_than(expected));
    if (old_zone)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    EXPECT_EQ(calendar_date_from_time(0, nullptr), nullptr);
}

}  // namespace
