/*
 * Turns bytes and text into other forms: base64, a two-byte framed scramble, a build notice, an
 * HTTP date, table keys and percent-escaped queries. Most functions stand alone and report failure
 * through the return value. The codecs check the room in the output before they write, so a caller
 * can ask base64 for a size first. The translation part works as a chain: translate_text_key
 * digests a text, and a binary search over the sorted table compares that digest. Functions that
 * return text from a static buffer overwrite it on the next call.
 */
#include "platform/encoders.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/build_stamp.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"
#include "platform/random.h"
#include "platform/sys/speech.h"

// Can be pointed at another text at run time; get_build_info_text reads it on each call and takes
// null as an empty name.
const char* application_name = "Duvanelle Baseball";

namespace {

const char BASE64_ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of a base64 character, or -1.
int base64_value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    // '=' ends here too, so base64_decode must look for padding before it asks for a value.
    return -1;
}

}  // namespace

int32_t base64_encode(const void* data, char* output, int32_t length, int32_t buffer_size)
{
    if (length < 0)
        length = 0;
    // Each started group of three bytes costs four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    // The terminator is not counted in the result, hence the + 1 in the check below.
    int32_t encoded = static_cast<int32_t>((static_cast<int64_t>(length) + 2) / 3 * 4);
    if (!output || buffer_size < encoded + 1)
        return encoded;
    const uint8_t* in = static_cast<const uint8_t*>(data);
    char* out = output;
    for (int32_t i = 0; i < length; i += 3) {
        int32_t left = length - i;
        // Up to three bytes are packed into 24 bits and read back as four 6-bit indexes. "ab"
        // packs to 0x616200, which gives 24, 22 and 8, so "YWI", and the absent third byte becomes
        // '='.
        uint32_t group = static_cast<uint32_t>(in[i]) << 16;
        if (left > 1)
            group |= static_cast<uint32_t>(in[i + 1]) << 8;
        if (left > 2)
            group |= in[i + 2];
        *out++ = BASE64_ALPHABET[(group >> 18) & 63];
        *out++ = BASE64_ALPHABET[(group >> 12) & 63];
        *out++ = left > 1 ? BASE64_ALPHABET[(group >> 6) & 63] : '=';
        *out++ = left > 2 ? BASE64_ALPHABET[group & 63] : '=';
    }
    *out = 0;
    return encoded;
}

int32_t base64_decode(const char* text, void* output, int32_t buffer_size)
{
    if (!text)
        return -1;
    size_t text_length = std::strlen(text);
    if (text_length % 4 != 0 || text_length > INT32_MAX)
        return -1;
    int32_t length = static_cast<int32_t>(text_length);
    if (length == 0)
        return 0;
    // The size comes from the length and the final padding alone. A size query with a null buffer
    // therefore does not notice bad characters; only a real decode returns -1 for them.
    int32_t result = length / 4 * 3;
    if (text[length - 1] == '=') {
        --result;
        if (text[length - 2] == '=')
            --result;
    }
    if (!output || buffer_size < result)
        return result;

    // Returns what was decoded: a text that stops early (a line break, a
    // padded group before the end) gives fewer bytes than its length
    // promises, and the bytes not written must not count.
    uint8_t* out = static_cast<uint8_t*>(output);
    int32_t written = 0;
    for (int32_t i = 0; i < length; i += 4) {
        int v[4];
        int chars = 4;
        for (int k = 0; k < 4; ++k) {
            char c = text[i + k];
            // Padding counts only in the third or fourth place. An '=' earlier goes to
            // base64_value and fails the whole text, and by then earlier groups may already be in
            // the output.
            if (k >= 2 && c == '=') {
                chars = k;
                break;
            }
            v[k] = base64_value(c);
            if (v[k] < 0)
                return -1;
        }
        uint32_t group = static_cast<uint32_t>(v[0]) << 18 | static_cast<uint32_t>(v[1]) << 12;
        if (chars > 2)
            group |= static_cast<uint32_t>(v[2]) << 6;
        if (chars > 3)
            group |= static_cast<uint32_t>(v[3]);
        const uint8_t bytes[3] = {static_cast<uint8_t>(group >> 16), static_cast<uint8_t>(group >> 8),
                                  static_cast<uint8_t>(group)};
        // A group of n characters carries n - 1 bytes: "YQ==" has two, so one byte is stored.
        for (int k = 0; k < chars - 1 && written < result; ++k)
            out[written++] = bytes[k];
        // Only a carriage return right after a complete group ends the text quietly. A lone line
        // feed is read as part of the next group and gives -1.
        if (chars < 4 || i + 4 >= length || text[i + 4] == '\r')
            break;
    }
    return written;
}

int32_t scramble_bytes(int32_t length, const void* input, void* output, int32_t output_size)
{
    if (length < 0 || (length > 0 && !input) || !output || length > INT32_MAX - 2 || output_size < length + 2)
        return 0;
    const uint8_t* in = static_cast<const uint8_t*>(input);
    uint8_t* out = static_cast<uint8_t*>(output);
    // Both frame bytes are stored in the output, a first and b last, so unscramble_bytes needs no
    // key from outside.
    uint8_t a = static_cast<uint8_t>(random_in_range(256, &global_random_state, 0));
    uint8_t b = static_cast<uint8_t>(random_in_range(256, &global_random_state, 0));
    uint8_t sum = 0;
    for (int32_t i = 0; i < length; ++i) {
        uint8_t x = in[i];
        // Each byte is mixed with the low byte of a * i, the inverted sum of the plain bytes
        // before it, and b. With a = 0x13 and b = 0xA7, "AB" becomes 13 19 48 A7. Output runs one
        // place ahead of input, so the two buffers must not overlap.
        out[i + 1] = static_cast<uint8_t>(static_cast<uint8_t>(a * i) ^ static_cast<uint8_t>(~sum) ^ x ^ b);
        sum = static_cast<uint8_t>(sum + x);
    }
    out[0] = a;
    out[length + 1] = b;
    return length + 2;
}

int32_t unscramble_bytes(int32_t length, const void* input, void* output, int32_t output_size)
{
    if (length < 2 || !input || !output || output_size < length - 2)
        return 0;
    const uint8_t* in = static_cast<const uint8_t*>(input);
    uint8_t* out = static_cast<uint8_t*>(output);
    // A result of 0 can mean refused arguments or a bare frame of length 2 with nothing inside.
    uint8_t a = in[0];
    uint8_t b = in[length - 1];
    uint8_t sum = 0;
    for (int32_t i = 0; i < length - 2; ++i) {
        // XOR with the same three values undoes the scramble. The sum must be built from the
        // recovered byte, not the scrambled one, to stay in step with scramble_bytes.
        uint8_t x = static_cast<uint8_t>(static_cast<uint8_t>(a * i) ^ in[i + 1] ^ static_cast<uint8_t>(~sum) ^ b);
        out[i] = x;
        sum = static_cast<uint8_t>(sum + x);
    }
    return length - 2;
}

const char* get_build_info_text()
{
    static char info[2048];
    std::snprintf(info, sizeof info,
                  "%s\nBuilt on %s at %s\n\nThis program was developed "
                  "using the K.E.L.M. Development Libraries.\n\n"
                  "Window, input and sound through SDL2; compression through zlib; "
                  "pictures through libpng and libjpeg.",
                  application_name ? application_name : "", BUILD_DATE, BUILD_TIME);
    return info;
}

const char* get_http_date(time_t t)
{
    // Fixed English names keep the date independent of the process locale, which strftime would
    // follow.
    static const char* const WEEKDAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static char date[64];
    struct tm utc;
    // A time whose year does not fit struct tm makes the conversion fail, and the caller gets an
    // empty string.
    if (!gmtime_r(&t, &utc)) {
        date[0] = 0;
        return date;
    }
    std::snprintf(date, sizeof date, "%s, %02d %s %04d %02d:%02d:%02d GMT", WEEKDAYS[utc.tm_wday % 7],
                  utc.tm_mday, MONTHS[utc.tm_mon % 12], utc.tm_year + 1900, utc.tm_hour, utc.tm_min,
                  utc.tm_sec);
    return date;
}

const char* stristr(const char* text, const char* pattern)
{
    if (!text || !pattern || !pattern[0])
        return nullptr;
    for (const char* start = text; *start; ++start) {
        const char* t = start;
        const char* p = pattern;
        // The unsigned char casts are needed because toupper is undefined for negative values
        // other than EOF. In "aaab" the pattern "aab" fails at the first start on its third
        // character and matches from the second.
        while (*t && *p &&
               std::toupper(static_cast<unsigned char>(*t)) == std::toupper(static_cast<unsigned char>(*p))) {
            ++t;
            ++p;
        }
        if (!*p)
            return start;
        // The text ran out before the pattern did, so every later start, being shorter still,
        // would fail as well.
        if (!*t)
            return nullptr;
    }
    return nullptr;
}

uint64_t translate_text_key(const char* text)
{
    if (!text || !text[0])
        return 0;
    uint16_t weighted = 0;
    uint16_t odd = 0;
    uint8_t separators = 0;
    int32_t length = 0;
    for (const char* p = text; *p; ++p, ++length) {
        int c = static_cast<signed char>(*p);
        // Positions count from 1, so swapping two different letters normally changes the sum. The
        // sums wrap at 16 bits.
        weighted = static_cast<uint16_t>(weighted + (length + 1) * c);
        if (length % 2 == 1)
            odd = static_cast<uint16_t>(odd + c);
        unsigned char u = static_cast<unsigned char>(*p);
        if (std::isblank(u) || std::ispunct(u))
            ++separators;
    }
    uint32_t first = static_cast<uint8_t>(text[0]);
    uint32_t last = static_cast<uint8_t>(text[length - 1]);
    // From the top: 8 bits of separator count, 8 of length, 16 of weighted sum. For "ab" that is
    // 0, 2 and 97 + 2 * 98 = 0x125, so 0x00020125. Lengths 256 apart share the same length byte.
    uint32_t low = static_cast<uint32_t>(separators) << 24 | (static_cast<uint32_t>(length) & 0xFFu) << 16 | weighted;
    uint32_t high = last << 24 | first << 16 | odd;
    return static_cast<uint64_t>(high) << 32 | low;
}

namespace {

struct TRANSLATION_ENTRY {
    uint32_t key_low;
    uint32_t key_high;
    KELM_STRING text;
};

// The entry must be deleted through its real type, or the destructor of its text would not run.
void delete_translation(void* entry) { delete static_cast<TRANSLATION_ENTRY*>(entry); }

// Sorted by key; nothing in this program adds entries, so lookups give the
// text back unchanged.
struct TRANSLATION_TABLE {
    PTRARRAY entries;
    TRANSLATION_TABLE() { entries.delete_callback = delete_translation; }
} translation_table;

// Orders by the high half, then the low half, both unsigned. Entries have to be sorted in this
// same order for the binary search to find them.
int compare_translation_key(const void* key, const void* item, void*)
{
    uint64_t k = *static_cast<const uint64_t*>(key);
    const TRANSLATION_ENTRY* entry = static_cast<const TRANSLATION_ENTRY*>(item);
    uint32_t high = static_cast<uint32_t>(k >> 32);
    uint32_t low = static_cast<uint32_t>(k);
    if (high != entry->key_high)
        return high < entry->key_high ? -1 : 1;
    if (low != entry->key_low)
        return low < entry->key_low ? -1 : 1;
    return 0;
}

}  // namespace

const char* translate_versus(bool* found)
{
    static const char VERSUS[] = " versus ";
    uint64_t key = translate_text_key(VERSUS);
    int32_t index = translation_table.entries.binary_search(&key, compare_translation_key);
    if (index < 0)
        return VERSUS;
    // Written only on a hit, so the caller has to set it to false beforehand.
    if (found)
        *found = true;
    return static_cast<TRANSLATION_ENTRY*>(translation_table.entries.get(index))->text.c_str();
}

void url_encode(KELM_STRING* out, const char* text)
{
    if (text == nullptr)
        return;
    KELM_STRING utf8;
    escaped_text_to_utf8(text, &utf8);
    std::string encoded;
    // Three characters per byte is the worst case, when every byte needs its percent form.
    encoded.reserve(size_t(utf8.length()) * 3);
    static const char hex[] = "0123456789ABCDEF";
    for (const char* c = utf8.c_str(); *c != '\0'; ++c) {
        const uint8_t byte = uint8_t(*c);
        const bool plain = (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (plain) {
            encoded.push_back(char(byte));
        } else {
            // A space becomes "%20", not '+', and a UTF-8 letter of two bytes becomes two escapes,
            // such as "%C3%A9".
            encoded.push_back('%');
            encoded.push_back(hex[byte >> 4]);
            encoded.push_back(hex[byte & 0x0F]);
        }
    }
    out->append(encoded.c_str());
}
