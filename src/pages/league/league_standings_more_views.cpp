// The standings views that always show the current standings: the wild-card
// race per sub-league, every sub-league by winning percentage, and the
// expanded standings with the teams' split records.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "pages/league/league_page_texts.h"
#include "pages/league/league_standings_page.h"
#include "pages/league/league_standings_tables.h"
#include "pages/league/league_standings_views.h"
#include "platform/number_texts.h"
#include "reports/league_standings_page.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/upper_area_page.h"
#include "ui/skin_names.h"

namespace {

// Builds three standings views by drawing tables into the page's frame, each returning early when
// the page has no frame. A builder collects teams in a chosen order, turns each team into a row of
// text cells through one of the helpers below, and closes its tables with finish(). The two views
// with a table per sub-league share one header list and one cell builder; the expanded view has
// its own set. The row values come from the standing held on each team, so the wild-card view
// recalculates it before reading and runs the normal calculation again at the end.
constexpr int32_t TABLE_GAP = 4;
// Where the first sub-league has divisions, this comes on top of the spacer after its last one, so
// the gap before the second sub-league adds up to 8 + 4 = 12.
constexpr int32_t SUB_LEAGUE_SPACER = 8;
constexpr int32_t DIVISION_SPACER = 4;

// The texts pair by position with the values from full_cells, seven in each, so a column added,
// removed or moved here needs the same change there. The vector is built once and returned by
// reference.
const std::vector<const char*>& full_headers()
{
    static const std::vector<const char*> texts = {"W", "L", "PCT", "GB", "Last 10", "Strk", "Magic#"};
    return texts;
}

std::vector<STANDINGS_CELL> full_cells(const TEAM* team)
{
    const TEAM_STANDING& s = team->standing;
    return {{std::to_string(s.w)},     {std::to_string(s.l)},    {standings_pct_text(s.pct)},
            {games_behind_text(s.gb)}, {last_ten_text(team)},   {streak_text(s.streak)},
            {magic_number_text(s.magic_number)}};
}

// The sub-league tables of views 4 and 6 stand side by side; the second
// reaches the right edge.
STANDINGS_TABLE sub_league_table(PANEL_FRAME* frame, int32_t s, int32_t left, int32_t width)
{
    // Only index 1 stretches to the content edge, which absorbs whatever width is left over. With
    // a width of 300, table 0 runs from 0 to 300 and table 1 from 304 to the content width minus
    // 1.
    const int32_t right = s == 1 ? frame->get_content_width() - 1 : left + width;
    return STANDINGS_TABLE(frame, left, right, STANDINGS_FULL_COLUMNS);
}

std::string sub_league_text(const LEAGUE& league, int32_t s, bool name)
{
    const SUB_LEAGUE* sub_league = league.get_sub_league(s);
    // A missing sub-league gives an empty text, so callers can build a title from the result
    // without a check of their own.
    if (!sub_league)
        return "";
    return name ? sub_league->name.c_str() : sub_league->abbr.c_str();
}

// The split columns of the expanded standings, in their order.
constexpr SPLIT_KIND EXPANDED_SPLITS[] = {SPLIT_HOME,          SPLIT_AWAY,          SPLIT_EXTRA_INNINGS,
                                          SPLIT_ONE_RUN,       SPLIT_BEFORE_ALL_STAR, SPLIT_AFTER_ALL_STAR,
                                          SPLIT_VS_LEFTY,      SPLIT_VS_RIGHTY,     SPLIT_LAST_10};

// Gives 21 columns: three leading ones ahead of the values, then one for each of the 18 headers of
// the expanded view. Only the second depends on the grid's row height.
std::vector<int16_t> expanded_columns(int32_t row_height)
{
    std::vector<int16_t> columns = {-20, int16_t(-(row_height + 5)), 14, 2, 2, 3, 3, 2, 3, 2};
    // The nine splits plus the streak and magic number make 11 equal columns. A new entry in
    // EXPANDED_SPLITS needs this count raised and a header added at the same position.
    columns.insert(columns.end(), 11, 4);
    return columns;
}

std::vector<STANDINGS_CELL> expanded_cells(const TEAM* team)
{
    const TEAM_STANDING& s = team->standing;
    // Expected wins are derived from runs scored, runs allowed and games played; the remaining
    // games count as expected losses. A 50-win team expected to win 47 of 90 shows a 47 and 43
    // record and a difference of +3, in green.
    const int32_t expected =
        standings_report_expected_wins(team->season_stats.batting.r, team->season_stats.pitching.r, s.g);
    const int32_t difference = s.w - expected;
    const char* difference_style = difference > 0   ? STYLE_GRID_ENTRY_GREEN_RIGHT
                                   : difference < 0 ? STYLE_GRID_ENTRY_RED_RIGHT
                                                    : STYLE_GRID_ENTRY_RIGHT;
    std::vector<STANDINGS_CELL> cells = {{std::to_string(s.w)},
                                         {std::to_string(s.l)},
                                         {standings_pct_text(s.pct)},
                                         {games_behind_text(s.gb)},
                                         {std::to_string(s.w + s.l)},
                                         {record_text(expected, s.g - expected)},
                                         {win_difference_text(difference), difference_style}};
    // The cells follow the array's order, so it must match the headers from "Home" to "Last 10".
    for (SPLIT_KIND split : EXPANDED_SPLITS) {
        WIN_LOSS_RECORD record;
        team->calc_split_record(&record, GAME_TYPE_REGULAR_SEASON, split);
        cells.push_back({record_text(record.wins, record.losses)});
    }
    cells.push_back({streak_text(s.streak)});
    cells.push_back({magic_number_text(s.magic_number)});
    return cells;
}

}  // namespace

void build_wild_card_view(LEAGUE_STANDINGS_PAGE& page, LEAGUE& league)
{
    PANEL_FRAME* frame = page.frame;
    if (!frame)
        return;
    // Has to run before the teams are collected, because the position, games behind and magic
    // number read below must be those of the wild-card race.
    calculate_wildcard_standings(&league);
    const int32_t width = standings_layout_units(6);
    int32_t left = 0;
    for (int32_t s = 0; s < league.sub_leagues.count; ++s) {
        STANDINGS_TABLE table = sub_league_table(frame, s, left, width);
        // Both lists start from the same sub-league and are then filtered by opposite tests on the
        // position, so a team ends up either among the leaders or in the race, not in both.
        std::vector<TEAM*> leaders = sub_league_teams(league, s, STANDINGS_ORDER::BY_PCT);
        std::vector<TEAM*> race = sub_league_teams(league, s, STANDINGS_ORDER::BY_GAMES_BEHIND);
        // Only a leader alone in first place is out of the race; co-leaders
        // stay in it.
        leaders.erase(std::remove_if(leaders.begin(), leaders.end(),
                                     [](const TEAM* team) { return team->standing.pos != 0; }),
                      leaders.end());
        race.erase(std::remove_if(race.begin(), race.end(), [](const TEAM* team) { return team->standing.pos == 0; }),
                   race.end());
        // With nobody in the race the leaders are left out too, and the table is finished without
        // rows.
        if (!race.empty()) {
            table.add_header((sub_league_text(league, s, false) + " " + " Wild Card").c_str(), full_headers());
            for (TEAM* leader : leaders)
                table.add_team_row("-", leader, full_cells(leader));
            table.add_blank_row(" ");
            // Numbering starts again at 1 below the leaders, who carry a dash instead. With 15
            // teams and 3 sole leaders, the race runs from 1 to 12.
            for (size_t i = 0; i < race.size(); ++i)
                table.add_team_row(std::to_string(i + 1), race[i], full_cells(race[i]));
        }
        table.finish();
        left += width + TABLE_GAP;
    }
    // Brings back the normal standings, since other views read the same team records.
    calculate_standings(&league);
}

void build_by_subleague_view(LEAGUE_STANDINGS_PAGE& page, LEAGUE& league)
{
    PANEL_FRAME* frame = page.frame;
    if (!frame)
        return;
    const int32_t width = standings_layout_units(6);
    int32_t left = 0;
    for (int32_t s = 0; s < league.sub_leagues.count; ++s) {
        STANDINGS_TABLE table = sub_league_table(frame, s, left, width);
        table.add_header(sub_league_text(league, s, true).c_str(), full_headers());
        const std::vector<TEAM*> teams = sub_league_teams(league, s, STANDINGS_ORDER::BY_PCT);
        // The rank is simply the place in the winning-percentage order, so teams with equal
        // percentages still get different numbers.
        for (size_t i = 0; i < teams.size(); ++i)
            table.add_team_row(std::to_string(i + 1), teams[i], full_cells(teams[i]));
        calculate_standings(&league);
        table.finish();
        left += width + TABLE_GAP;
    }
    calculate_standings(&league);
}

void build_expanded_standings_view(LEAGUE_STANDINGS_PAGE& page, LEAGUE& league)
{
    PANEL_FRAME* frame = page.frame;
    if (!frame)
        return;
    static const std::vector<const char*> headers = {"W",       "L",      "PCT",     "GB",      "G",
                                                     "Pyt",     "Diff",   "Home",    "Away",    "X-Inn",
                                                     "1-Run",   "Pre AS", "Post AS", "vs. LHP", "vs. RHP",
                                                     "Last 10", "Strk",   "Magic#"};
    // One table spans the full content width and holds all the sub-leagues, so their columns line
    // up; it is finished only after the loop.
    STANDINGS_TABLE table(frame, 0, frame->get_content_width() - 1, expanded_columns(gs_grid_row_height));
    for (int32_t s = 0; s < league.sub_leagues.count; ++s) {
        if (s == 1)
            table.add_spacer_row(SUB_LEAGUE_SPACER);
        const SUB_LEAGUE* sub_league = league.get_sub_league(s);
        // The null test sits in the loop condition, so a missing sub-league adds no divisions and
        // the loop moves on to the next one.
        for (int32_t d = 0; sub_league && d < sub_league->divisions.count; ++d) {
            table.add_header(division_block_title(league, s, d, false).c_str(), headers);
            const std::vector<TEAM*> teams = division_teams(league, s, d, STANDINGS_ORDER::BY_GAMES_BEHIND);
            // Ranks restart at 1 in each division, following the games-behind order.
            for (size_t i = 0; i < teams.size(); ++i)
                table.add_team_row(std::to_string(i + 1), teams[i], expanded_cells(teams[i]));
            table.add_spacer_row(DIVISION_SPACER);
        }
        calculate_standings(&league);
    }
    table.finish();
    calculate_standings(&league);
}
