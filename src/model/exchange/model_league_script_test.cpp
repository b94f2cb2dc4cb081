/*
 * Runs the league script generator on a small test world and compares the file it leaves with the
 * expected SQL, line by line. The fixture builds one league with two sub-leagues of one team each
 * and records message boxes instead of showing them. Each test changes that world, calls the
 * generator and reads the file back through script(). With the world as built, one run gives six
 * lines, and the tests find rows by their position among these.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/exchange/exchange_test_world.h"
#include "model/league/league.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/message_boxes.h"

namespace {


// The three prefixes stop after the NULL for the automatic id, where the values that differ begin.
// They repeat the full column lists, so a column renamed or moved in the generator fails the
// tests.
const char* const MODELS_ROW = "INSERT INTO models (modelid, title, historical, created, active) VALUES (NULL, ";
const char* const LEAGUE_ROW =
    "INSERT INTO model_leagues (leagueid, datleagueid, modelid, name, abbr, level, hierarchyid, parentleagueid, "
    "subleague0name, subleague0abbr, subleague1name, subleague1abbr) VALUES (NULL, ";
const char* const TEAM_ROW =
    "INSERT INTO model_teams (teamid, datteamid, leagueid, subleagueid, name, abbr, nickname) VALUES (NULL, ";

class ModelLeagueScript : public ExchangeTestWorld {
protected:
    void SetUp() override
    {
        ExchangeTestWorld::SetUp();
        // The list of recorded boxes is emptied so that a test counts just its own.
        exchange_message_boxes().clear();
        set_game_message_box_handler(record_exchange_message_box);
        database->league_name.set("My Game");
        league->name.set("Major League");
        league->abbr.set("ML");
        // Each division gets one team. The expected rows show ids 1 and 2 in this order, so adding
        // teams earlier would shift them.
        add_division(league, "American League", "AL", "East")->add_team_id(named_team("Boston", "Beans")->team_id);
        add_division(league, "National League", "NL", "East")->add_team_id(named_team("Atlanta", "Bees")->team_id);
    }

    void TearDown() override
    {
        // The recorder is taken out before the base fixture ends, so it does not stay installed
        // for later tests.
        set_game_message_box_handler(nullptr);
        ExchangeTestWorld::TearDown();
    }

    std::vector<std::string> script() const { return read_lines("add_model_league_data.sql"); }
};

TEST_F(ModelLeagueScript, OneModelRowAndABlockPerLeagueWithItsTeams)
{
    // A second league with a single sub-league takes the branch that writes four empty texts. Its
    // level 2, own id 2 and parent 1 appear in the expected row as "2, 2, 1".
    LEAGUE* minor = add_league(2);
    minor->name.set("Minor");
    minor->abbr.set("MIN");
    minor->league_level = 2;
    minor->parent_league_id = 1;
    TEAM* farm = named_team("Pawtucket", "Sox");
    farm->league_id = 2;
    add_division(minor, "Only", "O", "All")->add_team_id(farm->team_id);

    ASSERT_TRUE(database->generate_model_league_data_script(0, true));
    const std::vector<std::string> expected = {
        std::string(MODELS_ROW) + "\"My Game\", 0, NOW(), 1);",
        "SELECT @modelid:=modelid FROM models WHERE modelid = LAST_INSERT_ID();",
        std::string(LEAGUE_ROW) +
            "1, @modelid, \"Major League\", \"ML\", 1, 1, 0, \"American League\", \"AL\", \"National League\", "
            "\"NL\");",
        "SELECT @leagueid:=leagueid FROM model_leagues WHERE leagueid = LAST_INSERT_ID();",
        std::string(TEAM_ROW) + "1, @leagueid, 0, \"Boston\", \"SPR\", \"Beans\");",
        std::string(TEAM_ROW) + "2, @leagueid, 1, \"Atlanta\", \"SPR\", \"Bees\");",
        // One sub-league only: the four sub-league texts are empty.
        std::string(LEAGUE_ROW) + "2, @modelid, \"Minor\", \"MIN\", 2, 2, 1, \"\", \"\", \"\", \"\");",
        "SELECT @leagueid:=leagueid FROM model_leagues WHERE leagueid = LAST_INSERT_ID();",
        std::string(TEAM_ROW) + "3, @leagueid, 0, \"Pawtucket\", \"SPR\", \"Sox\");",
    };
    // Comparing the whole list checks the order too: each league's SELECT has to stand between its
    // row and its teams.
    EXPECT_EQ(script(), expected);
}

TEST_F(ModelLeagueScript, AHistoricalYearIsTitledAndAppended)
{
    ASSERT_TRUE(database->generate_model_league_data_script(0, true));
    ASSERT_TRUE(database->generate_model_league_data_script(1900, false));
    const std::vector<std::string> lines = script();
    // Two runs of six lines make twelve, so the models row of the appended script is at index 6.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[6], std::string(MODELS_ROW) + "\"Major League 1900\", 1, NOW(), 1);");
    // A new file replaces what was there.
    ASSERT_TRUE(database->generate_model_league_data_script(1901, true));
    EXPECT_EQ(script().size(), 6u);
}

TEST_F(ModelLeagueScript, QuotesAndBackslashesCannotEndALiteral)
{
    database->league_name.set("A \"quoted\" \\ game");
    league->name.set("x\"); DROP TABLE models; --");
    ASSERT_TRUE(database->generate_model_league_data_script(0, true));
    const std::vector<std::string> lines = script();
    EXPECT_EQ(lines[0], std::string(MODELS_ROW) + "\"A \\\"quoted\\\" \\\\ game\", 0, NOW(), 1);");
    EXPECT_NE(lines[2].find("\"x\\\"); DROP TABLE models; --\""), std::string::npos);
}

TEST_F(ModelLeagueScript, FailuresAreReported)
{
    // The list ends at its first empty slot: only the models row.
    database->world->leagues.data[0] = nullptr;
    // True, because an empty league slot is the end of the list and not an error. The two lines
    // expected are the models row and its SELECT.
    EXPECT_TRUE(database->generate_model_league_data_script(0, true));
    // The league goes back so that the next step again has a full script, far longer than the 64
    // bytes allowed there.
    database->world->leagues.data[0] = league;
    EXPECT_EQ(script().size(), 2u);

    // A full disk.
    const int result = run_with_file_size_limit(64, [this] {
        return database->generate_model_league_data_script(0, true) ? 1 : 0;
    });
    EXPECT_EQ(result, 0);

    // No league folder.
    delete database->league_folder;
    // The pointer is cleared because its folder has just been deleted. import_export_folder goes
    // too, so that no folder is left to enter.
    database->league_folder = nullptr;
    database->import_export_folder = nullptr;
    EXPECT_FALSE(database->generate_model_league_data_script(0, true));
    const std::vector<std::string>& boxes = exchange_message_boxes();
    // The generator itself shows a box just for the missing folder; a failed write is reported by
    // its return value alone.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "DATABASE::generate_model_league_data_script - could not create import_export folder in "
                        "your league folder.");
}

}  // namespace
