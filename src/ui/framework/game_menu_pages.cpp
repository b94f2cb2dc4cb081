/*
 * Draws a panel frame with fixed texts for each page and, on the status page, fills it with a
 * table of the open game's human managers. Pages built from a link take their user id from it, and
 * write_to_page_link puts it back in the same form. Clicking Resign reaches handle_page, which
 * asks first; the confirmed code then leads to resign_human_manager. That function changes the
 * teams and the manager in the open database, and create_page reads the rows from there afresh at
 * each build.
 */
#include "ui/framework/game_menu_pages.h"

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/player/rating_scale.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_actions.h"
#include "model/world/world.h"
#include "platform/clamp16.h"
#include "platform/image.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/grid_background.h"
#include "ui/panels/rating_grid_styles.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"

namespace {

// Carries an event code in the pointer-sized user data of a button. Widening through intptr_t
// keeps the sign; the result is a number in disguise and must not be dereferenced.
void* as_user_data(int32_t value)
{
    return reinterpret_cast<void*>(intptr_t(value));
}

// Pages hold a reference to their LOOK rather than a copy, so these objects need static storage to
// outlive them.
const GAME_MENU_FRAME_PAGE::LOOK credits_look{"GAME_CREDITS_PAGE", " Credits", "Game Credits", "Credits"};
const GAME_MENU_FRAME_PAGE::LOOK community_look{"GAME_COMMUNITY_PAGE", " Community", "Game Community", "Community"};
const GAME_MENU_FRAME_PAGE::LOOK help_look{"GAME_HELP_PAGE", "Help", "Help", "Help"};
const GAME_MENU_FRAME_PAGE::LOOK status_look{"GAME_GENERAL_MANAGER_STATUS_PAGE",
                                             "Human General Managers in this Baseball World", "Human Managers",
                                             "Human Managers Status"};

}  // namespace

// ---- The framed pages ----------------------------------------------------------

GAME_MENU_FRAME_PAGE::GAME_MENU_FRAME_PAGE(int32_t page_id, const LOOK& look) : PAGE_BASE(page_id), look(look) {}

GAME_MENU_FRAME_PAGE::GAME_MENU_FRAME_PAGE(int32_t page_id, const LOOK& look, PAGE_LINK* link)
    : PAGE_BASE(page_id), look(look)
{
    // A null link counts as a failed read. The reset makes -1 certain, whatever the read left in
    // user_id.
    if (!link || !read_long(link, &user_id)) {
        user_id = -1;
        report(look.class_name, "unable to read user id from page link", false);
    }
}

// The fatal branch must not return: add_frame uses the frame and write_to_page_link reports
// success straight after it.
void GAME_MENU_FRAME_PAGE::report(const char* where, const char* what, bool fatal) const
{
    const std::string text = std::string(look.class_name) + "::" + where + " - " + what;
    if (fatal)
        fatal_error_exit(text.c_str());
    error_msgbox(text.c_str());
}

bool GAME_MENU_FRAME_PAGE::write_to_page_link(PAGE_LINK* link)
{
    // A page without a user id writes -1, so its link still holds the one number that the link
    // constructor reads back.
    if (!link || !write_long(link, user_id))
        report("write_to_page_link", "unable to write user id to page link", true);
    return true;
}

PANEL_FRAME* GAME_MENU_FRAME_PAGE::add_frame()
{
    // The last two coordinates are inclusive: an area 1024 wide gives a right edge of 1023. The
    // nothrow form yields null on failure, which is what the check below needs to report it.
    frame = new (std::nothrow)
        PANEL_FRAME(&wm_skin, 0, 0, clamp16(get_area_width() - 1), clamp16(get_area_height() - 1), look.header,
                    nullptr, 0, 0, 0, nullptr, nullptr, nullptr);
    if (!frame)
        report("create_page", "unable to create panel frame", true);
    add_to_area(frame, true);
    return frame;
}

// A failed title is only reported here; the page keeps its frame and stays usable.
void GAME_MENU_FRAME_PAGE::create_page()
{
    add_frame();
    if (!set_title(look.title, " ", look.history))
        report("create_page", "unable to set title", false);
}

// Without a link there is nothing to read, so user_id stays at its default of -1 and no error is
// shown.
GAME_CREDITS_PAGE::GAME_CREDITS_PAGE() : GAME_MENU_FRAME_PAGE(GAME_CREDITS_PAGE_ID, credits_look) {}
GAME_CREDITS_PAGE::GAME_CREDITS_PAGE(PAGE_LINK* link)
    : GAME_MENU_FRAME_PAGE(GAME_CREDITS_PAGE_ID, credits_look, link)
{
}

GAME_COMMUNITY_PAGE::GAME_COMMUNITY_PAGE() : GAME_MENU_FRAME_PAGE(GAME_COMMUNITY_PAGE_ID, community_look) {}
GAME_COMMUNITY_PAGE::GAME_COMMUNITY_PAGE(PAGE_LINK* link)
    : GAME_MENU_FRAME_PAGE(GAME_COMMUNITY_PAGE_ID, community_look, link)
{
}

GAME_HELP_PAGE::GAME_HELP_PAGE() : GAME_MENU_FRAME_PAGE(GAME_HELP_PAGE_ID, help_look) {}
GAME_HELP_PAGE::GAME_HELP_PAGE(PAGE_LINK* link) : GAME_MENU_FRAME_PAGE(GAME_HELP_PAGE_ID, help_look, link) {}

// ---- The human managers' status ------------------------------------------------

GAME_GENERAL_MANAGER_STATUS_PAGE::GAME_GENERAL_MANAGER_STATUS_PAGE()
    : GAME_MENU_FRAME_PAGE(GAME_GENERAL_MANAGER_STATUS_PAGE_ID, status_look)
{
}

GAME_GENERAL_MANAGER_STATUS_PAGE::GAME_GENERAL_MANAGER_STATUS_PAGE(PAGE_LINK* link)
    : GAME_MENU_FRAME_PAGE(GAME_GENERAL_MANAGER_STATUS_PAGE_ID, status_look, link)
{
}

int32_t GAME_GENERAL_MANAGER_STATUS_PAGE::monitor()
{
    // Although 0 is passed, F1 on this page asks for help with the page's own id as topic, which
    // the tests check.
    return monitor_with_help(0);
}

void GAME_GENERAL_MANAGER_STATUS_PAGE::create_page()
{
    // Cleared first so that an early return below cannot leave a pointer to the grid of an earlier
    // build.
    table = nullptr;
    add_frame();
    // Unlike the base version, a failed title ends the build here, leaving the frame without a
    // table.
    if (!set_title(look.title, " ", look.history)) {
        report("create_page", "unable to set title", false);
        return;
    }

    // Relative column widths, adding up to 18: the team column asks for 4 of 18 parts, the age
    // column for 1. They are only a start, as wm_fit_columns shifts room later.
    static const int16_t weights[7] = {3, 1, 3, 4, 3, 2, 2};
    WM_STYLE_SET* grid_style = skin_style(STYLE_GRID_DEFAULT_FIXED_TOP);
    const int32_t width = frame->get_content_width();
    const int32_t height = frame->get_content_height();
    // The inner limit prevents a division by zero, the outer one keeps at least one row. A height
    // of 400 with rows of 18 gives 22; a height of 10 would give 0 and becomes 1.
    const int32_t rows = std::max(1, height / std::max(grid_style->get_row_height(screen_pointer), 1));
    WM_GRID* grid = table = create_styled_grid_with_background(frame, 0, 0, clamp16(width - 1), clamp16(height - 1), 7,
                                                       weights, clamp16(rows), grid_style,
                                                       skin_style(STYLE_TABLE_SCROLLBAR));
    if (!grid)
        return;

    WM_STYLE_SET* header = skin_style(STYLE_GRID_TITLE);
    WM_STYLE_SET* entry = skin_style(STYLE_GRID_ENTRY);
    WM_STYLE_SET* link = skin_style(STYLE_GRID_ENTRY_BUTTON);
    const char* headings[7] = {"Manager", "Age", "Nationality", "Current Team", "Lifetime Record", "Reputation", ""};
    for (int32_t c = 0; c < 7; ++c)
        grid->add_text_cell(c, 0, header, headings[c]);

    DATABASE* database = current_database;
    const HUMAN_MANAGER* current = database ? database->active_human_manager : nullptr;
    // The rights are those of the active manager, not of the manager in the row, so one answer
    // serves the whole table.
    const bool commissioner = current && current->has_commissioner_rights();
    // Counted apart from the list index, because skipped entries must not leave gaps: if entry 1
    // of 0 to 2 is deleted, entries 0 and 2 take rows 1 and 2.
    int32_t row = 1;
    for (int32_t i = 0; database && i < database->human_managers.count; ++i) {
        auto* manager = static_cast<HUMAN_MANAGER*>(database->human_managers.get(i));
        if (!manager || manager->deleted)
            continue;
        grid->add_text_cell(0, row, entry, manager->get_full_name(false).c_str());
        grid->add_text_cell(1, row, entry, int_to_text(manager->age));
        const char* demonym = database->world ? database->world->get_nation_demonym(manager->nation_id).c_str() : "";
        auto* nation = static_cast<WM_BUTTON*>(
            grid->add_button_cell(2, row, demonym, link, &app_global_event, as_user_data(LINK_NATION),
                                  manager->nation_id, WM_BUTTON_EVENT_CLICK));
        // The flag, or the world's stand-in picture for an unknown nation.
        const IMAGE* flag = database->world ? database->world->get_nation_flag(manager->nation_id) : nullptr;
        // With no button or an empty picture the cell simply keeps its text.
        if (nation && flag && flag->width > 0 && flag->height > 0) {
            // Beside the demonym, not under it, at the text's height: at
            // its own size a flag of three bands shows as a stripe.
            nation->button_flags |= WM_BUTTON_ICON_LEFT | WM_BUTTON_ICON_ATTACH;
            nation->set_line_icon(flag, WM_LINE_ICON_GAP);
        }
        // An id of 0 or less means no team. An id the database cannot find is treated alike, so
        // both show "Unemployed".
        const TEAM* team = manager->team_id > 0 ? database->get_team(manager->team_id) : nullptr;
        if (team) {
            std::string name = DATABASE::get_team_name(team->team_id, database, false);
            name += " (";
            name += DATABASE::get_league_abbreviation(database, team->league_id);
            name += ")";
            grid->add_button_cell(3, row, name.c_str(), link, &app_global_event,
                                  as_user_data(LINK_TEAM), team->team_id, WM_BUTTON_EVENT_CLICK);
        } else {
            grid->add_text_cell(3, row, entry, "Unemployed");
        }
        WIN_LOSS_RECORD record;
        manager->sum_career_record(&record, 0);
        // 50 wins and 100 losses read "50-100, .333 PCT"; a manager without games gets "0-0, .000
        // PCT".
        std::string line = std::to_string(record.wins) + "-" + std::to_string(record.losses) + ", " +
                           decimal_to_text(3, record.pct) + " PCT";
        grid->add_text_cell(4, row, entry, line.c_str());
        grid->add_text_cell(5, row, entry, manager_reputation_text(manager->compute_reputation()));
        // Resign comes before the retired check, so a commissioner sees the button even for a
        // retired manager who still has a team. When neither case holds, the cell stays empty.
        if (commissioner && team)
            grid->add_button_cell(6, row, "Resign", link, &page_event_callback,
                                  as_user_data(STATUS_PAGE_CODE_RESIGN), manager->id, WM_BUTTON_EVENT_CLICK);
        else if (manager->retired)
            grid->add_text_cell(6, row, entry, "Retired");
        ++row;
    }
    // A reputation such as "Very inexperienced" takes room from the columns
    // that have it to spare rather than being cut.
    wm_fit_columns(*grid);
    frame->add_child(grid, true);
}

int32_t GAME_GENERAL_MANAGER_STATUS_PAGE::handle_page(WM_SCREEN_OBJECT*, int32_t code, int32_t value)
{
    if (code == STATUS_PAGE_CODE_RESIGN) {
        // The manager id travels as the value of the Yes button, so the page stores nothing
        // between the two steps. For manager 7, Resign arrives as code 1 with value 7, and Yes as
        // code 2 with value 7.
        const DIALOG_BUTTON_LAYOUT help{"Help", STATUS_PAGE_RESIGN_HELP_TOPIC, 0, DIALOG_BUTTON_HELP_KIND};
        const DIALOG_BUTTON_LAYOUT yes{"Yes", STATUS_PAGE_CODE_RESIGN_CONFIRMED, value, DIALOG_BUTTON_POSITIVE};
        const DIALOG_BUTTON_LAYOUT no{"No", PAGE_CODE_DISMISS, 0, DIALOG_BUTTON_SECOND_NEGATIVE};
        auto* box = new (std::nothrow) MESSAGE_BOX("Quit", "Are you sure you want this manager to resign?", help,
                                                   yes, no, &page_event_callback);
        if (!box)
            report("handle_page", "unable to create message box", true);
        add_screen_object(false, box);
        box->show(true);
        message_box = box;
        return 0;
    }
    if (code == STATUS_PAGE_CODE_RESIGN_CONFIRMED) {
        // The result is ignored: if the manager no longer exists, the box closes all the same.
        // Pages are marked after the change so that a rebuild sees the new state.
        resign_human_manager(value);
        mark_all_pages_for_update();
        // Closes every dialog, the confirmation box with them.
        return WM_RESULT_CLOSE_DIALOGS;
    }
    return 0;
}

bool resign_human_manager(int32_t manager_id)
{
    DATABASE* database = current_database;
    HUMAN_MANAGER* manager = database ? database->get_human_manager(manager_id) : nullptr;
    if (!manager)
        return false;
    // The team is looked up before make_free_agent, so the release does not depend on team_id
    // still naming it. A manager without a team skips this step and still counts as resigned.
    if (TEAM* team = manager->team_id > 0 ? database->get_team(manager->team_id) : nullptr) {
        manager->make_free_agent();
        release_team_to_computer(*team);
    }
    // Catches teams that name him in human_id although his own team_id points elsewhere. The team
    // released above does not match again, since its human_id is 0 by then.
    for (int32_t i = 0; i < database->teams.count; ++i) {
        auto* team = static_cast<TEAM*>(database->teams.get(i));
        if (team && team->human_id == manager->id)
            release_team_to_computer(*team);
    }
    return true;
}

// Like the builders below, returns null when memory runs out instead of throwing.
PAGE_BASE* game_credits_page_from_link(PAGE_LINK* link)
{
    return new (std::nothrow) GAME_CREDITS_PAGE(link);
}

PAGE_BASE* game_community_page_from_link(PAGE_LINK* link)
{
    return new (std::nothrow) GAME_COMMUNITY_PAGE(link);
}

PAGE_BASE* game_help_page_from_link(PAGE_LINK* link)
{
    return new (std::nothrow) GAME_HELP_PAGE(link);
}

PAGE_BASE* game_general_manager_status_page_from_link(PAGE_LINK* link)
{
    return new (std::nothrow) GAME_GENERAL_MANAGER_STATUS_PAGE(link);
}
