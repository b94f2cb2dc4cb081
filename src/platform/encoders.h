#pragma once
// Small encoders the platform shares: base64, the keyless byte scrambler
// behind scrambled strings, the HTTP date, a case-insensitive substring
// search, the build information text, the text-translation lookup and the
// percent form of address queries.

#include <cstdint>
#include <ctime>

class KELM_STRING;

// The name the build information opens with.
extern const char* application_name;

// Returns the encoded length, (length + 2) / 3 * 4. Writes the text and its
// terminator only when the buffer has room for both.
int32_t base64_encode(const void* data, char* output, int32_t length, int32_t buffer_size);

// Returns the decoded length, or -1 for a text that is not base64. With a
// null or too small buffer, returns the length needed and writes nothing.
int32_t base64_decode(const char* text, void* output, int32_t buffer_size);

// Frames the bytes with two random bytes and scrambles them: returns
// length + 2, or 0 when the output does not fit.
int32_t scramble_bytes(int32_t length, const void* input, void* output, int32_t output_size);
// The inverse: returns length - 2, or 0.
int32_t unscramble_bytes(int32_t length, const void* input, void* output, int32_t output_size);

// Static buffers: copy the result before the next call.
const char* get_build_info_text();
const char* get_http_date(time_t t);

// The first case-insensitive occurrence of the pattern, or null; an empty
// pattern matches nothing.
const char* stristr(const char* text, const char* pattern);
inline char* stristr(char* text, const char* pattern)
{
    return const_cast<char*>(stristr(static_cast<const char*>(text), pattern));
}

// The key of a text in the translation table: high half in the upper 32 bits.
uint64_t translate_text_key(const char* text);
// The translation of " versus ", or " versus " itself.
const char* translate_versus(bool* found = nullptr);

// The value 0..15 of a hexadecimal digit of either case; -1 for any other
// character.
inline int hex_digit_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Appends the text (with its escape runs) as UTF-8 for a query of an
// address: letters, digits and "-._~" as they are, every other byte in its
// percent form.
void url_encode(KELM_STRING* out, const char* text);
