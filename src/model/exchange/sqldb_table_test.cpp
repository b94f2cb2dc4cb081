/*
 * Checks the texts a table stores for each kind of setter, and the plain values derived from them.
 * Most cases go through stored(), which declares one column named c, runs a setter on it and
 * returns the formatted value. The dialect cases set the global kind first, since the setters read
 * it at the moment of the call. Expected texts include the surrounding quotes, so a column of
 * width 50 may hold 52 characters.
 */
#include "model/exchange/sqldb_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The dialect and the accents flag are process-wide: each test puts them back.
class SqldbTable : public ::testing::Test {
protected:
    void TearDown() override
    {
        gs_dump_kind = DUMP_KIND_ACCESS;
        gs_dump_replace_accents = false;
    }
    // The stored value of one column after a setter.
    template <class SET>
    static std::string stored(int32_t type, int16_t size, SET set)
    {
        // A new table for each call keeps values and search position from one case out of the
        // next.
        SQLDB_TABLE table("t");
        table.add_field("c", type, size, false);
        set(table);
        return table.fields[0].value;
    }
};

TEST_F(SqldbTable, NumbersAndDates)
{
    CALENDAR_DATE day;
    // The arguments run month, year, day, as the expected 2014-4-1 shows.
    day.set_date(4, 2014, 1);
    CALENDAR_DATE no_day = day;
    no_day.day = 0;
    EXPECT_EQ(stored(SQL_FIELD_DATE, 0, [&](SQLDB_TABLE& t) { t.set_date("c", day); }), "\"2014-4-1\"");
    EXPECT_EQ(stored(SQL_FIELD_DATE, 0, [&](SQLDB_TABLE& t) { t.set_date("c", no_day); }), "NULL");
    // 200 in a signed byte is 200 - 256 = -56.
    EXPECT_EQ(stored(SQL_FIELD_SHORT, 0, [](SQLDB_TABLE& t) { t.set_char("c", static_cast<int8_t>(200)); }), "-56");
    // The value is above 2147483647, so it would come out negative through the signed setter.
    EXPECT_EQ(stored(SQL_FIELD_LONG, 0, [](SQLDB_TABLE& t) { t.set_ulong("c", 4000000000u); }), "4000000000");
    EXPECT_EQ(stored(SQL_FIELD_BYTE, 0, [](SQLDB_TABLE& t) { t.set_byte("c", 255); }), "255");
    EXPECT_EQ(stored(SQL_FIELD_DOUBLE, 0, [](SQLDB_TABLE& t) { t.set_double("c", 0.25); }), "0.2500");
    // Infinity and not-a-number reach set_field_value as text with an n and become 0.0.
    EXPECT_EQ(stored(SQL_FIELD_DOUBLE, 0, [](SQLDB_TABLE& t) { t.set_double("c", INFINITY); }), "0.0");
    EXPECT_EQ(stored(SQL_FIELD_DOUBLE, 0, [](SQLDB_TABLE& t) { t.set_double("c", NAN); }), "0.0");
    EXPECT_EQ(stored(SQL_FIELD_DOUBLE, 0, [](SQLDB_TABLE& t) { t.set_field_value("c", ""); }), "0.0");
    // The largest doubles fit whole.
    EXPECT_EQ(stored(SQL_FIELD_DOUBLE, 0, [](SQLDB_TABLE& t) { t.set_double("c", 1e300); }).size(), 301u + 5u);
}

TEST_F(SqldbTable, UnknownColumnsAndNullTextsChangeNothing)
{
    SQLDB_TABLE table("t");
    table.add_field("a", SQL_FIELD_LONG, 0, false);
    table.add_field("a", SQL_FIELD_LONG, 0, false);  // a repeated name is added too
    // The typed setter drops the result of set_field_value and returns true, while the direct call
    // below reports the unknown column.
    EXPECT_TRUE(table.set_long("b", 5));
    EXPECT_FALSE(table.set_field_value("b", "5"));
    EXPECT_FALSE(table.set_field_value("a", nullptr));
    // With two columns named a, the first takes the value and the second stays empty.
    EXPECT_TRUE(table.set_long("a", 7));
    EXPECT_EQ(table.fields[0].value, "7");
    EXPECT_EQ(table.fields[1].value, "");
    EXPECT_FALSE(table.set_field_value("A", "1"));  // names compare exactly
}

TEST_F(SqldbTable, TextsEscapedByDialect)
{
    // Covers the points where the dialects part: Access doubles a quote, the others put a
    // backslash before it, and only MySQL escapes apostrophes and backslashes.
    struct CASE {
        int32_t kind;
        const char* text;
        const char* value;
    } cases[] = {
        {DUMP_KIND_ACCESS, "O'Brien", "\"O'Brien\""},
        {DUMP_KIND_CSV, "O'Brien", "\"O'Brien\""},
        {DUMP_KIND_MYSQL, "O'Brien", "\"O\\'Brien\""},
        {DUMP_KIND_ACCESS, "a\"b", "\"a\"\"b\""},
        {DUMP_KIND_MYSQL, "a\"b", "\"a\\\"b\""},
        {DUMP_KIND_CSV, "a\"b", "\"a\\\"b\""},
        {DUMP_KIND_MYSQL, "a\\b", "\"a\\\\b\""},
        {DUMP_KIND_ACCESS, "a\\b", "\"a\\b\""},
        {DUMP_KIND_ACCESS, "1\r\n2\t", "\"1\\r\\n2\\t\""},
        {DUMP_KIND_CSV, "", "\"\""},
    };
    for (const CASE& c : cases) {
        gs_dump_kind = c.kind;
        EXPECT_EQ(stored(SQL_FIELD_TEXT, 50, [&](SQLDB_TABLE& t) { t.set_text("c", c.text); }), c.value)
            << c.kind << " " << c.text;
    }
}

TEST_F(SqldbTable, WidthCutsContentButNeverAnEscapePair)
{
    gs_dump_kind = DUMP_KIND_MYSQL;
    const std::string sixty(60, 'x');
    // The 50 counts content only, so 60 letters leave 50 between the quotes.
    EXPECT_EQ(stored(SQL_FIELD_TEXT, 50, [&](SQLDB_TABLE& t) { t.set_text("c", sixty.c_str()); }),
              "\"" + std::string(50, 'x') + "\"");
    // 49 characters and a quote: the escape pair would end after the width.
    const std::string quote_last = std::string(49, 'y') + "\"z";
    EXPECT_EQ(stored(SQL_FIELD_TEXT, 50, [&](SQLDB_TABLE& t) { t.set_text("c", quote_last.c_str()); }),
              "\"" + std::string(49, 'y') + "\"");
    gs_dump_kind = DUMP_KIND_ACCESS;
    // The doubled quote needs places 3 and 4: width 3 drops it whole, width 4 keeps it whole.
    EXPECT_EQ(stored(SQL_FIELD_TEXT, 3, [](SQLDB_TABLE& t) { t.set_text("c", "ab\"c"); }), "\"ab\"");
    EXPECT_EQ(stored(SQL_FIELD_TEXT, 4, [](SQLDB_TABLE& t) { t.set_text("c", "ab\"c"); }), "\"ab\"\"\"");
}

TEST_F(SqldbTable, PlainValuesForBindingFollowTheFile)
{
    gs_dump_kind = DUMP_KIND_MYSQL;
    SQLDB_TABLE table("t");
    table.add_field("name", SQL_FIELD_TEXT, 6, false);
    table.add_field("born", SQL_FIELD_DATE, 0, false);
    table.add_field("n", SQL_FIELD_LONG, 0, false);
    table.set_text("name", "O'Brien");
    CALENDAR_DATE none;
    table.set_date("born", none);
    // The escape takes two of the six places, so the file keeps O, backslash, apostrophe, B, r, i,
    // and the plain value has five characters.
    EXPECT_EQ(table.fields[0].value, "\"O\\'Bri\"");
    EXPECT_EQ(table.fields[0].plain, "O'Bri");
    EXPECT_FALSE(table.fields[0].null_value);
    EXPECT_TRUE(table.fields[1].null_value);
    EXPECT_TRUE(table.fields[2].null_value);  // never set
    // A bare text starting with # counts as null, whatever follows the sign.
    table.set_field_value("n", "#ERROR");
    EXPECT_TRUE(table.fields[2].null_value);
    table.set_text("name", "");
    EXPECT_EQ(table.fields[0].plain, "");
    // An empty text is bound as an empty string, not as null.
    EXPECT_FALSE(table.fields[0].null_value);
}

TEST_F(SqldbTable, AccentsReplacedWhileTheFlagIsOn)
{
    gs_dump_kind = DUMP_KIND_MYSQL;
    // The hex escape ends at F1 because o is not a hex digit.
    const char munoz[] = "Mu\xF1oz";
    EXPECT_EQ(stored(SQL_FIELD_TEXT, 50, [&](SQLDB_TABLE& t) { t.set_text("c", munoz); }), "\"Mu\xF1oz\"");
    gs_dump_replace_accents = true;
    EXPECT_EQ(stored(SQL_FIELD_TEXT, 50, [&](SQLDB_TABLE& t) { t.set_text("c", munoz); }), "\"Munoz\"");
    // A memo column is not cut to a width, so only the limit on replaced text shortens this one.
    const std::string long_text(2000, 'a');
    EXPECT_EQ(stored(SQL_FIELD_MEMO, 0, [&](SQLDB_TABLE& t) { t.set_text("c", long_text.c_str()); }).size(),
              1021u + 2u);
}

}  // namespace
