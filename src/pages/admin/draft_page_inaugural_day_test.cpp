// The draft page on the first day of a new league's inaugural draft, as a
// new user meets it: the fictional league of the new-game page's shape made
// from the installed tables and names, a manager on one of its clubs, the
// game started. The board looks as its golden picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/database/frame_requests.h"
#include "model/database/saved_games.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/new_game.h"
#include "model/newgame/new_game_options.h"
#include "model/staff/human_manager.h"
#include "model/staff/new_human_manager.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/transactions/draft.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "pages/admin/draft_page.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/sys/message_box.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

namespace fs = std::filesystem;
using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// Starts a complete new game in a scratch folder and compares the draft board of its first day
// with a stored picture. The fixture swaps process-wide state for its own: the database pointers,
// the saved-games list, the data versions and the message box answers. Its teardown puts them
// back, guided by a flag that tells whether the swap was completed. The test then follows the
// new-game order of league, manager, club and start before it shows the page. This function
// answers OK to message boxes, so none waits for a user.
int answer_ok(const char*, const char*)
{
    return MESSAGE_BOX_ANSWER_OK;
}

// The bench with a scratch home for the new game: the installed texts,
// tables and names, a saved-games folder, the newest record versions. The
// new game goes, and the bench's own database comes back, when the test
// ends.
class DraftPageInauguralDay : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_draft_page();
        root = make_scratch_test_folder("inaugural_day");
        ASSERT_FALSE(root.empty());
        const fs::path data = installed_data_path();
        // Made first, because a recursive copy creates the target folder itself but not the
        // folders above it.
        fs::create_directories(root / "custdata");
        fs::create_directories(root / "saved");
        fs::copy(data / "text", root / "custdata" / "text", fs::copy_options::recursive);
        fs::copy(data / "database", root / "custdata" / "database", fs::copy_options::recursive);
        // Laid over the tables copied just before, so a file present in both places ends up as the
        // default one. Without the overwrite option the copy would throw at the first such file.
        fs::copy(data / "default_data" / "database_files" / "database", root / "custdata" / "database",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        FOLDER custom;
        ASSERT_TRUE(custom.set_path_if_exists((root / "custdata").c_str()));
        add_path_macro("$MYCUSTDATA", &custom);
        add_path_macro("$MYAPPDATA", &custom);
        FOLDER saved;
        ASSERT_TRUE(saved.set_path_if_exists((root / "saved").c_str()));
        add_path_macro("$SAVEDGAMES", &saved);
        // The bench's list is set aside and the pointer cleared, so that the test starts a list of
        // its own, after $SAVEDGAMES has been pointed at the scratch folder.
        saved_list = saved_games_list;
        saved_games_list = nullptr;
        ASSERT_TRUE(start_saved_games_list());
        set_message_box_answer_provider(answer_ok);
        bench_database = current_database;
        earlier_creation = creation_database;
        // Both pointers are cleared so that whatever they hold at the end was put there by the
        // test.
        current_database = nullptr;
        creation_database = nullptr;
        saved_version = loaded_data_version;
        loaded_data_version = WORLD_DATA_VERSION;
        // The versions are saved before the next copy overwrites them with the ones used for
        // writing. The new values are then applied, as they are again when the old ones return.
        std::copy(world_class_versions, world_class_versions + WORLD_CLASS_VERSION_COUNT, saved_classes);
        std::copy(world_class_versions_written, world_class_versions_written + WORLD_CLASS_VERSION_COUNT,
                  world_class_versions);
        apply_world_class_versions();
        // Set last: a failed assertion above leaves SetUp early, yet TearDown still runs and must
        // not restore values that were never saved.
        state_saved = true;
        // The league is made with random numbers; a fixed seed gives the same one at each run,
        // without which the picture couldn't match.
        duva_srand(130);
    }
    void TearDown() override
    {
        if (state_saved) {
            delete text_engine;
            text_engine = nullptr;
            for (DATABASE* database : {current_database, creation_database})
                if (database && database != bench_database) {
                    database->is_open = 0;
                    delete database;
                }
            current_database = bench_database;
            creation_database = earlier_creation;
            // The test's list is ended while the pointer still refers to it; only then does the
            // bench's list come back.
            end_saved_games_list();
            saved_games_list = saved_list;
            set_message_box_answer_provider(nullptr);
            loaded_data_version = saved_version;
            std::copy(saved_classes, saved_classes + WORLD_CLASS_VERSION_COUNT, world_class_versions);
            apply_world_class_versions();
            world_database_complexity = 0;
        }
        // Outside the condition, because these are plain resets that need no saved value.
        current_draft_league_id = 0;
        status_notice = STATUS_NOTICE{};
        if (!root.empty())
            fs::remove_all(root);
        CONTENT_PAGE_BENCH::TearDown();
    }

    // As members, these three are built before SetUp changes the macros they name and destroyed
    // after TearDown has finished.
    SAVED_MACRO saved_custom_data{"$MYCUSTDATA"};
    SAVED_MACRO saved_app_data{"$MYAPPDATA"};
    SAVED_MACRO saved_games_macro{"$SAVEDGAMES"};
    fs::path root;
    DATABASE* bench_database = nullptr;
    DATABASE* earlier_creation = nullptr;
    PTRARRAY* saved_list = nullptr;
    int32_t saved_version = 0;
    int32_t saved_classes[WORLD_CLASS_VERSION_COUNT] = {};
    bool state_saved = false;
};

TEST_F(DraftPageInauguralDay, TheBoardOfTheFirstDayLooksAsItsGolden)
{
    create_new_game();
    DATABASE* game = creation_database;
    ASSERT_NE(game, nullptr);
    // No automatic saves during the test.
    game->world->settings.auto_save_frequency = 0;
    const NEW_GAME_COUNTS counts;
    const int32_t league_id = create_fictional_league(game, &counts, 0, 1, 0, nullptr);
    ASSERT_GT(league_id, 0);
    ASSERT_TRUE(game->get_league(league_id)->start_fantasy_draft) << "a new league opens with its draft";
    auto* user = new HUMAN_MANAGER();
    game->add_human_manager(user);
    DATABASE::add_first_name(game, "Dana");
    DATABASE::add_last_name(game, "Quill");
    user->set_first_name(game, "Dana");
    user->set_last_name(game, "Quill");
    const TEAM* club = nullptr;
    // Takes the first club of the new league and stops there. Empty entries and clubs of other
    // leagues are passed over, so the choice depends only on the order of the teams.
    for (int32_t i = 0; i < game->teams.count && !club; ++i)
        if (const auto* team = static_cast<const TEAM*>(game->teams.get(i)); team && team->league_id == league_id)
            club = team;
    ASSERT_NE(club, nullptr);
    ASSERT_EQ(choose_manager_team(game, *user, club->team_id), NEW_MANAGER_DONE);
    // Shown if the start fails without giving a reason; the message below also copes with a reason
    // set to null.
    const char* refusal = "unset";
    ASSERT_TRUE(start_new_game(nullptr, 0, &refusal)) << (refusal ? refusal : "");
    // Starting makes the created game the current one, which is the database the page reads.
    ASSERT_EQ(current_database, game);
    LEAGUE* league = game->get_league(league_id);
    ASSERT_NE(league, nullptr);
    ASSERT_NE(league->inaugural_draft, nullptr);
    EXPECT_FALSE(league->inaugural_draft->finished);

    current_league_id = league_id;
    current_draft_league_id = league_id;
    // Requests and notices left over from starting the game are dropped, so that they can't affect
    // the frames drawn for the picture.
    clear_frame_requests();
    status_notice = STATUS_NOTICE{};
    show(new DRAFT_PAGE(DRAFT_TAB_CONTINUE, 0));
    // Each round applies a waiting switch of the content area and then draws a frame; the picture
    // is taken after the second.
    for (int32_t i = 0; i < 2; ++i) {
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        WM_TEST_BENCH::frame();
    }
    wm_current_area = WM_AREA_CONTENT;
    // A failure here doesn't end the test, so the picture is compared even when the pool is empty.
    EXPECT_GT(league->inaugural_draft->eligible_players.count, 0) << "the pool of the draft";
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("draft_board_inaugural_day", 0, 160, 1023, 719));
}

}  // namespace
