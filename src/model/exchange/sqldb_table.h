#pragma once
// One table of an SQL or CSV dump: its name and its declared columns, each
// holding the value of the current row already formatted for the dump's
// dialect (numbers as decimal text, texts escaped and in double quotes,
// dates in double quotes or NULL). Each record's copier sets the row's
// columns by name through the typed setters; a value for a column the table
// does not declare is dropped, and each setter returns true either way.
// Values stay from row to row until they are set again.
//
// Each column also keeps its plain value (unescaped, cut and accent-replaced
// as in the file) for the statements sent to a live database, where values
// are bound rather than pasted into the text.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/calendar_date.h"

// Column type codes.
enum : int32_t {
    SQL_FIELD_FLAG = 1,
    SQL_FIELD_TEXT = 2,
    SQL_FIELD_LONG = 4,
    SQL_FIELD_BYTE = 5,
    SQL_FIELD_SHORT = 6,
    SQL_FIELD_DOUBLE = 7,
    SQL_FIELD_DATE = 8,
    SQL_FIELD_MEMO = 9,
};

// Dialects of a dump: the process-wide kind of the engine constructed last.
enum : int32_t {
    DUMP_KIND_ACCESS = 0,
    DUMP_KIND_MYSQL = 1,
    DUMP_KIND_CSV = 2,
};
extern int32_t gs_dump_kind;
// Copied from switch 0 of the engine constructed last: the text setter then
// writes accented letters as plain ones.
extern bool gs_dump_replace_accents;

struct SQLDB_FIELD {
    std::string name;
    int32_t type = 0;
    int16_t size = 0;
    uint8_t key = 0;
    uint8_t second_flag = 0;
    // As written to the file.
    std::string value;
    // For binding: the value without quotes and escapes; null_value when the
    // column is empty, "#" (missing) or NULL.
    std::string plain;
    bool null_value = true;
};

class SQLDB_TABLE {
public:
    explicit SQLDB_TABLE(const char* table_name = "") : name(table_name) {}
    virtual ~SQLDB_TABLE() = default;

    // Appends a column with an empty value; refuses nothing.
    SQLDB_FIELD* add_field(const char* field_name, int32_t type, int16_t size, bool key, bool second_flag = false);
    // Stores the text in the first column of that exact name: a text column
    // keeps at most its width of content characters (never cutting an escape
    // pair in two), a real column holding "n", "N" or nothing becomes "0.0".
    // False, storing nothing, for a null text or an unknown column.
    bool set_field_value(const char* column, const char* text);
    SQLDB_FIELD* find_field(const char* column);

    virtual bool set_byte(const char* column, uint8_t value);
    virtual bool set_long(const char* column, int32_t value);
    virtual bool set_double(const char* column, double value);
    virtual bool set_text(const char* column, const char* text);

    // 16-bit and signed 8-bit columns: their texts ("%hd", "%hu", the signed
    // byte widened) are those of the same value as a 32-bit column, so they
    // go through set_long; 200 stored in a signed byte is written -56.
    virtual bool set_short(const char* column, int16_t value) { return set_long(column, value); }
    virtual bool set_ushort(const char* column, uint16_t value) { return set_long(column, value); }
    virtual bool set_char(const char* column, int8_t value) { return set_long(column, value); }
    // "%lu" of the 32-bit value.
    virtual bool set_ulong(const char* column, uint32_t value);
    // "\"2014-4-1\"" without leading zeros; NULL when day, month or year is 0.
    virtual bool set_date(const char* column, const CALENDAR_DATE& date);

    std::string name;
    std::vector<SQLDB_FIELD> fields;

private:
    // Copiers set the columns in declaration order, so the search starts
    // after the column found last; only while no name is declared twice,
    // where the first of that name must win.
    size_t search_start = 0;
    bool repeated_names = false;
};
