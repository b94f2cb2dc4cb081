#pragma once
// The one date type of the system: a Gregorian date with a time of day and
// no time zone. The game moves dates a day at a time, so the arithmetic is
// day stepping. Dates are shown through numbered text styles that come from a
// process-wide ring of 32 buffers.

#include <cstdint>

#include "platform/data_device.h"

class KELM_STRING;

class CALENDAR_DATE : public DATA_DEVICE_CLIENT {
public:
    uint8_t day = 0;    // 0: no date
    uint8_t month = 0;  // 0: no date
    int16_t year = 0;   // 0: no date
    uint8_t hour = 0;
    uint8_t minute = 0;
    uint8_t second = 0;

    CALENDAR_DATE() = default;
    CALENDAR_DATE(const CALENDAR_DATE&) = default;
    CALENDAR_DATE& operator=(const CALENDAR_DATE&) = default;
    ~CALENDAR_DATE() override = default;

    // Stored as 7 bytes: day, month, 16-bit year, hour, minute, second. A
    // value out of range is corrected on reading as set_date_time does.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    bool is_set() const { return day != 0 && month != 0 && year != 0; }
    bool equals(const CALENDAR_DATE& other) const;  // the time is ignored
    bool is_earlier_than(const CALENDAR_DATE& other) const;
    bool is_later_than(const CALENDAR_DATE& other) const;
    bool is_later_or_equal(const CALENDAR_DATE& other) const;
    // This day is before or the same as the other's; times of day ignored.
    bool is_on_or_before_day(const CALENDAR_DATE& other) const;
    int32_t get_seconds_of_day() const { return hour * 3600 + minute * 60 + second; }

    // Invalid month, negative year or day out of the month become 0; the
    // time is kept.
    void set_date(int month, int year, int day);
    // As set_date, but an invalid day becomes 1 and an invalid time part 0.
    void set_date_time(int month, int year, int day, int hour, int minute, int second);
    // The day is kept when the new month has it, else it becomes 1.
    void set_month_and_year(int month, int year);
    // The day becomes 0 when that month of the new year does not have it.
    void set_year(int year);
    void set_to_now();

    // Both do nothing on an unset date; n is a count of 0 or more.
    void add_days(int32_t n);
    void subtract_days(int32_t n);

    // Days from other to this date, counted with the time of day taking part:
    // January 2 at 08:00 since January 1 at 10:00 is 0. 0 when either is unset.
    int32_t days_since(const CALENDAR_DATE& other) const;
    // Whole years from this date to other (ages); 0 when negative or unset.
    int32_t years_between(const CALENDAR_DATE& other) const;
    // 1 Sunday ... 7 Saturday; only meaningful for a set date.
    int get_weekday() const;
    // 1 for January 1; 0 for an unset date.
    int32_t get_day_of_year() const;
    // A number for the day, ignoring the time, that orders as the days do
    // (not a count of days: months and days have room to spare).
    int64_t day_key() const { return (int64_t(year) * 13 + month) * 32 + day; }

private:
    void step_forward();
    void step_back();
};

// 29 for February of a leap year; 31 for a month outside 1..12 or a
// negative year.
int get_days_in_month(int year, int month);
// The date moved by whole years (a year below 0 becomes 0); a day the new
// year's month lacks (29 February) becomes its last day, never day 0 as
// set_year leaves it.
CALENDAR_DATE date_years_later(const CALENDAR_DATE& date, int years);

class DATE_FORMATTER {
public:
    // Styles 1 to 18 (any other number is style 3). The text lives in the
    // next of the 32 buffers, so it stays valid for 31 further calls.
    const char* format_date(const CALENDAR_DATE& date, int style);

private:
    char buffers[32][256] = {};
    uint8_t position = 0;
};

extern DATE_FORMATTER date_formatter;

// format_date on the given formatter, the process-wide one when null.
const char* get_date_text(const CALENDAR_DATE& date, int style, DATE_FORMATTER* formatter = nullptr);

// The day's number within its year, 1 for January 1; 0 for an unset date.
int32_t day_of_year(const CALENDAR_DATE& date);
// 0 before the first Monday of the date's year, else the whole weeks from
// that Monday to the date plus 1 (the first Monday is in week 1). 0 for an
// unset date.
int32_t week_of_year(const CALENDAR_DATE& date);

// Sets weekday_abbreviation to "Sun" ... "Sat" for a set date and returns
// its text.
const char* get_weekday_abbreviation(const CALENDAR_DATE& date);
extern KELM_STRING weekday_abbreviation;
