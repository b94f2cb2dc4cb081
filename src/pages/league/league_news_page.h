#pragma once
// The league's news page, page id 14: the league's news listed by filter
// with the chosen message read beside the list, the news laid out as a
// paged newspaper, the write form beside the listing (articles written,
// sent, linked and deleted), the league's calendar of events (custom events
// added, edited and deleted by a commissioner) and any of the league's
// generated report pages. The page always shows the current league; its
// link keeps the tab, the selection, the report, the filter and the
// newspaper's paging.

#include <cstdint>

#include "platform/ptrarray.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"

class DATE_SELECTOR;
class LEAGUE;
class LEAGUE_EVENT;
class MAIL_MESSAGE;
class MESSAGE_LIST_PANEL;
class MESSAGE_PANEL;
class PAGE_LINK;
class WM_CHECK_BOX;
class WM_SCRIPT;

// The tab ids, which are the views. "Read News" is a second tab of the
// listing's id.
enum LEAGUE_NEWS_TAB : int32_t {
    NEWS_TAB_LISTING = 1,
    NEWS_TAB_NEWSPAPER = 2,
    NEWS_TAB_WRITE = 3,
    NEWS_TAB_EVENTS = 4,
    NEWS_TAB_REPORTS = 5,
};

// The page's commands; the filter menu sends 2010..2020, the report menu
// 501..528 and a message row or "Read more..." -1009 with the message id.
enum LEAGUE_NEWS_CODE : int32_t {
    NEWS_CODE_SEND = 1,
    NEWS_CODE_SEND_TO_OWNERS = 2,
    NEWS_CODE_ADD_ARTICLE = 3,
    NEWS_CODE_DELETE_ARTICLE = 4,
    NEWS_CODE_DELETE_ARTICLE_CONFIRMED = 5,
    NEWS_CODE_BODY = 6,
    NEWS_CODE_SUBJECT = 7,
    NEWS_CODE_INSERT_LINKS = 8,
    NEWS_CODE_DELETE_EVENT = 9,
    NEWS_CODE_DELETE_EVENT_CONFIRMED = 10,
    NEWS_CODE_ADD_EVENT = 11,
    NEWS_CODE_EVENT_DATE = 12,
    NEWS_CODE_EVENT_NAME = 13,
    NEWS_CODE_SAVE_EVENT = 14,
    NEWS_CODE_NEXT_PAGE = 15,
    NEWS_CODE_PREVIOUS_PAGE = 16,
};

constexpr int32_t LEAGUE_REPORT_FIRST = 501;
constexpr int32_t LEAGUE_REPORT_LAST = 528;
constexpr int32_t NEWSPAPER_PAGES = 100;
// The integers of the page's link: eight values and the paging table.
constexpr int32_t LEAGUE_NEWS_LINK_INTS = 8 + NEWSPAPER_PAGES;

// Kept across pages until the program ends: whether the events view lists
// the monthly and weekly awards, and the event waiting for the user's
// confirmation of its deletion.
extern bool list_minor_awards;
extern int32_t event_to_delete;

class LEAGUE_NEWS_PAGE final : public PAGE_BASE {
public:
    // The tab and the message it shows (0: the newest).
    LEAGUE_NEWS_PAGE(int32_t tab, int32_t message_id);
    // A link that cannot be read past the league or the tab is told; what
    // it lacks keeps the first constructor's defaults.
    explicit LEAGUE_NEWS_PAGE(PAGE_LINK* link);
    ~LEAGUE_NEWS_PAGE() override;

    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    int32_t monitor() override;

    // The "List minor awards" box's callback; the page is its user data.
    static int32_t minor_awards_callback(WM_SCREEN_OBJECT* object, void* page, int32_t code);

    int32_t league_id = 1;
    int32_t tab_item_id = NEWS_TAB_LISTING;
    // 1-based id in the database's message list; 0 none chosen yet (the
    // listing shows the newest), -1 the list is empty.
    int32_t selected_message_id = 0;
    int32_t filter_code = 2010;
    int32_t newspaper_page = 0;   // 0..99
    int32_t newspaper_first = 0;  // the index of the page's first message
    int32_t newspaper_shown = 0;  // the messages the page placed
    // Entry p: the step back from page p to page p - 1, recorded on the
    // first visit of page p.
    int32_t newspaper_steps[NEWSPAPER_PAGES] = {};

    PTRARRAY messages;                     // MAIL_MESSAGE*, the database's
    MAIL_MESSAGE* new_message = nullptr;   // the unsent draft, owned until sent
    MAIL_MESSAGE* edited_message = nullptr;
    LEAGUE_EVENT* edited_event = nullptr;  // the world's

    PANEL_FRAME* frame = nullptr;
    MESSAGE_LIST_PANEL* message_list_panel = nullptr;
    MESSAGE_PANEL* message_panel = nullptr;
    WM_CHECK_BOX* minor_awards_check_box = nullptr;
    WM_SCRIPT* write_box = nullptr;
    DATE_SELECTOR* event_date_selector = nullptr;

private:
    void clear_widgets();
    void apply_link_defaults();
    LEAGUE* take_current_league();
    bool build_frame();
    bool build_title(LEAGUE* league);
    void create_listing_view();
    void create_read_view();
    void create_newspaper_view(const LEAGUE& league);
    void create_write_view();
    void create_events_view();
    void create_reports_view(const LEAGUE& league);
    void add_bar_button(const char* caption, int32_t code);
    int32_t select_message(int32_t message_id);
    int32_t writing_command(WM_SCREEN_OBJECT* object, int32_t code);
    int32_t event_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value);
    void send_draft(bool to_owners);
    void delete_edited_message();
    void insert_links();

    PANEL_TAB tabs[6] = {};
};

// Gives the page factory the news page, from links and from (tab, message).
void register_league_news_page();
