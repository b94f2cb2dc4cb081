// The coach page's profile: PERSONAL DETAILS and CONTRACT STATUS in the
// left column, his abilities as four rating tables beside them.

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/personnel_rating_text.h"
#include "model/player/rating_scale.h"
#include "model/staff/coach.h"
#include "model/staff/coach_edits.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/coach/coach_page.h"
#include "pages/coach/coach_view_parts.h"
#include "pages/player/personal_details.h"
#include "platform/calendar_date.h"
#include "platform/label_texts.h"
#include "platform/utility_functions.h"
#include "ui/framework/display_settings.h"
#include "ui/panels/grid_background.h"
#include "ui/panels/profile_panel_grid.h"
#include "ui/panels/rating_grid_styles.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"

namespace {

constexpr int16_t LABEL_WIDTH = 130;
constexpr int16_t DETAILS_ROWS = 12;  // the title and eleven rows
// The title, up to four rows of text and one row left empty.
constexpr int16_t CONTRACT_ROWS = 6;
// Used both between the columns and between tables standing one above the other.
constexpr int32_t GAP = 4;
constexpr int32_t DATE_STYLE_NUMERIC = 2;
// A league at this level is shown by its abbreviation alone; at another level the level's name is
// added.
constexpr int32_t MAJOR_LEAGUE_LEVEL = 1;
// The caption takes three fifths of the table's width and the rating two fifths.
constexpr int16_t RATING_WEIGHTS[2] = {3, 2};

// One line of a rating table: it holds which rating to look up, not the rating's value.
struct RATING_ROW {
    const char* caption;
    int32_t rating;  // COACH_RATING_*; -1 the projection
};
// The rows are a bare pointer, so count must equal the length of the array it points to. Both the
// table's height and the loop over its rows rely on it.
struct RATING_SECTION {
    const char* title;
    const RATING_ROW* rows;
    int32_t count;
};
constexpr RATING_ROW MANAGING_ROWS[] = {{"Handle Rookies", COACH_RATING_HANDLE_ROOKIES},
                                        {"Handle Veterans", COACH_RATING_HANDLE_VETERANS},
                                        {"Handle Players", COACH_RATING_HANDLE_PLAYERS}};
constexpr RATING_ROW COACHING_ROWS[] = {{"Teach Hitting", COACH_RATING_TEACH_HITTING},
                                        {"Teach Pitching", COACH_RATING_TEACH_PITCHING},
                                        {"Teach Fielding", COACH_RATING_TEACH_FIELDING}};
// The last row has no number behind it: its -1 sends the view to the coach's scouting preference,
// which is shown as text.
constexpr RATING_ROW SCOUTING_ROWS[] = {{"Scout Major Leagues", COACH_RATING_SCOUT_MAJOR},
                                        {"Scout Minor Leagues", COACH_RATING_SCOUT_MINOR},
                                        {"International Scouting", COACH_RATING_SCOUT_INTERNATIONAL},
                                        {"Scout Amateurs", COACH_RATING_SCOUT_AMATEUR},
                                        {"Projection", -1}};
constexpr RATING_ROW TRAINER_ROWS[] = {{"Heal Arms", COACH_RATING_HEAL_ARMS},
                                       {"Heal Legs", COACH_RATING_HEAL_LEGS},
                                       {"Heal Back", COACH_RATING_HEAL_BACK},
                                       {"Heal Other", COACH_RATING_HEAL_OTHER},
                                       {"Fatigue Recovery", COACH_RATING_HEAL_REST}};
// The order decides the place on the page: the first two stand in the left rating column, the next
// two in the right one. A fifth entry would need a third column, for which the view has no room.
constexpr RATING_SECTION RATING_SECTIONS[] = {
    {"MANAGING RATINGS", MANAGING_ROWS, 3},
    {"COACHING RATINGS", COACHING_ROWS, 3},
    {"SCOUTING RATINGS", SCOUTING_ROWS, 5},
    {"TRAINER RATINGS", TRAINER_ROWS, 5},
};

// The plural is fixed, so one year reads "1 Years".
std::string years_text(int32_t years)
{
    return std::to_string(years) + " Years";
}

// Row 0 is the panel's title, so the text starts at row 1. Rows that do not apply are left unset
// and the panel keeps its height.
void fill_contract_rows(DUVA_PROFILE_PANEL_GRID* grid, const COACH& coach)
{
    // A free agent may still have old figures in his contract fields; this return keeps them off
    // the page.
    if (coach.free_agent) {
        grid->set_row_text(1, "No Contract", "", 0);
        return;
    }
    grid->set_row_text(1, "Salary", DATABASE::format_money(current_database, coach.contract_salary), 0);
    grid->set_row_text(2, "Duration left", years_text(coach.contract_years).c_str(), 0);
    // Zero years means that no extension was agreed, so its salary is not shown either.
    if (coach.contract_extension_years == 0)
        return;
    grid->set_row_text(3, "Extension Salary", DATABASE::format_money(current_database, coach.contract_extension_salary),
                       0);
    grid->set_row_text(4, "Extension Duration", years_text(coach.contract_extension_years).c_str(), 0);
}

}  // namespace

// The name is followed by the league in brackets: with a league abbreviated ABC it ends in "(ABC)"
// at the major level, and in "(ABC, " plus the level's name and ")" at another.
std::string coach_team_text(const TEAM& team)
{
    std::string text = DATABASE::get_team_name(team.team_id, current_database, true);
    const LEAGUE* league = current_database ? current_database->get_league(team.league_id) : nullptr;
    text += " (";
    if (league) {
        text += league->abbr.c_str();
        if (league->league_level != MAJOR_LEAGUE_LEVEL)
            text += std::string(", ") + league_level_text(league->league_level, true);
    }
    return text + ")";
}

// Takes the rating as the coach holds it, not one converted to the display scale.
std::string coach_rating_text(int32_t rating)
{
    return personnel_rating_text(rating);
}

// Builds the left column and stores its width in details_width, from which create_profile_view
// places the rating tables. The width is set before anything is allocated, so those tables keep
// their place even if a panel cannot be made.
void COACH_PAGE::create_personal_details(COACH& coach)
{
    WORLD* world = current_database->world;
    const int16_t row_height = gs_grid_row_height;
    details_width = layout_columns_width_of_four(frame->get_content_width());
    // With a row height of 20 this panel ends at 240, and the contract panel runs from 244 to 364.
    const int16_t details_bottom = int16_t(row_height * DETAILS_ROWS);
    auto* details = new (std::nothrow) DUVA_PROFILE_PANEL_GRID(0, 0, int16_t(details_width - 1), details_bottom,
                                                               DETAILS_ROWS, "PERSONAL DETAILS", LABEL_WIDTH);
    if (!details)
        return;
    details->set_row_text(1, "First Name", coach.get_first_name().c_str(), 0);
    details->set_row_text(2, "Last Name", coach.get_last_name().c_str(), 0);
    details->set_row_text(3, "Nickname", coach.get_nick_name().c_str(), 0);
    details->set_row_text(4, "Age", std::to_string(coach.age).c_str(), 0);
    // A year of 0 or less counts as no date, and the row stays blank.
    details->set_row_text(5, "Date of Birth",
                          coach.date_of_birth.year > 0 ? get_date_text(coach.date_of_birth, DATE_STYLE_NUMERIC) : "", 0);
    // The empty label makes the birthplace read as a second line under the date of birth.
    details->set_row_text(6, "", coach.get_birth_place_text(true), 0);
    // Nation ids start at 1. Without an id or a world there is nothing to look up or link to, so
    // the row is plain text. Otherwise it becomes a link, and the flag is added only if both the
    // button and the picture exist.
    if (coach.nation_id < 1 || !world) {
        details->set_row_text(7, "Nationality", "Unknown", 0);
    } else if (WM_BUTTON* nation = details->set_row_button(7, "Nationality",
                                                           world->get_nation_demonym(coach.nation_id).c_str(),
                                                           LINK_NATION, coach.nation_id)) {
        // The flag at the text's height: at its own size it is cut to the
        // line, a flag of three bands to a stripe.
        if (const IMAGE* flag = world->get_nation_flag(coach.nation_id)) {
            nation->set_line_icon(flag, WM_LINE_ICON_GAP);
        }
    }
    // The height is clamped before the cast because a uint8_t wraps: 300 would become 44 and -1
    // would become 255, where the clamp gives 255 and 0.
    details->set_row_text(8, "Height",
                          UTILITY_FUNCTIONS::get_player_height_string(uint8_t(std::clamp<int32_t>(coach.height, 0, 255))),
                          0);
    details->set_row_text(9, "Weight", UTILITY_FUNCTIONS::get_player_weight_string(coach.weight), 0);
    // This row reads the coach's position; the job he holds now is a separate field, occupation.
    details->set_row_text(10, "Normal Occupation", coach_role_text(coach.position, true), 0);
    // A team id of 0 and an id that finds no team end the same way, as "No Team" without a link.
    const TEAM* team = coach.team_id > 0 ? current_database->get_team(coach.team_id) : nullptr;
    if (team)
        details->set_row_button(11, "Team", coach_team_text(*team).c_str(), LINK_TEAM, coach.team_id);
    else
        details->set_row_text(11, "Team", "No Team", 0);
    frame->add_child(details, true);

    // Placed by the computed bottom of the details panel, so a change to DETAILS_ROWS moves this
    // panel along with it.
    const int16_t contract_top = int16_t(details_bottom + GAP);
    auto* contract = new (std::nothrow)
        DUVA_PROFILE_PANEL_GRID(0, contract_top, int16_t(details_width - 1), int16_t(contract_top + row_height * CONTRACT_ROWS),
                                CONTRACT_ROWS, "CONTRACT STATUS", LABEL_WIDTH);
    if (!contract)
        return;
    fill_contract_rows(contract, coach);
    frame->add_child(contract, true);
}

// Fills the page from left to right: the personal panels first, then four rating tables in two
// columns, each column stacking its tables from the top down.
void COACH_PAGE::create_profile_view(COACH& coach)
{
    // Must come first, since it sets the details_width read two lines below.
    create_personal_details(coach);
    const int16_t row_height = gs_grid_row_height;
    const int32_t left = details_width + GAP;
    const int32_t width = frame->get_content_width() - left;
    // The gap between the two columns is taken off before halving: a width of 604 gives two
    // columns of 300, the second starting 304 to the right of the first.
    const int32_t column_width = (width - GAP) / 2;
    // Used only to choose the color style of a rating, not its wording.
    const int32_t scale = get_rating_display_scales().staff;
    // Managing and coaching in the first column, scouting and training in
    // the second.
    int32_t tops[2] = {0, 0};
    for (int32_t i = 0; i < int32_t(std::size(RATING_SECTIONS)); ++i) {
        const RATING_SECTION& section = RATING_SECTIONS[i];
        // Whole-number division puts sections 0 and 1 in column 0, and sections 2 and 3 in column
        // 1.
        const int32_t column = i / 2;
        const int32_t x1 = left + column * (column_width + GAP);
        const int32_t y1 = tops[column];
        // One row more than the section has, for the title, and three pixels over. At a row height
        // of 20, three ratings give a height of 83, and the next table starts at 87.
        const int32_t y2 = y1 + row_height * (section.count + 1) + 3;
        // Moved on before the table is made, so if that fails its place stays empty and the table
        // below does not shift.
        tops[column] = y2 + GAP;
        // The rows share the grid's height: every table's rows stand alike.
        WM_GRID* grid = create_styled_grid_with_background(
            frame, int16_t(x1), int16_t(y1), int16_t(x1 + column_width - 1), int16_t(y2), 2, RATING_WEIGHTS,
            int16_t(section.count + 1), skin_style(STYLE_GRID_DEFAULT_ONLY_USED), skin_style(STYLE_BLANK));
        if (!grid)
            continue;
        frame->add_child(grid, true);
        // The title runs across the whole table, so the grid is switched to a single column for it
        // and back to two before the rating rows.
        grid->set_columns(1, nullptr);
        grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT), section.title);
        grid->set_columns(2, RATING_WEIGHTS);
        for (int32_t r = 0; r < section.count; ++r) {
            const RATING_ROW& row = section.rows[r];
            grid->add_text_cell(0, r + 1, skin_style(STYLE_PANEL_PROFILE_LABEL), row.caption);
            // The projection has no rating to look up; its preference is written in the plain
            // entry style and the rest of the loop is skipped.
            if (row.rating < 0) {
                grid->add_text_cell(1, r + 1, skin_style(STYLE_GRID_ENTRY_LEFT),
                                    scouting_preference_text(uint8_t(coach.scout_amateur_preference)));
                continue;
            }
            // The value is used twice: converted to the staff scale it picks the cell's style, and
            // unconverted it picks the words. Passing the converted number to the text would give
            // the wrong words.
            const int32_t value = get_coach_rating(coach, row.rating);
            grid->add_text_cell(1, r + 1,
                                get_grid_entry_style_for_coach_rating(get_rating_on_scale(int16_t(value), scale)),
                                coach_rating_text(value).c_str());
        }
    }
}
