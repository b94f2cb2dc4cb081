// The home page's standings tab: one division's table or one sub-league's
// wild-card race, chosen in the menu of the table's heading.

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/team/team.h"
#include "model/world/association.h"
#include "pages/league/league_home_page.h"
#include "pages/league/league_home_texts.h"
#include "pages/league/league_home_views.h"
#include "pages/league/league_page_texts.h"
#include "pages/league/league_standings_tables.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/skin.h"

namespace {

// One weight per column in the order add_team_rows fills them: the team name, then W, L, PCT, GB,
// Last 10, Strk and Magic #. The weights add up to 34, of which the name takes 13. A new column
// needs a weight here, a heading, a cell in each row and a higher count in set_columns.
const int16_t STANDINGS_WEIGHTS[8] = {13, 2, 2, 3, 3, 4, 3, 4};
constexpr uint32_t HEADING_MENU_FLAGS = 0x40001;

// Wild-card tables exist when the league has wild cards and runs its own
// playoffs (an association's playoffs choose their qualifiers themselves).
bool shows_wild_cards(const LEAGUE& league)
{
    if (league.playoff_wildcards == 0)
        return false;
    // Without a database or an association id above 0 the pointer stays null, and the league then
    // counts as running its own playoffs.
    const ASSOCIATION* association =
        current_database && league.association_id > 0 ? current_database->get_association(league.association_id)
                                                       : nullptr;
    return !association || association->disable_playoffs;
}

std::string menu_entry_text(const LEAGUE& league, int32_t s, int32_t d)
{
    return division_block_title(league, s, d, true);
}

// Puts the heading in column 0 of row 1 as a menu whose entries carry the selection number that
// resolve_standings_choice takes apart again. Sub-league 1 with three divisions gets 100, 101 and
// 102, and its wild-card race gets 103, the first number without a division. The scheme holds
// while a sub-league has fewer than 100 entries.
void add_heading_menu(WM_GRID* grid, const LEAGUE& league, const std::string& heading)
{
    auto* menu = make_cell_widget<WM_MENU>(grid, GRID_COLUMN{0}, GRID_ROW{1},
                                           WM_MENU_LAYOUT{.style = STYLE_PANEL_BUTTON_SMALL, .caption = heading.c_str()});
    if (!menu)
        return;
    const bool wild_cards = shows_wild_cards(league);
    for (int32_t s = 0; s < league.count_sub_leagues(); ++s) {
        const SUB_LEAGUE* sub_league = league.get_sub_league(s);
        for (int32_t d = 0; d < sub_league->divisions.count; ++d)
            menu->popup->add_item(&page_event_callback, widget_code(HOME_CODE_STANDINGS), s * 100 + d, false,
                                  menu_entry_text(league, s, d).c_str());
        if (wild_cards)
            menu->popup->add_item(&page_event_callback, widget_code(HOME_CODE_STANDINGS),
                                  s * 100 + sub_league->divisions.count, false,
                                  (std::string(sub_league->abbr.c_str()) + " Wild Card").c_str());
    }
    menu->set_style_flags(HEADING_MENU_FLAGS);
    menu->elide = true;
}

// Fills row 1 with the headings and one row per team from row 2 on, in the order of the vector. It
// sorts and calculates nothing: the figures are read from each team's standing as it is at the
// time of the call, so the caller must have calculated the standings it wants shown.
void add_team_rows(WM_GRID* grid, const std::vector<TEAM*>& teams)
{
    static const char* const headings[7] = {"W", "L", "PCT", "GB", "Last 10", "Strk", "Magic #"};
    // Column 0 of this row belongs to the heading menu, so the headings start one column to the
    // right. The first four are right-aligned like the numbers below them.
    for (int32_t c = 0; c < 7; ++c)
        grid->add_text_cell(c + 1, 1, skin_style(c < 4 ? STYLE_GRID_TITLE_RIGHT : STYLE_GRID_TITLE), headings[c]);
    const int32_t user_team = home_user_team_id();
    int32_t row = 2;
    for (TEAM* team : teams) {
        const TEAM_STANDING& s = team->standing;
        const std::string name = std::string(team->clinch_prefix.c_str()) + team->get_team_name(true);
        // The cell links to the team through its id. The cast gives null when no button came back,
        // and then only the eliding is skipped.
        if (auto* button = dynamic_cast<WM_BUTTON*>(grid->add_button_cell(
                0, row, name.c_str(),
                skin_style(team->team_id == user_team ? STYLE_GRID_ENTRY_BUTTON_BOLD_RED : STYLE_GRID_ENTRY_BUTTON),
                &app_global_event, widget_code(LINK_TEAM), team->team_id, WM_BUTTON_EVENT_CLICK)))
            button->elide = true;
        WM_STYLE_SET* right = skin_style(STYLE_GRID_ENTRY_RIGHT);
        WM_STYLE_SET* plain = skin_style(STYLE_GRID_ENTRY);
        grid->add_text_cell(1, row, right, std::to_string(s.w).c_str());
        grid->add_text_cell(2, row, right, std::to_string(s.l).c_str());
        grid->add_text_cell(3, row, right, standings_pct_text(s.pct).c_str());
        grid->add_text_cell(4, row, right, games_behind_text(s.gb).c_str());
        grid->add_text_cell(5, row, plain, last_ten_text(team).c_str());
        grid->add_text_cell(6, row, plain, streak_text(s.streak).c_str());
        grid->add_text_cell(7, row, plain, magic_number_text(s.magic_number).c_str());
        ++row;
    }
}

}  // namespace

// Settles the choice, recalculates the standings, then draws either the wild-card race or one
// division. The calculations have to come before the rows, which read their results out of the
// teams.
void build_home_standings_tab(LEAGUE_HOME_PAGE& page, LEAGUE& league, WM_GRID* grid)
{
    if (!grid)
        return;
    grid->set_columns(8, STANDINGS_WEIGHTS);
    const STANDINGS_CHOICE choice =
        resolve_standings_choice(league, page.standings_selection, home_user_league_id(), home_user_team_id());
    calculate_standings(&league);
    mark_playoff_teams(&league, true);
    // For a league without sub-leagues the choice has fallen back to index 0, so the lookup is
    // what detects that case.
    const SUB_LEAGUE* sub_league = league.get_sub_league(choice.sub_league);
    if (!sub_league)
        return;  // a league without sub-leagues has no table to show
    if (choice.wild_card) {
        // A selection whose division does not exist counts as a wild card even in a league that
        // has none, so this is tested again here. Returning at this point needs no restoring,
        // because the wild-card calculation has not run yet.
        if (!shows_wild_cards(league))
            return;
        // Must run before the teams are fetched, since both the sorting by games behind and the
        // test for position 0 below read the standings it leaves.
        calculate_wildcard_standings(&league);
        std::vector<TEAM*> race = sub_league_teams(league, choice.sub_league, STANDINGS_ORDER::BY_GAMES_BEHIND);
        // The division leaders are not in the race.
        race.erase(std::remove_if(race.begin(), race.end(), [](const TEAM* team) { return team->standing.pos == 0; }),
                   race.end());
        if (!race.empty()) {
            add_heading_menu(grid, league, std::string(sub_league->abbr.c_str()) + " " + " Wild Card");
            add_team_rows(grid, race);
            wm_fit_columns(*grid);
        }
        // The wild-card race leaves the teams' places in its own order: the
        // other pages read the division standings.
        calculate_standings(&league);
        return;
    }
    // Only the visible heading is shortened; the entries inside the menu keep the full division
    // title.
    const std::string heading =
        shorten_division_heading(division_block_title(league, choice.sub_league, choice.division, true));
    add_heading_menu(grid, league, heading);
    add_team_rows(grid, division_teams(league, choice.sub_league, choice.division, STANDINGS_ORDER::BY_GAMES_BEHIND));
    // The weights alone cut "Magic #" on a narrow screen; the names give.
    wm_fit_columns(*grid);
}
