// The team screen's news view on the skinned bench: the team's messages
// newest first, the choice of the shown message, the filter menu and a row
// chosen beside the list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/mail/mail_message.h"
#include "pages/team/team_page.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/message_list_panel.h"
#include "ui/panels/message_panel.h"
#include "ui/ui_codes.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// Message categories as the filters name them.
constexpr int32_t GENERAL = 0;
constexpr int32_t TRANSACTIONS = 1;
constexpr int32_t CONTRACTS = 2;

// The bench for the view's tests: each test puts messages into the database through news(), opens
// the page on Montreal's news tab and compares the page's members with what it put in.
class TeamNewsView : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        // The selections are global and outlive a test, so they are copied before a page can
        // change them and put back in TearDown.
        saved_selections = team_screen_selections;
        current_league_id = 1;
        register_team_pages();
        database->active_human_manager = add_manager("Dana", "Whitley", montreal, 0, 0);
        // The arguments run month, year, day. The 20th lies after the days the tests give their
        // messages, which run from the 3rd to the 7th.
        database->world->current_date.set_date(5, 2027, 20);
    }
    void TearDown() override
    {
        team_screen_selections = saved_selections;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // Builds a message about one team and adds it to the database. The returned pointer lets a
    // test read the message_id or mark the message deleted afterwards; the tests do not delete the
    // object themselves.
    MAIL_MESSAGE* news(int32_t category, int32_t day, uint8_t hype, const char* subject, const TEAM* about)
    {
        auto* message = new MAIL_MESSAGE();
        message->importance = 1;
        message->message_type = category;
        message->hype = hype;
        message->date.set_date(5, 2027, day);
        // The view collects messages by team id, so this entry decides whose page lists the
        // message.
        message->team_id[0] = about->team_id;
        message->set_subject(subject);
        message->set_body("The club said so on its website this morning.");
        database->add_mail_message(message, 0);
        return message;
    }
    // Opens the page with the messages that exist at that moment; one added later appears only
    // after rebuild().
    TEAM_PAGE* open_news()
    {
        auto* page = new TEAM_PAGE(montreal->team_id, TEAM_TAB_NEWS, 0);
        show(page);
        WM_TEST_BENCH::frame();
        return page;
    }
    // Asks for a refresh and runs two frames before the caller looks at the page. The view then
    // has a new list panel and filter menu, so pointers to the former ones must be fetched again.
    static void rebuild(TEAM_PAGE* page)
    {
        page->request_refresh();
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
    }
    // Reads the subjects in the page's own order, so a comparison checks order and selection
    // together. A message without a subject gives an empty string and still counts.
    static std::vector<std::string> subjects(const TEAM_PAGE* page)
    {
        std::vector<std::string> list;
        for (int32_t i = 0; i < page->messages.count; ++i)
            if (auto* message = static_cast<MAIL_MESSAGE*>(page->messages.get(i)))
                list.push_back(message->subject_text() ? message->subject_text()->c_str() : "");
        return list;
    }
    // Null when the page has no list panel or the panel has no menu; the cast also accepts a null
    // news_list.
    static WM_MENU* filter_menu(const TEAM_PAGE* page)
    {
        auto* list = dynamic_cast<MESSAGE_LIST_PANEL*>(page->news_list);
        return list ? list->filter_menu : nullptr;
    }
    // Presses and releases the left button at the object's centre, with frames between the steps
    // so that the move, the press and the release are each handled on their own.
    static void click(const WM_SCREEN_OBJECT* object)
    {
        WM_TEST_BENCH::move_mouse(object->x + object->width / 2, object->y + object->height / 2);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
    }

    TEAM_SCREEN_SELECTIONS saved_selections;
};

TEST_F(TeamNewsView, TheTeamsMessagesNewestFirstAndTheFirstShown)
{
    news(GENERAL, 3, 1, "Lynx open their new ballpark", montreal);
    news(TRANSACTIONS, 5, 1, "Lynx call up a catcher", montreal);
    // It shares the 5th with the catcher's story, so hype decides between them: 4 goes before 1.
    news(CONTRACTS, 5, 4, "Lynx extend their shortstop", montreal);
    news(GENERAL, 6, 9, "Peaks win again", denver);
    // With the latest day and a hype of 9 this story would head the list if the deleted mark did
    // not keep it out.
    MAIL_MESSAGE* gone = news(GENERAL, 7, 9, "A deleted story", montreal);
    gone->deleted = 1;
    TEAM_PAGE* page = open_news();
    // Day first, then hype, then the newest id; another team's and deleted
    // messages stay out.
    EXPECT_EQ(subjects(page), (std::vector<std::string>{"Lynx extend their shortstop", "Lynx call up a catcher",
                                                        "Lynx open their new ballpark"}));
    const auto* first = static_cast<const MAIL_MESSAGE*>(page->messages.get(0));
    // The selection was still 0 when the view was built, which makes create_news_view take the
    // first message of the sorted list.
    EXPECT_EQ(page->selected_message_id, first->message_id);
    ASSERT_NE(page->message_panel, nullptr);
    EXPECT_EQ(dynamic_cast<MESSAGE_PANEL*>(page->message_panel)->message, first);
    ASSERT_NE(filter_menu(page), nullptr);
    EXPECT_STREQ(filter_menu(page)->get_text(), "Filter: All Messages");
}

// An empty list leaves -1, which a later list keeps until the filter
// changes; a filter that keeps nothing says which it is.
TEST_F(TeamNewsView, AnEmptyListChoosesNothingUntilTheFilterChanges)
{
    TEAM_PAGE* page = open_news();
    EXPECT_EQ(page->selected_message_id, -1);
    EXPECT_EQ(page->message_panel, nullptr);
    ASSERT_NE(page->news_list, nullptr);

    MAIL_MESSAGE* signing = news(TRANSACTIONS, 4, 1, "Lynx sign a reliever", montreal);
    // The rebuild finds one message, but only a selection of 0 picks the first one. The -1 left by
    // the empty list therefore stays, and no message panel is made.
    rebuild(page);
    EXPECT_EQ(page->messages.count, 1);
    EXPECT_EQ(page->selected_message_id, -1);
    EXPECT_EQ(page->message_panel, nullptr);

    // The filter code sent to the page, the message id expected after the rebuild, and the text
    // the menu should then show.
    struct CASE {
        int32_t filter;
        int32_t shown_id;
        const char* caption;
    };
    // The middle case empties the list and leaves -1 again; the last one shows that the next
    // filter change clears that and the signing is chosen once more.
    const CASE cases[] = {
        {2012, signing->message_id, "Filter: Transactions"},
        {2020, -1, "Filter: Injury News"},
        {2010, signing->message_id, "Filter: All Messages"},
    };
    for (const CASE& c : cases) {
        // The menu is fetched anew in each pass because the rebuild of the pass before replaced
        // it.
        EXPECT_EQ(page->handle_page(filter_menu(page), c.filter, 0), WM_RESULT_REBUILD_PAGE) << c.caption;
        // Checked before the rebuild: the command only resets the selection to 0, and the rebuild
        // turns that into an id or -1.
        EXPECT_EQ(page->selected_message_id, 0) << c.caption;
        rebuild(page);  // as the toolkit does on that answer
        EXPECT_EQ(page->message_filter, c.filter);
        EXPECT_EQ(page->selected_message_id, c.shown_id) << c.caption;
        EXPECT_EQ(page->message_panel != nullptr, c.shown_id > 0) << c.caption;
        ASSERT_NE(filter_menu(page), nullptr);
        EXPECT_STREQ(filter_menu(page)->get_text(), c.caption);
    }
}

// The filter menu's choice reaches the page and rebuilds it, though the
// menu's callback answers the toolkit nothing.
TEST_F(TeamNewsView, TheFilterMenuChosenWithTheMouseRebuildsTheList)
{
    news(GENERAL, 3, 1, "Lynx open their new ballpark", montreal);
    news(TRANSACTIONS, 5, 1, "Lynx call up a catcher", montreal);
    TEAM_PAGE* page = open_news();
    WM_MENU* menu = filter_menu(page);
    ASSERT_NE(menu, nullptr);
    // The first click opens the popup, whose items are then searched by their text, so the test
    // does not depend on the item's position.
    click(menu);
    WM_BUTTON* transactions = nullptr;
    for (int32_t i = 0; i < menu->popup->item_count; ++i)
        if (WM_BUTTON* item = menu->popup->get_item(i))
            if (std::string(item->get_text()) == "Transactions")
                transactions = item;
    ASSERT_NE(transactions, nullptr);
    click(transactions);
    WM_TEST_BENCH::frame();
    EXPECT_EQ(page->message_filter, 2012);
    EXPECT_EQ(subjects(page), (std::vector<std::string>{"Lynx call up a catcher"}));
    // The choice rebuilt the view, so the menu is looked up again and the pointer from before the
    // click is not used.
    ASSERT_NE(filter_menu(page), nullptr);
    EXPECT_STREQ(filter_menu(page)->get_text(), "Filter: Transactions");
}

// A row chosen replaces the message on the right; the list stays.
TEST_F(TeamNewsView, ARowChosenReplacesOnlyTheShownMessage)
{
    MAIL_MESSAGE* older = news(GENERAL, 3, 1, "Lynx open their new ballpark", montreal);
    news(TRANSACTIONS, 5, 1, "Lynx call up a catcher", montreal);
    TEAM_PAGE* page = open_news();
    // Kept to show that a chosen row leaves the same list panel in place, where a rebuild of the
    // view would have made another.
    WM_SCREEN_OBJECT* list = page->news_list;
    WM_SCREEN_OBJECT* first_panel = page->message_panel;
    ASSERT_NE(first_panel, nullptr);
    // This code is not a filter, so the page takes the value as a message id, swaps the message
    // panel itself and asks for no rebuild.
    EXPECT_EQ(page->handle_page(nullptr, LINK_PAGE_HANDLER, older->message_id), WM_RESULT_NONE);
    EXPECT_EQ(page->selected_message_id, older->message_id);
    EXPECT_EQ(page->news_list, list);
    EXPECT_EQ(dynamic_cast<MESSAGE_LIST_PANEL*>(list)->selected_message_id, older->message_id);
    ASSERT_NE(page->message_panel, nullptr);
    EXPECT_EQ(dynamic_cast<MESSAGE_PANEL*>(page->message_panel)->message, older);
    // An id that names no message shows none, and nothing breaks.
    EXPECT_EQ(page->handle_page(nullptr, LINK_PAGE_HANDLER, 999), WM_RESULT_NONE);
    // The old panel is removed before the message is looked up, so an unknown id leaves the right
    // half empty.
    EXPECT_EQ(page->message_panel, nullptr);
    EXPECT_EQ(page->news_list, list);
    // One more frame runs the page without a message panel.
    WM_TEST_BENCH::frame();
}

}  // namespace
