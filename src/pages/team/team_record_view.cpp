// The team record view: the team's won-lost record by situation, and its
// batting and its pitching and defence statistics each with the team's
// place among the teams of its sub-league.

#include "pages/team/team_record_view.h"

#include <cmath>
#include <iterator>
#include <new>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/player/stat_codes.h"
#include "model/season/scheduled_game.h"
#include "model/season/team_rankings.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "platform/image.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"

namespace {

// TITLE_ENDS and HEADINGS are indexed by box number, so another box needs an entry in each and its
// own branch in create_team_record_view, where the last branch takes whatever is not box 0 or 1.
constexpr int32_t BOXES = 3;
constexpr int32_t LOGO_SIZE = 150;
constexpr int32_t BOX_GAP = 3;
constexpr int32_t TITLE_HEIGHT = 19;
const int16_t ROW_COLUMNS[] = {8, 8, -8};
// The teams' ranking computes it from their players; no player line holds it.
constexpr int32_t DEFENSIVE_EFFICIENCY = 718;

// Each ending starts with a space because it is joined straight to the team's name.
constexpr const char* TITLE_ENDS[BOXES] = {" Record", " Batting Stats", " Pitching & Defense Stats"};
constexpr const char* HEADINGS[BOXES] = {"Team Record", "Team Batting Stats & Rankings",
                                         "Team Pitching and Defense Stats & Rankings"};

// The code serves twice in team_record_rank_text, to sort the teams and to fetch this team's
// value, so the place and the number shown always speak of the same statistic.
struct RANKED_ROW {
    const char* label;
    int32_t code;
    int32_t decimals;  // 0: a count
};

constexpr RANKED_ROW BATTING_ROWS[] = {
    {"Batting Average", STAT_BATTING_AVG, 3}, {"On-Base Percentage", STAT_BATTING_OBP, 3},
    {"Slugging Percentage", STAT_BATTING_SLG, 3}, {"On-Base + Slugging", STAT_BATTING_OPS, 3},
    {"Runs Scored", STAT_BATTING_R, 0},        {"Hits", STAT_BATTING_H, 0},
    {"Extra-Base Hits", STAT_BATTING_EBH, 0},  {"Home Runs", STAT_BATTING_HR, 0},
    {"Bases On Balls", STAT_BATTING_BB, 0},    {"Strikeouts", STAT_BATTING_K, 0},
    {"Stolen Bases", STAT_BATTING_SB, 0},
};

constexpr RANKED_ROW PITCHING_ROWS[] = {
    {"Earned Run Average ", STAT_PITCHING_ERA, 2},
    {"Starters' ERA", STAT_PITCHING_STARTERS_ERA, 2},
    {"Bullpen ERA", STAT_PITCHING_BULLPEN_ERA, 2},
    {"Runs allowed", STAT_PITCHING_R, 0},
    {"Hits allowed", STAT_PITCHING_HA, 0},
    {"Opponents AVG", STAT_PITCHING_AVG, 3},
    {"BABIP", STAT_PITCHING_BABIP, 3},
    {"Home Runs allowed", STAT_PITCHING_HRA, 0},
    {"Bases On Balls", STAT_PITCHING_BB, 0},
    {"Strikeouts", STAT_PITCHING_K, 0},
    {"Defensive Efficiency", DEFENSIVE_EFFICIENCY, 3},
};

// The months are not in this table; fill_record_box counts them up from SPLIT_JANUARY and shows
// only those with games.
struct SPLIT_ROW {
    const char* label;
    int32_t kind;
};
constexpr SPLIT_ROW SPLIT_ROWS[] = {
    {"At home", SPLIT_HOME},
    {"On the road", SPLIT_AWAY},
    {"Extra-inning games", SPLIT_EXTRA_INNINGS},
    {"One-run games", SPLIT_ONE_RUN},
    {"Versus left-handed SP", SPLIT_VS_LEFTY},
    {"Versus right-handed SP", SPLIT_VS_RIGHTY},
    {"Last 10 games", SPLIT_LAST_10},
};

// The percentage is taken from the caller and not worked out from the wins and losses, so the two
// must come from the same record.
std::string record_text(int32_t wins, int32_t losses, double pct)
{
    return std::to_string(wins) + "-" + std::to_string(losses) + ", " + decimal_to_text(3, pct) + " PCT";
}

// The result of calc_split_record is ignored, so these rows appear even for a split without games,
// unlike the month rows.
std::string split_text(const TEAM& team, int32_t kind)
{
    WIN_LOSS_RECORD record;
    team.calc_split_record(&record, GAME_TYPE_REGULAR_SEASON, kind);
    return record_text(record.wins, record.losses, record.pct);
}

void add_row(WM_GRID* grid, int32_t row, const char* label_style, const char* label, const std::string& value)
{
    // The heading row is laid out with a single column, so three must be set before a label and a
    // value can go in side by side. The third column gets no cell here.
    grid->set_columns(3, ROW_COLUMNS);
    // The cast gives null when no cell was made or it is of another type, and the cell is then
    // just left without its justification and eliding.
    if (auto* cell = dynamic_cast<WM_SCRIPT*>(grid->add_text_cell(0, row, skin_style(label_style), label))) {
        cell->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
        cell->elide = true;
    }
    if (auto* cell = dynamic_cast<WM_SCRIPT*>(grid->add_text_cell(1, row, skin_style(STYLE_VERDANA_BLACK), value.c_str()))) {
        cell->label_flags = WM_SCRIPT_RIGHT_JUSTIFY;
        cell->elide = true;
    }
}

void fill_record_box(WM_GRID* grid, LEAGUE& league, TEAM& team)
{
    // Row 0 holds the heading. The counter moves on only when a row is really added, so a missing
    // wildcard row or a month without games leaves no gap.
    int32_t row = 1;
    const TEAM_STANDING& standing = team.standing;
    // This is a reference, so it shows whichever standings were calculated last. The overall row
    // reads it before team_record_places recalculates them.
    add_row(grid, row++, STYLE_VERDANA_BLACK_BOLD, "Overall record",
            std::to_string(standing.w) + "-" + std::to_string(standing.l) + ", " + decimal_to_text(3, standing.pct) +
                " PCT, " + team_record_games_behind_text(standing.gb) + " GB");
    const TEAM_RECORD_PLACES places = team_record_places(league, team);
    add_row(grid, row++, STYLE_VERDANA_BLACK_BOLD, "Position in Division", places.division);
    if (!places.wildcard.empty())
        add_row(grid, row++, STYLE_VERDANA_BLACK_BOLD, "Position in Wildcard", places.wildcard);
    for (const SPLIT_ROW& split : SPLIT_ROWS)
        add_row(grid, row++, STYLE_PANEL_PROFILE_LABEL, split.label, split_text(team, split.kind));
    // The month splits have to follow one another from SPLIT_JANUARY: April, month 4, is
    // SPLIT_JANUARY + 3. A result of zero or less means there is nothing to show for the month.
    for (int32_t month = 1; month <= 12; ++month) {
        WIN_LOSS_RECORD record;
        if (team.calc_split_record(&record, GAME_TYPE_REGULAR_SEASON, SPLIT_JANUARY + month - 1) <= 0)
            continue;
        const std::string label = std::string("In ") + month_text(uint8_t(month), true);
        add_row(grid, row++, STYLE_PANEL_PROFILE_LABEL, label.c_str(),
                record_text(record.wins, record.losses, record.pct));
    }
}

// Each row sorts the league's teams afresh through team_record_rank_text, so a box costs as many
// sorts as it has rows. The rows start at 1, below the heading.
void fill_ranked_box(WM_GRID* grid, LEAGUE& league, TEAM& team, const RANKED_ROW* rows, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        add_row(grid, i + 1, STYLE_PANEL_PROFILE_LABEL, rows[i].label,
                team_record_rank_text(league, team, rows[i].code, rows[i].decimals));
}

}  // namespace

std::string team_record_games_behind_text(double games_behind)
{
    if (games_behind == 0.0)
        return "-";
    // A whole number is shown without a decimal and a half game with one: 3.0 rounds to itself and
    // gives "3", while 3.5 rounds to 4, differs, and keeps its one decimal.
    const double whole = std::round(games_behind);
    if (whole == games_behind)
        return std::to_string(int64_t(whole));
    return decimal_to_text(1, games_behind);
}

std::string team_record_rank_text(LEAGUE& league, TEAM& team, int32_t code, int32_t decimals)
{
    PTRARRAY teams;  // views of the league's teams
    // Only the teams of this team's sub-league are ranked, and the sort must use the same code as
    // the rank lookup below, which searches this sorted list for the team.
    league.get_sorted_teams(&teams, code, team.sub_league_id);
    bool tied = false;
    const int32_t rank = get_team_stat_rank(&teams, team.team_id, code, &tied);
    // The teams belong to the league, so the list only lets go of its pointers once the rank has
    // been read.
    teams.remove_all();
    double value = 0.0;
    get_team_stat_value(&team, code, &value);
    // With no decimals the value is cut to a whole number, which suits counts only; a rate entered
    // with 0 decimals would lose its fraction.
    std::string text = decimals > 0 ? decimal_to_text(decimals, value) : std::to_string(int64_t(value));
    text += " - ";
    if (tied)
        text += " tied for ";
    text += ordinal_text(rank);
    text += " ";
    const SUB_LEAGUE* sub_league = league.get_sub_league(team.sub_league_id);
    // A sub-league that is not found or has no name simply ends the text after the place.
    if (sub_league && !sub_league->name.is_empty()) {
        text += " in ";
        text += sub_league->name.c_str();
    }
    return text;
}

// Division and wildcard places share the one field standing.pos, so they are read in turn: the
// division place first, then the wildcard place after a recalculation, then the division standings
// are put back. The calculations take the whole league, so the other teams' standings are affected
// as well.
TEAM_RECORD_PLACES team_record_places(LEAGUE& league, TEAM& team)
{
    TEAM_RECORD_PLACES places;
    places.division = std::string(ordinal_text(team.standing.pos)) + " place";
    // Without wildcards the text stays empty, which is how fill_record_box knows to leave the row
    // out, and the standings are not touched.
    if (league.playoff_wildcards < 1)
        return places;
    calculate_wildcard_standings(&league);
    // After the wildcard calculation a place of 0 marks a division leader, who has no wildcard
    // place; a 2 here reads as second place.
    places.wildcard = team.standing.pos == 0 ? std::string("None, leads Division")
                                             : std::string(ordinal_text(team.standing.pos)) + " place";
    // Without this, whatever reads standing.pos next would take the wildcard place for the
    // division place.
    calculate_standings(&league);
    return places;
}

void TEAM_PAGE::create_team_record_view()
{
    if (!frame || !team || !current_database || !current_database->world)
        return;
    LEAGUE* league = current_database->world->get_league(team->league_id);
    if (!league)
        return;
    const int32_t width = frame->get_content_width();
    const int32_t height = frame->get_content_height();
    // The whole-number division may leave a few pixels over at the right: a width of 1000 gives
    // columns of 333 and boxes 330 wide, starting at 0, 333 and 666.
    const int32_t column = width / BOXES;
    const std::string name = team->get_team_name(true);
    for (int32_t k = 0; k < BOXES; ++k) {
        const int32_t box_width = column - BOX_GAP;
        auto* box = make_widget<WM_SCRIPT>(
            frame, WM_LABEL_LAYOUT{.rect = {k * column, 0, box_width, height}, .style = STYLE_BOX_STATS, .text = ""});
        // The boxes do not depend on one another, so one that cannot be made is skipped and the
        // others still appear.
        if (!box)
            continue;
        // The logo lies under the box's texts, in its middle.
        if (auto* logo = make_widget<WM_IMAGE>(
                box, WM_IMAGE_LAYOUT{.rect = {box_width / 2 - LOGO_SIZE / 2, height / 2 - LOGO_SIZE / 2, LOGO_SIZE,
                                              LOGO_SIZE}})) {
            const IMAGE* picture = team->get_logo_image(LOGO_SIZE, LOGO_SIZE);
            if (picture && picture->has_pixels()) {
                // The picture is copied before scaling, so the team's own logo image keeps its
                // size. A logo without pixels leaves the widget empty.
                logo->picture.copy_image(picture);
                logo->picture.scale_to(LOGO_SIZE, LOGO_SIZE);
            }
        }
        const std::string title = name + TITLE_ENDS[k];
        if (auto* label = make_widget<WM_SCRIPT>(
                box, WM_LABEL_LAYOUT{.rect = {4, 1, 0, TITLE_HEIGHT}, .style = STYLE_BOX_STATS_TITLE,
                                     .text = title.c_str()}))
            label->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
        // The grid starts at 22, just below the title, which begins at 1 and is 19 high.
        auto* grid = make_widget<WM_GRID>(
            box, WM_GRID_LAYOUT{.rect = WM_RECT::from_corners(2, 22, box_width - 4, height - 3),
                                .style = STYLE_GRID_DEFAULT_ROW_HIGHLIGHT,
                                .row_height = gs_grid_row_height});
        if (!grid)
            continue;
        // A single column lets the heading run over the whole width; add_row switches to three for
        // the rows below.
        grid->set_columns(1, nullptr);
        grid->add_text_cell(0, 0, skin_style(STYLE_PANEL_PROFILE_LABEL), HEADINGS[k]);
        if (k == 0)
            fill_record_box(grid, *league, *team);
        else if (k == 1)
            fill_ranked_box(grid, *league, *team, BATTING_ROWS, int32_t(std::size(BATTING_ROWS)));
        else
            fill_ranked_box(grid, *league, *team, PITCHING_ROWS, int32_t(std::size(PITCHING_ROWS)));
        // Labels shorter than their half give the values the room to show
        // a long sub-league name whole.
        grid->set_columns(3, ROW_COLUMNS);
        // Fitting comes last because it has to see the finished rows and the column widths set
        // just before.
        wm_fit_columns(*grid);
    }
}
