#pragma once
// One row of a historical table as both importers hold it: a field list of
// a comma-separated line (PTRARRAY of KELM_STRING) or an .hvx entry
// (DB_ENTRY). The import steps are written once over these readers, so the
// two importers differ only in where their rows come from.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "model/historical/csv_field_list.h"
#include "model/historical/db_entry.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

// Field n of the row; an empty text when the row does not have it.
inline const char* row_text(const PTRARRAY* row, int32_t n)
{
    return get_csv_field(row, n).c_str();
}

inline const char* row_text(const DB_ENTRY* row, int32_t n)
{
    const char* field = db_entry_field(row, n);
    return field ? field : "";
}

// A count held to [0, max]: a negative count from a file reads 0.
inline int32_t clamp_count(int64_t value, int32_t max)
{
    return static_cast<int32_t>(value < 0 ? 0 : value > max ? max : value);
}

template <typename ROW>
int64_t row_number(const ROW* row, int32_t n)
{
    return leading_number(row_text(row, n));
}

// ---- The raw lines of the comma-separated tables, tested before a split

// "AL" or "NL": the two major leagues the importers take.
inline bool is_major_league_code(const char* code)
{
    return std::strcmp(code, "AL") == 0 || std::strcmp(code, "NL") == 0;
}

// The year of a raw line: the text before its first comma, double quotes
// dropped; -1 when it is no number.
inline int32_t raw_line_year(const char* line)
{
    std::string field;
    for (const char* p = line; *p && *p != ','; ++p)
        if (*p != '"')
            field.push_back(*p);
    int32_t year = 0;
    return parse_csv_number(field.c_str(), &year) ? year : -1;
}

// The league code of a raw line, quotes dropped; false when the line has
// no second field.
inline bool raw_league_code(const char* line, std::string* code)
{
    const char* comma = std::strchr(line, ',');
    if (!comma)
        return false;
    code->clear();
    for (const char* p = comma + 1; *p && *p != ','; ++p)
        if (*p != '"')
            code->push_back(*p);
    return true;
}

// Field lists of a file's kept lines, owned.
struct HISTORICAL_CSV_ROWS {
    HISTORICAL_CSV_ROWS() = default;
    HISTORICAL_CSV_ROWS(const HISTORICAL_CSV_ROWS&) = delete;
    HISTORICAL_CSV_ROWS& operator=(const HISTORICAL_CSV_ROWS&) = delete;
    ~HISTORICAL_CSV_ROWS()
    {
        for (PTRARRAY* row : rows) {
            free_csv_field_list(row);
            delete row;
        }
    }
    std::vector<const PTRARRAY*> view() const { return {rows.begin(), rows.end()}; }
    std::vector<PTRARRAY*> rows;
};

class HISTORICAL_IMPORTER;
class DB_HISTORICAL_IMPORTER;

// The row type of each importer, for the steps written once over both.
template <typename IMPORTER>
struct ROW_OF;
template <>
struct ROW_OF<HISTORICAL_IMPORTER> {
    using type = PTRARRAY;
};
template <>
struct ROW_OF<DB_HISTORICAL_IMPORTER> {
    using type = DB_ENTRY;
};
