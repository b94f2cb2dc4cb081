// The league's team batting, pitching and fielding tables: every team of the
// chosen sub-league with its season line, division by division, and the
// summed line of all of them (its rates those of the sum) as the total.

#include <cstdio>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/team/defensive_efficiency.h"
#include "model/team/team.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/league_stats/league_team_tables.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "reports/league_team_reports.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/skin.h"

namespace {

using CELLS = std::vector<TEAM_TABLE::CELL>;

constexpr int32_t MENU_GAP = 8;
// The staff items send 6, 7 and 8 for the entries of STAFF_NAMES in order. They share the widget
// code of the sub-league menu, so whatever handles the choice has to subtract this same base.
constexpr int32_t STAFF_VALUE_BASE = 6;
constexpr const char* STAFF_NAMES[3] = {"Pitching Total", "Starting Pitching", "Bullpen"};

// Column 0 the logo, column 1 the team, then the figures at weight 1 (the
// weights given for some).
std::vector<int16_t> team_columns(int32_t count, int32_t name_width, int32_t wide_column)
{
    std::vector<int16_t> columns(size_t(count), 1);
    columns[0] = clamp16(-team_table_logo_width());
    columns[1] = clamp16(-name_width);
    if (wide_column > 1 && wide_column < count)
        columns[size_t(wide_column)] = 2;
    return columns;
}

TEAM_TABLE::CELL count_cell(int32_t value)
{
    return {std::to_string(value)};
}
TEAM_TABLE::CELL decimal_cell(int32_t places, double value)
{
    return {decimal_to_text(places, value)};
}

// Headings and cells are matched by position alone, so a column added, dropped or moved here needs
// the same change in batting_cells, and a new count in build_team_view.
const std::vector<const char*> BATTING_HEADINGS = {"G",  "PA", "AB", "H",  "2B",  "3B",  "HR",  "RBI",
                                                   "R",  "BB", "IBB", "HP", "K",   "SH",  "SF",  "SB",
                                                   "CS", "AVG", "OBP", "SLG", "OPS"};

// Gives 17 counts and then 4 rates with three decimals, in the order of BATTING_HEADINGS. It
// serves a team's line and the summed line alike.
CELLS batting_cells(const BATTING_STATS& s)
{
    CELLS cells;
    for (int32_t value : {s.g, s.pa, s.ab, s.h, s.d, s.t, s.hr, s.rbi, s.r, s.bb, s.ibb, s.hp, s.k, s.sh, s.sf,
                          s.sb, s.cs})
        cells.push_back(count_cell(value));
    for (double value : {s.avg, s.obp, s.slg, s.ops})
        cells.push_back(decimal_cell(3, value));
    return cells;
}

const std::vector<const char*> PITCHING_HEADINGS = {"G",  "W",  "L",  "SV",  "IP",  "HA",  "R",   "ER",    "HR",
                                                    "BB", "K",  "HP", "WP",  "BK",  "GB%", "CG",  "SHO",   "AVG",
                                                    "OBP", "SLG", "OPS", "BABIP", "ERA"};

// The values come in groups because their formats differ, but the sequence across the groups has
// to follow PITCHING_HEADINGS.
CELLS pitching_cells(const PITCHING_STATS& s)
{
    CELLS cells;
    for (int32_t value : {s.g, s.w, s.l, s.s})
        cells.push_back(count_cell(value));
    cells.push_back({team_report_innings_text(s.ip, s.ipf)});
    for (int32_t value : {s.ha, s.r, s.er, s.hra, s.bb, s.k, s.hp, s.wp, s.bk})
        cells.push_back(count_cell(value));
    // The share is stored as a fraction and shown as a percentage: 0.487 becomes 48.7.
    cells.push_back(decimal_cell(1, s.gbfbp * 100.0));
    cells.push_back(count_cell(s.cg));
    cells.push_back(count_cell(s.sho));
    for (double value : {s.avg, s.obp, s.slg, s.ops, s.babip})
        cells.push_back(decimal_cell(3, value));
    cells.push_back(decimal_cell(2, s.era));
    return cells;
}

const std::vector<const char*> FIELDING_HEADINGS = {"G", "IP",  "PO",  "A",      "DP", "TP",  "E",  "PCT",
                                                    "RNG", "DEF", "ZR", "SB Att.", "CS", "CS%", "PB"};

// The pitching line is needed for the defensive efficiency, which is worked out from both lines
// together. The zone rating arrives as finished text because team rows and the total row format it
// differently.
CELLS fielding_cells(const FIELDING_STATS& f, const PITCHING_STATS& p, const std::string& zone_rating)
{
    CELLS cells;
    cells.push_back(count_cell(f.g));
    cells.push_back({team_report_innings_text(f.ip, f.ipf)});
    for (int32_t value : {f.po, f.a, f.dp, f.tp, f.e})
        cells.push_back(count_cell(value));
    cells.push_back(decimal_cell(3, f.pct));
    cells.push_back(decimal_cell(2, f.range));
    cells.push_back(decimal_cell(3, defensive_efficiency(p, f)));
    cells.push_back({zone_rating});
    cells.push_back(count_cell(f.sba));
    cells.push_back(count_cell(f.rto));
    cells.push_back(decimal_cell(1, f.rtop * 100.0));
    cells.push_back(count_cell(f.pb));
    return cells;
}

std::string plain_zone_rating_text(double value)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

enum class TEAM_VIEW { BATTING, PITCHING, FIELDING };

// Returns a reference into the team's own season figures, so nothing is copied and it is valid as
// long as the team is. Any number other than 1 or 2 means the whole staff.
const PITCHING_STATS& staff_line(const TEAM& team, int32_t staff)
{
    switch (staff) {
    case 1: return team.season_stats.starting_pitching;
    case 2: return team.season_stats.bullpen_pitching;
    default: return team.season_stats.pitching;
    }
}

// staff indexes STAFF_NAMES unchecked and has to be 0, 1 or 2; build_team_view sees to that.
void add_staff_menu(LEAGUE_STATS_PAGE& page, int32_t x, int32_t staff)
{
    const std::string caption = std::string("Split: ") + STAFF_NAMES[staff];
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {x, 0, -1, -1}, .caption = caption.c_str()});
    if (!menu)
        fatal_error_exit("PLAYER_PAGE:: undable to create view menu");
    for (int32_t k = 0; k < 3; ++k)
        menu->popup->add_item(&page_event_callback, widget_code(STATS_CODE_VIEW_MENU), STAFF_VALUE_BASE + k, false,
                              STAFF_NAMES[k]);
    menu->position_popup();
    page.panel_frame->add_child(menu, true);
}

void build_team_view(LEAGUE_STATS_PAGE& page, TEAM_VIEW kind)
{
    LEAGUE* league = page.shown_league();
    if (!league || !page.panel_frame)
        return;
    // The sub-league menu comes first because its width places the staff menu: a width of 120 puts
    // that one at x = 128.
    const int32_t menu_width = add_sub_league_menu(page, *league);
    // A stored setting outside 0 to 2 falls back to the whole staff for this view, while the
    // setting itself is left alone.
    const int32_t staff = local_user.team_pitching_staff >= 0 && local_user.team_pitching_staff <= 2
                              ? local_user.team_pitching_staff
                              : 0;
    if (kind == TEAM_VIEW::PITCHING)
        add_staff_menu(page, menu_width + MENU_GAP, staff);

    // The widths follow the row height and the font size of this build, so
    // a font size changed during the run gives the logo its room.
    const int32_t modifier = gs_font_size_modifier;
    std::vector<int16_t> columns;
    const std::vector<const char*>* headings = nullptr;
    switch (kind) {
    case TEAM_VIEW::BATTING:
        // The 23 columns are the logo, the name and the 21 batting figures; the 25 for pitching
        // come about the same way. The name column grows by 40 pixels for each font size step, so
        // a modifier of 1 makes it 180 here.
        columns = team_columns(23, 140 + 40 * modifier, -1);
        headings = &BATTING_HEADINGS;
        break;
    case TEAM_VIEW::PITCHING:
        columns = team_columns(25, 120 + 40 * modifier, 6);
        headings = &PITCHING_HEADINGS;
        break;
    case TEAM_VIEW::FIELDING:
        columns = team_columns(18, 140, -1);
        headings = &FIELDING_HEADINGS;
        break;
    }
    TEAM_TABLE table(page, columns, team_table_row_height());

    // The sums live outside the division loop, so they run over the whole sub-league. The total
    // row reads its rates from them, not from an average of the rows: 30 hits in 100 at-bats and
    // 10 in 50 make 40 / 150 = .267, not the .250 between .300 and .200.
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    FIELDING_STATS fielding;
    double zone_rating = 0.0;
    for (const TEAM_TABLE_DIVISION& division : team_table_divisions(*league, team_view_sub_league(*league))) {
        table.add_heading(division.title, *headings);
        for (TEAM* team : division.teams) {
            const TEAM_SEASON_STATS& season = team->season_stats;
            switch (kind) {
            case TEAM_VIEW::BATTING:
                batting.add_stats(season.batting);
                table.add_team_row(team, batting_cells(season.batting));
                break;
            case TEAM_VIEW::PITCHING:
                // Sum and row take the same split, so the total always belongs to the rows above
                // it.
                pitching.add_stats(staff_line(*team, staff));
                table.add_team_row(team, pitching_cells(staff_line(*team, staff)));
                break;
            case TEAM_VIEW::FIELDING: {
                // The value is taken once and kept as a number for the sum, since the row gets
                // only its text.
                const double team_zone = team->sum_player_fielding_value();
                zone_rating += team_zone;
                fielding.add(season.fielding);
                // The fielding total needs a summed pitching line too, for its defensive
                // efficiency. It takes the whole staff, whatever split is stored for the pitching
                // view.
                pitching.add_stats(season.pitching);
                table.add_team_row(team, fielding_cells(season.fielding, season.pitching,
                                                        team_report_zone_rating_text(team_zone)));
                break;
            }
            }
        }
    }
    // The total is added once, after the last division. A sub-league without divisions still gets
    // its total row, made from the untouched sums.
    switch (kind) {
    case TEAM_VIEW::BATTING: table.add_total_row(batting_cells(batting)); break;
    case TEAM_VIEW::PITCHING: table.add_total_row(pitching_cells(pitching)); break;
    case TEAM_VIEW::FIELDING:
        table.add_total_row(fielding_cells(fielding, pitching, plain_zone_rating_text(zone_rating)));
        break;
    }
    table.finish();
}

}  // namespace

void LEAGUE_STATS_PAGE::create_team_batting_view()
{
    build_team_view(*this, TEAM_VIEW::BATTING);
}

void LEAGUE_STATS_PAGE::create_team_pitching_view()
{
    build_team_view(*this, TEAM_VIEW::PITCHING);
}

void LEAGUE_STATS_PAGE::create_team_fielding_view()
{
    build_team_view(*this, TEAM_VIEW::FIELDING);
}
