// The coach page's history: one row per season he worked with games
// played, his manager totals and the seasons he won the manager of the
// year award.

#include <cmath>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/staff/coach.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/coach/coach_page.h"
#include "pages/coach/coach_view_parts.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"

namespace {

constexpr int16_t HISTORY_COLUMNS = 10;
// One weight per column, in the same order as HISTORY_TITLES; a column added to one table has to
// be added to the other and to HISTORY_COLUMNS.
constexpr int16_t HISTORY_WEIGHTS[HISTORY_COLUMNS] = {5, 20, 6, 19, 5, 5, 5, 10, 5, 11};
constexpr int16_t VISIBLE_ROWS = 20;
constexpr double LOSING_SHARE = 0.45;
constexpr double WINNING_SHARE = 0.55;

struct TITLE {
    const char* text;
    const char* style;
};
constexpr TITLE HISTORY_TITLES[HISTORY_COLUMNS] = {
    {"Year", STYLE_GRID_TITLE_LEFT}, {"Team", STYLE_GRID_TITLE_LEFT}, {"Job", STYLE_GRID_TITLE_LEFT},
    {"Record", STYLE_GRID_TITLE_LEFT}, {"AVG", STYLE_GRID_TITLE},     {"Runs", STYLE_GRID_TITLE},
    {"ERA", STYLE_GRID_TITLE},        {"Runs allowed", STYLE_GRID_TITLE}, {"Pos", STYLE_GRID_TITLE},
    {"Playoffs", STYLE_GRID_TITLE_LEFT},
};

// A season without a recorded job counts as a manager's, in line with the "MAN" its row shows.
bool is_manager_job(int32_t job)
{
    return job == STAFF_JOB_NONE || job == STAFF_JOB_MANAGER;
}

// Both limits are exclusive: .440 is red, .450 and .550 are plain, .560 is green.
const char* record_style(double pct)
{
    if (pct < LOSING_SHARE)
        return STYLE_GRID_ENTRY_RED_RIGHT;
    return pct > WINNING_SHARE ? STYLE_GRID_ENTRY_GREEN_RIGHT : STYLE_GRID_ENTRY_RIGHT;
}

// The league is the one the team belongs to now, not the one of the season shown. A team or league
// that is not found leaves the brackets empty.
std::string team_link_text(int32_t team_id)
{
    const TEAM* team = current_database->get_team(team_id);
    const LEAGUE* league = team ? current_database->get_league(team->league_id) : nullptr;
    return std::string(DATABASE::get_team_name(team_id, current_database, true)) + " (" +
           (league ? league->abbr.c_str() : "") + ")";
}

}  // namespace

// Gives "-" for 0, "3" for 3.0 and "2.5" for 2.5, so the decimal appears only when there is a half
// game to show.
std::string games_behind_text(double games_behind)
{
    if (games_behind == 0.0)
        return "-";
    if (games_behind == std::floor(games_behind))
        return std::to_string(int32_t(games_behind));
    return decimal_to_text(1, games_behind);
}

std::string season_record_text(int32_t wins, int32_t losses, double pct, double games_behind)
{
    return std::to_string(wins) + "-" + std::to_string(losses) + ", " + decimal_to_text(3, pct) + " PCT, " +
           games_behind_text(games_behind) + " GB";
}

// One pass over the seasons writes the rows and gathers the totals, the playoff counts and the
// award years along the way; the totals row and the footnote are written from them afterwards.
void COACH_PAGE::create_history_view(COACH& coach)
{
    WM_GRID* grid = create_styled_grid_with_background(
        frame, 0, 0, int16_t(frame->get_content_width() - 1), int16_t(frame->get_content_height() - 1),
        HISTORY_COLUMNS, HISTORY_WEIGHTS, VISIBLE_ROWS, skin_style(STYLE_GRID_DEFAULT_FIXED_TOP),
        skin_style(STYLE_TABLE_SCROLLBAR));
    if (!grid)
        return;
    frame->add_child(grid, true);
    for (int16_t column = 0; column < HISTORY_COLUMNS; ++column)
        grid->add_text_cell(column, 0, skin_style(HISTORY_TITLES[column].style), HISTORY_TITLES[column].text);
    // Without a world the year is 0, so every season with a real year counts as past.
    const int32_t this_year = current_database->world ? current_database->world->current_date.year : 0;
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    int32_t made = 0, won = 0;
    std::string awards;
    // Row 0 holds the titles.
    int16_t row = 1;
    for (int32_t i = 0; i < coach.team_histories.count; ++i) {
        const TEAM_HISTORY* season = coach.get_team_history(i);
        // A season without games takes no row and adds nothing to the totals or the awards.
        if (!season || season->g <= 0)
            continue;
        std::string year = std::to_string(season->year);
        // The star points to the footnote, which lists the same years: awards in 2021 and 2024
        // give "2021, 2024".
        if (season->award_mark) {
            year += "*";
            awards += (awards.empty() ? "" : ", ") + std::to_string(season->year);
        }
        grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY_LEFT), year.c_str());
        // The team cell is a link: the button sends LINK_TEAM with the team's id. The caption's
        // string lives until make_cell_widget has returned.
        if (WM_BUTTON* team = make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{1}, GRID_ROW{row},
                                                          WM_BUTTON_LAYOUT{.style = STYLE_PANEL_PROFILE_ENTRY,
                                                                           .caption = team_link_text(season->team_id).c_str(),
                                                                           .code = LINK_TEAM,
                                                                           .value = season->team_id,
                                                                           .callback = LINK_CALLBACK}))
            team->button_flags |= WM_BUTTON_LEFT_JUSTIFY;
        const int32_t job = season->person_role;
        grid->add_text_cell(2, row, skin_style(STYLE_GRID_ENTRY_LEFT),
                            job == STAFF_JOB_NONE ? "MAN" : staff_position_text(job, false));
        grid->add_text_cell(3, row, skin_style(record_style(season->pct)),
                            season_record_text(season->w, season->l, season->pct, season->gb).c_str());
        grid->add_text_cell(4, row, skin_style(STYLE_GRID_ENTRY), decimal_to_text(3, season->batting_stats.avg).c_str());
        grid->add_text_cell(5, row, skin_style(STYLE_GRID_ENTRY), std::to_string(season->batting_stats.r).c_str());
        grid->add_text_cell(6, row, skin_style(STYLE_GRID_ENTRY), decimal_to_text(2, season->pitching_stats.era).c_str());
        grid->add_text_cell(7, row, skin_style(STYLE_GRID_ENTRY), std::to_string(season->pitching_stats.r).c_str());
        grid->add_text_cell(8, row, skin_style(STYLE_GRID_ENTRY), ordinal_text(season->pos));
        // The playoffs of the current season may still be open, so its cell stays empty and it is
        // not counted below.
        const bool past = season->year != this_year;
        if (past) {
            // A win is tested before mere qualification, since the better result has to be the one
            // shown.
            const char* result = season->won_playoffs    ? "WON Playoffs"
                                 : season->made_playoffs ? "Made Playoffs"
                                                         : "Not qualified";
            const char* style = season->won_playoffs    ? STYLE_GRID_ENTRY_GREEN_RIGHT
                                : season->made_playoffs ? STYLE_GRID_ENTRY_RIGHT
                                                        : STYLE_GRID_ENTRY_RED_RIGHT;
            grid->add_text_cell(9, row, skin_style(style), result);
        }
        // Seasons in other jobs are listed above but stay out of the manager totals.
        if (is_manager_job(job)) {
            batting.add_stats(season->batting_stats);
            pitching.add_stats(season->pitching_stats);
            if (past) {
                made += season->made_playoffs ? 1 : 0;
                won += season->won_playoffs ? 1 : 0;
            }
        }
        ++row;
    }
    // Leaves an empty row between the seasons and the totals.
    ++row;
    WIN_LOSS_RECORD record;
    // Wins and losses come from the coach's own career sum, while batting, pitching and playoffs
    // come from the loop above.
    coach.sum_career_record(&record, 0, true);
    grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY_LEFT), "-");
    grid->add_text_cell(1, row, skin_style(STYLE_GRID_ENTRY_LEFT), "Manager Totals:");
    const std::string totals = std::to_string(record.wins) + "-" + std::to_string(record.losses) + ", " +
                               decimal_to_text(3, record.pct) + " PCT";
    grid->add_text_cell(3, row, skin_style(record_style(record.pct)), totals.c_str());
    grid->add_text_cell(4, row, skin_style(STYLE_GRID_ENTRY), decimal_to_text(3, batting.avg).c_str());
    grid->add_text_cell(5, row, skin_style(STYLE_GRID_ENTRY), std::to_string(batting.r).c_str());
    grid->add_text_cell(6, row, skin_style(STYLE_GRID_ENTRY), decimal_to_text(2, pitching.era).c_str());
    grid->add_text_cell(7, row, skin_style(STYLE_GRID_ENTRY), std::to_string(pitching.r).c_str());
    // With four qualifications and one win the cell reads "4 time(s) qualified, won 1"; without a
    // win the second part is left out.
    std::string playoffs = std::to_string(made) + " time(s) qualified";
    if (won > 0)
        playoffs += ", won " + std::to_string(won);
    grid->add_text_cell(9, row, skin_style(STYLE_GRID_ENTRY_RIGHT), playoffs.c_str());
    ++row;
    // The footnote needs the full width, so the columns are reduced to one for it, after all the
    // table rows are written.
    grid->set_columns(1, nullptr);
    grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY_LEFT),
                        awards.empty() ? "" : ("* Won Manager of the Year Award in " + awards).c_str());
}
