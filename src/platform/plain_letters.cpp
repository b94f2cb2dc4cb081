/*
 * Maps Latin-1 bytes to plain ASCII texts and builds a bounded text conversion and a collating
 * comparison on that mapping. Both go through get_plain_letters for accented characters, so
 * converted and compared texts follow the same table. The conversion takes its input from the
 * shared work buffer, which callers must fill first, while the comparison works on its arguments
 * alone.
 */
#include "platform/plain_letters.h"

#include <cctype>
#include <cstring>

KELM_STRING shared_text_work_buffer;

namespace {

// Plain texts of 0xC0 to 0xFF; null entries are "?".
const char* const latin1_plain[64] = {
    "A", "A", "A", "A", "A", "A", "AE", "C",    // C0-C7
    "E", "E", "E", "E", "I", "I", "I", "I",     // C8-CF
    "D", "N", "O", "O", "O", "O", "O", nullptr,  // D0-D7
    "O", "U", "U", "U", "U", "YSS", nullptr, nullptr,  // D8-DF
    "a", "a", "a", "a", "a", "a", "ae", "c",    // E0-E7
    "e", "e", "e", "e", "i", "i", "i", "i",     // E8-EF
    "d", "n", "o", "o", "o", "o", "o", nullptr,  // F0-F7
    "o", "u", "u", "u", "u", "y", "p", nullptr,  // F8-FF
};

// The terminator takes part in the comparison, so a shorter text sorts before its extension: "A"
// against "AE" compares 0 with 'E' and gives -1.
int compare_plain(const char* a, const char* b, bool ignore_case)
{
    for (;; ++a, ++b) {
        // Without the unsigned cast a high byte could be negative, which std::tolower does not
        // accept.
        int ca = static_cast<unsigned char>(*a);
        int cb = static_cast<unsigned char>(*b);
        if (ignore_case) {
            ca = std::tolower(ca);
            cb = std::tolower(cb);
        }
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

}  // namespace

const char* get_plain_letters(char* buffer, uint8_t c)
{
    // Shared by all calls without a buffer: the next such call overwrites the previous result.
    static char own_buffer[2];
    if (c < 0x80) {
        char* target = buffer ? buffer : own_buffer;
        target[0] = static_cast<char>(c);
        target[1] = '\0';
        return target;
    }
    // The range check comes first because the table starts at 0xC0; 0xE9 reads entry 41, "e".
    if (c >= 0xC0 && latin1_plain[c - 0xC0])
        return latin1_plain[c - 0xC0];
    return "?";
}

void plain_letters_of_work_text(char* buffer)
{
    if (buffer == nullptr || shared_text_work_buffer.text == nullptr)
        return;
    // Set after the null checks, so a missing work text leaves the buffer as it was, while an
    // empty one gives an empty result.
    buffer[0] = '\0';
    size_t length = 0;
    char one[2];
    for (const char* p = shared_text_work_buffer.text; *p; ++p) {
        // The longest plain text is three letters: 1021 + 3 + 1 fits 1024.
        if (length >= 1021)
            break;
        const char* plain = get_plain_letters(one, static_cast<uint8_t>(*p));
        size_t n = std::strlen(plain);
        // Copying n + 1 bytes brings the terminator along, so the buffer is a complete text after
        // every step.
        std::memcpy(buffer + length, plain, n + 1);
        length += n;
    }
}

int compare_texts_collated(const char* first, const char* second, bool ignore_case)
{
    // Null and empty count as the same text and sort before everything else.
    bool first_empty = first == nullptr || first[0] == '\0';
    bool second_empty = second == nullptr || second[0] == '\0';
    if (first_empty || second_empty)
        return first_empty == second_empty ? 0 : (first_empty ? -1 : 1);
    // Equal bytes are equal plain letters: skip the common start at once.
    while (*first == *second && *first != '\0') {
        ++first;
        ++second;
    }
    // Two buffers, because both plain texts must exist at the same time for the comparison.
    char plain_a[2];
    char plain_b[2];
    for (;; ++first, ++second) {
        if (*first == '\0')
            return *second ? -1 : 0;
        if (*second == '\0')
            return 1;
        // Two plain characters compare as themselves: the lists sort names
        // by the thousand, so this common case goes without the tables.
        unsigned char ca = static_cast<unsigned char>(*first);
        unsigned char cb = static_cast<unsigned char>(*second);
        if (ca < 0x80 && cb < 0x80) {
            if (ignore_case) {
                // Only A to Z are folded, independent of the locale.
                ca = ca >= 'A' && ca <= 'Z' ? static_cast<unsigned char>(ca + 32) : ca;
                cb = cb >= 'A' && cb <= 'Z' ? static_cast<unsigned char>(cb + 32) : cb;
            }
            if (ca != cb)
                return ca < cb ? -1 : 1;
            continue;
        }
        // Each character is compared as a unit: 0xC6 against the "A" of "AE" compares "AE" with
        // "A" and gives 1, although both texts would convert to "AE".
        int result = compare_plain(get_plain_letters(plain_a, static_cast<uint8_t>(*first)),
                                   get_plain_letters(plain_b, static_cast<uint8_t>(*second)),
                                   ignore_case);
        if (result != 0)
            return result;
    }
}
