#pragma once
// Number texts and roundings for reports, file names, pages and the game
// rules. A text result lives in a process-wide ring of static buffers (or is
// a fixed text): copy it before the ring comes round.

#include <cmath>
#include <cstdint>
#include <string>

// The labels of coded values were first declared here; their callers still
// include this header for them.
#include "platform/label_texts.h"
#include "platform/position_and_ordinal_texts.h"

// Decimal; valid for the next 9 calls.
const char* int_to_text(int32_t value);

// A whole decimal number within low..high and nothing else in the text (a
// command-line value, say); false, with *value unchanged, otherwise.
bool read_whole_number(const char* text, int64_t low, int64_t high, int64_t* value);

// Decimal with "," between groups of three digits and a leading "-" for
// negative values (64 bits wide: season sums); valid for the next 9 calls.
const char* int_to_text_with_commas(int64_t value);

// Halves away from zero (2.5 gives 3, -2.5 gives -3), limited to the 32-bit
// range; not a number gives 0. Inline: the daily passes call it tens of
// times per player. Constant where its argument is: tables of rounded
// products are made by the compiler.
constexpr int32_t round_to_int(double x)
{
    // Within the range one add of a half with x's sign and a cut toward
    // zero: x + -0.5 is x - 0.5 to the last bit, and either zero gives 0.
    if (x > -2147483648.0 && x < 2147483647.0) [[likely]]
        return static_cast<int32_t>(x + __builtin_copysign(0.5, x));
    if (x >= 2147483647.0)
        return INT32_MAX;
    if (x <= -2147483648.0)
        return INT32_MIN;
    return 0;
}

// std::lround without the library call where it is plain: the managers'
// roster checks scale some million values a season. Below 2^52, adding the
// largest double under a half, with the sign of x, carries the sum to the
// next whole number away from zero exactly when the fraction is a half or
// more: from a half on the sum rounds to that whole number (at 0.5 itself it
// lies midway and goes to the even side, 1), and below a half it falls short
// of it by more than half the spacing there. The conversion then cuts the
// sum to its whole part: half away from zero as the library gives it, in one
// add and no branch on the fraction. Anything else (huge, not a number) is
// left to the library.
inline long round_half_away(double x)
{
    if (!(std::fabs(x) < 0x1p52))
        return std::lround(x);
    return static_cast<long>(x + std::copysign(0.49999999999999994, x));
}

// The next multiple above the amount of a step that grows with the amount
// (10 up to 500, ..., 10,000,000 above 1,000,000,000); an exact multiple
// rises a whole step. fine divides the step by 5. 0 stays 0.
int32_t round_up_money_amount(int32_t amount, bool fine);

// Stars of a 20-80 grade: 0.5 (20 and below) to 5 (78 and above).
double rating_to_stars(int32_t rating);

// A number of days as an approximate duration: "No Days", "1 Day", "5 Days",
// "One Week", "1-2 Weeks", "2-3 Months" ...; lower case without capitalised.
// Valid for the next 2 calls.
const char* duration_text(int32_t days, bool capitalised = true);

// A rating shown on a display scale (RATINGS_SCALE kind: 1 "1 to 5" times 4,
// 2 "1 to 10" times 2, 3 "2 to 8" (value - 1) times 3, 5 "20 to 80" (value -
// 20) / 3 halves away from zero, 6 "1 to 100" value / 5) on the 1 to 20
// scale of rating bars, at most 20. Kinds 0, 4 and any other leave it; a
// rating of 0 or less becomes 0. Nothing raises a low result: kind 5 turns
// 10 into -3.
void rating_to_20_scale(int32_t kind, int32_t* rating);

// 2 to the power n for n of 2 or more, 2 below that; held at 2^30 from n 30
// on, the largest a 32-bit result holds.
int32_t power_of_two(int32_t n);

// True for 1, 2, 4, 8 ...; false for 0 and negative numbers.
bool is_power_of_two(int32_t n);
// How often n halves (integer division) before it is 1 or less: 0 for n of 1
// or less, 9 for 1023.
int32_t integer_log2(int32_t n);

// RS^1.83 / (RS^1.83 + RA^1.83); 0 without runs scored, 1 with runs scored
// and none allowed.
double pythagorean_win_pct(int32_t runs_scored, int32_t runs_allowed);

// "~" and the value times 500, then " m" (3 gives "~1500 m"). A ring of 3.
const char* approx_metres_text(int8_t value);

// "UTC" with the signed offset in hours, two decimals, the first ".00"
// dropped: "UTC+1", "UTC+5.50", "UTC-3.50", "UTC+0"; "" beyond -14..14.
// A ring of 3.
const char* utc_offset_text(float hours);

// A value with a fixed number of decimals and no "0" before the point, as
// averages are shown: ".298", "-.050", "1.250".
std::string average_text(double value, int32_t places);

// A value at the given precision; unless the precision is 1 or 2 a leading
// "0" is dropped, so three places read as averages do (".300") while games
// behind and earned-run averages keep theirs ("0.5", "0.00"). "-0.300" and
// "1.250" stay as they are.
std::string decimal_to_text(int32_t precision, double value);

// ---- The number-format ring ------------------------------------------------
// Twenty texts of 128 bytes handed out in turn: a result stays valid for the
// next 19 formatted numbers, the 21st reuses its buffer. A text that would be
// longer ("%.16f" of 1e300) is cut at 127 characters, never written past.

constexpr int32_t NUMBER_TEXT_RING_SIZE = 20;
constexpr int32_t NUMBER_TEXT_SIZE = 128;
// The shared work text that long texts are built in (shared_text_work_buffer).
constexpr int32_t TEXT_WORK_BUFFER_SIZE = 32768;

// Allocates the ring and gives the shared work text its 32 KB; false when
// memory runs out. Start-up calls it first; a formatter used before it runs
// allocates the ring itself. free_text_buffers at shutdown releases both.
bool init_text_buffers();
void free_text_buffers();

const char* short_to_text(const int16_t& value);    // "%hd"
const char* char_to_text(const int8_t& value);      // "%hd"
const char* ushort_to_text(const uint16_t& value);  // "%hu"
const char* uchar_to_text(const uint8_t& value);    // "%hu"
const char* long_to_text(const int32_t& value);     // "%d"
const char* ulong_to_text(const uint32_t& value);   // "%u"
const char* double_to_text_0(const double& value);  // "%.f"
const char* double_to_text_1(const double& value);
const char* double_to_text_2(const double& value);
const char* double_to_text_3(const double& value);
const char* double_to_text_4(const double& value);
const char* double_to_text_16(const double& value);
// "%.1f" .. "%.4f"; for 0 <= value < 1 a leading "0" is dropped (".333"),
// but a value that prints as "1.000" keeps its digit.
const char* average_to_text_1(const double& value);
const char* average_to_text_2(const double& value);
const char* average_to_text_3(const double& value);
const char* average_to_text_4(const double& value);
// "%d" and "st", "nd", "rd" or "th" by the last digits taken with their sign
// (so "-1th" and "0th"); unlike ordinal_text it gives a negative "th".
const char* ordinal_to_text(const int32_t& value);
