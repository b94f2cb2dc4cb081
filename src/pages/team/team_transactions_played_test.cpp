// The transactions, reports and international views over a league made
// through the new-game road (with two farm clubs a club) and played for a
// few weeks: the overview lays its roster panels out by the holder's size,
// and every view builds from real records, lays its texts out without
// cutting them and looks as its golden picture.

#include <gtest/gtest.h>

#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/league/league.h"
#include "model/codes.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "pages/team/team_page.h"
#include "pages/team/team_roster_panels.h"
#include "pages/testing/page_test_league.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/browser_panel.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

constexpr int32_t TOP = 160;

class TeamTransactionsPlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        saved_selections = team_screen_selections;
        register_team_pages();
        reset_roster_panel_slots();
    }
    void TearDown() override
    {
        team_screen_selections = saved_selections;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // The content area sized so that the page's holder is width x height
    // (the frame's tabs and margins around it as measured on a first page).
    void size_holder(int32_t width, int32_t height, int32_t dw, int32_t dh)
    {
        WM_TEST_BENCH::set_screen_size(int16_t(width + dw), int16_t(TOP + height + dh));
        wm_areas[WM_AREA_TOP_BAR]->resize(int16_t(width + dw), 154, false);
        wm_areas[WM_AREA_CONTENT]->resize(int16_t(width + dw), int16_t(height + dh), false);
    }
    TEAM_SCREEN_SELECTIONS saved_selections;
};

TEST_F(TeamTransactionsPlayed, EveryViewLooksAsItsGolden)
{
    REPORT_LEAGUE_SHAPE shape;
    shape.affiliates = 2;
    auto kit = std::make_unique<SMALL_REPORT_LEAGUE>(page_league_shape(shape));
    std::string why;
    ASSERT_TRUE(kit->build(&why)) << why;
    DATABASE* played = current_database;
    ASSERT_NE(played, nullptr);
    const HUMAN_MANAGER* user = played->active_human_manager;
    TEAM* club = played->get_team(user && user->team_id > 0 ? user->team_id : 1);
    ASSERT_NE(club, nullptr);
    ASSERT_EQ(club->parent_team_id, 0);
    ASSERT_EQ(club->count_affiliates(), 2);
    current_league_id = club->league_id;
    clear_frame_requests();
    new TEAM_PAGE(club->team_id, TEAM_TAB_HOME, 0);
    for (int32_t i = 0; i < 2; ++i) {
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        WM_TEST_BENCH::frame();
    }

    // The overview at four holder sizes: seven lists (five with waivers and
    // the two farm clubs) as six, seven, six and four panels.
    TEAM_PAGE* page = show(new TEAM_PAGE(club->team_id, TEAM_TAB_TRANSACTIONS, 0));
    ASSERT_NE(page->frame, nullptr);
    const int32_t dw = wm_areas[WM_AREA_CONTENT]->width - page->frame->get_content_width();
    const int32_t dh = wm_areas[WM_AREA_CONTENT]->height - page->frame->get_content_height();
    struct SIZE {
        int32_t width, height, panels;
        const char* golden;
    };
    const SIZE sizes[] = {
        {1280, 800, 6, "team_transactions_played_1280x800"},
        {1400, 800, 7, "team_transactions_played_1400x800"},
        {1400, 700, 6, "team_transactions_played_1400x700"},
        {1300, 700, 4, "team_transactions_played_1300x700"},
    };
    for (const SIZE& s : sizes) {
        SCOPED_TRACE(s.golden);
        size_holder(s.width, s.height, dw, dh);
        page = show(new TEAM_PAGE(club->team_id, TEAM_TAB_TRANSACTIONS, 0));
        ASSERT_NE(page->frame, nullptr);
        EXPECT_EQ(page->frame->get_content_width(), s.width);
        EXPECT_EQ(page->frame->get_content_height(), s.height);
        EXPECT_EQ(page->list_panel_count(), s.panels);
        WM_TEST_BENCH::frame();
        EXPECT_TRUE(WM_TEST_BENCH::snapshot(s.golden, 0, TOP, s.width + dw - 1, TOP + s.height + dh - 1));
    }

    size_holder(1024 - dw, 560 - dh, dw, dh);
    // The weeks played filed no second agency report on anyone: three of
    // the club's players get an older and a newer one that differ.
    club->build_active_list(true);
    ASSERT_GE(club->player_list.count, 3);
    for (int32_t i = 0; i < 3; ++i) {
        auto* player = static_cast<PLAYER*>(club->player_list.get(i));
        ASSERT_NE(player, nullptr);
        const uint8_t position = player->position == 1 ? uint8_t(ROLE_STARTER) : uint8_t(player->position);
        for (int32_t step = 0; step < 2; ++step) {
            auto* line = new COMPRESSED_SCOUTING_REPORT();
            line->date = played->world->current_date;
            line->date.subtract_days(step == 0 ? 12 - i : 2 + i);
            line->position = position;
            line->level = 1;
            const uint8_t grade = uint8_t(step == 0 ? 40 : 55);
            line->rating_20_80 = grade;
            line->potential_20_80 = uint8_t(grade + 10);
            line->contact = line->power = line->eye = line->speed = grade;
            line->stuff = line->movement = line->control = line->stamina = grade;
            line->velocity = uint8_t(step == 0 ? 5 : 7);
            line->pitch_count = uint8_t(3 + step);
            line->newest_pitch = 2;
            player->compressed_scouting_reports.add(line);
        }
    }
    struct CASE {
        int32_t tab;
        int32_t report;
        const char* golden;
        bool browser;
    };
    const CASE cases[] = {
        {TEAM_TAB_PLAYOFF_ROSTER, 31, "team_playoff_roster_played", false},
        {TEAM_TAB_REPORTS, 37, "team_development_report_played", false},
        {TEAM_TAB_INTERNATIONAL, 31, "team_international_played", false},
        {TEAM_TAB_REPORTS, 49, "team_roster_report_played", true},
        {TEAM_TAB_TRANSACTIONS_LOG, 31, "team_transactions_log_played", true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.golden);
        team_screen_selections.selected_team_report = c.report;
        page = show(new TEAM_PAGE(club->team_id, c.tab, 0));
        ASSERT_NE(page->frame, nullptr);
        bool browser = false;
        const WM_SCREEN_OBJECT* content = page->frame->content;
        for (int32_t i = 0; i < content->children.count(); ++i)
            browser = browser || dynamic_cast<const BROWSER_PANEL*>(content->children.at(i)) != nullptr;
        EXPECT_EQ(browser, c.browser);
        for (int32_t i = 0; i < 3; ++i)
            WM_TEST_BENCH::frame();
        EXPECT_EQ(get_area_page(WM_AREA_CONTENT), page);
        // A written page ends with the day it was made: the picture stops
        // above it.
        EXPECT_TRUE(WM_TEST_BENCH::snapshot(c.golden, 0, TOP, 1023, TOP + (c.browser ? 300 : 559)));
    }

    // The playoff roster opens once the club meets another in a series of
    // a league with playoff roster rules: its three lists of real players,
    // those eligible marked as at roster expansion and the roster chosen
    // from them as the computer chooses it.
    LEAGUE* league = played->get_league(club->league_id);
    ASSERT_NE(league, nullptr);
    const TEAM* rival = nullptr;
    for (int32_t i = 0; i < played->teams.count && !rival; ++i) {
        const auto* team = static_cast<const TEAM*>(played->teams.get(i));
        if (team && team != club && team->league_id == club->league_id && team->parent_team_id == 0)
            rival = team;
    }
    ASSERT_NE(rival, nullptr);
    league->postseason_roster_rules = 1;
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    league->create_playoff_series(club->team_id, rival->team_id);
    club->playoff_additions = 2;
    league->mark_playoff_eligible_players();
    club->select_playoff_roster();
    page = show(new TEAM_PAGE(club->team_id, TEAM_TAB_PLAYOFF_ROSTER, 0));
    ASSERT_NE(page->frame, nullptr);
    EXPECT_EQ(page->list_panel_count(), 3);
    for (int32_t i = 0; i < 3; ++i)
        WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("team_playoff_roster_open_played", 0, TOP, 1023, TOP + 559));
}

}  // namespace
