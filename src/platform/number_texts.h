#pragma once
// Number texts and roundings for reports, file names, pages and the game
// rules. A text result lives in a process-wide ring of static buffers (or is
// a fixed text): copy it before the ring comes round.

#include <cstdint>
#include <string>

// Decimal; valid for the next 9 calls.
const char* int_to_text(int32_t value);

// Decimal with its English ordinal suffix: "1st", "2nd", "3rd", "4th",
// "11th", "12th", "13th", "21st", "3000th"; valid for the next 9 calls.
const char* ordinal_text(int32_t value);

// The wind's direction 0..7 ("Out to Left" .. "Right to Left"), or in
// lower case; the empty text for any other direction. A fixed text.
const char* wind_direction_text(int32_t direction, bool capitalised);

// Decimal with "," between groups of three digits and a leading "-" for
// negative values; valid for the next 9 calls.
const char* int_to_text_with_commas(int32_t value);

// Halves away from zero (2.5 gives 3, -2.5 gives -3), limited to the 32-bit
// range; not a number gives 0. Inline: the daily passes call it tens of
// times per player.
inline int32_t round_to_int(double x)
{
    if (!(x == x))
        return 0;
    if (x >= 2147483647.0)
        return INT32_MAX;
    if (x <= -2147483648.0)
        return INT32_MIN;
    if (x > 0)
        return static_cast<int32_t>(x + 0.5);
    if (x < 0)
        return static_cast<int32_t>(x - 0.5);
    return 0;
}

// The next multiple above the amount of a step that grows with the amount
// (10 up to 500, ..., 10,000,000 above 1,000,000,000); an exact multiple
// rises a whole step. fine divides the step by 5. 0 stays 0.
int32_t round_up_money_amount(int32_t amount, bool fine);

// Stars of a 20-80 grade: 0.5 (20 and below) to 5 (78 and above).
double rating_to_stars(int32_t rating);

// The short text of a position (1 "P" .. 10 "DH") or pitcher role (11 "SP",
// 12 "MR", 13 "CL"); "-" for anything else. A fixed text.
const char* position_text(int32_t position);
// The same position written out (1 "Pitcher", 8 "Center Field", 10
// "Designated Hitter", 11 "Starting Pitcher", 12 "Reliever", 13 "Closer");
// "-" for anything else. A fixed text.
const char* position_full_text(int32_t position);

// The throwing (or batting) hand: 1 "Right" / "R", 2 "Left" / "L", 3
// "Switch" / "S" (full / short); "-" for anything else. A fixed text.
const char* throws_text(uint8_t code, bool full);

// The batting hand, or the throwing arm: 1 "R", 2 "L", 3 "S" (long form
// "Right", "Left", "Switch"); "-" for anything else. A fixed text.
const char* bats_text(int32_t value, bool long_form);

// The title of a coach's job: 1 "Manager" .. 9 "Owner"; 0 "All Coaches";
// "-" for anything else. A fixed text.
const char* coach_role_text(int32_t job);

// The title of a team's staff job: 1 "General Manager" .. 13 "Owner", the
// five scouts' jobs 7 to 11 "Scout" ("SD" short); "-" for anything else.
// A fixed text.
const char* staff_position_text(int32_t job, bool long_form);

// The reputation word of a general manager's grade: 0 "Greenhorn" .. 5
// "Average GM" .. 10 "Living Legend"; "" for anything else. A fixed text.
const char* manager_reputation_text(int32_t grade);

// A number of days as an approximate duration: "No Days", "1 Day", "5 Days",
// "One Week", "1-2 Weeks", "2-3 Months" ...; lower case without capitalised.
// Valid for the next 2 calls.
const char* duration_text(int32_t days, bool capitalised = true);

// The name of a league level: with long_form 1 "Major League Level", 2
// "Triple A", 3 "Double A", 4 "Single A", 5 "Short Season A", 6 "Rookie
// League", 7 "International", 8 "Winter League", 9 "College", 10 "High
// School", any other "All Levels"; else "ML", "AAA", "AA", "A", "S A", "R",
// "INT", "WL", "COL", "HS", "All". A fixed text.
const char* league_level_text(int32_t level, bool long_form);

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
