// The team screen's home view on the skinned bench: the division and
// wild-card races and the fourteen-day schedule.

#include "pages/team/team_home_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/codes.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/stat_records.h"
#include "platform/number_texts.h"
#include "model/team/team_player_roles.h"
#include "model/season/scheduled_game.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "ui/app/screen_areas.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/skin_names.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// Builds a small league, opens the team page on its home tab and compares the texts of the grids
// found there with whole expected rows. SetUp makes five teams in two divisions with fixed
// records. A test then changes teams, games or players and opens the page last, since the view is
// built from the data as it stands at that moment. Grids are known by build order: 0 standings, 1
// schedule, 2 batting leaders, 3 rankings, 8 bullpen. The size and text rules are also called
// directly, without a page.
class TeamHomeView : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        // The selections are a global that outlives the test, so they are copied here and put back
        // in TearDown. Otherwise one test's choice of view would reach the next.
        saved_selections = team_screen_selections;
        league = database->get_league(1);
        league->league_level = 1;
        league->playoff_wildcards = 1;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        auto* american = new SUB_LEAGUE;
        american->name.set("American League");
        auto* east = new DIVISION;
        east->name.set("East Division");
        auto* west = new DIVISION;
        west->name.set("West Division");
        denver->level = 1;
        boston = add_team("Boston", "Owls", 1);
        tacoma = add_team("Tacoma", "Rays", 1);
        reno = add_team("Reno", "Aces", 1);
        // These three form the East and the next two the West. Montreal's standings grid therefore
        // lists Denver and Boston, while Tacoma and Reno can reach it only through the wild-card
        // race.
        for (TEAM* team : {montreal, denver, boston})
            east->add_team_id(team->team_id);
        for (TEAM* team : {tacoma, reno})
            west->add_team_id(team->team_id);
        american->divisions.add(east);
        american->divisions.add(west);
        league->sub_leagues.add(american);
        current_league_id = 1;
        // Montreal and Denver share the East's lead; Tacoma leads the West
        // alone, 1.5 games ahead of Reno.
        record(montreal, 8, 4);
        record(denver, 8, 4);
        record(boston, 5, 7);
        record(tacoma, 9, 3);
        record(reno, 7, 4);
        // The arguments are month, year, day. From the 15th, the games the tests add, two days
        // before to thirteen days after, all stay inside June.
        database->world->current_date.set_date(6, 2027, 15);
        register_team_pages();
    }
    void TearDown() override
    {
        team_screen_selections = saved_selections;
        CONTENT_PAGE_BENCH::TearDown();
    }
    static void record(TEAM* team, int16_t w, int16_t l)
    {
        // Replaces the whole standing, so pos and gb fall back to their defaults and a test that
        // reads them sees what opening the page computed. The share needs at least one game: 8 and
        // 4 give 8 / 12, shown as .667.
        team->standing = TEAM_STANDING{.g = int16_t(w + l), .w = w, .l = l, .pct = double(w) / (w + l)};
    }
    SCHEDULED_GAME* add_game(int32_t days_from_today, TEAM* away, TEAM* home)
    {
        // A negative offset is turned into a positive count for subtract_days; zero takes the
        // other branch and stays today. The id is the list's count after the add, so the first
        // game gets 1, and a test can compare it with a link's callback code.
        auto* game = new SCHEDULED_GAME();
        CALENDAR_DATE date = database->world->current_date;
        if (days_from_today < 0)
            date.subtract_days(-days_from_today);
        else
            date.add_days(days_from_today);
        game->day = date.day;
        game->month = date.month;
        game->year = date.year;
        game->league_id = 1;
        game->away_team = away->team_id;
        game->home_team = home->team_id;
        database->world->scheduled_games.add(game);
        game->game_id = database->world->scheduled_games.count;
        return game;
    }
    static void finish(SCHEDULED_GAME* game, uint8_t away_runs, uint8_t home_runs)
    {
        // Runs are stored away team first, whichever side the page is opened for. The schedule
        // turns them round for the home team.
        game->played = 1;
        game->runs[0] = away_runs;
        game->runs[1] = home_runs;
    }
    TEAM_PAGE* open_home(TEAM* team)
    {
        auto* page = new TEAM_PAGE(team->team_id, TEAM_TAB_HOME, 0);
        return show(page);
    }
    // The home view's grids in the order they were built.
    static std::vector<WM_GRID*> grids_of(const TEAM_PAGE* page)
    {
        // Looks only at the direct children of the page's content and drops whatever is not a
        // grid. A new block built between two others shifts the indexes that the tests use.
        std::vector<WM_GRID*> grids;
        WM_OBJECT_LIST::WALK walk(page->frame->content->children);
        while (WM_SCREEN_OBJECT* child = walk.next())
            if (auto* grid = dynamic_cast<WM_GRID*>(child))
                grids.push_back(grid);
        return grids;
    }
    std::vector<std::string> standings_rows(TEAM* team)
    {
        TEAM_PAGE* page = open_home(team);
        std::vector<WM_GRID*> grids = grids_of(page);
        return grids.empty() ? std::vector<std::string>() : rows_of(grids[0]);
    }
    std::vector<std::string> schedule_rows(TEAM* team)
    {
        TEAM_PAGE* page = open_home(team);
        std::vector<WM_GRID*> grids = grids_of(page);
        // With fewer than two grids the result is empty, so the caller's comparison fails with a
        // readable message instead of reading past the end.
        return grids.size() < 2 ? std::vector<std::string>() : rows_of(grids[1]);
    }
    // A one-man rotation: he is Denver's probable starter every day.
    void give_denver_a_starter()
    {
        PLAYER* starter = add_player(database->players.count + 1, "Carl", "Stone", denver, 1);
        starter->throws = 1;
        denver->rotation_mode = 1;
        // With a rotation of one, the turn comes back to the same man each day, so every unplayed
        // game against Denver has a starter to show. The throwing hand set above becomes the "RHP"
        // in front of his name.
        denver->rotation_size = 1;
        denver->pitching_slots[0] = starter->id;
        denver->next_starter_slot = 1;
    }
    void short_content_area(int16_t height)
    {
        // Call this before the page is opened, so that the view is laid out for the new height.
        // The width stays under the 1200 pixels that a fifth column needs.
        wm_areas[WM_AREA_CONTENT]->resize(1024, height, false);
    }
    // The texts on the panel of a cell (the leaders' names and values), in
    // the order they were placed.
    static std::vector<std::string> panel_texts(WM_GRID* grid, int32_t row)
    {
        std::vector<std::string> texts;
        // Column 2 holds the leaders' panel. A missing grid or an empty cell gives an empty list,
        // which the caller's comparison then reports.
        WM_SCREEN_OBJECT* panel = grid ? grid->get_cell_object(GRID_COLUMN{2}, GRID_ROW{row}) : nullptr;
        if (!panel)
            return texts;
        WM_OBJECT_LIST::WALK walk(panel->children);
        while (WM_SCREEN_OBJECT* child = walk.next()) {
            // Names are buttons because they link to the player; the category and the values are
            // labels. A full panel reads as category, name, value, name, value.
            if (auto* button = dynamic_cast<WM_BUTTON*>(child))
                texts.push_back(button->get_text());
            else if (auto* label = dynamic_cast<WM_SCRIPT*>(child))
                texts.push_back(label->get_text());
        }
        return texts;
    }
    PLAYER* batter(const char* last, int16_t pa, int16_t hits, int16_t home_runs)
    {
        PLAYER* player = add_player(database->players.count + 1, "Al", last, montreal, POSITION_SHORTSTOP);
        database->active_players.add(player);
        auto* line = new BASIC_BATTING_STATS;
        // The year is copied from the league at this moment, so a test sets season_year before it
        // adds batters. At-bats equal plate appearances, which makes the average simply hits / pa:
        // 10 of 31 is .323.
        line->year = int16_t(league->season_year);
        line->team_id = montreal->team_id;
        line->league_id = montreal->league_id;
        line->level_id = 1;
        line->split_id = SPLIT_REGULAR_SEASON;
        line->g = 10;
        line->pa = pa;
        line->ab = pa;
        line->h = hits;
        line->hr = home_runs;
        player->batting_lines.add(line);
        return player;
    }
    PLAYER* reliever(const char* last, int16_t role, int16_t usage)
    {
        PLAYER* player = add_player(database->players.count + 1, "Bo", last, montreal, POSITION_PITCHER);
        player->throws = 1;
        primary_role(player) = role;
        usage_option(player) = usage;
        // The player takes the first free slot, marked by 0, in both lists. The break leaves only
        // the slot loop, so the second list is still filled. Slots are taken in the order of the
        // calls, which decides who comes first among relievers of the same role.
        for (int32_t list : {ROSTER_ALL, ROSTER_ACTIVE})
            for (int32_t& slot : montreal->rosters.edit(list))
                if (slot == 0) {
                    slot = player->id;
                    break;
                }
        return player;
    }

    LEAGUE* league = nullptr;
    TEAM* boston = nullptr;
    TEAM* tacoma = nullptr;
    TEAM* reno = nullptr;
    TEAM_SCREEN_SELECTIONS saved_selections;
};

// ---- Geometry -----------------------------------------------------------------------

TEST_F(TeamHomeView, FourColumnsReachTheRightEdgeAndAFarmSystemOnAWideScreenGetsAFifth)
{
    struct CASE {
        const char* why;
        int32_t width;
        bool affiliates;
        bool wide;
        int32_t first_right;
    };
    // The right edge of a first column of three twelfths, which the three four-column cases share.
    // The case at exactly 1200 shows that the limit itself still counts as narrow.
    const int32_t t = content_column_span(3);
    const CASE cases[] = {
        {"narrow, with a farm system", 1000, true, false, t},
        {"wide, without a farm system", 1380, false, false, t},
        {"just 1200 wide", 1200, true, false, t},
        {"wide, with a farm system", 1380, true, true, 1380 / 5 - 4},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        const TEAM_HOME_LAYOUT layout = team_home_layout(c.width, 600, c.affiliates);
        EXPECT_EQ(layout.wide, c.wide);
        // Spans are inclusive with a gap of 4. On the wide panel column A ends at 1380 / 5 - 4 =
        // 272 and column B starts at 276; the last column ends at 1379. The height of 600 gives
        // upper blocks of 296, so the lower ones start at 300.
        EXPECT_EQ(layout.half_height, 296);
        EXPECT_EQ(layout.column_right[0], c.first_right);
        EXPECT_EQ(layout.column_left[1], c.first_right + 4);
        EXPECT_EQ(layout.column_right[layout.columns - 1], c.width - 1);
        EXPECT_EQ(layout.columns, c.wide ? 5 : 4);
    }
}

// ---- The standings -------------------------------------------------------------------

TEST_F(TeamHomeView, TeamsTiedForTheLeadShowNoGamesBehindAndStayInTheWildCardRace)
{
    tacoma->clinch_prefix.set("x-");
    // Opening the page also computes the pos and gb that the last checks read. Reno's half game in
    // the race is measured from the 8-4 leaders: ((8 - 7) + (4 - 4)) / 2.
    const std::vector<std::string> rows = standings_rows(montreal);
    // Same record: the name in reverse order of the alphabet comes first.
    const std::vector<std::string> expected = {
        "EAST DIV.|W|L|PCT|GB",
        "|Montr\xE9" "al|8|4|.667|-",
        "|Denver|8|4|.667|-",
        "|Boston|5|7|.417|3",
        "WILD CARD|W|L|PCT|GB",
        "|Montr\xE9" "al|8|4|.667|-",
        "|Denver|8|4|.667|-",
        "|Reno|7|4|.636|\xBD",
        "|Boston|5|7|.417|3",
    };
    EXPECT_EQ(rows, expected);
    // The leader alone in the West is out of the race, and every team
    // reads its division values again.
    EXPECT_EQ(tacoma->standing.pos, 1);
    // The race shows Reno half a game back, but the standing must end with the distance to Tacoma:
    // ((9 - 7) + (4 - 3)) / 2 = 1.5. If the race left its own numbers behind, other readers of the
    // standing would get the wrong ones.
    EXPECT_EQ(reno->standing.gb, 1.5);
    EXPECT_EQ(boston->standing.gb, 3.0);
}

TEST_F(TeamHomeView, TheWildCardRaceNeedsWildCardsPlayoffsAndRoomForTwoMoreRows)
{
    struct CASE {
        const char* why;
        uint16_t wild_cards;
        uint8_t disabled;
        int16_t area_height;
        bool race;
    };
    const CASE cases[] = {
        {"a league with wild cards", 1, 0, 560, true},
        {"no wild cards", 0, 0, 560, false},
        {"playoffs disabled", 1, 1, 560, false},
        {"a short panel", 1, 0, 300, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case sets all three conditions afresh, so nothing carries over from the one before.
        // Every case but the first fails exactly one of them.
        league->playoff_wildcards = c.wild_cards;
        league->playoffs_disabled = c.disabled;
        short_content_area(c.area_height);
        const std::vector<std::string> rows = standings_rows(montreal);
        bool heading = false;
        for (const std::string& row : rows)
            heading = heading || row.rfind("WILD CARD", 0) == 0;
        EXPECT_EQ(heading, c.race);
        // The division alone is a heading and three teams, 4 rows. The race adds a heading and
        // four teams, Tacoma being left out as sole leader, which makes 9.
        EXPECT_EQ(rows.size(), c.race ? 9u : 4u);
        EXPECT_EQ(reno->standing.gb, 1.5);  // the division's value
    }
}

TEST_F(TeamHomeView, ADivisionWithoutANameIsHeadedByItsSubLeague)
{
    // Indexes follow the order of adding in SetUp, so 0, 0 is the East, the division whose heading
    // is the grid's first row.
    league->get_division(0, 0)->name.set("");
    const std::vector<std::string> rows = standings_rows(montreal);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], "AMERICAN LEAGUE|W|L|PCT|GB");
}

// ---- The schedule --------------------------------------------------------------------

TEST_F(TeamHomeView, TheScheduleShowsYesterdayToTwelveDaysAheadWithResultsAndStarters)
{
    give_denver_a_starter();

    add_game(-2, montreal, denver);                       // before yesterday
    finish(add_game(-1, montreal, boston), 3, 3);        // a tie, away
    finish(add_game(0, denver, montreal), 4, 4);         // a tie, at home, today
    add_game(0, boston, tacoma);                         // not Montreal's
    // It falls on the same day as the next game, so a deleted game that slipped through would show
    // as a second "Tomorrow" row.
    add_game(1, denver, montreal)->deleted = 1;          // gone
    add_game(1, montreal, denver);
    add_game(12, boston, montreal);
    add_game(13, tacoma, montreal);                      // a day too far
    // Only tomorrow's game gets a starter row. Denver is the one team with a rotation, and its
    // game today is already played.
    const std::vector<std::string> rows = schedule_rows(montreal);
    const std::vector<std::string> expected = {
        "SCHEDULE",
        "||Yesterday|Win 3-3| @ Boston",
        "||Today|Loss 4-4| vs Denver",
        "||Tomorrow| @ Denver",
        "|RHP Carl Stone",
        std::string("||") + get_date_text(database->world->current_date, 17) + "| vs Boston",
    };
    // The sizes must match before the loop indexes both lists. The loop leaves out the last row,
    // whose expected text above carries today's date; that row is compared below with the date
    // twelve days on.
    ASSERT_EQ(rows.size(), expected.size()) << ::testing::PrintToString(rows);
    for (size_t i = 0; i + 1 < expected.size(); ++i)
        EXPECT_EQ(rows[i], expected[i]);
    CALENDAR_DATE last = database->world->current_date;
    last.add_days(12);
    EXPECT_EQ(rows.back(), std::string("||") + get_date_text(last, 17) + "| vs Boston");
}

TEST_F(TeamHomeView, AFullScheduleStopsAtTheGridsHeightAStarterRowCountingAsOne)
{
    give_denver_a_starter();
    for (int32_t d = -1; d <= 12; ++d)
        add_game(d, montreal, denver);
    short_content_area(400);
    TEAM_PAGE* page = open_home(montreal);
    const std::vector<WM_GRID*> grids = grids_of(page);
    ASSERT_GE(grids.size(), 2u);
    // For a grid 250 pixels high this gives 10, and 10 or 11 rows pass: the last game that fits
    // may still bring its starter row along.
    const int32_t rows_that_fit = grids[1]->height / 25;
    // Every row, the heading too, counts as one 25-pixel row.
    EXPECT_GE(grids[1]->row_count, rows_that_fit);
    EXPECT_LE(grids[1]->row_count, rows_that_fit + 1);  // a game's starter row may follow it
    // None of the fourteen games is played and Denver has a starter every day, so an uncut list
    // would have 1 + 14 * 2 = 29 rows. Fewer than 27 shows that the height ended it.
    EXPECT_LT(grids[1]->row_count, 1 + 13 * 2);
}

TEST_F(TeamHomeView, APlayedGameLinksItsBoxScoreToThePage)
{
    SCHEDULED_GAME* game = add_game(0, denver, montreal);
    finish(game, 2, 5);
    TEAM_PAGE* page = open_home(montreal);
    const std::vector<WM_GRID*> grids = grids_of(page);
    ASSERT_GE(grids.size(), 2u);
    // Row 0 is the heading, so the day's only game is in row 1. Montreal is at home and its own
    // runs come first, which turns the stored 2 and 5 into "Win 5-2".
    auto* result = dynamic_cast<WM_BUTTON*>(grids[1]->get_cell_object(GRID_COLUMN{3}, GRID_ROW{1}));
    ASSERT_NE(result, nullptr);
    EXPECT_STREQ(result->get_text(), "Win 5-2");
    EXPECT_EQ(result->callback_code, game->game_id);
}


// ---- Leaders and rankings -------------------------------------------------------------

TEST_F(TeamHomeView, LeaderCategoriesFollowTheGridsHeight)
{
    struct CASE {
        int32_t height;
        int32_t categories;
        const char* why;
    };
    const CASE cases[] = {
        {235, 3, "(235 - 20) / 72 = 2, raised to the least of 3"},
        {308, 4, "(308 - 20) / 72 = 4"},
        {600, 7, "room for eight: only seven categories exist"},
        {0, 3, "no room still asks for three"},
    };
    // 308 is the lowest height with a fourth category, 288 / 72 being exactly 4. At 600 the
    // division gives 8 and the cap brings it to 7; at 0 it gives 0 and the minimum raises it to 3.
    for (const CASE& c : cases)
        EXPECT_EQ(leader_category_count(c.height), c.categories) << c.why;
}

TEST_F(TeamHomeView, RateLeadersNeedThreePointOnePlateAppearancesAGame)
{
    league->season_year = 2027;
    montreal->standing.g = 10;  // round(3.1 x 10) = 31
    batter("Enough", 31, 10, 1);
    // He has the better average, 15 of 30, but is one plate appearance short of 31. He would head
    // the first panel if the minimum were not applied, and he does head the home runs, which have
    // none.
    batter("Short", 30, 15, 2);
    TEAM_PAGE* page = open_home(montreal);
    const std::vector<WM_GRID*> grids = grids_of(page);
    ASSERT_GE(grids.size(), 3u);
    // "Batting AVG" counts only the qualified batter; "Home Runs" anyone
    // with a game, the most first.
    EXPECT_EQ(panel_texts(grids[2], 1), (std::vector<std::string>{"Batting AVG", "Al Enough", ".323"}));
    EXPECT_EQ(panel_texts(grids[2], 2),
              (std::vector<std::string>{"Home Runs", "Al Short", "2", "Al Enough", "1"}));
}

TEST_F(TeamHomeView, LeaderLinesCloseUpOnlyAsFarAsAShortRowNeeds)
{
    struct CASE {
        int32_t panel_height, text_height, pitch;
        const char* why;
    };
    // The formula of the third case gives exactly 18 for a panel of 71, so closing up begins just
    // below that. The text height is a floor, as 12 is in the fourth case, but the cap of 18 wins
    // over it, as the last case shows with a text of 20.
    const CASE cases[] = {
        {71, 12, 18, "a full 72-pixel row keeps the 18-pixel lines"},
        {90, 12, 18, "never wider than 18"},
        {68, 12, 17, "(68 - 5 - 12) / 3: the third value ends above the foot"},
        {40, 12, 12, "never closer than a name's own height"},
        {40, 20, 18, "a text taller than a line keeps the 18"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(leader_line_pitch(c.panel_height, c.text_height), c.pitch) << c.why;
}

TEST_F(TeamHomeView, AShortLeaderRowKeepsTheThirdNameWholeAndTheLinesApart)
{
    league->season_year = 2027;
    montreal->standing.g = 10;
    // All three have more than the 31 plate appearances needed, and their different home run
    // totals fix the order in row 2, so the name at risk at the foot is known.
    batter("First", 40, 10, 3);
    batter("Second", 40, 10, 2);
    batter("Third", 40, 10, 1);
    // Rows a few pixels short of their 72: with the bench's 16-pixel names
    // the lines must close up to 16 for the third to stay whole.
    short_content_area(560);
    TEAM_PAGE* page = open_home(montreal);
    const std::vector<WM_GRID*> grids = grids_of(page);
    ASSERT_GE(grids.size(), 3u);
    WM_SCREEN_OBJECT* panel = grids[2]->get_cell_object(GRID_COLUMN{2}, GRID_ROW{2});
    ASSERT_NE(panel, nullptr);
    // A full 72-pixel row has a panel of 71, where the normal pitch already fits. With such a row
    // the checks below would pass without the lines ever closing up.
    ASSERT_LT(panel->height, 71) << "the case needs a short row";
    std::vector<WM_BUTTON*> names;
    WM_OBJECT_LIST::WALK walk(panel->children);
    while (WM_SCREEN_OBJECT* child = walk.next())
        if (auto* button = dynamic_cast<WM_BUTTON*>(child))
            names.push_back(button);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_STREQ(names[2]->get_text(), "Al Third");
    int32_t text_width = 0, text_height = 0;
    skin_style(STYLE_GRID_ENTRY_BUTTON)->measure_text("Al Third", &text_width, &text_height);
    ASSERT_GT(text_height, 0);
    for (size_t i = 0; i < names.size(); ++i) {
        // Positions of the buttons and of the panel share one origin, so the panel's y is taken
        // off to get the place inside it.
        const int32_t top = names[i]->y - panel->y;
        EXPECT_GE(names[i]->height, text_height) << "name " << i + 1 << " shows its whole height";
        EXPECT_LE(top + text_height, panel->height - 1) << "name " << i + 1 << " inside the panel";
        if (i > 0) {
            // Neighbours may share one pixel row: a name at y 20 with height 16 lets the next
            // start at 35, but not at 34.
            EXPECT_GE(names[i]->y, names[i - 1]->y + names[i - 1]->height - 1) << "name " << i + 1 << " under the last";
        }
    }
}

TEST_F(TeamHomeView, RankingsGiveCompetitionPlacesAndMarkTies)
{
    // The ranking runs across the whole sub-league, so teams of both divisions count. A place is
    // one more than the number of better teams: 1 + 1 for the three with 40 runs, 1 + 4 for Reno.
    const std::pair<TEAM*, int32_t> runs[] = {{montreal, 50}, {denver, 40}, {boston, 40}, {tacoma, 40}, {reno, 30}};
    for (const auto& [team, scored] : runs)
        team->season_stats.batting.r = scored;
    struct CASE {
        TEAM* shown;
        const char* row;
    };
    const CASE cases[] = {
        {montreal, "50|Runs scored|1st"},
        {denver, "40|Runs scored|t-2nd"},  // three share second place
        {reno, "30|Runs scored|5th"},      // after the three: fifth, no tie
    };
    for (const CASE& c : cases) {
        TEAM_PAGE* page = open_home(c.shown);
        const std::vector<WM_GRID*> grids = grids_of(page);
        ASSERT_GE(grids.size(), 4u);
        const std::vector<std::string> rows = rows_of(grids[3]);
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(rows[0], "AMERICAN LEAGUE RANKINGS");
        EXPECT_EQ(rows[1], c.row);
    }
}

// ---- Roster blocks ------------------------------------------------------------------

TEST_F(TeamHomeView, InjuryTextsJoinTheInjuryAndTheDisabledList)
{
    struct CASE {
        uint8_t injured, day_to_day, career_ending;
        int16_t days;
        uint8_t on_dl, on_dl60, dl_left;
        std::string text;
    };
    // The 60-day list wins when both list flags are set, and a career-ending injury drops its 200
    // days from the text. DIAGNOSIS_PENDING is a marker stored in the days field and replaces even
    // the day-to-day wording.
    const CASE cases[] = {
        {1, 1, 0, 3, 1, 1, 45, std::string("DtD, ") + duration_text(3) + "; 60-Day DL, 45 Days left."},
        {1, 0, 0, 20, 0, 0, 0, std::string("Out, ") + duration_text(20)},
        {1, 0, 1, 200, 1, 1, 60, "Career Over!; 60-Day DL, 60 Days left."},
        {1, 1, 0, DIAGNOSIS_PENDING, 0, 0, 0, "Diagnosis pending"},
        {0, 0, 0, 0, 1, 0, 9, "DL, 9 Days left."},
        {0, 0, 0, 0, 0, 0, 5, ""},  // days left but on no list: an empty status
    };
    for (const CASE& c : cases) {
        // A new player for each case, so that no flag of an earlier case remains.
        PLAYER player;
        player.injury_is_injured = c.injured;
        player.injury_dtd_injury = c.day_to_day;
        player.injury_career_ending = c.career_ending;
        player.injury_left = c.days;
        player.is_on_dl = c.on_dl;
        player.is_on_dl60 = c.on_dl60;
        player.injury_dl_left = c.dl_left;
        EXPECT_EQ(injury_status_text(player), c.text);
    }
}

TEST_F(TeamHomeView, BullpenRowsFollowTheBlocksHeight)
{
    struct CASE {
        int32_t grid_height, rows;
        const char* why;
    };
    // The rule is (h - 20 - 4) / 20. At 164 it gives exactly 7, so 163 would still give 6. At 20
    // the dividend is -4, and integer division makes that 0 rather than a negative count.
    const CASE cases[] = {
        {145, 6, "the standard 148-pixel block: (145 - 24) / 20"},
        {164, 7, "one more row"},
        {400, 9, "never more than the nine roles"},
        {20, 0, "a heading only"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(bullpen_row_count(c.grid_height, 20), c.rows) << c.why;

    open_home(montreal);
    const std::vector<WM_GRID*> grids = grids_of(static_cast<TEAM_PAGE*>(get_area_page(WM_AREA_CONTENT)));
    ASSERT_GE(grids.size(), 9u);
    // Nobody has a bullpen role here, yet the six rows keep their role labels with empty cells.
    // The order is one closer, two setup men, then middle relievers.
    EXPECT_EQ(rows_of(grids[8]), (std::vector<std::string>{"BULLPEN|REC|ERA", "CL||||", "SU||||", "SU||||", "MR||||", "MR||||", "MR||||"}));
}

TEST_F(TeamHomeView, TheCloserRowTakesTheStopperAndTheSeventhRowTheFourthMiddleReliever)
{
    reliever("Stopper", STAFF_ROLE_STOPPER, 0);
    // They enter the roster in this order and should fill rows 4 to 7 the same way, after the
    // closer and two setup rows. Dunn as the fourth therefore belongs in row 7.
    for (const char* name : {"Ames", "Baird", "Cole", "Dunn"})
        reliever(name, STAFF_ROLE_MIDDLE, 0);
    // A bullpen reaching the panel's bottom, tall enough for eight rows.
    short_content_area(500);
    TEAM_PAGE* page = open_home(montreal);
    const std::vector<WM_GRID*> grids = grids_of(page);
    ASSERT_GE(grids.size(), 9u);
    const std::vector<std::string> rows = rows_of(grids[8]);
    ASSERT_GE(rows.size(), 8u);
    // Nobody has the closer's role, so the stopper stands in. This row shows saves where a middle
    // reliever's shows his wins and losses.
    EXPECT_EQ(rows[1], "CL|R|B. Stopper|0 SV|0.00");
    EXPECT_EQ(rows[4].substr(0, 3), "MR|");
    EXPECT_EQ(rows[7], "MR|R|B. Dunn|0-0|0.00") << "the fourth, not the first again";
}

TEST_F(TeamHomeView, HotListsLeaveTheLastLineToTheCold)
{
    struct CASE {
        int32_t limit, hot, cold, shown_hot, shown_cold;
        const char* why;
    };
    // With a limit of 5, hot players stop at 4 lines and cold ones at 5. In the third case the
    // "Nobody." line of the empty hot list uses one line, which leaves 4 of the 9 cold ones.
    const CASE cases[] = {
        {5, 6, 3, 4, 1, "four hot reach L - 1, one cold reaches L"},
        {5, 0, 0, 0, 0, "two Nobody lines"},
        {5, 0, 9, 0, 4, "Nobody counts as a line"},
        {5, 2, 9, 2, 3, "the cold fill what the hot left"},
        {1, 3, 3, 0, 1, "the one line goes to the cold; no Nobody for the hot"},
        {2, 3, 3, 1, 1, "room for one line each way"},
    };
    for (const CASE& c : cases) {
        const HOT_COLD_LINES lines = hot_cold_lines(c.limit, c.hot, c.cold);
        EXPECT_EQ(lines.hot, c.shown_hot) << c.why;
        EXPECT_EQ(lines.cold, c.shown_cold) << c.why;
    }
}

// ---- Pictures ------------------------------------------------------------------------

TEST_F(TeamHomeView, AWideScreenKeepsAColumnForTheFarmSystem)
{
    TEAM* farm = add_team("Ashby", "Cubs", 2);
    farm->parent_team_id = montreal->team_id;
    // The link is set from both sides, the farm team's parent and Montreal's list of affiliates.
    // The fifth column depends on Montreal having an affiliate as well as on the width.
    montreal->add_affiliate(farm->team_id, false);
    give_denver_a_starter();
    finish(add_game(-1, montreal, boston), 2, 6);
    add_game(1, montreal, denver);
    // The screen and its areas are widened before the page is opened, because the layout takes its
    // width from the content area.
    WM_TEST_BENCH::set_screen_size(1400, 900);
    wm_areas[WM_AREA_TOP_BAR]->resize(1400, 154, false);
    wm_areas[WM_AREA_CONTENT]->resize(1400, 692, false);
    TEAM_PAGE* page = open_home(montreal);
    WM_TEST_BENCH::frame();
    // Five columns: the fifth waits for the farm system's blocks.
    const std::vector<WM_GRID*> grids = grids_of(page);
    ASSERT_GE(grids.size(), 2u);
    // The first column runs from 0 to width / 5 - 4 inclusive, hence the added 1: a content width
    // of 1380 ends it at 272 and makes the grid 273 wide.
    EXPECT_EQ(grids[0]->width, page->frame->get_content_width() / 5 - 4 + 1);
}

}  // namespace
