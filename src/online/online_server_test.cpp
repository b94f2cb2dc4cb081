/*
 * Polls a server whose database statements, league steps, mails and report files are replaced by
 * recorders, then checks what it asked for and in which order. A test fills the scripted answers
 * on the fixture's server, calls poll_worlds(), and reads the recorded lists afterwards. Those
 * lists only grow, so a test that polls repeatedly clears the ones it counts or compares whole.
 * Folder checks and copies still act on the real file system, inside a temporary tree made for
 * each test. The trace flag, the font hooks and the interface pointer are shared by the whole
 * process, so they are put back after use.
 */
#include "online/online_server.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/exchange/mysql_database.h"
#include "online/online_league_interface.h"
#include "online/server_fonts.h"
#include "platform/folder.h"
#include "platform/log_file.h"

namespace fs = std::filesystem;

namespace {

// The texts stand in the column order of server_job_query_statement(), because the caller picks
// them by index: 0 is worldid, 3 is sim_status, 18 is dbpwd. A column added to the query needs its
// text at the same place here, and the column count 19 in run_statement() raised with it.
std::string row_text(const SERVER_JOB_ROW& row, int column)
{
    const std::string texts[] = {std::to_string(row.world_id),
                                 row.gamename,
                                 row.reports_path,
                                 std::to_string(row.sim_status),
                                 std::to_string(row.reports_status),
                                 std::to_string(row.sim_number_of_days),
                                 std::to_string(row.sim_rel_players_on_dfa),
                                 std::to_string(row.sim_rel_players_on_dfa_days),
                                 row.leaguefilesurl,
                                 std::to_string(row.update_activated),
                                 std::to_string(row.update_status),
                                 std::to_string(row.update_attempts),
                                 std::to_string(row.trace_mode),
                                 std::to_string(row.dump_status),
                                 row.dbhost,
                                 std::to_string(row.dbport),
                                 row.dbname,
                                 row.dbuser,
                                 row.dbpwd};
    return texts[column];
}

// The service's database and the heavy steps answered by the test: the job
// query returns `rows`, a lock matches unless another server holds the
// world, every other statement succeeds.
class SCRIPTED_SERVER : public ONLINE_SERVER {
public:
    struct MAIL {
        int32_t world_id;
        std::string subject, message;
    };
    struct FILE_WRITTEN {
        std::string name, content;
        uint32_t mode;
    };

    // Statements are recognised by their opening words. One that matches no branch still returns
    // true and leaves the result as it was passed in, which the server sees as a query without
    // rows if the result came in empty.
    bool run_statement(const std::string& statement, MYSQL_RESULT* result, uint64_t* matched) override
    {
        // Recorded before any answer is chosen, so the list keeps the exact order in which the
        // server issued its statements, and back() is the last one.
        statements.push_back(statement);
        // One matched row is the default, which makes an UPDATE such as the world lock count as
        // successful. The loop at the end takes it back for worlds in locked_elsewhere.
        if (matched)
            *matched = 1;
        if (statement.rfind("SELECT worldid,", 0) == 0 && result) {
            // The cells form one flat array, row after row: with 19 columns, the gamename of the
            // second world is cell 1 * 19 + 1 = 20. The result must be sized before cells are set,
            // and with no rows it is not touched at all.
            if (!rows.empty() && MYSQL_DATABASE::resize_result(result, int64_t(rows.size()), 19))
                for (size_t r = 0; r < rows.size(); ++r)
                    for (int c = 0; c < 19; ++c)
                        result->cells[r * 19 + size_t(c)].set_from_text(PARAMETER_VALUE, row_text(rows[r], c).c_str());
        }
        // Answers world_files_statement() with its six columns. The rows go out in the order the
        // test listed them, since nothing here carries out the ORDER BY, so a test must list the
        // newest version first.
        if (statement.rfind("SELECT f.worldfileid", 0) == 0 && result && !world_files.empty() &&
            MYSQL_DATABASE::resize_result(result, int64_t(world_files.size()), 6)) {
            for (size_t r = 0; r < world_files.size(); ++r)
                for (int c = 0; c < 6; ++c)
                    result->cells[r * 6 + size_t(c)].set_from_text(PARAMETER_VALUE, world_files[r][size_t(c)].c_str());
        }
        // The close check begins with the same text as the plain server lookup, so it is told
        // apart by the words close_server. Without that test, a positive server_rows would also
        // answer the question whether this server is to close. Only the number of rows is
        // scripted; the cells stay unset.
        if (statement.rfind("SELECT serverid FROM servers WHERE serverid=", 0) == 0 && result &&
            statement.find("close_server") == std::string::npos && server_rows > 0)
            MYSQL_DATABASE::resize_result(result, server_rows, 1);
        // The whole lock statement is compared, including this server's id, so other statements
        // about the same world still match one row. Zero matched rows is how the server learns
        // that the lock was not obtained.
        for (int32_t id : locked_elsewhere)
            if (statement == world_lock_statement(server_id, id) && matched)
                *matched = 0;
        return true;
    }
    bool insert_email(int32_t world_id, const char* subject, const char* message) override
    {
        mails.push_back({world_id, subject, message});
        return true;
    }
    std::string error_text() const override { return "scripted error"; }
    // The answer decides whether the job goes on. It starts out false, so a test that wants the
    // later steps after an update must set update_answer.
    bool update_league_files() override
    {
        ++update_calls;
        steps.push_back("update");
        return update_answer;
    }
    bool load_league() override
    {
        steps.push_back("load");
        return load_answer;
    }
    // Only the number of days enters the recorded step; the other two arguments are ignored. A
    // request for two days reads "simulate 2" in the list.
    bool simulate_days(int32_t days, bool, int32_t) override
    {
        steps.push_back("simulate " + std::to_string(days));
        return true;
    }
    bool create_reports() override
    {
        steps.push_back("reports");
        return true;
    }
    SERVER_EXPORT_RESULT run_export(const SERVER_JOB_ROW&, const std::string& prefix) override
    {
        steps.push_back("export " + prefix);
        return export_result;
    }
    bool save_league() override
    {
        steps.push_back("save");
        return true;
    }
    void log(const char* text) override { lines.push_back(text); }
    // Keeps the file in memory with its name, content and mode, so tests can compare all three
    // without reading the disk.
    bool write_report_file(const char* name, const std::string& content, uint32_t mode) override
    {
        files.push_back({name, content, mode});
        return true;
    }

    // Compares complete texts, so a single differing space counts as not written. It searches
    // everything since the list was last cleared, not just the latest poll.
    bool wrote(const std::string& statement) const
    {
        for (const std::string& s : statements)
            if (s == statement)
                return true;
        return false;
    }
    bool logged(const std::string& line) const
    {
        for (const std::string& s : lines)
            if (s == line)
                return true;
        return false;
    }

    std::vector<SERVER_JOB_ROW> rows;
    // worldfileid, patchfile, filename, filesize, crc32, version
    std::vector<std::vector<std::string>> world_files;
    std::set<int32_t> locked_elsewhere;
    // The number of rows the servers table holds for this server id; zero leaves the lookup
    // without a row.
    int64_t server_rows = 0;
    bool update_answer = false;
    bool load_answer = true;
    int update_calls = 0;
    SERVER_EXPORT_RESULT export_result;
    std::vector<std::string> statements, lines, steps;
    std::vector<MAIL> mails;
    std::vector<FILE_WRITTEN> files;
};

// The test framework builds a new fixture for each test, so the server and its lists start empty
// every time. The destructor of the server runs after TearDown().
class OnlineServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's
        // folders. A tree left by an earlier process with the same id is removed before the new
        // one is made.
        root = fs::temp_directory_path() / ("online_server_" + std::to_string(::getpid()));
        fs::remove_all(root);
        // Alpha and Beta are the only leagues on disk. A job for another name has no folder to
        // work in, which the missing league test relies on.
        fs::create_directories(root / "saves" / "Alpha.lg");
        fs::create_directories(root / "saves" / "Beta.lg");
        fs::create_directories(root / "reports");
        fs::create_directories(root / "prefs" / "debug");
        // The folders must exist by now, because the path is taken over only if it does. ASSERT
        // ends the setup here, since the macro below would otherwise stand for an unset folder.
        ASSERT_TRUE(saves.set_path_if_exists((root / "saves").c_str()));
        // The macros receive the addresses of fixture members, so every test has to register its
        // own; the folders of the previous fixture are gone by then.
        add_path_macro("$SAVEDGAMES", &saves);
        ASSERT_TRUE(prefs.set_path_if_exists((root / "prefs").c_str()));
        add_path_macro("$USERPREFS", &prefs);
        server.server_id = 3;
        server.reports_root = (root / "reports").string();
    }
    void TearDown() override
    {
        // The flag is global and a trace job switches it on, so it is reset here even when a test
        // stopped early at a failed ASSERT.
        gs_trace_mode = false;
        fs::remove_all(root);
    }
    // A job that simulates two days, with all fields not set here at the row's own defaults. The
    // reports path is only composed, not created, so a test that needs the folder makes it itself.
    SERVER_JOB_ROW world(int32_t id, const char* name) const
    {
        SERVER_JOB_ROW row;
        row.world_id = id;
        row.gamename = name;
        row.reports_path = (root / "reports" / name).string();
        row.sim_status = 1;
        row.sim_number_of_days = 2;
        return row;
    }

    fs::path root;
    FOLDER saves, prefs;
    SCRIPTED_SERVER server;
};

// The statements are the service's interface: byte for byte.
TEST_F(OnlineServer, StatementsAreTheServicesTexts)
{
    // Each pair holds the text a builder made and the text expected. The two step end cases differ
    // in their flag: true adds the time stamp column, while false leaves it out although its name
    // is passed.
    const struct {
        std::string made;
        const char* expected;
    } cases[] = {
        {server_select_statement(3), "SELECT serverid FROM servers WHERE serverid=3"},
        {server_stamp_start_statement(3), "UPDATE servers SET started=NOW() WHERE serverid=3 LIMIT 1;"},
        {server_insert_statement(3), "INSERT INTO servers(serverid, started) VALUES(3, NOW());"},
        {server_close_check_statement(3), "SELECT serverid FROM servers WHERE serverid=3 AND close_server=1;"},
        {server_job_query_statement(),
         "SELECT worldid, gamename, reports_path, sim_status, reports_status, sim_number_of_days, "
         "sim_rel_players_on_dfa, sim_rel_players_on_dfa_days, leaguefilesurl, update_activated, update_status, "
         "update_attempts, trace_mode, dump_status, dbhost, dbport, dbname, dbuser, dbpwd FROM worlds WHERE active=1 "
         "AND locked_by_server=0 AND major=14 AND ((update_activated=1 AND update_status>0 AND update_status<3) OR "
         "(sim_activated=1 AND sim_status>0 AND sim_status<3) OR (reports_activated=1 AND reports_status>0 AND "
         "reports_status<3)) ORDER BY sim_request, reports_request;"},
        {world_lock_statement(3, 12),
         "UPDATE worlds SET locked_by_server=3 WHERE worldid=12 AND locked_by_server=0 LIMIT 1;"},
        {world_step_start_statement("dump", 12), "UPDATE worlds SET dump_status=2 WHERE worldid=12 LIMIT 1;"},
        {world_step_end_statement("sim", 3, "sim_done", true, 12),
         "UPDATE worlds SET sim_status=3, sim_done=NOW() WHERE worldid=12 LIMIT 1;"},
        {world_step_end_statement("reports", 4, "reports_created", false, 12),
         "UPDATE worlds SET reports_status=4 WHERE worldid=12 LIMIT 1;"},
        {world_update_end_statement(1, 2, 12),
         "UPDATE worlds SET update_status=1, update_attempts=2 WHERE worldid=12 LIMIT 1;"},
        {world_release_statement(12), "UPDATE worlds SET locked_by_server=0 WHERE worldid=12 LIMIT 1;"},
        {world_files_statement(12),
         "SELECT f.worldfileid, f.patchfile, f.filename, f.filesize, f.crc32, f.version FROM worldfiles AS f WHERE "
         "f.worldid=12 ORDER BY f.version DESC"},
        {server_close_statement(3), "UPDATE servers SET closed=NOW(), close_server=0 WHERE serverid=3 LIMIT 1;"},
    };
    // EXPECT instead of ASSERT lets the loop go on, so one run shows every statement that differs.
    for (const auto& c : cases)
        EXPECT_EQ(c.made, c.expected);
}

// Four failures retry quietly; the fifth gives up with one mail.
TEST_F(OnlineServer, FiveFailedUpdatesGiveUpWithOneMail)
{
    // Each pass stands for a later poll of the same world, with the row carrying the failures
    // counted so far: pass 1 brings 0 attempts and writes 1, pass 5 brings 4 and writes 5.
    for (int32_t attempt = 1; attempt <= 5; ++attempt) {
        SCOPED_TRACE(attempt);
        SERVER_JOB_ROW row = world(7, "Alpha");
        row.update_activated = 1;
        row.update_status = 1;
        row.update_attempts = attempt - 1;
        server.rows = {row};
        server.mails.clear();
        server.steps.clear();
        ASSERT_TRUE(server.poll_worlds());
        // Status 1 leaves the update open for another try, as the job query selects update_status
        // 1 and 2. Status 4 falls outside that range, so the world is no longer selected for its
        // update.
        const int32_t status = attempt < 5 ? 1 : 4;
        EXPECT_TRUE(server.wrote(world_update_end_statement(status, attempt, 7)));
        // The update fails because update_answer keeps its initial false. Loading or saving after
        // that would work on a league whose files are not up to date, so the list must stop at the
        // one entry.
        EXPECT_EQ(server.steps, std::vector<std::string>{"update"}) << "no step after a failed update";
        EXPECT_TRUE(server.wrote(world_release_statement(7)));
        // The loop bound and the status above use the number 5 directly, so they have to change
        // together with this constant.
        if (attempt < ONLINE_SERVER_UPDATE_TRIES) {
            EXPECT_TRUE(server.mails.empty());
        } else {
            ASSERT_EQ(server.mails.size(), 1u);
            EXPECT_NE(server.mails[0].message.find("I'm giving up."), std::string::npos);
        }
    }
}

// Which rows are worked on and in which order the steps run.
TEST_F(OnlineServer, RowsChooseTheirSteps)
{
    // The first and third rows share update_status 4 and differ only in update_activated: the
    // status blocks the world just while updates are switched on. The fourth row shows that
    // sim_status, not the number of days, decides whether the simulation step runs.
    const struct {
        const char* why;
        int32_t update_activated, update_status, sim_status, sim_days;
        bool update_answer;
        std::vector<std::string> steps;
        bool locked;
    } cases[] = {
        {"an update given up blocks the world", 1, 4, 1, 2, true, {}, false},
        {"a done update is fetched again first", 1, 3, 1, 2, true, {"update", "load", "simulate 2", "save"}, true},
        {"no update asked", 0, 4, 1, 2, true, {"load", "simulate 2", "save"}, true},
        {"zero days still run the step", 0, 0, 1, 0, true, {"load", "simulate 0", "save"}, true},
        {"no simulation asked", 0, 0, 0, 2, true, {"load", "save"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SERVER_JOB_ROW row = world(9, "Alpha");
        row.update_activated = c.update_activated;
        row.update_status = c.update_status;
        row.sim_status = c.sim_status;
        row.sim_number_of_days = c.sim_days;
        server.rows = {row};
        server.update_answer = c.update_answer;
        // All cases use world 9 and write the same lock text, so an entry left from the case
        // before would satisfy the lock check of this one.
        server.steps.clear();
        server.statements.clear();
        server.mails.clear();
        ASSERT_TRUE(server.poll_worlds());
        EXPECT_EQ(server.steps, c.steps);
        EXPECT_EQ(server.wrote(world_lock_statement(3, 9)), c.locked);
        // A locked world ends with exactly one mail. A world that is passed over gets neither a
        // lock nor a mail.
        EXPECT_EQ(server.mails.size(), c.locked ? 1u : 0u);
        if (c.sim_status == 1 && c.locked) {
            EXPECT_TRUE(server.wrote(world_step_end_statement("sim", 3, "sim_done", true, 9)));
        }
    }
}

// Each world's mail holds only its own lines.
TEST_F(OnlineServer, TwoWorldsTwoMailsEachWithItsOwnLines)
{
    // Both worlds go through a single poll, since text carried over from the first job to the
    // second can only show up within one run.
    server.rows = {world(1, "Alpha"), world(2, "Beta")};
    ASSERT_TRUE(server.poll_worlds());
    ASSERT_EQ(server.mails.size(), 2u);
    EXPECT_EQ(server.mails[0].world_id, 1);
    // The row holds the bare name "Alpha"; the server adds ".lg" both for the league and for the
    // text in the mail.
    EXPECT_EQ(server.mails[0].subject, "Message from your SKARVET league 'Alpha.lg'");
    EXPECT_NE(server.mails[0].message.find("'Alpha.lg' (ID 1)"), std::string::npos);
    EXPECT_EQ(server.mails[0].message.find("Beta"), std::string::npos);
    EXPECT_EQ(server.mails[1].world_id, 2);
    EXPECT_NE(server.mails[1].message.find("'Beta.lg' (ID 2)"), std::string::npos);
    EXPECT_EQ(server.mails[1].message.find("Alpha"), std::string::npos);
    // The first and the last occurrence are the same place, so the line does not appear twice, as
    // it would if the lines of the first world were still collected.
    EXPECT_EQ(server.mails[1].message.find("Started simulation"), server.mails[1].message.rfind("Started simulation"));
}

// A world another server locked first gets nothing from this one.
TEST_F(OnlineServer, AWorldLockedElsewhereIsLeftAlone)
{
    server.rows = {world(5, "Alpha")};
    server.locked_elsewhere = {5};
    ASSERT_TRUE(server.poll_worlds());
    EXPECT_TRUE(server.mails.empty());
    EXPECT_TRUE(server.steps.empty());
    // The lock must be the last statement of all, so not even a release may follow. The release
    // text names only the world, not the holder, and would therefore take away the other server's
    // lock.
    EXPECT_EQ(server.statements.back(), world_lock_statement(3, 5)) << "nothing written after the failed lock";
}

// A name that is not one plain folder name is a missing league: the mail
// has only its opening line and nothing is touched.
TEST_F(OnlineServer, ANameOutsideTheLeaguesIsAMissingLeague)
{
    // The names cover parent steps, the empty name, both kinds of separator and a drive style
    // colon. "Alpha/../Beta" would lead to an existing folder if it were followed, so finding a
    // folder is not enough. "Gamma" is well formed but has no folder.
    for (const char* name : {"../Alpha", "..", "", "Alpha/../Beta", "a\\b", "c:x", "Gamma"}) {
        SCOPED_TRACE(name);
        server.rows = {world(4, name)};
        server.mails.clear();
        server.steps.clear();
        ASSERT_TRUE(server.poll_worlds());
        EXPECT_TRUE(server.steps.empty());
        ASSERT_EQ(server.mails.size(), 1u);
        // The whole message is compared, not searched, so a single additional line after the
        // opening one fails the test.
        EXPECT_EQ(server.mails[0].message, "The SKARVET server was working on your SKARVET league '" +
                                               std::string(name) + ".lg' (ID 4) and sends the following message:\n");
    }
}

// The export's outcome: the status, the mail's line and dbconfig.php.
TEST_F(OnlineServer, ExportOutcomes)
{
    // The last two numbers of a result tell what ran and what failed: 0 and 3 count as failure, 5
    // and 2 as partial, 9 and 0 as complete. A partial export still ends in status 4. With an
    // empty host the status goes back to 1, whatever the export would answer.
    const struct {
        const char* why;
        const char* host;
        SERVER_EXPORT_RESULT result;
        int32_t status;
        const char* mail_line;  // null: no export outcome line
    } cases[] = {
        {"incomplete settings wait", "", {}, 1, nullptr},
        {"no connection", "db.example", {true, true, 0, 0}, 4, "Database export was NOT successful :(\n"},
        {"nothing ran", "db.example", {true, false, 0, 3}, 4, "Database export was NOT successful :(\n"},
        {"partly", "db.example", {true, false, 5, 2}, 4, "Database export was only partially successful :(\n"},
        {"all", "db.example", {true, false, 9, 0}, 3, "Database export successfully completed at "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SERVER_JOB_ROW row = world(8, "Alpha");
        // No simulation is asked, so the job consists of the reports and the export.
        row.sim_status = 0;
        row.reports_status = 1;
        row.dump_status = 1;
        row.dbhost = c.host;
        row.dbport = 3306;
        // The quote here and the quote and backslash in the password check the escaping in the PHP
        // file: league's must come out as league\'s, and p'a\ss as p\'a\\ss.
        row.dbname = "league's";
        row.dbuser = "gm";
        row.dbpwd = "p'a\\ss";
        server.rows = {row};
        server.export_result = c.result;
        server.mails.clear();
        server.files.clear();
        server.statements.clear();
        ASSERT_TRUE(server.poll_worlds());
        // The time stamp belongs to status 3 alone; for 1 and 4 the expected statement leaves
        // dump_created unchanged.
        EXPECT_TRUE(server.wrote(world_step_end_statement("dump", c.status, "dump_created", c.status == 3, 8)));
        ASSERT_EQ(server.mails.size(), 1u);
        const std::string& mail = server.mails[0].message;
        EXPECT_NE(mail.find("Started export to database at "), std::string::npos);
        // The line for the complete export is only a beginning, because the time follows it; that
        // is why the mail is searched and not compared.
        if (c.mail_line) {
            EXPECT_NE(mail.find(c.mail_line), std::string::npos);
        } else {
            // The search minds upper and lower case, so the line "Started export to database at"
            // does not count as an outcome.
            EXPECT_EQ(mail.find("Database export"), std::string::npos);
        }
        EXPECT_EQ(mail.find("p'a"), std::string::npos) << "no password in mails";
        // The log lines are not cleared between the cases, so each pass also looks through those
        // of the passes before it.
        for (const std::string& line : server.lines)
            EXPECT_EQ(line.find("p'a"), std::string::npos) << "no password in logs";
        ASSERT_EQ(server.files.size(), c.status == 3 ? 1u : 0u);
        if (c.status == 3) {
            EXPECT_EQ(server.files[0].name, "dbconfig.php");
            // Octal 0640 lets the owner write and the group read, and gives others no access, as
            // the file contains the database password.
            EXPECT_EQ(server.files[0].mode, 0640u);
            // The table prefix comes from the world id, so world 8 gets w8_. The content is
            // compared as a whole, including tabs and the final line break.
            EXPECT_EQ(server.files[0].content,
                      "<?php\n\n\t$db_host = 'db.example';\n\t$db_name = 'league\\'s';\n\t$db_user = 'gm';\n"
                      "\t$db_pwd = 'p\\'a\\\\ss';\n\t$db_port = '3306';\n\t$tabname_prefix = 'w8_';\n\n"
                      "\tdefine('dbHost', $db_host);\n\tdefine('dbName', $db_name);\n\tdefine('dbUser', $db_user);\n"
                      "\tdefine('dbPwd', $db_pwd);\n\tdefine('dbPort', $db_port);\n"
                      "\tdefine('dbTabnamePrefix', $tabname_prefix);\n\n?>\n");
        }
    }
}

// A reports path outside the configured root is never written to.
TEST_F(OnlineServer, ReportsPathsStayInsideTheRoot)
{
    // The root itself counts as inside, but base + "x" does not: it begins with the same
    // characters without being below the folder. Paths with "." or ".." parts are refused as
    // written, even "/./league", which would resolve to a place inside.
    const std::string base = (root / "reports").string();
    const struct {
        std::string path;
        bool inside;
    } cases[] = {
        {base + "/league", true},       {base, true},
        {base + "/a/../../x", false},   {base + "x", false},
        {"/etc", false},                {"relative/path", false},
        {base + "/./league", false},    {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_path_inside_root(c.path, base), c.inside) << c.path;
    EXPECT_FALSE(is_path_inside_root(base + "/league", "")) << "no root accepts nothing";

    SERVER_JOB_ROW row = world(8, "Alpha");
    row.reports_path = "/tmp/elsewhere";
    row.dump_status = 1;
    // The connection settings are filled in and the scripted export succeeds completely, so
    // neither is a reason for the missing dbconfig.php.
    row.dbhost = "db.example";
    row.dbport = 1;
    row.dbname = row.dbuser = row.dbpwd = "x";
    server.rows = {row};
    server.export_result = {true, false, 1, 0};
    ASSERT_TRUE(server.poll_worlds());
    EXPECT_TRUE(server.reports_path.is_empty());
    EXPECT_TRUE(server.files.empty());
}

// The trace copy reads the folder the trace channel writes into.
TEST_F(OnlineServer, TraceCopyReadsTheChannelsFolder)
{
    // The 3 in the file name is the fixture's server id. The stream is a temporary that closes at
    // the end of this statement, so the text is on disk before the job looks for it.
    std::ofstream(root / "prefs" / "debug" / "duva_trace_3.txt") << "traced";
    SERVER_JOB_ROW row = world(6, "Alpha");
    row.trace_mode = 1;
    row.sim_status = 0;
    // The setup creates only the common reports folder, so the world's own one is made here before
    // the copy goes into its debug folder.
    fs::create_directories(row.reports_path);
    server.rows = {row};
    ASSERT_TRUE(server.poll_worlds());
    EXPECT_FALSE(gs_trace_mode) << "the job's trace ends with it";
    // The copy is named without the server id, so its name is the same whichever server ran the
    // job.
    std::ifstream copy(fs::path(row.reports_path) / "debug" / "duva_trace.txt");
    std::stringstream text;
    text << copy.rdbuf();
    EXPECT_EQ(text.str(), "traced");
    ASSERT_EQ(server.mails.size(), 1u);
    EXPECT_NE(
        server.mails[0].message.find("Successfully copied the duva_trace.xt file into your leagues debug folder.\n"),
        std::string::npos);
}

// The versions an update fetches: newest first, down to the first full
// archive or to the one after the local version, each version once.
TEST_F(OnlineServer, WorldFilesListTheChainDownToAFullArchive)
{
    // Version 4 is the only full archive, marked by patchfile "0", and version 6 appears twice to
    // test the removal of duplicates.
    server.world_files = {
        {"1", "1", "v6.gz", "60", "c6", "6"}, {"2", "1", "v6b.gz", "61", "c6b", "6"},
        {"3", "1", "v5.gz", "50", "c5", "5"}, {"4", "0", "v4.gz", "40", "c4", "4"},
        {"5", "1", "v3.gz", "30", "c3", "3"},
    };
    // From local version 1 the list takes 6, skips the second 6, takes 5 and ends at 4, because a
    // full archive needs nothing older; version 3 is not reached. From 5 only 6 is newer, and from
    // 6 nothing is.
    const struct {
        int32_t local_version;
        std::vector<int32_t> versions;
    } cases[] = {
        {1, {6, 5, 4}},
        {5, {6}},
        {6, {}},
    };
    ONLINE_LEAGUE_INTERFACE service;
    ONLINE_LEAGUE_INTERFACE* saved = online_league_interface;
    // The list is filled in the interface the global pointer names, so the local object is put in
    // its place for this test. The old pointer has to come back before the function ends, as it
    // would otherwise point to a destroyed object.
    online_league_interface = &service;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.local_version);
        // An empty list is also a success. The same object serves every case, so each call has to
        // replace the entries of the one before.
        EXPECT_TRUE(server.read_world_files(2, c.local_version));
        std::vector<int32_t> versions;
        for (const ONLINE_WORLD_FILE_ENTRY& entry : service.world_file_list)
            versions.push_back(entry.version);
        EXPECT_EQ(versions, c.versions);
    }
    // Read once more because the last case left the list empty, and the checks below index into
    // it.
    ASSERT_TRUE(server.read_world_files(2, 1));
    // Of the two rows for version 6 the first one wins, which makes this v6.gz and not v6b.gz.
    EXPECT_STREQ(service.world_file_list[0].filename.c_str(), "v6.gz");
    EXPECT_STREQ(service.world_file_list[0].crc32.c_str(), "c6");
    EXPECT_EQ(service.world_file_list[0].filesize, 60);
    EXPECT_TRUE(service.world_file_list[0].patchfile);
    EXPECT_FALSE(service.world_file_list[2].patchfile);
    online_league_interface = saved;
}

// Around an archive's unpacking: the league's old report tree goes, and the
// new one is copied into the world's reports path.
TEST_F(OnlineServer, LeagueReportsAreClearedAndPublishedOnlyDuringAJob)
{
    fs::create_directories(root / "saves" / "Alpha.lg" / "news" / "html" / "teams");
    std::ofstream(root / "saves" / "Alpha.lg" / "news" / "html" / "teams" / "team_1.html") << "team";
    // The job's fields are set by hand, as no poll runs here. Only current_world_id is left unset,
    // so the two refusals that follow depend on it alone.
    server.league_folder_name.set("Alpha.lg");
    server.reports_path.set((root / "reports" / "alpha").c_str());
    EXPECT_FALSE(server.publish_league_html()) << "no job runs";
    EXPECT_FALSE(server.clear_league_html()) << "no job runs";
    server.current_world_id = 4;
    ASSERT_TRUE(server.publish_league_html());
    EXPECT_TRUE(fs::exists(root / "reports" / "alpha" / "teams" / "team_1.html"));
    ASSERT_TRUE(server.clear_league_html());
    // Only the html folder goes; its parent news must survive, as the next check shows.
    EXPECT_FALSE(fs::exists(root / "saves" / "Alpha.lg" / "news" / "html"));
    EXPECT_TRUE(fs::exists(root / "saves" / "Alpha.lg" / "news"));
}

// The number of rows for the server id decides the start: none adds a row, one gets a new start
// time, and two are refused with a line in the log.
TEST_F(OnlineServer, StartCountsItsServerRows)
{
    const struct {
        int64_t rows;
        bool started;
        const char* write;
    } cases[] = {
        {0, true, "INSERT INTO servers(serverid, started) VALUES(3, NOW());"},
        {1, true, "UPDATE servers SET started=NOW() WHERE serverid=3 LIMIT 1;"},
        {2, false, nullptr},
    };
    // The font records are the window manager's: a stand-in address serves.
    static char stand_in[SERVER_FONT_COUNT];
    SERVER_FONT_HOOKS hooks;
    // Gives each known font name the address of its own byte, so the index can be recognised again
    // from the pointer. These addresses are only compared and must not be read as font records.
    // The array is static, which lets the function use it without a capture.
    hooks.make_font = [](const char* name, const char*) {
        for (int32_t i = 0; i < SERVER_FONT_COUNT; ++i)
            if (std::string(name) == SERVER_FONT_NAMES[i])
                return reinterpret_cast<WM_LYT_FONT_INFO*>(&stand_in[i]);
        return static_cast<WM_LYT_FONT_INFO*>(nullptr);
    };
    hooks.free_font = [](WM_LYT_FONT_INFO*) {};
    set_server_font_hooks(hooks);
    EXPECT_EQ(find_font_by_name("bold"), nullptr) << "no fonts before start";
    for (const auto& c : cases) {
        // Built inside the loop, so each server is destroyed before the next one starts. The
        // lookup after the loop depends on that as well.
        SCRIPTED_SERVER fresh;
        fresh.server_id = 3;
        fresh.server_rows = c.rows;
        EXPECT_EQ(fresh.start("", 0, "", "", ""), c.started);
        if (c.write) {
            EXPECT_TRUE(fresh.wrote(c.write));
        } else {
            EXPECT_TRUE(fresh.logged("Invalid number of servers for this server id in servers table."));
        }
        // Holds for the refused start too: the fonts are there even when the number of rows is
        // wrong.
        EXPECT_EQ(fresh.font_count, SERVER_FONT_COUNT);
        // "bold" is the entry with index 2 in SERVER_FONT_NAMES; reordering that table changes the
        // expected address.
        EXPECT_EQ(find_font_by_name("bold"), reinterpret_cast<WM_LYT_FONT_INFO*>(&stand_in[2]));
        EXPECT_EQ(find_font_by_name("Bold"), nullptr) << "names compare exactly";
    }
    EXPECT_EQ(find_font_by_name("bold"), nullptr) << "the fonts go with the server";
    // The hooks are global, so empty ones replace them before another test can call these.
    set_server_font_hooks({});
}

}  // namespace
