/*
 * Shows generated pages inside a panel by building a new BROWSER child for each location. Links,
 * pictures, selection lists and history buttons end in static callbacks, which work through
 * globals instead of a panel pointer: they leave a location, a reload request and, for a history
 * step, a scroll position and browser id. The monitor call that next sees the request removes the
 * old browser, builds the new one and records the visit unless it was a step. Web links, person
 * links and table sorting bypass this reload path. The three mode histories are globals too,
 * shared by all panels and looked up through each panel's flags.
 */
#include "ui/panels/browser_panel.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "model/database/database.h"
#include "platform/debug_stream.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/app/app_framework.h"
#include "ui/app/link_dispatcher.h"
#include "ui/framework/page_link.h"
#include "ui/help/browser_history.h"
#include "ui/help/help_page.h"
#include "ui/html/browser.h"
#include "ui/html/browser_location.h"
#include "ui/html/html_widgets.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/report_links.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

FOLDER pending_browser_folder;
KELM_STRING pending_browser_file;
BROWSER_PANEL* current_browser_panel = nullptr;
BROWSER* current_panel_browser = nullptr;

namespace {

// Takes the address of the global so that it can be nulled as well; own_history and the history
// buttons rely on null to mean that there is no history. Deleting a null history is harmless.
void delete_history(BROWSER_HISTORY** history)
{
    delete *history;
    *history = nullptr;
}

bool starts_with(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// A web address or a file of the league's report tree goes to the
// configured browser program, never through a shell; anything else is
// refused (and logged) by the address check.
void open_outside(const std::string& address)
{
    open_league_address_in_browser(current_database, address.c_str());
}

// Puts the target into the go(' form before handing it to the report mapping. A target of
// ../box_scores/game_box_7.html, for example, ends as a reload request for game_box_7.html in the
// box score folder.
void follow_report_link(const std::string& target)
{
    report_file_to_page(KELM_STRING(("go('" + target).c_str()));
}

}  // namespace

BROWSER_PANEL::BROWSER_PANEL(const FOLDER& folder, int16_t width, int16_t height, PANEL_FRAME* frame, bool help,
                             bool game_page, bool recap, KELM_STRING file_name)
    : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0)
{
    // Only the file name tells whether a location is pending, so clearing the name below is enough
    // to use it once; the pending folder may keep its old value.
    if (pending_browser_file.length() > 0) {
        next_browser_folder = pending_browser_folder;
        next_browser_file = pending_browser_file;
    } else {
        next_browser_folder = folder;
        next_browser_file = file_name;
    }
    pending_browser_file.set("");
    // The constructor builds its browser itself. A request left from before would make the first
    // monitor call replace that browser at once.
    browser_reload_requested = false;
    help_history = help ? 1 : 0;
    game_page_history = game_page ? 1 : 0;
    recap_history = recap ? 1 : 0;
    delete_history(&help_browser_history);
    delete_history(&game_page_browser_history);
    delete_history(&recap_browser_history);

    this->width = width;
    this->height = height;
    browser_width = width;
    browser_height = height;
    make_browser();
    current_panel_browser = browser;
    // Help wins over game page, and game page over recap. own_history and add_frame_buttons test
    // the flags in the same order; if one of them changed alone, the buttons would step a
    // different history from the one that records the pages.
    BROWSER_HISTORY** own = help_history        ? &help_browser_history
                            : game_page_history ? &game_page_browser_history
                            : recap_history     ? &recap_browser_history
                                                : nullptr;
    if (own) {
        *own = new (std::nothrow) BROWSER_HISTORY;
        if (*own) {
            (*own)->clear();
            (*own)->add_browser_page(browser);
        }
    }
    panel_frame = frame;
    if (frame)
        add_frame_buttons(frame);
    current_browser_panel = this;
}

void BROWSER_PANEL::add_frame_buttons(PANEL_FRAME* frame)
{
    // The cache variable is local and starts at -1 on each call, so a result found for one style
    // name cannot be taken for another.
    const auto style = [](const char* name) {
        int32_t cached = -1;
        return get_style_set(nullptr, name, &wm_skin, &cached);
    };
    using EVENT_FORM = int32_t (*)(WM_SCREEN_OBJECT*, void*, int32_t);
    // The cast picks the callback overload that takes a data pointer. The link code travels in
    // that pointer as a number and must not be dereferenced.
    auto* outside = new (std::nothrow) WM_BUTTON(style(STYLE_PANEL_BUTTON), 0, 0, -1, -1, "Open in external Browser...",
                                                 nullptr, static_cast<EVENT_FORM>(&APP_FRAMEWORK::global_handle_callback),
                                                 reinterpret_cast<void*>(intptr_t(LINK_OPEN_BROWSER_FILE)), 0,
                                                 WM_BUTTON_EVENT_CLICK);
    if (outside) {
        if (frame->options & PANEL_FRAME_HOLDER)
            frame->add_toolbar_button(outside);
        else
            frame->add_header_object(outside);
    }
    // Back is always Forward plus one: a help panel uses 12 and 13. A panel without a mode keeps
    // -1 and gets just the external browser button.
    const int32_t forward = help_history ? BROWSER_HELP_FORWARD
                            : game_page_history ? BROWSER_GAME_PAGE_FORWARD
                            : recap_history     ? BROWSER_RECAP_FORWARD
                                                : -1;
    if (forward < 0)
        return;
    const char* text_style = game_page_history ? STYLE_VERDANA_BLACK_BOLD : STYLE_VERDANA_WHITE_BOLD;
    struct BUTTON {
        const char* text;
        const char* style;
        int32_t code;
    };
    // The header lays its objects out from the right: Back, back arrow,
    // next arrow, Forward from left to right.
    const BUTTON buttons[] = {{"Forward", text_style, forward},
                              {"   ", STYLE_BROWSER_NAVIGATION_PAGE_NEXT, forward},
                              {"   ", STYLE_BROWSER_NAVIGATION_PAGE_BACK, forward + 1},
                              {"Back", text_style, forward + 1}};
    for (const BUTTON& b : buttons)
        if (auto* button = new (std::nothrow) WM_BUTTON(style(b.style), 0, 0, -1, -1, b.text, nullptr,
                                                        &BROWSER_PANEL::handle_callback, this, b.code,
                                                        WM_BUTTON_EVENT_CLICK))
            frame->add_header_object(button);
}

BROWSER_PANEL::~BROWSER_PANEL()
{
    // The history is emptied but stays allocated; the next panel's constructor deletes it.
    if (BROWSER_HISTORY* own = own_history())
        own->clear();
    // A newer panel may have taken over these globals, so they are reset only while they still
    // refer to this panel and its browser.
    if (current_browser_panel == this)
        current_browser_panel = nullptr;
    if (current_panel_browser == browser)
        current_panel_browser = nullptr;
}

// Looks the global up on every call instead of keeping a pointer, so a history deleted by another
// panel's constructor comes back as null and not as a dangling pointer.
BROWSER_HISTORY* BROWSER_PANEL::own_history() const
{
    if (help_history)
        return help_browser_history;
    if (game_page_history)
        return game_page_browser_history;
    if (recap_history)
        return recap_browser_history;
    return nullptr;
}

bool BROWSER_PANEL::make_browser()
{
    // BROWSER takes its edges in the order left, right, top, bottom, not a size: a 400 by 300
    // panel at offset 0 passes 0, 400, 0, 300. The location is not an argument; it has to be in
    // the next-browser globals before this call.
    browser = new (std::nothrow)
        BROWSER(browser_left, int16_t(browser_left + browser_width), browser_top, int16_t(browser_top + browser_height));
    // An id taken from a history entry is meant for one browser only. Left in place, it would also
    // be given to the next page that is opened.
    next_browser_id = -1;
    if (!browser)
        return false;
    live_browsers.add(browser);
    add_child(browser, true);
    current_file.set(browser->get_current_file());
    return true;
}

int32_t BROWSER_PANEL::monitor()
{
    if (browser_reload_requested) {
        if (browser) {
            // The global is cleared before the child is removed so that it does not keep pointing
            // to a browser that is gone.
            if (current_panel_browser == browser)
                current_panel_browser = nullptr;
            remove_child(browser, true, false);
            browser = nullptr;
        }
        // Without a browser the request stays for the next frame.
        if (!make_browser())
            return 0;
        current_panel_browser = browser;
        // A step back or forward is not a new visit. A panel without a
        // history of its own records its pages in the main history, under
        // the link of the page it belongs to.
        if (!browser_history_step) {
            // A mode panel whose history was deleted by a newer panel, or could not be allocated,
            // also gets null here and falls through to the main history. There a page is recorded
            // only if a current page link exists.
            if (BROWSER_HISTORY* own = own_history()) {
                own->add_browser_page(browser);
            } else {
                PAGE_LINK link;
                if (APP_FRAMEWORK::get_current_page_link(&link))
                    BROWSER_HISTORY::add_page(&link, nullptr, nullptr, browser);
            }
        }
        browser_reload_requested = false;
    }
    // Cleared in each frame that gets this far, so the flag covers one reload at most. The early
    // return above skips this line, which keeps a step a step when its browser has to be built
    // again in a later frame.
    browser_history_step = false;
    if (handle_key())
        return 0;
    return WM_SCREEN_OBJECT::monitor();
}

// A key the panel uses is consumed by setting last_key to -1, and monitor then skips the base
// class for that frame. A key it does not use stays in last_key for the rest of the screen.
bool BROWSER_PANEL::handle_key()
{
    if (last_key == VK_F1 || help_requested) {
        // With a popup open, the key and the help request are both left untouched.
        if (wm_count_shown_popups() > 0)
            return false;
        last_key = -1;
        help_requested = 0;
        open_help_page(BROWSER_HELP_MODE, 0, 0);
        return true;
    }
    WM_GRID* grid = browser ? browser->grid : nullptr;
    if (grid == nullptr)
        return false;
    // Home and End move a focused text field's caret (a search field beside
    // the page); the page scrolls by them only when no field takes them.
    const WM_SCREEN_OBJECT* focus = wm_state.focus;
    if ((last_key == VK_HOME || last_key == VK_END) && focus && focus->shown && focus->has_kind(WM_KIND_TEXT_EDIT))
        return false;
    // The scroll value is the distance from the bottom: a larger value
    // shows more of the top.
    int32_t step = 0;
    switch (last_key) {
    case VK_DOWN: step = -BROWSER_KEY_STEP; break;
    case VK_UP: step = BROWSER_KEY_STEP; break;
    case VK_NEXT: step = -grid->height; break;
    case VK_PRIOR: step = grid->height; break;
    // Despite their names, the first call brings the grid to its top, which is the maximum scroll
    // value, and the second to its bottom, which is 0.
    case VK_HOME: refresh_grid_rows(grid); last_key = -1; return true;
    case VK_END: reset_grid_scroll(grid); last_key = -1; return true;
    default: return false;
    }
    last_key = -1;
    open_key_queue();
    // With a grid height of 300, Page Down at value 470 gives 170; pressed again it would give
    // -130, which is clamped to 0. The key counts as used even when the value does not change.
    // std::clamp needs a maximum that is not below 0.
    grid->scroll.set_int(PARAMETER_VALUE, std::clamp(grid->scroll_value() + step, 0, grid->scroll_maximum()));
    if (grid->shown)
        grid->update_scroll_position();
    close_key_queue();
    return true;
}

int32_t BROWSER_PANEL::handle_callback(WM_SCREEN_OBJECT* object, void* data, int32_t code)
{
    switch (code) {
    case BROWSER_GAME_PAGE_FORWARD:
    case BROWSER_GAME_PAGE_BACK:
    case BROWSER_HELP_FORWARD:
    case BROWSER_HELP_BACK:
    case BROWSER_RECAP_FORWARD:
    case BROWSER_RECAP_BACK: {
        // The panel is tested for null and not used further. The step acts on the global history
        // of the button's mode.
        if (!data)
            return 0;
        // Relies on the order of the codes: 10 and 11 are game page, 12 and 13 help, 14 and 15
        // recap. A new code has to keep these ranges and the even and odd pairing used below.
        BROWSER_HISTORY* history = code <= BROWSER_GAME_PAGE_BACK ? game_page_browser_history
                                   : code <= BROWSER_HELP_BACK    ? help_browser_history
                                                                  : recap_browser_history;
        if (!history || history->count() == 0)
            return 0;
        const bool forward = code % 2 == 0;
        // At either end the index stays and the same entry is requested again: with 3 entries and
        // index 2, Forward reloads the third page.
        if (forward && history->current_index + 1 < history->count())
            ++history->current_index;
        else if (!forward && history->current_index > 0)
            --history->current_index;
        const BROWSER_HISTORY_ENTRY* entry = history->at(history->current_index);
        if (!entry)
            return 0;
        FOLDER folder;
        folder.set_path_if_exists(entry->folder.c_str());
        request_browser_location(folder, entry->file_name.c_str());
        // Tells monitor not to record this reload. Recorded as a new visit, a step back would drop
        // the entries ahead of it, and Forward would have nowhere to go.
        browser_history_step = true;
        next_scroll_position = entry->scroll_position;
        next_browser_id = entry->browser_id;
        return 0;
    }
    case HTML_CALLBACK_LINK: {
        auto* link = dynamic_cast<HTML_LINK*>(object);
        if (!link)
            return 0;
        switch (link->data_command) {
        case HTML_LINK_FOLLOW:
            if (starts_with(link->target, "http://") || starts_with(link->target, "https://"))
                open_outside(link->target);
            else if (starts_with(link->target, "file://localhost/"))
                open_browser_document(link->target.substr(16).c_str());
            else
                follow_report_link(link->target);
            return 0;
        case HTML_LINK_TEAM:
        case HTML_LINK_PLAYER:
        case HTML_LINK_COACH: {
            // Ids start at 1; a link without a person or team behind it does nothing.
            if (link->data_id < 1)
                return 0;
            const int32_t page = link->data_command == HTML_LINK_TEAM     ? LINK_TEAM
                                 : link->data_command == HTML_LINK_PLAYER ? LINK_PLAYER
                                                                          : LINK_COACH;
            // This is the overload that takes a page code and an id. It is the one path here that
            // returns WM_RESULT_SWITCH; the others return 0.
            APP_FRAMEWORK::global_handle_callback(object, page, link->data_id);
            return WM_RESULT_SWITCH;
        }
        case HTML_LINK_SORT:
            // Only a page that is still shown is sorted.
            if (live_browsers.count > 0 && live_browsers.get(0) != nullptr) {
                // Sorting changes the table in place without a reload, so the script of the last
                // browser has to be invalidated to be drawn again.
                sort_html_table(link);
                if (BROWSER* shown = find_last_browser(); shown && shown->script)
                    WM_SCREEN_OBJECT::invalidate(shown->script);
            }
            return 0;
        default:
            error_msgbox("BROWSER_PANEL::handle_callback - unknown html_link->data_command");
            return 0;
        }
    }
    case HTML_CALLBACK_IMAGE: {
        auto* image = dynamic_cast<HTML_IMAGE*>(object);
        if (!image || image->link_target.empty())
            return 0;
        if (starts_with(image->link_target, "http://") || starts_with(image->link_target, "https://"))
            open_outside(image->link_target);
        else
            follow_report_link(image->link_target);
        return 0;
    }
    case HTML_CALLBACK_LIST_BOX: {
        auto* box = dynamic_cast<HTML_LIST_BOX*>(object);
        if (!box)
            return 0;
        // The list's on_change template is filled with the selected value, and the result takes
        // the same report mapping as a link.
        report_file_to_page(KELM_STRING(html_list_box_navigation(box->on_change, box->selected_value).c_str()));
        return 0;
    }
    default:
        return 0;
    }
}

// Gives list boxes a callback with their own pointer type; the cast in handle_callback then finds
// out whether the box is an HTML_LIST_BOX.
int32_t BROWSER_PANEL::list_box_callback(WM_LIST_BOX* box, void* data, int32_t code)
{
    return handle_callback(box, data, code);
}
