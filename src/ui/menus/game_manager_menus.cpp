// The game menu (everything about the program and the saved game) and the
// manager menu (the active human manager's own screens).

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_order.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"
#include "platform/profiler.h"
#include "platform/ptrarray.h"
#include "ui/app/app_settings.h"
#include "ui/menus/complex_menu.h"
#include "ui/menus/complex_menu_parts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"

namespace {

// The almanac drop-down's codes.
constexpr int32_t CODE_ALMANAC_FIRST = 20000;
// Inclusive end. The range holds 10000 codes, so list index 9999 is the last almanac that fits,
// and the two commands below lie past it.
constexpr int32_t CODE_ALMANAC_LAST = 29999;
constexpr int32_t CODE_ALMANAC_OPTIONS = 30001;
constexpr int32_t CODE_ALMANAC_GENERATE = 30002;
constexpr int32_t CODE_ACT_AS = LINK_ACT_AS;

// Callback for PTRARRAY::sort. The caller adds no null clubs to the array it sorts, so both
// pointers refer to teams. The context argument is not used.
int teams_a_to_z(const void* a, const void* b, void*)
{
    return compare_teams_by_name(static_cast<const TEAM*>(a), static_cast<const TEAM*>(b), 1);
}

}  // namespace

// Builds two columns one after the other; each add_entry goes into the column added last, so the
// order of the calls is the layout. It also works with no database, when the entries that need a
// saved game are left out.
void COMPLEX_MENU_POPUP::build_game_menu()
{
    DATABASE* database = current_database;
    const bool loaded = database != nullptr;
    const MENU_TERMS terms = menu_terms();
    const int32_t F = gs_font_size_modifier;
    set_title("GAME MENU");
    // Has to come before the reads of client_width() and client_height(), since the logo, lines
    // and columns are placed from them. With F at 1 the popup is 500 wide and 440 high for a
    // loaded online game, 390 high otherwise.
    resize_popup(460 + 40 * F, (loaded && terms.online ? 390 : 340) + 50 * F);
    add_title_label("GAME MENU");
    add_image(client_width() - 25, 0, 25, 25, menu_skin_image(IMAGE_LOGO_ROUND));
    add_line(0, 28, client_width() - 1, 28);
    const int32_t half = client_width() / 2;
    const int32_t top = 38 + 4 * F;
    const int32_t bottom = client_height() - 8;

    add_column(0, top, half - 8, bottom);
    add_headline(0, "BASICS", IMAGE_MENU_ICON_GAME_BASICS);
    add_entry(0, 1, "Create New Game", 41, 0);
    add_entry(0, 2, "Create Quickstart Game", 56, 0);
    add_entry(0, 3, "Load Saved Game", 42, 0);
    add_entry(0, 4, "Save Current Game", 43, 0);
    add_spacer(5, 8);
    add_headline(6, "DUVA", IMAGE_MENU_ICON_DUVA);
    add_entry(0, 7, "Start Screen", 64, 0);
    add_entry(0, 8, "Preferences", 57, 0);
    add_entry(0, 9, "Add-Ons Central", 30005, 0);
    add_entry(0, 10, "Check for Updates", 58, 0);
    add_entry(0, 11, "Credits", 69, 0);
    // Without a profiler row 12 stays unused. Exit keeps row 13 either way, so the fixed numbers
    // of this column do not shift.
    if (performance_profiler)
        add_entry(0, 12, "Run Performance Tests", 70, 0);
    set_entry_icon(add_entry(0, 13, "Exit DUVA", 71, 0), IMAGE_MENU_ICON_EXIT, 30);
    add_line(half - 4, top, half - 4, bottom);

    add_column(half + 4, top, client_width() - 1, bottom);
    // This column has conditional rows, so each call takes its number from a running counter
    // instead of a literal.
    int32_t row = 0;
    // True for an offline game, and in an online one only for the commissioner.
    const bool full_rights = !(terms.online && !terms.commissioner);
    if (loaded) {
        add_headline(row++, "CURRENT GAME", IMAGE_MENU_ICON_GAME);
        add_entry(0, row++, "Game Home Screen", 130, 0);
        add_entry(0, row++, "League Associations", 145, 0);
        if (full_rights)
            add_entry(0, row++, "Database Info & Tools", 61, 0);
        // The row number is used up even if no menu comes back, so the entries below keep their
        // places.
        if (WM_MENU* almanac = add_cell_menu(0, row++, STYLE_COMPLEX_MENU_BUTTON, "Almanac")) {
            char text[256];
            // Codes past the almanacs' range would be read as other commands.
            const int32_t listed =
                std::min<int32_t>(database->almanac_list.count, CODE_ALMANAC_LAST - CODE_ALMANAC_FIRST + 1);
            // The code carries the list index: index 2 becomes 20002. With 12000 almanacs only the
            // first 10000 are listed.
            for (int32_t i = 0; i < listed; ++i) {
                // A null name still produces an item, with empty text as its source, so codes stay
                // in step with list indexes.
                const auto* name = static_cast<const KELM_STRING*>(database->almanac_list.get(i));
                almanac_menu_text(name ? name->c_str() : "", text, int32_t(sizeof text));
                add_menu_item(almanac, CODE_ALMANAC_FIRST + i, 0, false, text);
            }
            // The flag before the text is true only when almanacs are listed above this command.
            add_menu_item(almanac, CODE_ALMANAC_OPTIONS, 0, database->almanac_list.count > 0, "Almanac Options...");
            add_menu_item(almanac, CODE_ALMANAC_GENERATE, 0, false, "Generate Almanac now");
            almanac->position_popup();
        }
    }
    // With no game loaded this is row 0. With a game and full rights, rows 0 to 4 are taken and
    // the spacer lands on row 5.
    add_spacer(row++, 8);
    add_headline(row++, "ADVANCED", IMAGE_MENU_ICON_ADVANCED);
    if (loaded) {
        if (full_rights)
            add_entry(0, row++, "Setup & Options", 38, 0);
        add_entry(0, row++, "Backup Game", 44, 0);
        add_entry(0, row++, "Restore Game", 47, 0);
        if (!terms.online || terms.commissioner)
            add_entry(0, row++, "Save as Quickstart", 53, 0);
        if (terms.online) {
            add_spacer(row++, 8);
            add_headline(row++, "ONLINE LEAGUE", IMAGE_MENU_ICON_ONLINE_LEAGUE);
            if (terms.commissioner)
                add_entry(0, row++, "Commissioner Portal", 3, 0);
            add_entry(0, row++, "Load Online League File", 50, 0);
            add_entry(0, row++, "Online League Settings", 37, 0);
            // The world is tested first because its settings hold the address; an empty address
            // gives no entry.
            if (database->world && !database->world->settings.online_website_url.is_empty())
                add_entry(0, row++, "Open League Website", 104, 0);
        }
    }
}

void COMPLEX_MENU_POPUP::build_manager_menu()
{
    DATABASE* database = current_database;
    HUMAN_MANAGER* manager = database ? database->active_human_manager : nullptr;
    // Without a game and its active manager the popup keeps what it had.
    if (!manager)
        return;
    const MENU_TERMS terms = menu_terms();
    const int32_t F = gs_font_size_modifier;
    set_title("Manager Menu");
    resize_popup(460 + 40 * F, 292 + 40 * F);
    add_title_label("MANAGER MENU");
    // A team_id of 0 or less means no team and skips the lookup. A lookup that finds nothing also
    // leaves null, so later uses of the team test the pointer, not the id.
    TEAM* team = manager->team_id > 0 ? database->get_team(manager->team_id) : nullptr;
    if (team)
        add_image(client_width() - 25, 0, 25, 25, team->get_logo_image(50, 50));
    add_line(0, 28, client_width() - 1, 28);
    const int32_t half = client_width() / 2;
    const int32_t top = 38 + 4 * F;
    const int32_t bottom = client_height() - 1;
    const bool full_rights = !terms.online || terms.commissioner;

    add_column(0, top, half - 8, bottom);
    add_headline(0, "BASICS", IMAGE_MENU_ICON_BASICS);
    add_entry(0, 1, "Manager Home Screen", 1, 0);
    add_entry(0, 2, "Manager Options", 2, 0);
    std::string news = "News & Mail";
    PTRARRAY messages;
    // Only the returned count is used, so the array is emptied at once. A count of 3 gives "News &
    // Mail (3)"; 0 leaves the plain label.
    const int32_t unread = DATABASE::get_manager_messages(&messages, 10, false, manager->id);
    messages.remove_all();
    if (unread >= 1)
        news += " (" + std::to_string(unread) + ")";
    add_entry(0, 3, news.c_str(), 4, 0);
    add_entry(0, 4, "Notes & Reminders", 116, 0);
    add_entry(0, 5, "Achievements", 153, 0);
    add_spacer(6, 8);
    add_headline(7, "YOUR JOB", IMAGE_MENU_ICON_YOUR_JOB);
    int32_t row = 8;
    // The team must be run by a human and by this very manager; a matching team_id alone gives no
    // home or resign entry. With both entries, Available Jobs moves from row 8 to row 10.
    if (team && team->human_team && team->human_id == manager->id) {
        const std::string home = std::string(DATABASE::get_team_name(team->team_id, database, false)) + " Home Screen";
        add_global_entry(0, row++, home.c_str(), LINK_TEAM, team->team_id);
        if (full_rights)
            add_entry(0, row++, "Resign from Team", 10, 0);
    }
    if (full_rights)
        add_entry(0, row, "Available Jobs", 11, 0);
    add_line(half - 4, top, half - 4, bottom);

    add_column(half + 4, top, client_width() - 1, bottom);
    add_headline(0, "INFO & TOOLS", IMAGE_MENU_ICON_INFO);
    add_entry(0, 1, "Your History", 9, 0);
    add_entry(0, 2, "Player Shortlist & Search", 6, 0);
    add_entry(0, 3, "Player Comparison", 118, 0);
    add_entry(0, 4, "Staff Shortlist & Search", 7, 0);
    add_entry(0, 5, "Explore Game World", 12, 0);
    add_spacer(6, 8);
    add_headline(7, "ADVANCED", IMAGE_MENU_ICON_ADVANCED);
    add_entry(0, 8, "Human Manager List", 34, 0);
    add_entry(0, 9, "Select Human Manager", LINK_SELECT_MANAGER, 0);
    // Restarts the counter for the second column, whose fixed rows end at 9.
    row = 10;
    if (full_rights)
        add_entry(0, row++, "Add / Edit Human Manager", 35, 0);
    // A commissioner has full rights by the test above, so row 10 is already taken here and the
    // drop-down lands on row 11.
    if (!terms.commissioner)
        return;
    // The acting-as drop-down sits indented in a row of its own height.
    grid->set_row_height(24);
    // The drop-down goes into column 1, which leaves column 0 as the indent. The plain entries
    // above were added before the columns change.
    const int16_t indented[] = {-27, 1};
    set_columns(2, indented);
    std::string text = "Act as... ";
    if (team)
        text += std::string(" (Currently: ") + DATABASE::get_team_abbreviation(team->team_id, database) + ")";
    WM_MENU* act_as = add_cell_menu(1, row, STYLE_COMPLEX_MENU_MENU_BUTTON, text.c_str());
    if (!act_as)
        return;
    act_as->button_flags |= WM_BUTTON_ICON_RIGHT;
    // Shares its code with the teams below and differs by the value: 0 here, a team_id there.
    add_menu_item(act_as, CODE_ACT_AS, 0, false, "None");
    LEAGUE* league = database->get_league(current_league_id);
    if (league) {
        PTRARRAY teams;
        league->get_teams(&teams, true);
        PTRARRAY clubs;
        // Keeps only teams without a parent team, so affiliates are not offered. The second array
        // holds the same pointers, not copies, and only it is sorted.
        for (int32_t i = 0; i < teams.count; ++i) {
            auto* club = static_cast<TEAM*>(teams.get(i));
            if (club && club->parent_team_id == 0)
                clubs.add(club);
        }
        clubs.sort(&teams_a_to_z);
        for (int32_t i = 0; i < clubs.count; ++i) {
            auto* club = static_cast<TEAM*>(clubs.get(i));
            add_menu_item(act_as, CODE_ACT_AS, club->team_id, i == 0, club->get_team_name(true));
        }
        teams.remove_all();
        clubs.remove_all();
    }
    act_as->position_popup();
}
