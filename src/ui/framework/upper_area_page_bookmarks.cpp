// The top bar's recent-screens and bookmarks menus, their commands, and the
// function keys F2 to F10 that open the first nine bookmarks.

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "model/database/frame_requests.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/dialog_base.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_link.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/bookmark_keys.h"
#include "ui/framework/bookmarks_dialog.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/skin.h"

namespace {

// F2 is the first bookmark key; nine keys up to F10.
constexpr int32_t VK_F2 = 113;

// The command number travels inside the callback's pointer argument, so nothing is allocated and
// nothing has to be freed. Command 67 becomes a pointer of value 67, which must be turned back
// into a number and never dereferenced.
void* code_data(int32_t code)
{
    return reinterpret_cast<void*>(intptr_t(code));
}

// Takes the result of add_item directly, so an item that came back null is passed over instead of
// being dereferenced.
void set_item_enabled(WM_BUTTON* item, bool enable)
{
    if (item)
        item->set_enabled(enable);
}

// Page id 0 stands for "no page". The link object itself is read without a null test, so one must
// exist even when no page is open.
bool has_current_page_link()
{
    return app_current_page_link()->page_id != 0;
}

}  // namespace

// Rebuilds the popup from scratch. True also covers the two cases in which nothing is rebuilt, a
// locked menu and a negative profile number, so it does not prove that the items are fresh.
bool UPPER_AREA_PAGE::refresh_recent_menu()
{
    if (!recent_menu || !recent_menu->popup)
        return false;
    // A locked bar keeps its menus as they were.
    if (!recent_menu->enabled)
        return true;
    // The profile number is the local user's first field.
    if (local_user.scouted_by < 0) {
        // Once disabled here, the menu also fails the enabled test above, so later calls leave it
        // alone until something enables it again. Its old items stay in the popup.
        recent_menu->set_enabled(false);
        return true;
    }
    WM_FLOATING_MENU* popup = recent_menu->popup;
    // Without this, each refresh would append the whole list to the items already there.
    popup->clear_items();
    recent_menu->position_popup();
    const int32_t count = app_count_recent_page_links();
    for (int32_t i = 0; i < count; ++i) {
        const PAGE_LINK* link = app_get_recent_page_link(i);
        // Stopping here leaves a partly filled popup: the entries before the failing one are in,
        // the clear command is not.
        if (!link) {
            error_msgbox("UPPER_AREA_PAGE::refresh_recent_menu - unable to get recent page link");
            return false;
        }
        // The item carries only its index, and command 67 looks the link up again by that index
        // when it is chosen. The menu must therefore be rebuilt whenever the list changes, or an
        // entry could open a different screen from the one it names.
        popup->add_item(&page_event_callback, code_data(67), i, false, link->get_title() ? link->get_title() : "");
    }
    WM_BUTTON* clear = popup->add_item(&page_event_callback, code_data(68), 0, true, "Clear Recent Screens");
    // With an empty list the command still shows but cannot be chosen.
    set_item_enabled(clear, count > 0);
    recent_menu->position_popup();
    recent_menu->refresh();
    return true;
}

bool UPPER_AREA_PAGE::refresh_bookmark_menu()
{
    // Counts calls, not rebuilds: it goes up even when one of the tests below ends the call early.
    ++bookmark_refreshes;
    // A bar not built yet has nothing to refresh: its build fills the menu.
    if (!menu_bar)
        return true;
    if (!bookmarks_menu || !bookmarks_menu->popup) {
        error_msgbox("UPPER_AREA_PAGE::refresh_bookmark_menu - invalid bookmark menu");
        return false;
    }
    if (!bookmarks_menu->enabled)
        return true;
    // The profile number is the local user's first field.
    if (local_user.scouted_by < 0) {
        // As in the recent-screens menu, the items are left in place and later calls stop at the
        // enabled test.
        bookmarks_menu->set_enabled(false);
        return true;
    }
    WM_FLOATING_MENU* popup = bookmarks_menu->popup;
    popup->clear_items();
    bookmarks_menu->position_popup();
    // Both values are read once and decide which commands can be chosen: adding a bookmark and
    // setting the starting screen need a current page, editing and clearing need at least one
    // bookmark.
    const bool current = has_current_page_link();
    const int32_t count = app_count_bookmark_page_links();
    set_item_enabled(popup->add_item(&page_event_callback, code_data(81), 0, false, "Bookmark Current Screen..."),
                     current);
    set_item_enabled(popup->add_item(&page_event_callback, code_data(78), 0, false, "Edit Bookmarks..."),
                     count > 0);
    set_item_enabled(popup->add_item(&page_event_callback, code_data(75), 0, false, "Clear Bookmarks"), count > 0);
    PAGE_LINK starting;
    const bool has_starting = app_get_starting_page_link(&starting);
    // The entry is added even without a starting page, then with blank text. Command 85 fetches
    // the link again and reports the failure if there is none.
    popup->add_item(&page_event_callback, code_data(85), 0, true,
                    has_starting && starting.get_title() ? starting.get_title() : "");
    set_item_enabled(popup->add_item(&page_event_callback, code_data(72), 0, false, "Set as Starting Screen..."),
                     current);
    for (int32_t i = 0; i < count; ++i) {
        PAGE_LINK link;
        // The link is copied into a local that lasts for one pass, so its title is taken into the
        // item text before the next bookmark is read.
        if (!app_get_bookmark_page_link(i, &link)) {
            error_msgbox("UPPER_AREA_PAGE::refresh_bookmark_menu - unable to get bookmark page link");
            return false;
        }
        std::string text = link.get_title() ? link.get_title() : "";
        // Index 0 gets "(F2)" and index 8 gets "(F10)"; from index 9 on, with nine keys, the title
        // stands alone.
        if (i < BOOKMARK_KEYS)
            text += " (F" + std::to_string(i + 2) + ")";
        popup->add_item(&page_event_callback, code_data(84), i, i == 0, text.c_str());
    }
    bookmarks_menu->position_popup();
    return true;
}

// Runs one menu command or dialog answer. Questions come in pairs: 81 opens the name dialog and 83
// adds the bookmark, 78 opens the editor and 80 stores it, 75 asks and 77 clears, 72 asks and 74
// sets the starting page. The result is a switch code after a page was opened, a rebuild code
// after bookmarks or the starting page were changed, and 0 otherwise, also for a code that has no
// case here.
int32_t UPPER_AREA_PAGE::handle_bookmark_command(int32_t code, int32_t value)
{
    switch (code) {
    case 67: {
        PAGE_LINK link;
        const PAGE_LINK* recent = app_get_recent_page_link(value);
        if (!recent) {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to get recent page link");
            return 0;
        }
        // The page is created from a copy, so the pointer into the recent list is not used once
        // page creation begins.
        link.copy_link(*recent);
        if (!link.create_page()) {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to create page");
            return 0;
        }
        mark_for_redraw();
        return WM_RESULT_SWITCH;
    }
    case 68:
        app_clear_recent_page_links();
        // Only the request flag is set here; the menu keeps its old items until that request is
        // carried out.
        recent_menu_dirty = true;
        return 0;
    case 81: {
        // Least version: the name proposed is the current page's title (the in-game
        // browser, whose own entry would come first, is not built yet).
        std::string proposed;
        if (has_current_page_link()) {
            const char* title = app_current_page_link()->get_title();
            proposed = title ? title : "";
        } else {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to get current page link");
            return 0;
        }
        close_shown_box();
        const DIALOG_BUTTON_LAYOUT add{"Add", 83, 0, DIALOG_BUTTON_POSITIVE};
        const DIALOG_BUTTON_LAYOUT cancel{"Cancel", 82, 0, DIALOG_BUTTON_NEGATIVE};
        auto* dialog = new (std::nothrow) ENTER_TEXT_DIALOG(&wm_skin, "Add Bookmark", nullptr, "Enter Name",
                                                            proposed.c_str(), 100, ENTER_TEXT_NEEDED, add, cancel,
                                                            &page_event_callback, 0);
        if (!dialog)
            fatal_error_exit("UPPER_AREA_PAGE::handle - unable to create enter text dialog");
        add_screen_object(false, dialog);
        dialog->show(true);
        // Kept so that command 83 can read the typed name.
        text_dialog = dialog;
        return 0;
    }
    case 83: {
        // Tested again because this answer arrives separately from the command that opened the
        // dialog, and the current page is read afresh.
        if (!has_current_page_link()) {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to get current page link");
            return 0;
        }
        PAGE_LINK link;
        link.copy_link(*app_current_page_link());
        // The typed text must be read before the box is closed on the next line. Only the copy is
        // renamed, so the current page's own link keeps its title; without a dialog that title is
        // used.
        link.set_title_string(text_dialog ? text_dialog->get_text() : link.get_title());
        close_shown_box();
        if (!app_add_bookmark_page_link(link)) {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to add bookmark page link");
            return 0;
        }
        // The bookmarks menu is not refreshed directly; the change is passed on through this
        // result.
        return WM_RESULT_REBUILD_PAGES_DROP_POPUPS;
    }
    case 78: {
        close_shown_box();
        auto* dialog = new (std::nothrow) BOOKMARKS_DIALOG();
        if (!dialog)
            fatal_error_exit("UPPER_AREA_PAGE::handle - unable to create bookmarks dialog");
        add_screen_object(false, dialog);
        dialog->show(true);
        bookmarks_dialog = dialog;
        return 0;
    }
    // The edits are written only while the dialog is still among the open popups, a test made
    // before the pointer is dereferenced. If it is no longer there, nothing is written and the
    // command ends as a success.
    case 80:
        // The dialog's copy is written back; a failure keeps the dialog open
        // with the edits, so nothing is lost.
        if (bookmarks_dialog && wm_state.popups.contains(bookmarks_dialog) && !bookmarks_dialog->action_changes()) {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to action changes");
            return 0;
        }
        close_shown_box();
        return WM_RESULT_REBUILD_PAGES_DROP_POPUPS;
    case 75: {
        const DIALOG_BUTTON_LAYOUT help{"Help", 20000011, 0, DIALOG_BUTTON_HELP_KIND};
        const DIALOG_BUTTON_LAYOUT yes{"Yes", 77, 0, DIALOG_BUTTON_POSITIVE};
        const DIALOG_BUTTON_LAYOUT no{"No", 76, 0, DIALOG_BUTTON_NEGATIVE};
        // Nothing is cleared yet; that waits for the answer 77.
        show_box("Clear Bookmarks", "Are you sure you want to clear all your bookmarks?", help, &yes, &no);
        return 0;
    }
    case 77:
        close_shown_box();
        app_clear_bookmark_page_links();
        return WM_RESULT_REBUILD_PAGES_DROP_POPUPS;
    case 72: {
        const DIALOG_BUTTON_LAYOUT help{"Help", 20000030, 0, DIALOG_BUTTON_HELP_KIND};
        const DIALOG_BUTTON_LAYOUT yes{"Yes", 74, 0, DIALOG_BUTTON_POSITIVE};
        const DIALOG_BUTTON_LAYOUT no{"No", 73, 0, DIALOG_BUTTON_NEGATIVE};
        show_box("Set Starting Page",
                 "Are you sure you want to set this page to be your starting page each time you sign-in? You can "
                 "change this later from the preferences panel.",
                 help, &yes, &no);
        return 0;
    }
    case 74:
        // The box goes first, so it is closed even when the test below fails.
        close_shown_box();
        if (!has_current_page_link()) {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to get current page link");
            return 0;
        }
        // The page that is current when the answer arrives is stored, not one remembered from the
        // question.
        app_set_starting_page_link(*app_current_page_link());
        return WM_RESULT_REBUILD_PAGES_DROP_POPUPS;
    case 84: {
        PAGE_LINK link;
        // The value is the index the menu item was given, so it counts from 0 as the menu does.
        if (!app_get_bookmark_page_link(value, &link)) {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to get bookmark page link");
            return 0;
        }
        if (!link.create_page()) {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to create page");
            return 0;
        }
        return WM_RESULT_SWITCH;
    }
    case 85: {
        PAGE_LINK link;
        // The page is created only if a starting link was fetched, so an unfilled link is never
        // opened. Both failures share one message.
        if (!app_get_starting_page_link(&link) || !link.create_page()) {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to create page");
            return 0;
        }
        return WM_RESULT_SWITCH;
    }
    default:
        return 0;
    }
}

