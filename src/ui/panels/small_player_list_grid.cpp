// The player grid of the small roster panel: the columns of each list kind
// in statistics and ratings mode, the order of the rows, and every cell.

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "model/player/position_label.h"
#include "model/player/rating_scale.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/promotion_advice.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "ui/app/app_framework.h"
#include "ui/app/deferred_startup.h"
#include "ui/app/link_dispatcher.h"
#include "ui/framework/game_menu_pages.h"
#include "ui/menus/drop_pages.h"
#include "ui/panels/rating_grid_styles.h"
#include "ui/panels/small_player_list_panel.h"
#include "ui/panels/small_player_list_rows.h"
#include "ui/panels/star_panel.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// Each value names what one column shows. columns_of chooses the values for a form and build_grid
// switches on them for every player, so a new value needs an entry in the one and a case in the
// other. CELL_RATING_1 to CELL_RATING_3 must stay consecutive, because build_grid subtracts the
// first from them to get 0, 1 or 2.
enum CELL : uint8_t {
    CELL_POS,
    CELL_PLAYER,
    CELL_AGE,
    CELL_TEAM,
    CELL_STATS,
    CELL_RATING_1,  // contact or stuff
    CELL_RATING_2,  // power or movement
    CELL_RATING_3,  // eye or control
    CELL_OVERALL,
    CELL_POTENTIAL,
    CELL_DL_TIME,
    CELL_INJURY_TIME,
    CELL_STATUS,
};

// One entry supplies the heading, the width and the kind of cell below it, so the three cannot get
// out of step when columns are moved.
struct COLUMN {
    CELL cell;
    const char* heading;
    const char* heading_style;
    int16_t width;  // negative: fixed pixels; positive: a share
};

// List kinds that share a set of columns share a form. The form also decides whether check boxes
// are possible, how the name is written and whether the lock, rehab and advice marks can appear.
enum FORM : uint8_t {
    FORM_FIXED,
    FORM_TEAM_COLUMN,
    FORM_DISABLED,
    FORM_WAIVERS,
    FORM_GENERAL,
};

// Kinds not named here, such as the prospects and the playoff-eligible list, take the general
// form. Code that treats those differently has to test the kind itself.
FORM form_of(int32_t kind)
{
    switch (kind) {
    case SMALL_LIST_FIXED_ACTIVE:
        return FORM_FIXED;
    case SMALL_LIST_40_MAN:
    case SMALL_LIST_TRADING_BLOCK:
    case SMALL_LIST_UNTOUCHABLE:
    case SMALL_LIST_NOT_INTERESTED:
        return FORM_TEAM_COLUMN;
    case SMALL_LIST_DISABLED:
        return FORM_DISABLED;
    case SMALL_LIST_WAIVERS:
    case SMALL_LIST_DESIGNATED:
        return FORM_WAIVERS;
    default:
        return FORM_GENERAL;
    }
}

// The order of the entries is the order on the screen. The disabled and waiver forms look the same
// in both modes; the other three swap their rating columns for one line of statistics.
std::vector<COLUMN> columns_of(FORM form, bool statistics)
{
    const char* t = STYLE_GRID_TITLE;
    const char* l = STYLE_GRID_TITLE_LEFT;
    const char* s = STYLE_GRID_TITLE_SMALL;
    switch (form) {
    case FORM_FIXED:
        // With widths -28, 1 and 2 the position takes 28 pixels, and the name and the statistics
        // divide what is left one to two.
        if (statistics)
            return {{CELL_POS, "Pos", t, -28}, {CELL_PLAYER, "Player", l, 1}, {CELL_STATS, "Stats", s, 2}};
        return {{CELL_POS, "Pos", s, -28},         {CELL_PLAYER, "Player", l, 9},    {CELL_RATING_1, "Con/Stu", s, 4},
                {CELL_RATING_2, "Pow/Mov", s, 4}, {CELL_RATING_3, "Eye/Con", s, 4}, {CELL_OVERALL, "Overall", s, 4}};
    case FORM_TEAM_COLUMN:
        if (statistics)
            return {{CELL_POS, "Pos", t, -32}, {CELL_PLAYER, "Player", l, 7}, {CELL_AGE, "Age", t, -32},
                    {CELL_TEAM, "Team", t, 4}, {CELL_STATS, "Stats", t, 5}};
        return {{CELL_POS, "Pos", t, -32},  {CELL_PLAYER, "Player", l, 9},       {CELL_AGE, "Age", t, -32},
                {CELL_TEAM, "Team", t, 6}, {CELL_OVERALL, "Overall", s, 3}, {CELL_POTENTIAL, "Potential", s, 3}};
    case FORM_DISABLED:
        return {{CELL_POS, "Pos", t, -32},
                {CELL_PLAYER, "Player", l, 3},
                {CELL_DL_TIME, "Time left on DL", t, 2},
                {CELL_INJURY_TIME, "Injured Time left", t, 2}};
    case FORM_WAIVERS:
        return {{CELL_POS, "Pos", t, -32}, {CELL_PLAYER, "Player", l, 1}, {CELL_STATUS, "Status", t, 3}};
    // The general form leaves the switch and is served by the returns below it, so the function
    // ends in a return for whatever value comes in.
    case FORM_GENERAL:
        break;
    }
    if (statistics)
        return {{CELL_POS, "Pos", t, -32}, {CELL_PLAYER, "Player", l, 1}, {CELL_AGE, "Age", s, -32},
                {CELL_STATS, "Stats", s, 2}};
    return {{CELL_POS, "Pos", s, -32},        {CELL_PLAYER, "Player", l, 5},    {CELL_AGE, "Age", s, -32},
            {CELL_RATING_1, "Con/Stu", s, 2}, {CELL_RATING_2, "Pow/Mov", s, 2}, {CELL_RATING_3, "Eye/Con", s, 2},
            {CELL_OVERALL, "Overall", s, 2},  {CELL_POTENTIAL, "Potential", s, 2}};
}

// The button's callback argument is a pointer, so the code travels as the pointer's value and must
// never be dereferenced. Going through intptr_t widens it to pointer size first.
void* link_kind(int32_t code) { return reinterpret_cast<void*>(intptr_t(code)); }

// A selection box inside an empty label of the check-box column, reporting
// to the panel's callback with the code.
void add_check_box_cell(WM_GRID* grid, int32_t row, const char* label_style, SMALL_PLAYER_LIST_PANEL* panel,
                        int32_t code, bool checked)
{
    // The label comes first because its size, known once it is in the grid, is what the box is
    // centred in. If the label or the box cannot be made, the cell simply stays without a box.
    WM_SCREEN_OBJECT* label = grid->add_text_cell(0, row, skin_style(label_style), "");
    if (!label)
        return;
    auto* box = new (std::nothrow) WM_CHECK_BOX(skin_style(STYLE_MASS_SELECT_CHECK_BOX), 0, 0, "",
                                                &SMALL_PLAYER_LIST_PANEL::handle_callback, panel, code);
    if (!box)
        return;
    box->set_checked(checked);
    // Half the spare room goes on each side: a label 24 wide and a box 16 wide give an offset of
    // 4. A box larger than its label would give a negative offset, which is raised to 0.
    box->move_to(int16_t(std::max(0, (label->get_width() - box->box->get_width()) / 2)),
                 int16_t(std::max(0, (label->get_height() - box->get_height()) / 2)));
    label->add_child(box, true);
}

// Null when there is no database or no world, so each caller tests the result before using it.
const HUMAN_MANAGER* current_manager()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world ? current_database->get_human_manager(world->settings.active_manager_id) : nullptr;
}

// The user locked the computer's moves of a player of his organisation who
// plays on one of its other teams.
bool locked_by(const PLAYER& player, const HUMAN_MANAGER* manager)
{
    // For a manager of team 12, a locked player of organization 12 on team 40 counts, but the same
    // player on team 12 itself does not. The manager is tested before his team is read, so null
    // gives false.
    return player.locked_to_minor_team && player.team_id != player.organization_id && manager &&
           player.organization_id == manager->team_id;
}

// Position, then a pitcher's role (none first), then the name.
bool roster_order(const PLAYER* a, const PLAYER* b)
{
    // Each key decides only when the two differ, which keeps the order consistent for the sort. By
    // the time roles are compared the positions are equal, so testing a alone for position 1
    // covers both players.
    if (a->position != b->position)
        return a->position < b->position;
    if (a->position == 1 && a->role != b->role)
        return a->role < b->role;
    return compare_persons_by_name(a, b, 0) < 0;
}

// "TOR (IL, AAA)": the team, its league and level.
std::string team_text(int32_t team_id)
{
    const TEAM* team = current_database ? current_database->get_team(team_id) : nullptr;
    // An unknown team id, or no database, gives an empty text and so a blank cell.
    if (!team)
        return "";
    // The league may be missing; the level text is then asked for with level 0.
    const LEAGUE* league = current_database->get_league(team->league_id);
    std::string text = DATABASE::get_team_abbreviation(team_id, current_database);
    text += " (";
    text += DATABASE::get_league_abbreviation(current_database, team->league_id);
    text += ", ";
    text += league_level_text(league ? league->league_level : 0, false);
    text += ")";
    return text;
}

// Only 1 takes the singular: 0 gives "0 Days left" and 3 gives "3 Days left".
std::string days_left_text(int32_t days)
{
    return days == 1 ? "1 Day left" : std::string(int_to_text(days)) + " Days left";
}

std::string status_text(const PLAYER& player, int32_t kind)
{
    // A designated player has a day counter of his own, so this returns before any of the waiver
    // fields are looked at.
    if (kind == SMALL_LIST_DESIGNATED)
        return days_left_text(player.days_on_dfa_left);
    // Both must be zero. With no days left but a claim by team 12, the text goes on below and
    // reads "0 Days left", followed by the claim.
    if (player.days_on_waivers_left == 0 && player.claimed_team_id == 0)
        return "CLEARED Waivers";
    // The parts are added in a fixed order, each on its own condition. Three days, a claim by TOR
    // and irrevocable waivers give "3 Days left, Claimed by TOR (irrevocable)".
    std::string text = days_left_text(player.days_on_waivers_left);
    if (player.will_be_pulled_back_if_claimed())
        text += ", pull back if claimed";
    if (player.claimed_team_id > 0) {
        text += ", Claimed by ";
        text += DATABASE::get_team_abbreviation(player.claimed_team_id, current_database);
    }
    if (player.irrevocable_waivers)
        text += " (irrevocable)";
    return text;
}

// The 60-day mark does not depend on the days: 12 days give "12 day(s) (60)", and none left while
// still on that list gives "None (60)".
std::string dl_time_text(const PLAYER& player)
{
    std::string text = player.injury_dl_left == 0 ? std::string("None")
                                                  : std::string(int_to_text(player.injury_dl_left)) + " day(s)";
    if (player.is_on_dl60)
        text += " (60)";
    return text;
}

std::string injury_time_text(const PLAYER& player)
{
    // Tested first, so a career-ending injury hides whatever number of days is still stored.
    if (player.injury_career_ending)
        return "Career Over";
    return player.injury_left > 0 ? duration_text(player.injury_left) : "None";
}

}  // namespace

// Waiver and disabled lists return early with a plain name; only the other forms add roster marks
// and shortlist capitals.
std::string small_list_name_text(const PLAYER& player, int32_t kind, int32_t panel_team_id)
{
    const FORM form = form_of(kind);
    if (form == FORM_WAIVERS)
        return player.get_full_name(false).c_str();
    if (form == FORM_DISABLED) {
        const TEAM* team = current_database ? current_database->get_team(player.team_id) : nullptr;
        // Only a player from another team needs his team and level after the name, as in "(TOR,
        // AAA)". He gets the short name to make room for it; a player of the panel's team, or of
        // no known team, keeps the full one.
        if (player.team_id == panel_team_id || !team)
            return player.get_full_name(false).c_str();
        const LEAGUE* league = current_database->get_league(team->league_id);
        std::string text = player.get_short_name(true).c_str();
        text += " (";
        text += DATABASE::get_team_abbreviation(player.team_id, current_database);
        text += ", ";
        text += league_level_text(league ? league->league_level : 0, false);
        text += ")";
        return text;
    }
    KELM_STRING text(player.get_full_name(false).c_str());
    KELM_STRING marks;
    player.get_roster_status_marks(&marks);
    if (marks.length() > 0) {
        text.append(" ");
        text.append(marks.c_str());
    }
    // This comes after the marks were appended, so they are raised to capitals together with the
    // name.
    const HUMAN_MANAGER* manager = current_manager();
    if (manager && manager->is_player_shortlisted(player.id))
        text.to_upper();
    return text.c_str();
}

// The first matching rule wins. On the playoff list only membership of the playoff roster counts,
// so suspensions and status codes do not colour a name there. Elsewhere a lineup mark on the fixed
// roster comes before a suspension, and a suspension before the status code.
const char* small_list_name_style(const PLAYER& player, int32_t kind, bool statistics, const TEAM* team)
{
    const FORM form = form_of(kind);
    if (form == FORM_GENERAL && kind == SMALL_LIST_PLAYOFF_ELIGIBLE) {
        if (team && team->is_on_playoff_roster(player.id))
            return statistics ? "TABLE_CELL_GREEN" : "TABLE_CELL_HIGHLIGHTED_HIGH_VALUE";
        return STYLE_TABLE_CELL_BUTTON;
    }
    if (form == FORM_FIXED && player.lineup_mark)
        return "TABLE_CELL_GREEN";
    if (player.suspended)
        return "TABLE_CELL_HIGHLIGHTED_VERY_HIGH_VALUE";
    switch (player.status_code) {
    case 6:
        return STYLE_TABLE_CELL_ORANGE;
    case 5:
        return STYLE_TABLE_CELL_RED;
    case 3:
    case 4:
        return STYLE_TABLE_CELL_YELLOW;
    default:
        return STYLE_TABLE_CELL_BUTTON;
    }
}

// Builds the whole grid from the panel's settings, players, background and team, which must be set
// before the call. The order matters: the widths are needed to create the grid, the row height is
// settled before cells are added, and cells are sized and placed from it.
void SMALL_PLAYER_LIST_PANEL::build_grid()
{
    const int32_t kind = settings->kind;
    const FORM form = form_of(kind);
    const bool statistics = settings->show_statistics != 0;
    const std::vector<COLUMN> columns = columns_of(form, statistics);
    // Every form but the fixed roster may lead with a column of selection
    // boxes; the other columns then stand one further right.
    const bool boxes = with_check_boxes && form != FORM_FIXED;
    // Headings and player cells both add this offset. The width list must start with the box
    // column under the same condition, or every width would belong to its neighbour.
    const int32_t first_column = boxes ? 1 : 0;
    std::vector<int16_t> widths;
    if (boxes)
        widths.push_back(SMALL_LIST_CHECK_BOX_WIDTH);
    for (const COLUMN& column : columns)
        widths.push_back(column.width);

    // The rows in their order; a disabled list leaves a blank row before the
    // first player of another team.
    std::vector<PLAYER*> sorted;
    // Empty slots are skipped. Only this vector of pointers is sorted; the panel's own list keeps
    // its order.
    for (int32_t i = 0; i < players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(players.get(i)))
            sorted.push_back(player);
    // No row index equals -1, so lists other than the disabled one get no gap. order_disabled_list
    // sorts the vector in place as well as returning the index.
    int32_t blank_before = -1;
    if (form == FORM_DISABLED)
        blank_before = order_disabled_list(&sorted, team->team_id);
    else if (kind == SMALL_LIST_PROSPECTS)
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const PLAYER* a, const PLAYER* b) { return a->prospect_rank < b->prospect_rank; });
    else
        std::stable_sort(sorted.begin(), sorted.end(), &roster_order);

    const int16_t w = background->get_width();
    const int16_t h = background->get_height();
    // At least 1, because the height is divided by it below.
    const int16_t line = std::max<int16_t>(gs_grid_row_height, 1);
    // The grid starts below a strip one line high. With a background 300 high and a line of 20 it
    // starts at 22, is 276 high and ends 2 pixels above the bottom edge.
    grid = new (std::nothrow)
        WM_GRID(4, int16_t(line + 2), int16_t(w - 4), int16_t(h - line - 4), 0, int16_t(widths.size()), widths.data(),
                skin_style(STYLE_GRID_DEFAULT_ROW_HIGHLIGHT), skin_style(STYLE_TABLE_SCROLLBAR), nullptr, nullptr);
    if (!grid)
        return;
    // With the same figures, (300 - 40 - 6) / 20 gives 12 rows. A very low panel still gets 1,
    // which keeps the next division from dividing by zero.
    grid->rows_per_page = int16_t(std::max(1, (h - 2 * line - 6) / line));
    // The rows are stretched to fill the page: if the style has no gaps or spacing, 276 pixels
    // over 12 rows make each 23 high instead of 20.
    grid->apply_row_height((grid->height + grid->style.y_spacing - grid->style.border_bottom_gap -
                            grid->style.border_top_gap) /
                           grid->rows_per_page);

    // The headings take row 0, which is why the players start at row 1.
    for (size_t c = 0; c < columns.size(); ++c)
        grid->add_text_cell(first_column + int32_t(c), 0, skin_style(columns[c].heading_style), columns[c].heading);
    if (boxes)
        add_check_box_cell(grid, 0, STYLE_GRID_TITLE, this, SMALL_LIST_SELECT_ALL_BOX, select_all);

    // The indexes are static so that what get_skin_image stores in them is still there at the next
    // build.
    static int32_t lock_index = -1, injured_index = -1;
    static int32_t up_index = -1, down_index = -1;
    IMAGE* lock_picture = get_skin_image("LOCK", &lock_index);
    IMAGE* injured_picture = get_skin_image("PLAYER_STATUS_INJURED", &injured_index);
    IMAGE* up_picture = get_skin_image("MINORS_UP", &up_index);
    IMAGE* down_picture = get_skin_image("MINORS_DOWN", &down_index);
    const HUMAN_MANAGER* manager = current_manager();
    // Arrows are meant only for affiliate lists of a team this manager can control. The manager is
    // tested before he is asked.
    const bool advice = kind >= SMALL_LIST_FIRST_AFFILIATE && kind <= SMALL_LIST_LAST_AFFILIATE && manager &&
                        manager->can_control_team(team->team_id);
    const int32_t actual_scale = get_rating_display_scales().actual;
    const WORLD* world = current_database ? current_database->world : nullptr;
    // Without a world the value is 2, which matches neither display tested below, so the grade
    // cells stay empty.
    const int32_t grade_display = world ? world->settings.overall_rating_display : 2;
    const int32_t grade_league = current_league_id;
    const LEAGUE* grade_league_record = current_database ? current_database->get_league(grade_league) : nullptr;
    // The potential is measured against the parent league where there is one. If current league
    // 101 has parent 100, the overall grade is taken for 101 and the potential for 100.
    const int32_t potential_league = grade_league_record && grade_league_record->parent_league_id > 0
                                         ? grade_league_record->parent_league_id
                                         : grade_league;

    int32_t row = 1;
    for (size_t i = 0; i < sorted.size(); ++i) {
        // The index and the row drift apart here. With blank_before 3, players 0 to 2 stand on
        // rows 1 to 3, row 4 stays blank and player 3 goes to row 5.
        if (int32_t(i) == blank_before)
            ++row;
        PLAYER& player = *sorted[i];
        // All boxes report to one callback, so the player's id is part of the code. The tick comes
        // from the database's shortlist, not from the select-all state.
        if (boxes)
            add_check_box_cell(grid, row, STYLE_GRID_ENTRY, this, SMALL_LIST_PLAYER_BOX + player.id,
                               current_database && current_database->is_shortlisted(&player));
        for (size_t c = 0; c < columns.size(); ++c) {
            const int32_t column = first_column + int32_t(c);
            switch (columns[c].cell) {
            case CELL_POS:
                grid->add_text_cell(column, row, skin_style(STYLE_GRID_ENTRY), player_position_text(player));
                break;
            case CELL_PLAYER: {
                const std::string text = small_list_name_text(player, kind, team->team_id);
                auto* button = new (std::nothrow) WM_BUTTON(
                    skin_style(small_list_name_style(player, kind, statistics, team)), 0, 0, -1, -1, text.c_str(),
                    nullptr, &APP_FRAMEWORK::global_handle_callback, link_kind(LINK_PLAYER), player.id,
                    WM_BUTTON_EVENT_CLICK);
                // This leaves only the switch, so the player's other cells are still filled.
                if (!button)
                    break;
                // The button has two routes to the same callback: LINK_PLAYER from the constructor
                // and LINK_PLAYER_MENU through these fields. Both carry the player's id.
                button->click_handler = &APP_FRAMEWORK::global_handle_callback;
                button->click_code = LINK_PLAYER_MENU;
                button->click_argument = player.id;
                make_roster_drag_source(button, player.id, drag_kind);
                button->button_flags = WM_BUTTON_LEFT_JUSTIFY;
                // The first of: the user's lock on a player of his own
                // organisation away on an affiliate, a rehab assignment, the
                // advice to move him.
                const bool locked = form == FORM_GENERAL && locked_by(player, manager);
                const bool on_rehab = form == FORM_GENERAL && player.rehab_days_left > 0;
                IMAGE* mark_picture = locked ? lock_picture : on_rehab ? injured_picture : nullptr;
                // The advice is asked for only when neither stronger mark applies, so a button
                // never shows both an arrow and a mark.
                if (form == FORM_GENERAL && advice && !locked && !on_rehab) {
                    const int32_t move = get_promotion_advice(&player);
                    IMAGE* arrow = move == PROMOTION_ADVICE_PROMOTE  ? up_picture
                                   : move == PROMOTION_ADVICE_DEMOTE ? down_picture
                                                                     : nullptr;
                    // A skin without the picture leaves a plain name button.
                    if (arrow && arrow->has_pixels()) {
                        button->set_image(arrow);
                        // The assignment replaces the earlier flags, so left justification has to
                        // be repeated here.
                        button->button_flags = WM_BUTTON_LEFT_JUSTIFY | WM_BUTTON_ICON_RIGHT;
                        button->right_gap = 20;
                    }
                }
                // A null result means the grid did not take the button, so it is still this
                // function's to delete. After success it must not be deleted here.
                if (grid->set_cell_object(column, row, button) == nullptr) {
                    delete button;
                    break;
                }
                if (mark_picture && mark_picture->has_pixels()) {
                    // The button was created with -1 for both sizes, so it is measured only now
                    // that it sits in its cell. At 150 by 20 the mark is 19 by 19 and starts at
                    // 129, near the right edge.
                    const int16_t bw = button->get_width(), bh = button->get_height();
                    auto* mark = new (std::nothrow)
                        WM_IMAGE(int16_t(bw - bh - 1), 0, int16_t(bh - 1), int16_t(bh - 1), nullptr, nullptr, 0, 0);
                    if (mark) {
                        mark->picture.copy_image(mark_picture);
                        button->add_child(mark, true);
                    }
                }
                break;
            }
            case CELL_AGE:
                grid->add_text_cell(column, row, skin_style(STYLE_GRID_ENTRY), int_to_text(player.age));
                break;
            case CELL_TEAM:
                grid->add_text_cell(column, row, skin_style(STYLE_GRID_ENTRY_SMALL), team_text(player.team_id).c_str());
                break;
            case CELL_STATS:
                // The line is longer than a narrow list's last column: it
                // ends in "..." there rather than being cut mid-figure.
                if (auto* line = dynamic_cast<WM_SCRIPT*>(
                        grid->add_text_cell(column, row, skin_style(STYLE_GRID_ENTRY_SMALL_RIGHT),
                                            small_list_stats_line(&player, form == FORM_TEAM_COLUMN).c_str())))
                    line->elide = true;
                break;
            case CELL_RATING_1:
            case CELL_RATING_2:
            case CELL_RATING_3: {
                // The third rating column gives 2, which selects control for a pitcher and eye for
                // anyone else.
                const int32_t which = columns[c].cell - CELL_RATING_1;
                int16_t rating = 0;
                if (player.position == 1) {
                    const auto& r = player.pitching_ratings_overall;
                    rating = which == 0 ? r.stuff : which == 1 ? r.movement : r.control;
                } else {
                    const auto& r = player.batting_ratings_overall;
                    rating = which == 0 ? int16_t(r.contact) : which == 1 ? r.power : int16_t(r.eye);
                }
                grid->add_text_cell(column, row, get_grid_entry_style_for_rating(rating_on_actual_scale(rating)),
                                    get_rating_on_scale_string(actual_scale, rating));
                break;
            }
            case CELL_OVERALL:
            case CELL_POTENTIAL: {
                const bool overall = columns[c].cell == CELL_OVERALL;
                // The two columns differ in both arguments: the league the player is measured in
                // and the flag that tells overall from potential.
                const int32_t grade =
                    overall ? player.get_rating_20_80(grade_league, true) : player.get_rating_20_80(potential_league, false);
                // Setting 1 shows the grade as a number and 0 as stars; with other values nothing
                // is put into the cell.
                if (grade_display == 1) {
                    grid->add_text_cell(column, row, get_rating_grid_style(int16_t(grade)), int_to_text(grade));
                } else if (grade_display == 0) {
                    auto* stars = new (std::nothrow)
                        STAR_PANEL(overall, skin_style(STYLE_GRID_ENTRY), false, rating_to_stars(grade));
                    // As with the name button, a panel the grid did not accept is deleted here.
                    if (stars && grid->set_cell_object(column, row, stars) == nullptr)
                        delete stars;
                }
                break;
            }
            case CELL_DL_TIME:
                grid->add_text_cell(column, row, skin_style(STYLE_GRID_ENTRY), dl_time_text(player).c_str());
                break;
            case CELL_INJURY_TIME:
                grid->add_text_cell(column, row, skin_style(STYLE_GRID_ENTRY), injury_time_text(player).c_str());
                break;
            case CELL_STATUS:
                grid->add_text_cell(column, row, skin_style(STYLE_GRID_ENTRY), status_text(player, kind).c_str());
                break;
            }
        }
        // Advances once per player, on top of the extra step for the blank row.
        ++row;
    }
}
