/*
 * Turns comma-separated lines into field texts and numbers by two routes. The list route rewrites
 * quoted commas, cuts the line and appends a heap-allocated KELM_STRING per field, which the list
 * owns until delete_list_items releases it. The single-field route copies one field out of an
 * unchanged line, and parse_csv_number turns that copy into a number. It counts quoted commas as
 * separators too, so its indexes can differ from those of a split list.
 */
#include "model/historical/csv_field_list.h"

#include <cstring>

#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

void split_csv_line(PTRARRAY* list, char* line)
{
    if (!list)
        return;
    delete_list_items(list);
    if (!line)
        return;
    bool quoted = false;
    for (char* p = line; *p; ++p) {
        if (*p == '"')
            quoted = !quoted;
        else if (*p == ',' && quoted)
            *p = '/';
    }
    // Cut in one pass with a buffer of this call's own, so two lines can be
    // split alternately (or on two threads) without disturbing each other.
    char field[CSV_LINE_SIZE];
    const char* p = line;
    for (;;) {
        int32_t length = 0;
        while (*p && *p != ',') {
            // Characters past 2047 are skipped without being stored, so the next field still
            // starts at its own comma.
            if (*p != '"' && length < CSV_LINE_SIZE - 1)
                field[length++] = *p;
            ++p;
        }
        field[length] = '\0';
        list->add(new KELM_STRING(field));
        if (*p != ',')
            break;
        ++p;
    }
}

PTRARRAY* make_csv_field_list(PTRARRAY* list, char* line)
{
    if (!list)
        return nullptr;
    delete_list_items(list);
    list->grow_step = 15;
    split_csv_line(list, line);
    return list;
}

const KELM_STRING& get_csv_field(const PTRARRAY* list, int32_t index)
{
    // The result is a reference, so the empty text must outlive the call.
    static const KELM_STRING empty;
    if (!list || index < 0 || index >= list->count)
        return empty;
    const KELM_STRING* field = static_cast<const KELM_STRING*>(list->get(index));
    return field ? *field : empty;
}

void delete_list_items(PTRARRAY* list)
{
    if (!list)
        return;
    for (int32_t i = 0; i < list->count; ++i)
        delete static_cast<KELM_STRING*>(list->get(i));
    list->count = 0;
}

void free_csv_field_list(PTRARRAY* list)
{
    if (!list)
        return;
    delete_list_items(list);
    list->clear();
}

bool get_delimited_field(const char* line, int32_t index, char* out, int32_t size)
{
    if (out && size > 0)
        out[0] = '\0';
    if (!line || index < 0)
        return false;
    const char* p = line;
    for (int32_t n = 0; n < index; ++n) {
        p = std::strchr(p, ',');
        if (!p)
            return false;
        ++p;
    }
    const char* end = std::strchr(p, ',');
    if (!end)
        return false;  // the last field of a line reads as empty
    if (p < end && *p == '"')
        ++p;
    // The test against p covers a field that is a lone quote: the step above has used it up, and
    // end must not fall before p.
    if (end > p && end[-1] == '"')
        --end;
    if (out && size > 0) {
        int32_t length = static_cast<int32_t>(end - p);
        if (length > size - 1)
            length = size - 1;
        std::memcpy(out, p, static_cast<size_t>(length));
        out[length] = '\0';
    }
    return true;
}

bool parse_csv_number(const char* text, int32_t* value)
{
    if (value)
        *value = 0;
    if (!text || !text[0])
        return false;
    const char* p = text;
    bool negative = *p == '-';
    if (negative)
        ++p;
    if (!*p)
        return false;
    int64_t v = 0;
    for (; *p; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        // Growth stops once v reaches 10000000000, already past the 32-bit range, so v cannot
        // overflow while the remaining characters are still checked to be digits.
        if (v < 10000000000LL)
            v = v * 10 + (*p - '0');
    }
    if (negative)
        v = -v;
    if (v > INT32_MAX)
        v = INT32_MAX;
    if (v < INT32_MIN)
        v = INT32_MIN;
    if (value)
        *value = static_cast<int32_t>(v);
    return true;
}

int32_t get_delimited_field_int(const char* line, int32_t index)
{
    char field[64];
    int32_t value = 0;
    if (get_delimited_field(line, index, field, sizeof field))
        parse_csv_number(field, &value);
    return value;
}

int64_t leading_number(const char* text)
{
    if (!text)
        return 0;
    const char* p = text;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    // Eighteen digits fit; a longer run of digits stays at the bound.
    constexpr int64_t BOUND = 999999999999999999LL;
    // Text after the digits is ignored, so 12abc gives 12 where parse_csv_number refuses it.
    int64_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        value = value > BOUND / 10 ? BOUND : value * 10 + (*p - '0');
    return negative ? -value : value;
}
