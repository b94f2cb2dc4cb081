/*
 * Builds display texts for times, dates, zones and counts, and reads version numbers, money and
 * dates out of text. The game-time and zone functions return pointers into two static rings of
 * three strings, so a caller must copy a result it wants to keep; the other texts are returned by
 * value. A registered hook supplies the current zone to the game-time text. Conversions from a
 * time_t use local time for global_date and UTC for calendar_date_from_time.
 */
#include "platform/date_texts.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// While this is null, game times are shown without a zone.
ACTIVE_TIME_ZONE_HOOK active_time_zone_hook = nullptr;

// Three results per operation, each overwritten by the third following call.
struct TEXT_RING {
    KELM_STRING texts[3];
    int position = 0;

    KELM_STRING& next()
    {
        KELM_STRING& text = texts[position];
        position = (position + 1) % 3;
        return text;
    }
};

// Two rings, because format_game_time calls time_zone_abbreviation: a zone lookup must not use up
// a slot that holds a game time.
TEXT_RING game_time_ring;
TEXT_RING time_zone_ring;

struct TIME_ZONE_NAME {
    float hours;
    const char* abbreviation;
};

// Looked up with exact float equality, which works because whole and half hours have exact float
// values.
constexpr TIME_ZONE_NAME time_zone_names[] = {
    {9.0f, "JST"},  {2.0f, "EET"},  {1.0f, "CET"},  {0.0f, "GMT"},  {-4.5f, "VET"},
    {-5.0f, "EST"}, {-6.0f, "CST"}, {-7.0f, "MST"}, {-8.0f, "PST"}, {-9.0f, "AST"},
};

KELM_STRING formatted(const char* format, int16_t value)
{
    char text[32];
    snprintf(text, sizeof text, format, value);
    return KELM_STRING(text);
}

// The text without any of the given characters.
KELM_STRING without_chars(const char* text, const char* drop)
{
    // Filters its own copy in place; out never gets ahead of in, so no character is overwritten
    // before it is read.
    KELM_STRING result(text);
    char* out = result.text;
    for (const char* in = result.text; *in != '\0'; ++in)
        if (strchr(drop, *in) == nullptr)
            *out++ = *in;
    *out = '\0';
    return result;
}

}  // namespace

CALENDAR_DATE global_date;

void register_active_time_zone_hook(ACTIVE_TIME_ZONE_HOOK hook)
{
    active_time_zone_hook = hook;
}

const char* format_game_time(int16_t time, bool without_zone)
{
    // The time is hour * 100 + minute: 1305 splits into 13 and 5 and becomes "1:05 pm". 2430 wraps
    // to hour 0 and gives "12:30 am", and -100 wraps from -1 to 23 and gives "11:00 pm".
    int hours = time / 100;
    int minutes = time % 100;
    // Times moved into another zone may pass midnight either way.
    hours = ((hours % 24) + 24) % 24;
    int shown_hour = hours == 0 ? 12 : hours > 12 ? hours - 12 : hours;
    // A negative minute count only comes from a damaged time.
    if (minutes > 59)
        minutes = 59;
    if (minutes < 0)
        minutes = 0;

    char text[32];
    snprintf(text, sizeof text, "%hd:%02d %s", static_cast<int16_t>(shown_hour), minutes,
             hours < 12 ? "am" : "pm");
    KELM_STRING& result = game_time_ring.next();
    result.set(text);

    float zone = 0.0f;
    // The zone is added when the caller wants it, a hook is set and the hook returns true.
    if (!without_zone && active_time_zone_hook != nullptr && active_time_zone_hook(&zone)) {
        result.append(" ");
        result.append(time_zone_abbreviation(zone));
    }
    return result.c_str();
}

const char* time_zone_abbreviation(float hours)
{
    KELM_STRING& result = time_zone_ring.next();
    // The slot may still hold an older result, so it is cleared first; an offset outside the table
    // then gives an empty text.
    result.set("");
    for (const TIME_ZONE_NAME& name : time_zone_names)
        if (name.hours == hours)
            result.set(name.abbreviation);
    return result.c_str();
}

KELM_STRING get_date_string(const CALENDAR_DATE& date, int style)
{
    // An unset date gives an empty text here, while date_to_string passes it on to get_date_text.
    if (!date.is_set())
        return KELM_STRING("");
    return KELM_STRING(get_date_text(date, style));
}

KELM_STRING date_to_string(const CALENDAR_DATE& date, int style)
{
    return KELM_STRING(get_date_text(date, style));
}

KELM_STRING get_current_date_string(int style)
{
    CALENDAR_DATE now;
    now.set_to_now();
    return date_to_string(now, style);
}

KELM_STRING date_text_from_parts(int month, int day, int year)
{
    CALENDAR_DATE date;
    // set_date takes month, year, day, not the order of this function's parameters.
    date.set_date(month, year, day);
    return get_date_string(date, 2);
}

void set_global_date_from_time(std::time_t moment)
{
    // Reset first, so a failed conversion leaves a default date and not the previous one.
    global_date = CALENDAR_DATE();
    std::tm local{};
    if (localtime_r(&moment, &local) == nullptr)
        return;
    global_date.set_date_time(local.tm_mon + 1, local.tm_year + 1900, local.tm_mday, local.tm_hour,
                              local.tm_min, local.tm_sec);
}

KELM_STRING years_text(int16_t years, bool lower_case)
{
    // Lower case has no word for zero: 0 gives "0 years" here but "None" below.
    if (lower_case) {
        if (years == 1)
            return KELM_STRING("1 year");
        return formatted("%hd years", years);
    }
    if (years == 0)
        return KELM_STRING("None");
    if (years == 1)
        return KELM_STRING("1 Year");
    return formatted("%hd Years", years);
}

KELM_STRING days_text(int16_t days)
{
    if (days == 0)
        return KELM_STRING("None");
    if (days == 1)
        return KELM_STRING("1 Day");
    return formatted("%hd Days", days);
}

void parse_version_numbers(const char* text, int32_t* n1, int32_t* n2, int32_t* n3, int32_t* n4)
{
    // An empty or null text leaves the outputs as they were. Otherwise they are first set to -1,
    // so numbers that are not found read as -1.
    if (text == nullptr || *text == '\0')
        return;
    int32_t* outputs[4] = {n1, n2, n3, n4};
    for (int32_t* output : outputs)
        if (output != nullptr)
            *output = -1;

    int stored = 0;
    bool in_group = false;
    int64_t value = 0;
    for (const char* c = text; *c != '\0' && stored < 4; ++c) {
        if (*c >= '0' && *c <= '9') {
            in_group = true;
            // value is capped at INT32_MAX after each digit, so this product stays far inside 64
            // bits however long the run is. "1.12.exe" yields 1, 12, -1, -1.
            value = value * 10 + (*c - '0');
            if (value > INT32_MAX)
                value = INT32_MAX;
            continue;
        }
        if (!in_group)
            continue;
        // A run at the very end of the text is never stored: every caller's
        // text goes on after its last number (an extension, a ">", a blank).
        if (outputs[stored] != nullptr)
            *outputs[stored] = static_cast<int32_t>(value);
        // Counted even when the output pointer is null, so a caller can skip one number and still
        // get the next in its place.
        ++stored;
        in_group = false;
        value = 0;
    }
}

int32_t parse_money_int(const char* text, double divisor)
{
    if (text == nullptr || *text == '\0')
        return 0;
    // The decimal point is dropped too, so the digits count in the smallest unit: "$1,234.56"
    // becomes 123456, and a divisor of 100 gives 1234.56, rounded to 1235.
    KELM_STRING digits = without_chars(text, "$,/.");
    double amount = static_cast<double>(strtoll(digits.c_str(), nullptr, 10));
    double quotient = std::round(amount / divisor);
    if (std::isnan(quotient))
        return 0;
    // The limits are checked before the cast, because converting an out-of-range double to an
    // integer is undefined. Infinity from a zero divisor ends here as well.
    if (quotient >= static_cast<double>(INT32_MAX))
        return INT32_MAX;
    if (quotient <= static_cast<double>(INT32_MIN))
        return INT32_MIN;
    return static_cast<int32_t>(quotient);
}

double parse_money_double(const char* text, double divisor)
{
    if (text == nullptr || *text == '\0')
        return 0.0;
    // Unlike parse_money_int this keeps the decimal point: "$1,234.50" with divisor 1 gives
    // 1234.5.
    KELM_STRING number = without_chars(text, "$,/");
    return strtod(number.c_str(), nullptr) / divisor;
}

namespace {

// atoi of the characters from..to of the text, which holds at least to + 1.
int read_number(const char* text, int from, int to)
{
    // Room for seven characters and the terminator; the callers below ask for at most four.
    char part[8];
    const int length = to - from + 1;
    std::memcpy(part, text + from, size_t(length));
    part[length] = '\0';
    return std::atoi(part);
}

}  // namespace

bool parse_date_text(const KELM_STRING& text, CALENDAR_DATE* date)
{
    if (!date)
        return false;
    // Cleared before the length check, so a rejected text also leaves a zero date.
    date->day = date->month = 0;
    date->year = 0;
    date->hour = date->minute = date->second = 0;
    const char* t = text.c_str();
    const int32_t length = text.length();
    // Eight characters are read as year, month, day without separators: "20240315" is 15 March
    // 2024.
    if (length == 8) {
        date->set_date(read_number(t, 4, 5), read_number(t, 0, 3), read_number(t, 6, 7));
        return true;
    }
    if (length != 10 && length != 19)
        return false;
    int day, month, year;
    // The separators decide the order: "2024-03-15" starts with the year, "15.03.2024" with the
    // day.
    if (t[4] == '-' && t[7] == '-') {
        year = read_number(t, 0, 3);
        month = read_number(t, 5, 6);
        day = read_number(t, 8, 9);
    } else if (t[2] == '.' && t[5] == '.') {
        day = read_number(t, 0, 1);
        month = read_number(t, 3, 4);
        year = read_number(t, 6, 9);
    } else {
        return true;  // neither form: the date stays zero
    }
    // With 19 characters the time follows one separator, as in "2024-03-15 08:30:00": hour at 11,
    // minute at 14, second at 17. The characters in between are not checked.
    if (length == 10)
        date->set_date(month, year, day);
    else
        date->set_date_time(month, year, day, read_number(t, 11, 12), read_number(t, 14, 15),
                            read_number(t, 17, 18));
    return true;
}

CALENDAR_DATE* calendar_date_from_time(std::time_t moment, CALENDAR_DATE* date)
{
    if (!date)
        return nullptr;
    std::tm parts{};
    // A moment that cannot be converted gives a default date; the caller still gets its pointer
    // back.
    if (!gmtime_r(&moment, &parts)) {
        *date = CALENDAR_DATE();
        return date;
    }
    // tm counts months from 0 and years from 1900, hence the two additions.
    date->set_date_time(parts.tm_mon + 1, parts.tm_year + 1900, parts.tm_mday, parts.tm_hour, parts.tm_min,
                        parts.tm_sec);
    return date;
}

void calendar_date_now(CALENDAR_DATE* date)
{
    calendar_date_from_time(std::time(nullptr), date);
}
