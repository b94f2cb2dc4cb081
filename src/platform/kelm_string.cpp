/*
 * Keeps a growing, owned text buffer and the searching, editing, escaping and storing built on it.
 * Methods that lengthen the text measure the result first, call reserve for the room and only then
 * move bytes, so pointers into the text may be stale afterwards. text may be null, which counts as
 * empty for length and searching but not for equals. set, append, insert_text and replace_next
 * also accept a source inside the own buffer. The free functions at the end join strings and
 * collect lines on top of the same buffer handling.
 */
#include "platform/kelm_string.h"

#include <cctype>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "platform/encoders.h"
#include "platform/growing_text.h"
#include "platform/sys/window.h"

int32_t default_string_minimum = 50;
bool latin1_case_mapping = false;

namespace {

int32_t text_length(const char* text)
{
    if (!text)
        return 0;
    size_t n = std::strlen(text);
    // Capped one below INT32_MAX so that adding the terminator cannot overflow an int32_t.
    return n > INT32_MAX - 1 ? INT32_MAX - 1 : static_cast<int32_t>(n);
}

// The Latin-1 letters sit 0x20 apart like the ASCII ones; the multiplication
// and division signs share their rows without being letters, and the two
// lower-case letters without an upper-case form in Latin-1 (sharp s, y with
// diaeresis) have no partner there.
unsigned char upper_byte(unsigned char c)
{
    if (c < 0x80)
        return static_cast<unsigned char>(std::toupper(c));
    if (latin1_case_mapping && c >= 0xE0 && c != 0xF7 && c != 0xFF)
        return static_cast<unsigned char>(c - 0x20);
    return c;
}

unsigned char lower_byte(unsigned char c)
{
    if (c < 0x80)
        return static_cast<unsigned char>(std::tolower(c));
    if (latin1_case_mapping && c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 0x20);
    return c;
}

// White space as the C library sees it, but never a byte of 0x80 or more.
bool is_space_byte(unsigned char c) { return c < 0x80 && std::isspace(c); }

// Both pointers must have n readable bytes. The high bytes are compared as they are, whatever
// latin1_case_mapping says, so 0xE9 and 0xC9 differ here.
bool same_ignoring_ascii_case(const char* a, const char* b, int32_t n)
{
    for (int32_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x < 0x80)
            x = static_cast<unsigned char>(std::tolower(x));
        if (y < 0x80)
            y = static_cast<unsigned char>(std::tolower(y));
        if (x != y)
            return false;
    }
    return true;
}

int sign_of(int value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

const char* html_entity(char c)
{
    switch (c) {
    case '"': return "&quot;";
    case '\'': return "&#39;";
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '%': return "&#37;";
    default: return nullptr;
    }
}

}  // namespace

KELM_STRING::KELM_STRING() : minimum_size(default_string_minimum) {}

// A negative minimum picks the default. Zero is a real choice: the buffer then grows only to what
// is asked for, and empty() gives it back.
KELM_STRING::KELM_STRING(const char* source, int32_t minimum)
    : minimum_size(minimum < 0 ? default_string_minimum : minimum)
{
    set(source);
}

KELM_STRING::KELM_STRING(const KELM_STRING& other, int32_t minimum)
    : DATA_DEVICE_CLIENT(), minimum_size(minimum < 0 ? default_string_minimum : minimum)
{
    set(other.text);
}

KELM_STRING& KELM_STRING::operator=(const KELM_STRING& other)
{
    set(other.text);
    return *this;
}

KELM_STRING::~KELM_STRING() { std::free(text); }

// n counts the terminator. The buffer only grows, and to no less than minimum_size: with a minimum
// of 50, asking for 6 gives 50 bytes and asking for 60 gives 60. On failure realloc leaves the old
// block alone, so text and capacity still match.
bool KELM_STRING::reserve(int32_t n)
{
    int32_t need = n > minimum_size ? n : minimum_size;
    if (capacity >= need)
        return true;
    char* grown = static_cast<char*>(std::realloc(text, static_cast<size_t>(need)));
    if (!grown)
        return false;
    if (!text)
        grown[0] = 0;
    text = grown;
    capacity = need;
    return true;
}

void KELM_STRING::set(const char* source)
{
    int32_t n = text_length(source);
    if (source && source != text) {
        // A source inside the own buffer would move with a reallocation.
        bool inside = text && source > text && source < text + capacity;
        if (inside) {
            // A tail of the own text is no longer than the text itself, so it fits without
            // reserve; memmove because the two ranges may overlap.
            std::memmove(text, source, static_cast<size_t>(n) + 1);
            return;
        }
        if (reserve(n + 1)) {
            std::memcpy(text, source, static_cast<size_t>(n) + 1);
            return;
        }
    } else if (source) {
        return;  // already the text
    }
    empty();
}

// With minimum 0 the text becomes null, otherwise the buffer is kept for the next text and only
// its first byte is cleared.
void KELM_STRING::empty()
{
    if (minimum_size == 0)
        free_buffer();
    else if (text)
        text[0] = 0;
}

void KELM_STRING::free_buffer()
{
    // Most cleared records never held a text: no call to free for them.
    if (text) {
        std::free(text);
        text = nullptr;
    }
    // Capacity must fall with the pointer, or reserve would report room in a buffer that is gone.
    capacity = 0;
}

bool KELM_STRING::is_empty() const { return !text || !text[0]; }

int32_t KELM_STRING::length() const { return text_length(text); }

void KELM_STRING::set_short(int16_t value)
{
    if (reserve(30))
        std::snprintf(text, static_cast<size_t>(capacity), "%hd", value);
}

void KELM_STRING::set_int(int32_t value)
{
    if (reserve(30))
        std::snprintf(text, static_cast<size_t>(capacity), "%d", value);
}

void KELM_STRING::set_char(char character, KELM_STRING* string)
{
    if (!string)
        return;
    const char one[2] = {character, '\0'};
    string->set(one);
}

void KELM_STRING::append(const char* source)
{
    if (!text) {
        set(source);
        return;
    }
    if (!source)
        return;
    int32_t old_length = length();
    int32_t added = text_length(source);
    if (added > INT32_MAX - 1 - old_length)
        return;
    // Appending (part of) the own text: remember where it sits.
    bool inside = source >= text && source < text + capacity;
    std::ptrdiff_t offset = source - text;
    if (!reserve(old_length + added + 1))
        return;
    if (inside)
        source = text + offset;
    // The length was measured before this copy, since appending the own text overwrites its old
    // terminator first: ab onto itself copies two bytes to index 2, and the text is then ended at
    // index 4.
    std::memmove(text + old_length, source, static_cast<size_t>(added));
    text[old_length + added] = 0;
}

void KELM_STRING::append_int(int32_t value)
{
    static char number[16];
    std::snprintf(number, sizeof number, "%d", value);
    append(number);
}

void KELM_STRING::insert(const KELM_STRING& other, int32_t position)
{
    insert_text(other.text, position);
}

// Positions run from 0 to the length, where the length itself means appending. A place outside
// that range changes nothing, but an empty string takes the source whatever the position.
void KELM_STRING::insert_text(const char* source, int32_t position)
{
    if (!source || !source[0])
        return;
    if (is_empty()) {
        set(source);
        return;
    }
    int32_t old_length = length();
    if (position < 0 || position > old_length)
        return;
    int32_t added = text_length(source);
    if (added > INT32_MAX - 1 - old_length)
        return;
    if (source >= text && source < text + capacity) {
        // Opening the gap would shift the source, so a separate copy is inserted instead. The copy
        // lies outside the buffer, so the call goes only one level deeper.
        KELM_STRING copy(source, 0);
        if (copy.text)
            insert_text(copy.text, position);
        return;
    }
    if (!reserve(old_length + added + 1))
        return;
    std::memmove(text + position + added, text + position,
                 static_cast<size_t>(old_length - position) + 1);
    std::memcpy(text + position, source, static_cast<size_t>(added));
}

// Both ends are included and -1 means the last character. On an empty string the last index is
// again -1, so no from can pass the check and the call returns false before text is touched.
bool KELM_STRING::remove_range(int32_t from, int32_t to)
{
    int32_t n = length();
    if (to == -1)
        to = n - 1;
    if (from < 0 || from > to || to >= n)
        return false;
    // n - to bytes are the tail and its terminator: removing 1 to 2 from abcdef moves the 4 bytes
    // of def and zero to index 1, which leaves adef.
    std::memmove(text + from, text + to + 1, static_cast<size_t>(n - to));
    return true;
}

KELM_STRING KELM_STRING::mid(int32_t from, int32_t to) const
{
    KELM_STRING part;
    int32_t n = length();
    if (to == -1)
        to = n - 1;
    if (from < 0 || from >= n || from > to || to >= n)
        return part;
    int32_t size = to - from + 1;
    if (part.reserve(size + 1)) {
        std::memcpy(part.text, text + from, static_cast<size_t>(size));
        part.text[size] = 0;
    }
    return part;
}

// Replaces the first match at or after *position and moves *position behind the inserted text, so
// a calling loop does not search its own output. In a.b.c, replacing the dot by -- from 0 gives
// a--b.c and position 3. A null or empty replacement deletes the match.
bool KELM_STRING::replace_next(const char* find_text, const char* replacement, int32_t* position)
{
    if (!find_text || !find_text[0] || is_empty() || !position)
        return false;
    int32_t n = length();
    if (*position < 0 || *position >= n)
        return false;
    const char* hit = std::strstr(text + *position, find_text);
    if (!hit)
        return false;
    int32_t at = static_cast<int32_t>(hit - text);
    int32_t removed = text_length(find_text);
    int32_t added = text_length(replacement);
    if (added > 0 && replacement >= text && replacement < text + capacity) {
        KELM_STRING copy(replacement, 0);
        if (!copy.text)
            return false;
        return replace_next(find_text, copy.text, position);
    }
    // Only a longer replacement needs room. From here on the place is kept as the index at,
    // because reserve may move the buffer and leave hit pointing into the old one.
    if (added > removed && (added - removed > INT32_MAX - 1 - n || !reserve(n - removed + added + 1)))
        return false;
    std::memmove(text + at + added, text + at + removed, static_cast<size_t>(n - at - removed) + 1);
    if (added > 0)
        std::memcpy(text + at, replacement, static_cast<size_t>(added));
    *position = at + added;
    return true;
}

char* KELM_STRING::char_at(int32_t index)
{
    // A caller may write through the result; the stand-in byte is made 0
    // again on every call.
    static char nothing;
    // The terminator's own index counts as outside too, so a write through the result cannot
    // lengthen the text.
    if (index < 0 || index >= length()) {
        nothing = 0;
        return &nothing;
    }
    return text + index;
}

int32_t KELM_STRING::find(const char* pattern, int32_t from, bool case_sensitive) const
{
    int32_t n = length();
    int32_t k = text_length(pattern);
    if (n == 0 || k == 0 || from < 0 || from >= n)
        return -1;
    // The narration searches every line it makes: the library's search
    // instead of a compare at every place.
    if (case_sensitive) {
        const char* at = std::strstr(text + from, pattern);
        return at ? static_cast<int32_t>(at - text) : -1;
    }
    for (int32_t i = from; i + k <= n; ++i)
        if (same_ignoring_ascii_case(text + i, pattern, k))
            return i;
    return -1;
}

int32_t KELM_STRING::find_last(const char* pattern) const
{
    int32_t n = length();
    int32_t k = text_length(pattern);
    if (n == 0 || k == 0)
        return -1;
    for (int32_t i = n - k; i >= 0; --i)
        if (std::memcmp(text + i, pattern, static_cast<size_t>(k)) == 0)
            return i;
    return -1;
}

bool KELM_STRING::equals_string(const KELM_STRING& other) const { return equals(other.text); }

// Null equals only null; a null text and an empty one differ here although is_empty() treats them
// alike.
bool KELM_STRING::equals(const char* other) const
{
    if (!text || !other)
        return !text && !other;
    return std::strcmp(text, other) == 0;
}

bool KELM_STRING::differs(const char* other) const { return !equals(other); }

int KELM_STRING::compare(const char* other, bool ignore_case) const
{
    if (!text || !other)
        return (text ? 1 : 0) - (other ? 1 : 0);
    return sign_of(ignore_case ? strcasecmp(text, other) : std::strcmp(text, other));
}

int KELM_STRING::compare_string(const KELM_STRING& other, bool ignore_case) const
{
    return compare(other.text, ignore_case);
}

void KELM_STRING::to_upper()
{
    for (char* p = text; p && *p; ++p)
        *p = static_cast<char>(upper_byte(static_cast<unsigned char>(*p)));
}

void KELM_STRING::to_lower()
{
    for (char* p = text; p && *p; ++p)
        *p = static_cast<char>(lower_byte(static_cast<unsigned char>(*p)));
}

// Only the first letter of the text and those right after white space or a hyphen are raised; the
// others keep their case, so new-york mAP becomes New-York MAP.
void KELM_STRING::capitalize_words()
{
    bool word_start = true;
    for (char* p = text; p && *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (word_start)
            *p = static_cast<char>(upper_byte(c));
        word_start = is_space_byte(c) || c == '-';
    }
}

void KELM_STRING::trim_right()
{
    int32_t n = length();
    while (n > 0 && is_space_byte(static_cast<unsigned char>(text[n - 1])))
        --n;
    if (text)
        text[n] = 0;
}

void KELM_STRING::trim_left()
{
    int32_t n = length();
    int32_t start = 0;
    while (start < n && is_space_byte(static_cast<unsigned char>(text[start])))
        ++start;
    if (start > 0)
        std::memmove(text, text + start, static_cast<size_t>(n - start) + 1);
}

void KELM_STRING::trim()
{
    trim_right();
    trim_left();
}

// Measures first, then writes into a new block, so a failure leaves the old text whole. a<b needs
// 1 + 4 + 1 bytes and the terminator, 7 in all. Running it twice escapes the & of the first run
// again.
void KELM_STRING::escape_html()
{
    if (!text)
        return;
    int64_t needed = 1;
    bool special = false;
    for (const char* p = text; *p; ++p) {
        const char* entity = html_entity(*p);
        special = special || entity;
        needed += entity ? static_cast<int64_t>(std::strlen(entity)) : 1;
    }
    if (!special)
        return;
    if (needed > INT32_MAX)
        return;
    int32_t size = static_cast<int32_t>(needed) > minimum_size ? static_cast<int32_t>(needed) : minimum_size;
    char* rebuilt = static_cast<char*>(std::malloc(static_cast<size_t>(size)));
    if (!rebuilt)
        return;
    char* out = rebuilt;
    for (const char* p = text; *p; ++p) {
        const char* entity = html_entity(*p);
        if (entity) {
            size_t k = std::strlen(entity);
            std::memcpy(out, entity, k);
            out += k;
        } else {
            *out++ = *p;
        }
    }
    *out = 0;
    std::free(text);
    text = rebuilt;
    capacity = size;
}

void KELM_STRING::scramble_to_base64()
{
    int32_t n = length();
    if (n > INT32_MAX / 2)
        return;
    int32_t scrambled_size = n + 2;
    char* scrambled = static_cast<char*>(std::malloc(static_cast<size_t>(scrambled_size)));
    if (!scrambled)
        return;
    scramble_bytes(n, text, scrambled, scrambled_size);
    // The call without an output only measures. The second call may overwrite text because the
    // scrambled bytes lie in a block of their own.
    int32_t encoded = base64_encode(scrambled, nullptr, scrambled_size, 0);
    if (reserve(encoded + 1))
        base64_encode(scrambled, text, scrambled_size, capacity);
    std::free(scrambled);
}

void KELM_STRING::unscramble_from_base64()
{
    int32_t needed = base64_decode(text, nullptr, 0);
    if (needed < 2)
        return;
    char* decoded = static_cast<char*>(std::malloc(static_cast<size_t>(needed)));
    if (!decoded)
        return;
    int32_t got = base64_decode(text, decoded, needed);
    if (got == 2) {
        // The scrambled form of the empty text is the two frame bytes alone.
        empty();
    } else if (got > 2 && reserve(got - 2 + 1)) {
        int32_t n = unscramble_bytes(got, decoded, text, capacity);
        text[n] = 0;
    }
    std::free(decoded);
}

// Bad arguments leave the text alone, but a failed allocation releases it. bytes must lie outside
// the own buffer, which reserve may move and the encoder then overwrites.
void KELM_STRING::set_base64(const void* bytes, int32_t n)
{
    if (!bytes || n <= 0 || n > INT32_MAX / 2)
        return;
    int32_t encoded = base64_encode(bytes, nullptr, n, 0);
    if (!reserve(encoded + 1)) {
        free_buffer();
        return;
    }
    base64_encode(bytes, text, n, capacity);
}

void KELM_STRING::paste_from_clipboard()
{
    // Pasted texts go into edit fields; longer clipboard texts are cut.
    const int32_t size = 65536;
    char* pasted = static_cast<char*>(std::malloc(size));
    if (!pasted)
        return;
    if (get_clipboard_text(size, pasted) && pasted[0])
        set(pasted);
    std::free(pasted);
}

// Writes the length and then the bytes without a terminator. Null and empty both become length 0,
// so the difference is lost on reading.
bool KELM_STRING::put_to_data_device(DATA_DEVICE* device)
{
    int32_t n = length();
    if (!write_ulong(device, static_cast<uint32_t>(n)))
        return false;
    return n == 0 || device->write(text, n) == n;
}

bool KELM_STRING::get_from_data_device(DATA_DEVICE* device)
{
    // The old text goes first, so every failure below leaves an empty string.
    empty();
    int32_t n = 0;
    if (!read_long(device, &n))
        return false;
    if (n == 0)
        return true;
    // A damaged length must not make the string allocate beyond the data.
    // Every failure leaves the device's error flag set, as a failed
    // primitive does, so the records around the text stop at once.
    if (n < 0 || n > device->remaining() || n == INT32_MAX || !reserve(n + 1)) {
        device->error = 1;
        return false;
    }
    // A read that returns fewer bytes than n, but at least one, still counts; the zeros then end
    // the text after what arrived.
    std::memset(text, 0, static_cast<size_t>(n) + 1);
    if (device->read(text, n) < 1) {
        // A text whose bytes are missing is a damaged file, not an empty text.
        empty();
        device->error = 1;
        return false;
    }
    text[n] = 0;
    return true;
}

namespace {

KELM_STRING concatenate(const char* a, const char* b)
{
    static KELM_STRING scratch;
    // With a nonzero minimum this gives scratch a buffer, so joining two null texts yields an
    // empty text, not null.
    scratch.reserve(1);
    scratch.set(a);
    scratch.append(b);
    return KELM_STRING(scratch);
}

}  // namespace

KELM_STRING operator+(const KELM_STRING& a, const KELM_STRING& b) { return concatenate(a.text, b.text); }

KELM_STRING operator+(const KELM_STRING& a, const char* b) { return concatenate(a.text, b); }

KELM_STRING operator+(const char* a, const KELM_STRING& b)
{
    KELM_STRING joined(a);
    joined.append(b.text);
    return joined;
}

void append_growing_line(KELM_STRING& accumulator, const char* line)
{
    append_growing_line(accumulator, line, line ? std::strlen(line) : 0);
}

// Adds length bytes and a newline; line needs no terminator but must not point into the
// accumulator, whose buffer may move. A null line adds just the newline.
void append_growing_line(KELM_STRING& accumulator, const char* line, size_t length)
{
    const int64_t used = accumulator.length();
    // Past INT32_MAX the line never fits: cut there, it is refused below.
    const int64_t added = line ? int64_t(length < size_t(INT32_MAX) ? length : size_t(INT32_MAX)) : 0;
    const int64_t need = used + added + 2;
    if (need > INT32_MAX)
        return;
    if (accumulator.capacity < need) {
        // Doubling keeps the number of reallocations low when many lines are added: with capacity
        // 50, used 45 and a line of 10, need is 57 and the buffer goes to 100.
        const int64_t doubled = int64_t(accumulator.capacity) * 2 < INT32_MAX ? int64_t(accumulator.capacity) * 2 : INT32_MAX;
        if (!accumulator.reserve(int32_t(need > doubled ? need : doubled)))
            return;
    }
    if (added > 0)
        std::memcpy(accumulator.text + used, line, size_t(added));
    accumulator.text[used + added] = '\n';
    accumulator.text[used + added + 1] = 0;
}

KELM_STRING make_int_string(int32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return KELM_STRING(text);
}
