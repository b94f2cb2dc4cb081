// The whole history of a saved game erased: nothing of it is left in the
// game as it is read back, while the players, clubs and staff it described
// stay.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/database/database_test_support.h"
#include "model/database/saved_games.h"
#include "model/league/league.h"
#include "model/league/league_functions.h"
#include "model/league/league_history.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace fs = std::filesystem;

namespace {

// One year serves for all the history planted below, from the league's season to the draft and the
// staff records.
constexpr int16_t PAST_SEASON = 2019;

// Each test runs a whole game inside a scratch folder. SetUp() points the program's path macros
// there, make_game() builds a small game with some history of each kind, and reload() swaps the
// game in memory for the one on disk. The program's globals are borrowed, so TearDown() has to
// hand them back in a workable order.
class HistoryErase : public ::testing::Test {
protected:
    // The three macros named here are the ones SetUp() redefines. As members they are constructed
    // before SetUp() runs and destroyed after TearDown() has finished.
    SAVED_MACRO saved_custom_data{"$MYCUSTDATA"};
    SAVED_MACRO saved_app_data{"$MYAPPDATA"};
    SAVED_MACRO saved_games_macro{"$SAVEDGAMES"};

    void SetUp() override
    {
        // The load sets the program's version globals: put back afterwards.
        kept_versions = KEPT_LOAD_VERSIONS();
        root = make_scratch_test_folder("history_erase");
        // With an empty root the paths below would become relative and the folders would be made
        // in the working directory.
        ASSERT_FALSE(root.empty());
        fs::create_directories(root / "saved_games");
        // The save lists the game among the saved games, whose list the
        // application makes at start-up.
        saved_list = saved_games_list;
        // The outer list is only parked in saved_list, not freed; TearDown() puts the pointer
        // back.
        saved_games_list = nullptr;
        const fs::path installed = installed_data_path();
        // The game gets copies of the installed data, because two of the macros below point at
        // root itself.
        for (const char* sub : {"database", "text"})
            fs::copy(installed / sub, root / sub, fs::copy_options::recursive);
        for (const auto& [macro, path] : {std::pair<const char*, fs::path>{"$SAVEDGAMES", root / "saved_games"},
                                          {"$MYCUSTDATA", root},
                                          {"$MYAPPDATA", root}}) {
            FOLDER folder;
            ASSERT_TRUE(folder.set_path_if_exists(path.c_str()));
            add_path_macro(macro, &folder);
        }
        ASSERT_TRUE(start_saved_games_list());
    }

    void TearDown() override
    {
        // The pointer is still null when a test stops before make_game() creates the database, so
        // the flag is written only behind this check; delete accepts null.
        if (database)
            database->is_open = 0;
        delete database;
        current_database = nullptr;
        // The load made the program's text engine; later tests start without it.
        delete text_engine;
        // The pointer is cleared as well as deleted, or it would dangle into the next test.
        text_engine = nullptr;
        // The test's own list is ended while the global still points at it; the parked one returns
        // only afterwards.
        end_saved_games_list();
        saved_games_list = saved_list;
        kept_versions.put_back();
        // The error_code overload does not throw, so a folder that can't be removed doesn't fail
        // the test.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // A league of one club with a player, a coach and a manager, each with
    // a past season on record, a trade in the log and the player's history
    // file.
    void make_game()
    {
        database = new DATABASE("History.lg");
        current_database = database;
        ASSERT_TRUE(set_up_database_folders(database));
        ASSERT_TRUE(construct_database(database));
        auto* league = new LEAGUE();
        league->league_id = 1;
        league->name.set("Atlantic Baseball League");
        league->abbr.set("ABL");
        auto* sub_league = new SUB_LEAGUE();
        auto* division = new DIVISION();
        auto* team = new TEAM("Zephyrs", "ZEP", "Owls");
        // The club's id is never set by hand here, so the club is added before team_id is read for
        // the division, the player and the staff.
        database->add_team(team);
        team->league_id = 1;
        division->add_team_id(team->team_id);
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        database->world->leagues.add(league);
        auto* season = new LEAGUE_HISTORY();
        season->league_id = 1;
        season->year = PAST_SEASON;
        league->histories.add(season);
        league->add_history_note("The league was founded", 0, 0);
        auto* team_season = new TEAM_HISTORY();
        team_season->year = PAST_SEASON;
        team->history.add(team_season);

        auto* player = new PLAYER();
        database->add_player(player);
        player->set_first_name(database, "Zeke");
        player->set_last_name(database, "Ives");
        player->team_id = player->organization_id = team->team_id;
        player->league_id = 1;
        // All four draft fields start out non-zero, so the zeros expected after the erasing can't
        // be left-over defaults.
        player->draft_year = PAST_SEASON;
        player->draft_round = 2;
        player->draft_pick = 7;
        player->draft_overall_pick = 37;
        auto* line = new BASIC_BATTING_STATS;
        line->year = PAST_SEASON;
        line->team_id = team->team_id;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 100;
        player->batting_lines.add(line);
        // The id is kept because reload() destroys the player object. It must be set before the
        // next line, since history_file() builds the name from it.
        player_id = player->id;
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the game is saved.
        std::ofstream(history_file()) << "2019: signed with the Zephyrs\n";

        auto* coach = new COACH();
        database->coaches.add(coach);
        coach->id = database->coaches.count;
        coach->set_first_name(database, "Cal");
        coach->set_last_name(database, "Ruiz");
        coach->team_id = team->team_id;
        coach->get_team_history(PAST_SEASON, team->team_id, true);
        auto* manager = new HUMAN_MANAGER();
        database->add_human_manager(manager);
        // The team comes first and the year second, the reverse of the coach's call above. Both
        // are integers, so a swap would still compile.
        manager->get_team_history(team->team_id, PAST_SEASON, true);
        auto* trade = new TRADE_LOG();
        trade->team_id[0] = team->team_id;
        trade->summary.set("Zephyrs trade a pick");
        database->trade_history.add(trade);
        database->set_park(new PARK());
        database->is_open = 1;
    }

    // For player 1 the name is player_1_history.txt. The folder is asked of the current database
    // on each call, so the path also works after reload().
    fs::path history_file() const
    {
        const std::string name = "player_" + std::to_string(player_id) + "_history.txt";
        return database->player_text_folder->get_file_path(name.c_str());
    }

    // Id and name are joined, as in "1 Cal Ruiz", so a comparison notices a lost, renamed,
    // renumbered or reordered coach. Empty slots are skipped.
    std::vector<std::string> staff_names() const
    {
        std::vector<std::string> names;
        for (int32_t i = 0; i < database->coaches.count; ++i)
            if (const auto* coach = static_cast<const COACH*>(database->coaches.get(i)))
                names.push_back(std::to_string(coach->id) + " " + coach->get_full_name(false).c_str());
        return names;
    }

    // Every pointer into the old game dangles after this call; callers must look objects up again
    // by id.
    void reload()
    {
        database->is_open = 0;
        delete database;
        database = new DATABASE("History.lg");
        current_database = database;
        ASSERT_TRUE(load_database(database, true));
    }

    DATABASE* database = nullptr;
    int32_t player_id = 0;
    fs::path root;
    decltype(saved_games_list) saved_list = nullptr;
    KEPT_LOAD_VERSIONS kept_versions;
};

}  // namespace

TEST_F(HistoryErase, NothingOfTheHistoryIsReadBackAfterTheSave)
{
    make_game();
    // An ASSERT inside a helper leaves only that helper, so the test has to stop itself here and
    // after each reload().
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(database->save_database(false));
    reload();
    ASSERT_FALSE(HasFatalFailure());
    // The fixture's history survived a save of its own: what follows is the
    // eraser's doing, not a save that drops it.
    ASSERT_EQ(database->world->get_league(1)->histories.count, 1);
    ASSERT_EQ(database->trade_history.count, 1);
    ASSERT_TRUE(fs::exists(history_file()));
    const std::vector<std::string> staff_before = staff_names();
    // Two empty lists would compare equal and make the later staff check meaningless.
    ASSERT_FALSE(staff_before.empty());

    erase_game_history(database);
    ASSERT_TRUE(database->save_database(false));
    reload();
    ASSERT_FALSE(HasFatalFailure());
    const LEAGUE* league = database->world->get_league(1);
    ASSERT_NE(league, nullptr);
    // Comparing the counts as one vector shows all four in a single failure message.
    EXPECT_EQ((std::vector<int32_t>{league->histories.count, league->accomplishments.count,
                                    league->history_notes.count, league->transactions.count}),
              (std::vector<int32_t>{0, 0, 0, 0}));
    const TEAM* team = database->get_team(1);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->history.count, 0);
    const PLAYER* player = database->get_player(player_id);
    ASSERT_NE(player, nullptr);
    EXPECT_STREQ(player->get_full_name(false).c_str(), "Zeke Ives");
    EXPECT_EQ(player->batting_lines.count, 0);
    EXPECT_EQ((std::vector<int32_t>{player->draft_year, player->draft_round, player->draft_pick,
                                    player->draft_overall_pick}),
              (std::vector<int32_t>{0, 0, 0, 0}));
    // This history is a separate file, so it is looked for on disk and not in the loaded game.
    EXPECT_FALSE(fs::exists(history_file()));
    EXPECT_EQ(staff_names(), staff_before) << "every coach is read back";
    for (int32_t i = 0; i < database->coaches.count; ++i) {
        if (const auto* coach = static_cast<const COACH*>(database->coaches.get(i))) {
            EXPECT_EQ(coach->team_histories.count, 0) << coach->get_full_name(false).c_str();
        }
    }
    // Without at least one manager the loop below would pass without checking anything.
    ASSERT_GE(database->human_managers.count, 1);
    for (int32_t i = 0; i < database->human_managers.count; ++i)
        EXPECT_EQ(static_cast<const HUMAN_MANAGER*>(database->human_managers.get(i))->job_history.count, 0);
    EXPECT_EQ(database->trade_history.count, 0);
}
