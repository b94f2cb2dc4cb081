// The home, news, transactions, personnel, editor, development, scouting
// and playoff roster views of a club in a league made through the new-game
// road and played for a few weeks of a whole season (or not yet begun, or
// at the start of its playoffs): each view builds from real records and
// looks as its golden picture, with the state it shows (an online league's
// lock, a negative balance, the playoffs) set through the model.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/league/league.h"
#include "model/league/league_rules.h"
#include "model/contracts/player_contract.h"
#include "model/player/player.h"
#include "model/season/schedule_edits.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/team/team.h"
#include "model/team/team_budget_edits.h"
#include "model/world/day_loop.h"
#include "model/world/world.h"
#include "model/world/world_options.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_texts.h"
#include "pages/team/team_roster_panels.h"
#include "pages/testing/page_test_league.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class TeamClubPagesPlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        saved_selections = team_screen_selections;
        saved_choices = depth_chart_choices;
        register_team_pages();
        reset_roster_panel_slots();
        kit = page_test_league(shape());
        ASSERT_TRUE(kit);
        league = kit->league;
        user = current_database->active_human_manager;
        ASSERT_NE(user, nullptr);
        take(current_database->get_team(1));
        // The new game left its first screen waiting for the content area.
        settle();
    }
    // A screen the game asked for waits for the content area: it takes the
    // first page offered, which is then left for the views.
    void settle()
    {
        clear_frame_requests();
        new TEAM_PAGE(club->team_id, TEAM_TAB_HOME, 0);
        for (int32_t i = 0; i < 2; ++i) {
            wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
            WM_TEST_BENCH::frame();
        }
    }
    void TearDown() override
    {
        kit.reset();
        team_screen_selections = saved_selections;
        depth_chart_choices = saved_choices;
        CONTENT_PAGE_BENCH::TearDown();
    }
    virtual REPORT_LEAGUE_SHAPE shape() const { return {}; }
    // The user runs the club from now on.
    void take(TEAM* team)
    {
        ASSERT_NE(team, nullptr);
        club = team;
        if (user->team_id != club->team_id) {
            ASSERT_EQ(assign_manager_to_team(*current_database, *user, club->team_id), MANAGER_TEAM_ASSIGNED);
        }
        current_league_id = club->league_id;
    }
    TEAM_PAGE* open(int32_t tab, const TEAM* team = nullptr)
    {
        TEAM_PAGE* page = show(new TEAM_PAGE((team ? team : club)->team_id, tab, 0));
        WM_TEST_BENCH::frame();
        return page;
    }
    // The content area of the screen, width x height.
    ::testing::AssertionResult looks_as(int32_t tab, const char* golden, const TEAM* team = nullptr,
                                        int32_t width = 1024, int32_t height = 768)
    {
        const TEAM_PAGE* page = open(tab, team);
        if (!page->frame || page->frame->content->children.empty())
            return ::testing::AssertionFailure() << golden << ": the view built nothing";
        return WM_TEST_BENCH::snapshot(golden, 0, 160, width - 1, height - 1 - 48);
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    LEAGUE* league = nullptr;
    HUMAN_MANAGER* user = nullptr;
    TEAM* club = nullptr;
    TEAM_SCREEN_SELECTIONS saved_selections;
    DEPTH_CHART_CHOICES saved_choices;
};

// The club's home page three weeks into the season; the news of the club
// the league's messages name most often, and the personnel of another
// club, which the user looks at but does not run.
TEST_F(TeamClubPagesPlayed, TheHomeNewsAndPersonnelViewsLookAsTheirGoldens)
{
    ASSERT_FALSE(club->has_affiliates());
    EXPECT_TRUE(looks_as(TEAM_TAB_HOME, "team_home_view"));
    const TEAM* named = nullptr;
    int32_t most = 0;
    PTRARRAY messages;
    for (int32_t id = 1; id <= current_database->teams.count; ++id)
        if (const TEAM* team = current_database->get_team(id)) {
            const int32_t count = DATABASE::get_team_messages(TEAM_CODE_MESSAGE_FILTER_ALL, &messages, id);
            if (count > most) {
                most = count;
                named = team;
            }
        }
    messages.remove_all();
    ASSERT_NE(named, nullptr) << "news that names a club";
    EXPECT_GE(most, 2);
    EXPECT_TRUE(looks_as(TEAM_TAB_NEWS, "team_news_view", named));
    const TEAM* other = current_database->get_team(2);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other, club);
    EXPECT_TRUE(looks_as(TEAM_TAB_PERSONNEL, "team_personnel", other));
}

// One of today's games called off: its two clubs fall a game behind the
// others in games played, and a club of their sub-league stands half a
// game from the lead. Its record line draws the half, one Latin-1 byte, as
// the one-half sign.
TEST_F(TeamClubPagesPlayed, TheRecordLineDrawsTheHalfSign)
{
    WORLD* world = current_database->world;
    const SCHEDULED_GAME* called_off = nullptr;
    for (int32_t i = 0; i < world->scheduled_games.count && !called_off; ++i)
        if (const auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(i));
            game && game->league_id == league->league_id && is_open_game_of_day(game, world->current_date))
            called_off = game;
    ASSERT_NE(called_off, nullptr) << "a game today";
    ASSERT_EQ(delete_scheduled_game(world, league->league_id, called_off->game_id), SCHEDULE_EDIT::DONE);
    ASSERT_TRUE(advance_world(world, false));
    const TEAM* behind = nullptr;
    for (int32_t id = 1; id <= current_database->teams.count && !behind; ++id)
        if (const TEAM* team = current_database->get_team(id); team && team->league_id == league->league_id &&
                                                                 team->standing.gb - int32_t(team->standing.gb) == 0.5)
            behind = team;
    ASSERT_NE(behind, nullptr) << "a club a half game behind";
    const std::string line = team_record_line(*behind, *league);
    ASSERT_NE(line.find('\xBD'), std::string::npos) << line;
    // Drawn on its own over a view that leaves the room empty: outside the
    // playoffs the playoff roster is one line of text.
    TEAM_PAGE* page = open(TEAM_TAB_PLAYOFF_ROSTER, behind);
    auto* label = make_widget<WM_SCRIPT>(nullptr, WM_LABEL_LAYOUT{.rect = {20, 100, 400, 24}, .text = line.c_str()});
    ASSERT_NE(label, nullptr);
    page->frame->add_child(label, true);
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("team_record_line_half_sign", label->x, label->y, label->x + label->width - 1,
                                        label->y + label->height - 1));
}

// An online league: the user, who is no commissioner, sees his club's
// editor locked.
TEST_F(TeamClubPagesPlayed, TheEditorUnderTheOnlineLock)
{
    ASSERT_TRUE(switch_online_league_mode(current_database, true));
    user->set_commissioner_mode(false);
    ASSERT_FALSE(user->has_commissioner_rights());
    ASSERT_NE(open(TEAM_TAB_EDITOR)->frame, nullptr);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("team_editor_online_lock"));
}

// In the season the scouting budget is fixed. The club signs a free agent
// at a salary its budget has no room for: the view tells it that with its
// books in the red the scouting budget is held to half the league's average.
TEST_F(TeamClubPagesPlayed, TheScoutingViewOfAClubInTheRed)
{
    ASSERT_EQ(league->league_state, LEAGUE_STATE_REGULAR_SEASON);
    ASSERT_GE(projected_balance_with_cash(*club), 0);
    PLAYER* free_agent = nullptr;
    for (int32_t i = 0; i < current_database->players.count && !free_agent; ++i)
        if (auto* player = static_cast<PLAYER*>(current_database->players.get(i));
            player && !player->deleted && !player->retired && player->free_agent && player->team_id == 0 && player->position != 1)
            free_agent = player;
    ASSERT_NE(free_agent, nullptr) << "a free agent";
    PLAYER_CONTRACT contract(league->league_id);
    contract.years = 1;
    contract.salary[0] = 40'000'000;
    ASSERT_TRUE(club->sign_player(free_agent, &contract));
    ASSERT_LT(projected_balance_with_cash(*club), 0);
    EXPECT_TRUE(looks_as(TEAM_TAB_SCOUTING, "team_scouting_season"));
}

// The playoff roster outside the playoffs: only the message.
TEST_F(TeamClubPagesPlayed, ThePlayoffRosterOutsideThePlayoffs)
{
    ASSERT_NE(league->postseason_roster_rules, 0);
    TEAM_PAGE* page = open(TEAM_TAB_PLAYOFF_ROSTER);
    EXPECT_EQ(page->list_panel_count(), 0);
    EXPECT_TRUE(looks_as(TEAM_TAB_PLAYOFF_ROSTER, "team_playoff_roster_closed"));
}

// The club with a farm club: the transactions overview and, on a wide
// screen, the home page with the farm system's column.
class TeamClubPagesWithAFarmPlayed : public TeamClubPagesPlayed {
protected:
    REPORT_LEAGUE_SHAPE shape() const override { return {.affiliates = 1}; }
};

TEST_F(TeamClubPagesWithAFarmPlayed, TheOverviewAndTheWideHomeLookAsTheirGoldens)
{
    ASSERT_EQ(club->count_affiliates(), 1);
    EXPECT_TRUE(looks_as(TEAM_TAB_TRANSACTIONS, "team_transactions_overview"));
    WM_TEST_BENCH::set_screen_size(1400, 900);
    wm_areas[WM_AREA_TOP_BAR]->resize(1400, 154, false);
    wm_areas[WM_AREA_CONTENT]->resize(1400, 692, false);
    EXPECT_TRUE(looks_as(TEAM_TAB_HOME, "team_home_view_wide", nullptr, 1400, 900));
}

// Before the first game, with two farm clubs: the budgets are open to the
// user's changes.
class TeamClubPagesPreseasonPlayed : public TeamClubPagesPlayed {
protected:
    // Not even the day before the first game is played: the league stands
    // as the new game left it.
    REPORT_LEAGUE_SHAPE shape() const override { return {.affiliates = 2, .days = -1}; }
};

TEST_F(TeamClubPagesPreseasonPlayed, TheBudgetViewsLookAsTheirGoldens)
{
    ASSERT_EQ(league->league_state, LEAGUE_STATE_PRESEASON);
    ASSERT_TRUE(budgets_editable_now(*club));
    EXPECT_TRUE(looks_as(TEAM_TAB_PLAYER_DEVELOPMENT, "team_player_development"));
    EXPECT_TRUE(looks_as(TEAM_TAB_SCOUTING, "team_scouting_preseason"));
}

// A short season played to its end, with the league's playoffs switched on
// for it: the next day opens them, and a club in a series has its playoff
// roster to fill.
class TeamClubPagesPlayoffsPlayed : public TeamClubPagesPlayed {
protected:
    REPORT_LEAGUE_SHAPE shape() const override { return {.days = 19, .scheduled = 20}; }
};

TEST_F(TeamClubPagesPlayoffsPlayed, ThePlayoffRosterOfAClubInASeries)
{
    const char* why = nullptr;
    ASSERT_TRUE(set_league_rule(current_database, league, LEAGUE_RULE_PLAYOFFS_DISABLED, 0, true, &why))
        << (why ? why : "");
    // The day the playoffs open may stop for the user's playoff roster.
    for (int32_t day = 0; day < 4 && league->league_state != LEAGUE_STATE_PLAYOFFS; ++day)
        if (!advance_world(current_database->world, false))
            break;
    ASSERT_EQ(league->league_state, LEAGUE_STATE_PLAYOFFS);
    TEAM* in_series = nullptr;
    for (int32_t id = 1; id <= current_database->teams.count && !in_series; ++id)
        if (TEAM* team = current_database->get_team(id); team && league->team_in_playoffs(team->team_id))
            in_series = team;
    ASSERT_NE(in_series, nullptr);
    take(in_series);
    // The opening day asked for a screen of its own, and told the user of
    // his mail: he has read the box.
    settle();
    while (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()))
        wm_remove_popup(nullptr, box, true);
    TEAM_PAGE* page = open(TEAM_TAB_PLAYOFF_ROSTER);
    EXPECT_EQ(page->list_panel_count(), 3);
    EXPECT_TRUE(looks_as(TEAM_TAB_PLAYOFF_ROSTER, "team_playoff_roster_open"));
}

}  // namespace
