// The rows of a coach list: the page's coaches filtered by the occupation
// and the table's filter, sorted by the view's first sort column, the cells
// of the rows the table asks for, the state line and the count.

#include <new>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/personnel_rating_text.h"
#include "model/player/rating_scale.h"
#include "model/staff/coach.h"
#include "model/staff/coach_comparators.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/label_texts.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "ui/app/app_framework.h"
#include "ui/app/link_dispatcher.h"
#include "ui/menus/drop_pages.h"
#include "ui/panels/coach_list_panel.h"
#include "ui/panels/player_list_cells.h"
#include "ui/skin_names.h"
#include "ui/tables/table.h"
#include "ui/tables/table_cell_styles.h"
#include "ui/tables/table_filter.h"
#include "ui/tables/table_filter_evaluate.h"
#include "ui/tables/table_skin_lookups.h"
#include "ui/wm/button.h"
#include "ui/wm/script.h"

namespace {

// Null without a current database, so callers check it before they ask for a date or a nation.
WORLD* game_world() { return current_database ? current_database->world : nullptr; }

const HUMAN_MANAGER* active_manager() { return current_database ? current_database->active_human_manager : nullptr; }

// A team id of 0 or less means no team. The check on the database also covers league_of_team,
// which uses the global without a test of its own.
const TEAM* team_of(const COACH& coach)
{
    return current_database && coach.team_id > 0 ? current_database->get_team(coach.team_id) : nullptr;
}

// Takes a team from team_of: a team that is not null proves that there is a current database.
const LEAGUE* league_of_team(const TEAM* team)
{
    return team && team->league_id > 0 ? current_database->get_league(team->league_id) : nullptr;
}

// The raw rating behind a rating column; false for any other id.
bool raw_rating(const COACH& c, int16_t id, int16_t* raw)
{
    const int16_t* values = nullptr;
    int32_t index = 0;
    // The order in these three arrays is the order of the column ids. For example 1303 gives index
    // 2 in coaching, teach_fielding. Moving an entry would show one rating under another's
    // heading.
    const int16_t scouting[4] = {c.scout_major, c.scout_minor, c.scout_international, c.scout_amateur};
    const int16_t coaching[6] = {c.teach_hitting,   c.teach_pitching, c.teach_fielding,
                                 c.handle_veterans, c.handle_rookies, c.handle_players};
    const int16_t training[5] = {c.heal_legs, c.heal_arms, c.heal_back, c.heal_other, c.heal_rest};
    if (id >= 1201 && id <= 1204) {
        values = scouting;
        index = id - 1201;
    } else if (id >= 1301 && id <= 1306) {
        values = coaching;
        index = id - 1301;
    } else if (id >= 1401 && id <= 1405) {
        values = training;
        index = id - 1401;
    } else {
        // The caller's value stays untouched here. 1205 ends up here too, as it is a preference
        // shown as text and not a rating.
        return false;
    }
    *raw = values[index];
    return true;
}

// Used for both the colour of a rating cell and the number a filter compares, so the two agree.
int32_t on_staff_scale(int16_t raw) { return get_rating_on_scale(raw, get_rating_display_scales().staff); }

// Stores the value and names its kind in one step, so each case of the reader is a single return.
int32_t number_field(double* number, double value)
{
    *number = value;
    return TABLE_FIELD_NUMBER;
}

int32_t text_field(const char** text, const char* value)
{
    *text = value ? value : "";
    return TABLE_FIELD_TEXT;
}

// One pair serves plain columns and a second one the sorted column; icon is for cells that carry a
// flag.
struct CELL_STYLES {
    const WM_STYLE_SET* label;
    const WM_STYLE_SET* icon;
};

// A coach link: a click opens his page, a right click his action menu, and
// he can be dragged onto staff areas.
WM_SCREEN_OBJECT* coach_link(const WM_STYLE_SET* style, const COACH& coach, const char* caption, bool upper)
{
    // Upper-casing works on this copy, so the coach's stored name is not changed. A null caption
    // becomes an empty text.
    KELM_STRING text(caption ? caption : "");
    if (upper)
        text.to_upper();
    auto* button = static_cast<WM_BUTTON*>(make_link_cell(style, text.c_str(), LINK_COACH, coach.id));
    if (button == nullptr)
        return nullptr;
    button->click_handler = &APP_FRAMEWORK::global_handle_callback;
    button->click_code = LINK_COACH_MENU;
    button->click_argument = coach.id;
    make_roster_drag_source(button, coach.id, 0);
    return button;
}

// The text is made from the raw rating, the colour from its place on the staff scale.
WM_SCREEN_OBJECT* rating_cell(int16_t raw, bool sorted)
{
    const WM_STYLE_SET* style = get_rating_cell_style(int16_t(on_staff_scale(raw)), sorted, true);
    return make_text_cell(style, personnel_rating_text(raw), false);
}

WM_SCREEN_OBJECT* nation_cell(const COACH& coach, const CELL_STYLES& styles)
{
    WORLD* world = game_world();
    // No nation, or no world to look it up in, gives an empty plain cell without link or flag.
    if (coach.nation_id <= 0 || world == nullptr)
        return make_text_cell(styles.label, "", false);
    auto* button = static_cast<WM_BUTTON*>(make_link_cell(
        styles.icon, world->get_nation_abbreviation(coach.nation_id).c_str(), LINK_NATION, coach.nation_id));
    show_cell_flag(button, world->get_nation_flag(coach.nation_id));
    return button;
}

// Ids 1012-1017: the club, league and level of the coach's team; "-"
// without a team.
WM_SCREEN_OBJECT* team_cell(const COACH& coach, int16_t id, const CELL_STYLES& styles)
{
    const TEAM* team = team_of(coach);
    // Answers for all six columns at once, so the cases below can rely on a team.
    if (team == nullptr)
        return make_text_cell(styles.label, "-", false);
    const LEAGUE* league = league_of_team(team);
    switch (id) {
    case 1012:
        return make_link_cell(styles.label, DATABASE::get_team_name(team->team_id, current_database, false), LINK_TEAM,
                              team->team_id);
    case 1013:
        return make_link_cell(styles.label, DATABASE::get_team_abbreviation(team->team_id, current_database), LINK_TEAM,
                              team->team_id);
    case 1014: return make_text_cell(styles.label, DATABASE::get_league_name(current_database, team->league_id), false);
    case 1015:
        return make_text_cell(styles.label, DATABASE::get_league_abbreviation(current_database, team->league_id), false);
    default:
        // Serves 1016 and 1017, which differ in the form of the level text. A team without a
        // league is shown with level 0.
        return make_text_cell(styles.label, league_level_text(league ? league->league_level : 0, id == 1016), false);
    }
}

// The cell of the column id; null with *known false for an id without a
// rule.
WM_SCREEN_OBJECT* coach_cell(const COACH& c, int16_t id, const CELL_STYLES& styles, bool sorted, bool* known)
{
    *known = true;
    // Fetched for each cell, so a change of the shortlist shows at the next build of the rows.
    // Without an active manager no name is in upper case.
    const HUMAN_MANAGER* manager = active_manager();
    const bool upper = manager && manager->is_coach_shortlisted(c.id);
    const WM_STYLE_SET* label = styles.label;
    int16_t raw = 0;
    // Ratings are settled first, which leaves the switch with the columns that need a rule of
    // their own.
    if (raw_rating(c, id, &raw))
        return rating_cell(raw, sorted);
    switch (id) {
    // The role columns pass false instead of upper: the shortlist marks the names and not the
    // role.
    case 1001: return coach_link(label, c, coach_role_text(c.position, true), false);
    case 1002: return coach_link(label, c, coach_role_text(c.position, false), false);
    case 1003: return coach_link(label, c, c.get_short_name(true).c_str(), upper);
    case 1004: return coach_link(label, c, c.get_full_name(false).c_str(), upper);
    case 1005: return coach_link(label, c, c.get_nick_name().c_str(), upper);
    case 1006: return coach_link(label, c, c.get_last_name().c_str(), upper);
    case 1007: return coach_link(label, c, c.get_first_name().c_str(), upper);
    case 1008: return make_text_cell(label, get_date_text(c.date_of_birth, 2), false);
    // Counted from the birth date to the world's day, so it is right even when the stored age lags
    // behind. The filter on the same column compares the stored age.
    case 1009: {
        const WORLD* world = game_world();
        return make_text_cell(label, int_to_text(world ? c.date_of_birth.years_between(world->current_date) : 0),
                              false);
    }
    case 1010: return make_text_cell(label, c.get_birth_place_text(true), false);
    case 1011: return nation_cell(c, styles);
    case 1012: case 1013: case 1014: case 1015: case 1016: case 1017: return team_cell(c, id, styles);
    case 1101: {
        KELM_STRING text(int_to_text(c.experience));
        text.append(" Yrs.");
        return make_text_cell(label, text.c_str(), false);
    }
    case 1205: return make_text_cell(label, scouting_preference_text(uint8_t(c.scout_amateur_preference)), false);
    // The flag tells this case apart from a known column whose cell could not be made, which is
    // null as well but merely leaves its slot empty.
    default: *known = false; return nullptr;
    }
}

}  // namespace

// Called by the filter for one coach and one condition. The answer names the kind of the field,
// and the matching output is written; the last three kinds write nothing. Ids that can be shown
// but have no case, such as 1002 or 1013, answer unknown.
int32_t read_coach_list_field(const void* record, int16_t id, uint8_t operator_code, const char** text,
                              double* number, void*)
{
    const COACH& c = *static_cast<const COACH*>(record);
    int16_t raw = 0;
    // Conditions on ratings compare the value on the staff scale, not the raw one.
    if (raw_rating(c, id, &raw))
        return number_field(number, on_staff_scale(raw));
    switch (id) {
    case 1001: return number_field(number, c.position);
    case 1009: return number_field(number, c.age);
    case 1011: {
        // Is and Is Not compare the nation's id, the other operators its name. So the same column
        // is a number or a text depending on the operator.
        if (operator_code == TABLE_OPERATOR_IS || operator_code == TABLE_OPERATOR_IS_NOT)
            return number_field(number, c.nation_id);
        WORLD* world = game_world();
        return text_field(text, world ? world->get_nation_name(c.nation_id).c_str() : "");
    }
    case 1101: return number_field(number, c.experience);
    case 1004: return text_field(text, c.get_full_name(false).c_str());
    case 1005: return text_field(text, c.get_nick_name().c_str());
    case 1006: return text_field(text, c.get_last_name().c_str());
    case 1007: return text_field(text, c.get_first_name().c_str());
    case 1010: return text_field(text, c.get_birth_place_text(true));
    case 1012: {
        const TEAM* team = team_of(c);
        // Absent makes the condition fail whatever the operator: "team is not X" does not keep a
        // coach without a team.
        if (team == nullptr)
            return TABLE_FIELD_ABSENT;
        return text_field(text, DATABASE::get_team_name(team->team_id, current_database, false));
    }
    case 1014: {
        // This is the league id of the coach himself, while the League cell goes through his team.
        // A coach with a team but no league id shows a league and still fails this condition.
        const LEAGUE* league = current_database && c.league_id > 0 ? current_database->get_league(c.league_id) : nullptr;
        if (league == nullptr)
            return TABLE_FIELD_ABSENT;
        return text_field(text, league->name.c_str());
    }
    // The birth date is a known column that is neither number nor text, so it gets a message of
    // its own.
    case 1008: return TABLE_FIELD_NO_KIND;
    default: return TABLE_FIELD_UNKNOWN;
    }
}

// Fills shown_list from scratch with pointers to the coaches of the source list, in the source's
// order. Sorting is a separate step that must follow.
void COACH_LIST_PANEL::filter_coaches(const TABLE_FILTER& filter)
{
    shown_list.remove_all();
    if (source_list == nullptr)
        return;
    // Makes room for the largest possible result at once, so adding need not enlarge the list on
    // the way.
    if (shown_list.capacity < source_list->count)
        shown_list.set_initial_size(source_list->count);
    // A filter whose conditions are all switched off lets everybody through, just like an empty
    // one.
    const bool with_conditions = filter.count_enabled() > 0;

    // Lives for one call and is handed to each report, so a bad condition met by 30 coaches shows
    // one box, and the next build may show it again.
    TABLE_FILTER_ERRORS errors("COACH_LIST_PANEL::filter_coaches");
    TABLE_FIELD_READER reader;
    reader.read = &read_coach_list_field;
    reader.user = &errors;
    reader.unknown_field = "COACH_LIST_PANEL::filter_coaches - unknown condition.get_id() ";
    reader.unknown_field_has_no_kind = false;
    reader.no_kind = "COACH_LIST_PANEL::filter_coaches - is_string/is_numeric flags not set";
    reader.wrong_number_operator = "COACH_LIST_PANEL::filter_coaches - unknown condition.get_type() for is_numeric";
    reader.wrong_text_operator = "COACH_LIST_PANEL::filter_coaches - unknown condition.get_type() for is_string";
    reader.report = &report_table_filter_error_once;

    for (int32_t i = 0; i < source_list->count; ++i) {
        auto* coach = static_cast<COACH*>(source_list->get(i));
        // The occupation comes before the conditions, so a bad condition is not even read for a
        // coach whose role is not wanted.
        if (coach == nullptr || !coach_passes_occupation(*coach, preferred_occupation))
            continue;
        if (with_conditions && !table_filter_passes(filter, coach, reader))
            continue;
        shown_list.add(coach);
    }
}

// Reorders what the last filtering left; the source list keeps its order.
void COACH_LIST_PANEL::sort_coaches(int32_t column_id, uint8_t direction)
{
    sort_coaches_by_column(&shown_list, direction, column_id);
}

// A fresh start reads "Default View - No Filter - Preferred Occupation: All Coaches".
void COACH_LIST_PANEL::compose_state_line(const TABLE_VIEW& view, const TABLE_FILTER& filter,
                                          KELM_STRING* line) const
{
    line->set(view.name.is_empty() ? "Default" : view.name.c_str());
    line->append(" View");
    // Without a table there is nothing to compare with, so the view counts as saved.
    if (table && !table->is_view_saved())
        line->append(" (not saved)");
    line->append(" - ");
    // Asks for the number of conditions, not of enabled ones, which is what filter_coaches goes
    // by.
    if (filter.condition_count() == 0) {
        line->append("No Filter");
    } else {
        line->append(filter.name.is_empty() ? "Custom Filter" : filter.name.c_str());
        if (table && !table->is_filter_saved())
            line->append(" (not saved)");
    }
    line->append(" - Preferred Occupation: ");
    line->append(coach_role_text(preferred_occupation, true));
}

void COACH_LIST_PANEL::compose_count_text(int32_t count, KELM_STRING* text)
{
    if (count == 0) {
        text->set("No Persons found");
    } else if (count == 1) {
        text->set("1 Person found");
    } else {
        // Emptied first because append_int adds to whatever the text holds: 3 gives "3 Persons
        // found".
        text->set("");
        text->append_int(count);
        text->append(" Persons found");
    }
}

// Filters, tells the table its number of rows, sorts, builds the cells of the rows asked for and
// writes the two lines at the end. Rows are places in the sorted list, so no cell may be built
// before the sort.
void COACH_LIST_PANEL::create_coach_list(TABLE* for_table, int32_t first, int32_t last)
{
    // Kept in the panel because compose_state_line asks the member whether view and filter are
    // saved.
    table = for_table;
    if (table == nullptr) {
        error_msgbox("COACH_LIST_PANEL::create_coach_list - invalid table");
        return;
    }
    // Must come before the copy below, so that the copy and the state line see the table's filter
    // after the clean-up.
    table->drop_empty_filter();
    TABLE_FILTER filter;
    filter.copy_from(table->current_filter);
    filter_coaches(filter);
    const int32_t count = shown_list.count;
    // Cuts the range to the filtered list: rows 0 to 49 with 3 coaches become 0 to 2, and with
    // none last is -1 and the loop does not run.
    if (last >= count)
        last = count - 1;
    table->set_row_count(count, first, last);
    // Checked this late so that the shown list and the table's row count are up to date even
    // without a frame.
    if (frame == nullptr) {
        error_msgbox("COACH_LIST_PANEL::create_coach_list - invalid panel frame");
        return;
    }

    TABLE_VIEW view;
    view.copy_from(table->current_view);
    const TABLE_VIEW_COLUMN* sort_column = view.get_sort_column(0);
    // A view without a sort column gives id 0, which matches no column cell_style-wise, so none is
    // highlighted.
    const int32_t sort_id = sort_column ? sort_column->id : 0;
    sort_coaches(sort_id, sort_column ? sort_column->direction : 0);

    WM_LYT_APP_INFO* skin = &wm_skin;
    // Indexed by whether the column is the sorted one: false picks the first pair, true the
    // highlighted second.
    const CELL_STYLES styles[2] = {
        {table_style_of(skin, STYLE_TABLE_CELL), table_style_of(skin, STYLE_TABLE_CELL_WITH_ICON)},
        {table_style_of(skin, STYLE_TABLE_CELL_HIGHLIGHTED), table_style_of(skin, STYLE_TABLE_CELL_WITH_ICON_HIGHLIGHTED)},
    };
    const int32_t shown = view.shown_count();
    // A negative first ends the loop at once, so no row is built but both lines are still written.
    for (int32_t r = first; r <= last && r >= 0; ++r) {
        const auto* coach = static_cast<const COACH*>(shown_list.get(r));
        if (coach == nullptr)
            return;
        for (int32_t n = 0; n < shown; ++n) {
            const TABLE_VIEW_COLUMN* column = view.get_shown_column(n);
            if (column == nullptr)
                continue;
            const bool sorted = column->id == sort_id;
            bool known = true;
            WM_SCREEN_OBJECT* cell = coach_cell(*coach, column->id, styles[sorted], sorted, &known);
            if (!known) {
                // Ends the whole build: cells already placed stay, while the header, the footer
                // and the scroll position are left as they were.
                error_msgbox("COACH_LIST_PANEL::create_coach_list - invalid column id");
                return;
            }
            if (cell == nullptr)
                continue;
            // Read before the table takes the cell: it may delete one it
            // cannot place.
            auto* label = r == first ? dynamic_cast<WM_SCRIPT*>(cell) : nullptr;
            // The first row built settles how the heading is aligned. Link cells are buttons and
            // give no label here, so their headings are not touched.
            if (label)
                align_heading_to_cell(*column, label->label_flags);
            table->set_cell(r, n, cell);
        }
    }

    KELM_STRING line, count_text;
    compose_state_line(view, filter, &line);
    compose_count_text(count, &count_text);
    if (table->flags & TABLE_HEADER_LINE)
        table->set_header_text(line.c_str());
    if (table->flags & TABLE_FOOTER_LINE)
        table->set_footer_text(count_text.c_str());
    // Comes after the rows and both lines, once the table has its new content.
    table->restore_scroll_position();
}
