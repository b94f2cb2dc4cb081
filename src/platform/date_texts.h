#pragma once
// Small conversions for pages, reports and imports: game clock times with the
// user's time zone, date texts, texts for numbers of years and days, and
// numbers read out of texts. The clock and zone texts live in a ring of three
// strings per operation: a result stays valid until the third following call
// of the same operation.

#include <cstdint>
#include <ctime>

#include "platform/calendar_date.h"
#include "platform/kelm_string.h"

// The platform cannot see the loaded game, so the model registers how to find
// the time zone of the human manager the user acts as: true, with his offset
// in hours from UTC, when a game is loaded and a manager is active. Null
// (the default) means no game.
using ACTIVE_TIME_ZONE_HOOK = bool (*)(float* hours);
void register_active_time_zone_hook(ACTIVE_TIME_ZONE_HOOK hook);

// time is hours x 100 + minutes: "12:00 am", "1:05 pm". Unless without_zone is
// set and when a manager is active, a blank and his zone's abbreviation follow
// (the blank even when the zone has no abbreviation).
const char* format_game_time(int16_t time, bool without_zone);

// "JST", "EET", "CET", "GMT", "VET", "EST", "CST", "MST", "PST" or "AST" for
// the exact offsets 9, 2, 1, 0, -4.5, -5, -6, -7, -8 and -9; "" otherwise.
const char* time_zone_abbreviation(float hours);

// The date in the text style; empty when its day, month or year is 0.
KELM_STRING get_date_string(const CALENDAR_DATE& date, int style);
// The date in the text style, whatever the style makes of an unset date.
KELM_STRING date_to_string(const CALENDAR_DATE& date, int style);
// The local date and time now in the text style.
KELM_STRING get_current_date_string(int style);
// "MM/DD/YYYY", or empty when the parts do not make a valid date.
KELM_STRING date_text_from_parts(int month, int day, int year);

// The shared scratch date that set_global_date_from_time fills.
extern CALENDAR_DATE global_date;
// global_date becomes the moment (seconds since 1970) in local time.
void set_global_date_from_time(std::time_t moment);

// Reads a date, and with 19 characters its time, into the date, which is
// all zero first: 10 characters "YYYY-MM-DD" or "DD.MM.YYYY", 19 characters
// the same then "hh", "mm", "ss" at 11, 14 and 17, 8 characters
// "YYYYMMDD". Each number is read as atoi does (a non-digit reads as 0) and
// the date's own range rules apply. False for a null or empty text and any
// other length; true, with the date left zero, for 10 or 19 characters with
// neither separator form.
bool parse_date_text(const KELM_STRING& text, CALENDAR_DATE* date);
// The moment (seconds since 1970) as a UTC date and time; returns the date.
CALENDAR_DATE* calendar_date_from_time(std::time_t moment, CALENDAR_DATE* date);
// The date becomes the UTC date and time now.
void calendar_date_now(CALENDAR_DATE* date);

// "0 years", "1 year", "N years" with the lower-case flag; else "None",
// "1 Year", "N Years".
KELM_STRING years_text(int16_t years, bool lower_case);
// "None", "1 Day", "N Days".
KELM_STRING days_text(int16_t days);

// Reads the runs of digits of a text into up to four numbers, in order: all
// four become -1 first, and a run counts only when another character follows
// it ("face_12_3.png" gives 12, 3, -1, -1). A null or empty text changes
// nothing. A run too big for 32 bits reads as INT32_MAX.
void parse_version_numbers(const char* text, int32_t* n1, int32_t* n2, int32_t* n3, int32_t* n4);

// A money text such as "$1,250,000" divided by the divisor and rounded half
// away from zero. "$", ",", "/" and "." are dropped first, so the digits of
// a decimal amount all count as units. 0 for a null or empty text. A result
// beyond 32 bits (as with a divisor of 0) is held at the nearest limit, and
// 0 divided by 0 is 0.
int32_t parse_money_int(const char* text, double divisor);
// As parse_money_int, but the decimal point stays and nothing is rounded.
double parse_money_double(const char* text, double divisor);
