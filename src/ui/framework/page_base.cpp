/*
 * Connects page objects to the window manager's screen areas and runs the shared frame logic of
 * the content pages. Registration gives an area plain callbacks that look up the current page and
 * forward to its virtual methods. During a frame, monitor takes up at most one of the model's
 * requests; a box made by open_box reports back through page_event_callback to handle, which runs
 * the action still stored in frame_requests. create builds a page and then files its link in the
 * browser history, and on_leave later refreshes that entry. The last link text and last visited
 * key are shared by all content pages until reset_page_tracking clears them.
 */
#include "ui/framework/page_base.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/marked_players.h"
#include "model/database/status_notice.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/lower_area_page.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/upper_area_page.h"
#include "ui/help/browser_history.h"
#include "ui/html/browser.h"
#include "ui/html/browser_location.h"
#include "ui/panels/browser_panel.h"
#include "ui/help/help_page.h"
#include "ui/help/help_topics.h"
#include "ui/menus/person_actions.h"
#include "ui/ui_codes.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_object.h"
#include "ui/wm/skin.h"

namespace {

// The kind bits of the widgets whose built-in codes the page acts on: a
// button, and a drop-down menu (which is a button too).
constexpr uint64_t BUTTON_KIND = 0x2;
constexpr uint64_t MENU_KIND = 0x4;

// Both ends are included. The topics and bases below lie inside this range, so a Help button only
// needs the topic as its code: handle recognises the number and opens the help.
constexpr int32_t HELP_TOPIC_FIRST = 20000000;
constexpr int32_t HELP_TOPIC_LAST = 30000103;
// The help of the boxes monitor opens: quitting, quitting the job, a
// question (plus its action) and a notice (plus its value).
constexpr int32_t HELP_TOPIC_QUIT_PROGRAM = 20000005;
constexpr int32_t HELP_TOPIC_QUIT_JOB = 20000026;
// A base to which the action id is added: action 12 asks for topic 25000012. The notice base below
// works the same way with the notice's page code.
constexpr int32_t HELP_TOPIC_QUESTIONS = 25000000;
constexpr int32_t HELP_TOPIC_NOTICES = 22000000;

PAGE_DIALOG_HOOKS dialog_hooks;
KELM_STRING previous_link_text;
// Tells "nothing tracked yet" apart from a last key of 0, which page 0 with tab 0 would also give.
bool visited_any = false;
int32_t last_visited_key = 0;

WM_PAGE_BASE* current_page()
{
    return static_cast<WM_PAGE_BASE*>(get_area_page(-1));
}

// Asks the area for its current page instead of using the manager argument. may_create is asked
// first, so a page that refuses leaves its area unbuilt.
void create_callback(WM_PAGE_MANAGER*)
{
    if (WM_PAGE_BASE* page = current_page()) {
        if (page->may_create())
            page->create();
    }
}

// Deletes through the virtual destructor, so the derived page is destroyed as well. The slot's
// pointer is cleared so that a second call deletes nothing.
void free_callback(void** user_data)
{
    if (!user_data)
        return;
    delete static_cast<WM_PAGE_BASE*>(*user_data);
    *user_data = nullptr;
}

int32_t monitor_callback()
{
    WM_PAGE_BASE* page = current_page();
    return page ? page->monitor() : 0;
}

void destroy_callback()
{
    if (WM_PAGE_BASE* page = current_page())
        page->on_leave();
}

// The casts drop const because is_same_page is not a const method. An empty slot on either side
// counts as a different page, even when both are empty.
bool compare_callback(const void* user_data, const void* other_user_data)
{
    if (!user_data || !other_user_data)
        return false;
    auto* page = static_cast<WM_PAGE_BASE*>(const_cast<void*>(user_data));
    auto* other = static_cast<WM_PAGE_BASE*>(const_cast<void*>(other_user_data));
    return page->is_same_page(other);
}

int32_t read_page_id(const void* page)
{
    return static_cast<const WM_PAGE_BASE*>(page)->page_id;
}

// A negative index means the window manager's current area. The result is null when the index, or
// the current area itself, is out of range, so callers test it before use.
WM_SCREEN_AREA* area_of(int32_t area_index)
{
    const int32_t index = area_index < 0 ? wm_current_area : area_index;
    return index >= 0 && index < wm_area_count ? wm_areas[index] : nullptr;
}

bool game_loaded()
{
    return current_database != nullptr || creation_database != nullptr;
}

// Returns the buffer to keep, which may be a new one, so the caller must store the result. Room is
// judged by the length of the text now held: after "Roster" (6), "Team" (4) reuses the buffer, but
// a following "Roster" allocates again because only 4 characters are known to fit.
char* copy_text(const char* text, char* buffer)
{
    const std::size_t n = std::strlen(text);
    if (!buffer || std::strlen(buffer) < n) {
        delete[] buffer;
        buffer = new char[n + 1];
    }
    std::memcpy(buffer, text, n + 1);
    return buffer;
}

// A null string equals nothing, not even another null, so a title that was never set counts as
// changed.
bool same_text(const char* first, const char* second)
{
    return first && second && std::strcmp(first, second) == 0;
}

// Shared by the confirmed and the forced quit. It saves the links and closes the dialogs but does
// not end the program; the caller must still return WM_RESULT_QUIT.
void quit_confirmed()
{
    app_save_recent_page_links();
    app_save_bookmark_page_links();
    wm_close_dialogs();
}

}  // namespace

uint8_t page_rebuild_flag = 0;

// ---- WM_PAGE_BASE ---------------------------------------------------------------

WM_PAGE_BASE::WM_PAGE_BASE(int32_t id, int32_t area) : page_id(id), area_index(area) {}

WM_PAGE_BASE::~WM_PAGE_BASE() = default;

// Called from PAGE_BASE's constructor, before the derived page is fully built, so the callbacks
// must not reach the page until construction is over. The area stores this as an untyped pointer
// to WM_PAGE_BASE, which is why the callbacks cast back to exactly that type and not to a derived
// one.
void WM_PAGE_BASE::register_in_area(uint8_t keep, uint32_t stamp)
{
    wm_page_id_reader = &read_page_id;
    WM_SCREEN_AREA* area = area_of(area_index);
    if (!area)
        return;
    wm_register_area_page(area_index, &create_callback, &free_callback, this, &monitor_callback, keep, stamp,
                          &destroy_callback);
    // Ownership is decided by looking at the slot: only if the pending page is this one has the
    // area taken it. Otherwise the flag stays 0 and adopt_opened_page deletes the page.
    registered = area->pending_slot().user_data == this ? 1 : 0;
}

void WM_PAGE_BASE::add_to_area(WM_SCREEN_OBJECT* child, bool relative)
{
    if (WM_SCREEN_AREA* area = area_of(area_index))
        area->add_child(child, relative);
}

void WM_PAGE_BASE::remove_from_area(WM_SCREEN_OBJECT* child, bool destroy, bool relative)
{
    if (WM_SCREEN_AREA* area = area_of(area_index))
        area->remove_child(child, destroy, relative);
}

int16_t WM_PAGE_BASE::get_area_width()
{
    WM_SCREEN_AREA* area = area_of(area_index);
    return area ? area->get_width() : 0;
}

int16_t WM_PAGE_BASE::get_area_height()
{
    WM_SCREEN_AREA* area = area_of(area_index);
    return area ? area->get_height() : 0;
}

// A null popup is ignored, so a failed allocation has to be caught before this call, as open_box
// does.
void WM_PAGE_BASE::add_screen_object(bool relative, WM_SCREEN_OBJECT* popup)
{
    if (popup)
        wm_add_popup(popup, area_of(area_index), relative);
}

int32_t WM_PAGE_BASE::handle(WM_SCREEN_OBJECT*, int32_t, int32_t)
{
    return 0;
}

int32_t WM_PAGE_BASE::monitor()
{
    return 0;
}

bool WM_PAGE_BASE::is_same_page(WM_PAGE_BASE* other)
{
    return other && other->page_id == page_id;
}

void WM_PAGE_BASE::on_leave() {}

bool WM_PAGE_BASE::may_create()
{
    return true;
}

int32_t page_event_callback(WM_SCREEN_OBJECT* object, void* user_data, int32_t code)
{
    // A widget's user value is the code the page acts on (a box's "OK" is
    // -104 with callback code 0); the callback code comes as the value.
    WM_PAGE_BASE* page = current_page();
    return page ? page->handle(object, int32_t(reinterpret_cast<intptr_t>(user_data)), code) : 0;
}

// Takes charge of a freshly made page. Null is logged, a page without an area is deleted and
// logged, and a registered one is left to its area. The caller must not use the pointer after
// false.
bool adopt_opened_page(WM_PAGE_BASE* page, const char* kind)
{
    if (!page) {
        add_to_log_file(kind, "the page could not be made", true);
        return false;
    }
    if (!page->is_registered()) {
        delete page;
        add_to_log_file(kind, "no area took the page", true);
        return false;
    }
    return true;
}

void set_page_dialog_hooks(const PAGE_DIALOG_HOOKS& hooks)
{
    dialog_hooks = hooks;
}

const PAGE_DIALOG_HOOKS& page_dialog_hooks()
{
    return dialog_hooks;
}

void reset_page_tracking()
{
    // empty clears the string here; the query is is_empty. With the text cleared, the next title
    // set is recorded as a recent page again.
    previous_link_text.empty();
    visited_any = false;
    last_visited_key = 0;
}

// ---- PAGE_BASE ------------------------------------------------------------------

PAGE_BASE::PAGE_BASE(int32_t id) : WM_PAGE_BASE(id, WM_AREA_CONTENT)
{
    // A replaced content page is deleted (keep 0): the history keeps links,
    // not pages. The stamp tells other code which page is shown.
    register_in_area(0, uint32_t(id));
    // The compare callback is set on the slot directly, as registration does not pass it. The
    // check also guards the area pointer, which may not exist when registration failed.
    if (is_registered())
        wm_areas[WM_AREA_CONTENT]->pending_slot().compare = &compare_callback;
}

PAGE_BASE::~PAGE_BASE()
{
    delete[] main_title;
    delete[] sub_title;
}

int32_t PAGE_BASE::handle_page(WM_SCREEN_OBJECT*, int32_t, int32_t)
{
    return 0;
}

int32_t PAGE_BASE::monitor_page()
{
    return 0;
}

void PAGE_BASE::request_refresh()
{
    if (WM_SCREEN_AREA* area = area_of(area_index))
        area->rebuild_now = 1;
}

// Compares what the two pages would store, not the objects: two player pages with different
// players have the same page id but different link contents. A page that cannot write its link is
// never the same as another.
bool PAGE_BASE::is_same_page(WM_PAGE_BASE* other)
{
    if (!other || other->page_id != page_id)
        return false;
    auto* other_page = dynamic_cast<PAGE_BASE*>(other);
    if (!other_page)
        return false;
    PAGE_LINK mine;
    PAGE_LINK theirs;
    const bool written = write_to_page_link(&mine) && other_page->write_to_page_link(&theirs);
    // The ids are filled in after writing, so the result does not depend on whether
    // write_to_page_link sets them.
    mine.page_id = page_id;
    theirs.page_id = other->page_id;
    return written && mine.page_id == theirs.page_id && mine.equal_contents(theirs);
}

void PAGE_BASE::on_leave()
{
    // Packs page and tab into one number: page 12 with tab 3 gives 12003. Keys stay distinct while
    // tabs lie between 0 and 999. Leaving the same page and tab twice in a row, as a rebuild does,
    // is counted once.
    const int32_t key = page_id * 1000 + tab_id;
    if (!visited_any || key != last_visited_key) {
        app_track_usage(1, uint32_t(key));
        visited_any = true;
        last_visited_key = key;
    }
    PAGE_LINK link;
    // The link is written again on leaving because the page's parameters may have changed since
    // create filed the entry; going back then restores the last state.
    if (write_to_page_link(&link)) {
        link.page_id = page_id;
        BROWSER_HISTORY::update_entry_link(history_entry, &link);
    }
}

void PAGE_BASE::create()
{
    if (!app_load_background_image(false)) {
        error_msgbox("PAGE_BASE::create - unable to load background image");
        return;
    }
    if (!upper_area_page) {
        error_msgbox("PAGE_BASE::create - invalid upper area page");
        return;
    }
    // Before a game is loaded only the credits can be shown.
    if (!game_loaded() && page_id != CREDITS_PAGE_ID)
        return;
    // The marks are dropped on ordinary navigation, but kept during a history step and on the
    // player page.
    if (!browser_keep_history && page_id != PLAYER_PAGE_ID)
        clear_marked_players();
    // Read before create_page, together with the target history, which is cleared at once so that
    // it serves this page only and cannot carry over to the next one.
    const bool record = !browser_keep_history;
    BROWSER_HISTORY* history = browser_history_for_next_page;
    browser_history_for_next_page = nullptr;
    // A browser the page's panel makes while the page builds itself goes
    // into the page's entry.
    const BROWSER* browser_before = find_last_browser();
    // The last browser is compared before and after the build. A different pointer means the page
    // made a browser of its own, which is then passed to the history entry; the same pointer means
    // it made none.
    create_page();
    const BROWSER* page_browser = find_last_browser();
    if (page_browser == browser_before) {
        page_browser = nullptr;
        // A history step's browser values wait for the page's panel; a page
        // without one must not hand them to a browser made later.
        pending_browser_file.set("");
        next_browser_id = -1;
        next_scroll_position = -1;
    }
    PAGE_LINK link;
    if (app_get_current_page_link(&link)) {
        // A normal visit gets a new entry, except for the simulation page. In a history step
        // nothing is added; a page without an entry takes over the one being revisited, so that
        // on_leave updates that entry.
        if (record && link.page_id != SIM_PAGE_ID)
            history_entry = BROWSER_HISTORY::add_page(&link, history, this, page_browser);
        else if (!history_entry && browser_entry_to_reuse)
            history_entry = browser_entry_to_reuse;
    }
    browser_entry_to_reuse = nullptr;
    browser_keep_history = 0;
}

bool PAGE_BASE::set_title(const char* main, const char* sub, const char* history_text,
                          const TITLE_DECORATIONS* decorations)
{
    if (!upper_area_page) {
        // The force flag is good for one call, so it is cleared on this failure path too.
        force_title = 0;
        error_msgbox("PAGE_BASE::set_title - invalid upper area page");
        return false;
    }
    if (force_title) {
        // A forced call skips the comparison. Otherwise nothing is done only if both the top bar
        // and the page's own copies already hold the titles: a new page has no copies yet, so it
        // still records its link even when the bar shows the same text.
        force_title = 0;
    } else if (same_text(main, upper_area_page->get_main_title()) && same_text(main, main_title) &&
               (!sub || (same_text(sub, upper_area_page->get_sub_title()) && same_text(sub, sub_title)))) {
        return true;
    }
    if (!main) {
        error_msgbox("PAGE_BASE::set_title - invalid main string");
        return false;
    }
    main_title = copy_text(main, main_title);
    if (sub) {
        sub_title = copy_text(sub, sub_title);
    } else {
        delete[] sub_title;
        sub_title = nullptr;
    }
    if (!lower_area_page) {
        error_msgbox("PAGE_BASE::set_title - invalid lower area page");
        return false;
    }
    // The link's text is the history text without surrounding blanks, or the main title when that
    // leaves nothing: "  " with the main title "Standings" is stored as "Standings".
    KELM_STRING text(history_text ? history_text : "");
    text.trim_left();
    text.trim_right();
    if (text.is_empty())
        text.set(main);
    if (!text.is_empty() && std::strcmp(text.c_str(), previous_link_text.c_str()) != 0) {
        PAGE_LINK link;
        if (write_to_page_link(&link)) {
            link.page_id = page_id;
            link.set_title_string(text.c_str());
            app_add_recent_page_link(link);
            app_set_current_page_link(link);
        } else {
            // The page cannot be stored as a link, so page id 0 replaces the id of the page shown
            // before it.
            app_current_page_link()->page_id = 0;
        }
        if (!upper_area_page->refresh_bookmark_menu()) {
            error_msgbox("PAGE_BASE::set_title - unable to refresh bookmark menu");
            return false;
        }
        // Stored only after the menu was refreshed. If the refresh fails, the old text remains and
        // the next attempt records the link again.
        previous_link_text.set(text.c_str());
    }
    upper_area_page->mark_for_redraw();
    return upper_area_page->set_title(main, sub, decorations);
}

// Some answers replace the pending action before it runs. For question 138, "Yes" sends -26 and
// runs action 139, while "NO" sends -25 and runs 136. The plain yes, -16, is not in the table and
// runs the action as stored. Cancelling runs nothing, but the page is still refreshed.
void PAGE_BASE::answer_question(int32_t code)
{
    // The answers that name the action the question was about.
    static const struct {
        int32_t code;
        int32_t action;
    } answers[] = {{-17, 150}, {-18, 151}, {-25, 136}, {-26, 139}, {-27, 140}, {-28, 142}};
    for (const auto& answer : answers) {
        if (answer.code == code)
            frame_requests.action_id = answer.action;
    }
    if (code != PAGE_CODE_CANCEL_QUESTION)
        perform_pending_action();
    request_refresh();
}

// The id's range picks the handler: 1 to 184 act on a player, 201 to 301 on a coach, and other ids
// do nothing. The team, person and value must still be in frame_requests from when the question
// was raised.
void PAGE_BASE::perform_pending_action()
{
    const int32_t action = frame_requests.action_id;
    if (action >= 1 && action <= 184) {
        PLAYER_ACTION_BASE context;
        context.team_id = frame_requests.action_team_id;
        context.player_id = frame_requests.action_person_id;
        context.context_page_id = page_id;
        context.run(action, frame_requests.action_value);
    } else if (action >= 201 && action <= 301) {
        COACH_ACTION_BASE context{frame_requests.action_team_id, frame_requests.action_person_id, page_id};
        context.run(action, frame_requests.action_value);
    }
}

int32_t PAGE_BASE::handle(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // Tested before the widget's kind, so these two codes close the popup whatever object sent
    // them, even a null one.
    if (code == PAGE_CODE_DISMISS || code == PAGE_CODE_DISMISS_QUIT_JOB)
        return WM_RESULT_REMOVE_POPUP;
    if (object && (object->has_kind(BUTTON_KIND) || object->has_kind(MENU_KIND))) {
        switch (code) {
        case PAGE_CODE_QUIT_CONFIRMED:
            quit_confirmed();
            return WM_RESULT_QUIT;
        case PAGE_CODE_QUIT_JOB_CONFIRMED:
            if (dialog_hooks.quit_current_job)
                dialog_hooks.quit_current_job();
            wm_close_dialogs();
            return WM_RESULT_REBUILD_PAGES;
        case PAGE_CODE_QUESTION_YES:
        case -17:
        case -18:
        case -25:
        case -26:
        case -27:
        case -28:
        case PAGE_CODE_CANCEL_QUESTION:
            answer_question(code);
            return WM_RESULT_REMOVE_POPUP;
        default:
            break;
        }
    }
    // Reached by codes the switch did not handle. The result is 0 rather than
    // WM_RESULT_REMOVE_POPUP, so a Help button does not ask for its box to be closed.
    if (code >= HELP_TOPIC_FIRST && code <= HELP_TOPIC_LAST) {
        app_open_help_for_current_screen(code);
        return 0;
    }
    return handle_page(object, code, value);
}

// The boxes monitor opens report to the page's handle; a box that cannot
// be made ends the program, as the question it asks cannot wait.
void PAGE_BASE::open_box(const char* title, const char* text, const DIALOG_BUTTON_LAYOUT& first,
                         const DIALOG_BUTTON_LAYOUT& second, const DIALOG_BUTTON_LAYOUT* third)
{
    MESSAGE_BOX* box =
        third ? new (std::nothrow) MESSAGE_BOX(title, text, first, second, *third, &page_event_callback)
              : new (std::nothrow) MESSAGE_BOX(&wm_skin, title, text, first, second, &page_event_callback);
    if (!box)
        fatal_error_exit("PAGE_BASE::monitor - unable to create message box");
    add_screen_object(false, box);
    box->show(true);
    message_box = box;
}

// For boxes that a helper function has already made and shown; only the pointer is recorded. Null
// ends the program, as in open_box.
void PAGE_BASE::keep_box(WM_SCREEN_OBJECT* shown)
{
    if (!shown)
        fatal_error_exit("PAGE_BASE::monitor - unable to create message box");
    message_box = shown;
}

// Picks the box by action id: 149 chooses a disabled list, 138 and 141 concern waivers, 204 and
// 205 a coach's contract, and the rest get a plain confirmation. The action id is left in place,
// because the answer arrives in a later event and needs it.
void PAGE_BASE::ask_pending_question()
{
    const int32_t action = frame_requests.action_id;
    if (action == 149) {
        bool sixty_day = true;
        int32_t days = 15;
        KELM_STRING text("Please select the disabled list to which this player will be assigned:");
        if (dialog_hooks.disabled_list_days)
            days = dialog_hooks.disabled_list_days(frame_requests.action_person_id, frame_requests.action_team_id,
                                                   &sixty_day);
        else
            // A question whose player is gone keeps the plain text; its
            // answer is refused when it runs.
            disabled_list_question(frame_requests.action_person_id, frame_requests.action_team_id, &text, &days,
                                   &sixty_day);
        // The widest int takes 11 characters and the suffix 7, so with the terminator at most 19
        // of the 24 bytes are used. A length of 15 gives "15-Day DL".
        char short_list[24];
        std::snprintf(short_list, sizeof short_list, "%d-Day DL", days);
        const DIALOG_BUTTON_LAYOUT cancel{"Cancel", PAGE_CODE_CANCEL_QUESTION, 0, DIALOG_BUTTON_NEGATIVE};
        const DIALOG_BUTTON_LAYOUT shorter{short_list, -17, 0, DIALOG_BUTTON_POSITIVE};
        const DIALOG_BUTTON_LAYOUT longer{"60-Day DL", -18, 0, DIALOG_BUTTON_OTHER};
        open_box("Attention", text.c_str(), cancel, shorter, sixty_day ? &longer : nullptr);
    } else if (action == 138 || action == 141) {
        const DIALOG_BUTTON_LAYOUT yes{"Yes, pull back", action == 138 ? -26 : -28, 0, DIALOG_BUTTON_POSITIVE};
        const DIALOG_BUTTON_LAYOUT no{"NO", action == 138 ? -25 : -27, 0, DIALOG_BUTTON_NEGATIVE};
        open_box("Question", "Do you want the player to be automatically removed from waivers if claimed?", yes, no,
                 nullptr);
    } else if (action == 204 || action == 205) {
        // A missing hook just skips the dialog; a hook that returns false ends the program.
        if (dialog_hooks.open_coach_contract_dialog &&
            !dialog_hooks.open_coach_contract_dialog(frame_requests.action_person_id, action == 205))
            fatal_error_exit("PAGE_BASE::monitor - unable to create message box");
    } else {
        keep_box(show_confirm_box(nullptr, HELP_TOPIC_QUESTIONS + action, this, PAGE_CODE_QUESTION_YES,
                                  PAGE_CODE_DISMISS, nullptr, "Question", frame_requests.question_text.c_str()));
    }
}

namespace {

// A requested page is built as its navigation builds it: with the arguments
// of its constructor, never with an empty link, which the page would read as
// a damaged one. The team page shows the request's team (the interface's
// team when the request names none) on the requested view, the transactions
// of an affiliate or of a request without a view.
bool open_page_of_request(int32_t request, int32_t parameter, int32_t subject)
{
    constexpr int32_t TEAM_TRANSACTIONS_VIEW = 5;
    // The default is a single argument, mode 1. Cases that need more overwrite entries and raise
    // count; the news page passes 1, 0, 0.
    int32_t arguments[3] = {1, 0, 0};
    int32_t count = 1;
    switch (request) {
    case EDIT_SCHEDULE_PAGE_ID: arguments[0] = parameter; break;
    case LEAGUE_HISTORY_PAGE_ID: arguments[0] = 2; break;
    case MANAGER_HISTORY_PAGE_ID: arguments[0] = 3; break;
    case MANAGER_NEWS_PAGE_ID: count = 3; break;
    case PLAYER_PAGE_ID:
        arguments[0] = subject;
        arguments[1] = 1;
        count = 2;
        break;
    case TEAM_PAGE_ID: {
        const int32_t team_id = subject > 0 ? subject : current_team_id;
        const TEAM* team = current_database && team_id > 0 ? current_database->get_team(team_id) : nullptr;
        arguments[0] = team_id;
        // View 3 is kept for a team without a parent, but becomes 5 for an affiliate. A team that
        // cannot be looked up is not treated as an affiliate, so its requested view stands.
        arguments[1] = parameter == 0 || (team && team->parent_team_id != 0) ? TEAM_TRANSACTIONS_VIEW : parameter;
        count = 3;
        break;
    }
    default: break;  // the draft pages and the manager's home: mode 1
    }
    return create_page_from_arguments(request, arguments, count) == PAGE_CREATED;
}

}  // namespace

// Returns -1 when no page was switched, which lets monitor go on to monitor_page. That covers a
// request dropped because of the page now shown, one left pending, and one whose page could not be
// made.
int32_t PAGE_BASE::open_requested_page()
{
    const int32_t request = status_notice.page_code;
    const int32_t parameter = status_notice.page_parameter;
    const int32_t subject = frame_requests.request_subject;
    switch (request) {
    case DRAFT_PAGE_ID:
    case EDIT_SCHEDULE_PAGE_ID:
    case LEAGUE_HISTORY_PAGE_ID:
    case RULE5_DRAFT_PAGE_ID:
    case PLAYER_PAGE_ID:
    case TEAM_PAGE_ID:
    case MANAGER_HOME_PAGE_ID:
        break;
    case MANAGER_NEWS_PAGE_ID:
        // The news would hide the draft the user is in the middle of.
        if (get_area_page_id(-1) == DRAFT_PAGE_ID) {
            status_notice.page_code = 0;
            return -1;
        }
        break;
    case MANAGER_HISTORY_PAGE_ID:
        if (get_area_page_id(-1) == MANAGER_HISTORY_PAGE_ID) {
            status_notice.page_code = 0;
            return -1;
        }
        break;
    default:
        return -1;  // stays pending
    }
    // Cleared before opening, which is why the values were copied first. A page that fails to open
    // is therefore not tried again every frame.
    status_notice.page_code = 0;
    frame_requests.request_subject = 0;
    bool opened = false;
    if (dialog_hooks.open_requested_page)
        opened = dialog_hooks.open_requested_page(request, parameter, subject);
    else
        opened = open_page_of_request(request, parameter, subject);
    return opened ? WM_RESULT_SWITCH : -1;
}

int32_t PAGE_BASE::monitor()
{
    // The step runs before the request flags are read, so whatever it sets in them is handled in
    // this same frame.
    if (current_database && current_database->world && current_database->world->rts_running)
        current_database->world->run_real_time_step();

    if (frame_requests.quit) {
        add_to_log_file("page_base", "quit requested!");
        frame_requests.quit = 0;
        // force_quit is looked at only together with quit; on its own it does nothing. It skips
        // the question and quits at once.
        if (frame_requests.force_quit) {
            add_to_log_file("page_base", "force quit requested!");
            frame_requests.force_quit = 0;
            quit_confirmed();
            return WM_RESULT_QUIT;
        }
        const DIALOG_BUTTON_LAYOUT no{"No", PAGE_CODE_DISMISS, 0, DIALOG_BUTTON_NEGATIVE};
        open_box("Quit Program", "Are you sure you want to quit the program?",
                 DIALOG_BUTTON_LAYOUT{"Help", HELP_TOPIC_QUIT_PROGRAM, 0, DIALOG_BUTTON_HELP_KIND},
                 DIALOG_BUTTON_LAYOUT{"Yes", PAGE_CODE_QUIT_CONFIRMED, 0, DIALOG_BUTTON_POSITIVE}, &no);
        return 0;
    }

    // Uses up one frame: the requests below and monitor_page wait until the next one.
    if (frame_requests.skip) {
        frame_requests.skip = 0;
        return 0;
    }

    if (frame_requests.quit_job) {
        frame_requests.quit_job = 0;
        KELM_STRING text("Are you sure you want to quit as the manager of ");
        text.append(dialog_hooks.current_team_name ? dialog_hooks.current_team_name() : "your team");
        text.append("?");
        const DIALOG_BUTTON_LAYOUT no{"No", PAGE_CODE_DISMISS_QUIT_JOB, 0, DIALOG_BUTTON_NEGATIVE};
        open_box("Quit", text.c_str(), DIALOG_BUTTON_LAYOUT{"Help", HELP_TOPIC_QUIT_JOB, 0, DIALOG_BUTTON_HELP_KIND},
                 DIALOG_BUTTON_LAYOUT{"Yes", PAGE_CODE_QUIT_JOB_CONFIRMED, 0, DIALOG_BUTTON_POSITIVE}, &no);
        return 0;
    }

    // The flag and text are cleared after the box is made, because the box is built from the text.
    // Unlike the other boxes opened here, the page's own monitor still runs in this frame.
    if (frame_requests.question) {
        ask_pending_question();
        frame_requests.question = 0;
        frame_requests.question_text.empty();
        return monitor_page();
    }

    if (status_notice.mode != 0) {
        // A notice whose help has no page (the draft's, among others) offers
        // no Help: it would open an empty help page.
        const int32_t topic = HELP_TOPIC_NOTICES + status_notice.page_code;
        keep_box(help_topic_is_listed(topic)
                     ? show_message_box_with_help(topic, area_index, "Attention!", status_notice.text.c_str())
                     : show_message_box_without_help(area_index, "Attention!", status_notice.text.c_str()));
        // The page the notice names opens at the next frame.
        status_notice.mode = 0;
        status_notice.text.empty();
        return 0;
    }

    if (frame_requests.achievement) {
        if (!dialog_hooks.open_achievement_dialog ||
            !dialog_hooks.open_achievement_dialog(frame_requests.achievement_value,
                                                  frame_requests.achievement_text.c_str()))
            msgbox("Achievement", frame_requests.achievement_text.c_str());
        // Has the manager's history page open on the next frame, through the page request below.
        // It replaces a page code that was already waiting.
        status_notice.page_code = MANAGER_HISTORY_PAGE_ID;
        frame_requests.achievement = 0;
        frame_requests.achievement_value = 0;
        frame_requests.achievement_text.empty();
        return 0;
    }

    // Reached only when no notice is waiting, so a page named by a notice opens after its box has
    // been put up.
    if (status_notice.page_code > 0) {
        const int32_t result = open_requested_page();
        if (result >= 0)
            return result;
    }
    return monitor_page();
}

int32_t PAGE_BASE::monitor_with_help(int32_t help_value)
{
    // The key queue stays open while last_key is read and the monitor runs. Both branches meet at
    // the single close, so an early return here would leave it open.
    open_key_queue();
    int32_t result = 0;
    if ((last_key == VK_F1 || help_requested) && wm_count_shown_popups() == 0) {
        // Resets the key so that the same F1 press does not open the help again on the next frame.
        // The normal monitor is skipped this time, and its requests stay pending.
        last_key = -1;
        open_help_page(2, page_id, help_value);
    } else {
        // Named explicitly to bypass virtual dispatch: a page whose monitor override calls
        // monitor_with_help would otherwise recurse without end.
        result = PAGE_BASE::monitor();
    }
    close_key_queue();
    return result;
}
