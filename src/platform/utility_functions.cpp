/*
 * Turns levels, ids, numbers, heights and weights into display texts, and scrambles or restores a
 * text with a one-byte key. The results live in one static ring of 32 strings that next_ring_text
 * hands out in turn, so callers free nothing but must copy what they keep. ring_copy and
 * ring_format fill a slot for the word and number functions, while the scrambler pair writes
 * straight into its slot. The ring position is shared without a lock, so the functions expect to
 * be called from one thread at a time.
 */
#include "platform/utility_functions.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/encoders.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"

// Feet with inches, and pounds, apply until a setting changes them.
int32_t height_unit = 0;
int32_t weight_unit = 2;

namespace {

constexpr int TEXT_RING_SIZE = 32;
// 10922 * 3 + 1 = 32767 bytes, counting the terminating null.
constexpr size_t MAX_SCRAMBLED_PLAIN = 10922;

// The 33rd call gets the first slot again. The slot is cleared here, so a function that gives up
// early can return it as "".
KELM_STRING& next_ring_text()
{
    static KELM_STRING ring[TEXT_RING_SIZE];
    static int next = 0;
    KELM_STRING& text = ring[next];
    next = (next + 1) % TEXT_RING_SIZE;
    text.set("");
    return text;
}

// The next ring text set to the fixed text.
const char* ring_copy(const char* fixed)
{
    KELM_STRING& text = next_ring_text();
    text.set(fixed);
    return text.c_str();
}

// The next ring text, formatted; a text too long for 256 bytes is cut.
const char* ring_format(const char* format, ...) __attribute__((format(printf, 1, 2)));

const char* ring_format(const char* format, ...)
{
    char buffer[256];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    return ring_copy(buffer);
}

// The error box, then an empty ring text.
const char* refuse(const char* message)
{
    error_msgbox(message);
    return ring_copy("");
}

// The sum wraps at 256 and ignores the order of the characters: "AB" and "BA" both give 0x41 +
// 0x42 = 0x83.
uint8_t key_byte_of(const char* key)
{
    uint8_t sum = 0;
    for (const char* c = key; *c; ++c)
        sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(*c));
    return sum;
}

}  // namespace

const char* UTILITY_FUNCTIONS::get_quality_word(int32_t level)
{
    static const char* const words[] = {"Non-Existent", "Poor", "Fair", "Average", "Good", "Excellent"};
    return ring_copy(level >= 0 && level <= 5 ? words[level] : "");
}

const char* UTILITY_FUNCTIONS::get_ethnicity_string(int32_t ethnicity_id)
{
    static const char* const names[] = {"(Not set)", "African", "Asian", "East Indian", "Caucasian", "Hispanic"};
    if (ethnicity_id < 0 || ethnicity_id > 5)
        return refuse("UTILITY_FUNCTIONS::get_ethnicity_string - invalid ethnicity ID");
    return ring_copy(names[ethnicity_id]);
}

const char* UTILITY_FUNCTIONS::get_number_string(uint32_t number)
{
    static const char* const units[] = {"zero",    "one",     "two",       "three",    "four",
                                        "five",    "six",     "seven",     "eight",    "nine",
                                        "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                        "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const tens[] = {"twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    // The parameter is unsigned, so a negative argument arrives as a huge number and is refused
    // here too.
    if (number > 99)
        return refuse("UTILITY_FUNCTIONS::get_number_string - invalid number");
    if (number < 20)
        return ring_copy(units[number]);
    if (number % 10 == 0)
        return ring_copy(tens[number / 10 - 2]);
    // The tens table starts at twenty, hence the minus 2: 21 takes tens[0] and units[1],
    // "twenty-one". Round tens have already returned, so "zero" is never joined on.
    return ring_format("%s-%s", tens[number / 10 - 2], units[number % 10]);
}

const char* UTILITY_FUNCTIONS::get_order_string(int32_t number)
{
    if (number == 0)
        return refuse("UTILITY_FUNCTIONS::get_order_string - invalid order");
    // The remainders keep the sign: negative numbers always take "th".
    const int32_t last = number % 10;
    // The last two digits single out 11, 12 and 13 in each hundred: 111 gives "111th", but 121
    // gives "121st".
    const int32_t last_two = number % 100;
    if (last == 1 && last_two != 11)
        return ring_format("%dst", number);
    if (last == 2 && last_two != 12)
        return ring_format("%dnd", number);
    if (last == 3 && last_two != 13)
        return ring_format("%drd", number);
    return ring_format("%dth", number);
}

const char* UTILITY_FUNCTIONS::get_player_height_string(uint8_t centimetres)
{
    // Cut, not rounded: 182 cm is 71.65 inches and shows as 71, or 5' 11".
    const auto inches = static_cast<int32_t>(centimetres / 2.54);
    switch (height_unit) {
    case 0:
        return ring_format("%d' %d\"", inches / 12, inches % 12);
    case 1:
        return ring_format("%d inches", inches);
    case 2:
        return ring_format("%.2f m", centimetres / 100.0);
    case 3:
        return ring_format("%d cm", int32_t(centimetres));
    default:
        return refuse("UTILITY_FUNCTIONS::get_player_height_string - invalid height unit");
    }
}

const char* UTILITY_FUNCTIONS::get_player_weight_string(int16_t pounds)
{
    switch (weight_unit) {
    case 0:
        // The fraction is dropped: 205 pounds are 92.99 kg and show as "92 kg".
        return ring_format("%hd kg", static_cast<short>(pounds * 0.45359237));
    case 1:
        // 205 pounds give 14 stones and 9 pounds over.
        return ring_format("%d st %d lbs", pounds / 14, pounds % 14);
    case 2:
        // 203 / 5 = 40.6 rounds to 41 and shows 205; 202 rounds down to 200.
        return ring_format("%d lbs", round_to_int(pounds / 5.0) * 5);
    default:
        return refuse("UTILITY_FUNCTIONS::get_player_weight_string - invalid weight unit");
    }
}

// The key comes first here but second in get_decrypted_string; both are plain texts, so the
// compiler does not notice a swap.
const char* UTILITY_FUNCTIONS::get_encrypted_string(const char* key, const char* plain)
{
    KELM_STRING& result = next_ring_text();
    if (!plain) {
        error_msgbox("UTILITY_FUNCTIONS::get_encrypted_string - invalid source string");
        return result.c_str();
    }
    if (!key) {
        error_msgbox("UTILITY_FUNCTIONS::get_encrypted_string - invalid key string");
        return result.c_str();
    }
    const size_t length = strlen(plain);
    if (length > MAX_SCRAMBLED_PLAIN) {
        // Three characters out for each one in: 10922 is the most whose
        // scrambled text stays within 32 KB; a cut text would lose its end
        // without a word.
        error_msgbox("UTILITY_FUNCTIONS::get_encrypted_string - source string too long");
        return result.c_str();
    }
    uint8_t key_byte = key_byte_of(key);
    if (!result.reserve(static_cast<int32_t>(length * 3 + 1)))
        return result.c_str();
    char* out = result.text;
    // Each pass writes two digits, a blank and a null, and the next pass overwrites that null. The
    // cast to uint8_t matters: a negative char would widen to eight hexadecimal digits, and the
    // returned count would push out too far.
    for (size_t i = 0; i < length; ++i)
        out += snprintf(out, 4, "%02X ", static_cast<uint8_t>(plain[i]) ^ key_byte);
    *out = 0;
    return result.c_str();
}

// XOR with the same byte undoes itself, so the key byte is built just as for scrambling.
const char* UTILITY_FUNCTIONS::get_decrypted_string(const char* scrambled, const char* key)
{
    KELM_STRING& result = next_ring_text();
    if (!scrambled || !key)
        return result.c_str();
    size_t length = strlen(scrambled);
    uint8_t key_byte = key_byte_of(key);
    if (!result.reserve(static_cast<int32_t>(length / 3 + 1)))
        return result.c_str();
    char* out = result.text;
    // A group is two hexadecimal digits and the blank after them; a damaged
    // group ends the text instead of producing a wrong character.
    for (size_t i = 0; i + 1 < length; i += 3) {
        int high = hex_digit_value(scrambled[i]), low = hex_digit_value(scrambled[i + 1]);
        if (high < 0 || low < 0)
            break;
        char c = static_cast<char>((high * 16 + low) ^ key_byte);
        // A zero byte would end the text for whoever reads it, so decoding stops here as well.
        if (c == 0)
            break;
        *out++ = c;
        if (i + 2 >= length)
            break;
    }
    *out = 0;
    return result.c_str();
}
