/*
 * Reads a comma-separated file into memory, checks it as a whole, and turns columns into bounded
 * numbers or builds such lines for export. read_csv_rows splits the kept lines into field lists,
 * and check_csv_rows then returns either a refusal or an empty text. Run the check before reading
 * columns through CSV_ROW, because its conversions report no bad text themselves. CSV_ROW borrows
 * a field list, so the CSV_ROWS that owns the list must outlive it.
 */
#include "model/exchange/csv_rows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "model/historical/csv_field_list.h"
#include "platform/link_markup.h"
#include "platform/ptrarray.h"
#include "platform/text_file.h"

void free_csv_row(PTRARRAY* row)
{
    // Needs the array still alive, so the delete comes second.
    free_csv_field_list(row);
    delete row;
}

namespace {

bool is_blank(const char* line)
{
    // The carriage return counts as blank, so an empty line with a Windows line end is skipped
    // too.
    return line[std::strspn(line, " \t\r")] == '\0';
}

}  // namespace

void read_csv_rows(TEXT_FILE* file, CSV_ROWS* rows)
{
    auto line = std::make_unique<char[]>(CSV_ROW_LINE_SIZE);
    auto rest = std::make_unique<char[]>(CSV_ROW_LINE_SIZE);
    while (file->read_line(line.get(), CSV_ROW_LINE_SIZE)) {
        ++rows->lines;
        // Taken before the comment test, so a first line starting with "/" is recorded here
        // although it makes no row.
        if (rows->lines == 1)
            rows->first_line = line.get();
        bool cut = file->line_cut;
        rows->last_line_ended = file->last_line_end != 0;
        // Reads off the remainder of an overlong line so that it is not taken for a new row. The
        // line counter stays still meanwhile, which keeps later line numbers right, and
        // last_line_ended follows the final piece.
        while (cut && file->read_line(rest.get(), CSV_ROW_LINE_SIZE)) {
            cut = file->line_cut;
            rows->last_line_ended = file->last_line_end != 0;
        }
        if (line[0] == '/' || is_blank(line.get()))
            continue;
        // The row gets its owner before it is filled, and its line number goes in at the same
        // index, so fields and line_numbers stay parallel.
        rows->fields.emplace_back(new PTRARRAY, free_csv_row);
        rows->line_numbers.push_back(rows->lines);
        make_csv_field_list(rows->fields.back().get(), line.get());
    }
}

// Accepts "-3", " 12.5 " and ".5"; refuses "1e5", "1.2.3", a lone "-" and a text of blanks, since
// at least one digit is needed.
bool is_csv_number_text(const char* text)
{
    text += std::strspn(text, " \t");
    if (*text == '+' || *text == '-')
        ++text;
    int32_t digits = 0;
    bool point = false;
    for (; *text; ++text) {
        if (*text >= '0' && *text <= '9')
            ++digits;
        else if (*text == '.' && !point)
            point = true;
        else
            break;
    }
    text += std::strspn(text, " \t\r");
    return digits > 0 && *text == '\0';
}

const KELM_STRING& CSV_ROW::text(int32_t column) const
{
    return get_csv_field(fields, column);
}

// Stops at the decimal point: "12.7" gives 12. Text without a leading number gives 0.
int32_t CSV_ROW::number(int32_t column) const
{
    return static_cast<int32_t>(clamped(column, std::numeric_limits<int32_t>::min(),
                                        std::numeric_limits<int32_t>::max()));
}

double CSV_ROW::decimal(int32_t column) const
{
    return std::atof(text(column).c_str());
}

long long CSV_ROW::clamped(int32_t column, long long low, long long high) const
{
    return std::clamp(std::atoll(text(column).c_str()), low, high);
}

// An empty column leaves the caller's value as it was. Otherwise "300" is stored as 255 and "-5"
// as 0, where a bare cast would wrap.
void CSV_ROW::read(int32_t column, uint8_t* value) const
{
    if (!empty(column))
        *value = static_cast<uint8_t>(clamped(column, 0, 255));
}

void CSV_ROW::read(int32_t column, int8_t* value) const
{
    if (!empty(column))
        *value = static_cast<int8_t>(clamped(column, -128, 127));
}

void CSV_ROW::read(int32_t column, int16_t* value) const
{
    if (!empty(column))
        *value = static_cast<int16_t>(clamped(column, -32768, 32767));
}

void CSV_ROW::read(int32_t column, int32_t* value) const
{
    if (!empty(column))
        *value = number(column);
}

KELM_STRING refused_csv_line(const char* file, int32_t line_number, const std::string& reason)
{
    const std::string text = "ERROR: Line " + std::to_string(line_number) + " of " + file + " " + reason +
                             "; nothing was imported.";
    return KELM_STRING(text.c_str());
}

KELM_STRING check_csv_rows(const CSV_ROWS& rows, const char* file, int32_t columns,
                           bool (*is_number_column)(int32_t column), const char* const* column_names)
{
    // Tested first, since a cut last line could still look like a full row. A file without lines
    // passes, as the flag starts true.
    if (!rows.last_line_ended)
        return refused_csv_line(file, rows.lines, "has no line end (the file may be cut short)");
    for (size_t i = 0; i < rows.fields.size(); ++i) {
        const PTRARRAY* fields = rows.fields[i].get();
        const int32_t line_number = rows.line_numbers[i];
        // Extra fields at the end are accepted; columns beyond the count are not checked.
        if (fields->count < columns)
            return refused_csv_line(file, line_number,
                                    "has " + std::to_string(fields->count) + " fields, not " + std::to_string(columns));
        for (int32_t column = 0; column < columns; ++column) {
            const KELM_STRING& text = get_csv_field(fields, column);
            // An empty number column passes, matching CSV_ROW::read, which then keeps the old
            // value.
            if (is_number_column(column) && !text.is_empty() && !is_csv_number_text(text.c_str()))
                return refused_csv_line(file, line_number,
                                        "has no number in column " + std::to_string(column) + " (" +
                                            column_names[column] + ")");
        }
    }
    return KELM_STRING("");
}

void CSV_LINE::add_safe(const char* text)
{
    add(csv_safe_text(text));
}

void CSV_LINE::add_decimal(const char* format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    add(buffer);
}
