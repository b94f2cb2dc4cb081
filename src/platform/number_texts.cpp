/*
 * Turns numbers, durations and averages into text and does some small arithmetic on ratings, money
 * and powers of two. Most functions that return a char pointer hand out a slot of a ring, either a
 * static one or the heap ring behind format_number, so a text lasts only until its ring comes
 * round again and must be copied to be kept. The std::string functions have no such limit.
 * init_text_buffers prepares the heap ring, though format_number also creates it on first use;
 * free_text_buffers ends the life of each text taken from it.
 */
#include "platform/number_texts.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/label_text_ring.h"
#include "platform/plain_letters.h"

namespace {

// Ten results can be in use at once; the eleventh call overwrites the first. The two rings below
// advance separately.
constexpr int INT_TEXT_RING = 10;
// Sixteen bytes hold the longest value, "-2147483648", with its terminator.
char int_texts[INT_TEXT_RING][16];
int int_text_position = 0;
// The longest text is the lowest int64_t: 19 digits, 6 commas and a sign, 26 characters in all.
char comma_texts[INT_TEXT_RING][32];
int comma_text_position = 0;

}  // namespace

const char* int_to_text(int32_t value)
{
    char* text = int_texts[int_text_position];
    int_text_position = (int_text_position + 1) % INT_TEXT_RING;
    snprintf(text, sizeof int_texts[0], "%d", value);
    return text;
}

const char* int_to_text_with_commas(int64_t value)
{
    char* text = comma_texts[comma_text_position];
    comma_text_position = (comma_text_position + 1) % INT_TEXT_RING;
    char digits[24];
    // Negated as unsigned, because the lowest int64_t has no positive counterpart and negating it
    // directly would overflow.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const int count = snprintf(digits, sizeof digits, "%llu", static_cast<unsigned long long>(magnitude));
    char* p = text;
    if (value < 0)
        *p++ = '-';
    for (int n = 0; n < count; ++n) {
        // A comma goes in where the digits still to come are a multiple of three: 1234567 gets one
        // before the 2 and one before the 5. The test for n keeps "123" from starting with a
        // comma.
        if (n > 0 && (count - n) % 3 == 0)
            *p++ = ',';
        *p++ = digits[n];
    }
    *p = '\0';
    return text;
}

// A positive amount always moves up, even from an exact step, unless the int32_t limit stops it.
// 1234 has step 100 and gives 1300, or with fine step 20 and 1240; 1000 is not above 1000, so it
// takes step 50 and gives 1050.
int32_t round_up_money_amount(int32_t amount, bool fine)
{
    if (amount == 0)
        return 0;
    // The row above 500,000,000 has the smaller step: it is the game's own.
    static const struct {
        int32_t above, step;
    } steps[] = {
        {1000000000, 10000000}, {500000000, 5000000}, {100000000, 10000000}, {50000000, 5000000},
        {30000000, 2500000},    {15000000, 1000000},  {5000000, 500000},     {2000000, 200000},
        {1000000, 100000},      {500000, 50000},      {100000, 10000},       {50000, 5000},
        {10000, 1000},          {5000, 500},          {1000, 100},           {500, 50},
    };
    int64_t step = 10;
    // The rows run from high to low and the first match wins, so a new row has to keep that order.
    for (const auto& row : steps) {
        if (amount > row.above) {
            step = row.step;
            break;
        }
    }
    if (fine)
        step /= 5;
    // Worked out in 64 bits, since the step above an amount near the int32_t limit may not fit:
    // 2147483647 would give 2150000000 and is held at the limit.
    const int64_t result = step * (amount / step + 1);
    return result > INT32_MAX ? INT32_MAX : static_cast<int32_t>(result);
}

double rating_to_stars(int32_t rating)
{
    // Lower bounds, inclusive and in falling order: 72 gives 4.5 and 71 gives 4.0. Anything below
    // 21 drops through to half a star.
    static const struct {
        int32_t from;
        double stars;
    } bands[] = {{78, 5.0}, {72, 4.5}, {65, 4.0}, {60, 3.5}, {55, 3.0},
                 {45, 2.5}, {35, 2.0}, {25, 1.5}, {21, 1.0}};
    for (const auto& band : bands)
        if (rating >= band.from)
            return band.stars;
    return 0.5;
}

const char* duration_text(int32_t days, bool capitalised)
{
    // Only three durations can be held at once before the oldest is overwritten.
    constexpr int RING = 3;
    static char ring[RING][32];
    static int position = 0;
    char* text = ring[position];
    position = (position + 1) % RING;
    const size_t size = sizeof ring[0];

    if (days == 0) {
        snprintf(text, size, "%s", capitalised ? "No Days" : "no days");
    } else if (days == 1) {
        snprintf(text, size, "%s", capitalised ? "1 Day" : "1 day");
    } else if (days <= 6) {
        // A negative count lands here as well and is printed with its sign.
        snprintf(text, size, "%d %s", days, capitalised ? "Days" : "days");
    } else if (days <= 60) {
        // Up to two days over round down, three or four give a range, and five or six round up: 9
        // days is "one week", 17 is "2-3 weeks" and 20 is "3 weeks".
        const int32_t weeks = days / 7;
        const int32_t rest = days % 7;
        const char* unit = capitalised ? "Weeks" : "weeks";
        if (rest <= 2 && weeks == 1)
            snprintf(text, size, "%s", capitalised ? "One Week" : "one week");
        else if (rest <= 2)
            snprintf(text, size, "%d %s", weeks, unit);
        else if (rest <= 4)
            snprintf(text, size, "%d-%d %s", weeks, weeks + 1, unit);
        else
            snprintf(text, size, "%d %s", weeks + 1, unit);
    } else {
        // A month counts as 30 days, with the remainder split in thirds: 61 days is "2 months", 75
        // is "2-3 months" and 85 is "3 months". The count starts at two here, so no singular is
        // needed.
        const int32_t months = days / 30;
        const int32_t rest = days % 30;
        const char* unit = capitalised ? "Months" : "months";
        if (rest <= 10)
            snprintf(text, size, "%d %s", months, unit);
        else if (rest <= 20)
            snprintf(text, size, "%d-%d %s", months, months + 1, unit);
        else
            snprintf(text, size, "%d %s", months + 1, unit);
    }
    return text;
}

void rating_to_20_scale(int32_t kind, int32_t* rating)
{
    if (!rating)
        return;
    const int32_t value = *rating;
    // Zero and below become 0 for any kind, even one the switch leaves alone.
    if (value <= 0) {
        *rating = 0;
        return;
    }
    int32_t converted;
    // Kind 6 turns 87 into 17, as the division drops the rest; kind 3 turns 8 into 21, which is
    // then capped at 20. An unlisted kind returns early and skips the cap.
    switch (kind) {
    case 1: converted = value * 4; break;
    case 2: converted = value * 2; break;
    case 3: converted = (value - 1) * 3; break;
    case 5: converted = round_to_int((value - 20) / 3.0); break;
    case 6: converted = value / 5; break;
    default: return;  // shown on the 1 to 20 scale already, or not at all
    }
    *rating = converted > 20 ? 20 : converted;
}

int32_t power_of_two(int32_t n)
{
    // The result is never below 2, not even for 0 or a negative n. The exponent stops at 30, the
    // highest power of two an int32_t holds.
    if (n < 2)
        return 2;
    return int32_t(1) << (n < 30 ? n : 30);
}

bool is_power_of_two(int32_t n)
{
    // n & (n - 1) clears the lowest set bit, so nothing is left when there was only one: 8 gives
    // 0, 12 gives 8. The sign test comes first to keep out zero and negatives.
    return n > 0 && (n & (n - 1)) == 0;
}

int32_t integer_log2(int32_t n)
{
    int32_t halvings = 0;
    // Rounds down: 20 goes to 10, 5, 2 and 1, which makes 4. Values of 1 or less give 0.
    for (; n > 1; n /= 2)
        ++halvings;
    return halvings;
}

double pythagorean_win_pct(int32_t runs_scored, int32_t runs_allowed)
{
    // Tested before the runs allowed, so no runs on either side gives 0.0; the division below
    // would otherwise be zero by zero.
    if (runs_scored == 0)
        return 0.0;
    if (runs_allowed == 0)
        return 1.0;
    const double scored = std::pow(double(runs_scored), 1.83);
    return scored / (scored + std::pow(double(runs_allowed), 1.83));
}

const char* approx_metres_text(int8_t value)
{
    static LABEL_TEXT_RING<3, 24> ring;
    char* text = ring.take();
    // Widened before the product, so 127 gives "~63500 m".
    snprintf(text, ring.size(), "~%d m", int32_t(value) * 500);
    return text;
}

const char* utc_offset_text(float hours)
{
    static LABEL_TEXT_RING<3, 32> ring;
    char* text = ring.take();
    // Written as a negated range so that a NaN, which fails both comparisons, is turned away too.
    if (!(hours >= -14.0f && hours <= 14.0f))
        return text;
    const double value = hours == 0.0f ? 0.0 : double(hours);  // no "-0"
    // Only the plus needs adding, as a negative number prints its own sign.
    snprintf(text, ring.size(), "UTC%s%.2f", value >= 0 ? "+" : "", value);
    // Whole hours lose their decimals, "UTC+5.00" becoming "UTC+5", while "UTC+5.50" stays. The
    // ranges overlap, hence memmove, and the extra byte carries the terminator along.
    if (char* zeros = strstr(text, ".00"))
        memmove(zeros, zeros + 3, strlen(zeros + 3) + 1);
    return text;
}

std::string average_text(double value, int32_t places)
{
    char buffer[64];
    snprintf(buffer, sizeof buffer, "%.*f", int(std::clamp(places, 0, 12)), value);
    std::string text = buffer;
    // 0.275 at three places becomes ".275" and -0.5 at one becomes "-.5". A bare "0" has no point
    // and stays.
    if (text.compare(0, 2, "0.") == 0)
        text.erase(0, 1);
    else if (text.compare(0, 3, "-0.") == 0)
        text.erase(1, 1);
    return text;
}

std::string decimal_to_text(int32_t precision, double value)
{
    char buffer[128];
    snprintf(buffer, sizeof buffer, "%.*f", int(std::clamp(precision, 0, 20)), value);
    // One or two places keep the zero, so 0.5 stays "0.5" while 0.275 at three becomes ".275". The
    // second test leaves a lone "0" alone, and a negative value keeps its zero.
    if (precision != 1 && precision != 2 && buffer[0] == '0' && buffer[1] != 0)
        return buffer + 1;
    return buffer;
}

namespace {

// One block holding all the slots, created by whichever of format_number and init_text_buffers
// runs first.
char* number_ring = nullptr;
int32_t number_ring_position = 0;

// The next buffer of the ring, written with the format; a text too long for
// the buffer is cut. Without memory for the ring the result is "".
const char* format_number(const char* format, ...) __attribute__((format(printf, 1, 2)));

const char* format_number(const char* format, ...)
{
    if (!number_ring) {
        number_ring = new (std::nothrow) char[NUMBER_TEXT_RING_SIZE * NUMBER_TEXT_SIZE];
        if (!number_ring)
            return "";
        number_ring_position = 0;
    }
    // The position moves before the write, so the first text lands in slot 1 and slot 0 is used
    // last.
    number_ring_position = (number_ring_position + 1) % NUMBER_TEXT_RING_SIZE;
    char* text = number_ring + number_ring_position * NUMBER_TEXT_SIZE;
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(text, NUMBER_TEXT_SIZE, format, arguments);
    va_end(arguments);
    return text;
}

// An average's text: the "0" before the point goes for values in [0, 1)
// whose text begins with it.
const char* average_to_text(int precision, double value)
{
    const char* text = format_number("%.*f", precision, value);
    // Looks at the text as well as the value, since rounding can carry: 0.9996 at three places
    // prints "1.000" and must keep its first digit. The result may point one character into the
    // slot.
    if (value >= 0.0 && value < 1.0 && text[0] == '0' && text[1] != '\0')
        return text + 1;
    return text;
}

}  // namespace

bool init_text_buffers()
{
    if (!number_ring) {
        number_ring = new (std::nothrow) char[NUMBER_TEXT_RING_SIZE * NUMBER_TEXT_SIZE];
        if (!number_ring)
            return false;
        number_ring[0] = '\0';
    }
    // Starting over means that texts handed out earlier are overwritten sooner than a full round
    // later.
    number_ring_position = 0;
    // False can come from either buffer; if only this one fails, the ring stays allocated until
    // free_text_buffers.
    return shared_text_work_buffer.reserve(TEXT_WORK_BUFFER_SIZE);
}

void free_text_buffers()
{
    delete[] number_ring;
    // Set to null so that a later format_number makes a new ring instead of writing to freed
    // memory.
    number_ring = nullptr;
    number_ring_position = 0;
    shared_text_work_buffer.free_buffer();
}

const char* short_to_text(const int16_t& value)
{
    return format_number("%hd", value);
}

const char* char_to_text(const int8_t& value)
{
    // Widened to short so that the value prints as a number, not as a character.
    return format_number("%hd", static_cast<short>(value));
}

const char* ushort_to_text(const uint16_t& value)
{
    return format_number("%hu", value);
}

const char* uchar_to_text(const uint8_t& value)
{
    return format_number("%hu", static_cast<unsigned short>(value));
}

const char* long_to_text(const int32_t& value)
{
    return format_number("%d", value);
}

const char* ulong_to_text(const uint32_t& value)
{
    return format_number("%u", value);
}

const char* double_to_text_0(const double& value)
{
    return format_number("%.f", value);
}

const char* double_to_text_1(const double& value)
{
    return format_number("%.1f", value);
}

const char* double_to_text_2(const double& value)
{
    return format_number("%.2f", value);
}

const char* double_to_text_3(const double& value)
{
    return format_number("%.3f", value);
}

const char* double_to_text_4(const double& value)
{
    return format_number("%.4f", value);
}

const char* double_to_text_16(const double& value)
{
    return format_number("%.16f", value);
}

const char* average_to_text_1(const double& value)
{
    return average_to_text(1, value);
}

const char* average_to_text_2(const double& value)
{
    return average_to_text(2, value);
}

const char* average_to_text_3(const double& value)
{
    return average_to_text(3, value);
}

const char* average_to_text_4(const double& value)
{
    return average_to_text(4, value);
}

const char* ordinal_to_text(const int32_t& value)
{
    // The remainders keep the number's sign, so a negative number never
    // matches 1, 2 or 3 and takes "th".
    const int32_t last = value % 10;
    // The last two digits pick out the teens: 111 ends in 1 but also in 11 and gives "111th",
    // while 121 gives "121st".
    const int32_t last_two = value % 100;
    const char* suffix = "th";
    if (last == 1 && last_two != 11)
        suffix = "st";
    else if (last == 2 && last_two != 12)
        suffix = "nd";
    else if (last == 3 && last_two != 13)
        suffix = "rd";
    return format_number("%d%s", value, suffix);
}

bool read_whole_number(const char* text, int64_t low, int64_t high, int64_t* value)
{
    if (!text || !*text || !value)
        return false;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const long long read = std::strtoll(text, &end, 10);
    // The whole text has to be the number: "12x" and "12 " fail, though strtoll accepts leading
    // blanks and a sign. Both limits are inclusive, and on failure the caller's value is left
    // untouched.
    if (errno != 0 || end == text || *end != '\0' || read < low || read > high)
        return false;
    *value = read;
    return true;
}
