// The vote page's object, link, frame, filters and commands (see
// vote_page.h); its two views are in vote_page_views.cpp.

#include "pages/world/vote_page.h"

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/page_ids.h"
#include "model/season/league_allstars.h"
#include "pages/admin/draft_view_widgets.h"
#include "platform/data_device.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"

// Shows a league's award ballot or all-star rosters and carries out the commands given there. Tab,
// league, ballot and kept players sit in one data record that travels through page links in a
// fixed field order. create_page rebuilds the widgets from that record and a few globals, and
// handle_page mostly changes the state and asks for another rebuild instead of patching widgets.
// Finishing a vote takes two commands, a question and its confirmation. The choice below is kept
// outside the page object, so it outlasts a page; -1 means both sub-leagues, other values are an
// index.
int32_t vote_sub_league_choice = 0;

namespace {

constexpr int32_t TITLE_LOGO_SIZE = 150;
constexpr int32_t FILTER_MENU_WIDTH = 220;
constexpr int32_t FILTER_MENU_HEIGHT = 20;
constexpr int32_t NO_HELP = -1;
// The link stores exactly this many picks, so a change to AWARD_VOTE_SLOTS also changes the link's
// layout.
constexpr int32_t LINK_PICKS = AWARD_VOTE_SLOTS;

// The link pointer selects the DATA_DEVICE constructor, not the one that takes a tab. A failed
// allocation gives null instead of throwing.
PAGE_BASE* page_from_link(PAGE_LINK* link) { return new (std::nothrow) VOTE_PAGE(link); }
PAGE_BASE* page_from_arguments(const int32_t* arguments, int32_t count)
{
    // The first argument is the tab; without arguments the page opens on the awards.
    return new (std::nothrow) VOTE_PAGE(count > 0 ? arguments[0] : VOTE_TAB_AWARDS);
}

// Both constructors pass the tab through here, so a number from a link or an argument that is
// neither tab ends up as the awards tab.
int32_t known_tab(int32_t tab) { return tab == VOTE_TAB_ALLSTARS ? VOTE_TAB_ALLSTARS : VOTE_TAB_AWARDS; }

// A link may name players the database no longer has.
bool names_player(int32_t id)
{
    // Ids of 0 or below are turned down without a lookup, as 0 marks an empty ballot slot.
    const PLAYER* player = current_database && id > 0 ? current_database->get_player(id) : nullptr;
    return player != nullptr;
}

// Serves as the upper limit for list lengths read from a link. Without a database it is 0, so only
// empty lists pass.
int32_t player_count() { return current_database ? current_database->players.count : 0; }

PANEL_TAB* vote_tabs()
{
    static PANEL_TAB tabs[2];
    // The initialiser of this static runs once, on the first call, and fills both tabs. The array
    // is static too, so the pointer given to the frame stays valid after the return.
    static const bool made = [] {
        set_panel_tab(&tabs[0], "Award Voting", 0, VOTE_TAB_AWARDS);
        set_panel_tab(&tabs[1], "All-Star Voting", 0, VOTE_TAB_ALLSTARS);
        return true;
    }();
    (void)made;
    return tabs;
}

// These modes have to agree with the values in QUALIFIER_ENTRIES and with the range 0 to 2 that
// handle_page accepts.
const char* qualifier_caption(int32_t mode)
{
    switch (mode) {
    case 1: return "Qualify: Batting Qualifiers";
    case 2: return "Qualify: Pitching Qualifiers";
    default: return "Qualify: All Players";
    }
}

struct MENU_ENTRY {
    // Only a pointer is held, so the text must live as long as the entry is in use.
    const char* text;
    int32_t value;
    bool separator_before;
};

constexpr MENU_ENTRY QUALIFIER_ENTRIES[] = {
    {"All Players", 0, false},
    {"Batting Qualifiers (3.1 PA per team game)", 1, true},
    {"Pitching Qualifiers (1 IP per team game)", 2, false},
};
constexpr MENU_ENTRY ROOKIE_ENTRIES[] = {{"All Players", 0, false}, {"Rookies", 1, true}};

}  // namespace

// ---- The link ------------------------------------------------------------------------------

bool read_vote_link(DATA_DEVICE* device, VOTE_LINK_DATA* data, const char** failed)
{
    // Names the field that could not be read, for the caller's message. The name is optional, so a
    // null failed is allowed.
    auto fail = [failed](const char* what) {
        if (failed)
            *failed = what;
        return false;
    };
    if (!device || !data)
        return fail("user id");
    // Everything is read into a local record and copied out at the end, so a link that breaks off
    // halfway leaves the caller's data unchanged.
    VOTE_LINK_DATA read;
    if (!read_long(device, &read.league_id))
        return fail("user id");
    if (!read_long(device, &read.tab))
        return fail("tab item id");
    // Each slot is read even when its player is gone, which keeps the later fields in step. An
    // unknown player becomes 0, and the other picks keep their slots.
    for (int32_t slot = 0; slot < LINK_PICKS; ++slot) {
        int32_t id = 0;
        if (!read_long(device, &id))
            return fail("award picks");
        read.vote.slots[slot] = names_player(id) ? id : 0;
    }
    for (int32_t list = 0; list < 2; ++list) {
        const char* name = list == 0 ? "first player list" : "second player list";
        int32_t count = 0;
        // A count beyond the players the database has is damage, not a list.
        if (!read_long(device, &count) || count < 0 || count > player_count())
            return fail(name);
        // Unknown players are dropped here rather than zeroed, so a list can end up shorter than
        // its count: ids 5, 9 and 12 with 9 gone leave 5 and 12.
        for (int32_t i = 0; i < count; ++i) {
            int32_t id = 0;
            if (!read_long(device, &id))
                return fail(name);
            if (names_player(id))
                read.kept[list].push_back(id);
        }
    }
    *data = read;
    return true;
}

// The order must match read_vote_link: league, tab, the award slots, then both player lists, each
// with its length first. The fields carry no tags, so a change on one side alone would make the
// reader take one field for another.
bool write_vote_link(DATA_DEVICE* device, const VOTE_LINK_DATA& data, const char** failed)
{
    auto fail = [failed](const char* what) {
        if (failed)
            *failed = what;
        return false;
    };
    if (!device || !write_long(device, data.league_id))
        return fail("user id");
    if (!write_long(device, data.tab))
        return fail("tab item id");
    for (int32_t id : data.vote.slots)
        if (!write_long(device, id))
            return fail("award picks");
    for (const std::vector<int32_t>& kept : data.kept) {
        // The length goes first because the reader uses it to know where this list ends and the
        // next begins.
        if (!write_long(device, int32_t(kept.size())))
            return fail("player list");
        for (int32_t id : kept)
            if (!write_long(device, id))
                return fail("player list");
    }
    return true;
}

// ---- The page ------------------------------------------------------------------------------

VOTE_PAGE::VOTE_PAGE(int32_t tab) : PAGE_BASE(VOTE_PAGE_ID)
{
    data.tab = known_tab(tab);
    // A page opened by tab has no league of its own and takes the current one.
    data.league_id = current_league_id;
    tab_id = data.tab;
}

VOTE_PAGE::VOTE_PAGE(DATA_DEVICE* link) : PAGE_BASE(VOTE_PAGE_ID)
{
    // read_vote_link sets this on each path that returns false, so the message below can append it
    // without a null test.
    const char* failed = nullptr;
    VOTE_LINK_DATA read;
    if (read_vote_link(link, &read, &failed)) {
        data = read;
        data.tab = known_tab(read.tab);
        // create_page copies current_league_id back into data, so the link's league has to become
        // the current one here or it would be lost at the first build.
        current_league_id = data.league_id;
    } else {
        // The page opens on its first tab without picks.
        error_msgbox((std::string("VOTE_PAGE::VOTE_PAGE - unable to read ") + failed + " from page link").c_str());
        data.league_id = current_league_id;
    }
    tab_id = data.tab;
}

VOTE_PAGE::~VOTE_PAGE()
{
    candidates.remove_all();
}

bool VOTE_PAGE::write_to_page_link(PAGE_LINK* link)
{
    const char* failed = nullptr;
    if (write_vote_link(link, data, &failed))
        return true;
    const std::string text = std::string("VOTE_PAGE::write_to_page_link - unable to write ") + failed + " to page link";
    // The text is compared with the label write_vote_link gives when the device is null or the
    // first field fails. That case ends the program, while a later failure shows a message and
    // returns false; rewording the label there would change which case applies.
    if (std::string(failed) == "user id")
        fatal_error_exit(text.c_str());
    error_msgbox(text.c_str());
    return false;
}

int32_t VOTE_PAGE::monitor() { return monitor_with_help(data.tab); }

// Null covers a missing database, a missing world, an unknown id and a deleted league alike, so
// callers need just one test.
LEAGUE* VOTE_PAGE::shown_league() const
{
    WORLD* world = current_database ? current_database->world : nullptr;
    LEAGUE* league = world ? world->get_league(data.league_id) : nullptr;
    return league && !league->deleted ? league : nullptr;
}

// Drops the pointers to the widgets of the previous build. drop_cell compares against these
// arrays, so entries for a tab that is not built this time must be null.
void VOTE_PAGE::clear_built()
{
    frame = nullptr;
    std::fill(std::begin(slot_widgets), std::end(slot_widgets), nullptr);
    std::fill(std::begin(team_boxes), std::end(team_boxes), nullptr);
    candidates.remove_all();
}

void VOTE_PAGE::create_page()
{
    clear_built();
    // A rebuild follows the current league, even if it has changed since the page was opened.
    data.league_id = current_league_id;
    LEAGUE* league = shown_league();
    frame = make_widget<PANEL_FRAME>(nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                                                 .tabs = vote_tabs(),
                                                                 .tab_count = 2,
                                                                 .selected_id = data.tab,
                                                                 .options = PANEL_FRAME_HOLDER});
    // The filter menus are added to the frame, so the page cannot go on without it.
    if (!frame)
        fatal_error_exit("VOTE_PAGE::create_page - unable to create panel frame");
    add_to_area(frame, true);
    const std::string title = std::string(league ? league->name.c_str() : "League") + " Voting";
    if (!set_title(title.c_str(), " ", title.c_str())) {
        error_msgbox("VOTE_PAGE::create_page - unable to set title");
        return;
    }
    // An unknown league shows the frame alone.
    if (!league)
        return;
    // The title is set a second time only to add the logo; with no logo or no upper area the plain
    // title from above stays.
    if (IMAGE* logo = league->get_logo_image(TITLE_LOGO_SIZE, TITLE_LOGO_SIZE); logo && upper_area_page)
        upper_area_page->set_title(title.c_str(), " ", TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr, logo, nullptr,
                                   nullptr);
    // The choice may come from a league with more sub-leagues. With one sub-league a choice of 1
    // exceeds 1 - 1 = 0 and falls back to 0, while -1 for both is kept.
    if (vote_sub_league_choice > league->sub_leagues.count - 1)
        vote_sub_league_choice = 0;
    build_filter_menus(*league);
    // known_tab has left only two possible tabs, so the else branch is the all-star one.
    if (data.tab == VOTE_TAB_AWARDS)
        create_award_voting_view(*league);
    else
        create_allstar_voting_view(*league);
}

void VOTE_PAGE::build_filter_menus(const LEAGUE& league)
{
    auto add_menu = [this](const std::string& caption, int32_t code, const MENU_ENTRY* entries, int32_t count) {
        auto* menu = make_widget<WM_MENU>(
            nullptr, WM_MENU_LAYOUT{.rect = {0, 0, FILTER_MENU_WIDTH, FILTER_MENU_HEIGHT}, .caption = caption.c_str()});
        if (!menu)
            fatal_error_exit("VOTE_PAGE::create_page - unable to create menu");
        // Each item sends the menu's code together with the entry's value, the pair that
        // handle_page switches on.
        for (int32_t i = 0; i < count; ++i)
            menu->popup->add_item(&page_event_callback, widget_code(code), entries[i].value,
                                  entries[i].separator_before, entries[i].text);
        menu->position_popup();
        frame->add_header_object(menu);
    };
    add_menu(qualifier_caption(local_user.stats_qualifier), VOTE_CODE_QUALIFIER, QUALIFIER_ENTRIES,
             int32_t(std::size(QUALIFIER_ENTRIES)));
    add_menu(local_user.stats_rookies_only ? "Players: Rookies" : "Players: All", VOTE_CODE_ROOKIES, ROOKIE_ENTRIES,
             int32_t(std::size(ROOKIE_ENTRIES)));
    // The menu has fixed entries for both, first and second, so it is offered only when there are
    // exactly two sub-leagues.
    if (league.sub_leagues.count == 2) {
        const SUB_LEAGUE* first = league.get_sub_league(0);
        const SUB_LEAGUE* second = league.get_sub_league(1);
        const SUB_LEAGUE* chosen = league.get_sub_league(vote_sub_league_choice);
        const std::string caption =
            std::string("League: ") + (vote_sub_league_choice < 0 || !chosen ? "Both" : chosen->abbr.c_str());
        // The entries below point into these strings, so they are named locals that live until
        // add_menu has returned. A missing sub-league gets an empty label.
        const std::string first_name = first ? first->name.c_str() : "";
        const std::string second_name = second ? second->name.c_str() : "";
        const MENU_ENTRY entries[] = {
            {"Both", -1, false}, {first_name.c_str(), 0, true}, {second_name.c_str(), 1, true}};
        add_menu(caption, VOTE_CODE_SUB_LEAGUE, entries, 3);
    }
    // Comes last, so that the arrangement takes in each menu added above.
    frame->arrange_header_objects();
}

// Hands out the page's own array, not a copy: what is written through it is what the link saves
// and finish_awards submits. The count may be left out by passing null.
int32_t* VOTE_PAGE::ballot_slots(int32_t* count)
{
    if (count)
        *count = AWARD_VOTE_SLOTS;
    return data.vote.slots;
}

// Tells which drop target an object belongs to. Ballot slots are matched by identity and roster
// boxes by position; when neither fits, the result is false and the cell is left as it was.
bool VOTE_PAGE::drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell)
{
    if (!object || !cell)
        return false;
    for (int32_t slot = 0; slot < AWARD_VOTE_SLOTS; ++slot)
        if (slot_widgets[slot] && slot_widgets[slot] == object) {
            cell->kind = DROP_CELL_BALLOT_SLOT;
            cell->row = slot;
            return true;
        }
    // Anything within a roster box (its grid, a row's button) is the box.
    const int32_t x = object->x + object->width / 2;
    const int32_t y = object->y + object->height / 2;
    for (int32_t side = 0; side < 2; ++side) {
        const WM_GRID* box = team_boxes[side];
        // The right and bottom edges are excluded, so a box at x 100 with width 200 covers 100 to
        // 299 and a neighbour starting at 300 does not overlap it.
        if (box && x >= box->x && x < box->x + box->width && y >= box->y && y < box->y + box->height) {
            cell->kind = DROP_CELL_ALLSTAR_TEAM;
            cell->row = side;
            return true;
        }
    }
    return false;
}

void VOTE_PAGE::refresh_after_drop() { request_refresh(); }

int32_t VOTE_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // An event from the frame itself is a change of tab, which opens a new page on the selected
    // tab instead of rebuilding this one. It is handled before the league test, so the tabs work
    // without a league too.
    if (frame && object == frame) {
        if (!open_page<VOTE_PAGE>(frame->selected_id))
            fatal_error_exit("VOTE_PAGE::handle_page - unable to create VOTE_PAGE");
        return WM_RESULT_SWITCH;
    }
    LEAGUE* league = shown_league();
    if (!league)
        return WM_RESULT_NONE;
    switch (code) {
    case VOTE_CODE_ASK_COMPUTER_AWARDS:
        // The computer's award picks go into this page's ballot, whereas the all-star selection
        // below works on the league itself. Each is skipped once its vote is no longer open, but
        // the page is rebuilt either way.
        if (award_vote_open(*league))
            computer_award_vote(*league, &data.vote);
        return WM_RESULT_REBUILD_PAGE;
    case VOTE_CODE_ASK_COMPUTER_ALLSTARS:
        if (allstar_vote_open(*league))
            league->select_allstars(false);
        return WM_RESULT_REBUILD_PAGE;
    case VOTE_CODE_FINISH_AWARDS:
        // The question names this page and the matching _OK code; finish_awards runs only when
        // that code comes in.
        show_confirm_box("Cancel", NO_HELP, this, VOTE_CODE_FINISH_AWARDS_OK, PAGE_CODE_DISMISS, "OK", "Question",
                         "ARE YOU SURE? This will finish the award voting and update news & history.");
        return WM_RESULT_NONE;
    case VOTE_CODE_FINISH_ALLSTARS:
        show_confirm_box("Cancel", NO_HELP, this, VOTE_CODE_FINISH_ALLSTARS_OK, PAGE_CODE_DISMISS, "OK", "Question",
                         "ARE YOU SURE? This will finish the allstar voting and update news & history.");
        return WM_RESULT_NONE;
    case VOTE_CODE_FINISH_AWARDS_OK: return finish_awards();
    case VOTE_CODE_FINISH_ALLSTARS_OK: return finish_allstars();
    case VOTE_CODE_QUALIFIER:
        // A value outside the menu's entries changes nothing, so the stored mode stays one that
        // has a caption.
        if (value < 0 || value > 2)
            return WM_RESULT_NONE;
        local_user.stats_qualifier = value;
        return WM_RESULT_REBUILD_PAGE;
    case VOTE_CODE_ROOKIES:
        local_user.stats_rookies_only = value == 1 ? 1 : 0;
        return WM_RESULT_REBUILD_PAGE;
    case VOTE_CODE_SUB_LEAGUE:
        // -1 is the entry for both sub-leagues; the upper limit follows the league's real count.
        if (value < -1 || value >= league->sub_leagues.count)
            return WM_RESULT_NONE;
        vote_sub_league_choice = value;
        return WM_RESULT_REBUILD_PAGE;
    case VOTE_CODE_REMOVE_FIRST_TEAM:
    case VOTE_CODE_REMOVE_SECOND_TEAM:
        // The difference of the codes gives the team, 0 for the first and 1 for the second, so the
        // two codes must stay consecutive.
        remove_allstar_pick(*league, code - VOTE_CODE_REMOVE_FIRST_TEAM, value);
        return WM_RESULT_REBUILD_PAGE;
    default: return WM_RESULT_NONE;
    }
}

int32_t VOTE_PAGE::finish_awards()
{
    LEAGUE* league = shown_league();
    if (!league)
        return WM_RESULT_NONE;
    // Only a finished vote marks the other pages for update. An incomplete ballot returns without
    // a rebuild, so the user can go on filling it, and a closed vote falls through to a plain
    // rebuild.
    switch (finish_award_vote(*league, data.vote)) {
    case AWARD_VOTE_FINISHED:
        mark_all_pages_for_update();
        return WM_RESULT_REBUILD_PAGE;
    case AWARD_VOTE_INCOMPLETE:
        show_message_box_with_help(0, -1, "Error", "Not every position is filled properly!");
        return WM_RESULT_HANDLED;
    case AWARD_VOTE_CLOSED: break;
    }
    return WM_RESULT_REBUILD_PAGE;
}

int32_t VOTE_PAGE::finish_allstars()
{
    LEAGUE* league = shown_league();
    if (!league)
        return WM_RESULT_NONE;
    // A vote that is already closed just rebuilds the page. Tested first, it is kept apart from
    // the failure below, where any result but ALLSTAR_FINISHED is reported as teams not filled.
    if (!allstar_vote_open(*league))
        return WM_RESULT_REBUILD_PAGE;
    if (finish_allstar_vote(*league) != ALLSTAR_FINISHED) {
        show_message_box_with_help(0, -1, "Error", "Not every team is filled properly!");
        return WM_RESULT_HANDLED;
    }
    mark_all_pages_for_update();
    return WM_RESULT_REBUILD_PAGE;
}

void register_vote_page()
{
    // One page id gets two makers: one restores a page from a link, the other builds it from plain
    // numbers such as the tab.
    register_page_class(VOTE_PAGE_ID, &page_from_link);
    register_page_constructor(VOTE_PAGE_ID, &page_from_arguments);
}
