// The scratch copy of a loaded game: the same records in a folder of its
// own, current while it lives; whatever is done to it leaves the loaded
// game, its folder, its text queue and its notice as they were.

#include "model/database/scratch_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/txt_file_cache.h"

namespace {

namespace fs = std::filesystem;

// Builds a small game in memory for each test: one league, two teams, three players and an active
// manager. Below home, "user" stands for the user's data and "game.lg" for the league folder, so a
// test can tell from the disk which of the two was written to.
class ScratchDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The globals outlive the fixture, so their values are noted before anything below
        // replaces them.
        saved_database = current_database;
        saved_league_id = current_league_id;
        saved_team_id = current_team_id;
        current_league_id = 1;
        current_team_id = 2;
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
        home = make_scratch_test_folder("scratch_database");
        ASSERT_FALSE(home.empty());
        fs::create_directories(home / "user");
        // Left empty on purpose: a file found here after a copy was made would mean that a writer
        // used the game's own folder.
        fs::create_directories(home / "game.lg");
        FOLDER user;
        ASSERT_TRUE(user.set_path_if_exists((home / "user").c_str()));
        // make_folder() resolves this macro, so scratch folders appear below home/user/temp.
        add_path_macro("$MYUSERDATA", &user);
        loaded = make_current_test_database("Loaded.lg");
        loaded->league_folder = new FOLDER;
        ASSERT_TRUE(loaded->league_folder->set_path_if_exists((home / "game.lg").c_str()));
        auto* league = new LEAGUE;
        league->league_id = 1;
        league->name.set("Founders League");
        loaded->world->leagues.add(league);
        for (const char* name : {"Springfield", "Shelbyville"}) {
            auto* team = new TEAM(name, "SPR", "Owls");
            loaded->add_team(team);
            team->league_id = 1;
            // Gives the teams' writer a text to empty, so the test can see that it was put back.
            team->league_news_text.set("Owls sign a pitcher");
        }
        for (int32_t i = 0; i < 3; ++i) {
            auto* player = new PLAYER;
            loaded->players.add(player);
            // The count already includes the new player, which makes the ids 1, 2 and 3.
            player->id = loaded->players.count;
            player->team_id = 1;
        }
        auto* manager = new HUMAN_MANAGER();
        loaded->add_human_manager(manager);
        loaded->active_human_manager = manager;
    }
    // Also runs when an ASSERT in SetUp fails; loaded may then still be null, which delete
    // accepts. The globals are turned away from the fixture's cache and database before these are
    // freed.
    void TearDown() override
    {
        cache.used = -1;
        gs_txt_file_cache = saved_cache;
        current_database = saved_database;
        current_league_id = saved_league_id;
        current_team_id = saved_team_id;
        delete loaded;
        std::error_code ignored;
        fs::remove_all(home, ignored);
    }

    fs::path home;
    DATABASE* loaded = nullptr;
    DATABASE* saved_database = nullptr;
    int32_t saved_league_id = 0;
    int32_t saved_team_id = 0;
    TXT_FILE_CACHE cache{64};
    TXT_FILE_CACHE* saved_cache = nullptr;
    SAVED_MACRO saved_user{"$MYUSERDATA"};
};

// The inner block ends the copy's life, so the checks below it see the state after the destructor.
// copy_folder is declared outside because the path is needed once the object is gone.
TEST_F(ScratchDatabase, TheCopyHoldsTheGameAndWhatIsDoneToItIsDropped)
{
    std::string copy_folder;
    {
        SCRATCH_DATABASE scratch(loaded);
        DATABASE* copy = scratch.get();
        ASSERT_NE(copy, nullptr) << scratch.failure();
        EXPECT_EQ(current_database, copy);
        copy_folder = scratch.get_folder().path;
        EXPECT_EQ(fs::path(copy_folder).parent_path(), home / "user" / "temp");
        EXPECT_EQ(copy->teams.count, 2);
        EXPECT_EQ(copy->players.count, 3);
        ASSERT_EQ(copy->world->leagues.count, 1);
        EXPECT_STREQ(static_cast<LEAGUE*>(copy->world->leagues.get(0))->name.c_str(), "Founders League");
        // Shelbyville was added second; finding it under id 2 shows that ids survive the writing
        // and reading.
        EXPECT_STREQ(copy->get_team(2)->name.c_str(), "Shelbyville");
        ASSERT_NE(copy->active_human_manager, nullptr);
        // The manager is looked up by id in the copy, so it must be another object than the loaded
        // game's.
        EXPECT_NE(copy->active_human_manager, loaded->active_human_manager);

        // Emptied, its lines queued and a notice raised: none of it stays.
        copy->delete_league(1, true);
        copy->teams.clear();
        // Checked before the line is added, as otherwise it could go into the fixture's own queue.
        EXPECT_NE(gs_txt_file_cache, &cache);
        gs_txt_file_cache->add_line_to_txt_file("a line of the copy", TXT_LEAGUE_TRANSACTIONS, 1, nullptr);
        status_notice.mode = 1;
        status_notice.text.set("The copy asks for you");
        // Differs from the 1 and 2 set in SetUp, so values that were not put back would show.
        current_league_id = 7;
        current_team_id = 9;
    }
    EXPECT_EQ(current_database, loaded);
    EXPECT_EQ(gs_txt_file_cache, &cache);
    EXPECT_EQ(cache.used, -1) << "the loaded game's queue got no line of the copy";
    EXPECT_EQ(status_notice.mode, 0);
    EXPECT_EQ(current_league_id, 1) << "the user's league and club stay";
    EXPECT_EQ(current_team_id, 2);
    EXPECT_EQ(loaded->teams.count, 2);
    EXPECT_EQ(loaded->world->leagues.count, 1);
    EXPECT_EQ(loaded->players.count, 3);
    // save_teams emptied this text while the copy was written; it is here again because
    // write_loaded_records() put it back.
    EXPECT_STREQ(loaded->get_team(1)->league_news_text.c_str(), "Owls sign a pitcher")
        << "the session's news stay, as no save was made";
    EXPECT_FALSE(fs::exists(copy_folder)) << "the copy's folder goes with it";
    EXPECT_TRUE(fs::is_empty(home / "game.lg")) << "nothing was written into the game's folder";
}

// The fixture's game stays current although the object was given null. The constructor stops
// before make_folder(), so not even the temp folder is created.
TEST_F(ScratchDatabase, WithoutAGameThereIsNoCopy)
{
    SCRATCH_DATABASE scratch(nullptr);
    EXPECT_EQ(scratch.get(), nullptr);
    EXPECT_EQ(scratch.failure(), "No game is loaded.");
    EXPECT_EQ(current_database, loaded);
    EXPECT_FALSE(fs::exists(home / "user" / "temp"));
}

}  // namespace
