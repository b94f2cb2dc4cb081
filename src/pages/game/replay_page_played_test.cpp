// The replay of a game of the played league: today's game played to its
// end on the game screen, left, and its stored replay opened again as the
// schedule opens it, each tab looked at as its golden picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/game/replays.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "pages/game/game_page.h"
#include "pages/game/game_screen_played_fixture.h"
#include "pages/game/replay_page.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/tools.h"
#include "ui/framework/game_screen_opener.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_test_bench.h"

using namespace game_played_test;

namespace {

class ReplayPlayed : public GameScreenPlayed {
protected:
    void SetUp() override
    {
        GameScreenPlayed::SetUp();
        register_replay_pages();
    }
    void TearDown() override
    {
        register_replay_screen_opener(nullptr);
        GameScreenPlayed::TearDown();
    }

    // Today's game played quickly to its end on the screen, and the game
    // left: it is finished, and its replay stored under the game's id.
    bool play_and_leave()
    {
        GAME_PAGE* page = open_broadcast();
        if (!page)
            return false;
        page->handle(nullptr, GAME_CODE_QUICK_GAME, 0);
        const bool over = frames_until([](GAME_PAGE* p) { return p->mode == GAME_MODE_BOX_SCORE; }, 20000, 100);
        EXPECT_TRUE(over) << "the game played to its end";
        if (!over)
            return false;
        page = current_game_page();
        EXPECT_EQ(page->handle(nullptr, GAME_CODE_LEAVE_GAME, 0), WM_RESULT_REBUILD_PAGES);
        WM_TEST_BENCH::frame();
        return page->game == nullptr;
    }
    // The stored replay read as the schedule reads it, and opened.
    REPLAY_PAGE* open_stored_replay()
    {
        const FOLDER* folder = database->replays_folder;
        EXPECT_NE(folder, nullptr);
        if (!folder)
            return nullptr;
        auto replay = std::make_unique<GAME_REPLAY>();
        const KELM_STRING name = replay_file_name(scheduled->game_id);
        DATA_FILE* file = open_data_file_savely(0, folder, name.c_str(), false);
        EXPECT_NE(file, nullptr) << name.c_str();
        if (!file)
            return nullptr;
        const bool read = replay->get_from_data_device(file) && !file->error;
        close_data_file(&file);
        EXPECT_TRUE(read);
        entries = replay->entries.size();
        if (!read || !open_replay_screen(replay.release()))
            return nullptr;
        // The screen alone again, as the opener's full screen has it.
        for (int32_t area = 0; area < wm_area_count; ++area)
            wm_areas[area]->hide(true, true);
        wm_areas[WM_AREA_GAME]->show(true);
        // What the window manager does with the new page in the area the
        // game screen left.
        wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
        WM_TEST_BENCH::frame();
        return current_replay_page();
    }
    static REPLAY_PAGE* change_tab(REPLAY_PAGE* page, int32_t tab)
    {
        page->frame->selected_id = tab;
        EXPECT_EQ(page->handle(page->frame, 0, 0), WM_RESULT_SWITCH);
        wm_apply_switches(wm_page_manager, WM_AREA_GAME);
        WM_TEST_BENCH::frame();
        return current_replay_page();
    }

    size_t entries = 0;
};

// The replay knows the league's clubs and their park; an entry in the
// middle of the game shows the line score as it stood; the box score is
// the league's own page of the game; the options tab follows.
TEST_F(ReplayPlayed, TheReplayOfALeagueGameOnEachTab)
{
    ASSERT_TRUE(play_and_leave());
    ASSERT_TRUE(scheduled->played);
    REPLAY_PAGE* page = open_stored_replay();
    ASSERT_NE(page, nullptr);
    ASSERT_GT(entries, 50u) << "a play of every at bat";
    EXPECT_TRUE(page->teams_known);
    ASSERT_TRUE(page->visiting_team && page->home_team);
    EXPECT_EQ(page->visiting_team->team_id, scheduled->away_team);
    EXPECT_EQ(page->home_team->team_id, scheduled->home_team);
    EXPECT_EQ(page->park, database->get_park(page->home_team->park_id));

    page->go_to_entry(int32_t(entries / 2));
    page->request_refresh();
    WM_TEST_BENCH::frame();
    page = current_replay_page();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->entry, nullptr);
    EXPECT_GE(page->entry->inning, 4) << "the middle of the game";
    int32_t shown_runs = 0;
    for (int32_t k = 0; k < 9; ++k)
        if (auto* cell = dynamic_cast<WM_SCRIPT*>(page->scoreboard[k]); cell && cell->get_text()[0])
            shown_runs += std::stoi(cell->get_text());
    int32_t stored_runs = 0;
    for (int32_t k = 0; k < 9; ++k)
        stored_runs += page->entry->line_score[0][k];
    EXPECT_EQ(shown_runs, stored_runs) << "the visitors' line as the entry stored it";
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("replay_tab1"));

    page = change_tab(page, REPLAY_TAB_OPTIONS);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("replay_options"));

    page = change_tab(page, REPLAY_TAB_BOX_SCORE);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->box_page_folder.empty()) << "the league's page, no copy of it";
    EXPECT_TRUE(std::filesystem::exists(kit->box_scores() /
                                        ("game_box_" + std::to_string(scheduled->game_id) + ".html")));
    // The browser shows the written page a frame after it is built.
    WM_TEST_BENCH::frame();
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("replay_box_score"));
}

}  // namespace
