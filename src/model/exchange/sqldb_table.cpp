/*
 * Formats the values of a dump row in the current dialect and keeps them in the table's columns.
 * The typed setters build a text and hand it to set_field_value, which finds the column, cuts a
 * text to its width and then derives the plain value for binding. Escaping, cutting and unescaping
 * all read gs_dump_kind, so the dialect has to be set before a row is filled and stay the same
 * while a value is stored.
 */
#include "model/exchange/sqldb_table.h"

#include <cstdio>
#include <cstring>

#include "platform/plain_letters.h"

int32_t gs_dump_kind = DUMP_KIND_ACCESS;
bool gs_dump_replace_accents = false;

namespace {

// The longest escaped text kept, and the longest accent-replaced copy.
constexpr size_t escaped_text_limit = 32766;
// Tested before each letter is added, so one-letter replacements stop at 1021 content characters.
constexpr size_t plain_letters_limit = 1020;

// Whether the character at i opens a two-character escape of the dialect.
bool opens_escape_pair(const std::string& value, size_t i)
{
    const char c = value[i];
    const char next = i + 1 < value.size() ? value[i + 1] : 0;
    if (gs_dump_kind == DUMP_KIND_ACCESS)
        return (c == '"' && next == '"') || (c == '\\' && (next == 'r' || next == 'n' || next == 't'));
    return c == '\\';
}

// Where a text value of the width ends: after width content characters, or
// before an escape pair that the width would cut in two (a lone backslash
// before the closing quote would escape it).
size_t text_cut(const std::string& value, int16_t width)
{
    // Position 0 holds the opening quote, so the content starts at 1 and a width of 3 ends before
    // position 4.
    const size_t end = 1 + static_cast<size_t>(width < 0 ? 0 : width);
    size_t i = 1;
    while (i < end) {
        const size_t step = opens_escape_pair(value, i) ? 2 : 1;
        // For "ab""c" in the Access dialect and width 3, the doubled quote at 3 would reach 5,
        // past the end of 4, so the cut falls at 3.
        if (i + step > end)
            break;
        i += step;
    }
    return i;
}

// The content of a quoted value without the dialect's escapes.
void unescape_into(std::string* plain, const std::string& value)
{
    plain->clear();
    // The value must hold both quotes: without them size() - 1 could wrap on an empty string.
    const size_t end = value.size() - 1;
    for (size_t i = 1; i < end; i++) {
        const char c = value[i];
        const char next = i + 1 < end ? value[i + 1] : 0;
        char control = next == 'r' ? '\r' : next == 'n' ? '\n' : next == 't' ? '\t' : 0;
        // Control escapes are common to the three dialects, so they are tested before the
        // dialect's own pairs.
        if (c == '\\' && control) {
            plain->push_back(control);
            i++;
        } else if (gs_dump_kind == DUMP_KIND_MYSQL && c == '\\' && next) {
            // The pair is consumed as a whole. An escaped backslash followed by n therefore gives
            // a backslash and an n, not a line feed.
            plain->push_back(next);
            i++;
        } else if (gs_dump_kind == DUMP_KIND_CSV && c == '\\' && next == '"') {
            plain->push_back('"');
            i++;
        } else if (gs_dump_kind == DUMP_KIND_ACCESS && c == '"' && next == '"') {
            plain->push_back('"');
            i++;
        } else {
            plain->push_back(c);
        }
    }
}

void set_plain_value(SQLDB_FIELD* field)
{
    const std::string& value = field->value;
    // A quoted text starts with a quote, so a text reading NULL or #1 is still a value; only the
    // bare forms count as null.
    field->null_value = value.empty() || value[0] == '#' || value == "NULL";
    if (field->null_value) {
        field->plain.clear();
        return;
    }
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        unescape_into(&field->plain, value);
    else
        field->plain.assign(value);
}

}  // namespace

// The returned pointer goes into the fields vector, so a later add_field can invalidate it.
SQLDB_FIELD* SQLDB_TABLE::add_field(const char* field_name, int32_t type, int16_t size, bool key, bool second_flag)
{
    SQLDB_FIELD field;
    field.name = field_name ? field_name : "";
    field.type = type;
    field.size = size;
    field.key = key ? 1 : 0;
    field.second_flag = second_flag ? 1 : 0;
    // Once a name repeats the flag stays set, and find_field then searches from the front each
    // time.
    for (const SQLDB_FIELD& other : fields)
        repeated_names = repeated_names || other.name == field.name;
    fields.push_back(std::move(field));
    return &fields.back();
}

SQLDB_FIELD* SQLDB_TABLE::find_field(const char* column)
{
    if (!column || fields.empty())
        return nullptr;
    const size_t count = fields.size();
    const size_t start = repeated_names || search_start >= count ? 0 : search_start;
    for (size_t n = 0; n < count; n++) {
        // The search wraps round: with three columns and a start of 2 it visits 2, 0, 1, so
        // columns set out of order are still found.
        const size_t i = start + n < count ? start + n : start + n - count;
        if (std::strcmp(fields[i].name.c_str(), column) == 0) {
            search_start = i + 1;
            return &fields[i];
        }
    }
    return nullptr;
}

bool SQLDB_TABLE::set_field_value(const char* column, const char* text)
{
    if (!text)
        return false;
    SQLDB_FIELD* field = find_field(column);
    if (!field)
        return false;
    const size_t length = std::strlen(text);
    // snprintf writes infinity and not-a-number as words such as inf and nan, which contain an n;
    // ordinary decimal text does not.
    if (field->type == SQL_FIELD_DOUBLE && (length == 0 || std::strpbrk(text, "nN"))) {
        field->value.assign("0.0");
    } else {
        field->value.assign(text, length);
        // The 2 allows for the surrounding quotes. Escape characters count toward the width,
        // because the text arrives here already escaped.
        if (field->type == SQL_FIELD_TEXT && field->size >= 0 && length > static_cast<size_t>(field->size) + 2) {
            field->value.resize(text_cut(field->value, field->size));
            field->value.push_back('"');
        }
    }
    // Comes after the cut, so the bound value holds the same shortened text as the file.
    set_plain_value(field);
    return true;
}

bool SQLDB_TABLE::set_byte(const char* column, uint8_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%hu", static_cast<unsigned short>(value));
    set_field_value(column, text);
    return true;
}

bool SQLDB_TABLE::set_long(const char* column, int32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    set_field_value(column, text);
    return true;
}

bool SQLDB_TABLE::set_ulong(const char* column, uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%u", value);
    set_field_value(column, text);
    return true;
}

bool SQLDB_TABLE::set_double(const char* column, double value)
{
    // Room for "%.4f" of the largest double (309 digits), not only the
    // usual magnitudes.
    char text[400];
    std::snprintf(text, sizeof text, "%.4f", value);
    set_field_value(column, text);
    return true;
}

bool SQLDB_TABLE::set_date(const char* column, const CALENDAR_DATE& date)
{
    if (!date.is_set()) {
        set_field_value(column, "NULL");
        return true;
    }
    char text[32];
    std::snprintf(text, sizeof text, "\"%d-%d-%d\"", date.year, date.month, date.day);
    set_field_value(column, text);
    return true;
}

bool SQLDB_TABLE::set_text(const char* column, const char* text)
{
    // An empty text is stored as two quotes, which set_plain_value takes as an empty value and not
    // as null.
    if (!text || !*text) {
        set_field_value(column, "\"\"");
        return true;
    }
    // These buffers keep their capacity between calls and are shared by all tables, so two calls
    // must not run at once.
    static std::string escaped;
    static std::string value;
    escaped.clear();
    // The limit is tested before each character, so a pair added at 32765 leaves 32767.
    for (const char* c = text; *c && escaped.size() < escaped_text_limit; c++) {
        switch (*c) {
        case '"':
            escaped.append(gs_dump_kind == DUMP_KIND_ACCESS ? "\"\"" : "\\\"");
            break;
        case '\'':
            escaped.append(gs_dump_kind == DUMP_KIND_MYSQL ? "\\'" : "'");
            break;
        case '\\':
            escaped.append(gs_dump_kind == DUMP_KIND_MYSQL ? "\\\\" : "\\");
            break;
        case '\r':
            escaped.append("\\r");
            break;
        case '\n':
            escaped.append("\\n");
            break;
        case '\t':
            escaped.append("\\t");
            break;
        default:
            escaped.push_back(*c);
        }
    }
    value.assign(1, '"');
    // Letters are replaced after escaping and before set_field_value cuts, so the width applies to
    // the replaced text.
    if (gs_dump_replace_accents) {
        char letters[8];
        for (size_t i = 0; i < escaped.size() && value.size() - 1 <= plain_letters_limit; i++)
            value.append(get_plain_letters(letters, static_cast<uint8_t>(escaped[i])));
    } else {
        value.append(escaped);
    }
    value.push_back('"');
    set_field_value(column, value.c_str());
    return true;
}
