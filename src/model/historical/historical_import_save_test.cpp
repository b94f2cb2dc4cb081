/*
 * Imports the 1927 season with its complete history into a new database, saves it, deletes it,
 * loads it again from disk and compares the two. SetUp prepares a scratch folder with copies of
 * the installed data, points the path macros into it, writes the tables and fills in the import
 * options. Both databases carry the name History.lg, which leads the load to the saved files.
 * Program-wide state that the test changes, such as creation_database, last_import_year and the
 * load versions, is kept first and put back in TearDown.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/database/database_files.h"
#include "model/database/database_load.h"
#include "model/database/status_notice.h"
#include "model/database/database_test_support.h"
#include "model/historical/historical_1927_tables.h"
#include "model/historical/historical_importer.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/season/playoff_series.h"
#include "model/staff/coach.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"

namespace fs = std::filesystem;

namespace {

// The boxes raised so far, each as title|text. They are cleared before the load, so a failed load
// can print its own first box as the reason.
std::vector<std::string> boxes;

// Answers at once with OK, so a save or load that raises a box does not wait for a user. A null
// title or text is recorded as empty, since a std::string cannot be made from null.
int record_box(const char* title, const char* text, int, const char*, const char*, int)
{
    boxes.push_back(std::string(title ? title : "") + "|" + (text ? text : ""));
    return MESSAGE_BOX_ANSWER_OK;
}

// A new game made from the 1927 tables with their complete history, saved
// in its league folder and loaded back as the player would open it.
class HistoricalImportSaved : public ::testing::Test {
protected:
    // Members are built before SetUp runs, so these three see the macros as they were before SetUp
    // points them into the scratch folder.
    SAVED_MACRO saved_custom_data{"$MYCUSTDATA"};
    SAVED_MACRO saved_app_data{"$MYAPPDATA"};
    SAVED_MACRO saved_games_macro{"$SAVEDGAMES"};

    void SetUp() override
    {
        root = make_scratch_test_folder("historical_save");
        // An empty root would make the folders below relative to the working directory, so the
        // setup stops here.
        ASSERT_FALSE(root.empty());
        for (const char* sub : {"saved_games", "custdata", "tables"})
            fs::create_directories(root / sub);
        const fs::path installed = installed_data_path();
        for (const char* sub : {"database", "text", "pictures", "ballcaps", "templates"})
            fs::copy(installed / sub, root / "custdata" / sub, fs::copy_options::recursive);
        // Custom data and application data both lead to the one copy, so the game does not work on
        // the installed files. The folders are created above because set_path_if_exists takes only
        // a path that exists.
        for (const auto& [macro, path] : {std::pair<const char*, fs::path>{"$SAVEDGAMES", root / "saved_games"},
                                          {"$MYCUSTDATA", root / "custdata"},
                                          {"$MYAPPDATA", root / "custdata"}}) {
            FOLDER folder;
            ASSERT_TRUE(folder.set_path_if_exists(path.c_str()));
            add_path_macro(macro, &folder);
        }
        ASSERT_TRUE(historical_tables::write_1927_tables((root / "tables").string()));

        // Taken before the version globals are overwritten below, so put_back returns the values
        // from before the test.
        kept_versions = KEPT_LOAD_VERSIONS();
        saved_creation = creation_database;
        saved_year = last_import_year;
        set_game_message_box_handler(record_box);
        boxes.clear();

        game = new DATABASE("History.lg");
        current_database = game;
        ASSERT_TRUE(set_up_database_folders(game));
        ASSERT_TRUE(construct_database(game));
        // This game was not loaded from a file, so no load has set the versions. They are set to
        // the ones the program writes, as after loading current data.
        loaded_data_version = WORLD_DATA_VERSION;
        std::copy(world_class_versions_written, world_class_versions_written + WORLD_CLASS_VERSION_COUNT,
                  world_class_versions);
        apply_world_class_versions();
        contract_record_version = PLAYER_CONTRACT_VERSION;
        // The importer reads its options from the database, so they must stand here before
        // import() is called.
        HISTORICAL_IMPORT_SETTINGS& options = game->historical_import;
        ASSERT_TRUE(options.hist_folder.set_path_if_exists((root / "tables").c_str()));
        options.hist_year = 1927;
        options.hist_complete_history = 1;
        options.hist_import_players = 1;
        creation_database = game;
    }

    void TearDown() override
    {
        delete text_engine;
        text_engine = nullptr;
        set_game_message_box_handler(nullptr);
        creation_database = saved_creation;
        last_import_year = saved_year;
        // The game is null when SetUp stopped before making it; deleting null does nothing.
        if (game)
            game->is_open = 0;
        delete game;
        current_database = nullptr;
        // The load's notice (the historical files are the test's, gone
        // with its folder) belongs to this game and goes with it.
        status_notice = STATUS_NOTICE();
        kept_versions.put_back();
        // With an error code, remove_all reports a file it cannot remove instead of throwing out
        // of TearDown.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // Finds an active club by abbreviation, or null. Empty slots and deleted clubs are passed
    // over, because the imported history also leaves inactive clubs in the world.
    TEAM* club(const char* abbr) const
    {
        for (int32_t i = 0; i < game->teams.count; ++i) {
            auto* team = static_cast<TEAM*>(game->teams.get(i));
            if (team && team->abbr.equals(abbr) && !team->deleted)
                return team;
        }
        return nullptr;
    }

    fs::path root;
    // Owned by the fixture. The test deletes the imported game and puts the loaded one here, so
    // TearDown frees whichever is current.
    DATABASE* game = nullptr;
    DATABASE* saved_creation = nullptr;
    int32_t saved_year = 0;
    KEPT_LOAD_VERSIONS kept_versions;
};

TEST_F(HistoricalImportSaved, TheImportedWorldIsSavedAndOpenedBack)
{
    HISTORICAL_IMPORTER importer(game);
    ASSERT_TRUE(importer.import());
    // Copied out now, as the importer keeps pointing at the database deleted below. The loaded
    // world must have the league under the same id.
    const int32_t league_id = importer.league_id;
    creation_database = nullptr;
    game->is_open = 1;
    ASSERT_TRUE(game->save_database(false));
    // Noted before the database goes. Coaches are found by position further down, so a lost entry
    // would shift those after it.
    const int32_t players = game->players.count;
    const int32_t coaches = game->coaches.count;
    const int32_t teams = game->teams.count;
    game->is_open = 0;
    delete game;

    game = new DATABASE("History.lg");
    current_database = game;
    boxes.clear();
    ASSERT_TRUE(load_database(game, true)) << (boxes.empty() ? "" : boxes.front());
    ASSERT_EQ(last_load_result, LOAD_RESULT_LOADED);
    EXPECT_EQ(game->players.count, players);
    EXPECT_EQ(game->coaches.count, coaches);
    EXPECT_EQ(game->teams.count, teams);

    const LEAGUE* league = game->world->get_league(league_id);
    ASSERT_NE(league, nullptr);
    EXPECT_STREQ(league->name.c_str(), "Major League 1927");
    // One history for each season from 1871 to 1926, 56 in all; the imported 1927 season is not
    // among them.
    EXPECT_EQ(league->histories.count, 1926 - 1871 + 1);
    const LEAGUE_HISTORY* last = league->find_history(1926);
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(last->playoff_series.count, 1);
    TEAM* yankees = club("NYA");
    TEAM* pirates = club("PIT");
    ASSERT_TRUE(yankees && pirates);
    const auto* series = static_cast<const PLAYOFF_SERIES*>(last->playoff_series.get(0));
    // The ids are compared with clubs found by abbreviation in the loaded world, so the series
    // must still point at the right clubs after the load.
    EXPECT_EQ(series->team_id0, pirates->team_id);
    EXPECT_EQ(series->winner, yankees->team_id);

    // The rosters and the manager came back with their clubs.
    int32_t yankees_players = 0;
    for (int32_t i = 0; i < game->players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(game->players.get(i));
        if (player && player->team_id == yankees->team_id)
            ++yankees_players;
    }
    EXPECT_EQ(yankees_players, 2);
    // The manager's number is one more than the coach's position in the list, so it must be above
    // 0 before 1 is taken off.
    ASSERT_GT(yankees->manager, 0);
    const auto* manager = static_cast<const COACH*>(game->coaches.get(yankees->manager - 1));
    ASSERT_NE(manager, nullptr);
    EXPECT_STREQ(manager->get_last_name().c_str(), "Huggins");
    EXPECT_EQ(manager->teach_hitting, 148);
    EXPECT_EQ(manager->contract_years, 3);
    // The franchise the league lacks keeps its season as an inactive club.
    const TEAM* cardinals = game->find_team_by_hist_franchise_id("STL", league_id, true);
    // club() would not find this one, since it passes over deleted clubs.
    ASSERT_NE(cardinals, nullptr);
    EXPECT_EQ(cardinals->deleted, 1);
    EXPECT_EQ(cardinals->history.count, 1);
    // The 1926 season names the inactive club as its champion, so that club's id has to survive
    // the save as well.
    EXPECT_EQ(last->champion_team_id, cardinals->team_id);
}

}  // namespace
