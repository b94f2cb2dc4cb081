// Every table of the dump created in a live MariaDB server: the server's
// own view of each table (information_schema) against its column list, and
// a row of every table written live and through the .mysql.sql files, with
// and without column names in the INSERT statements.
#include "model/exchange/db_dump_engine.h"

#include <gtest/gtest.h>

#include <string>

#include "model/exchange/db_dump_test_support.h"
#include "model/exchange/dump_schemas_test_support.h"
#include "model/exchange/mariadb_test_support.h"
#include "model/exchange/sqldb_table.h"
#include "platform/option_list.h"

namespace {

using namespace dump_schemas;

// information_schema's words for a column of the type.
std::string server_type(const SQLDB_FIELD& field)
{
    // The words have to match DATA_TYPE exactly, with the length added for varchar: a text field
    // of size 50 becomes "varchar(50)". Byte and short fields share smallint, and any type without
    // a case here is expected as text.
    switch (field.type) {
    case SQL_FIELD_FLAG:
        return "tinyint";
    case SQL_FIELD_TEXT:
        return "varchar(" + std::to_string(field.size) + ")";
    case SQL_FIELD_LONG:
        return "int";
    case SQL_FIELD_BYTE:
    case SQL_FIELD_SHORT:
        return "smallint";
    case SQL_FIELD_DOUBLE:
        return "double";
    case SQL_FIELD_DATE:
        return "date";
    default:
        return "text";
    }
}

// One value of the column's type for the row.
void set_sample(SQLDB_TABLE* table, const SQLDB_FIELD& field)
{
    CALENDAR_DATE day;
    day.set_date(4, 2014, 1);
    switch (field.type) {
    case SQL_FIELD_TEXT:
    case SQL_FIELD_MEMO:
        // The apostrophe makes the value exercise quoting in the written file as well as binding
        // in the live insert.
        table->set_text(field.name.c_str(), "O'Brien");
        break;
    case SQL_FIELD_DOUBLE:
        // 0.25 is exact in binary, so no rounding can enter on the way to the server.
        table->set_double(field.name.c_str(), 0.25);
        break;
    case SQL_FIELD_DATE:
        table->set_date(field.name.c_str(), day);
        break;
    default:
        table->set_byte(field.name.c_str(), 1);
        break;
    }
}

class MariaDbSchemas : public DUMP_TEST_GAME, protected MARIADB_TEST_LOGIN {
protected:
    void SetUp() override
    {
        // The macro returns from SetUp when the login is incomplete, so it stands before the lines
        // that use the login pointers, which may then be null.
        SKIP_WITHOUT_MARIADB_TEST_SERVER();
        DUMP_TEST_GAME::SetUp();
        admin.open(socket, user, password, database_name, 0);
        ASSERT_NE(admin.handle, nullptr) << admin.last_message;
    }
};

TEST_F(MariaDbSchemas, EveryCreateAccepted)
{
    ASSERT_NE(copy_database_name, nullptr) << "tools/mariadb-test-server names a second database";
    // Both passes use the same two databases, so the second meets the tables of the first. The
    // counts of 1 below hold in both passes only if the earlier row is gone by then.
    for (const int field_names : {1, 0}) {
        SCOPED_TRACE(field_names ? "column names in the inserts" : "no column names");
        write_profile("schemas", "-\n-\n-\n64\t1\tInsert DROP TABLE command\n");
        DB_DUMP_ENGINE engine(DUMP_KIND_MYSQL, &out, true, "schemas");
        // Set before connect(), which has the engine read its statement switches.
        engine.settings->set_state(DUMP_SWITCH_FIELD_NAMES, static_cast<uint16_t>(field_names));
        connect(&engine);
        for (const SCHEMA& schema : schemas()) {
            SCOPED_TRACE(schema.table);
            SQLDB_TABLE table(schema.table);
            ASSERT_TRUE(schema.list(&table));
            // The callback fills a row and returns true for i = 0, then returns false for i = 1,
            // so one row is dumped.
            ASSERT_TRUE(engine.dump_table(&table, [&](int32_t i) {
                for (const SQLDB_FIELD& field : table.fields)
                    set_sample(&table, field);
                return i < 1;
            }));
            std::string expected;
            // Built in the form query() answers in: a key text column "name" of size 50 gives
            // "name|varchar(50)|PRI;", and a short column "x" outside the key gives
            // "x|smallint|;".
            for (const SQLDB_FIELD& field : table.fields)
                expected += field.name + "|" + server_type(field) + "|" + (field.key ? "PRI" : "") + ";";
            // COLUMN_KEY shows MUL or UNI for other indexes, so the comparison also fails on an
            // index that the column list does not have.
            EXPECT_EQ(query("SELECT COLUMN_NAME, IF(DATA_TYPE = 'varchar', CONCAT('varchar(', CHARACTER_MAXIMUM_LENGTH, ')'), "
                            "DATA_TYPE), COLUMN_KEY FROM information_schema.COLUMNS "
                            "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '" +
                            table.name + "' ORDER BY ORDINAL_POSITION"),
                      expected);
            EXPECT_EQ(query("SELECT COUNT(*) FROM `" + table.name + "`"), "1;");
            const std::string file = (root / "out" / "mysql" / (table.name + ".mysql.sql")).string();
            // The file goes into the second database, so its row is counted apart from the one
            // written live. A client that cannot be started gives -1, which fails here too.
            ASSERT_EQ(load_with_client(file, copy_database_name), 0) << file;
            EXPECT_EQ(query(std::string("SELECT COUNT(*) FROM `") + copy_database_name + "`.`" + table.name + "`"),
                      "1;");
        }
        EXPECT_EQ(engine.sql_failed, 0);
    }
}

}  // namespace
