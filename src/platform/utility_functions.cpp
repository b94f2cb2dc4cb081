#include "platform/utility_functions.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/encoders.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"

namespace {

constexpr int TEXT_RING_SIZE = 32;
constexpr size_t MAX_SCRAMBLED_PLAIN = 10922;

KELM_STRING& next_ring_text()
{
    static KELM_STRING ring[TEXT_RING_SIZE];
    static int next = 0;
    KELM_STRING& text = ring[next];
    next = (next + 1) % TEXT_RING_SIZE;
    text.set("");
    return text;
}

uint8_t key_byte_of(const char* key)
{
    uint8_t sum = 0;
    for (const char* c = key; *c; ++c)
        sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(*c));
    return sum;
}

}  // namespace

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
    size_t length = strlen(plain);
    if (length > MAX_SCRAMBLED_PLAIN)
        length = MAX_SCRAMBLED_PLAIN;
    uint8_t key_byte = key_byte_of(key);
    if (!result.reserve(static_cast<int32_t>(length * 3 + 1)))
        return result.c_str();
    char* out = result.text;
    for (size_t i = 0; i < length; ++i)
        out += snprintf(out, 4, "%02X ", static_cast<uint8_t>(plain[i]) ^ key_byte);
    *out = 0;
    return result.c_str();
}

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
        if (c == 0)
            break;
        *out++ = c;
        if (i + 2 >= length)
            break;
    }
    *out = 0;
    return result.c_str();
}
