/*
 * Drives the news page on a scripted league with thirty made messages and checks its link,
 * listing, newspaper paging, article writing, events and reports. The fixture fills the database
 * and registers the pages; a test then opens a tab, sends commands and looks at the page's fields,
 * its widgets and the database. Commands arrive as clicks through click_centre or as direct calls
 * of handle_page, and answer carries out the result of such a call as the toolkit would. Widgets
 * are rebuilt in the frames that follow a command, so a test runs frames before it looks at them.
 * page_selections and list_minor_awards outlive a page, so the fixture resets them before and
 * after a test.
 */
#include "pages/league/league_news_page.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database_test_support.h"
#include "model/database/status_notice.h"
#include "model/league/league_event.h"
#include "model/mail/mail_message.h"
#include "pages/league/league_news_reports.h"
#include "pages/league/league_pages_test_support.h"
#include "pages/league/league_standings_page.h"
#include "platform/data_device.h"
#include "platform/folder.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"
#include "ui/app/screen_ports.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/panels/article_panel.h"
#include "ui/panels/message_list_panel.h"
#include "ui/panels/message_panel.h"
#include "ui/tables/table.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

namespace fs = std::filesystem;
using league_pages_test::LEAGUE_ID;
using league_pages_test::LEAGUE_PAGES_BENCH;
using league_pages_test::SEASON;
using wm_test::WM_TEST_BENCH;

// The tests count on thirty: three messages a day fill days 1 to 10, and a third of them, ten, are
// transactions.
constexpr int32_t MESSAGES = 30;

// Thirty messages of the league over the ten scripted days: every third a
// transaction, some with hype, each naming a club.
class LeagueNewsPage : public LEAGUE_PAGES_BENCH {
protected:
    // The bench's own setup comes first, because the manager and the messages go into the league
    // and clubs it makes.
    void SetUp() override
    {
        LEAGUE_PAGES_BENCH::SetUp();
        register_league_pages();
        manager = add_manager("Ines", "Varga", club("Halifax"), 0, 0);
        manager->league_id = LEAGUE_ID;
        manager->news_subscription = 0;
        database->active_human_manager = manager;
        // Writing and event commands need a commissioner, so the fixture grants the right and the
        // tests about its absence take it away.
        manager->set_commissioner_mode(true);
        for (int32_t k = 0; k < MESSAGES; ++k)
            add_news(k);
        // Reset after the messages are added, so a notice left by adding them does not reach the
        // test.
        status_notice = STATUS_NOTICE();
        page_selections.selected_league_report = 0;
        list_minor_awards = false;
    }
    // The factory's entries and the globals outlive the fixture. A null maker takes a page's entry
    // back, and the bench is torn down last.
    void TearDown() override
    {
        register_page_class(LEAGUE_NEWS_PAGE_ID, nullptr);
        register_page_constructor(LEAGUE_NEWS_PAGE_ID, nullptr);
        register_page_class(LEAGUE_STANDINGS_PAGE_ID, nullptr);
        register_page_constructor(LEAGUE_STANDINGS_PAGE_ID, nullptr);
        register_page_class(16, nullptr);
        register_page_constructor(16, nullptr);
        register_page_constructor(33, nullptr);
        page_selections.selected_league_report = 0;
        list_minor_awards = false;
        LEAGUE_PAGES_BENCH::TearDown();
    }

    // Everything about a message follows from k, so the tests can work out what to expect. For k =
    // 7: club 7, a transaction (7 % 3 is 1), hype 3 (7 % 7 is 0), day 3 (1 + 7 / 3) and the
    // subject about calling up a shortstop. The result is the id the database gave it.
    int32_t add_news(int32_t k)
    {
        static const char* const SUBJECTS[] = {
            "%s sweep the series at home",  "%s call up a shortstop",     "Late rally lifts %s",
            "%s ace throws a two-hitter",   "%s extend their win streak", "Rain delay cannot stop %s",
        };
        TEAM* team = clubs[size_t(k % 12)];
        auto* message = new MAIL_MESSAGE();
        message->importance = 3;
        // True for k = 1, 4, 7 and so on to 28, ten messages in all.
        message->message_type = k % 3 == 1 ? 1 : 0;
        // The test for 7 comes first, so k = 28, divisible by both 7 and 4, gets hype 3 and not 2.
        message->hype = uint8_t(k % 7 == 0 ? 3 : k % 4 == 0 ? 2 : 1);
        message->add_league_id(LEAGUE_ID);
        message->add_team_id(team->team_id);
        message->date.set_date(4, SEASON, 1 + k / 3);
        std::string subject = SUBJECTS[k % 6];
        // The placeholder is replaced as plain text, not by a format call. A subject without "%s"
        // would make replace throw, so a new one has to contain it.
        subject.replace(subject.find("%s"), 2, team->nickname.c_str());
        message->set_subject(subject.c_str());
        message->set_body((std::string("The ") + team->name.c_str() + " " + team->nickname.c_str() +
                           " made the news again today, and the crowd at the park saw every inning of it. "
                           "The manager said afterwards that the club keeps its focus on the next series.")
                              .c_str());
        return database->add_mail_message(message, 0);
    }

    // Message 0 asks for the newest. The page is already built when this returns, but a command
    // that switches pages puts another object in its place.
    LEAGUE_NEWS_PAGE* open(int32_t tab, int32_t message_id = 0)
    {
        auto* page = show(new LEAGUE_NEWS_PAGE(tab, message_id));
        frames();
        return page;
    }
    // Lets the toolkit build and draw what was asked for, then leaves the content area current,
    // which is where the tests that call handle_page directly start from.
    void frames()
    {
        for (int32_t i = 0; i < 3; ++i)
            WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
    }
    // Null when the content area holds no page or one of another class, so tests assert on it
    // before use.
    LEAGUE_NEWS_PAGE* shown_page() const
    {
        return dynamic_cast<LEAGUE_NEWS_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
    // Gathers the objects of class T below the given one, parents before their children; the
    // object itself is not included.
    template <class T>
    static std::vector<T*> all_of(WM_SCREEN_OBJECT* object)
    {
        std::vector<T*> found;
        collect(object, &found);
        return found;
    }
    template <class T>
    static void collect(WM_SCREEN_OBJECT* object, std::vector<T*>* found)
    {
        // A null object ends the loop at once, so searching a missing frame gives an empty list.
        for (int32_t i = 0; object && i < object->children.count(); ++i) {
            WM_SCREEN_OBJECT* child = object->children.at(i);
            if (auto* wanted = dynamic_cast<T*>(child))
                found->push_back(wanted);
            // A match is searched as well, so wanted objects nested in one another are all found.
            collect(child, found);
        }
    }
    // Gives the first button whose caption matches exactly, letter case included, or null. It does
    // not see buttons in grid cells; grid_button does.
    static WM_BUTTON* button_named(WM_SCREEN_OBJECT* object, const char* caption)
    {
        for (WM_BUTTON* button : all_of<WM_BUTTON>(object))
            if (std::string(button->get_text()) == caption)
                return button;
        return nullptr;
    }
    // What the toolkit does with the page's answer: 5 rebuilds the page, 10
    // shows the page the command opened.
    int32_t answer(LEAGUE_NEWS_PAGE* page, int32_t code, int32_t value)
    {
        // With a null object the frame's branch of handle_page cannot be taken, so the code alone
        // decides.
        const int32_t result = page->handle_page(nullptr, code, value);
        if (result == WM_RESULT_REBUILD_PAGE)
            page->request_refresh();
        // After a switch the area shows a different page, so the caller goes on with shown_page
        // and not with the pointer it passed in.
        if (result == WM_RESULT_SWITCH)
            wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        frames();
        return result;
    }
    // A button of the frame's grids (their cells are not the grid's
    // children).
    static WM_BUTTON* grid_button(WM_SCREEN_OBJECT* frame, const char* caption)
    {
        // Cells that hold no button fail the cast and are passed over.
        for (WM_GRID* grid : grids_in(frame))
            for (int32_t r = 0; r < grid->row_count; ++r)
                for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c)
                    if (auto* button = dynamic_cast<WM_BUTTON*>(grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r}));
                        button && std::string(button->get_text()) == caption)
                        return button;
        return nullptr;
    }
    // The answer -1 means there is no list at all, which keeps it apart from a list with 0 rows.
    int32_t listed_rows() const
    {
        LEAGUE_NEWS_PAGE* page = shown_page();
        return page && page->message_list_panel && page->message_list_panel->table
                   ? page->message_list_panel->table->row_count
                   : -1;
    }
    // The world's events in list order, deleted ones included. The tests find event id n at index
    // n - 1.
    std::vector<LEAGUE_EVENT*> events() const
    {
        std::vector<LEAGUE_EVENT*> list;
        for (int32_t k = 0; k < database->world->league_events.count; ++k)
            list.push_back(static_cast<LEAGUE_EVENT*>(database->world->league_events.get(k)));
        return list;
    }

    // The database's active manager, whose commissioner mode the tests switch.
    HUMAN_MANAGER* manager = nullptr;
};

// Turns the link's bytes back into integers, lowest byte first: the bytes 9, 2, 0, 0 give 9 + 2 *
// 256 = 521. Reading them this way checks the layout without going through the page's own reader.
// Fewer than four bytes left at the end are ignored.
std::vector<int32_t> ints_of(const PAGE_LINK& link)
{
    std::vector<int32_t> values;
    for (size_t at = 0; at + 4 <= size_t(link.size()); at += 4) {
        const uint8_t* b = link.bytes() + at;
        // The bytes are widened to unsigned before shifting, so a top byte of 128 or more gives a
        // negative number without overflowing on the way.
        values.push_back(int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24));
    }
    return values;
}

}  // namespace

// ---- The link -----------------------------------------------------------------

TEST_F(LeagueNewsPage, TheLinkKeepsEveryValueAndThePagingTableInOrder)
{
    auto* page = new LEAGUE_NEWS_PAGE(NEWS_TAB_NEWSPAPER, 7);
    page->league_id = LEAGUE_ID;
    page->filter_code = 2016;
    page->newspaper_page = 3;
    page->newspaper_first = 21;
    page->newspaper_shown = 6;
    // Rising values make a table shifted by one entry show up. Entry 99 holds 198 and is value 8 +
    // 99 = 107 of the link.
    for (int32_t p = 0; p < NEWSPAPER_PAGES; ++p)
        page->newspaper_steps[p] = p * 2;
    page_selections.selected_league_report = 521;
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(&link));
    const std::vector<int32_t> values = ints_of(link);
    // The size is part of the format: eight values and a hundred steps make 108.
    ASSERT_EQ(values.size(), size_t(LEAGUE_NEWS_LINK_INTS));
    EXPECT_EQ(std::vector<int32_t>(values.begin(), values.begin() + 8),
              (std::vector<int32_t>{LEAGUE_ID, NEWS_TAB_NEWSPAPER, 7, 521, 2016, 3, 21, 6}));
    EXPECT_EQ(values[8], 0) << "the paging table, entry 0 first";
    EXPECT_EQ(values[107], 198);

    // The two globals are changed first, so the values expected below can only have come from the
    // link.
    current_league_id = 1;
    page_selections.selected_league_report = 0;
    // Writing left the position at the end; reading starts from the beginning.
    link.seek(0, false);
    auto* read = new LEAGUE_NEWS_PAGE(&link);
    EXPECT_EQ(read->league_id, LEAGUE_ID);
    EXPECT_EQ(read->tab_item_id, NEWS_TAB_NEWSPAPER);
    EXPECT_EQ(read->selected_message_id, 7);
    EXPECT_EQ(page_selections.selected_league_report, 521);
    EXPECT_EQ(read->filter_code, 2016);
    EXPECT_EQ(read->newspaper_page, 3);
    EXPECT_EQ(read->newspaper_first, 21);
    EXPECT_EQ(read->newspaper_shown, 6);
    EXPECT_EQ(read->newspaper_steps[99], 198);
    // A complete link also makes its league the current one.
    EXPECT_EQ(current_league_id, LEAGUE_ID);
    EXPECT_TRUE(boxes.errors().empty());
}

TEST_F(LeagueNewsPage, ADamagedLinkIsToldAndKeepsTheDefaults)
{
    // One damaged link: the integers it holds, the error text expected, and the fields the page
    // should end with.
    struct CASE {
        std::vector<int32_t> values;
        const char* error;  // "" none
        int32_t league_id, tab, filter, page, first;
        const char* why;
    };
    // Long enough to pass as complete, but out of range from the filter on: 9999 falls back to
    // 2010, page 500 is cut to 99, and the negative first message and count become 0.
    std::vector<int32_t> far_page = {LEAGUE_ID, 2, 0, 501, 9999, 500, -40, -3};
    const CASE cases[] = {
        {{}, "unable to read user id from page link", -1, NEWS_TAB_LISTING, 2010, 0, 0, "nothing to read"},
        {{LEAGUE_ID}, "unable to read tab item id from page link", LEAGUE_ID, NEWS_TAB_LISTING, 2010, 0, 0,
         "cut after the league: the tab's own text, the rest the defaults"},
        {{LEAGUE_ID, 4, 0}, "unable to read user id from page link", LEAGUE_ID, 4, 2010, 0, 0,
         "cut before the report"},
        {far_page, "", LEAGUE_ID, 2, 2010, NEWSPAPER_PAGES - 1, 0,
         "a filter it does not know, a page past the table, a negative first message"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Errors of the case before are dropped, so the count below belongs to this link.
        boxes.boxes.clear();
        // Set to 1 for each case, so the checks below show whether the link changed it.
        current_league_id = 1;
        PAGE_LINK link;
        for (int32_t value : c.values)
            write_long(&link, value);
        link.seek(0, false);
        auto* read = new LEAGUE_NEWS_PAGE(&link);
        EXPECT_EQ(read->league_id, c.league_id);
        EXPECT_EQ(read->tab_item_id, c.tab);
        EXPECT_EQ(read->filter_code, c.filter);
        EXPECT_EQ(read->newspaper_page, c.page);
        EXPECT_EQ(read->newspaper_first, c.first);
        // Holds for all the cases: three links end before this value and the last one holds -3.
        EXPECT_EQ(read->newspaper_shown, 0);
        const std::vector<std::string> errors = boxes.errors();
        if (c.error[0] == '\0') {
            EXPECT_TRUE(errors.empty());
            EXPECT_EQ(current_league_id, LEAGUE_ID);
        } else {
            // One box a link, however many values are missing.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
            EXPECT_EQ(current_league_id, 1) << "a half-read link does not switch the league";
        }
    }
    // The paging clamps keep the previous-page step inside the table too.
    auto* page = open(NEWS_TAB_NEWSPAPER);
    // The limit is set by hand, since turning to the last page would need far more messages than
    // the thirty here.
    page->newspaper_page = NEWSPAPER_PAGES - 1;
    EXPECT_EQ(page->handle_page(nullptr, NEWS_CODE_NEXT_PAGE, 0), WM_RESULT_NONE);
    EXPECT_EQ(page->newspaper_page, NEWSPAPER_PAGES - 1);
}

// ---- The listing, its filter and the newspaper ------------------------------------

TEST_F(LeagueNewsPage, TheListingShowsTheNewestAndAFilterClickListsItsMessages)
{
    LEAGUE_NEWS_PAGE* page = open(NEWS_TAB_LISTING);
    ASSERT_NE(page->frame, nullptr);
    EXPECT_STREQ(page->get_main_title(), "DBA News");
    // The default filter hides nothing, transactions included.
    EXPECT_EQ(listed_rows(), MESSAGES);
    // The newest: the last day's messages, the higher hype first.
    const auto* newest = static_cast<const MAIL_MESSAGE*>(page->messages.get(0));
    EXPECT_EQ(page->selected_message_id, newest->message_id);
    // Messages 27, 28 and 29 fall on day 10, and 28 leads them with hype 3 against 1 for the
    // others.
    EXPECT_EQ(newest->date.day, 10);
    ASSERT_NE(page->message_panel, nullptr);

    // "Transactions" from the list's own menu, as the user clicks it.
    WM_MENU* menu = page->message_list_panel->filter_menu;
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(std::string(menu->get_text()), "Filter: All Messages");
    click_centre(menu);
    frames();
    WM_BUTTON* transactions = nullptr;
    // The entry is found by the code it sends, not by its place in the menu, and it may be
    // missing, hence the assertion after the loop.
    for (int32_t i = 0; i < menu->popup->item_count; ++i)
        if (WM_BUTTON* item = menu->popup->get_item(i); item && item->callback_code == 2012)
            transactions = item;
    ASSERT_NE(transactions, nullptr);
    // The click goes to the entry's place on the screen, so it has to be showing.
    ASSERT_TRUE(transactions->shown);
    click_centre(transactions);
    frames();
    // Fetched again, because the click was handled by the toolkit and the test works with whatever
    // page is there now.
    page = shown_page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->filter_code, 2012);
    // Ten of the thirty have k % 3 equal to 1.
    EXPECT_EQ(listed_rows(), MESSAGES / 3);
    const auto* first = static_cast<const MAIL_MESSAGE*>(page->messages.get(0));
    EXPECT_EQ(first->message_type, 1);
    EXPECT_EQ(page->selected_message_id, first->message_id) << "a new filter selects its newest again";
    EXPECT_EQ(std::string(page->message_list_panel->filter_menu->get_text()), "Filter: Transactions");

    // "Unread Messages" lists what "All Messages" lists.
    page->handle_page(nullptr, 2011, 0);
    frames();
    EXPECT_EQ(listed_rows(), MESSAGES);
}

TEST_F(LeagueNewsPage, AnEmptyListingSelectsNothingAndAReadMoreOpensTheListing)
{
    // Ids start at 1, and the fixture's messages took 1 to 30.
    for (int32_t id = 1; id <= MESSAGES; ++id)
        ASSERT_TRUE(database->delete_mail_message(id));
    LEAGUE_NEWS_PAGE* page = open(NEWS_TAB_LISTING);
    // An empty list gives -1, while 0 would mean that no choice has been made yet.
    EXPECT_EQ(page->selected_message_id, -1);
    EXPECT_EQ(page->message_panel, nullptr);
    EXPECT_EQ(listed_rows(), 0);

    page = open(NEWS_TAB_NEWSPAPER);
    EXPECT_TRUE(all_of<ARTICLE_PANEL>(page->frame).empty());
    // The paging buttons are there even without articles, but disabled.
    ASSERT_NE(button_named(page->frame, "Next Page >"), nullptr);
    EXPECT_FALSE(button_named(page->frame, "Next Page >")->enabled) << "0 >= 0: nothing left";
    EXPECT_FALSE(button_named(page->frame, "< Previous Page")->enabled);

    // -1009 on the newspaper opens the listing on that message.
    const int32_t id = add_news(3);
    // Opened anew, because the page above was built before this message existed.
    page = open(NEWS_TAB_NEWSPAPER);
    EXPECT_EQ(answer(page, LINK_PAGE_HANDLER, id), WM_RESULT_SWITCH);
    ASSERT_NE(shown_page(), nullptr);
    EXPECT_EQ(shown_page()->tab_item_id, NEWS_TAB_LISTING);
    EXPECT_EQ(shown_page()->selected_message_id, id);
}

TEST_F(LeagueNewsPage, TheNewspaperPagesForwardAndBackByClicks)
{
    LEAGUE_NEWS_PAGE* page = open(NEWS_TAB_NEWSPAPER);
    const std::vector<ARTICLE_PANEL*> first_page = all_of<ARTICLE_PANEL>(page->frame);
    ASSERT_FALSE(first_page.empty());
    // Fewer articles than messages means there is something left for a second page, which the rest
    // of the test needs.
    EXPECT_LT(int32_t(first_page.size()), MESSAGES);
    EXPECT_EQ(page->newspaper_shown, int32_t(first_page.size()));

    WM_BUTTON* next = button_named(page->frame, "Next Page >");
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(next->enabled);
    click_centre(next);
    frames();
    page = shown_page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->newspaper_page, 1);
    // The first page began at 0, so the second begins at the count of articles the first one
    // placed.
    EXPECT_EQ(page->newspaper_first, int32_t(first_page.size()));
    EXPECT_EQ(page->newspaper_steps[1], int32_t(first_page.size())) << "the step back, recorded on the first visit";
    WM_BUTTON* previous = button_named(page->frame, "< Previous Page");
    ASSERT_NE(previous, nullptr);
    EXPECT_TRUE(previous->enabled);

    click_centre(previous);
    frames();
    page = shown_page();
    EXPECT_EQ(page->newspaper_page, 0);
    // Going back subtracts the step recorded for page 1, which is that same count, and so ends at
    // 0 again.
    EXPECT_EQ(page->newspaper_first, 0);
    EXPECT_EQ(int32_t(all_of<ARTICLE_PANEL>(page->frame).size()), int32_t(first_page.size()));

    // Page 99 is the last, even with messages left.
    page->newspaper_page = NEWSPAPER_PAGES - 1;
    // Starting at message 0 leaves messages to show, so the page limit alone can disable the
    // button.
    page->newspaper_first = 0;
    page->request_refresh();
    frames();
    EXPECT_FALSE(button_named(shown_page()->frame, "Next Page >")->enabled);
}

// ---- Writing news -----------------------------------------------------------------

TEST_F(LeagueNewsPage, ADraftSentLandsInTheListingUnderTheNextFreeId)
{
    LEAGUE_NEWS_PAGE* page = open(NEWS_TAB_WRITE);
    EXPECT_NE(button_named(page->frame, "ADD A NEWS ARTICLE"), nullptr) << "the bar's captions are upper-cased";
    // The command makes the draft at once, but its form appears with the rebuild, so the buttons
    // are looked for afterwards.
    EXPECT_EQ(answer(page, NEWS_CODE_ADD_ARTICLE, 0), WM_RESULT_REBUILD_PAGE);
    ASSERT_NE(page->new_message, nullptr);
    EXPECT_STREQ(page->new_message->subject_text()->c_str(), "Subject");
    EXPECT_STREQ(page->new_message->body_text()->c_str(), "News Text");
    EXPECT_EQ(page->new_message->sender_id, LEAGUE_ID);
    page = shown_page();
    EXPECT_NE(button_named(page->frame, "SEND NEWS"), nullptr);
    // The caption is searched in the upper-cased form the bar shows.
    EXPECT_EQ(button_named(page->frame, "SEND AS MESSAGE TO ALL OWNERS"), nullptr) << "not an online league";
    ASSERT_NE(page->write_box, nullptr);

    // Typed text is stored as given, markup and all.
    page->new_message->set_subject("<b>Halifax</b> & Quebec trade");
    // Owners' mail is refused outside an online league: nothing is sent.
    EXPECT_EQ(page->handle_page(nullptr, NEWS_CODE_SEND_TO_OWNERS, 0), WM_RESULT_NONE);
    // The refused command leaves the draft in place, so the same one can be sent below.
    EXPECT_NE(page->new_message, nullptr);

    // Opens a gap among the ids, so the sent article shows whether it takes the free slot 12 or
    // goes to the end of the list.
    database->delete_mail_message(12);
    EXPECT_EQ(answer(page, NEWS_CODE_SEND, 0), WM_RESULT_REBUILD_PAGE);
    // Once sent, the message belongs to the database and the page must no longer hold it, or its
    // destructor would delete it.
    EXPECT_EQ(page->new_message, nullptr);
    EXPECT_EQ(page->selected_message_id, 12) << "the first free slot";
    EXPECT_STREQ(database->get_message(12)->subject_text()->c_str(), "<b>Halifax</b> & Quebec trade");
    page = shown_page();
    // One message deleted and one sent leave thirty.
    EXPECT_EQ(listed_rows(), MESSAGES);
    EXPECT_EQ(static_cast<const MAIL_MESSAGE*>(page->messages.get(0))->message_id, 12) << "dated today: the newest";

    // Deleting the last message of the list leaves no selection.
    const int32_t last = static_cast<const MAIL_MESSAGE*>(page->messages.get(page->messages.count - 1))->message_id;
    page->handle_page(nullptr, LINK_PAGE_HANDLER, last);
    // On the writing tab choosing a message opens it for editing, and the delete command acts on
    // this edited message.
    EXPECT_EQ(page->edited_message, database->get_message(last));
    EXPECT_EQ(page->handle_page(nullptr, NEWS_CODE_DELETE_ARTICLE_CONFIRMED, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(page->selected_message_id, 0);
    frames();  // the command asked for the rebuild itself
    EXPECT_EQ(page->selected_message_id, static_cast<const MAIL_MESSAGE*>(page->messages.get(0))->message_id)
        << "no selection left: the rebuilt listing selects its newest";
    // Deleting marks the message and leaves it in the database, so it can still be fetched by its
    // id.
    EXPECT_EQ(database->get_message(last)->deleted, 1);
    // The thirty rows from before, less the one just deleted.
    EXPECT_EQ(listed_rows(), MESSAGES - 1);
}

TEST_F(LeagueNewsPage, OwnersMailNeedsAnOnlineLeagueAndACommissioner)
{
    // One setting of the two conditions, and whether the owners' mail goes out under it.
    struct CASE {
        bool online;
        bool commissioner;
        bool sent;
    };
    // The first case meets both conditions, and each of the others lacks one of them, so neither
    // is enough alone.
    for (const CASE& c : {CASE{true, true, true}, CASE{true, false, false}, CASE{false, true, false}}) {
        database->world->settings.online_league_mode = c.online ? 1 : 0;
        manager->set_commissioner_mode(c.commissioner);
        // Opened after the settings are changed, because the bar's buttons are chosen when the
        // page is built.
        LEAGUE_NEWS_PAGE* page = open(NEWS_TAB_WRITE);
        page->handle_page(nullptr, NEWS_CODE_ADD_ARTICLE, 0);
        // handle_page is called directly here, so the test asks for the rebuild that answer would
        // have asked for.
        page->request_refresh();
        frames();
        page = shown_page();
        EXPECT_EQ(button_named(page->frame, "SEND AS MESSAGE TO ALL OWNERS") != nullptr, c.sent);
        const int32_t before = database->messages.count;
        // Sent even when the button is absent, which shows that the command checks the conditions
        // itself and does not rely on the button being hidden.
        page->handle_page(nullptr, NEWS_CODE_SEND_TO_OWNERS, 0);
        EXPECT_EQ(database->messages.count, before + (c.sent ? 1 : 0)) << c.online << c.commissioner;
        if (c.sent) {
            // No message was deleted in this test, so the mail went to the end of the list, where
            // its id equals the count. The recipient -1 stands for all owners.
            EXPECT_EQ(database->get_message(database->messages.count)->recipient_id, -1);
        }
    }
    database->world->settings.online_league_mode = 0;
}

TEST_F(LeagueNewsPage, LinksMarkTheLeaguesClubsInTheArticle)
{
    LEAGUE_NEWS_PAGE* page = open(NEWS_TAB_WRITE);
    page->handle_page(nullptr, NEWS_CODE_ADD_ARTICLE, 0);
    // Two clubs of the league in plain text, with no markup yet.
    page->new_message->set_body("Halifax beat Tucson again.");
    // Rebuilds the form from the changed draft before the command runs.
    page->request_refresh();
    frames();
    page = shown_page();
    EXPECT_EQ(page->handle_page(nullptr, NEWS_CODE_INSERT_LINKS, 0), WM_RESULT_REBUILD_PAGE);
    const std::string body = page->new_message->body_text()->c_str();
    // The mark carries the club's id, so the check fails if a name is linked to the wrong club.
    EXPECT_NE(body.find(":team#" + std::to_string(club("Halifax")->team_id)), std::string::npos) << body;
    EXPECT_NE(body.find(":team#" + std::to_string(club("Tucson")->team_id)), std::string::npos) << body;

    // Choosing another message discards the draft.
    page->handle_page(nullptr, LINK_PAGE_HANDLER, 5);
    // select_message deletes the draft before it builds the write view for message 5.
    EXPECT_EQ(page->new_message, nullptr);
    EXPECT_EQ(page->edited_message, database->get_message(5));
}

// ---- League events ----------------------------------------------------------------

TEST_F(LeagueNewsPage, CustomEventsKeepUniqueIdsAndADeletedOneStaysListed)
{
    LEAGUE_NEWS_PAGE* page = open(NEWS_TAB_EVENTS);
    ASSERT_NE(grid_button(page->frame, "Add Event"), nullptr);
    EXPECT_EQ(page->handle_page(nullptr, NEWS_CODE_ADD_EVENT, 0), WM_RESULT_NONE);
    ASSERT_NE(page->edited_event, nullptr);
    // Ids are compared later, after this event has been saved and then deleted.
    const int32_t first = page->edited_event->event_id;
    page->handle_page(nullptr, NEWS_CODE_SAVE_EVENT, 0);
    // Saving ends the editing but leaves the event in the world's list.
    EXPECT_EQ(page->edited_event, nullptr);
    page->handle_page(nullptr, NEWS_CODE_ADD_EVENT, 0);
    const int32_t second = page->edited_event->event_id;
    EXPECT_NE(first, second);
    // The date selector belongs to the event being edited, so the page is rebuilt while the second
    // event is still open.
    page->request_refresh();
    frames();
    page = shown_page();
    ASSERT_NE(page->event_date_selector, nullptr);
    EXPECT_NE(grid_button(page->frame, "Save & Refresh"), nullptr);

    // The selector's date goes into the edited event at once.
    CALENDAR_DATE later;
    later.set_date(5, SEASON, 20);
    page->event_date_selector->set_date(later);
    // The selector is passed as the sender, as the toolkit would pass it; the edited event takes
    // the date without a save.
    page->handle_page(page->event_date_selector, NEWS_CODE_EVENT_DATE, 0);
    // Event ids count from 1 and the list from 0, hence the - 1.
    EXPECT_EQ(events()[size_t(second - 1)]->start_date.month, 5);
    EXPECT_EQ(events()[size_t(second - 1)]->start_date.day, 20);
    EXPECT_EQ(events()[size_t(first - 1)]->start_date.month, 4) << "only the edited event";
    frames();
    page = shown_page();

    page->handle_page(nullptr, NEWS_CODE_SAVE_EVENT, 0);
    // The first command only remembers the id. The confirmation carries none, so event_to_delete
    // is what links the two steps.
    page->handle_page(nullptr, NEWS_CODE_DELETE_EVENT, first);
    EXPECT_EQ(event_to_delete, first);
    EXPECT_EQ(page->handle_page(nullptr, NEWS_CODE_DELETE_EVENT_CONFIRMED, 0), WM_RESULT_REMOVE_POPUP);
    // Added after the deletion: if an id came from the count of events left, it would repeat one
    // given before.
    page->handle_page(nullptr, NEWS_CODE_ADD_EVENT, 0);
    const int32_t third = page->edited_event->event_id;
    EXPECT_NE(third, first) << "a deleted event's id is not given again";
    EXPECT_NE(third, second);
    const std::vector<LEAGUE_EVENT*> list = events();
    // Makes sure the indexes used below exist.
    ASSERT_GE(int32_t(list.size()), third);
    EXPECT_EQ(list[size_t(first - 1)]->deleted, 1) << "the deleted event stays in the world's list, marked";
    EXPECT_EQ(list[size_t(first - 1)]->event_id, first);
    EXPECT_EQ(list[size_t(second - 1)]->deleted, 0) << "deleting one removes only it";
}

TEST_F(LeagueNewsPage, WithoutCommissionerRightsTheEventCommandsDoNothing)
{
    // Put straight into the world, because the page's own command would refuse without the right.
    const int32_t id = database->world->append_custom_event(LEAGUE_ID, database->world->current_date, "Fan Day");
    // Taken away before the page opens, so that the page is built without the buttons.
    manager->set_commissioner_mode(false);
    LEAGUE_NEWS_PAGE* page = open(NEWS_TAB_EVENTS);
    EXPECT_EQ(grid_button(page->frame, "Add Event"), nullptr);
    EXPECT_EQ(grid_button(page->frame, "Delete Event"), nullptr);
    const int32_t count = database->world->league_events.count;
    struct CASE {
        int32_t code;
        int32_t value;
    };
    for (const CASE& c : {CASE{NEWS_CODE_ADD_EVENT, 0}, CASE{NEWS_CODE_DELETE_EVENT, id},
                          CASE{NEWS_CODE_DELETE_EVENT_CONFIRMED, 0}}) {
        // Set before each command, so the confirmation has a real event to delete and only the
        // missing right can stop it.
        event_to_delete = id;
        EXPECT_EQ(page->handle_page(nullptr, c.code, c.value), WM_RESULT_NONE) << c.code;
    }
    // An added event would raise the count. A deletion would not, as it only marks the event, so
    // the mark is checked separately.
    EXPECT_EQ(database->world->league_events.count, count);
    EXPECT_EQ(events()[size_t(id - 1)]->deleted, 0);
    EXPECT_EQ(page->edited_event, nullptr);
}

TEST_F(LeagueNewsPage, MinorAwardsAreListedOnlyWhenTheBoxIsTicked)
{
    // The weekly award is the minor one, whose rows are counted before and after the tick.
    database->world->add_event(database->world->current_date, LEAGUE_EVENT_PLAYER_OF_WEEK, LEAGUE_ID,
                               "Player of the Week 2");
    database->world->add_event(database->world->current_date, LEAGUE_EVENT_TRADING_DEADLINE, LEAGUE_ID,
                               "Trading Deadline");
    // Collects the rows of all grids on the page shown at the time of the call, so it can be used
    // again after the click has rebuilt the page.
    const auto names = [this]() {
        std::vector<std::string> texts;
        for (WM_GRID* grid : grids_in(shown_page()->frame))
            for (const std::string& row : rows_of(grid))
                texts.push_back(row);
        return texts;
    };
    LEAGUE_NEWS_PAGE* page = open(NEWS_TAB_EVENTS);
    std::vector<std::string> rows = names();
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                            [](const std::string& r) { return r.find("Player of the Week") != std::string::npos; }),
              0);
    ASSERT_NE(page->minor_awards_check_box, nullptr);
    // A real click, so the box's callback and the rebuild it leads to are both covered.
    click_centre(page->minor_awards_check_box);
    frames();
    EXPECT_TRUE(list_minor_awards);
    rows = names();
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                            [](const std::string& r) { return r.find("Player of the Week") != std::string::npos; }),
              1);
}

// ---- League reports ---------------------------------------------------------------

TEST_F(LeagueNewsPage, TheReportsMenuFollowsTheLeagueAndAStoredZeroShowsTheStandings)
{
    // Works on the menu's data and not on the widget, so the league can be changed and asked again
    // without opening a page.
    const auto captions = [](const LEAGUE& l) {
        std::vector<std::string> list;
        for (const LEAGUE_REPORT_ITEM& item : league_report_menu_items(l))
            list.push_back(item.caption);
        return list;
    };
    const auto has = [](const std::vector<std::string>& list, const char* caption) {
        return std::find(list.begin(), list.end(), caption) != list.end();
    };
    std::vector<std::string> top = captions(*league);
    EXPECT_TRUE(has(top, "Top Prospects"));
    EXPECT_TRUE(has(top, "Financial Report"));
    EXPECT_TRUE(has(top, "Waiver Wire"));
    EXPECT_FALSE(has(top, "Top Minor League Systems")) << "no minor leagues";
    EXPECT_EQ(top.front(), "DUZ Home");

    // A parent makes this a minor league, which drops the prospects and the financial report; a
    // waiver period of 0 drops the waiver wire.
    league->parent_league_id = 1;
    league->rules_waiver_period_length = 0;
    std::vector<std::string> minor = captions(*league);
    EXPECT_FALSE(has(minor, "Top Prospects"));
    EXPECT_FALSE(has(minor, "Financial Report"));
    EXPECT_FALSE(has(minor, "Waiver Wire"));
    // Exactly three entries fewer: the change removes nothing else and adds nothing.
    EXPECT_EQ(minor.size(), top.size() - 3);
    league->league_state = LEAGUE_STATE_PRESEASON;
    const std::vector<LEAGUE_REPORT_ITEM> preseason = league_report_menu_items(*league);
    EXPECT_FALSE(has(captions(*league), "Preseason Predictions"));
    // The separator above "Team Power Rankings" stays.
    for (const LEAGUE_REPORT_ITEM& item : preseason)
        if (item.id == 518) {
            EXPECT_TRUE(item.separator);
        }
    // The report written below is made for a league in its regular season.
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;

    struct CASE {
        int32_t stored, shown;
    };
    // 500 and 529 lie just outside the range and fall back to 501, as the stored 0 does; 528 is
    // the last report and stays.
    for (const CASE& c : {CASE{0, 501}, CASE{500, 501}, CASE{529, 501}, CASE{521, 521}, CASE{528, 528}})
        EXPECT_EQ(checked_league_report(c.stored), c.shown) << c.stored;

    // The report pages go to a folder of this test's, from the installed
    // templates.
    const fs::path root = fs::temp_directory_path() / ("league_news_reports_" + std::to_string(getpid()));
    // The folders have to exist first, because set_path_if_exists refuses a path that is missing.
    fs::create_directories(root / "html" / "leagues");
    database->html_folder = new FOLDER();
    ASSERT_TRUE(database->html_folder->set_path_if_exists((root / "html").c_str()));
    database->html_leagues_folder = new FOLDER();
    ASSERT_TRUE(database->html_leagues_folder->set_path_if_exists((root / "html" / "leagues").c_str()));
    const fs::path templates = fs::path(installed_data_path()) / "templates";
    // The templates folder is set for the whole program, not for this database, so it is put back
    // at the end.
    TEMPLATES_ENGINE::set_templates_folder(templates.c_str());
    // The report tree's style sheet, as a new game installs it.
    fs::copy_file(templates / "styles_duva default.css", root / "html" / "styles.css");
    LEAGUE_NEWS_PAGE* page = open(NEWS_TAB_REPORTS);
    EXPECT_TRUE(boxes.errors().empty());
    EXPECT_EQ(page_selections.selected_league_report, 501) << "a stored 0 shows the standings and is kept as 501";
    // The title comes from the reports view, since create_page leaves for it before build_title
    // would set "DBA News".
    EXPECT_STREQ(page->get_main_title(), "Rerevuri Vovi Dadizaz");
    // A code from 501 to 528 is stored and answered with a rebuild, and it is the rebuild that
    // writes the report.
    EXPECT_EQ(answer(page, 521, 521), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(page_selections.selected_league_report, 521);
    EXPECT_TRUE(fs::exists(root / "html" / "leagues" / ("league_" + std::to_string(LEAGUE_ID) +
                                                        "_top_players_page.html")))
        << "the chosen report is written afresh";
    // The cached templates and the folder setting are dropped as well, so a later test does not
    // work with this one's.
    clear_templates();
    TEMPLATES_ENGINE::set_templates_folder(nullptr);
    fs::remove_all(root);
}
