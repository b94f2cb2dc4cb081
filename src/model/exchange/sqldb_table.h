#pragma once
// One row of an SQL or CSV dump table: each record's copier sets the row's
// columns by name through the typed setters, which store every value already
// formatted for the dump. A value for a column the table does not declare is
// dropped; each setter returns true either way.

#include <cstdint>
#include <cstdio>

#include "platform/calendar_date.h"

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
    // Signed 8-bit columns ("%hd" of the sign-extended value): 200 stored
    // in a signed byte is written -56.
    virtual bool set_char(const char* column, int8_t value) { return set_long(column, value); }

    // Unsigned 32-bit columns ("%u"): above 2^31-1 a signed column would
    // turn negative, so the default writes the text.
    virtual bool set_ulong(const char* column, uint32_t value)
    {
        char text[16];
        std::snprintf(text, sizeof text, "%u", value);
        return set_text(column, text);
    }
    // Date columns, by default as "YYYY-MM-DD" text; an empty date is NULL,
    // since "0000-00-00" is no date a database accepts.
    virtual bool set_date(const char* column, const CALENDAR_DATE& date)
    {
        if (!date.is_set())
            return set_text(column, "NULL");
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
        return set_text(column, text);
    }
};
