#pragma once
// Test code: the player page on a league made through the new-game road and
// played for its days, for the pictures of its tabs. The league's history
// lines (injuries, feats, signings) are queued while it plays and written to
// its players' history files, as the program's text queue writes them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/status_notice.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "pages/player/player_page.h"
#include "pages/testing/page_test_league.h"
#include "platform/txt_file_cache.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/panels/player_selections.h"
#include "ui/wm/grid.h"
#include "ui/wm/wm_test_bench.h"

namespace player_played_test {

class PLAYED_PLAYER_BENCH : public content_page_test::CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        saved_selections = panel_selections;
        panel_selections = PANEL_SELECTIONS{};
        for (int32_t i = 0; i < player_list_state().shown_players.count; ++i)
            saved_browse.add(player_list_state().shown_players.get(i));
        player_list_state().shown_players.remove_all();
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
        kit = page_test_league(shape());
        ASSERT_NE(kit, nullptr);
        kit->database->is_open = 1;
        register_text_file_folders();
        cache.flush_txt_file_cache();
        // What the played days left for the screen (a notice and the news
        // it opens) is not these pictures' business.
        clear_frame_requests();
        status_notice = STATUS_NOTICE{};
        register_player_pages();
        batter = most_used_player(*kit, false);
        pitcher = most_used_player(*kit, true);
        ASSERT_NE(batter, nullptr);
        ASSERT_NE(pitcher, nullptr);
    }
    void TearDown() override
    {
        // The league goes first: the bench's world is current again before
        // the bench clears its areas and deletes that world.
        player_list_state().shown_players.remove_all();
        // Whatever the test queued goes to the league's own folder, which
        // goes with it.
        cache.flush_txt_file_cache();
        kit.reset();
        gs_txt_file_cache = saved_cache;
        for (int32_t i = 0; i < saved_browse.count; ++i)
            player_list_state().shown_players.add(saved_browse.get(i));
        saved_browse.remove_all();
        panel_selections = saved_selections;
        CONTENT_PAGE_BENCH::TearDown();
    }
    virtual REPORT_LEAGUE_SHAPE shape() const { return {}; }

    PLAYER_PAGE* open(const PLAYER* player, int32_t tab)
    {
        PLAYER_PAGE* page = show(new PLAYER_PAGE(player->id, tab));
        wm_test::WM_TEST_BENCH::frame();
        return page;
    }
    // The player of the league with the highest score (above 0), the lowest
    // id among equals; null when none scores.
    template <class SCORE>
    PLAYER* best_player(SCORE score) const
    {
        PLAYER* best = nullptr;
        int32_t most = 0;
        for (int32_t i = 0; i < kit->database->players.count; ++i) {
            auto* p = static_cast<PLAYER*>(kit->database->players.get(i));
            if (!p || p->deleted)
                continue;
            if (const int32_t s = score(*p); s > most) {
                most = s;
                best = p;
            }
        }
        return best;
    }
    int32_t season_year() const { return kit->league->season_year; }
    // Scrolls the grid so that the row stands whole at its top.
    static void scroll_row_to_top(WM_GRID* grid, int32_t row)
    {
        int32_t top = 0, bottom = 0;
        ASSERT_TRUE(grid->get_row_span(row, &top, &bottom));
        grid->set_scroll_position(top - grid->y - grid->style.border_top_gap + grid->scroll_position());
        wm_test::WM_TEST_BENCH::frame();
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    PLAYER* batter = nullptr;
    PLAYER* pitcher = nullptr;

private:
    TXT_FILE_CACHE cache{512};
    TXT_FILE_CACHE* saved_cache = nullptr;
    PTRARRAY saved_browse;
    PANEL_SELECTIONS saved_selections;
};

}  // namespace player_played_test
