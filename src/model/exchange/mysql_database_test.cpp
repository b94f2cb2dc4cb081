/*
 * Checks the parts of the MySQL exchange that can run without a server: which host names count as
 * local, how game texts become UTF-8, and how a result table is sized, read and cleared. A query
 * on a connection that was never opened must return false.
 */
#include "model/exchange/mysql_database.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MysqlDatabase, OnlyLocalHostsGoWithoutTls)
{
    // The last rows begin like a loopback address or localhost but are other host names, so a
    // check of the prefix alone would fail here.
    struct CASE {
        const char* host;
        bool local;
    } cases[] = {
        {"/run/mysqld/mysqld.sock", true}, {"localhost", true}, {"127.0.0.1", true}, {"::1", true}, {"", true},
        {"127.8.9.10", true},              {"db.example.org", false},         {"10.0.0.5", false},
        {"localhost.example.org", false},  {"127.evil.example.com", false},   {"127.0.0.1.example.com", false},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(is_local_mysql_host(c.host), c.local) << c.host;
}

TEST(MysqlDatabase, TextsTravelAsUtf8)
{
    std::string utf8;
    latin1_to_utf8("Mu\xF1oz", &utf8);
    EXPECT_EQ(utf8, "Mu\xC3\xB1oz");
    latin1_to_utf8("a\x01,03A9\x01z", &utf8);  // a character above U+00FF
    EXPECT_EQ(utf8, "a\xCE\xA9z");
}

TEST(MysqlDatabase, ResultTablesAndAClosedConnection)
{
    MYSQL_RESULT result;
    EXPECT_TRUE(MYSQL_DATABASE::resize_result(&result, 2, 3));
    EXPECT_EQ(result.row_count, 2);
    EXPECT_EQ(result.cell(1, 2), std::string());
    // Text cells that hold no text yet.
    EXPECT_EQ(result.cells[5].get_type(), PARAMETER_STRING);
    EXPECT_EQ(result.cells[5].get_text(PARAMETER_VALUE), nullptr);
    EXPECT_EQ(result.cell(2, 0), nullptr);
    // The refused size also empties the table: the two rows from before are gone.
    EXPECT_FALSE(MYSQL_DATABASE::resize_result(&result, 40000, 1));  // beyond the 16-bit counts
    EXPECT_EQ(result.row_count, 0);
    MYSQL_DATABASE::clear_result(&result);
    EXPECT_EQ(result.column_count, 0);
    MYSQL_DATABASE closed;
    EXPECT_FALSE(closed.run_mysql_query("SELECT 1", &result));
}

}  // namespace
