/*
 * Scans the database's player, coach and team lists from end to end each time the page is built
 * and writes the matches into three grids. create_page works out the grid sizes, puts in the
 * headings and calls one list function per grid through a small table. Each list function keeps
 * the next free row and hands it to finish_grid, which turns an empty result into a line of text.
 * Cells that name a person or a team carry an action code and an id to the application's global
 * handlers, so no click is handled here. In a page link the search text follows the user id, both
 * when written and when read.
 */
#include "ui/framework/global_find_page.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "platform/clamp16.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "platform/tools.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "platform/image.h"
#include "ui/wm/skin.h"

namespace {

void* action(int32_t code)
{
    // The code itself travels in the pointer and is never an address to follow. Going through
    // intptr_t first keeps the sign of negative codes.
    return reinterpret_cast<void*>(intptr_t(code));
}

// A link button of a cell that calls the global handler with the action
// and the id; person links also answer the right mouse button.
void add_link_cell(WM_GRID* grid, int32_t column, int32_t row, const char* text, int32_t code, int32_t id,
                   int32_t click_code)
{
    WM_SCREEN_OBJECT* button = grid->add_button_cell(column, row, text, skin_style(STYLE_GRID_ENTRY_BUTTON),
                                                     &app_global_event, action(code), id,
                                                     WM_BUTTON_EVENT_CLICK);
    // A click code of 0 means the link has no right-button action; team links pass 0.
    if (button && click_code != 0) {
        button->click_handler = &app_global_callback;
        button->click_code = click_code;
        button->click_argument = id;
    }
}

void add_text(WM_GRID* grid, int32_t column, int32_t row, const char* text)
{
    grid->add_text_cell(column, row, skin_style(STYLE_GRID_ENTRY), text);
}

const char* league_name(DATABASE* database, int32_t league_id)
{
    // The result points into the league's own string, so it holds only while the league does. An
    // unknown id gives "", which leaves the cell blank.
    const LEAGUE* league = database->get_league(league_id);
    return league ? league->name.c_str() : "";
}

// Switches the grid to its result columns, or after no match back to one
// column with the "nothing found" line.
void finish_grid(WM_GRID* grid, int32_t rows, const char* kind, const char* text)
{
    // The count is the next free row and starts at 1 because row 0 holds the heading. One match
    // therefore arrives as 2, and 1 means nothing was found.
    if (rows > 1)
        return;
    grid->set_columns(1, nullptr);
    KELM_STRING line;
    line.set("No ");
    line.append(kind);
    line.append(" found matching ");
    line.append(text);
    add_text(grid, 0, 1, line.c_str());
}

bool id_matches(int32_t id, const char* text)
{
    // The whole text must equal the id: "12" finds id 12 but not 123, unlike names, where a part
    // is enough.
    return std::strcmp(int_to_text(id), text) == 0;
}

void list_players(WM_GRID* grid, DATABASE* database, const char* text)
{
    int32_t row = 1;
    for (int32_t i = 0; i < database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get(i));
        // Retired players are still listed, and show "Retired" in place of a team when they have
        // none.
        if (!player || player->deleted || player->hidden)
            continue;
        if (!global_find_name_matches(player->get_full_name(true).c_str(), text) && !id_matches(player->id, text))
            continue;
        // The role replaces the position only for position 1 with a role from 11 to 13: position 1
        // with role 12 shows 12, position 1 with role 5 shows 1, and position 4 with role 12 shows
        // 4.
        const int32_t shown_position =
            player->position == 1 && player->role >= 11 && player->role <= 13 ? player->role : player->position;
        add_text(grid, 0, row, position_text(shown_position));
        add_link_cell(grid, 1, row, player->get_full_name(true).c_str(), LINK_PLAYER, player->id, LINK_PLAYER_MENU);
        // A player without a team id and one whose team cannot be found both end up with null here
        // and take the branch without a team link.
        const TEAM* team = player->team_id > 0 ? database->get_team(player->team_id) : nullptr;
        if (team) {
            add_link_cell(grid, 2, row, DATABASE::get_team_name(team->team_id, database, true), LINK_TEAM, team->team_id, 0);
            KELM_STRING place;
            // The player's own league wins over the team's when it is set. The level in brackets
            // comes from the team in either case.
            place.set(league_name(database, player->league_id > 0 ? player->league_id : team->league_id));
            place.append("(");
            place.append(league_level_text(team->level, true));
            place.append(")");
            add_text(grid, 3, row, place.c_str());
        } else {
            add_text(grid, 2, row, player->retired ? "Retired" : "No Team");
            add_text(grid, 3, row, "");
        }
        // Moves on only after a match, so the rows stay without gaps whatever was skipped.
        ++row;
    }
    finish_grid(grid, row, "Players", text);
}

void list_coaches(WM_GRID* grid, DATABASE* database, const char* text)
{
    int32_t row = 1;
    for (int32_t i = 0; i < database->coaches.count; ++i) {
        auto* coach = static_cast<COACH*>(database->coaches.get(i));
        if (!coach || coach->deleted)
            continue;
        if (!global_find_name_matches(coach->get_full_name(true).c_str(), text) && !id_matches(coach->id, text))
            continue;
        add_text(grid, 0, row, coach_role_text(coach->position));
        add_link_cell(grid, 1, row, coach->get_full_name(true).c_str(), LINK_COACH, coach->id, LINK_COACH_MENU);
        const TEAM* team = coach->team_id > 0 ? database->get_team(coach->team_id) : nullptr;
        if (team) {
            add_link_cell(grid, 2, row, DATABASE::get_team_name(team->team_id, database, true), LINK_TEAM, team->team_id, 0);
            // As for players, the coach's own league comes before the team's, but no level is
            // added.
            add_text(grid, 3, row, league_name(database, coach->league_id > 0 ? coach->league_id : team->league_id));
        } else {
            add_text(grid, 2, row, coach->retired ? "Retired" : "No Team");
            add_text(grid, 3, row, "");
        }
        ++row;
    }
    finish_grid(grid, row, "Coaches", text);
}

void list_teams(WM_GRID* grid, DATABASE* database, const char* text)
{
    int32_t row = 1;
    for (int32_t i = 0; i < database->teams.count; ++i) {
        auto* team = static_cast<TEAM*>(database->teams.get(i));
        // All-star teams are left out as well as deleted ones. Teams are matched by name only,
        // with no look at the id.
        if (!team || team->deleted || team->allstar_team)
            continue;
        const char* name = DATABASE::get_team_name(team->team_id, database, true);
        if (!global_find_name_matches(name, text))
            continue;
        add_link_cell(grid, 0, row, name, LINK_TEAM, team->team_id, 0);
        add_text(grid, 1, row, league_name(database, team->league_id));
        ++row;
    }
    finish_grid(grid, row, "Teams", text);
}

}  // namespace

bool global_find_name_matches(const char* name, const char* text)
{
    // A match at the very start of the name is position 0, so 0 has to count as found.
    return find_text_ignoring_accents(name, text) >= 0;
}

GLOBAL_FIND_PAGE::GLOBAL_FIND_PAGE(const char* text) : PAGE_BASE(GLOBAL_FIND_PAGE_ID)
{
    search_text.set(text ? text : "");
}

GLOBAL_FIND_PAGE::GLOBAL_FIND_PAGE(PAGE_LINK* link) : PAGE_BASE(GLOBAL_FIND_PAGE_ID)
{
    // The reading order must stay that of write_to_page_link. When the user id cannot be read, the
    // text is not tried at all and stays empty.
    bool read = link && read_long(link, &user_id);
    if (read && !search_text.get_from_data_device(link)) {
        link->error = 1;
        read = false;
    }
    if (!read) {
        // A null link also gets here, so it is tested before it is marked.
        if (link)
            link->error = 1;
        error_msgbox("GLOBAL_FIND_PAGE::GLOBAL_FIND_PAGE - unable to read user id from page link");
    }
}

GLOBAL_FIND_PAGE::~GLOBAL_FIND_PAGE() = default;

bool GLOBAL_FIND_PAGE::write_to_page_link(PAGE_LINK* link)
{
    // A user id that cannot be written ends the program, while a search text that cannot be
    // written only marks the link and is reported; the function then still returns true.
    if (!link || !write_long(link, user_id))
        fatal_error_exit("GLOBAL_FIND_PAGE::write_to_page_link - unable to write user id to page link");
    if (!put_string_to_data_device(link, search_text.c_str())) {
        link->error = 1;
        error_msgbox("GLOBAL_FIND_PAGE::write_to_page_link - unable to write search text to page link");
    }
    return true;
}

int32_t GLOBAL_FIND_PAGE::monitor()
{
    return monitor_with_help(0);
}

void GLOBAL_FIND_PAGE::create_page()
{
    auto* frame = new (std::nothrow)
        PANEL_FRAME(&wm_skin, 0, 0, clamp16(get_area_width() - 1), clamp16(get_area_height() - 1), "Database Info",
                    nullptr, 0, 0, 0, nullptr, nullptr, nullptr);
    if (!frame)
        fatal_error_exit("GLOBAL_FIND_PAGE::create_page - unable to create panel frame");
    // The frame joins the area before its content size is asked for, and the grids below are
    // measured from that size.
    add_to_area(frame, true);

    const int32_t width = frame->get_content_width();
    const int32_t height = frame->get_content_height();
    WM_STYLE_SET* grid_style = skin_style(STYLE_GRID_DEFAULT_FIXED_TOP);
    WM_STYLE_SET* scroll_style = skin_style(STYLE_TABLE_SCROLLBAR);
    // At least 1, because the next line divides by it.
    const int32_t row = std::max(grid_style->get_row_height(screen_pointer), 1);
    // Takes a third of the height, less the two gaps of 4, and rounds it down to whole rows so
    // that the upper two grids do not cut a row. With height 400 and row 18: 392 / 3 = 130, less 1
    // is 129, which holds 7 rows, so part is 126. The grids then run 0 to 126, 130 to 256 and 260
    // to 399, the last one taking the remainder.
    const int32_t part = row * ((((height - 8) / 3) - 1) / row);
    const struct {
        int32_t top, bottom;
        const char* heading;
        // Used only when no database is open; the list functions pass the same word to finish_grid
        // themselves, so the two must be kept alike.
        const char* kind;
        int16_t columns;
        int16_t weights[4];
        void (*list)(WM_GRID*, DATABASE*, const char*);
    } grids[] = {
        {0, part, "Matching Players", "Players", 4, {-34, 3, 3, 3}, &list_players},
        {part + 4, 2 * part + 4, "Matching Coaches/Scouts", "Coaches", 4, {2, 3, 3, 3}, &list_coaches},
        {2 * part + 8, height - 1, "Matching Teams", "Teams", 2, {1, 1}, &list_teams},
    };
    for (int32_t i = 0; i < 3; ++i) {
        const auto& g = grids[i];
        WM_GRID* grid = result_grids[i] = create_grid_with_background(frame, 0, clamp16(g.top), clamp16(width - 1), clamp16(g.bottom),
                                                    0, 1, nullptr, grid_style, scroll_style);
        // A grid that could not be made leaves null in result_grids, and the page goes on with the
        // others.
        if (!grid)
            continue;
        // The heading goes into row 0 before the result columns are set; the list functions fill
        // from row 1.
        grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE), g.heading);
        grid->set_columns(g.columns, g.weights);
        // Without an open database, a row count of 1 makes finish_grid write its "found nothing"
        // line, so the table looks as it does after a search without matches.
        if (current_database)
            g.list(grid, current_database, search_text.c_str());
        else
            finish_grid(grid, 1, g.kind, search_text.c_str());
        frame->add_child(grid, true);
    }

    KELM_STRING history("Matches for ");
    history.append(search_text.c_str());
    if (!set_title("Search", "", history.c_str()))
        error_msgbox("GLOBAL_FIND_PAGE::create_page - unable to set title");
}

PAGE_BASE* global_find_page_from_link(PAGE_LINK* link)
{
    // Null only when memory runs out. A page whose link could not be read is returned all the
    // same, and the caller can tell from the link's error mark.
    return new (std::nothrow) GLOBAL_FIND_PAGE(link);
}
