#include "platform/text_fields.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

namespace {

// The separator of the last call that gave one.
KELM_STRING remembered_separator;

bool all_of(const char* text, bool (*accepted)(char))
{
    if (!text || !*text)
        return false;
    for (const char* p = text; *p; ++p)
        if (!accepted(*p))
            return false;
    return true;
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

bool is_hex_digit(char c)
{
    return is_digit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// A whole number held to 32 bits, as atol reads its start.
int32_t read_int32(const char* text)
{
    const long long value = std::strtoll(text, nullptr, 10);
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : int32_t(value);
}

}  // namespace

bool get_delimited_field(const char* separator, int32_t index, const KELM_STRING& line, KELM_STRING* field)
{
    if (separator)
        remembered_separator.set(separator);
    if (field)
        field->empty();
    const std::string text = line.c_str();
    const std::string sep = remembered_separator.c_str();
    if (text.empty() || sep.empty() || index < 0)
        return false;
    size_t position = 0;
    for (int32_t n = 0; n < index; ++n) {
        const size_t found = text.find(sep, position);
        if (found == std::string::npos)
            return false;
        // On past the separator's first character only, as the files were
        // always read.
        position = found + 1;
    }
    if (position >= text.size())
        return false;
    const size_t end = text.find(sep, position);
    if (end == std::string::npos || end == position)
        return false;
    size_t from = position;
    size_t to = end;
    if (text[from] == '"')
        ++from;
    if (to > from && text[to - 1] == '"')
        --to;
    if (to <= from)
        return false;
    if (field)
        field->set(text.substr(from, to - from).c_str());
    return true;
}

int32_t get_delimited_field_int(int32_t index, const KELM_STRING& line, const char* separator)
{
    KELM_STRING field;
    get_delimited_field(separator, index, line, &field);
    return read_int32(field.c_str());
}

int32_t get_csv_field_long(int32_t index, const KELM_STRING& line)
{
    KELM_STRING field;
    get_delimited_field(",", index, line, &field);
    return read_int32(field.c_str());
}

double get_csv_field_double(int32_t index, const KELM_STRING& line)
{
    KELM_STRING field;
    get_delimited_field(",", index, line, &field);
    return std::atof(field.c_str());
}

void split_text(const char* text, const char* separator, PTRARRAY* list)
{
    if (!text || !separator || !list)
        return;
    const char closer = separator[0];
    std::string token;
    for (const char* p = text; *p; ++p) {
        if (*p == closer) {
            list->add(new KELM_STRING(token.c_str()));
            token.clear();
        } else {
            token += *p;
        }
    }
    if (!token.empty())
        list->add(new KELM_STRING(token.c_str()));
}

void split_int_list(const char* text, PTRARRAY* list)
{
    if (!text || !list)
        return;
    std::string token;
    auto add = [&] {
        KELM_STRING trimmed(token.c_str());
        trimmed.trim();
        list->add(new int32_t(read_int32(trimmed.c_str())));
        token.clear();
    };
    for (const char* p = text; *p; ++p) {
        if (*p == ',')
            add();
        else
            token += *p;
    }
    if (!token.empty())
        add();
}

bool is_all_digits(const char* text)
{
    return all_of(text, is_digit);
}

bool is_hex_text(const char* text)
{
    return all_of(text, is_hex_digit);
}
