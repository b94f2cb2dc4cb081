/*
 * Builds the league's news page and routes its commands; tab_item_id decides which view is built.
 * create_page forgets the old widgets, settles the league, makes the tab frame and the title, then
 * hands over to a view builder. handle_page takes what the widgets send back and opens another
 * page, asks for a rebuild, or changes the state fields and requests a refresh. The same fields
 * travel in the page link as a fixed sequence of integers, so write_to_page_link and the link
 * constructor must change together. The current league and the chosen report are kept outside the
 * page, in current_league_id and page_selections.
 */
#include "pages/league/league_news_page.h"

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/world/world.h"
#include "platform/data_device.h"
#include "platform/date_texts.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "ui/app/screen_ports.h"
#include "ui/framework/page_link.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/message_list_panel.h"
#include "ui/panels/news_filters.h"
#include "ui/tables/table.h"
#include "ui/ui_codes.h"

bool list_minor_awards = false;
int32_t event_to_delete = 0;

namespace {

// One tab of the strip. The id comes back as the frame's selected_id on a click and becomes the
// new page's tab_item_id.
struct TAB_ENTRY {
    const char* caption;
    uint8_t sub_tab;
    int32_t id;
};

// Listed in strip order. Two entries share the listing's id, so a click on either opens the same
// view. The count 6 is repeated in build_frame and in the size of the page's tabs array; a new
// entry has to change them all.
constexpr TAB_ENTRY TAB_ENTRIES[6] = {
    {"League Newspaper", 0, NEWS_TAB_NEWSPAPER}, {"News Listing", 0, NEWS_TAB_LISTING},
    {"Read News", 1, NEWS_TAB_LISTING},          {"Write / Edit News", 1, NEWS_TAB_WRITE},
    {"League Events", 0, NEWS_TAB_EVENTS},       {"League Reports", 0, NEWS_TAB_REPORTS},
};

constexpr int32_t DATE_STYLE_TITLE = 8;
constexpr int32_t LOGO_SIZE = 150;

// Also told when the link ends after the tab but before the filter; TAB_READ_FAILED is for exactly
// one value read.
constexpr const char* READ_FAILED = "LEAGUE_NEWS_PAGE::LEAGUE_NEWS_PAGE - unable to read user id from page link";
constexpr const char* TAB_READ_FAILED =
    "LEAGUE_NEWS_PAGE::LEAGUE_NEWS_PAGE - unable to read tab item id from page link";
constexpr const char* WRITE_FAILED = "LEAGUE_NEWS_PAGE::write_to_page_link - unable to write user id to page link";
constexpr const char* TAB_WRITE_FAILED =
    "LEAGUE_NEWS_PAGE::LEAGUE_NEWS_PAGE - unable to write tab item id from page link";

// Null also covers the time when no database is loaded, so callers test one pointer.
LEAGUE* find_league(int32_t id)
{
    return current_database ? current_database->get_league(id) : nullptr;
}

}  // namespace

// league_id keeps its default here; create_page replaces it with the current league.
LEAGUE_NEWS_PAGE::LEAGUE_NEWS_PAGE(int32_t tab, int32_t message_id) : PAGE_BASE(LEAGUE_NEWS_PAGE_ID)
{
    tab_item_id = tab;
    selected_message_id = message_id;
    tab_id = tab;
}

// Reads as many integers as the link gives, up to 108, and then takes them field by field. A link
// holding {league, 4, 0} sets the league, the events tab and message 0, and is told as damaged
// because 3 is less than 5.
LEAGUE_NEWS_PAGE::LEAGUE_NEWS_PAGE(PAGE_LINK* link) : PAGE_BASE(LEAGUE_NEWS_PAGE_ID)
{
    // Overrides the member's default of 1, so an empty link is not mistaken for one that names
    // league 1.
    league_id = -1;
    int32_t values[LEAGUE_NEWS_LINK_INTS] = {};
    int32_t read = 0;
    // The bound is tested before the address is formed, and the first failed read ends the loop,
    // so read is the count of good values.
    while (link && read < LEAGUE_NEWS_LINK_INTS && read_long(link, &values[read]))
        ++read;
    // Five values, up to the filter, are the least a link must hold; one without the paging is
    // accepted silently.
    if (read < 5)
        error_msgbox(read == 1 ? TAB_READ_FAILED : READ_FAILED);
    // What was read is taken; the rest keeps the explicit constructor's
    // defaults.
    if (read >= 1)
        league_id = values[0];
    if (read >= 2)
        tab_item_id = values[1];
    // Any negative id becomes -1, the mark of an empty list.
    if (read >= 3)
        selected_message_id = std::max(values[2], -1);
    if (read >= 4)
        page_selections.selected_league_report = values[3];
    if (read >= 5)
        filter_code = checked_news_filter(values[4]);
    // A damaged link's paging cannot index past the table or start before
    // the first message.
    if (read >= 6)
        newspaper_page = std::clamp(values[5], 0, NEWSPAPER_PAGES - 1);
    if (read >= 7)
        newspaper_first = std::max(values[6], 0);
    if (read >= 8)
        newspaper_shown = std::max(values[7], 0);
    // Value p + 8 is entry p. A full link of 108 values ends at p = 99, the last entry of the
    // table.
    for (int32_t p = 0; p + 8 < read; ++p)
        newspaper_steps[p] = std::max(values[p + 8], 0);
    // A link cut short, or one naming a league the database lacks, leaves the program's current
    // league alone.
    if (read >= 5 && find_league(league_id))
        current_league_id = league_id;
    tab_id = tab_item_id;
}

LEAGUE_NEWS_PAGE::~LEAGUE_NEWS_PAGE()
{
    // The draft is the one message the page owns; edited_message and edited_event belong to the
    // database and the world.
    delete new_message;
}

// The order of the writes is the order the link constructor reads. The first five values are
// required, and a failure there goes to fatal_error_exit.
bool LEAGUE_NEWS_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link || !write_long(link, league_id))
        fatal_error_exit(WRITE_FAILED);
    if (!write_long(link, tab_item_id))
        fatal_error_exit(TAB_WRITE_FAILED);
    if (!write_long(link, selected_message_id) || !write_long(link, page_selections.selected_league_report) ||
        !write_long(link, filter_code))
        fatal_error_exit(WRITE_FAILED);
    // The results of the paging writes are not looked at; the reader fills in defaults for
    // whatever is absent.
    write_long(link, newspaper_page);
    write_long(link, newspaper_first);
    write_long(link, newspaper_shown);
    for (int32_t step : newspaper_steps)
        write_long(link, step);
    return true;
}

// F1 opens the page's help (its page id) on the shown tab.
int32_t LEAGUE_NEWS_PAGE::monitor()
{
    return monitor_with_help(tab_item_id);
}

// Forgets the pointers and frees nothing. Views leave the widgets they do not make at null, and
// the handlers test for that before use.
void LEAGUE_NEWS_PAGE::clear_widgets()
{
    frame = nullptr;
    message_list_panel = nullptr;
    message_panel = nullptr;
    minor_awards_check_box = nullptr;
    write_box = nullptr;
    event_date_selector = nullptr;
}

// Replaces the page's league_id with the current league, whatever it held before. Null means there
// is no main league to fall back on either.
LEAGUE* LEAGUE_NEWS_PAGE::take_current_league()
{
    league_id = current_league_id;
    if (LEAGUE* league = find_league(league_id))
        return league;
    // A stale current league falls back to the main league rather than
    // ending the program.
    LEAGUE* main = current_database ? DATABASE::get_main_league(current_database) : nullptr;
    if (main) {
        add_to_log_file("LEAGUE_NEWS_PAGE::create_page", "invalid league ID: the main league is shown", true);
        // Both are written, so the page and the rest of the program agree on the league shown.
        current_league_id = league_id = main->league_id;
    }
    return main;
}

void LEAGUE_NEWS_PAGE::create_page()
{
    clear_widgets();
    LEAGUE* league = take_current_league();
    if (!league) {
        error_msgbox("LEAGUE_NEWS_PAGE::create_page - invalid league ID");
        return;
    }
    if (!build_frame()) {
        error_msgbox("LEAGUE_NEWS_PAGE::create_page - unable to create panel frame");
        return;
    }
    // Leaves before build_title, so the news title and logo are not set for a report.
    if (tab_item_id == NEWS_TAB_REPORTS) {
        create_reports_view(*league);
        return;
    }
    if (!build_title(league))
        return;
    switch (tab_item_id) {
    case NEWS_TAB_NEWSPAPER: create_newspaper_view(*league); break;
    case NEWS_TAB_EVENTS: create_events_view(); break;
    case NEWS_TAB_LISTING:
    case NEWS_TAB_WRITE: create_listing_view(); break;
    default: break;  // an unknown tab shows the frame alone
    }
}

bool LEAGUE_NEWS_PAGE::build_frame()
{
    for (int32_t i = 0; i < 6; ++i)
        set_panel_tab(&tabs[i], TAB_ENTRIES[i].caption, TAB_ENTRIES[i].sub_tab, TAB_ENTRIES[i].id);
    // Only the write form has buttons for the bottom bar.
    frame = make_widget<PANEL_FRAME>(
        nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                    .tabs = tabs,
                                    .tab_count = 6,
                                    .selected_id = tab_item_id,
                                    .options = uint8_t(tab_item_id == NEWS_TAB_WRITE ? PANEL_FRAME_HOLDER : 0)});
    if (!frame)
        return false;
    add_to_area(frame, true);
    return true;
}

// Sets the texts first and then, when there is both a logo and an upper area, sets them again with
// the logo. The title uses the abbreviation, as in "DBA News", while the history entry uses the
// full name.
bool LEAGUE_NEWS_PAGE::build_title(LEAGUE* league)
{
    const std::string title = std::string(league->abbr.c_str()) + " News";
    const std::string history = std::string(league->name.c_str()) + " News";
    // Without a world the subtitle is made from a default date.
    const CALENDAR_DATE today =
        current_database && current_database->world ? current_database->world->current_date : CALENDAR_DATE();
    const KELM_STRING sub_title = get_date_string(today, DATE_STYLE_TITLE);
    if (!set_title(title.c_str(), sub_title.c_str(), history.c_str())) {
        error_msgbox("LEAGUE_NEWS_PAGE::create_page - unable to set title");
        return false;
    }
    if (IMAGE* logo = league->get_logo_image(LOGO_SIZE, LOGO_SIZE); logo && upper_area_page)
        upper_area_page->set_title(title.c_str(), sub_title.c_str(), TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr,
                                   logo, nullptr, nullptr);
    return true;
}

// Answers a click on a message. The newspaper has no reading panel, so it opens the listing on
// that message; the other tabs stay and rebuild the panel beside the list.
int32_t LEAGUE_NEWS_PAGE::select_message(int32_t message_id)
{
    selected_message_id = message_id;
    if (tab_item_id == NEWS_TAB_NEWSPAPER)
        return open_page<LEAGUE_NEWS_PAGE>(NEWS_TAB_LISTING, message_id) ? WM_RESULT_SWITCH : WM_RESULT_NONE;
    if (message_list_panel) {
        message_list_panel->selected_message_id = message_id;
        if (message_list_panel->table)
            message_list_panel->table->request_rebuild();
    }
    // Picking another message discards the unsent draft.
    delete new_message;
    // Must be null before the view is built, since the draft it pointed to is gone.
    new_message = nullptr;
    if (tab_item_id == NEWS_TAB_WRITE)
        create_write_view();
    else
        create_read_view();
    return WM_RESULT_NONE;
}

int32_t LEAGUE_NEWS_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // Testing frame first keeps a null object from matching a null frame. Message 0 lets the new
    // page choose its newest.
    if (frame && object == frame)
        return open_page<LEAGUE_NEWS_PAGE>(frame->selected_id, 0) ? WM_RESULT_SWITCH : WM_RESULT_NONE;
    // The report and filter ranges lie clear of the commands 1..16 and of -1009, so testing them
    // before the switch hides no case.
    if (code >= LEAGUE_REPORT_FIRST && code <= LEAGUE_REPORT_LAST) {
        page_selections.selected_league_report = code;
        return WM_RESULT_REBUILD_PAGE;
    }
    if (is_news_filter(code)) {
        filter_code = code;
        // The old selection may not be in the new filter's list; 0 makes the listing choose its
        // newest.
        selected_message_id = 0;
        request_refresh();
        return WM_RESULT_NONE;
    }
    switch (code) {
    case LINK_PAGE_HANDLER: return select_message(value);
    case NEWS_CODE_NEXT_PAGE:
        // With page 0 starting at message 0 and showing 6, the next page starts at 6. On the last
        // page nothing moves.
        if (newspaper_page < NEWSPAPER_PAGES - 1) {
            newspaper_first = std::max(newspaper_first + newspaper_shown, 0);
            ++newspaper_page;
        }
        request_refresh();
        return WM_RESULT_NONE;
    case NEWS_CODE_PREVIOUS_PAGE:
        if (newspaper_page > 0) {
            // The step is looked up under the page being left, so the subtraction has to come
            // before the decrement. From page 1 at message 6 with a recorded step of 6, this
            // returns to 0.
            newspaper_first = std::max(newspaper_first - newspaper_steps[newspaper_page], 0);
            --newspaper_page;
        }
        request_refresh();
        return WM_RESULT_NONE;
    case NEWS_CODE_SEND:
    case NEWS_CODE_SEND_TO_OWNERS:
    case NEWS_CODE_ADD_ARTICLE:
    case NEWS_CODE_DELETE_ARTICLE:
    case NEWS_CODE_DELETE_ARTICLE_CONFIRMED:
    case NEWS_CODE_BODY:
    case NEWS_CODE_SUBJECT:
    case NEWS_CODE_INSERT_LINKS: return writing_command(object, code);
    case NEWS_CODE_DELETE_EVENT:
    case NEWS_CODE_DELETE_EVENT_CONFIRMED:
    case NEWS_CODE_ADD_EVENT:
    case NEWS_CODE_EVENT_DATE:
    case NEWS_CODE_EVENT_NAME:
    case NEWS_CODE_SAVE_EVENT: return event_command(object, code, value);
    default: break;
    }
    return WM_RESULT_NONE;
}

namespace {

PAGE_BASE* news_page_from_link(PAGE_LINK* link)
{
    // Gives null when memory runs out instead of throwing.
    return new (std::nothrow) LEAGUE_NEWS_PAGE(link);
}

// (tab, message); without them the listing's newest message.
PAGE_BASE* news_page_from_arguments(const int32_t* arguments, int32_t count)
{
    // An argument is read only when the count covers it, so a null or short list is fine.
    const int32_t tab = arguments && count > 0 ? arguments[0] : NEWS_TAB_LISTING;
    const int32_t message = arguments && count > 1 ? arguments[1] : 0;
    return new (std::nothrow) LEAGUE_NEWS_PAGE(tab, message);
}

}  // namespace

// The factory makes a page either from a saved link or from plain arguments, and each way needs
// its own entry.
void register_league_news_page()
{
    register_page_class(LEAGUE_NEWS_PAGE_ID, &news_page_from_link);
    register_page_constructor(LEAGUE_NEWS_PAGE_ID, &news_page_from_arguments);
}
