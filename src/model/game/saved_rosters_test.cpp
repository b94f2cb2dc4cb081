// A league saved with its clubs' players and read back plays as it was
// saved: both sides pass the start's roster checks, as before the save.
// The players need names: the load drops a player left with the fallback
// names ("Jim Unknown") as one never made, and with him his club's roster.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/database/database_test_support.h"
#include "model/database/status_notice.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/contracts/player_contract.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/game_options.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"

namespace fs = std::filesystem;

namespace {

class SavedRosters : public ::testing::Test {
protected:
    SAVED_MACRO saved_custom_data{"$MYCUSTDATA"};
    SAVED_MACRO saved_app_data{"$MYAPPDATA"};
    SAVED_MACRO saved_games_macro{"$SAVEDGAMES"};

    void SetUp() override
    {
        // The load sets the program's version globals: put back afterwards.
        kept_versions = KEPT_LOAD_VERSIONS();
        root = make_scratch_test_folder("saved_rosters");
        ASSERT_FALSE(root.empty());
        fs::create_directories(root / "saved_games");
        const fs::path installed = installed_data_path();
        for (const char* sub : {"database", "text"})
            fs::copy(installed / sub, root / sub, fs::copy_options::recursive);
        for (const auto& [macro, path] : {std::pair<const char*, fs::path>{"$SAVEDGAMES", root / "saved_games"},
                                          {"$MYCUSTDATA", root},
                                          {"$MYAPPDATA", root}}) {
            FOLDER folder;
            ASSERT_TRUE(folder.set_path_if_exists(path.c_str()));
            add_path_macro(macro, &folder);
        }
    }

    void TearDown() override
    {
        if (database)
            database->is_open = 0;
        delete database;
        current_database = nullptr;
        // The load made the program's text engine; later tests start without it.
        delete text_engine;
        text_engine = nullptr;
        kept_versions.put_back();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // The game drive's league: two clubs of generated players in one
    // division and a game on the world's day, saved.
    bool save_league()
    {
        database = new DATABASE("Rosters.lg");
        current_database = database;
        if (!set_up_database_folders(database) || !construct_database(database))
            return false;
        auto* league = new LEAGUE();
        league->league_id = 1;
        league->name.set("Atlantic Baseball League");
        league->league_level = 1;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->rules_schedule_games_per_team = 162;
        auto* sub_league = new SUB_LEAGUE();
        auto* division = new DIVISION();
        for (const char* club : {"Zephyrs", "Arrows"}) {
            auto* team = new TEAM(club, club[0] == 'Z' ? "ZEP" : "ARR", "Owls");
            database->add_team(team);
            team->league_id = 1;
            division->add_team_id(team->team_id);
        }
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        database->world->leagues.add(league);
        for (int32_t team_id : {1, 2}) {
            TEAM* team = database->get_team(team_id);
            give_generated_roster(database, team);
            for (int32_t i = 0; i < GENERATED_ROSTER_SIZE; ++i) {
                PLAYER* player = database->get_player(team->rosters[ROSTER_ALL][i]);
                player->set_first_name(database, team_id == 1 ? "Zeke" : "Art");
                player->set_last_name(database, ("Player" + std::to_string(i + 1)).c_str());
            }
        }
        database->set_park(new PARK());
        const CALENDAR_DATE today = database->world->current_date;
        auto* scheduled = new SCHEDULED_GAME;
        scheduled->league_id = 1;
        scheduled->home_team = 1;
        scheduled->away_team = 2;
        scheduled->day = today.day;
        scheduled->month = today.month;
        scheduled->year = today.year;
        scheduled->time = 1305;
        database->world->add_scheduled_game(scheduled);
        database->is_open = 1;
        return database->save_database(false);
    }

    void reload()
    {
        database->is_open = 0;
        delete database;
        database = new DATABASE("Rosters.lg");
        current_database = database;
        ASSERT_TRUE(load_database(database, true));
    }

    // Both sides of today's game pass the roster checks; the notice of a
    // failure names the club.
    void expect_rosters_pass(const char* when)
    {
        SCOPED_TRACE(when);
        SCHEDULED_GAME* scheduled = database->world->get_scheduled_game(1);
        ASSERT_NE(scheduled, nullptr);
        GAME_OPTIONS options;
        std::unique_ptr<GAME> game(scheduled->create_game(&options));
        ASSERT_NE(game, nullptr);
        for (int side = 0; side < 2; ++side)
            EXPECT_TRUE(game->check_rosters(side)) << "side " << side << ": " << get_status_notice_text().c_str();
        EXPECT_EQ(game->teams[1]->game_roster_list.count, GENERATED_ROSTER_SIZE);
    }

    fs::path root;
    DATABASE* database = nullptr;
    KEPT_LOAD_VERSIONS kept_versions;
};

TEST_F(SavedRosters, TheRostersPassTheStartsChecksAfterASaveAndAReload)
{
    ASSERT_TRUE(save_league());
    expect_rosters_pass("as made");
    reload();
    expect_rosters_pass("read back");
}

}  // namespace
