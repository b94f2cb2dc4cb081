/*
 * Builds a manager page with three tabs (shortlist, search and comparison) and saves and restores
 * its choices through a page link. The tab that the frame reports as selected decides the content:
 * two tabs fill listed_players and show it in a list panel, the third hands over to
 * create_comparison_view. A tab click opens a new page, while the page's own codes change one
 * field and ask for a refresh. The link constructor and write_to_page_link must keep the same
 * field order: user id, tab, two players, category, by-age flag.
 */
#include "pages/manager/manager_player_search_page.h"

#include <new>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "pages/manager/manager_page_title.h"
#include "platform/clamp16.h"
#include "platform/data_device.h"
#include "platform/message_boxes.h"
#include "ui/framework/page_link.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/player_list_panel.h"
#include "ui/panels/player_selections.h"
#include "ui/ui_codes.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int32_t CODE_TAB = 6;  // the frame's own; a tab click is told by its sender

}  // namespace

const char* compare_category_name(int32_t category)
{
    static const char* const names[] = {"Batting Ratings", "Pitching Ratings", "Defensive Ratings", "Batting Stats",
                                        "Pitching Stats"};
    // The category number is the index into names, so the order of the strings matters and the
    // bound 5 must grow with the list. Category 0 gives "Batting Ratings", 4 gives "Pitching
    // Stats", and -1 or 5 gives an empty string.
    return category >= 0 && category < 5 ? names[category] : "";
}

void collect_searchable_players(const DATABASE& database, PTRARRAY* into)
{
    // Clearing first means a repeated call replaces the earlier result instead of listing players
    // twice.
    into->remove_all();
    for (int32_t i = 0; i < database.players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database.players.get(i));
        // A player in his discovery window may be signed only by the club
        // whose scouts found him: the others are not to see him yet.
        if (player && !player->retired && !player->deleted && !player->hidden && player->discovery_days_left == 0)
            into->add(player);
    }
}

MANAGER_PLAYER_SEARCH_PAGE::MANAGER_PLAYER_SEARCH_PAGE(int32_t shown_tab, int32_t first_player, int32_t second_player)
    : PAGE_BASE(MANAGER_PLAYER_SEARCH_PAGE_ID)
{
    tab_item_id = shown_tab;
    tab_id = shown_tab;
    player1_id = first_player;
    player2_id = second_player;
}

MANAGER_PLAYER_SEARCH_PAGE::MANAGER_PLAYER_SEARCH_PAGE(DATA_DEVICE* link) : PAGE_BASE(MANAGER_PLAYER_SEARCH_PAGE_ID)
{
    int32_t value = 0;
    // A constructor cannot return a failure, so a null link or a missing user id or tab shows a
    // message and leaves the remaining fields at their defaults. The caller still gets a page
    // object.
    if (!link || !read_long(link, &value)) {
        error_msgbox("MANAGER_PLAYER_SEARCH_PAGE::MANAGER_PLAYER_SEARCH_PAGE - unable to read user id from page link");
        return;
    }
    user_id = value;
    if (!read_long(link, &value)) {
        error_msgbox(
            "MANAGER_PLAYER_SEARCH_PAGE::MANAGER_PLAYER_SEARCH_PAGE - unable to read tab_item_id from page link");
        return;
    }
    tab_item_id = value;
    tab_id = value;
    // The bars store only the user id and the tab: what follows keeps its
    // default where the link ends.
    if (read_long(link, &value))
        player1_id = value;
    if (read_long(link, &value))
        player2_id = value;
    if (read_long(link, &value))
        compare_category = value;
    // The flag takes one byte in the link, unlike the longs before it. Any nonzero byte is stored
    // as 1, so 7 reads back as 1.
    uint8_t by_age = 0;
    if (link->read(&by_age, 1) == 1)
        compare_by_age = by_age != 0 ? 1 : 0;
}

MANAGER_PLAYER_SEARCH_PAGE::~MANAGER_PLAYER_SEARCH_PAGE()
{
    listed_players.remove_all();
}

bool MANAGER_PLAYER_SEARCH_PAGE::write_to_page_link(PAGE_LINK* link)
{
    // The user id and the tab are the two values the link constructor insists on, so failing to
    // write either is fatal. The later fields are optional on reading, and a failure there only
    // marks the link and returns false.
    if (!link || !write_long(link, user_id))
        fatal_error_exit("MANAGER_PLAYER_SEARCH_PAGE::write_to_page_link - unable to write user id to page link");
    if (!write_long(link, tab_item_id))
        fatal_error_exit("MANAGER_PLAYER_SEARCH_PAGE::write_to_page_link - unable to write tab_item_id to page link");
    // The && chain stops at the first failed write. Writing on after a gap would make the reader
    // take a later field for the missing one.
    const bool whole = write_long(link, player1_id) && write_long(link, player2_id) &&
                       write_long(link, compare_category) && link->write(&compare_by_age, 1) == 1;
    if (!whole)
        link->error = 1;
    return whole;
}

int32_t MANAGER_PLAYER_SEARCH_PAGE::monitor()
{
    return monitor_with_help(tab_item_id);
}

int32_t MANAGER_PLAYER_SEARCH_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // This test comes before the switch, so anything the frame sends counts as a tab click
    // whatever its code. The new page starts with both players at 0, so a chosen comparison does
    // not carry over.
    if (panel_frame && object == panel_frame) {
        if (!open_page<MANAGER_PLAYER_SEARCH_PAGE>(panel_frame->selected_id, 0, 0))
            fatal_error_exit("MANAGER_SEARCH_PAGE::handle_page - unable to create PLAYER page");
        return WM_RESULT_SWITCH;
    }
    switch (code) {
    case MANAGER_PLAYER_SEARCH_CODE_PLAYER1: player1_id = value; break;
    case MANAGER_PLAYER_SEARCH_CODE_PLAYER2: player2_id = value; break;
    case MANAGER_PLAYER_SEARCH_CODE_CATEGORY: compare_category = value; break;
    case MANAGER_PLAYER_SEARCH_CODE_SCOUT: shown_scout = value; break;
    // This code ignores value and flips the flag, whereas the cases above store the value they are
    // sent.
    case MANAGER_PLAYER_SEARCH_CODE_BY_AGE: compare_by_age = compare_by_age ? 0 : 1; break;
    // Returning here keeps codes the page does not know from reaching the refresh below.
    default: return PAGE_BASE::handle_page(object, code, value);
    }
    request_refresh();
    return WM_RESULT_NONE;
}

void MANAGER_PLAYER_SEARCH_PAGE::add_list_panel(uint8_t kind)
{
    // Needs panel_frame to exist and listed_players to be filled already, since the panel is built
    // from both.
    const WM_MANAGER* holder = panel_frame->content;
    const int32_t left = holder->x;
    const int32_t top = holder->y;
    // The right and bottom edges are inclusive, hence the - 1: left 10 with width 300 gives right
    // 309. The sums are done in 32 bits and clamped last.
    list_panel = new (std::nothrow) PLAYER_LIST_PANEL(
        clamp16(left), clamp16(top), clamp16(left + panel_frame->get_content_width() - 1),
        clamp16(top + panel_frame->get_content_height() - 1), kind, listed_players, panel_frame, 0, 0);
    if (!list_panel) {
        log_failed_widget("PLAYER_LIST_PANEL", "it could not be made");
        return;
    }
    panel_frame->add_child(list_panel, false);
}

void MANAGER_PLAYER_SEARCH_PAGE::create_page()
{
    // Reset before the early return below, so a build that stops for want of a manager leaves no
    // pointers from a previous one.
    panel_frame = nullptr;
    list_panel = nullptr;
    comparison_grid = nullptr;
    category_menu = nullptr;
    listed_players.remove_all();
    HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    if (!manager)
        return;
    set_panel_tab(&tabs[0], "Player Shortlist", 0, MANAGER_PLAYER_SEARCH_TAB_SHORTLIST);
    set_panel_tab(&tabs[1], "Player Search", 0, MANAGER_PLAYER_SEARCH_TAB_SEARCH);
    set_panel_tab(&tabs[2], "Player Comparison", 0, MANAGER_PLAYER_SEARCH_TAB_COMPARISON);
    panel_frame = make_widget<PANEL_FRAME>(nullptr,
                                           PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                                              .tabs = tabs,
                                                              .tab_count = 3,
                                                              .selected_id = tab_item_id,
                                                              .options = PANEL_FRAME_HOLDER,
                                                              .code = CODE_TAB});
    if (!panel_frame)
        fatal_error_exit("MANAGER_PLAYER_SEARCH_PAGE::create_page - unable to create panel frame");
    add_to_area(panel_frame, true);
    // Without a title the method stops here: the frame is already in the area, but no tab content
    // is built.
    if (!set_manager_page_title(*this, *manager, "Player Search & Shortlist",
                                "MANAGER_PLAYER_SEARCH_PAGE::create_page - unable to set title"))
        return;
    switch (panel_frame->selected_id) {
    case MANAGER_PLAYER_SEARCH_TAB_SEARCH:
        collect_searchable_players(*current_database, &listed_players);
        add_list_panel(PLAYER_LIST_SEARCH);
        break;
    case MANAGER_PLAYER_SEARCH_TAB_SHORTLIST:
        // The shortlist is passed on as it stands, without the filters of
        // collect_searchable_players, so a retired player on it is still handed to the panel.
        for (int32_t i = 0; i < manager->player_shortlist.count; ++i)
            listed_players.add(manager->player_shortlist.get(i));
        add_list_panel(PLAYER_LIST_SHORTLIST);
        break;
    case MANAGER_PLAYER_SEARCH_TAB_COMPARISON: create_comparison_view(); break;
    default: break;
    }
    panel_frame->arrange_header_objects();
}

namespace {

PAGE_BASE* player_search_from_link(PAGE_LINK* link)
{
    return new (std::nothrow) MANAGER_PLAYER_SEARCH_PAGE(link);
}

// (tab, player 1, player 2); without them the shortlist.
PAGE_BASE* player_search_from_arguments(const int32_t* arguments, int32_t count)
{
    // Each argument falls back on its own when count is too small. With a count of 2, the tab and
    // first player are taken and the second player is 0.
    const int32_t tab = arguments && count > 0 ? arguments[0] : MANAGER_PLAYER_SEARCH_TAB_SHORTLIST;
    const int32_t first = arguments && count > 1 ? arguments[1] : 0;
    const int32_t second = arguments && count > 2 ? arguments[2] : 0;
    return new (std::nothrow) MANAGER_PLAYER_SEARCH_PAGE(tab, first, second);
}

}  // namespace

void register_manager_player_search_page()
{
    // Both makers go under the same page id, one for rebuilding from a link and one for opening
    // with arguments. Each returns null if memory runs out.
    register_page_class(MANAGER_PLAYER_SEARCH_PAGE_ID, &player_search_from_link);
    register_page_constructor(MANAGER_PLAYER_SEARCH_PAGE_ID, &player_search_from_arguments);
}
