// The server against a live MariaDB (tools/mariadb-test-server): each test
// gets a scratch database with the service's four tables.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/exchange/mariadb_test_support.h"
#include "model/exchange/mysql_database.h"
#include "online/online_server.h"
#include "platform/folder.h"

namespace fs = std::filesystem;

namespace {

// Runs the job server's own SQL against a real database, to check startup, locking and the mail
// rows. SetUp creates a scratch database from these tables and a temporary leagues folder;
// TearDown removes both. LIVE_SERVER refuses to load a league, so jobs stop early and the tests
// look at the rows left behind. A test inserts its rows through the admin connection, starts a
// server with an id, calls poll_worlds and compares query results written as text, with | between
// cells and ; after a row.
constexpr const char* service_tables[] = {
    "CREATE TABLE servers (serverid INT, started DATETIME NULL, closed DATETIME NULL, close_server INT DEFAULT 0)",
    "CREATE TABLE worlds (worldid INT, gamename VARCHAR(255), reports_path VARCHAR(255) DEFAULT '', "
    "sim_status INT DEFAULT 0, reports_status INT DEFAULT 0, sim_number_of_days INT DEFAULT 0, "
    "sim_rel_players_on_dfa INT DEFAULT 0, sim_rel_players_on_dfa_days INT DEFAULT 0, "
    "leaguefilesurl VARCHAR(255) DEFAULT '', update_activated INT DEFAULT 0, update_status INT DEFAULT 0, "
    "update_attempts INT DEFAULT 0, trace_mode INT DEFAULT 0, dump_status INT DEFAULT 0, "
    "dbhost VARCHAR(255) DEFAULT '', dbport INT DEFAULT 0, dbname VARCHAR(255) DEFAULT '', "
    "dbuser VARCHAR(255) DEFAULT '', dbpwd VARCHAR(255) DEFAULT '', active INT DEFAULT 1, "
    "locked_by_server INT DEFAULT 0, major INT DEFAULT 14, sim_activated INT DEFAULT 1, "
    "reports_activated INT DEFAULT 1, sim_request INT DEFAULT 0, reports_request INT DEFAULT 0, "
    "sim_done DATETIME NULL, reports_created DATETIME NULL, dump_created DATETIME NULL)",
    "CREATE TABLE worldfiles (worldfileid INT, worldid INT, patchfile INT, filename VARCHAR(255), filesize INT, "
    "crc32 VARCHAR(32), version INT)",
    "CREATE TABLE emails (emailid INT AUTO_INCREMENT PRIMARY KEY, recipienttype INT, recipientid INT, "
    "subject TEXT, msg TEXT, sent DATETIME NULL, status INT)",
};

// A server whose league never loads, so a job ends right after the lock
// and the load; its log and statements are kept.
class LIVE_SERVER : public ONLINE_SERVER {
public:
    // Makes run_job take its failed load path, so no real league files are needed.
    bool load_league() override { return false; }
    void log(const char* text) override { lines.push_back(text); }
    bool run_statement(const std::string& statement, MYSQL_RESULT* result, uint64_t* matched) override
    {
        statements.push_back(statement);
        // The hook runs after the server has chosen the world but before its lock statement
        // reaches the database. That is the gap in which another server can be faster.
        if (before_lock && statement.rfind("UPDATE worlds SET locked_by_server=" + std::to_string(server_id), 0) == 0)
            before_lock();
        return ONLINE_SERVER::run_statement(statement, result, matched);
    }
    // Compares whole lines; part of a message doesn't count.
    bool logged(const std::string& line) const
    {
        for (const std::string& l : lines)
            if (l == line)
                return true;
        return false;
    }
    std::vector<std::string> lines, statements;
    // Empty unless a test sets it, and then run_statement skips it.
    std::function<void()> before_lock;
};

class OnlineServerLive : public ::testing::Test, protected MARIADB_TEST_LOGIN {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_MARIADB_TEST_SERVER();
        static int counter = 0;
        // Process id and counter give each test its own database, such as duva_scratch_4711_2, so
        // parallel test processes don't meet.
        scratch = "duva_scratch_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
        admin.open(socket, user, password, database_name, 0);
        ASSERT_NE(admin.handle, nullptr) << admin.error_text();
        ASSERT_TRUE(admin.run_mysql_query(("CREATE DATABASE `" + scratch + "`").c_str())) << admin.error_text();
        ASSERT_TRUE(admin.run_mysql_query(("USE `" + scratch + "`").c_str()));
        for (const char* table : service_tables)
            ASSERT_TRUE(admin.run_mysql_query(table)) << table;
        root = fs::temp_directory_path() / ("online_server_live_" + std::to_string(::getpid()));
        // The folder name holds only the process id, so the tests of one process share it and each
        // starts by emptying it.
        fs::remove_all(root);
        // saves lies one level down on purpose: a name with "../" then ends up in leagues, still
        // inside the test's own folder.
        fs::create_directories(root / "leagues" / "saves");
        ASSERT_TRUE(saves.set_path_if_exists((root / "leagues" / "saves").c_str()));
        // league_folder_exists looks leagues up through this macro, so from here on the server
        // sees only the scratch folder.
        add_path_macro("$SAVEDGAMES", &saves);
    }
    // GoogleTest calls this after a skipped or failed SetUp too, so the connection and the folder
    // may not exist yet; both are checked first.
    void TearDown() override
    {
        if (admin.handle)
            admin.run_mysql_query(("DROP DATABASE IF EXISTS `" + scratch + "`").c_str());
        if (!root.empty())
            fs::remove_all(root);
    }
    bool start(LIVE_SERVER* server, int32_t id)
    {
        // The id has to be set before start, which looks for this server's row in the servers
        // table.
        server->server_id = id;
        return server->start(socket, 0, user, password, scratch.c_str());
    }
    // A failed ASSERT leaves only this helper. The failure is recorded, but the calling test goes
    // on with its next line.
    void run(const std::string& statement) { ASSERT_TRUE(admin.run_mysql_query(statement.c_str())) << statement; }

    std::string scratch;
    fs::path root;
    FOLDER saves;
};

TEST_F(OnlineServerLive, TwoServerRowsForOneIdStopTheStart)
{
    // Two rows with id 5 make the id ambiguous, so start refuses. Id 6 has no row at all, and the
    // query below shows that start adds one with its start time set.
    run("INSERT INTO servers(serverid) VALUES(5), (5)");
    LIVE_SERVER server;
    EXPECT_FALSE(start(&server, 5));
    EXPECT_TRUE(server.logged("Invalid number of servers for this server id in servers table."));

    LIVE_SERVER other;
    EXPECT_TRUE(start(&other, 6));
    EXPECT_EQ(query("SELECT serverid, started IS NOT NULL FROM servers WHERE serverid=6"), "6|1;");
}

TEST_F(OnlineServerLive, AWorldWhoseUpdateWasGivenUpIsSkipped)
{
    // The folder exists, so a missing league can't be the reason why the world is left alone.
    fs::create_directories(root / "leagues" / "saves" / "Alpha.lg");
    run("INSERT INTO worlds(worldid, gamename, update_activated, update_status, sim_status) "
        "VALUES(1, 'Alpha', 1, 4, 1)");
    LIVE_SERVER server;
    ASSERT_TRUE(start(&server, 2));
    ASSERT_TRUE(server.poll_worlds());
    // Unlocked, with the simulation still requested and the update still at 4: the waiting
    // simulation alone doesn't bring the world back into work.
    EXPECT_EQ(query("SELECT locked_by_server, sim_status, update_status FROM worlds"), "0|1|4;");
    EXPECT_EQ(query("SELECT COUNT(*) FROM emails"), "0;");
}

// Both select the world; the first lock wins, the other writes nothing.
TEST_F(OnlineServerLive, TwoServersOnOneWorldTakeOneLock)
{
    run("INSERT INTO worlds(worldid, gamename, sim_status) VALUES(3, 'Alpha', 1)");
    LIVE_SERVER first, second;
    ASSERT_TRUE(start(&first, 1));
    ASSERT_TRUE(start(&second, 2));
    uint64_t matched = 0;
    // Plays the race in a fixed order: just as second is about to lock world 3, first takes it.
    // The matched count of 1 shows that first really got the row.
    second.before_lock = [&] {
        ASSERT_TRUE(first.run_statement(world_lock_statement(1, 3), nullptr, &matched));
    };
    ASSERT_TRUE(second.poll_worlds());
    EXPECT_EQ(matched, 1u);
    // The losing server must stop at its lock statement. Any status or mail written after it would
    // disturb the job that first now owns.
    EXPECT_EQ(second.statements.back(), world_lock_statement(2, 3)) << "nothing after the lost lock";
    EXPECT_EQ(query("SELECT locked_by_server, sim_status FROM worlds"), "1|1;");
    EXPECT_EQ(query("SELECT COUNT(*) FROM emails"), "0;");
}

// Names with quotes and backslashes reach the mail row intact; a name that
// leaves the leagues folder is a missing league and touches nothing there.
TEST_F(OnlineServerLive, MailRowsKeepTheirTextAndNamesStayInTheirFolder)
{
    // The two spellings differ because the SQL text is unescaped twice, by C++ and by the
    // database. Both end up as O'Brien \"Best\" league.
    const char* names[] = {"O'Brien \\\"Best\\\" league", "../outside"};
    run("INSERT INTO worlds(worldid, gamename, sim_status, sim_request) "
        "VALUES(11, 'O\\'Brien \\\\\"Best\\\\\" league', 1, 1), (12, '../outside', 1, 2)");
    // The folder that "../outside" would reach really exists, so only the name check can keep the
    // server out of it.
    fs::create_directories(root / "leagues" / "outside.lg");
    const auto before = fs::last_write_time(root / "leagues" / "outside.lg");
    LIVE_SERVER server;
    ASSERT_TRUE(start(&server, 4));
    ASSERT_TRUE(server.poll_worlds());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(names[i]);
        const std::string id = std::to_string(11 + i);
        const std::string folder = std::string(names[i]) + ".lg";
        EXPECT_EQ(query("SELECT recipienttype, status, sent IS NULL, subject FROM emails WHERE recipientid=" + id),
                  "2|0|1|Message from your SKARVET league '" + folder + "';");
        // The body is just run_job's heading line. Neither world has a league folder the server
        // accepts, so the job ends before the load.
        EXPECT_EQ(query("SELECT msg FROM emails WHERE recipientid=" + id),
                  "The SKARVET server was working on your SKARVET league '" + folder + "' (ID " + id +
                      ") and sends the following message:\n;");
    }
    // Both worlds are unlocked again and their simulation is still requested, so a missing league
    // doesn't use up the request.
    EXPECT_EQ(query("SELECT locked_by_server, sim_status FROM worlds ORDER BY worldid"), "0|1;0|1;");
    // An unchanged time and an empty folder together show that nothing was created or removed in
    // it.
    EXPECT_EQ(fs::last_write_time(root / "leagues" / "outside.lg"), before);
    EXPECT_TRUE(fs::is_empty(root / "leagues" / "outside.lg"));
}

// The league's name comes from the server's table in UTF-8 and goes into
// the mail as it came.
TEST_F(OnlineServerLive, AnAccentedLeagueNameReachesTheMailOnce)
{
    // The literal is split after \xA9 because a hex escape takes every hex digit that follows; the
    // "a" of "al" would otherwise become part of it.
    run("INSERT INTO worlds(worldid, gamename, sim_status, sim_request) VALUES(21, 'Montr\xC3\xA9" "al', 1, 1)");
    LIVE_SERVER server;
    ASSERT_TRUE(start(&server, 4));
    ASSERT_TRUE(server.poll_worlds());
    // The é must still be the two bytes C3 A9. Encoding it a second time would give four bytes, C3
    // 83 C2 A9.
    EXPECT_EQ(query("SELECT subject FROM emails WHERE recipientid=21"),
              "Message from your SKARVET league 'Montr\xC3\xA9" "al.lg';");
}

}  // namespace
