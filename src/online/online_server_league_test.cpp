// A server job on a real league: the service's database scripted, the
// league's own steps (load, the day loop, save) as they run in a server.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database_load.h"
#include "model/exchange/mysql_database.h"
#include "model/newgame/generated_season_test_support.h"
#include "online/online_server.h"

namespace {

// The job query answers one world; every other statement succeeds.
class ONE_WORLD_SERVER : public ONLINE_SERVER {
public:
    bool run_statement(const std::string& statement, MYSQL_RESULT* result, uint64_t* matched) override
    {
        // Kept before any answer is given, so the test can later count the exact statements the
        // job sent.
        statements.push_back(statement);
        // One matched row tells the server that its update, such as the world's lock, took hold.
        if (matched)
            *matched = 1;
        // Only the first job query gets a row. Later ones succeed without one, so the same world
        // isn't handed out again.
        if (statement.rfind("SELECT worldid,", 0) == 0 && result && !answered &&
            MYSQL_DATABASE::resize_result(result, 1, 19)) {
            answered = true;
            // The cells follow the column order of the job query: world 21, simulation requested
            // (1), 2 days to play. Reports, update and export stay at 0, so run_job only loads,
            // simulates and saves.
            const std::string cells[19] = {"21", gamename, "", "1", "0", "2", "0", "0", "", "0", "0", "0", "0", "0",
                                           "", "0", "", "", ""};
            for (int c = 0; c < 19; ++c)
                result->cells[c].set_from_text(PARAMETER_VALUE, cells[c].c_str());
        }
        return true;
    }
    bool insert_email(int32_t, const char*, const char* message) override
    {
        mails.push_back(message);
        return true;
    }
    void log(const char* text) override { lines.push_back(text); }

    std::string gamename;
    bool answered = false;
    std::vector<std::string> statements, lines, mails;
};

class OnlineServerLeague : public new_game_test::GeneratedSeasonHome {};

TEST_F(OnlineServerLeague, AJobLoadsSimulatesAndSavesItsLeague)
{
    std::string failure;
    ASSERT_TRUE(create_and_start(&failure)) << failure;
    const CALENDAR_DATE& now = database->world->current_date;
    CALENDAR_DATE before;
    // now refers into the database that is deleted below, so the start date is copied out while it
    // still exists.
    before.set_date_time(now.month, now.year, now.day, now.hour, now.minute, now.second);
    ASSERT_TRUE(database->save_database(true));
    const std::string folder = database->folder_name.c_str();
    database->close_database();
    delete database;
    database = nullptr;
    // The fixture's league must be closed and both pointers cleared before the server loads the
    // same folder as its own.
    current_database = nullptr;

    ONE_WORLD_SERVER server;
    // run_job adds ".lg" itself, so the row carries the name without it.
    server.gamename = folder.substr(0, folder.size() - 3);
    ASSERT_TRUE(server.poll_worlds());
    ASSERT_EQ(server.mails.size(), 1u);
    const std::string& mail = server.mails[0];
    EXPECT_NE(mail.find("Started simulation of 2 game days at "), std::string::npos) << mail;
    EXPECT_NE(mail.find("Simulation successfully completed at "), std::string::npos) << mail;
    EXPECT_NE(mail.find("Closed the database at "), std::string::npos) << mail;
    // Exactly one closing statement with the done flag for world 21; a failed simulation would
    // send a different text.
    EXPECT_EQ(std::count(server.statements.begin(), server.statements.end(),
                         world_step_end_statement("sim", 3, "sim_done", true, 21)),
              1);
    for (const char* line : {"Database loaded.", "Simulated day 2...", "Successfully saved and closed the database."})
        EXPECT_NE(std::find(server.lines.begin(), server.lines.end(), line), server.lines.end()) << line;
    EXPECT_EQ(server.league, nullptr) << "the saved league is closed";

    // The saved league is two days on.
    database = new DATABASE(folder.c_str());
    current_database = database;
    ASSERT_TRUE(load_database(database, true)) << last_load_result;
    // Read back from disk, so this proves both that two days were played and that they were saved.
    EXPECT_EQ(database->world->current_date.days_since(before), 2);
}

}  // namespace
