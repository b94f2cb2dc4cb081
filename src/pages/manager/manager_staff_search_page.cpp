/*
 * Builds the staff desk as a frame with two tabs and at most one list panel inside it. Whether the
 * page comes from a tab number or from a link, the constructors only store the tab; create_page
 * reads it later, fills listed_coaches and hands that list to the panel. The list borrows its
 * COACH pointers, so the database must outlive it. A tab click does not refill the list in place:
 * it opens another page for the clicked tab. Registration at the end makes the page reachable by
 * its id.
 */
#include "pages/manager/manager_staff_search_page.h"

#include <new>

#include "model/database/database.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "pages/manager/manager_page_title.h"
#include "platform/data_device.h"
#include "platform/message_boxes.h"
#include "ui/framework/page_link.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/coach_list_panel.h"
#include "ui/ui_codes.h"

namespace {

// The code given to the frame; handle_page recognises a tab click by the frame's address and does
// not read this value.
constexpr int32_t CODE_TAB = 1;

}  // namespace

void collect_searchable_staff(const DATABASE& database, PTRARRAY* into)
{
    // Emptied first, so a second call replaces the earlier result and does not list everyone
    // twice.
    into->remove_all();
    for (int32_t i = 0; i < database.coaches.count; ++i) {
        auto* coach = static_cast<COACH*>(database.coaches.get(i));
        // The array can hold null slots and keeps retired and deleted people, so each entry is
        // tested for null before its flags are read.
        if (coach && !coach->retired && !coach->deleted && coach->position != COACH_ROLE_OWNER)
            into->add(coach);
    }
}

MANAGER_STAFF_SEARCH_PAGE::MANAGER_STAFF_SEARCH_PAGE(int32_t shown_tab) : PAGE_BASE(MANAGER_STAFF_SEARCH_PAGE_ID)
{
    // Both fields must hold the same tab: tab_item_id is what create_page and the link use, tab_id
    // is the one inherited from the framework.
    tab_item_id = shown_tab;
    tab_id = shown_tab;
}

MANAGER_STAFF_SEARCH_PAGE::MANAGER_STAFF_SEARCH_PAGE(DATA_DEVICE* link) : PAGE_BASE(MANAGER_STAFF_SEARCH_PAGE_ID)
{
    int32_t value = 0;
    // The fields are read in the order write_to_page_link writes them, user id before tab. A link
    // holding only -1 passes this read, fails the next one and ends with user_id -1, tab 0 and one
    // error box. A null link is treated like an empty one.
    if (!link || !read_long(link, &value)) {
        error_msgbox("MANAGER_STAFF_SEARCH_PAGE::MANAGER_STAFF_SEARCH_PAGE - unable to read user id from page link");
        return;
    }
    user_id = value;
    if (!read_long(link, &value)) {
        error_msgbox("MANAGER_STAFF_SEARCH_PAGE::MANAGER_STAFF_SEARCH_PAGE - unable to read tab_item_id from page link");
        return;
    }
    tab_item_id = value;
    tab_id = value;
}

MANAGER_STAFF_SEARCH_PAGE::~MANAGER_STAFF_SEARCH_PAGE()
{
    // Only the borrowed pointers are dropped here; the coaches stay with the database.
    listed_coaches.remove_all();
}

bool MANAGER_STAFF_SEARCH_PAGE::write_to_page_link(PAGE_LINK* link)
{
    // Two 4-byte values make a link of 8 bytes. A change of order or size here needs the same
    // change in the link constructor. A null link ends the program just as a failed write does.
    if (!link || !write_long(link, user_id))
        fatal_error_exit("MANAGER_STAFF_SEARCH_PAGE::write_to_page_link - unable to write user id to page link");
    if (!write_long(link, tab_item_id))
        fatal_error_exit("MANAGER_STAFF_SEARCH_PAGE::write_to_page_link - unable to write tab_item_id to page link");
    return true;
}

int32_t MANAGER_STAFF_SEARCH_PAGE::monitor()
{
    return monitor_with_help(tab_item_id);
}

int32_t MANAGER_STAFF_SEARCH_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t, int32_t)
{
    // The null test matters before create_page has made a frame: without it a null sender would
    // equal the null panel_frame and count as a tab click. The frame's selected_id is the clicked
    // tab, while tab_item_id still names the tab this page was opened on.
    if (panel_frame && object == panel_frame) {
        if (!open_page<MANAGER_STAFF_SEARCH_PAGE>(panel_frame->selected_id))
            fatal_error_exit("MANAGER_SEARCH_PAGE::handle_page - unable to create STAFF page");
        return WM_RESULT_SWITCH;
    }
    return WM_RESULT_NONE;
}

void MANAGER_STAFF_SEARCH_PAGE::create_page()
{
    // Cleared before the first early return, so a rebuild that stops early leaves no pointers to
    // the widgets of the build before.
    panel_frame = nullptr;
    list_panel = nullptr;
    listed_coaches.remove_all();
    HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    if (!manager)
        return;
    set_panel_tab(&tabs[0], "Staff Shortlist", 0, MANAGER_STAFF_SEARCH_TAB_SHORTLIST);
    set_panel_tab(&tabs[1], "Staff Search", 0, MANAGER_STAFF_SEARCH_TAB_SEARCH);
    panel_frame = make_widget<PANEL_FRAME>(nullptr,
                                           PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                                              .tabs = tabs,
                                                              .tab_count = 2,
                                                              .selected_id = tab_item_id,
                                                              .options = PANEL_FRAME_HOLDER,
                                                              .code = CODE_TAB});
    if (!panel_frame)
        fatal_error_exit("MANAGER_STAFF_SEARCH_PAGE::create_page - unable to create panel frame");
    add_to_area(panel_frame, true);
    if (!set_manager_page_title(*this, *manager, "Staff Search & Shortlist",
                                "MANAGER_STAFF_SEARCH_PAGE::create_page - unable to set title"))
        return;
    uint8_t kind = 0;
    // The frame must exist by now, as its selected_id chooses the list and its content size sets
    // the panel's. Tab 0 from an unreadable link reaches the default and leaves list_panel null.
    switch (panel_frame->selected_id) {
    case MANAGER_STAFF_SEARCH_TAB_SEARCH:
        collect_searchable_staff(*current_database, &listed_coaches);
        kind = COACH_LIST_SEARCH;
        break;
    case MANAGER_STAFF_SEARCH_TAB_SHORTLIST:
        // Copied in the manager's own order and without the filter of the search.
        for (int32_t i = 0; i < manager->coach_shortlist.count; ++i)
            listed_coaches.add(manager->coach_shortlist.get(i));
        kind = COACH_LIST_SHORTLIST;
        break;
    default:
        return;
    }
    // The panel gets the address of listed_coaches, so the list is filled beforehand and is a
    // member of the page, not a local.
    list_panel = new (std::nothrow)
        COACH_LIST_PANEL(int16_t(panel_frame->get_content_width() - 1), int16_t(panel_frame->get_content_height() - 1),
                         kind, &listed_coaches, 0, panel_frame);
    // Unlike a missing frame, a missing list is only logged: the page stays open with its tabs.
    if (!list_panel) {
        log_failed_widget("COACH_LIST_PANEL", "it could not be made");
        return;
    }
    panel_frame->add_child(list_panel, true);
}

namespace {

PAGE_BASE* staff_search_from_link(PAGE_LINK* link)
{
    return new (std::nothrow) MANAGER_STAFF_SEARCH_PAGE(link);
}

// (tab); without one, the shortlist. The bars pass (manager id, tab).
PAGE_BASE* staff_search_from_arguments(const int32_t* arguments, int32_t count)
{
    return new (std::nothrow) MANAGER_STAFF_SEARCH_PAGE(arguments && count > 0 ? arguments[0]
                                                                               : MANAGER_STAFF_SEARCH_TAB_SHORTLIST);
}

}  // namespace

void register_manager_staff_search_page()
{
    // A page can be rebuilt from a stored link or opened with integer arguments, and each way
    // needs its own factory under the same page id.
    register_page_class(MANAGER_STAFF_SEARCH_PAGE_ID, &staff_search_from_link);
    register_page_constructor(MANAGER_STAFF_SEARCH_PAGE_ID, &staff_search_from_arguments);
}
