#pragma once
// One row of an SQL or CSV dump table: each record's copier sets the row's
// columns by name through the typed setters, which store every value already
// formatted for the dump. A value for a column the table does not declare is
// dropped; each setter returns true either way.

#include <cstdint>

class SQLDB_TABLE {
public:
    virtual ~SQLDB_TABLE() = default;

    virtual bool set_byte(const char* column, uint8_t value) = 0;
    virtual bool set_long(const char* column, int32_t value) = 0;
    virtual bool set_double(const char* column, double value) = 0;
    virtual bool set_text(const char* column, const char* text) = 0;

    // 16-bit columns ("%hd", "%hu"). Their texts are those of the same value
    // as a 32-bit column, so a table that formats text needs nothing more.
    virtual bool set_short(const char* column, int16_t value) { return set_long(column, value); }
    virtual bool set_ushort(const char* column, uint16_t value) { return set_long(column, value); }
};
