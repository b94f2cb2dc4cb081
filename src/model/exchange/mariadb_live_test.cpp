// Dumps into a live MariaDB server: tools/mariadb-test-server starts a
// private one and hands its socket and login to the tests through the
// environment. Without them the tests skip, except in CI.
#include "model/exchange/db_dump_engine.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/exchange/db_dump_test_support.h"
#include "model/exchange/mariadb_test_support.h"
#include "model/exchange/mysql_database.h"
#include "model/exchange/sqldb_table.h"
#include "platform/debug_stream.h"
#include "platform/log_file.h"
#include "platform/option_list.h"
#include "platform/sys/pump.h"

namespace {

// A clock that moves on with every read and notes the window's pumps; the
// server takes the right password again once the window was pumped often
// enough.
namespace waiting {
// The clock source is a plain function pointer with no room for context, so what tick() needs is
// kept in these variables. A test has to set them before it installs the clock.
uint32_t now = 0;
uint32_t seen_pump = 0;
int32_t pumps = 0;
int32_t pumps_before_return = 0;
MYSQL_DATABASE* connection = nullptr;
const char* right_password = nullptr;
// Stands in for the system clock: each read adds 100 ms, so waiting code makes progress without
// real time passing.
uint32_t tick()
{
    // A changed last_pump_tick means the window was pumped since the previous read; several pumps
    // between two reads count as one. The comparison with == restores the password exactly once,
    // when the count reaches the chosen number.
    if (last_pump_tick != seen_pump) {
        seen_pump = last_pump_tick;
        if (++pumps == pumps_before_return)
            connection->password.set(right_password);
    }
    now += 100;
    return now;
}
}  // namespace waiting

// The engine or connection under test does the writing, while admin, a separate connection,
// prepares tables, kills sessions and checks the results.
class MariaDbLive : public DUMP_TEST_GAME, protected MARIADB_TEST_LOGIN {
protected:
    void SetUp() override
    {
        // Has to come before anything else, because the rest needs the login. TearDown tests the
        // same four values to know whether the setup took place.
        SKIP_WITHOUT_MARIADB_TEST_SERVER();
        DUMP_TEST_GAME::SetUp();
        // The trace settings are global, so they are saved here and put back in TearDown. Sending
        // the trace to the console lets the tests capture it and search it for messages and for
        // the password.
        saved_trace_mode = gs_trace_mode;
        saved_stream = gs_trace_stream;
        console.flags = DEBUG_WRITE_TO_CONSOLE;
        gs_trace_mode = true;
        gs_trace_stream = &console;
        admin.open(socket, user, password, database_name, 0);
        ASSERT_NE(admin.handle, nullptr) << admin.last_message;
        // Clears tables that an earlier run may have left on the server.
        for (const char* table : {"every_type", "names", "players", "killed"})
            admin.run_mysql_query((std::string("DROP TABLE IF EXISTS `") + table + "`").c_str());
        // Turns on the DROP TABLE command in the dump profile, which adds one statement to the
        // counts that the tests expect.
        write_profile("p", "-\n-\n-\n64\t1\tInsert DROP TABLE command\n");
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even after a skipped SetUp. In that case nothing was saved and
        // the base class was not set up, so there is nothing to undo.
        if (!socket || !database_name || !user || !password)
            return;
        gs_trace_mode = saved_trace_mode;
        gs_trace_stream = saved_stream;
        DUMP_TEST_GAME::TearDown();
    }

    DEBUG_STREAM console{"live test console"};
    bool saved_trace_mode = false;
    DEBUG_STREAM* saved_stream = nullptr;
};

TEST_F(MariaDbLive, TableWrittenAndReadBack)
{
    DB_DUMP_ENGINE engine(DUMP_KIND_MYSQL, &out, true, "p");
    connect(&engine);
    SQLDB_TABLE table("every_type");
    table.add_field("id", SQL_FIELD_LONG, 0, true);
    table.add_field("flag", SQL_FIELD_FLAG, 0, false);
    table.add_field("name", SQL_FIELD_TEXT, 20, false);
    table.add_field("b", SQL_FIELD_BYTE, 0, false);
    table.add_field("s", SQL_FIELD_SHORT, 0, false);
    table.add_field("d", SQL_FIELD_DOUBLE, 0, false);
    table.add_field("day", SQL_FIELD_DATE, 0, false);
    table.add_field("memo", SQL_FIELD_MEMO, 0, false);
    table.add_field("unset_text", SQL_FIELD_TEXT, 10, false);
    table.add_field("unset_number", SQL_FIELD_LONG, 0, false);
    CALENDAR_DATE day;
    day.set_date(4, 2014, 1);
    CALENDAR_DATE no_day;
    // The callback fills the fields for row i and returns whether that row exists. It is called
    // for 0, 1 and 2; the call for 2 returns false, so two rows are written.
    ASSERT_TRUE(engine.dump_table(&table, [&](int32_t i) {
        table.set_long("id", i + 1);
        table.set_byte("flag", static_cast<uint8_t>(i));
        table.set_text("name", i ? "second" : "first");
        // 200 does not fit a signed byte and -300 does not fit an unsigned short, so a column of
        // the wrong signedness would show up in the result.
        table.set_byte("b", 200);
        table.set_short("s", -300);
        // SQL has no literal for infinity; the first row is expected to hold 0 in its place.
        table.set_double("d", i ? 0.25 : INFINITY);
        table.set_date("day", i ? no_day : day);
        table.set_text("memo", "line 1\nline 2");
        return i < 2;
    }));
    EXPECT_EQ(engine.sql_failed, 0);
    EXPECT_EQ(engine.sql_succeeded, 4);  // DROP, CREATE and two rows
    // The result text separates cells with "|" and ends each row with ";". The two fields that
    // were never set must be NULL, as must the date that was left empty in the second row.
    EXPECT_EQ(query("SELECT id, flag, name, b, s, d, IFNULL(day, 'NULL'), memo, unset_text IS NULL, unset_number IS NULL "
                    "FROM every_type ORDER BY id"),
              "1|0|first|200|-300|0|2014-04-01|line 1\nline 2|1|1;"
              "2|1|second|200|-300|0.25|NULL|line 1\nline 2|1|1;");
}

TEST_F(MariaDbLive, HostileTextsRoundTrip)
{
    // This table is the canary: one of the names below tries to drop it, and its single row must
    // still be there after each dump.
    admin.run_mysql_query("CREATE TABLE players (player_id INT)");
    admin.run_mysql_query("INSERT INTO players VALUES (7)");
    // Two texts around the field width of 50. With 48 letters and a quote the text is kept whole;
    // with 49 letters and a quote the expected value is the 49 letters alone.
    const std::string quote_last = std::string(48, 'q') + "\"";
    const std::string quote_over = std::string(49, 'r') + "\"";
    const char* texts[] = {"O'Brien", "\"", "\\", quote_last.c_str(), quote_over.c_str(),
                           "'); DROP TABLE players; --", "Mu\xF1oz"};
    // The second pass turns on accent replacement: the name with the n-tilde then comes back as
    // plain Munoz, while the first pass expects the letter as the two UTF-8 bytes C3 B1.
    for (const bool replace_accents : {false, true}) {
        write_profile("p", std::string("-\n-\n-\n64\t1\tInsert DROP TABLE command\n0\t") +
                               (replace_accents ? "1" : "0") + "\tReplace accents\n");
        // Declared outside the block because the engine must be gone before its script is used,
        // while the path is still needed afterwards.
        std::string file;
        {
            DB_DUMP_ENGINE engine(DUMP_KIND_MYSQL, &out, true, "p");
            connect(&engine);
            SQLDB_TABLE table("names");
            table.add_field("id", SQL_FIELD_LONG, 0, true);
            table.add_field("name", SQL_FIELD_TEXT, 50, false);
            engine.dump_table(&table, [&](int32_t i) {
                table.set_long("id", i);
                table.set_text("name", texts[i]);
                return i < static_cast<int32_t>(std::size(texts));
            });
            EXPECT_EQ(engine.sql_failed, 0);
            file = std::string(engine.output_folder.path) + "/names.mysql.sql";
        }
        const std::string expected = std::string("0|O'Brien;1|\";2|\\;3|") + quote_last + ";4|" +
                                     std::string(49, 'r') + ";5|'); DROP TABLE players; --;6|" +
                                     (replace_accents ? "Munoz" : "Mu\xC3\xB1oz") + ";";
        EXPECT_EQ(query("SELECT id, name FROM names ORDER BY id"), expected) << replace_accents;
        EXPECT_EQ(query("SELECT player_id FROM players"), "7;");
        // The same rows are made twice, once over the live connection and once by feeding the
        // script to the client. Equal checksums show that both ways store the same data.
        const std::string live = checksum("names");
        admin.run_mysql_query("DROP TABLE names");
        ASSERT_EQ(load_with_client(file), 0) << file;
        EXPECT_EQ(checksum("names"), live);
        EXPECT_EQ(query("SELECT id, name FROM names ORDER BY id"), expected);
    }
}

TEST_F(MariaDbLive, UnreachableServer)
{
    DB_DUMP_ENGINE engine(DUMP_KIND_MYSQL, &out, true, "p");
    connect(&engine);
    // The host is changed before dump_table because the connection is first tried there; the
    // captured log holds the error from that attempt.
    engine.mysql_host.set("/nonexistent/mysqld.sock");
    testing::internal::CaptureStdout();
    SQLDB_TABLE table("names");
    table.add_field("id", SQL_FIELD_LONG, 0, true);
    engine.dump_table(&table, [&](int32_t i) {
        table.set_long("id", i);
        return i < 3;
    });
    const std::string log = testing::internal::GetCapturedStdout();
    // One failure in all, not one for each statement: after the failed connection the engine does
    // not count the following statements as errors.
    EXPECT_EQ(engine.sql_failed, 1);
    EXPECT_EQ(engine.sql_succeeded, 0);
    EXPECT_TRUE(engine.mysql_failed);
    EXPECT_NE(log.find("Error, could not connect to MySQL database"), std::string::npos) << log;
    EXPECT_NE(log.find("Error, no connection to MySQL database"), std::string::npos) << log;
    EXPECT_EQ(log.find(password), std::string::npos);
    // The script file does not depend on the server, so it must hold all three rows even though
    // none reached a database.
    const std::string text = read(std::string(engine.output_folder.path) + "/names.mysql.sql");
    EXPECT_NE(text.find("insert into `names` (`id`) VALUES (0), (1), (2);"), std::string::npos) << text;
}

TEST_F(MariaDbLive, KilledSessionReconnects)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    {
        DB_DUMP_ENGINE engine(DUMP_KIND_MYSQL, &out, true, "p");
        connect(&engine);
        SQLDB_TABLE table("killed");
        table.add_field("id", SQL_FIELD_LONG, 0, true);
        engine.dump_table(&table, [&](int32_t i) {
            if (i == 2) {
                // Ends the engine's session from outside between the second and the third row, so
                // the next statement meets a dead connection.
                const uint64_t session = engine.mysql->session_id();
                EXPECT_TRUE(admin.run_mysql_query(("KILL " + std::to_string(session)).c_str()));
            }
            table.set_long("id", i);
            return i < 4;
        });
        EXPECT_EQ(engine.sql_failed, 0);
        // DROP, CREATE and four rows make six. The lost session counts neither as a failure nor as
        // a lost or doubled row, which the query for 4|0|3 confirms.
        EXPECT_EQ(engine.sql_succeeded, 6);
        // A misspelt statement sent 101 times: all are counted as failed, but only 99 are logged,
        // followed by a single notice that logging stops.
        for (int32_t i = 0; i < 101; i++)
            engine.write_to_mysql("SELEC 1");
        EXPECT_EQ(engine.sql_failed, 101);
    }
    // A wrong password is refused without being shown either.
    DB_DUMP_ENGINE refused(DUMP_KIND_MYSQL, &out, true, "p");
    connect(&refused);
    // The wrong password begins with the right one, so the search for the right one at the end
    // would find either of them in the log.
    const std::string wrong = std::string(password) + "x";
    refused.mysql_password.set(wrong.c_str());
    EXPECT_FALSE(refused.write_to_mysql("SELECT 1"));
    const std::string log = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_EQ(query("SELECT COUNT(*), MIN(id), MAX(id) FROM killed"), "4|0|3;");
    size_t lines = 0;
    for (size_t at = log.find("Error running this query: SELEC 1"); at != std::string::npos;
         at = log.find("Error running this query: SELEC 1", at + 1))
        lines++;
    EXPECT_EQ(lines, 99u);
    const std::string too_many = "Too many SQL errors. DUVA will not log any further SQL errors.";
    EXPECT_NE(log.find(too_many), std::string::npos);
    // The first and the last place of the notice are the same, so it was logged exactly once.
    EXPECT_EQ(log.find(too_many), log.rfind(too_many));
    EXPECT_EQ(log.find(password), std::string::npos);
}

TEST_F(MariaDbLive, ALostServerIsAwaitedWithTheWindowAlive)
{
    MYSQL_DATABASE lost;
    lost.open(socket, user, password, database_name, 0);
    ASSERT_NE(lost.handle, nullptr);
    // Measured on the replaced clock, so a wait of 1000 ms takes about ten reads and hardly any
    // real time.
    lost.reconnect_wait_ms = 1000;
    const uint64_t first_session = lost.session_id();
    EXPECT_TRUE(admin.run_mysql_query(("KILL " + std::to_string(first_session)).c_str()));
    // The server refuses the next logins until the window was pumped six
    // times: the first two attempts fail.
    lost.password.set((std::string(password) + "x").c_str());
    waiting::now = 1000000;
    // Both values start equal, so the first read of the clock does not count a pump that never
    // happened.
    waiting::seen_pump = last_pump_tick = waiting::now;
    waiting::pumps = 0;
    // A wait of one second brings about four pumps, so the sixth falls into the second wait and
    // the login after it succeeds.
    waiting::pumps_before_return = 6;
    waiting::connection = &lost;
    waiting::right_password = password;
    set_clock_source({&waiting::tick, nullptr});
    MYSQL_RESULT result;
    testing::internal::CaptureStdout();
    const bool answered = lost.run_mysql_query("SELECT 7", &result);
    // Reads the variable directly, since a call to the clock would move it on by another 100 ms.
    const uint32_t waited = waiting::now - 1000000;
    // The normal clock has to be back before the test ends, because waiting::connection points to
    // the local variable lost.
    set_clock_source({});
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(answered);
    EXPECT_EQ(std::string(result.cell(0, 0) ? result.cell(0, 0) : "-"), "7");
    // A new session id proves that the answer came over a new login and not over the killed
    // session.
    EXPECT_NE(lost.session_id(), first_session);
    // Two waits of a second (every read of the clock moves it on 100 ms),
    // not three, each pumping at most every 300 ms and once at its end.
    EXPECT_GE(waiting::pumps, 6);
    EXPECT_LE(waiting::pumps, 10);
    EXPECT_GE(waited, 2000u);
    EXPECT_LT(waited, 5000u);
    EXPECT_EQ(log.find(password), std::string::npos);
}

}  // namespace
