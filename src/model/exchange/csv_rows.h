#pragma once
// The rows of a comma-separated file that the game reads back after a user
// edited it in a spreadsheet (the roster file, the statistics text files,
// players.csv and coaches.csv): every row is read into memory first and
// checked before any is applied, so that a damaged or cut file changes
// nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/kelm_string.h"

class PTRARRAY;
class TEXT_FILE;

// Lines are read into a buffer of this size; the rest of a longer line is
// dropped.
constexpr int32_t CSV_ROW_LINE_SIZE = 4096;

void free_csv_row(PTRARRAY* row);

// Every line that is not a comment ("/" first) or blank as a field list,
// with its line number in the file.
struct CSV_ROWS {
    std::vector<std::unique_ptr<PTRARRAY, void (*)(PTRARRAY*)>> fields;
    std::vector<int32_t> line_numbers;
    int32_t lines = 0;            // every line of the file
    bool last_line_ended = true;  // false when the file stops inside a line
    std::string first_line;       // the file's first line (its column line when whole)
};

void read_csv_rows(TEXT_FILE* file, CSV_ROWS* rows);

// A number column as the imports read it: digits, an optional sign and
// decimal point, blanks around them.
bool is_csv_number_text(const char* text);

// The columns of one row, read by position; an absent column reads as an
// empty text.
class CSV_ROW {
public:
    explicit CSV_ROW(const PTRARRAY* fields) : fields(fields) {}
    const KELM_STRING& text(int32_t column) const;
    bool empty(int32_t column) const { return text(column).is_empty(); }
    int32_t number(int32_t column) const;
    double decimal(int32_t column) const;
    // Sets the value unless the column is empty, kept within the field's
    // range.
    void read(int32_t column, uint8_t* value) const;
    void read(int32_t column, int8_t* value) const;
    void read(int32_t column, int16_t* value) const;
    void read(int32_t column, int32_t* value) const;

private:
    long long clamped(int32_t column, long long low, long long high) const;
    const PTRARRAY* fields;
};

// The text an import returns for a row it refuses: "ERROR: Line <n> of
// <file> <reason>; nothing was imported."
KELM_STRING refused_csv_line(const char* file, int32_t line_number, const std::string& reason);
// The first row of fewer than columns fields, or with a text that is not a
// number in a column the test names a number column, as a refusal of the
// file; an empty text when every row can be read. Also refuses a file cut
// inside its last line.
KELM_STRING check_csv_rows(const CSV_ROWS& rows, const char* file, int32_t columns,
                           bool (*is_number_column)(int32_t column), const char* const* column_names);

// A data line of the exported files: every value followed by a comma, then
// "eol". Texts given to add_safe lose their double quotes and commas.
class CSV_LINE {
public:
    explicit CSV_LINE(KELM_STRING* line) : line(line) { line->set(""); }
    void add(int64_t value) { add(std::to_string(value).c_str()); }
    void add(const char* text)
    {
        line->append(text);
        line->append(",");
    }
    void add_safe(const char* text);
    // The value through a printf format ("%.3f").
    void add_decimal(const char* format, double value);
    void end() { line->append("eol"); }

private:
    KELM_STRING* line;
};
