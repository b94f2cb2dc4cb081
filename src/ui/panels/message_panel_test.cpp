/*
 * Checks the message panel by building it in a content area and reading back its child objects:
 * the fact rows, the posting buttons, the body's place and scrolling, and the card. The fixture
 * adds one message to the bench's database, and its make method swaps in a fresh panel, because
 * the panel takes in texts, ids and settings while it is built. A test therefore changes the
 * message or the settings first and calls make after. Posting is followed to its end by a
 * recording hook in place of the opener of outside addresses, and TearDown puts the changed
 * globals back.
 */
#include "ui/panels/message_panel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "model/mail/mail_message.h"
#include "platform/startup_settings.h"
#include "ui/app/app_framework.h"
#include "ui/app/deferred_startup.h"
#include "ui/app/link_dispatcher.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/hyper_text.h"
#include "ui/panels/trading_card.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

// A global, as the hook is a plain function pointer and cannot carry the fixture along; SetUp
// empties it before each test.
std::vector<std::string> opened_addresses;
void record_address(const char* address)
{
    opened_addresses.emplace_back(address ? address : "");
}

class MessagePanel : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        saved_social = gs_startup_settings.social_media_features;
        saved_line_height = gs_grid_row_height;
        saved_opener = outside_address_opener;
        outside_address_opener = &record_address;
        opened_addresses.clear();
        gs_grid_row_height = 20;
        message = new MAIL_MESSAGE();
        database->messages.add(message);
        // The id follows from the count after the add; the posting callbacks are given this id,
        // not a pointer, to find the message.
        message->message_id = database->messages.count;
        message->message_type = 1;
        message->date.set_date(6, 2014, 15);
        message->set_subject("Trade & more");
        // The escape is a single Latin-1 byte, and the angle brackets hold a link to player 1.
        // Both matter to the posting test, which expects the plain name with that letter as the
        // two UTF-8 bytes C3 A9.
        message->set_body("<Jos\xE9 Ortega:player#1> was traded.");
    }
    void TearDown() override
    {
        if (panel)
            wm_areas[WM_AREA_CONTENT]->remove_child(panel, true, false);
        gs_startup_settings.social_media_features = saved_social;
        gs_grid_row_height = saved_line_height;
        outside_address_opener = saved_opener;
        // The settings file goes too, so that services set in one test cannot reach another.
        std::filesystem::remove(root / "prefs" / "app.cfg");
        CONTENT_PAGE_BENCH::TearDown();
    }

    MESSAGE_PANEL* make(MESSAGE_RECIPIENT* recipient = nullptr)
    {
        // The old panel is taken out first, so that the area holds one at a time. The new box, 0
        // to 599 by 0 to 499, is 600 wide and 500 high, the numbers the tests calculate with.
        if (panel)
            wm_areas[WM_AREA_CONTENT]->remove_child(panel, true, false);
        panel = new MESSAGE_PANEL(0, 0, 599, 499, message, recipient);
        wm_areas[WM_AREA_CONTENT]->add_child(panel, true);
        return panel;
    }
    void set_services(const char* first, const char* second)
    {
        // Each key stands on its own line with its value tabbed on the next. The file is rewritten
        // whole, and the temporary stream closes at the end of the statement, before a panel is
        // built from it.
        std::ofstream(root / "prefs" / "app.cfg") << "news_post_address\n\t" << first
                                                  << "\nshort_news_post_address\n\t" << second << "\n";
    }
    std::vector<WM_BUTTON*> posting_buttons() const
    {
        std::vector<WM_BUTTON*> out;
        // The buttons are expected in the order the panel added them, the one for the whole
        // message first. Children that are no buttons fail the cast and are skipped.
        for (int32_t i = 0; i < panel->background->children.count(); ++i)
            if (auto* button = dynamic_cast<WM_BUTTON*>(panel->background->children.at(i)))
                out.push_back(button);
        return out;
    }
    int32_t top_of(const WM_SCREEN_OBJECT* object) const { return object->y - panel->background->y; }

    MAIL_MESSAGE* message = nullptr;  // the database's
    MESSAGE_PANEL* panel = nullptr;
    bool saved_social = true;
    int16_t saved_line_height = 20;
    void (*saved_opener)(const char*) = nullptr;
};

// The status row for league news, a plain message and one that needs an
// answer; showing any of them marks it read for the manager.
TEST_F(MessagePanel, StatusRowsAndTheReadFlag)
{
    struct {
        bool has_recipient;
        uint8_t response_needed, responded;
        const char* status;
    } const cases[] = {
        {false, 0, 0, "League News"},
        {true, 0, 0, "Read"},
        {true, 1, 0, "Response Needed"},
        {true, 1, 1, "Responded"},
    };
    for (const auto& c : cases) {
        MESSAGE_RECIPIENT recipient;
        recipient.response_needed = c.response_needed;
        recipient.responded = c.responded;
        // In the first case no recipient is handed over, so its read flag has to stay 0; in the
        // others building the panel is enough to set it to 1.
        make(c.has_recipient ? &recipient : nullptr);
        ASSERT_NE(panel->facts, nullptr);
        EXPECT_EQ(rows_of(panel->facts),
                  (std::vector<std::string>{std::string("Status|") + c.status, "Message Type|Transactions",
                                            "Subject|Trade & more",
                                            std::string("Date|") + get_date_text(message->date, 2)}))
            << c.status;
        EXPECT_EQ(recipient.read, c.has_recipient ? 1 : 0) << c.status;
    }
    // The title names the message.
    auto* title = dynamic_cast<WM_SCRIPT*>(panel->background->children.at(0));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(std::string(title->get_text()), "Message ID: " + std::to_string(message->message_id));
}

// A subject wider than the pane (a trade between two long club names)
// ends in dots within it; the row keeps the whole subject.
TEST_F(MessagePanel, ALongSubjectEndsInDotsWithinThePane)
{
    const std::string subject = "Trade Between The San Antonio Retrievers And The Philadelphia Seamen, Again";
    message->set_subject(subject.c_str());
    make();
    wm_test::WM_TEST_BENCH::frame();
    ASSERT_NE(panel->facts, nullptr);
    // The cell must still hold the full text; the loop after it looks at what the screen check
    // reports once a frame has run.
    EXPECT_EQ(rows_of(panel->facts)[2], "Subject|" + subject);
    for (const WM_SCREEN_RECORD& record : wm_check_screen())
        EXPECT_EQ(record.text.find("Trade Between"), std::string::npos) << record.line();
}

// The posting buttons need the social features on and an https posting
// service in the settings; each service is its own button.
TEST_F(MessagePanel, PostingButtonsOnlyWithAnHttpsServiceSet)
{
    struct {
        bool social;
        const char* first;
        const char* second;
        std::vector<std::string> captions;
    } const cases[] = {
        {true, "", "", {}},
        {false, "https://post.example.org", "https://short.example.org", {}},
        {true, "https://post.example.org", "https://short.example.org", {"Facebook", "Twitter"}},
        {true, "http://post.example.org", "https://short.example.org", {"Twitter"}},
        {true, "ftp://post.example.org", "https://", {}},
    };
    for (const auto& c : cases) {
        gs_startup_settings.social_media_features = c.social;
        set_services(c.first, c.second);
        make();
        std::vector<std::string> captions;
        for (WM_BUTTON* button : posting_buttons())
            captions.emplace_back(button->get_text());
        EXPECT_EQ(captions, c.captions) << c.first << " " << c.social;
    }
    gs_startup_settings.social_media_features = true;
    set_services("https://post.example.org", "https://short.example.org");
    make();
    std::vector<WM_BUTTON*> buttons = posting_buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->x - panel->background->x, 600 - 280);
    EXPECT_EQ(buttons[0]->x + buttons[0]->width - 1 - panel->background->x, 600 - 142);
    EXPECT_EQ(buttons[1]->x + buttons[1]->width - 1 - panel->background->x, 598);
    EXPECT_EQ(top_of(buttons[1]), 1);
}

// A posting button opens the service's address with the message's plain
// texts percent-encoded; nothing is opened once the service is no https one.
TEST_F(MessagePanel, PostingOpensTheEncodedAddressOfTheSetService)
{
    gs_startup_settings.social_media_features = true;
    set_services("https://post.example.org", "https://short.example.org/x");
    make();
    std::vector<WM_BUTTON*> buttons = posting_buttons();
    ASSERT_EQ(buttons.size(), 2u);
    for (WM_BUTTON* button : buttons)
        APP_FRAMEWORK::global_handle_callback(button, button->user_data, button->callback_code);
    ASSERT_EQ(opened_addresses.size(), 2u);
    // The link markup is dropped, a space becomes %20 and the ampersand %26, as a bare one would
    // start a new parameter. This address carries subject and body, the next one the subject
    // without the body, after an encoded #.
    EXPECT_EQ(opened_addresses[0], "https://post.example.org/zidodovirave2.raz?subject=Trade%20%26%20more"
                                   "&news=Jos%C3%A9%20Ortega%20was%20traded.");
    EXPECT_EQ(opened_addresses[1],
              "https://short.example.org/x/postduvanews.php?subject=%23duva14%20Trade%20%26%20more");

    opened_addresses.clear();
    set_services("http://post.example.org", "");
    // The callback itself has to check the service: these calls come without a button, as if the
    // settings had changed after the panel was built.
    for (const int32_t code : {MESSAGE_PANEL_SHARE_MESSAGE, MESSAGE_PANEL_SHARE_SUBJECT})
        APP_FRAMEWORK::global_handle_callback(nullptr, code, intptr_t(message->message_id));
    // Both services are usable again, so the unknown id 9999 is the one reason left for opening
    // nothing.
    set_services("https://post.example.org", "https://short.example.org");
    for (const int32_t code : {MESSAGE_PANEL_SHARE_MESSAGE, MESSAGE_PANEL_SHARE_SUBJECT})
        APP_FRAMEWORK::global_handle_callback(nullptr, code, intptr_t(9999));  // no such message
    EXPECT_TRUE(opened_addresses.empty());
}

// A short body lies on the box; a long one scrolls in a grid whose arrows
// move 14 pixels and whose page is the room under the facts.
TEST_F(MessagePanel, OnlyALongBodyScrolls)
{
    make();
    ASSERT_NE(panel->body, nullptr);
    EXPECT_EQ(panel->body_scroller, nullptr);
    EXPECT_EQ(top_of(panel->body), 4 * 20 + 21);
    EXPECT_LE(panel->body->content_height, 500 - 101);

    std::string long_body;
    // At 5 pixels a line, 80 lines would already need 400, more than the 399 there are under the
    // facts.
    for (int32_t i = 0; i < 80; ++i)
        long_body += "Line " + std::to_string(i) + "\n";
    message->set_body(long_body.c_str());
    make();
    ASSERT_NE(panel->body_scroller, nullptr);
    ASSERT_NE(panel->body, nullptr);
    EXPECT_GT(panel->body->content_height, 500 - 101);
    EXPECT_EQ(panel->body_scroller->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0}), panel->body);
    EXPECT_EQ(panel->body_scroller->line_step, 14);
    EXPECT_EQ(panel->body_scroller->page_step, 500 - 101);
    EXPECT_EQ(panel->body_scroller->row_count, 2);
    EXPECT_TRUE(panel->body_scroller->shown) << "an unseen grid draws neither the text nor its bar";
}

// The card shows the first of the message's two first players that
// exists; a message about nobody (or about a player no longer there) has
// none.
TEST_F(MessagePanel, TradingCardOfTheFirstValidPlayer)
{
    // The cases count on the bench's database holding player 1 and a player 6 marked deleted; zero
    // and negative ids are passed over without a lookup.
    struct {
        int32_t first, second;
        bool card;
    } const cases[] = {
        {0, 0, false},
        {1, 0, true},
        {999, 1, true},   // the first names nobody
        {6, 0, false},    // a deleted player
        {-5, 999, false},
    };
    for (const auto& c : cases) {
        message->player_id[0] = c.first;
        message->player_id[1] = c.second;
        make();
        EXPECT_EQ(panel->card != nullptr, c.card) << c.first << " " << c.second;
        if (panel->card) {
            // With 999 and 1 the card must be player 1's as well. Its picture is centred at 60 and
            // starts at 316.
            EXPECT_EQ(panel->card->player->id, 1);
            EXPECT_EQ(panel->card->background->x - panel->background->x, (600 - 480) / 2);
            EXPECT_EQ(panel->card->background->y - panel->background->y, 500 - 184);
        }
    }
}

// A larger standard line height moves the facts and the body down.
TEST_F(MessagePanel, LargerLinesMoveTheFactsAndBodyDown)
{
    gs_grid_row_height = 26;
    make();
    ASSERT_NE(panel->facts, nullptr);
    // The facts end at 124 and the body starts at 125, against 100 and 101 at a line height of 20.
    EXPECT_EQ(panel->facts->y + panel->facts->height - 1 - panel->background->y, 4 * 26 + 20);
    EXPECT_EQ(top_of(panel->body), 4 * 26 + 21);
}

}  // namespace
