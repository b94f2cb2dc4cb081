// The profile's statistics grid on the player page: which recent games it
// lists and how, and when the season block says it has nothing.

#include "pages/player/player_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/player_selections.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// Shared fixture: it sets up league 1 in season 2017 with a Montreal pitcher who has no statistics
// yet, and each test adds the games or lines it needs before a page is opened. The tests then read
// the built page back as plain text rows, so they check captions, order and cell contents without
// knowing the widgets.
class ProfileView : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        league = database->get_league(1);
        league->season_year = 2017;
        database->world->current_date.set_date(6, 2017, 1);
        pitcher = add_player(int32_t(database->players.count) + 1, "Roy", "Hale", montreal, 1);
        database->get_team(denver->team_id)->abbr.set("DEN");
        // The display mode is a global that outlives the page and the fixture. It is saved here
        // and put back in TearDown, so a test that changes it cannot alter what later tests see.
        // Mode 0 is the starting point for every test.
        saved_mode = profile_stats_mode;
        profile_stats_mode = 0;
        register_player_pages();
    }
    void TearDown() override
    {
        profile_stats_mode = saved_mode;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // A game of his on May `day`, Montreal at home, with his line in it.
    BASIC_PITCHING_STATS* add_game(int day, int home_runs, int away_runs)
    {
        // The game goes to the world and the line to the pitcher's log. Neither is deleted here,
        // and the pointers kept or returned serve only to adjust them before the page is opened.
        auto* game = new SCHEDULED_GAME;
        game->league_id = 1;
        game->home_team = montreal->team_id;
        game->away_team = denver->team_id;
        game->month = 5;
        game->day = uint8_t(day);
        game->year = 2017;
        // Index 1 is the home side and 0 the away side, here and in the game's starter array.
        // Montreal is at home, so index 1 is the pitcher's own club.
        game->runs[1] = uint8_t(home_runs);
        game->runs[0] = uint8_t(away_runs);
        game->played = 1;
        database->world->add_scheduled_game(game);
        auto* line = new BASIC_PITCHING_STATS;
        line->year = 2017;
        line->team_id = montreal->team_id;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = 1;
        // The id ties the log line to its game, and the page needs it to find opponent and score.
        // It is read after the game was added to the world, so the line carries the id the game
        // has there.
        line->game_id = game->game_id;
        line->g = 1;
        pitcher->pitching_game_logs.add(line);
        games.push_back(game);
        return line;
    }
    // The grids under the holder, in the order they were added.
    static void find_grids(const WM_SCREEN_OBJECT* holder, std::vector<const WM_GRID*>* grids)
    {
        for (int32_t i = 0; holder && i < holder->children.count(); ++i) {
            const WM_SCREEN_OBJECT* child = holder->children.at(i);
            if (auto* g = dynamic_cast<const WM_GRID*>(child))
                grids->push_back(g);
            else
                find_grids(child, grids);
        }
    }
    // The statistics grid: under the ratings band and right of the status
    // grid, which starts as low.
    static const WM_GRID* statistics_grid(const PLAYER_PAGE* page)
    {
        std::vector<const WM_GRID*> grids;
        find_grids(page->frame, &grids);
        const WM_GRID* found = nullptr;
        // The lowest grid wins, and among equally low ones the rightmost. With grids at (0, 100),
        // (0, 300) and (400, 300) as x and y, the last is chosen. Without any grid the result
        // stays null, and stats_rows then returns no rows.
        for (const WM_GRID* g : grids)
            if (!found || g->y > found->y || (g->y == found->y && g->x > found->x))
                found = g;
        return found;
    }
    // The texts of each row of the statistics grid, cells joined by "|".
    std::vector<std::string> stats_rows(PLAYER_PAGE* page) const
    {
        std::vector<std::string> rows;
        const WM_GRID* grid = page->frame ? statistics_grid(page) : nullptr;
        for (int32_t r = 0; grid && r < grid->row_count; ++r) {
            std::string row;
            // Row 0 is the grid's first row, the header of the game log when there is one. A cell
            // that is empty or is neither button nor script adds no text but still gets its bar,
            // so column numbers stay the same in each row.
            for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c) {
                const WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r});
                const auto* b = dynamic_cast<const WM_BUTTON*>(cell);
                const auto* l = dynamic_cast<const WM_SCRIPT*>(cell);
                row += std::string(c ? "|" : "") + (b ? b->get_text() : l ? l->get_text() : "");
            }
            rows.push_back(row);
        }
        return rows;
    }
    // Builds a new page on each call, so changes to the player, league or mode made between two
    // calls show up in the second.
    PLAYER_PAGE* open() { return show(new PLAYER_PAGE(pitcher->id, PLAYER_TAB_PROFILE)); }

    LEAGUE* league = nullptr;
    PLAYER* pitcher = nullptr;
    // In the order of the add_game calls: games[0] is the first one added, whatever its day.
    std::vector<SCHEDULED_GAME*> games;
    int32_t saved_mode = 0;
};

TEST_F(ProfileView, TheLogListsTheFiveNewestGamesNewestFirst)
{
    // Eight games are added oldest first, so the page has to reverse them and drop three. Rows 1
    // to 5 must be May 8, 7, 6, 5 and 4, and row 6 the season header.
    for (int day = 1; day <= 8; ++day)
        add_game(day, 4, 2);
    PLAYER_PAGE* page = open();
    const std::vector<std::string> rows = stats_rows(page);
    ASSERT_GE(rows.size(), 6u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rows[size_t(1 + i)].substr(0, 21), "5/" + std::to_string(8 - i) + "/2017|DEN|Win, 4-2")
            << rows[size_t(1 + i)];
    // The season block follows straight after.
    EXPECT_EQ(rows[6].substr(0, 10), "Split|Team");
}

TEST_F(ProfileView, AMissingGameIsSkippedButCountsAmongTheFive)
{
    for (int day = 1; day <= 6; ++day)
        add_game(day, 4, 2);
    // The newest line's game is gone.
    static_cast<BASIC_PITCHING_STATS*>(pitcher->pitching_game_logs.get(5))->game_id = 9999;
    const std::vector<std::string> rows = stats_rows(open());
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[1].substr(0, 8), "5/5/2017");
    EXPECT_EQ(rows[4].substr(0, 8), "5/2/2017");
    EXPECT_EQ(rows[5].substr(0, 10), "Split|Team");
}

TEST_F(ProfileView, ResultGameScoreAndDecisionOfEachKindOfOuting)
{
    // A start: 4.1 IP, 6 H, 3 R, 3 ER, 2 BB, 5 K, in a 3-3 game.
    BASIC_PITCHING_STATS* start = add_game(1, 3, 3);
    start->ip = 4;
    start->ipf = 1;
    start->ha = 6;
    start->r = 3;
    start->er = 3;
    start->bb = 2;
    start->k = 5;
    start->gs = 1;
    // Makes him the home starter of the game itself, to match gs on his line. The second game
    // names him only as its losing pitcher.
    games[0]->starter[1] = pitcher->id;
    // Relief: he blew the save and took the loss.
    BASIC_PITCHING_STATS* relief = add_game(2, 2, 3);
    relief->bs = 1;
    relief->l = 1;
    games[1]->losing_pitcher = pitcher->id;

    const std::vector<std::string> rows = stats_rows(open());
    ASSERT_GE(rows.size(), 3u);
    // Columns: date|opp|result|IP|H|R|ER|HR|BB|K|GB|FB|BF|PI|GSC|DEC|ERA.
    auto cell = [&](size_t row, int column) {
        std::string text = rows[row];
        for (int c = 0; c < column; ++c)
            text = text.substr(text.find('|') + 1);
        return text.substr(0, text.find('|'));
    };
    // Row 1 is the relief outing because the newer game comes first. The score puts his own club's
    // runs first, so 2 at home against 3 reads "2-3". An outing that was no start has no game
    // score.
    EXPECT_EQ(cell(1, 2), "Loss, 2-3");
    EXPECT_EQ(cell(1, 14), "-");
    EXPECT_EQ(cell(1, 15), "L (0-1), BS (1)");
    // The level score is expected to read as a loss: only more runs than the opponent make a win.
    EXPECT_EQ(cell(2, 2), "Loss, 3-3");
    EXPECT_EQ(cell(2, 3), "4.1");
    // The usual game score: 50, plus 13 outs, plus 5 strikeouts, minus 12 for six hits, 12 for
    // three earned runs and 2 for the walks, is 42. No full inning after the fourth adds a bonus.
    EXPECT_EQ(cell(2, 14), "42");
    EXPECT_EQ(cell(2, 15), "-");
}

TEST_F(ProfileView, NoSeasonLineSaysSoAndAPageOfNoPlayerBuildsNothing)
{
    const std::vector<std::string> rows = stats_rows(open());
    bool said = false;
    // The whole joined row must equal the message, so it has to be a row with a single cell.
    for (const std::string& row : rows)
        said = said || row == "No Stats so far this Year";
    EXPECT_TRUE(said);

    PLAYER_PAGE* none = show(new PLAYER_PAGE(99999, PLAYER_TAB_PROFILE));
    // The list is empty both for a page without a frame and for one whose frame holds no grid, so
    // either form of building nothing passes.
    EXPECT_TRUE(stats_rows(none).empty());
}

// One game scaled to a whole season is no projection (one start of seven
// innings became 16 starts): the row waits for a tenth of the schedule.
TEST_F(ProfileView, TheProjectionWaitsForItsShareOfTheSchedule)
{
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    league->rules_schedule_games_per_team = 162;
    auto* season = new BASIC_PITCHING_STATS;
    season->year = 2017;
    season->team_id = montreal->team_id;
    season->league_id = 1;
    season->level_id = 1;
    season->split_id = 1;
    season->g = 1;
    season->gs = 1;
    season->ip = 7;
    // Goes into his season lines, not his game logs, so the season block has something to project.
    pitcher->pitching_lines.add(season);
    struct CASE {
        const char* why;
        int32_t club_games;
        int32_t team_id;
        const char* projected;  // the row's start, or null for none
    };
    // A tenth of 162 is 16.2, so 16 club games are too few and 17 are enough. The last case has
    // enough games but no club, which alone must keep the row away.
    const CASE cases[] = {
        {"his club's first game", 1, montreal->team_id, nullptr},
        {"one short of a tenth of 162", 16, montreal->team_id, nullptr},
        {"a tenth of 162, rounded up", 17, montreal->team_id, "Projected|"},
        {"without a club", 17, 0, nullptr},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        montreal->standing.g = c.club_games;
        pitcher->team_id = c.team_id;
        std::string found;
        for (const std::string& row : stats_rows(open()))
            if (row.rfind("Projected", 0) == 0)
                found = row;
        if (c.projected) {
            EXPECT_EQ(found.rfind(c.projected, 0), 0u) << found;
            // 162 / 17 of one start: ten starts and 66.2 innings.
            EXPECT_NE(found.find("|10|10|66.2|"), std::string::npos) << found;
        } else {
            EXPECT_EQ(found, "");
        }
    }
    pitcher->team_id = montreal->team_id;
}

// The season block of a batter traded to Montreal in 2017 by display mode:
// the label and club of each row between the season header and the past
// seasons' one.
class ProfileModes : public ProfileView {
protected:
    void SetUp() override
    {
        ProfileView::SetUp();
        montreal->abbr.set("MON");
        batter = add_player(int32_t(database->players.count) + 1, "Lou", "Dray", montreal, 6);
        batter->league_id = 1;
        // Denver's lines are added first on purpose for the tests below: a page that simply took
        // the first line of the year would name the wrong club. All six lines carry the same
        // numbers, so only label and club tell the rows apart.
        for (const TEAM* club : {static_cast<const TEAM*>(denver), static_cast<const TEAM*>(montreal)})
            for (int32_t split = 1; split <= 3; ++split) {
                auto* line = new BASIC_BATTING_STATS;
                line->year = 2017;
                line->team_id = club->team_id;
                line->league_id = 1;
                line->level_id = 1;
                line->split_id = int16_t(split);
                line->g = 20;
                line->ab = 80;
                line->h = 24;
                batter->batting_lines.add(line);
            }
    }
    std::vector<std::string> season_rows()
    {
        std::vector<std::string> rows;
        bool in_season = false;
        for (const std::string& row : stats_rows(show(new PLAYER_PAGE(batter->id, PLAYER_TAB_PROFILE)))) {
            const std::string first = row.substr(0, row.find('|'));
            // Header rows are known by their Team column and switch the collecting on or off; they
            // are never collected themselves. Rows before the season header are passed over.
            if (row.find("|Team|") != std::string::npos) {
                in_season = first != "Past Yrs.";
                continue;
            }
            if (in_season) {
                // Keeps the first two cells: "2017 Season|MON|20|..." becomes "2017 Season|MON".
                // An empty club cell leaves the bar at the end, as in "Real|".
                const size_t second = row.find('|', first.size() + 1);
                rows.push_back(row.substr(0, second));
            }
        }
        return rows;
    }
    PLAYER* batter = nullptr;
};

TEST_F(ProfileModes, EachModeShowsItsSeasonRows)
{
    league->league_state = LEAGUE_STATE_PLAYOFFS;  // no projection here
    struct CASE {
        int32_t mode;
        std::vector<std::string> rows;
        const char* why;
    };
    const CASE cases[] = {
        {0, {"2017 Season|MON"}, "the current club's season line only"},
        {1, {"2017 Season|MON", "2017 Season|DEN", "2017 vs. Left|MON", "2017 vs. Right|MON"},
         "every club's season, the splits of the current club"},
        {2, {"2017 Season|MON", "2017 vs. Left|MON", "2017 vs. Right|MON", "Real|"},
         "the current club's three lines, then his real line"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        profile_stats_mode = c.mode;
        // Whole lists are compared, so an extra, missing or reordered row fails too. A projected
        // row would be one, hence the playoffs state above.
        EXPECT_EQ(season_rows(), c.rows);
    }
}

TEST_F(ProfileModes, ProjectedOnlyInTheRegularSeasonWithHisCurrentClub)
{
    // Well past the 17 games that a 162-game schedule asks for, so the league state alone decides
    // whether the row appears.
    montreal->standing.g = 40;
    league->rules_schedule_games_per_team = 162;
    // His Denver lines stand first: the projection still names Montreal.
    for (const auto& [state, projected] : {std::pair{LEAGUE_STATE_REGULAR_SEASON, true},
                                           std::pair{LEAGUE_STATE_PLAYOFFS, false},
                                           std::pair{LEAGUE_STATE_SPRING_TRAINING, false}}) {
        league->league_state = state;
        const std::vector<std::string> rows = season_rows();
        const auto found = std::find_if(rows.begin(), rows.end(),
                                        [](const std::string& row) { return row.rfind("Projected|", 0) == 0; });
        EXPECT_EQ(found != rows.end(), projected) << "league state " << int(state);
        if (found != rows.end()) {
            EXPECT_EQ(*found, "Projected|MON");
        }
    }
}

}  // namespace
