/*
 * Builds an editor for a league's sub leagues, divisions and clubs, and turns its events into
 * calls of the league configuration model. create_page draws the frame, and build_structure fills
 * it when the league may be edited now. Each widget carries a code and a value that together name
 * its target. handle_page checks the lock and the phase again, then stores a text, asks for
 * confirmation or passes the code to change. Removals take two events: the question, then its
 * confirmed code. After a successful change all pages are marked and this one is rebuilt, so
 * widgets never outlive the indexes they carry.
 */
#include "pages/league_config/league_configuration_page.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_configuration.h"
#include "model/league/league_names.h"
#include "model/league/league_settings_changes.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/league_config/league_config_menus.h"
#include "platform/data_device.h"
#include "platform/label_texts.h"
#include "platform/message_boxes.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

namespace {

// These help topics become the code of the Help button in the question boxes.
constexpr int32_t HELP_REMOVE_TEAM = 20000008;
constexpr int32_t HELP_DELETE_DIVISION = 20000006;
constexpr int32_t HELP_DELETE_SUB_LEAGUE = 20000007;
constexpr int32_t COLUMNS = 6;
// The weights add up to 100, as do those of the warning row. Its button has weight 18 like the
// last column here, so "Generate Schedule" lines up with the buttons below it.
constexpr int16_t COLUMN_WEIGHTS[COLUMNS] = {26, 22, 8, 10, 16, 18};
constexpr int16_t WARNING_WEIGHTS[2] = {82, 18};
constexpr const char* WARNING = "WARNING: After changing the structure you may have to rebuild the schedule!";

// A division's clubs by name, ties by id.
std::vector<TEAM*> division_teams(const DIVISION& division)
{
    // Works on a list of its own, so the division's stored order is untouched. An id without a
    // club is skipped.
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < division.team_ids.count; ++i)
        if (TEAM* team = current_database ? current_database->get_team(division.get_team_id(i)) : nullptr)
            teams.push_back(team);
    std::sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
        // strcmp compares bytes, so capitals sort before small letters. The id decides between
        // equal names, which keeps the rows in the same order at every rebuild.
        const int order = std::strcmp(a->name.c_str(), b->name.c_str());
        return order != 0 ? order < 0 : a->team_id < b->team_id;
    });
    return teams;
}

}  // namespace

// Takes any id without checking it; league() decides later whether it names a league that can be
// edited.
LEAGUE_CONFIGURATION_PAGE::LEAGUE_CONFIGURATION_PAGE(int32_t league_id)
    : PAGE_BASE(LEAGUE_CONFIGURATION_PAGE_ID), selected_league_id(league_id)
{
}

LEAGUE_CONFIGURATION_PAGE::~LEAGUE_CONFIGURATION_PAGE() = default;

// Writes the league id alone, which is what league_configuration_page_from_link reads back. The
// two must keep the same layout, or stored bookmarks stop opening their league.
bool LEAGUE_CONFIGURATION_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link || !write_long(link, selected_league_id))
        fatal_error_exit("LEAGUE_CONFIGURATION_PAGE::write_to_page_link - unable to write user id to page link");
    return true;
}

// Looks the league up at each call and keeps no pointer, so a league deleted while the page is
// open is noticed at the next event. Null stands for an id of 0 or less, no database, an unknown
// league or a deleted one.
LEAGUE* LEAGUE_CONFIGURATION_PAGE::league() const
{
    LEAGUE* found = current_database && selected_league_id > 0 ? current_database->get_league(selected_league_id)
                                                                : nullptr;
    return found && !found->deleted ? found : nullptr;
}

void LEAGUE_CONFIGURATION_PAGE::create_page()
{
    // Both pointers are cleared first because the page is built again on a refresh and several
    // paths below return early. A null frame marks a page that was not built, and a null grid one
    // without an editor.
    frame = nullptr;
    structure_grid = nullptr;
    if (league_pages_commissioner_locked())
        return;
    LEAGUE* edited = league();
    if (!edited) {
        error_msgbox("LEAGUE_CONFIGURATION_PAGE::create_page - invalid league ID");
        return;
    }
    const std::string caption = std::string(edited->name.c_str()) + " Configuration";
    frame = make_widget<PANEL_FRAME>(nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                                               .header_text = caption.c_str()});
    if (!frame)
        fatal_error_exit("LEAGUE_CONFIGURATION_PAGE::create_page - unable to create panel frame");
    add_to_area(frame, true);
    if (!set_title(caption.c_str(), "", caption.c_str())) {
        error_msgbox("LEAGUE_CONFIGURATION_PAGE::create_page - unable to set title");
        return;
    }
    if (WM_MENU* menu = make_select_league_menu(LEAGUE_CONFIG_CODE_SELECT_LEAGUE)) {
        frame->add_header_object(menu);
        // The frame owns the menu once it is in the header list. If it is not the last object
        // there, it was not taken, and it is deleted here because nobody else would do so.
        if (frame->header_objects.empty() || frame->header_objects.back() != menu)
            delete menu;
    }
    // Outside the phase that allows changes, the page still has its frame and the league menu, so
    // the user can go on to another league.
    if (league_structure_editable_now(*edited))
        build_structure(*edited);
}

// Fills the grid from top to bottom: the warning, the title, then each sub league with its
// divisions and their clubs, and the warning again. The lambdas write into the current row, which
// they take by reference, so a row is finished by the ++row after it.
void LEAGUE_CONFIGURATION_PAGE::build_structure(LEAGUE& edited)
{
    structure_grid = make_widget<WM_GRID>(
        frame, WM_GRID_LAYOUT{.rect = {0, 0, frame->get_content_width(), frame->get_content_height()},
                              .style = STYLE_GRID_DEFAULT_NO_LINES,
                              .columns = COLUMNS,
                              .column_weights = COLUMN_WEIGHTS,
                              .background = true});
    if (!structure_grid)
        return;
    WM_GRID* grid = structure_grid;
    int32_t row = 0;
    auto text = [&](int32_t column, const char* style, const std::string& value) {
        grid->add_text_cell(column, row, skin_style(style), value.c_str());
    };
    auto button = [&](int32_t column, const char* caption, int32_t code, int32_t value) {
        make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{column}, GRID_ROW{row},
                                    WM_BUTTON_LAYOUT{.style = STYLE_DIALOG_BUTTON,
                                                     .caption = caption,
                                                     .code = code,
                                                     .value = value});
    };
    auto field = [&](int32_t column, const char* value, int32_t length, int32_t code, int32_t id) {
        make_cell_widget<WM_TEXT_EDIT>(grid, GRID_COLUMN{column}, GRID_ROW{row},
                                       WM_TEXT_EDIT_LAYOUT{.text = value, .maximum_length = length, .code = code,
                                                           .value = id});
    };
    // The long texts take rows of their own columns, so they are never cut.
    auto warning_row = [&] {
        grid->set_columns(2, WARNING_WEIGHTS);
        text(0, STYLE_GRID_TITLE_LEFT, WARNING);
        button(1, "Generate Schedule", LEAGUE_CONFIG_CODE_GENERATE_SCHEDULE, 0);
        ++row;
        grid->set_columns(COLUMNS, COLUMN_WEIGHTS);
    };
    warning_row();
    // The title takes a row of one column; the six columns must be set again before the first sub
    // league row is written.
    grid->set_columns(1, nullptr);
    text(0, STYLE_GRID_TITLE_LEFT,
         std::string(edited.name.c_str()) + " Structure Configuration (Hit ENTER after editing names!)");
    ++row;
    grid->set_columns(COLUMNS, COLUMN_WEIGHTS);
    // Fetched once for the whole grid, since every club's "Move Team" menu offers the same
    // targets.
    const std::vector<LEAGUE*> targets = live_leagues();
    for (int32_t s = 0; s < edited.sub_leagues.count; ++s) {
        const SUB_LEAGUE* sub_league = edited.get_sub_league(s);
        if (!sub_league)
            continue;
        text(0, STYLE_GRID_TITLE_LEFT, sub_league->name.c_str());
        // With two sub leagues each of them can be deleted; a single one offers adding a second
        // instead, so the last sub league never gets a delete button.
        if (edited.sub_leagues.count >= 2)
            button(4, "Delete Subleague", LEAGUE_CONFIG_CODE_DELETE_SUB_LEAGUE, s);
        else
            button(4, "Add Subleague", LEAGUE_CONFIG_CODE_ADD_SUB_LEAGUE, 0);
        button(5, "Add Division", LEAGUE_CONFIG_CODE_ADD_DIVISION, s);
        ++row;
        for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
            const DIVISION* division = sub_league->get_division(d);
            if (!division)
                continue;
            // The value has room for the division index alone, so the sub league goes into the
            // code. Division 2 of the second sub league is sent as
            // LEAGUE_CONFIG_CODE_DIVISION_NAME_2 with value 2.
            field(0, division->name.c_str(), LEAGUE_CONFIG_NAME_LENGTH,
                  s == 0 ? LEAGUE_CONFIG_CODE_DIVISION_NAME_1 : LEAGUE_CONFIG_CODE_DIVISION_NAME_2, d);
            button(4, "Add Team", s == 0 ? LEAGUE_CONFIG_CODE_ADD_TEAM_1 : LEAGUE_CONFIG_CODE_ADD_TEAM_2, d);
            button(5, "Delete Division",
                   s == 0 ? LEAGUE_CONFIG_CODE_DELETE_DIVISION_1 : LEAGUE_CONFIG_CODE_DELETE_DIVISION_2, d);
            ++row;
            for (const TEAM* team : division_teams(*division)) {
                field(0, team->name.c_str(), LEAGUE_CONFIG_NAME_LENGTH, LEAGUE_CONFIG_CODE_TEAM_NAME, team->team_id);
                field(1, team->nickname.c_str(), LEAGUE_CONFIG_NAME_LENGTH, LEAGUE_CONFIG_CODE_TEAM_NICKNAME,
                      team->team_id);
                field(2, team->abbr.c_str(), LEAGUE_CONFIG_ABBREVIATION_LENGTH, LEAGUE_CONFIG_CODE_TEAM_ABBREVIATION,
                      team->team_id);
                text(3, STYLE_GRID_DEFAULT_NO_LINES, "ID " + std::to_string(team->team_id));
                button(4, "Remove Team", LEAGUE_CONFIG_CODE_REMOVE_TEAM, team->team_id);
                WM_MENU* move = make_cell_widget<WM_MENU>(grid, GRID_COLUMN{5}, GRID_ROW{row},
                                                          WM_MENU_LAYOUT{.caption = "Move Team"});
                // These two flags place the separators: one stands before the first entry of each
                // league except the first league that has entries. A league without divisions adds
                // nothing and leaves first_league as it is, so the menu cannot begin with a
                // separator.
                bool first_league = true;
                for (const LEAGUE* target : targets) {
                    bool first_entry = true;
                    for (int32_t ts = 0; move && ts < target->sub_leagues.count; ++ts) {
                        const SUB_LEAGUE* target_sub = target->get_sub_league(ts);
                        for (int32_t td = 0; target_sub && td < target_sub->divisions.count; ++td) {
                            const DIVISION* target_division = target_sub->get_division(td);
                            if (!target_division)
                                continue;
                            const std::string entry = std::string("to ") + target->abbr.c_str() + " - " +
                                                      target_sub->name.c_str() + " " + target_division->name.c_str();
                            // Code and value together hold the whole move: the club's id is added
                            // to the base code, and the target league, sub league and division are
                            // packed into the value. change takes the id back out by subtracting
                            // the base.
                            add_page_menu_item(move, LEAGUE_CONFIG_CODE_MOVE_TEAM + team->team_id,
                                          team_move_value({target->league_id, ts, td}), first_entry && !first_league,
                                          entry.c_str());
                            first_entry = false;
                        }
                    }
                    if (!first_entry)
                        first_league = false;
                }
                if (move)
                    move->position_popup();
                ++row;
            }
        }
    }
    warning_row();
}

int32_t LEAGUE_CONFIGURATION_PAGE::monitor()
{
    return monitor_with_help(LEAGUE_CONFIGURATION_PAGE_ID);
}

// The order of the checks matters. Dismissing comes first so that a box can be closed even on a
// locked page; choosing a league comes before the phase check so that it works when the structure
// cannot be edited. Everything after that check may change the league.
int32_t LEAGUE_CONFIGURATION_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    if (code == PAGE_CODE_DISMISS)
        return WM_RESULT_REMOVE_POPUP;
    // A page from a bookmark, or built before the phase or the lock
    // changed, changes nothing it may not.
    LEAGUE* edited = league();
    if (league_pages_commissioner_locked() || !edited)
        return WM_RESULT_NONE;
    if (code == LEAGUE_CONFIG_CODE_SELECT_LEAGUE) {
        // The new id is stored as it came; league() checks it when the refresh builds the page.
        selected_league_id = value;
        request_refresh();
        return WM_RESULT_NONE;
    }
    if (!league_structure_editable_now(*edited))
        return PAGE_BASE::handle_page(object, code, value);
    switch (code) {
    case LEAGUE_CONFIG_CODE_DIVISION_NAME_1:
    case LEAGUE_CONFIG_CODE_DIVISION_NAME_2:
    case LEAGUE_CONFIG_CODE_TEAM_NAME:
    case LEAGUE_CONFIG_CODE_TEAM_NICKNAME:
    case LEAGUE_CONFIG_CODE_TEAM_ABBREVIATION:
        return store_text(*edited, object, code, value);
    case LEAGUE_CONFIG_CODE_REMOVE_TEAM:
        // Nothing is removed yet. The value travels through the box and comes back with the
        // confirmed code once the user presses OK.
        confirm("ARE YOU SURE? This will remove the team from the league, free all players and unaffiliate all "
                "minor league teams of that team.",
                HELP_REMOVE_TEAM, LEAGUE_CONFIG_CODE_REMOVE_TEAM_CONFIRMED, value);
        return WM_RESULT_NONE;
    case LEAGUE_CONFIG_CODE_DELETE_DIVISION_1:
    case LEAGUE_CONFIG_CODE_DELETE_DIVISION_2:
        // Adding 5 turns each delete code into its confirmed one and keeps the sub league it
        // stands for, so these constants must stay 5 apart.
        confirm("ARE YOU SURE? This will remove the divisions, deleting its teams from the league.",
                HELP_DELETE_DIVISION, code + 5, value);
        return WM_RESULT_NONE;
    case LEAGUE_CONFIG_CODE_DELETE_SUB_LEAGUE:
        confirm("ARE YOU SURE? This will remove the subleague and  its divisions, deleting its teams from the "
                "league.",
                HELP_DELETE_SUB_LEAGUE, LEAGUE_CONFIG_CODE_DELETE_SUB_LEAGUE_CONFIRMED, value);
        return WM_RESULT_NONE;
    case LEAGUE_CONFIG_CODE_GENERATE_SCHEDULE:
        // Runs at once, without a question. The pages are marked for an update whether or not it
        // succeeded.
        if (configure_rebuild_schedule(edited))
            show_message_box_with_help(0, area_index, "Information", "Schedule generated!");
        else
            show_message_box_with_help(0, area_index, "Error", "Could not generate schedule!");
        mark_all_pages_for_update();
        return WM_RESULT_NONE;
    default:
        break;
    }
    // Results of 0 or more are final, while -1 passes the event on to the base class.
    const int32_t result = change(*edited, code, value);
    return result >= 0 ? result : PAGE_BASE::handle_page(object, code, value);
}

// The structure changes; -1 for a code that is none of them. A confirmed
// one takes its box away.
int32_t LEAGUE_CONFIGURATION_PAGE::change(LEAGUE& edited, int32_t code, int32_t value)
{
    bool done = false;
    int32_t result = WM_RESULT_NONE;
    switch (code) {
    case LEAGUE_CONFIG_CODE_ADD_DIVISION:
        done = configure_add_division(&edited, value);
        break;
    case LEAGUE_CONFIG_CODE_ADD_SUB_LEAGUE:
        done = configure_add_sub_league(&edited);
        break;
    case LEAGUE_CONFIG_CODE_ADD_TEAM_1:
    case LEAGUE_CONFIG_CODE_ADD_TEAM_2:
        // The two codes follow each other, so the difference is the sub league's index, 0 or 1;
        // the value is the division. Deleting a division below works in the same way.
        done = configure_add_team(&edited, code - LEAGUE_CONFIG_CODE_ADD_TEAM_1, value) != nullptr;
        break;
    case LEAGUE_CONFIG_CODE_REMOVE_TEAM_CONFIRMED:
        done = configure_remove_team(&edited, value);
        // Set whatever the model answered, so the question box closes even when the club could not
        // be removed.
        result = WM_RESULT_REMOVE_POPUP;
        break;
    case LEAGUE_CONFIG_CODE_DELETE_DIVISION_1_CONFIRMED:
    case LEAGUE_CONFIG_CODE_DELETE_DIVISION_2_CONFIRMED:
        done = configure_delete_division(&edited, code - LEAGUE_CONFIG_CODE_DELETE_DIVISION_1_CONFIRMED, value);
        result = WM_RESULT_REMOVE_POPUP;
        break;
    case LEAGUE_CONFIG_CODE_DELETE_SUB_LEAGUE_CONFIRMED:
        done = configure_delete_sub_league(&edited, value);
        result = WM_RESULT_REMOVE_POPUP;
        break;
    default:
        // Move codes are the base plus a club id, so they lie above LEAGUE_CONFIG_CODE_MOVE_TEAM:
        // base + 17 moves club 17. A new code of another kind must stay at or below the base, or
        // it would be taken for a move.
        if (code <= LEAGUE_CONFIG_CODE_MOVE_TEAM)
            return -1;
        done = configure_move_team(&edited, code - LEAGUE_CONFIG_CODE_MOVE_TEAM, value);
        break;
    }
    // A refused change leaves the structure as it was, so no page needs to be built again.
    if (done)
        structure_changed();
    return result;
}

// Names are the user's once Enter is pressed; the view stays as it is.
int32_t LEAGUE_CONFIGURATION_PAGE::store_text(LEAGUE& edited, WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object);
    if (!edit)
        return WM_RESULT_NONE;
    std::string text = edit->get_text();
    if (code == LEAGUE_CONFIG_CODE_DIVISION_NAME_1 || code == LEAGUE_CONFIG_CODE_DIVISION_NAME_2) {
        rename_division(&edited, code - LEAGUE_CONFIG_CODE_DIVISION_NAME_1, value, text.c_str());
        return WM_RESULT_NONE;
    }
    TEAM* team = current_database ? current_database->get_team(value) : nullptr;
    // The field may be older than the club's last change, so a club that was deleted or now plays
    // in another league is left alone.
    if (!team || team->deleted || team->league_id != edited.league_id)
        return WM_RESULT_NONE;
    if (code == LEAGUE_CONFIG_CODE_TEAM_NAME) {
        // The cut counts bytes and leaves a shorter text whole. It repeats the field's own limit,
        // so the stored length does not depend on the widget.
        rename_team(current_database, team, text.substr(0, LEAGUE_CONFIG_NAME_LENGTH).c_str());
    } else if (code == LEAGUE_CONFIG_CODE_TEAM_NICKNAME) {
        set_team_text(team, TEAM_TEXT_NICKNAME, text.substr(0, LEAGUE_CONFIG_NAME_LENGTH).c_str());
    } else {
        set_team_text(team, TEAM_TEXT_ABBREVIATION, text.substr(0, LEAGUE_CONFIG_ABBREVIATION_LENGTH).c_str());
    }
    mark_all_pages_for_update();
    return WM_RESULT_NONE;
}

// Puts the question up and returns at once; the answer arrives later as an event of its own. OK
// sends the followup code with the value, and Cancel sends PAGE_CODE_DISMISS, which handle_page
// answers by removing the box. If no box can be made, nothing is asked and nothing changes.
void LEAGUE_CONFIGURATION_PAGE::confirm(const char* text, int32_t help_topic, int32_t followup, int32_t value)
{
    const DIALOG_BUTTON_LAYOUT help{"Help", help_topic, 0, DIALOG_BUTTON_HELP_KIND};
    const DIALOG_BUTTON_LAYOUT ok{"OK", followup, value, DIALOG_BUTTON_POSITIVE};
    const DIALOG_BUTTON_LAYOUT cancel{"Cancel", PAGE_CODE_DISMISS, 0, DIALOG_BUTTON_NEGATIVE};
    auto* box = new (std::nothrow) MESSAGE_BOX("Question", text, help, ok, cancel, &page_event_callback);
    if (!box) {
        error_msgbox("LEAGUE_CONFIGURATION_PAGE::handle_page - unable to create message box");
        return;
    }
    add_screen_object(false, box);
    box->show(true);
}

// This page and every other one show the new structure.
void LEAGUE_CONFIGURATION_PAGE::structure_changed()
{
    mark_all_pages_for_update();
    request_refresh();
}

// An unreadable link is reported, but a page is still made with id -1. league() finds nothing for
// it, so create_page then reports the invalid league and builds no frame.
PAGE_BASE* league_configuration_page_from_link(PAGE_LINK* link)
{
    int32_t league_id = -1;
    if (!link || !read_long(link, &league_id))
        error_msgbox("LEAGUE_CONFIGURATION_PAGE::LEAGUE_CONFIGURATION_PAGE - unable to read user id from page link");
    return new (std::nothrow) LEAGUE_CONFIGURATION_PAGE(league_id);
}

// The first argument is the league id. Without arguments the page opens on current_league_id,
// which league() checks like any other id.
PAGE_BASE* league_configuration_page_from_arguments(const int32_t* arguments, int32_t count)
{
    return new (std::nothrow) LEAGUE_CONFIGURATION_PAGE(arguments && count > 0 ? arguments[0] : current_league_id);
}

// Registers both ways to make the page: from a stored link and from arguments. It has to run
// before either is used with this page id.
void register_league_configuration_page()
{
    register_page_class(LEAGUE_CONFIGURATION_PAGE_ID, &league_configuration_page_from_link);
    register_page_constructor(LEAGUE_CONFIGURATION_PAGE_ID, &league_configuration_page_from_arguments);
}
