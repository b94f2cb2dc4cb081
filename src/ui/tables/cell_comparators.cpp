/*
 * Turns the texts of table cells into sortable keys and compares two rows by them. A caller gets
 * the function for its sort kind from get_cell_comparator and hands it to the sorter, which calls
 * it with two HTML_SORT_ROW pointers and a flag. The numeric comparator needs the number field
 * filled beforehand, while the others read the text anew on each call. Order is worked out
 * ascending first and directed then reverses it, so a 0 stays 0 in both directions.
 */
#include "ui/tables/cell_comparators.h"

#include <algorithm>
#include <cfloat>
#include <cstring>

#include "platform/list_order.h"
#include "platform/plain_letters.h"

namespace {

const HTML_SORT_ROW* as_row(const void* item) { return static_cast<const HTML_SORT_ROW*>(item); }

bool is_empty(const char* text) { return text == nullptr || text[0] == '\0'; }

int directed(int ascending, void* flag) { return list_flag(flag) ? -ascending : ascending; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A decimal number from the start of the text: blanks, a sign, digits, a
// point and digits; reading stops at anything else. Locale-free, and the
// texts "nan" or "inf" are no numbers here.
double read_decimal(const char* text)
{
    if (!text)
        return 0.0;
    while (*text == ' ' || *text == '\t')
        ++text;
    double sign = 1.0;
    if (*text == '-' || *text == '+') {
        sign = *text == '-' ? -1.0 : 1.0;
        ++text;
    }
    double value = 0.0;
    // Exponents are not read: "1e5" stops at the e and gives 1.
    for (; is_digit(*text); ++text)
        value = value * 10.0 + (*text - '0');
    if (*text == '.') {
        double scale = 0.1;
        for (++text; is_digit(*text); ++text, scale /= 10.0)
            value += (*text - '0') * scale;
    }
    return sign * value;
}

// A copy of the text into the buffer without the characters the filter
// drops; a text longer than the buffer is cut (its number is long read).
template <typename KEEP>
void filtered_copy(const char* text, char* buffer, size_t size, KEEP keep)
{
    size_t n = 0;
    // The + 1 keeps a place for the terminator, so a 96-byte buffer holds at most 95 kept
    // characters. The filter is given the index in the source text, not in the buffer.
    for (size_t i = 0; text[i] != '\0' && n + 1 < size; ++i)
        if (keep(i, text[i]))
            buffer[n++] = text[i];
    buffer[n] = '\0';
}

// Needs a non-null text; compare_cells_money settles null and empty cells first. "$1.5m" is copied
// as "1.5m", read as 1.5 up to the letter and scaled to 1500000.
double money_amount(const char* text)
{
    char work[96];
    const char* dollar = std::strchr(text, '$');
    // Without a dollar sign this is the largest size_t, which no index reaches, so only commas are
    // dropped.
    const size_t dollar_at = dollar ? static_cast<size_t>(dollar - text) : static_cast<size_t>(-1);
    filtered_copy(text, work, sizeof work, [dollar_at](size_t i, char c) { return i != dollar_at && c != ','; });
    double amount = read_decimal(work);
    // The search skips the first character, so a text that begins with k or m gets no factor from
    // that letter. If both letters occur, the thousand wins.
    const char* thousand = std::strpbrk(work + (work[0] ? 1 : 0), "kK");
    const char* million = std::strpbrk(work + (work[0] ? 1 : 0), "mM");
    if (thousand)
        amount *= 1000.0;
    else if (million)
        amount *= 1000000.0;
    return amount;
}

// A foot counts 100 and an inch 1, so 6' 2" gives 602. Inches up to 99 never reach the next foot:
// 5' 99" is 599 and still comes before 6' at 600.
int32_t height_value(const char* text)
{
    const char* apostrophe = std::strchr(text, '\'');
    const char* quote = std::strchr(text, '"');
    const double feet = apostrophe && apostrophe > text ? read_decimal(text) : 0.0;
    // Without an apostrophe the inches are not converted to feet: 72" gives 72 and comes before 6'
    // 2".
    const double inches = quote && quote > text ? read_decimal(apostrophe ? apostrophe + 1 : text) : 0.0;
    return static_cast<int32_t>(feet) * 100 + static_cast<int32_t>(inches);
}

// The array order is the sort order. Unlisted texts such as "DH" and "P" share rank 0, which makes
// them equal to each other and puts them before "C".
int32_t position_rank(const char* text)
{
    static const char* const positions[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    for (int32_t i = 0; i < 8; ++i)
        if (std::strcmp(text, positions[i]) == 0)
            return i + 1;
    return 0;
}

}  // namespace

float html_cell_sort_number(const char* text)
{
    if (!text)
        return 0.0f;
    char work[96];
    // The copy holds at most 95 digits, a value a double takes easily, so only the step down to
    // float needs the clamp.
    filtered_copy(text, work, sizeof work, [](size_t, char c) { return c != ','; });
    // A number beyond the float's range is held as the largest float.
    return static_cast<float>(std::clamp(read_decimal(work), -double(FLT_MAX), double(FLT_MAX)));
}

int compare_cells_numeric(const void* a, const void* b, void* flag)
{
    return directed(order_ascending(as_row(a)->number, as_row(b)->number), flag);
}

int compare_cells_text(const void* a, const void* b, void* flag)
{
    const char* x = as_row(a)->text;
    const char* y = as_row(b)->text;
    if (is_empty(x) || is_empty(y))
        return 0;
    return directed(compare_texts_collated(x, y, true), flag);
}

int compare_cells_date(const void* a, const void* b, void* flag)
{
    const char* x = as_row(a)->text;
    const char* y = as_row(b)->text;
    // The length check also makes the fixed indexes up to 9 valid.
    if (!x || !y || std::strlen(x) != 10 || std::strlen(y) != 10)
        return 0;
    // Year, month, day of a day-month-year text.
    const char kx[8] = {x[6], x[7], x[8], x[9], x[3], x[4], x[0], x[1]};
    const char ky[8] = {y[6], y[7], y[8], y[9], y[3], y[4], y[0], y[1]};
    // "02/03/2031" has the key "20310302", so byte order is date order. memcmp promises only a
    // sign, hence the reduction to -1, 0 or 1 before directed may negate it.
    const int result = std::memcmp(kx, ky, sizeof kx);
    return directed(result < 0 ? -1 : (result > 0 ? 1 : 0), flag);
}

int compare_cells_money(const void* a, const void* b, void* flag)
{
    const char* x = as_row(a)->text;
    const char* y = as_row(b)->text;
    const bool x_empty = is_empty(x);
    const bool y_empty = is_empty(y);
    // Empty cells have a place of their own here, below even a negative amount. The result passes
    // through directed, so they come last when the flag reverses the order.
    if (x_empty || y_empty)
        return directed(x_empty == y_empty ? 0 : (x_empty ? -1 : 1), flag);
    return directed(order_ascending(money_amount(x), money_amount(y)), flag);
}

int compare_cells_height(const void* a, const void* b, void* flag)
{
    const char* x = as_row(a)->text;
    const char* y = as_row(b)->text;
    if (is_empty(x) || is_empty(y))
        return 0;
    return directed(order_ascending(height_value(x), height_value(y)), flag);
}

int compare_cells_position(const void* a, const void* b, void* flag)
{
    const char* x = as_row(a)->text;
    const char* y = as_row(b)->text;
    if (is_empty(x) || is_empty(y))
        return 0;
    return directed(order_ascending(position_rank(x), position_rank(y)), flag);
}

PTRARRAY_COMPARE get_cell_comparator(int32_t sort_kind)
{
    switch (sort_kind) {
    case 1: return compare_cells_numeric;
    case 2: return compare_cells_text;
    case 3: return compare_cells_date;
    case 4: return compare_cells_money;
    case 5: return compare_cells_height;
    case 6: return compare_cells_position;
    default: return nullptr;
    }
}
