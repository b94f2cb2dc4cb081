// The milestone watch on the history page: the league's active players
// close to the next round number of a career statistic earned in this
// league, one section per statistic.

#include <algorithm>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "pages/league/league_history_cells.h"
#include "pages/league/league_history_page.h"
#include "platform/clamp16.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/panel_frame.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/skin.h"

namespace {

// A career total in this league, as summed once per build.
struct CAREER {
    // Points at the database's player; sorting moves the CAREER records and leaves the players
    // where they are.
    PLAYER* player;
    // Hitters fill all six places and pitchers the first four, the others staying zero.
    int32_t totals[6];  // by the section's place in its view
};

// A section's index in its array is also the index of its statistic in CAREER::totals. Adding or
// moving a section means the same change in career_of and, for a new one, in the section count.
struct SECTION {
    const char* title;
    // The total must be greater than this: with 1500, a player needs at least 1501.
    int32_t minimum;  // listed only above this total
    int32_t step;
    // Also a strict limit: with a window of 200, a player who needs 199 is listed and one who
    // needs 200 is not.
    int32_t window;  // listed only when less than this is needed
    const char* label;
};

// Taking home runs as an example, the next step after 250 is 300 and the window is 30, so the
// listing starts at 271, where 29 are needed.
constexpr SECTION HITTER_SECTIONS[6] = {
    {"Milestone Hits... (Players within 200 Hits are listed)", 1500, 500, 200, " Hits"},
    {"Milestone Home Runs... (Players within 30 Home Runs are listed)", 250, 100, 30, " Home Runs"},
    {"Milestone Runs... (Players within 100 Runs are listed)", 400, 500, 100, " Runs"},
    {"Milestone RBI... (Players within 100 RBI are listed)", 400, 500, 100, " RBI"},
    {"Milestone BB... (Players within 100 BB are listed)", 400, 500, 100, " BB"},
    {"Milestone Stolen Bases... (Players within 50 SB are listed)", 200, 100, 50, " SB"},
};

// For wins, a total of 131 needs 19 to reach 150 and is listed, while 130 needs 20 and is not.
constexpr SECTION PITCHER_SECTIONS[4] = {
    {"Milestone Wins... (Players within 20 Wins are listed)", 100, 50, 20, " Wins"},
    {"Milestone K's... (Players within 200 K's are listed)", 1000, 500, 200, " K's"},
    {"Milestone Saves... (Players within 30 Saves are listed)", 150, 50, 30, " Saves"},
    {"Milestone Games... (Players within 50 Games are listed)", 500, 100, 50, " Games"},
};

// The calculation writes into totals kept on the player, so the figures are copied out. The
// sections can then sort and compare them without running it again for each statistic.
CAREER career_of(PLAYER* player, int32_t league_id, bool pitchers)
{
    CAREER career{player, {}};
    if (pitchers) {
        player->calc_career_pitching_stats(league_id, SPLIT_REGULAR_SEASON, 0, 0);
        const PITCHING_STATS& p = player->pitching_totals;
        // The order follows PITCHER_SECTIONS: wins, strikeouts, saves, games.
        const int32_t totals[4] = {p.w, p.k, p.s, p.g};
        std::copy(std::begin(totals), std::end(totals), career.totals);
    } else {
        player->calc_career_batting_stats(league_id, SPLIT_REGULAR_SEASON, 0, 0, 0);
        const BATTING_STATS& b = player->batting_totals;
        // The order follows HITTER_SECTIONS, from hits to stolen bases.
        const int32_t totals[6] = {b.h, b.hr, b.r, b.rbi, b.bb, b.sb};
        std::copy(std::begin(totals), std::end(totals), career.totals);
    }
    return career;
}

void add_player_row(WM_GRID* grid, int32_t row, const CAREER& career, int32_t total, const SECTION& section)
{
    PLAYER* player = career.player;
    history_link_cell(grid, 0, row, player->get_full_name(false).c_str(), STYLE_GRID_ENTRY_BUTTON, LINK_PLAYER,
                      player->id, LINK_PLAYER_MENU, player->id);
    WM_STYLE_SET* left = skin_style(STYLE_GRID_ENTRY_LEFT);
    grid->add_text_cell(1, row, left, std::to_string(player->age).c_str());
    // The team name links to the team, but its menu is the player's, as in the name cell.
    history_link_cell(grid, 2, row, DATABASE::get_team_name(player->team_id, current_database, true),
                      STYLE_GRID_ENTRY_BUTTON, LINK_TEAM, player->team_id, LINK_PLAYER_MENU, player->id);
    // A total of 2850 hits with step 500 shows milestone 3000, current 2850 and needs 150. The
    // labels begin with a space, so they can be joined straight to the number.
    const MILESTONE next = next_milestone(total, section.step);
    grid->add_text_cell(3, row, left, (std::to_string(next.milestone) + section.label).c_str());
    grid->add_text_cell(4, row, left, (std::to_string(total) + section.label).c_str());
    grid->add_text_cell(5, row, left, (std::to_string(next.needed) + section.label).c_str());
}

}  // namespace

// A total exactly on a milestone looks ahead to the next one: 3000 with step 500 gives 3500 and
// 500 needed. A step of zero or less returns the total itself with nothing needed, which also
// avoids dividing by zero.
MILESTONE next_milestone(int32_t total, int32_t step)
{
    if (step <= 0)
        return {total, 0};
    const int32_t remainder = total % step;
    return {total - remainder + step, step - remainder};
}

// The view for hitters and the one for pitchers use the same candidates. Position is not looked
// at; the section minimums decide who appears.
std::vector<PLAYER*> milestone_candidates(int32_t league_id)
{
    std::vector<PLAYER*> found;
    if (!current_database)
        return found;
    const PTRARRAY& players = current_database->active_players;
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        // The active list is a view of the player slots: a slot taken by a
        // deleted or retired player since must not pass.
        if (player && !player->deleted && !player->retired && player->has_stats_in_league(league_id))
            found.push_back(player);
    }
    return found;
}

// Careers are summed once, before the sections, and the same vector is then sorted again for each
// statistic.
void LEAGUE_HISTORY_PAGE::create_milestone_watch_view(LEAGUE& league, bool pitchers)
{
    // The first two columns follow the font size setting: a modifier of 0 gives -200 and -35, and
    // a modifier of 2 gives -280 and -45.
    const int16_t weights[6] = {clamp16(-40 * (5 + gs_font_size_modifier)),
                                clamp16(-5 * (7 + gs_font_size_modifier)), 2, 2, 1, 1};
    WM_GRID* grid = history_grid(panel_frame, 0, 0, panel_frame->get_content_width() - 1,
                                 panel_frame->get_content_height() - 1, 6, weights, STYLE_GRID_DEFAULT_ROW_HIGHLIGHT);
    if (!grid)
        return;
    std::vector<CAREER> careers;
    for (PLAYER* player : milestone_candidates(league.league_id))
        careers.push_back(career_of(player, league.league_id, pitchers));
    const SECTION* sections = pitchers ? PITCHER_SECTIONS : HITTER_SECTIONS;
    // These counts must match the lengths of the two section arrays, because the pointer chosen
    // above no longer knows its length.
    const int32_t section_count = pitchers ? 4 : 6;
    const int16_t one_column[1] = {1};
    WM_STYLE_SET* title = skin_style(STYLE_GRID_TITLE_LEFT);
    int32_t row = 0;
    for (int32_t s = 0; s < section_count; ++s) {
        const SECTION& section = sections[s];
        // The title takes a row of one column, and the six columns must be set again before the
        // headings and players are written.
        grid->set_columns(1, one_column);
        grid->add_text_cell(0, row++, title, section.title);
        grid->set_columns(6, weights);
        const char* headings[6] = {"Player", "Age", "Team", "Milestone", "Current", "Needs"};
        for (int32_t c = 0; c < 6; ++c)
            grid->add_text_cell(c, row, title, headings[c]);
        ++row;
        // Highest total first, then by name. The index s picks the statistic, so the order left by
        // the section before has no say except between records that compare as equal.
        std::stable_sort(careers.begin(), careers.end(), [s](const CAREER& a, const CAREER& b) {
            if (a.totals[s] != b.totals[s])
                return a.totals[s] > b.totals[s];
            return compare_persons_by_name(a.player, b.player, 0) < 0;
        });
        // A section in which nobody qualifies keeps its title and headings.
        for (const CAREER& career : careers) {
            const int32_t total = career.totals[s];
            if (total > section.minimum && next_milestone(total, section.step).needed < section.window)
                add_player_row(grid, row++, career, total, section);
        }
    }
    wm_fit_columns(*grid);
    panel_frame->add_child(grid, true);
}
