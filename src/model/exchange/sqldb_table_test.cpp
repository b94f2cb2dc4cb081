#include "model/exchange/sqldb_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Formats only the four base setters, as a plain text row would.
class TEXT_ROW : public SQLDB_TABLE {
public:
    bool set_byte(const char* column, uint8_t value) override { return add(column, std::to_string(value)); }
    bool set_long(const char* column, int32_t value) override { return add(column, std::to_string(value)); }
    bool set_double(const char* column, double value) override { return add(column, std::to_string(value)); }
    bool set_text(const char* column, const char* text) override { return add(column, text); }
    bool add(const char* column, const std::string& text)
    {
        cells.push_back(std::string(column) + "=" + text);
        return true;
    }
    std::vector<std::string> cells;
};

TEST(SqldbTable, SignedBytesAndDatesByDefault)
{
    TEXT_ROW row;
    row.set_char("bats", static_cast<int8_t>(200));
    row.set_char("throws", 1);
    CALENDAR_DATE empty;
    row.set_date("ended", empty);
    CALENDAR_DATE day;
    day.set_date(6, 1980, 15);
    row.set_date("date_of_birth", day);
    EXPECT_EQ(row.cells, (std::vector<std::string>{"bats=-56", "throws=1", "ended=NULL", "date_of_birth=1980-06-15"}));
}

}  // namespace
