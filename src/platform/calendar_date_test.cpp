/*
 * Checks CALENDAR_DATE and the free functions around it: correction of bad fields, comparison, day
 * arithmetic, week and weekday numbers, text styles and the seven-byte record form. Dates are
 * mostly built by make_date and compared through ymd, so that one string shows the whole date and
 * time. Many tests run a table of cases and name the failing case in the message. Two kinds of
 * state outlive a call and have tests of their own: the weekday_abbreviation string and the ring
 * of texts in a DATE_FORMATTER.
 */
#include "platform/calendar_date.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/kelm_string.h"

namespace {

// Takes the day first, while set_date_time takes month, year, day. The values pass through that
// setter's correction, so an impossible day arrives as 1 and not as written.
CALENDAR_DATE make_date(int day, int month, int year, int hour = 0, int minute = 0, int second = 0)
{
    CALENDAR_DATE d;
    d.set_date_time(month, year, day, hour, minute, second);
    return d;
}

// Copies the text into a string of its own, so two results can stand in one failure message
// whatever later calls do to the formatter's storage.
std::string ymd(const CALENDAR_DATE& d)
{
    return get_date_text(d, 13);
}

// 29 February 2028 plus 1 year lands in a common year and becomes the 28th; plus 4 lands in 2032
// and keeps the 29th. Going back from 28 February 2029 into a leap year stays on the 28th: being
// the last day of the month is not carried over.
TEST(CalendarDate, ALeapDayMovedAYearBecomesTheTwentyEighth)
{
    struct CASE {
        int month, year, day, years;
        int expected_day;
    };
    const CASE cases[] = {{2, 2028, 29, 1, 28}, {2, 2028, 29, 4, 29}, {2, 2027, 15, 1, 15}, {12, 2027, 31, 1, 31}, {2, 2029, 28, -1, 28}};
    for (const CASE& c : cases) {
        CALENDAR_DATE date;
        date.set_date(c.month, c.year, c.day);
        const CALENDAR_DATE moved = date_years_later(date, c.years);
        EXPECT_EQ(moved.year, c.year + c.years);
        EXPECT_EQ(moved.month, c.month);
        EXPECT_EQ(moved.day, c.expected_day) << c.year << "-" << c.month << "-" << c.day;
    }
}

}  // namespace

TEST(CalendarDate, DaysInMonthAndLeapYears)
{
    EXPECT_EQ(get_days_in_month(2012, 2), 29);
    EXPECT_EQ(get_days_in_month(2011, 2), 28);
    // A century year is a leap year only when 400 divides it, so 2100 gives 28 and 2000 gives 29.
    EXPECT_EQ(get_days_in_month(2100, 2), 28);
    EXPECT_EQ(get_days_in_month(2000, 2), 29);
    EXPECT_EQ(get_days_in_month(2011, 4), 30);
    EXPECT_EQ(get_days_in_month(2011, 12), 31);
    // Months outside 1 to 12 answer 31, not 0 or an error.
    EXPECT_EQ(get_days_in_month(2011, 0), 31);
    EXPECT_EQ(get_days_in_month(2011, 13), 31);
    // A negative year gives 31 even for February.
    EXPECT_EQ(get_days_in_month(-4, 2), 31);
    EXPECT_EQ(get_days_in_month(0, 2), 28);  // year 0 is not a leap year
}

// The setters treat an impossible day differently: set_date and set_year store 0, which leaves the
// date unset, while set_date_time and set_month_and_year store 1. Exchanging one for another
// changes the result on bad input.
TEST(CalendarDate, SettingCorrectsOutOfRangeValues)
{
    CALENDAR_DATE d = make_date(5, 5, 2010, 10, 20, 30);
    d.set_date(2, 2011, 30);
    EXPECT_EQ(d.month, 2);
    EXPECT_EQ(d.year, 2011);
    EXPECT_EQ(d.day, 0);
    EXPECT_EQ(d.hour, 10);  // the time stays
    EXPECT_FALSE(d.is_set());

    // Time fields past their range fall to 0 without a carry, so 24:60:60 becomes 00:00:00 and
    // does not move the date on.
    d.set_date_time(2, 2011, 30, 24, 60, 60);
    EXPECT_EQ(d.day, 1);
    EXPECT_EQ(d.hour, 0);
    EXPECT_EQ(d.minute, 0);
    EXPECT_EQ(d.second, 0);

    // Month 13 and year -5 become 0 rather than the nearest valid value.
    d.set_date(13, -5, 0);
    EXPECT_EQ(d.month, 0);
    EXPECT_EQ(d.year, 0);
    EXPECT_EQ(d.day, 0);

    EXPECT_TRUE(make_date(29, 2, 2000).is_set());
    EXPECT_EQ(make_date(29, 2, 2000).day, 29);

    CALENDAR_DATE leap = make_date(29, 2, 2012);
    leap.set_year(2013);
    EXPECT_EQ(leap.day, 0);
    EXPECT_EQ(leap.year, 2013);
    CALENDAR_DATE leap_kept = make_date(29, 2, 2012);
    leap_kept.set_year(2016);
    EXPECT_EQ(leap_kept.day, 29);

    // The 31st does not fit February and becomes the 1st, unlike date_years_later, which falls
    // back to the 28th.
    CALENDAR_DATE end_of_january = make_date(31, 1, 2013);
    end_of_january.set_month_and_year(2, 2013);
    EXPECT_EQ(ymd(end_of_january), "2013-02-01 00:00:00");
    CALENDAR_DATE mid = make_date(15, 1, 2013);
    mid.set_month_and_year(6, 2014);
    EXPECT_EQ(ymd(mid), "2014-06-15 00:00:00");
}

// equals looks at the day, month and year, while the earlier and later checks also weigh the time.
// So two dates can be equal and still ordered, and is_later_or_equal accepts a pair that
// is_later_than rejects.
TEST(CalendarDate, CopyAndComparison)
{
    CALENDAR_DATE a = make_date(7, 2, 2012, 14, 5, 9);
    CALENDAR_DATE b(a);
    EXPECT_EQ(b.second, 9);
    CALENDAR_DATE c;
    c = a;
    EXPECT_EQ(ymd(c), "2012-02-07 14:05:09");

    CALENDAR_DATE later_time = make_date(7, 2, 2012, 15, 0, 0);
    EXPECT_TRUE(a.equals(later_time));
    EXPECT_TRUE(a.is_earlier_than(later_time));
    EXPECT_TRUE(later_time.is_later_than(a));
    EXPECT_FALSE(a.is_later_than(later_time));
    EXPECT_TRUE(a.is_later_or_equal(later_time));  // equality ignores the time
    EXPECT_FALSE(a.is_earlier_than(a));
    EXPECT_FALSE(a.is_later_than(a));

    // The year outranks the month and the month the day: 31 December 2011 is earlier although its
    // day and month are both larger.
    EXPECT_TRUE(make_date(31, 12, 2011).is_earlier_than(make_date(1, 1, 2012)));
    EXPECT_TRUE(make_date(1, 3, 2012).is_later_than(make_date(28, 2, 2012)));
    EXPECT_TRUE(make_date(2, 3, 2012).is_later_than(make_date(1, 3, 2012)));
    EXPECT_EQ(a.get_seconds_of_day(), 14 * 3600 + 5 * 60 + 9);
}

TEST(CalendarDate, OnOrBeforeDayIgnoresTheTime)
{
    struct CASE {
        CALENDAR_DATE a, b;
        bool expected;
    };
    // Pairs such as 31 January and 1 February catch a comparison that looks at the day before the
    // month or the year.
    const CASE cases[] = {
        {make_date(7, 2, 2012, 23, 59), make_date(7, 2, 2012, 0, 0), true},  // same day, later time
        {make_date(6, 2, 2012, 23), make_date(7, 2, 2012), true},
        {make_date(8, 2, 2012), make_date(7, 2, 2012, 23), false},
        {make_date(31, 1, 2012), make_date(1, 2, 2012), true},
        {make_date(1, 2, 2012), make_date(31, 1, 2012), false},
        {make_date(1, 1, 2013), make_date(31, 12, 2012), false},
        {make_date(31, 12, 2012), make_date(1, 1, 2013), true},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(c.a.is_on_or_before_day(c.b), c.expected) << ymd(c.a) << " vs " << ymd(c.b);
}

TEST(CalendarDate, AddingAndSubtractingDays)
{
    CALENDAR_DATE d = make_date(31, 12, 2011, 8, 0, 0);
    d.add_days(1);
    EXPECT_EQ(ymd(d), "2012-01-01 08:00:00");

    d = make_date(1, 3, 2012);
    d.subtract_days(1);
    EXPECT_EQ(ymd(d), "2012-02-29 00:00:00");

    // 2100 has no 29 February, so the same step that gave the 29th in 2012 gives the 28th here.
    d = make_date(1, 3, 2100);
    d.subtract_days(1);
    EXPECT_EQ(ymd(d), "2100-02-28 00:00:00");

    d = make_date(1, 1, 2012);
    d.subtract_days(1);
    EXPECT_EQ(ymd(d), "2011-12-31 00:00:00");

    // The leap day of 2012 is already past on 15 June, so 365 days reach 15 June 2013 and the
    // 366th reaches the 16th.
    d = make_date(15, 6, 2012);
    d.add_days(366);
    EXPECT_EQ(ymd(d), "2013-06-16 00:00:00");
    d.subtract_days(366);
    EXPECT_EQ(ymd(d), "2012-06-15 00:00:00");
    d.add_days(0);
    EXPECT_EQ(ymd(d), "2012-06-15 00:00:00");

    // Both calls leave an unset date alone, so no date is made up out of zeros.
    CALENDAR_DATE empty;
    empty.add_days(10);
    empty.subtract_days(10);
    EXPECT_EQ(ymd(empty), "0000-00-00 00:00:00");

    CALENDAR_DATE partial;
    partial.set_date(2, 2011, 30);  // day 0: not a set date
    partial.add_days(1);
    EXPECT_EQ(partial.day, 0);
}

TEST(CalendarDate, DaysSince)
{
    EXPECT_EQ(make_date(1, 3, 2012).days_since(make_date(1, 2, 2012)), 29);
    EXPECT_EQ(make_date(1, 2, 2012).days_since(make_date(1, 3, 2012)), -29);
    EXPECT_EQ(make_date(1, 1, 2013).days_since(make_date(1, 1, 2012)), 366);
    // The hundred years from 1901 hold 25 leap days, 2000 included; those from 1801 hold 24,
    // because 1900 has none.
    EXPECT_EQ(make_date(1, 1, 2001).days_since(make_date(1, 1, 1901)), 36525);
    EXPECT_EQ(make_date(1, 1, 1901).days_since(make_date(1, 1, 1801)), 36524);
    // The time of day takes part in the count.
    EXPECT_EQ(make_date(2, 1, 2012, 8).days_since(make_date(1, 1, 2012, 10)), 0);
    EXPECT_EQ(make_date(2, 1, 2012, 10).days_since(make_date(1, 1, 2012, 8)), 1);
    // Part days round down, not towards zero: two hours back is -1, two hours forward is 0, and
    // two days and two hours back is -3.
    EXPECT_EQ(make_date(1, 1, 2012, 8).days_since(make_date(1, 1, 2012, 10)), -1);
    EXPECT_EQ(make_date(1, 1, 2012, 10).days_since(make_date(1, 1, 2012, 8)), 0);
    EXPECT_EQ(make_date(1, 1, 2012, 8).days_since(make_date(3, 1, 2012, 10)), -3);
    // With either side unset the count is 0, the same answer as for one day, so a caller who must
    // tell them apart has to check is_set.
    CALENDAR_DATE empty;
    EXPECT_EQ(make_date(1, 1, 2012).days_since(empty), 0);
    EXPECT_EQ(empty.days_since(make_date(1, 1, 2012)), 0);

    // Counting agrees with stepping over a long span.
    CALENDAR_DATE start = make_date(17, 9, 1899);
    CALENDAR_DATE walk = start;
    // 2000 steps of 37 days cover 74000 days, from 1899 into 2102, and so pass 1900, 2000 and
    // 2100. ASSERT stops at the first mismatch, since the later ones would only repeat it.
    for (int n = 1; n <= 2000; ++n) {
        walk.add_days(37);
        ASSERT_EQ(walk.days_since(start), 37 * n) << ymd(walk);
    }
}

// Counts completed years: the day before the birthday still gives 31, the birthday itself 32. An
// earlier or unset date gives 0, not a negative number.
TEST(CalendarDate, YearsBetween)
{
    CALENDAR_DATE birth = make_date(15, 6, 1980);
    EXPECT_EQ(birth.years_between(make_date(14, 6, 2012)), 31);
    EXPECT_EQ(birth.years_between(make_date(15, 6, 2012)), 32);
    EXPECT_EQ(birth.years_between(make_date(1, 7, 2012)), 32);
    EXPECT_EQ(birth.years_between(make_date(1, 1, 1970)), 0);
    EXPECT_EQ(birth.years_between(CALENDAR_DATE()), 0);
    EXPECT_EQ(CALENDAR_DATE().years_between(birth), 0);
}

// Weekdays run from 1 for Sunday to 7 for Saturday.
TEST(CalendarDate, WeekdayAndDayOfYear)
{
    EXPECT_EQ(make_date(1, 1, 2012).get_weekday(), 1);  // Sunday
    EXPECT_EQ(make_date(7, 2, 2012).get_weekday(), 3);  // Tuesday
    EXPECT_EQ(make_date(29, 2, 2000).get_weekday(), 3);
    EXPECT_EQ(make_date(1, 1, 2000).get_weekday(), 7);  // Saturday
    EXPECT_EQ(make_date(31, 12, 2012).get_day_of_year(), 366);
    EXPECT_EQ(make_date(31, 12, 2011).get_day_of_year(), 365);
    EXPECT_EQ(make_date(1, 1, 2012).get_day_of_year(), 1);
    // 31 days of January, 29 of February and this day make 61.
    EXPECT_EQ(make_date(1, 3, 2012).get_day_of_year(), 61);
    EXPECT_EQ(CALENDAR_DATE().get_day_of_year(), 0);

    EXPECT_STREQ(get_weekday_abbreviation(make_date(7, 2, 2012)), "Tue");
    EXPECT_STREQ(weekday_abbreviation.c_str(), "Tue");
    // Called for its side effect: each call overwrites the shared weekday_abbreviation, so the
    // text of an earlier call does not last.
    get_weekday_abbreviation(make_date(1, 1, 2012));
    EXPECT_STREQ(weekday_abbreviation.c_str(), "Sun");
    get_weekday_abbreviation(make_date(1, 1, 2000));
    EXPECT_STREQ(weekday_abbreviation.c_str(), "Sat");
}

// The day of the year counts the days of the months before as
// get_days_in_month gives them, in leap and common years, before year 0
// (31 each) and for a month past 12 read from a damaged file.
TEST(CalendarDate, DayOfYearCountsTheMonthsBeforeAsTheirLengths)
{
    for (int year : {-400, -3, 1, 4, 1900, 2000, 2011, 2012, 2100}) {
        for (int month = 1; month <= 14; ++month) {
            // The fields are written directly because the setters would turn month 13 or a
            // negative year into 0 and the case would be lost.
            CALENDAR_DATE date;
            date.year = int16_t(year);
            date.month = uint8_t(month);
            date.day = 17;
            int expected = 17;
            // The sum stops after December, so months 13 and 14 of 2011 both give 365 + 17 = 382.
            for (int m = 1; m < month && m <= 12; ++m)
                expected += get_days_in_month(year, m);
            EXPECT_EQ(date.get_day_of_year(), expected) << year << "-" << month;
        }
    }
}

// Days before the first Monday are week 0, and each Monday starts the next week. For 7 April 2014
// that is 91 / 7 + 1 = 14.
TEST(CalendarDate, WeekOfYearCountsFromTheFirstMonday)
{
    struct CASE {
        int day, month, year, week;
    };
    const CASE cases[] = {
        {1, 1, 2014, 0},    // a Wednesday, before the first Monday (6 January)
        {5, 1, 2014, 0},    // the Sunday before it
        {6, 1, 2014, 1},    // the first Monday
        {12, 1, 2014, 1},   // its Sunday
        {13, 1, 2014, 2},   // the second Monday
        {7, 4, 2014, 14},   // 91 days after 6 January
        {31, 12, 2014, 52},
        {1, 1, 2018, 1},    // the year begins on a Monday
        {7, 1, 2018, 1},
        {8, 1, 2018, 2},
        {31, 12, 2012, 53}, // a leap year begun on a Sunday: Monday 31 December
    };
    for (const CASE& c : cases)
        EXPECT_EQ(week_of_year(make_date(c.day, c.month, c.year)), c.week) << c.day << "." << c.month << "." << c.year;
    // An unset date also gives 0, the same number as the days before the first Monday.
    EXPECT_EQ(week_of_year(CALENDAR_DATE()), 0);
    EXPECT_EQ(day_of_year(make_date(31, 12, 2012)), 366);
    EXPECT_EQ(day_of_year(CALENDAR_DATE()), 0);
}

TEST(CalendarDate, TextStyles)
{
    const CALENDAR_DATE d = make_date(7, 2, 2012, 14, 5, 9);
    const CALENDAR_DATE unset;
    struct CASE {
        int style;
        const char* set;
        const char* unset;
    };
    // Styles 14 and 15 match 12 and 13 for a set date but give an empty text for an unset one.
    // Numbers outside 1 to 18 fall back to style 3.
    const CASE cases[] = {
        {1, "07/02/2012", ""},
        {2, "02/07/2012", ""},
        {3, "7th Feb. 2012", "---- --- ----"},
        {4, "February 2012", "------ ----"},
        {5, "7th Feb.", "---- ---"},
        {6, "7th February 2012", "---- ------ ----"},
        {7, "Tuesday 7th February 2012", "---- ------ ----"},
        {8, "Tuesday, February 7th, 2012", "------ ----, ----"},
        {9, "Tue. 7th Feb. 14:05", "---- --- --:--"},
        {10, "on Tuesday 7th February at 14:05", "---- ------ at --:--"},
        {11, "Tuesday 7th February at 14:05", "---- ------ at --:--"},
        {12, "2012-02-07", "0000-00-00"},
        {13, "2012-02-07 14:05:09", "0000-00-00 00:00:00"},
        {14, "2012-02-07", ""},
        {15, "2012-02-07 14:05:09", ""},
        {16, "20120207", ""},
        {17, "Tue. Feb. 7th, 2012", "--- ----, ----"},
        {18, "February 7th, 2012", "------ ----, ----"},
        {0, "7th Feb. 2012", "---- --- ----"},
        {19, "7th Feb. 2012", "---- --- ----"},
        {-1, "7th Feb. 2012", "---- --- ----"},
    };
    for (const CASE& c : cases) {
        EXPECT_STREQ(get_date_text(d, c.style), c.set) << "style " << c.style;
        EXPECT_STREQ(get_date_text(unset, c.style), c.unset) << "style " << c.style;
    }
}

TEST(CalendarDate, PartlySetDatesShowWhatTheyHave)
{
    // Day 1, no month: not a set date, so no weekday and no time; each field
    // shows itself or its placeholder.
    CALENDAR_DATE d;
    // Month 0 allows 31 days, so day 49 is out of range and set_date_time makes it 1.
    d.set_date_time(0, 2012, 49, 14, 5, 9);
    // The weekday vanishes without a placeholder, whereas the missing month keeps its dashes.
    EXPECT_STREQ(get_date_text(d, 7), "1st ------ 2012");
    EXPECT_STREQ(get_date_text(d, 9), "1st --- --:--");
    EXPECT_STREQ(get_date_text(d, 12), "2012-00-01");
    EXPECT_STREQ(get_date_text(d, 14), "");
}

// 11, 12 and 13 take "th" although they end in 1, 2 and 3; 21, 22, 23 and 31 follow their last
// digit. May has no full stop because nothing is cut off.
TEST(CalendarDate, OrdinalSuffixes)
{
    struct CASE {
        int day;
        int month;
        const char* text;
    };
    const CASE cases[] = {
        {1, 1, "1st Jan."},   {2, 3, "2nd Mar."},   {3, 4, "3rd Apr."},   {4, 6, "4th Jun."},
        {11, 7, "11th Jul."}, {12, 8, "12th Aug."}, {13, 9, "13th Sep."}, {21, 10, "21st Oct."},
        {22, 5, "22nd May"},  {23, 11, "23rd Nov."}, {31, 12, "31st Dec."}, {30, 12, "30th Dec."},
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(get_date_text(make_date(c.day, c.month, 2012), 5), c.text);
    EXPECT_STREQ(get_date_text(make_date(22, 5, 2012), 18), "May 22nd, 2012");
    EXPECT_STREQ(get_date_text(make_date(13, 9, 2012), 8), "Thursday, September 13th, 2012");
}

// A returned text lives in the formatter and stays valid for 31 further calls. The 33rd call
// reuses the oldest slot, so a caller who keeps a text longer must copy it.
TEST(CalendarDate, FormatterRingHoldsThirtyTwoTexts)
{
    DATE_FORMATTER formatter;
    CALENDAR_DATE d = make_date(1, 1, 2012);
    const char* first = get_date_text(d, 12, &formatter);
    EXPECT_STREQ(first, "2012-01-01");
    const char* texts[32] = {first};
    for (int i = 1; i < 32; ++i) {
        d.add_days(1);
        texts[i] = get_date_text(d, 12, &formatter);
    }
    EXPECT_STREQ(first, "2012-01-01");  // still intact after 31 more
    EXPECT_STREQ(texts[31], "2012-02-01");
    d.add_days(1);
    const char* thirty_third = get_date_text(d, 12, &formatter);
    EXPECT_EQ(thirty_third, first);
    EXPECT_STREQ(first, "2012-02-02");
    // Only the oldest text was replaced; the second one still reads as before.
    EXPECT_STREQ(texts[1], "2012-01-02");
}

TEST(CalendarDate, RecordForm)
{
    MEMORY_DEVICE out;
    CALENDAR_DATE d = make_date(7, 2, 2012, 14, 5, 9);
    ASSERT_TRUE(d.put_to_data_device(&out));
    // Day, month, year with the low byte first, hour, minute, second: 0xDC, 0x07 is 0x07DC, or
    // 2012.
    const uint8_t expected[7] = {0x07, 0x02, 0xDC, 0x07, 0x0E, 0x05, 0x09};
    ASSERT_EQ(out.size(), 7);
    EXPECT_EQ(0, memcmp(out.data(), expected, 7));

    MEMORY_DEVICE in(out.data(), out.size());
    CALENDAR_DATE back;
    ASSERT_TRUE(back.get_from_data_device(&in));
    EXPECT_EQ(ymd(back), "2012-02-07 14:05:09");

    // Day 49 of no month: the day is corrected to 1 as set_date_time does.
    const uint8_t damaged[7] = {0x31, 0x00, 0xDC, 0x07, 0x0E, 0x05, 0x09};
    MEMORY_DEVICE bad(damaged, 7);
    CALENDAR_DATE fixed;
    ASSERT_TRUE(fixed.get_from_data_device(&bad));
    EXPECT_EQ(fixed.day, 1);
    EXPECT_EQ(fixed.month, 0);
    EXPECT_EQ(fixed.year, 2012);
    EXPECT_EQ(fixed.hour, 14);
    EXPECT_EQ(fixed.minute, 5);
    EXPECT_EQ(fixed.second, 9);

    // Swapped byte order reverses the year only.
    const uint8_t swapped[7] = {0x07, 0x02, 0x07, 0xDC, 0x0E, 0x05, 0x09};
    MEMORY_DEVICE other_order(swapped, 7);
    // With swap set, 0x07, 0xDC reads as 2012 too; the single-byte fields have no order to
    // reverse.
    other_order.swap = 1;
    CALENDAR_DATE from_other;
    ASSERT_TRUE(from_other.get_from_data_device(&other_order));
    EXPECT_EQ(ymd(from_other), "2012-02-07 14:05:09");

    // The empty date stays empty, so a record without a date reads back as
    // it was written.
    const uint8_t empty[7] = {};
    MEMORY_DEVICE no_date(empty, 7);
    // Starts from a real date, so the check passes only if the read overwrites it with zeros. Here
    // day 0 must not be corrected to 1.
    CALENDAR_DATE read_empty = make_date(3, 3, 2003);
    ASSERT_TRUE(read_empty.get_from_data_device(&no_date));
    EXPECT_EQ(ymd(read_empty), "0000-00-00 00:00:00");
    EXPECT_EQ(read_empty.day, 0);

    // A record cut short fails and leaves the date as it was.
    MEMORY_DEVICE short_record(expected, 3);
    // Three bytes hold the day, the month and half of the year, so a reader that stored fields as
    // they came would leave a mixed date behind.
    CALENDAR_DATE untouched = make_date(1, 1, 2000);
    EXPECT_FALSE(untouched.get_from_data_device(&short_record));
    EXPECT_EQ(ymd(untouched), "2000-01-01 00:00:00");
}

TEST(CalendarDate, SetToNowGivesASetDate)
{
    CALENDAR_DATE now;
    now.set_to_now();
    EXPECT_TRUE(now.is_set());
    // The clock's value cannot be known here, so only a lower bound is checked; a machine whose
    // clock is set before 2020 fails.
    EXPECT_GE(now.year, 2020);
}
