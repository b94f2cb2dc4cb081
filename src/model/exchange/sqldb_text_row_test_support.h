#pragma once
// For tests of the records' copiers: a table fake that records texts sees
// the 32-bit unsigned and date columns as plain texts ("%u", "YYYY-MM-DD",
// "NULL" for no date) through its own set_text.

#include <cstdio>

#include "model/exchange/sqldb_table.h"

class SQLDB_TEXT_SETTERS : public SQLDB_TABLE {
public:
    bool set_ulong(const char* column, uint32_t value) override
    {
        char text[16];
        std::snprintf(text, sizeof text, "%u", value);
        return set_text(column, text);
    }
    bool set_date(const char* column, const CALENDAR_DATE& date) override
    {
        if (!date.is_set())
            return set_text(column, "NULL");
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
        return set_text(column, text);
    }
};
