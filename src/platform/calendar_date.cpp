/*
 * Keeps dates valid, moves and compares them, and turns them into stored bytes or text. The
 * setters correct bad parts instead of refusing them, and a zero day, month or year marks a date
 * as unset, which the counting functions answer with 0. Differences and week numbers rest on one
 * count of the days before a month, while moving by days goes through single steps that ask for
 * each month's length. Text requests end in a formatter that hands out its buffers in turn, either
 * writing numeric forms directly or assembling worded ones from a table of parts.
 */
#include "platform/calendar_date.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/kelm_string.h"

DATE_FORMATTER date_formatter;
KELM_STRING weekday_abbreviation;

namespace {

// Year 0 and negative years count as common years, so February of the unset year 0 has 28 days.
// 1900 is no leap year, 2000 is one.
bool is_leap_year(int year)
{
    return year > 0 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The days of the months of the year before the date's, as
// get_days_in_month counts them (31 each in a year before 0); every
// offer's age and every player's age to the day ask for this.
int32_t days_before_month(const CALENDAR_DATE& date)
{
    static const int days_before[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    // A month above 12 counts as a whole year of months, and month 0 gives -1, which the next test
    // turns into 0 days; the table index therefore stays within 0 to 12.
    const int months_before = date.month > 12 ? 12 : date.month - 1;
    if (months_before <= 0)
        return 0;
    if (date.year < 0)
        return 31 * months_before;
    // The leap day counts only once February has passed: 1 March 2024 has 59 + 1 = 60 days before
    // its month, 1 February 2024 has 31.
    return days_before[months_before] + (months_before >= 2 && is_leap_year(date.year) ? 1 : 0);
}

// Days from an arbitrary origin; differences between two of these are
// calendar day differences.
int64_t day_number(const CALENDAR_DATE& date)
{
    // Only completed years go into the leap terms; the current year's leap day comes from
    // days_before_month. From 31 December 2023 to 1 January 2024 the year part grows by 365 and
    // the day within the year falls from 365 to 1, a difference of 1.
    int64_t y = date.year - 1;
    int64_t n = y * 365 + y / 4 - y / 100 + y / 400;
    return n + days_before_month(date) + date.day;
}

}  // namespace

int get_days_in_month(int year, int month)
{
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The 31 for a bad month lets set_date keep a day from 1 to 31 even when it has just put the
    // month to 0.
    if (month < 1 || month > 12 || year < 0)
        return 31;
    if (month == 2 && is_leap_year(year))
        return 29;
    return lengths[month - 1];
}

bool CALENDAR_DATE::get_from_data_device(DATA_DEVICE* device)
{
    // Everything is read into locals first, so a read that fails part way leaves the date as it
    // was. The order of the reads must match put_to_data_device.
    uint8_t d, mo, h, mi, s;
    int16_t y;
    if (!read_char(device, &d) || !read_char(device, &mo) || !read_short(device, &y)
        || !read_char(device, &h) || !read_char(device, &mi) || !read_char(device, &s))
        return false;
    // The empty date means "no date" in every record; correcting its day to
    // 1 would change the record at each load and save.
    if (d == 0 && mo == 0 && y == 0 && h == 0 && mi == 0 && s == 0) {
        *this = CALENDAR_DATE();
        return true;
    }
    set_date_time(mo, y, d, h, mi, s);
    return true;
}

bool CALENDAR_DATE::put_to_data_device(DATA_DEVICE* device)
{
    // The first write that fails ends the chain; the bytes before it have already gone to the
    // device.
    return write_char(device, day) && write_char(device, month) && write_short(device, year)
        && write_char(device, hour) && write_char(device, minute) && write_char(device, second);
}

bool CALENDAR_DATE::equals(const CALENDAR_DATE& other) const
{
    return day == other.day && month == other.month && year == other.year;
}

bool CALENDAR_DATE::is_earlier_than(const CALENDAR_DATE& other) const
{
    if (year != other.year)
        return year < other.year;
    if (month != other.month)
        return month < other.month;
    if (day != other.day)
        return day < other.day;
    // On the same day the time decides, so of two dates for which equals is true one can still be
    // the earlier.
    return get_seconds_of_day() < other.get_seconds_of_day();
}

bool CALENDAR_DATE::is_later_than(const CALENDAR_DATE& other) const
{
    return other.is_earlier_than(*this);
}

bool CALENDAR_DATE::is_on_or_before_day(const CALENDAR_DATE& other) const
{
    if (year != other.year)
        return year < other.year;
    if (month != other.month)
        return month < other.month;
    return day <= other.day;
}

bool CALENDAR_DATE::is_later_or_equal(const CALENDAR_DATE& other) const
{
    // Because equals ignores the time, 08:00 counts as later than or equal to 10:00 of the same
    // day.
    return is_later_than(other) || equals(other);
}

void CALENDAR_DATE::set_date(int new_month, int new_year, int new_day)
{
    month = (new_month >= 1 && new_month <= 12) ? uint8_t(new_month) : 0;
    year = new_year >= 0 ? int16_t(new_year) : 0;
    // The month and year must be stored before this line, since the day is checked against their
    // corrected values: 29 February is kept for 2024 and becomes 0 for 2023.
    day = (new_day >= 1 && new_day <= get_days_in_month(year, month)) ? uint8_t(new_day) : 0;
}

void CALENDAR_DATE::set_date_time(int new_month, int new_year, int new_day, int new_hour,
                                  int new_minute, int new_second)
{
    set_date(new_month, new_year, new_day);
    if (day == 0)
        day = 1;
    hour = (new_hour >= 0 && new_hour <= 23) ? uint8_t(new_hour) : 0;
    minute = (new_minute >= 0 && new_minute <= 59) ? uint8_t(new_minute) : 0;
    second = (new_second >= 0 && new_second <= 59) ? uint8_t(new_second) : 0;
}

void CALENDAR_DATE::set_month_and_year(int new_month, int new_year)
{
    month = (new_month >= 1 && new_month <= 12) ? uint8_t(new_month) : 0;
    year = new_year >= 0 ? int16_t(new_year) : 0;
    // An unset day also becomes 1 here. Moving 31 January to April gives 1 April, not the 30th.
    if (day < 1 || day > get_days_in_month(year, month))
        day = 1;
}

void CALENDAR_DATE::set_year(int new_year)
{
    year = new_year >= 0 ? int16_t(new_year) : 0;
    if (day > get_days_in_month(year, month))
        day = 0;
}

CALENDAR_DATE date_years_later(const CALENDAR_DATE& date, int years)
{
    CALENDAR_DATE moved = date;
    // The wanted day is saved, and day 1 stands in for it during set_year because every month has
    // it. The saved day is then cut to the month's length: 29 February 2024 plus one year is 28
    // February 2025, plus four years 29 February 2028. A day of 0 stays 0.
    const int day = date.day;
    moved.day = 1;
    moved.set_year(date.year + years);
    moved.day = uint8_t(std::min(day, get_days_in_month(moved.year, moved.month)));
    return moved;
}

void CALENDAR_DATE::set_to_now()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts months from 0 and years from 1900, hence the two additions. The result
    // is local time.
    set_date_time(local.tm_mon + 1, local.tm_year + 1900, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec);
}

// Moves one day on and leaves the time of day alone. The length is asked for the current month and
// year, so 28 February goes to the 29th in 2024 and to 1 March in 2023.
void CALENDAR_DATE::step_forward()
{
    if (day + 1 <= get_days_in_month(year, month)) {
        ++day;
        return;
    }
    day = 1;
    if (month >= 12) {
        month = 1;
        ++year;
    } else {
        ++month;
    }
}

void CALENDAR_DATE::step_back()
{
    if (day > 1) {
        --day;
        return;
    }
    if (month <= 1) {
        month = 12;
        --year;
    } else {
        --month;
    }
    // The length must be taken after the month and year have moved: 1 March 2024 goes back to 29
    // February, which needs February's length and not March's.
    day = uint8_t(get_days_in_month(year, month));
}

void CALENDAR_DATE::add_days(int32_t n)
{
    if (!is_set())
        return;
    // The cost grows with n, one step a day. A negative n runs no step and leaves the date
    // unchanged.
    for (int32_t i = 0; i < n; ++i)
        step_forward();
}

void CALENDAR_DATE::subtract_days(int32_t n)
{
    if (!is_set())
        return;
    for (int32_t i = 0; i < n; ++i)
        step_back();
}

int32_t CALENDAR_DATE::days_since(const CALENDAR_DATE& other) const
{
    if (!is_set() || !other.is_set())
        return 0;
    // Counting whole days by stepping one date towards the other with the
    // time of day taking part in every comparison comes to the calendar
    // difference, less one when this date's time of day is the earlier one.
    int64_t days = day_number(*this) - day_number(other);
    // This rounds down for negative spans too: 1 January at 08:00 since 2 January at 10:00 is -26
    // hours and gives -2.
    if (get_seconds_of_day() < other.get_seconds_of_day())
        --days;
    return int32_t(days);
}

int32_t CALENDAR_DATE::years_between(const CALENDAR_DATE& other) const
{
    if (!is_set() || !other.is_set())
        return 0;
    int32_t years = other.year - year;
    // The last year counts only from the anniversary on: from 10 May 1990 to 9 May 2014 is 24 - 1
    // = 23. Someone born on 29 February turns a year older on 1 March in a common year.
    if (other.month < month || (other.month == month && other.day < day))
        --years;
    return years < 0 ? 0 : years;
}

int CALENDAR_DATE::get_weekday() const
{
    // Each month's offset in the week. January and February are counted with the year before,
    // which puts the leap day at the end of the counted year. For 10 February 2014, 2013 + 503 -
    // 20 + 5 + 3 + 10 = 2514, which leaves 1 after division by 7, so the result is 2, a Monday.
    static const int t[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    int m = (month >= 1 && month <= 12) ? month : 1;
    int y = m < 3 ? year - 1 : year;
    int w = (y + y / 4 - y / 100 + y / 400 + t[m - 1] + day) % 7;
    // The remainder takes the sign of a negative sum. With this correction the result is from 1 to
    // 7 for whatever the date holds, and callers use it less 1 as a table index without a check.
    if (w < 0)
        w += 7;
    return w + 1;
}

int32_t CALENDAR_DATE::get_day_of_year() const
{
    if (!is_set())
        return 0;
    return days_before_month(*this) + day;
}

namespace {

const char* const full_months[12] = {"January", "February", "March",     "April",
                                     "May",     "June",     "July",      "August",
                                     "September", "October", "November", "December"};
const char* const short_months[12] = {"Jan.", "Feb.", "Mar.", "Apr.", "May",  "Jun.",
                                      "Jul.", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};
// The three weekday tables start at Sunday to match get_weekday less 1.
const char* const full_weekdays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
const char* const short_weekdays[7] = {"Sun.", "Mon.", "Tue.", "Wed.", "Thu.", "Fri.", "Sat."};
const char* const weekday_abbreviations[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

enum WEEKDAY_FORM { NO_WEEKDAY, FULL_WEEKDAY, FULL_WEEKDAY_COMMA, SHORT_WEEKDAY, ON_WEEKDAY };
enum TIME_FORM { NO_TIME, PLAIN_TIME, AT_TIME };

// The parts of a text style, in the order they are written.
struct TEXT_STYLE {
    WEEKDAY_FORM weekday;
    bool ordinal_before_month;
    bool full_month;
    bool ordinal_after_month;
    bool year;
    TIME_FORM time;
};

// Indexed by style; styles without text parts have no entry.
const TEXT_STYLE* find_text_style(int style)
{
    // An entry's place is its style number less 3, so a new entry in the middle would renumber
    // those after it. For 10 February 2014, style 3 gives "10th Feb. 2014" and style 8 "Monday,
    // February 10th, 2014".
    static const TEXT_STYLE styles[] = {
        /* 3 */ {NO_WEEKDAY, true, false, false, true, NO_TIME},
        /* 4 */ {NO_WEEKDAY, false, true, false, true, NO_TIME},
        /* 5 */ {NO_WEEKDAY, true, false, false, false, NO_TIME},
        /* 6 */ {NO_WEEKDAY, true, true, false, true, NO_TIME},
        /* 7 */ {FULL_WEEKDAY, true, true, false, true, NO_TIME},
        /* 8 */ {FULL_WEEKDAY_COMMA, false, true, true, true, NO_TIME},
        /* 9 */ {SHORT_WEEKDAY, true, false, false, false, PLAIN_TIME},
        /* 10 */ {ON_WEEKDAY, true, true, false, false, AT_TIME},
        /* 11 */ {FULL_WEEKDAY, true, true, false, false, AT_TIME},
    };
    static const TEXT_STYLE style_17 = {SHORT_WEEKDAY, false, false, true, true, NO_TIME};
    static const TEXT_STYLE style_18 = {NO_WEEKDAY, false, true, true, true, NO_TIME};
    if (style >= 3 && style <= 11)
        return &styles[style - 3];
    if (style == 17)
        return &style_17;
    if (style == 18)
        return &style_18;
    return nullptr;
}

const char* ordinal_suffix(int day)
{
    switch (day) {
    case 1: case 21: case 31: return "st";
    case 2: case 22: return "nd";
    case 3: case 23: return "rd";
    // 11, 12 and 13 end up here as well, giving "11th" and not "11st".
    default: return "th";
    }
}

// Appends to a fixed buffer, silently stopping at its end.
struct TEXT_BUILDER {
    char* buffer;
    size_t size;
    size_t length = 0;

    void add(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        // The size must be at least 1, as the subtraction is unsigned. Once the length reaches
        // size - 1, later parts are dropped.
        if (length >= size - 1)
            return;
        va_list args;
        va_start(args, format);
        int n = std::vsnprintf(buffer + length, size - length, format, args);
        va_end(args);
        // vsnprintf returns the length the whole text would have had, so a cut text must be
        // clamped: 10 characters added at length 250 of 256 leave the length at 255, on the
        // terminator.
        if (n > 0)
            length = std::min(size - 1, length + size_t(n));
    }
};

void write_text_style(TEXT_BUILDER& out, const CALENDAR_DATE& date, const TEXT_STYLE& style)
{
    // The weekday and time need a complete date, while day, month and year are each judged alone.
    // A wholly unset date in style 3 reads "---- --- ----".
    bool set = date.is_set();
    bool month_valid = date.month >= 1 && date.month <= 12;
    if (set && style.weekday != NO_WEEKDAY) {
        int w = date.get_weekday() - 1;
        switch (style.weekday) {
        case FULL_WEEKDAY: out.add("%s ", full_weekdays[w]); break;
        case FULL_WEEKDAY_COMMA: out.add("%s, ", full_weekdays[w]); break;
        case SHORT_WEEKDAY: out.add("%s ", short_weekdays[w]); break;
        case ON_WEEKDAY: out.add("on %s ", full_weekdays[w]); break;
        case NO_WEEKDAY: break;
        }
    }
    if (style.ordinal_before_month) {
        if (date.day == 0)
            out.add("---- ");
        else
            out.add("%d%s ", date.day, ordinal_suffix(date.day));
    }
    if (style.full_month)
        out.add("%s ", month_valid ? full_months[date.month - 1] : "------");
    else
        out.add("%s ", month_valid ? short_months[date.month - 1] : "---");
    if (style.ordinal_after_month) {
        if (date.day == 0)
            out.add("----, ");
        else
            out.add("%d%s, ", date.day, ordinal_suffix(date.day));
    }
    if (style.year) {
        if (date.year == 0)
            out.add("---- ");
        else
            out.add("%d ", date.year);
    }
    // Every part so far ends in a space, and the time forms bring their own leading one. Dropping
    // the last space avoids a double gap before the time and a trailing space without one.
    if (out.length > 0 && out.buffer[out.length - 1] == ' ')
        out.buffer[--out.length] = '\0';
    if (style.time == PLAIN_TIME) {
        if (set)
            out.add(" %02d:%02d", date.hour, date.minute);
        else
            out.add(" --:--");
    } else if (style.time == AT_TIME) {
        if (set)
            out.add(" at %02d:%02d", date.hour, date.minute);
        else
            out.add(" at --:--");
    }
}

}  // namespace

const char* DATE_FORMATTER::format_date(const CALENDAR_DATE& date, int style)
{
    char* text = buffers[position];
    position = uint8_t((position + 1) % 32);
    // Emptied first because some numeric styles write nothing for an unset date; otherwise the
    // buffer's previous text would come back.
    text[0] = '\0';
    TEXT_BUILDER out{text, sizeof buffers[0]};
    bool set = date.is_set();
    switch (style) {
    case 1:
        if (set)
            out.add("%02d/%02d/%04d", date.day, date.month, date.year);
        break;
    case 2:
        if (set)
            out.add("%02d/%02d/%04d", date.month, date.day, date.year);
        break;
    // Styles 14 and 15 write as 12 and 13 do but give "" for an unset date, where 12 gives
    // "0000-00-00".
    case 14:
        if (!set)
            break;
        [[fallthrough]];
    case 12:
        out.add("%04d-%02d-%02d", date.year, date.month, date.day);
        break;
    case 15:
        if (!set)
            break;
        [[fallthrough]];
    case 13:
        out.add("%04d-%02d-%02d %02d:%02d:%02d", date.year, date.month, date.day, date.hour,
                date.minute, date.second);
        break;
    case 16:
        if (set)
            out.add("%04d%02d%02d", date.year, date.month, date.day);
        break;
    default: {
        const TEXT_STYLE* text_style = find_text_style(style);
        // An unknown style falls back to style 3, whose entry exists, so the second lookup is
        // never null.
        write_text_style(out, date, text_style ? *text_style : *find_text_style(3));
        break;
    }
    }
    return text;
}

const char* get_date_text(const CALENDAR_DATE& date, int style, DATE_FORMATTER* formatter)
{
    return (formatter ? formatter : &date_formatter)->format_date(date, style);
}

const char* get_weekday_abbreviation(const CALENDAR_DATE& date)
{
    // Each call replaces the text of the one shared string, so copy a result that must outlast the
    // next call.
    weekday_abbreviation.set(weekday_abbreviations[date.get_weekday() - 1]);
    return weekday_abbreviation.c_str();
}

int32_t day_of_year(const CALENDAR_DATE& date)
{
    return date.get_day_of_year();
}

int32_t week_of_year(const CALENDAR_DATE& date)
{
    if (!date.is_set())
        return 0;
    CALENDAR_DATE first_monday;
    first_monday.set_date(1, date.year, 1);
    // January 1's weekday (1 Sunday ... 7 Saturday) gives the days to the
    // first Monday (weekday 2).
    int32_t to_monday = (2 - first_monday.get_weekday() + 7) % 7;
    // Counted from 0 to match to_monday. 1 January 2014 is a Wednesday (4), so to_monday is (2 - 4
    // + 7) % 7 = 5: 5 January is in week 0, 6 January in week 1, and 10 February, day 40, in week
    // 35 / 7 + 1 = 6.
    int32_t day = date.get_day_of_year() - 1;
    if (day < to_monday)
        return 0;
    return (day - to_monday) / 7 + 1;
}
