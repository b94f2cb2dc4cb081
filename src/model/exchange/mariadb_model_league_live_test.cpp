// The model-league script fed to the mariadb client against tables made
// here as the league-model database has them: one model row, the leagues
// under it and the teams under their leagues, every name as it was.
#include <gtest/gtest.h>

#include <string>

#include "model/exchange/exchange_test_world.h"
#include "model/exchange/mariadb_test_support.h"
#include "model/league/league.h"

namespace {

// Joins a small game world, from which the script is generated, with a login to the server that
// runs it.
class MariaDbModelLeague : public ExchangeTestWorld, protected MARIADB_TEST_LOGIN {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_MARIADB_TEST_SERVER();
        ExchangeTestWorld::SetUp();
        admin.open(socket, user, password, database_name, 0);
        ASSERT_NE(admin.handle, nullptr) << admin.last_message;
        // The tables have to be new, not just empty of old rows: the expected ids rely on
        // AUTO_INCREMENT counting from 1.
        drop_tables();
        ASSERT_TRUE(admin.run_mysql_query("CREATE TABLE models (modelid INT AUTO_INCREMENT PRIMARY KEY, "
                                          "title VARCHAR(100), historical TINYINT, created DATETIME, active "
                                          "TINYINT)"));
        ASSERT_TRUE(admin.run_mysql_query(
            "CREATE TABLE model_leagues (leagueid INT AUTO_INCREMENT PRIMARY KEY, datleagueid INT, modelid INT, "
            "name VARCHAR(100), abbr VARCHAR(20), level SMALLINT, hierarchyid INT, parentleagueid INT, "
            "subleague0name VARCHAR(100), subleague0abbr VARCHAR(20), subleague1name VARCHAR(100), "
            "subleague1abbr VARCHAR(20))"));
        ASSERT_TRUE(admin.run_mysql_query(
            "CREATE TABLE model_teams (teamid INT AUTO_INCREMENT PRIMARY KEY, datteamid INT, leagueid INT, "
            "subleagueid INT, name VARCHAR(100), abbr VARCHAR(20), nickname VARCHAR(100))"));
    }

    void TearDown() override
    {
        // After a skipped SetUp there is neither a connection nor a database, so each part is
        // undone only if it was made.
        if (admin.handle)
            drop_tables();
        if (database)
            ExchangeTestWorld::TearDown();
    }

    void drop_tables()
    {
        for (const char* table : {"models", "model_leagues", "model_teams"})
            admin.run_mysql_query((std::string("DROP TABLE IF EXISTS ") + table).c_str());
    }
};

TEST_F(MariaDbModelLeague, TheScriptLoadsItsRows)
{
    database->league_name.set("Back\\slash \"Game\"");
    league->name.set("Major League");
    league->abbr.set("ML");
    // The nickname would close its string and drop a table if it reached the script unescaped.
    TEAM* boston = named_team("Boston", "x\"); DROP TABLE models; --");
    add_division(league, "American League", "AL", "East")->add_team_id(boston->team_id);
    add_division(league, "National League", "NL", "East")->add_team_id(named_team("Atlanta", "Bees")->team_id);
    LEAGUE* minor = add_league(2);
    minor->name.set("Minor");
    minor->abbr.set("MIN");
    minor->parent_league_id = 1;

    ASSERT_TRUE(database->generate_model_league_data_script(0, true));
    // The second call adds to the same file, so a single load has to produce two models. Year 0
    // takes the game's name as title, and 1900 gives "Major League 1900" with the historical mark.
    ASSERT_TRUE(database->generate_model_league_data_script(1900, false));
    ASSERT_EQ(load_with_client(path("add_model_league_data.sql")), 0);

    EXPECT_EQ(query("SELECT modelid, title, historical, active FROM models ORDER BY modelid"),
              "1|Back\\slash \"Game\"|0|1;2|Major League 1900|1|1;");
    // leagueid is the key given by the server and runs from 1 to 4, while datleagueid repeats the
    // game's own ids 1 and 2 for each model. The parent is stated as the game's id, so it is 1 in
    // both models.
    EXPECT_EQ(query("SELECT leagueid, datleagueid, modelid, name, parentleagueid, subleague0abbr, "
                    "subleague1name FROM model_leagues ORDER BY leagueid"),
              "1|1|1|Major League|0|AL|National League;2|2|1|Minor|1||;"
              "3|1|2|Major League|0|AL|National League;4|2|2|Minor|1||;");
    // Teams point to their league by the server's key: 1 in the first model, 3 in the second. The
    // script therefore has to pick up the key of the league it has just inserted. subleagueid is
    // the place of the sub-league, 0 or 1.
    EXPECT_EQ(query("SELECT datteamid, leagueid, subleagueid, name, nickname FROM model_teams ORDER BY teamid"),
              "1|1|0|Boston|x\"); DROP TABLE models; --;2|1|1|Atlanta|Bees;"
              "1|3|0|Boston|x\"); DROP TABLE models; --;2|3|1|Atlanta|Bees;");
}

}  // namespace
