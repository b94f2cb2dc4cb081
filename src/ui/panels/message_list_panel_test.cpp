/*
 * Runs the message list inside a small host page and checks the table it builds, its cells and
 * what it hands back to the page. The fixture sets the date and one active manager; add_message
 * puts a message into both the database and the list given to the panel, and open shows a page
 * with that list and runs a few frames. Message ids count up from 1 in the order of adding, so row
 * r shows "Subject r + 1". Where a broken call is expected, BOX_RECORDER collects the error boxes
 * to be compared.
 */
#include "ui/panels/message_list_panel.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "ui/app/link_dispatcher.h"
#include "ui/framework/box_recorder_test_support.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/tables/table.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using framework_test::BOX_RECORDER;

// A page that shows a message list of the test's messages and records what
// the list hands it.
class LIST_HOST_PAGE : public PAGE_BASE {
public:
    LIST_HOST_PAGE(int32_t id, const PTRARRAY* list, uint8_t list_kind, int32_t selected)
        : PAGE_BASE(id), messages(list), kind(list_kind), selected_id(selected)
    {
    }
    bool write_to_page_link(PAGE_LINK*) override { return true; }
    void create_page() override
    {
        frame = new PANEL_FRAME(&wm_skin, 0, 0, 1023, 559, "Mail", nullptr, 0, 0, PANEL_FRAME_HOLDER, nullptr,
                                nullptr, nullptr);
        add_to_area(frame, true);
        // The last pixels are 600 and 400, so the panel is 601 wide and 401 high; the corners
        // expected in the tests follow from that.
        panel = new MESSAGE_LIST_PANEL(messages, 600, 400, kind, 0, frame, selected_id);
        frame->add_child(panel, true);
    }
    int32_t handle_page(WM_SCREEN_OBJECT* sender, int32_t code, int32_t value) override
    {
        // The two vectors grow together: senders[i] belongs to handed[i].
        handed.push_back({code, value});
        senders.push_back(sender);
        return answer;
    }

    const PTRARRAY* messages;
    uint8_t kind;
    int32_t selected_id;
    PANEL_FRAME* frame = nullptr;
    MESSAGE_LIST_PANEL* panel = nullptr;
    int32_t answer = 0;  // what handle_page answers
    std::vector<std::pair<int32_t, int32_t>> handed;
    std::vector<WM_SCREEN_OBJECT*> senders;
};

class MessageListPanel : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        // The first of March: yesterday lies in February.
        database->world->current_date.set_date(3, 2028, 1);
        manager = new HUMAN_MANAGER();
        database->add_human_manager(manager);
        // Set after the manager was added, so that the id is 7 whatever the adding does to it. The
        // status cases below rely on this number.
        manager->id = 7;
        database->active_human_manager = manager;
    }
    void TearDown() override
    {
        // The list only borrows messages that the database holds as well, so it lets go of them
        // before the bench is taken down.
        messages.remove_all();
        CONTENT_PAGE_BENCH::TearDown();
    }
    // A message to the manager, dated days before today, with his recipient
    // record unless told otherwise.
    MAIL_MESSAGE* add_message(int32_t days_ago, bool read, bool with_record = true)
    {
        auto* message = new MAIL_MESSAGE();
        // Gives 1 for the first message, so id n stands in row n - 1 as long as a test adds
        // nothing else to the list.
        message->message_id = database->messages.count + 1;
        message->date = database->world->current_date;
        message->date.subtract_days(days_ago);
        // Importance 1 meets neither the rule for personal mail (0) nor the one for mail to every
        // manager (3), so a plain message does not get the high priority picture by chance.
        message->importance = 1;
        message->recipient_id = manager->id;
        std::string subject = "Subject " + std::to_string(message->message_id);
        message->set_subject(subject.c_str());
        database->messages.add(message);
        messages.add(message);
        if (with_record) {
            auto* recipient = new MESSAGE_RECIPIENT();
            // The record is found by the pair of message id and manager id. Without it the message
            // has no status picture and its row is not marked as unread.
            recipient->message_id = message->message_id;
            recipient->human_manager_id = manager->id;
            recipient->read = read ? 1 : 0;
            database->message_recipients.add(recipient);
        }
        return message;
    }
    LIST_HOST_PAGE* open(uint8_t kind, int32_t selected = -1, int32_t page_id = 6)
    {
        auto* page = show(new LIST_HOST_PAGE(page_id, &messages, kind, selected));
        for (int32_t i = 0; i < 3; ++i)
            wm_test::WM_TEST_BENCH::frame();
        return page;
    }
    static std::string text_of(const WM_SCREEN_OBJECT* cell)
    {
        if (const auto* button = dynamic_cast<const WM_BUTTON*>(cell))
            return button->get_text();
        if (const auto* label = dynamic_cast<const WM_SCRIPT*>(cell))
            return label->get_text();
        // Differs from the empty text, so a missing cell is not taken for a blank one.
        return "<none>";
    }
    static uint32_t colour_of(const char* style_name)
    {
        int32_t cached = -1;
        // Reads the colour from a label made in the style, the way the cells themselves get
        // theirs, rather than from the style set.
        const WM_SCRIPT probe(get_style_set(nullptr, style_name, &wm_skin, &cached), 0, 0, -1, -1, "");
        return probe.background_colour;
    }

    HUMAN_MANAGER* manager = nullptr;
    PTRARRAY messages;
};

}  // namespace

TEST_F(MessageListPanel, EachKindOpensOnItsCatalogueKeysAndCorners)
{
    add_message(0, false);
    const struct {
        // The corners follow from a panel of 601 by 401: the mailbox table ends at 601 - 4 = 597
        // and the league table at 601 - 3 = 598, both at 401 - 3 = 398 below.
        uint8_t kind;
        const char* list_key;
        int32_t columns;
        int16_t left, right, bottom;
    } cases[] = {
        {MESSAGE_LIST_MAILBOX, "all_messages", 3, 1, 597, 398},
        {MESSAGE_LIST_LEAGUE, "league_messages", 2, 0, 598, 398},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        MESSAGE_LIST_PANEL* panel = open(c.kind)->panel;
        ASSERT_NE(panel->table, nullptr);
        EXPECT_EQ(std::string(panel->table->state_key.c_str()), c.list_key);
        EXPECT_EQ(std::string(panel->table->views_key.c_str()), std::string(c.list_key) + "_views");
        EXPECT_EQ(std::string(panel->table->filters_key.c_str()), std::string(c.list_key) + "_filters");
        EXPECT_EQ(panel->table->flags, 0xE80u);
        // Taken relative to the panel, because the table's x and y do not count from the panel's
        // corner.
        EXPECT_EQ(panel->table->x - panel->x, c.left);
        EXPECT_EQ(panel->table->y - panel->y, 0);
        // Left edge plus width is one past the table, hence the - 1 for its last pixel.
        EXPECT_EQ(panel->table->x - panel->x + panel->table->width - 1, c.right);
        EXPECT_EQ(panel->table->y - panel->y + panel->table->height - 1, c.bottom);
        EXPECT_EQ(panel->table->current_view.column_count(), c.columns);
        // The mailbox's first column is "Status", id 0 like the end marker.
        const TABLE_VIEW_COLUMN* first = panel->table->current_view.get_column(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(std::string(first->title.c_str()), c.columns == 3 ? "Status" : "Subject");
        EXPECT_EQ(first->id, c.columns == 3 ? 0 : 2);
        EXPECT_EQ(panel->table->view_menu, nullptr);
        // This is the table's own menu, which the flags leave out; the panel's "Select Filter"
        // menu is a different object.
        EXPECT_EQ(panel->table->filter_menu, nullptr);
        EXPECT_EQ(panel->table->saved_views.count, 0);
    }
}

TEST_F(MessageListPanel, KindsOtherThanTheTwoListsShowAnErrorAndBuildNoTable)
{
    // The values on either side of the two valid kinds, 1 and 2, and one further off.
    for (uint8_t kind : {0, 3, 9}) {
        BOX_RECORDER boxes;
        // No frame is needed: the constructor stops before it makes a table, so no fill asks for
        // one.
        MESSAGE_LIST_PANEL panel(&messages, 600, 400, kind, 0, nullptr, -1);
        EXPECT_EQ(panel.table, nullptr) << int(kind);
        ASSERT_EQ(BOX_RECORDER::errors().size(), 1u) << int(kind);
        EXPECT_EQ(BOX_RECORDER::errors()[0], "MESSAGE_LIST_PANEL::MESSAGE_LIST_PANEL - invalid type");
    }
}

TEST_F(MessageListPanel, OnlyTheFirstThousandMessagesAreListed)
{
    // The counts have to rise from case to case, since the list is only added to and never emptied
    // between them.
    const struct {
        int32_t messages;
        int32_t rows;
        const char* footer;
    } cases[] = {{0, 0, "No messages found"}, {1, 1, "1 message found"}, {1500, 1000, "1000 messages found"}};
    for (const auto& c : cases) {
        while (messages.count < c.messages)
            add_message(5, true, false);
        LIST_HOST_PAGE* page = open(MESSAGE_LIST_LEAGUE);
        TABLE* table = page->panel->table;
        EXPECT_EQ(table->row_count, c.rows) << c.messages;
        // The footer counts the rows listed, so 1500 messages still read 1000.
        EXPECT_STREQ(table->footer_line->get_text(), c.footer);
        // The list itself is the page's, untouched.
        EXPECT_EQ(messages.count, c.messages);
    }
}

TEST_F(MessageListPanel, DatesSayTodayAndYesterdayAcrossTheMonthEnd)
{
    // Today is March 1, 2028, in a leap year: one day back is February 29, two days back is
    // February 28, the first date to be written out.
    add_message(0, true);
    add_message(1, true);  // February 29, 2028
    add_message(2, true);
    LIST_HOST_PAGE* page = open(MESSAGE_LIST_LEAGUE);
    const std::vector<std::string> dates = {"Today", "Yesterday", "02/28/2028"};
    for (int32_t r = 0; r < 3; ++r) {
        // The league list has no status column: subject in column 0, date in column 1.
        EXPECT_EQ(text_of(page->panel->table->get_cell(r, 1)), dates[size_t(r)]) << r;
        EXPECT_EQ(text_of(page->panel->table->get_cell(r, 0)), "Subject " + std::to_string(r + 1));
    }
}

// A subject wider than its column ends in dots before the date; the link
// keeps the whole subject.
TEST_F(MessageListPanel, ALongSubjectEndsInDotsBeforeTheDate)
{
    const std::string subject =
        "Trade Between The San Antonio Retrievers And The Philadelphia Seamen, The Third Between Them This Season";
    // Replaces the numbered subject that add_message gave.
    add_message(1, true)->set_subject(subject.c_str());
    LIST_HOST_PAGE* page = open(MESSAGE_LIST_LEAGUE);
    // The button returns the whole subject even when it is drawn shortened, so this alone says
    // nothing about the drawing; the screen check below covers that, and none of its records may
    // mention the subject.
    EXPECT_EQ(text_of(page->panel->table->get_cell(0, 0)), subject);
    for (const WM_SCREEN_RECORD& record : wm_check_screen())
        EXPECT_EQ(record.text.find("Trade Between"), std::string::npos) << record.line();
}

TEST_F(MessageListPanel, RowStylesMarkTheSelectedMessageAndUnreadMailOnlyInTheMailbox)
{
    add_message(3, false);  // unread
    add_message(3, true);   // selected
    add_message(3, true);
    const struct {
        // The same unread message is expected in the button style in the mailbox but in the plain
        // cell style in the league list.
        uint8_t kind;
        const char* unread_style;
    } cases[] = {{MESSAGE_LIST_MAILBOX, "TABLE_CELL_BUTTON"}, {MESSAGE_LIST_LEAGUE, "TABLE_CELL"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        // Id 2 is the second message added, so the selection falls on row 1.
        LIST_HOST_PAGE* page = open(c.kind, 2);
        // The date cell is compared because it is a label in both lists, while the subject is a
        // button. Status, subject and date make it column 2 in the mailbox; without status it is
        // column 1.
        const int32_t date_column = c.kind == MESSAGE_LIST_MAILBOX ? 2 : 1;
        const auto* unread = dynamic_cast<const WM_SCRIPT*>(page->panel->table->get_cell(0, date_column));
        const auto* selected = dynamic_cast<const WM_SCRIPT*>(page->panel->table->get_cell(1, date_column));
        const auto* plain = dynamic_cast<const WM_SCRIPT*>(page->panel->table->get_cell(2, date_column));
        ASSERT_TRUE(unread && selected && plain);
        EXPECT_EQ(unread->background_colour, colour_of(c.unread_style));
        EXPECT_EQ(selected->background_colour, colour_of("TABLE_CELL_HIGHLIGHTED"));
        EXPECT_EQ(plain->background_colour, colour_of("TABLE_CELL"));
    }
}

TEST_F(MessageListPanel, TheStatusPictureFollowsNotifyAndTheThreeConditions)
{
    // The manager's id is 7, so recipient 7 is he himself, 8 and 9 are others and -1 addresses
    // everyone. Each row changes what one condition depends on: "personal to another" differs from
    // "personal to him" only in the recipient.
    const struct {
        const char* why;
        uint8_t notify, read, response_needed, responded;
        int32_t importance, recipient;
        const char* picture;
    } cases[] = {
        {"waits for an answer", 1, 0, 1, 0, 1, 9, "NIS_UNREAD_HIGH_PRIORITY"},
        {"waits, read: the read flag takes no part", 1, 1, 1, 0, 1, 9, "NIS_UNREAD_HIGH_PRIORITY"},
        {"answered", 1, 0, 1, 1, 1, 9, "NIS_UNREAD"},
        {"to every manager at importance 3", 1, 0, 0, 0, 3, -1, "NIS_UNREAD_HIGH_PRIORITY"},
        {"personal to him", 1, 0, 0, 0, 0, 7, "NIS_UNREAD_HIGH_PRIORITY"},
        {"personal to another", 1, 0, 0, 0, 0, 8, "NIS_UNREAD"},
        {"notify off", 0, 0, 1, 0, 3, -1, "NIS_UNREAD"},
        {"notify off, read", 0, 1, 1, 0, 3, -1, nullptr},
        {"plain read news", 1, 1, 0, 0, 1, 9, nullptr},
    };
    for (const auto& c : cases) {
        MAIL_MESSAGE* message = add_message(0, c.read);
        // add_message sets only the read flag, so the answer flags are written into the record it
        // made, found the same way the panel finds it.
        auto* recipient = DATABASE::find_manager_message(message->message_id, manager->id);
        ASSERT_NE(recipient, nullptr);
        recipient->response_needed = c.response_needed;
        recipient->responded = c.responded;
        message->notify = c.notify;
        message->importance = c.importance;
        message->recipient_id = c.recipient;
        const char* picture = message_status_picture(*message, manager->id);
        EXPECT_STREQ(picture ? picture : "", c.picture ? c.picture : "") << c.why;
    }
    // No recipient record of his: no picture whatever the message says.
    MAIL_MESSAGE* other = add_message(0, false, false);
    other->importance = 3;
    other->recipient_id = -1;
    EXPECT_EQ(message_status_picture(*other, manager->id), nullptr);

    // The cell: one blank, left-aligned, with the picture when there is one.
    LIST_HOST_PAGE* page = open(MESSAGE_LIST_MAILBOX);
    // Row 0 is the message of the first case, column 0 the mailbox's status column.
    const auto* status = dynamic_cast<const WM_SCRIPT*>(page->panel->table->get_cell(0, 0));
    ASSERT_NE(status, nullptr);
    EXPECT_STREQ(status->get_text(), " ");
    EXPECT_EQ(status->label_flags, uint32_t(WM_SCRIPT_LEFT_JUSTIFY));
}

TEST_F(MessageListPanel, ASubjectClickHandsTheMessageToThePage)
{
    add_message(0, false);
    // The subject holds a link of its own, which must not survive as a second target within the
    // row. The space after \xE9 ends the hex escape, so the next letter is not read as part of it.
    add_message(0, false)->set_subject("<Jos\xE9 Ortega:page#1005,1> signs with the Lynx");
    LIST_HOST_PAGE* page = open(MESSAGE_LIST_MAILBOX);
    auto* subject = dynamic_cast<WM_BUTTON*>(page->panel->table->get_cell(1, 1));
    ASSERT_NE(subject, nullptr);
    // The row is the message's one link: a mark in its subject shows its name.
    EXPECT_EQ(std::string(subject->get_text()), "Jos\xE9 Ortega signs with the Lynx");
    // The handlers look for the page in the current area, which has to be set by hand because the
    // callback is called directly and not by a mouse click.
    wm_current_area = WM_AREA_CONTENT;
    EXPECT_EQ(subject->button_flags & WM_BUTTON_LEFT_JUSTIFY, uint32_t(WM_BUTTON_LEFT_JUSTIFY));
    WM_SCREEN_OBJECT::call_event_callback(subject, true);
    ASSERT_EQ(page->handed.size(), 1u);
    EXPECT_EQ(page->handed[0].first, LINK_PAGE_HANDLER);
    // The value is the message id 2, not the row number 1.
    EXPECT_EQ(page->handed[0].second, 2);
}

TEST_F(MessageListPanel, TheSelectFilterMenuHandsItsBoxToThePageButNotOnTheManagerHome)
{
    add_message(0, false);
    LIST_HOST_PAGE* page = open(MESSAGE_LIST_MAILBOX);
    WM_MENU* menu = page->panel->filter_menu;
    ASSERT_NE(menu, nullptr);
    wm_current_area = WM_AREA_CONTENT;
    EXPECT_STRCASEEQ(menu->get_text(), "Select Filter");
    // In a panel 601 wide the menu starts at 421.
    EXPECT_EQ(menu->x - page->panel->x, page->panel->width - 180);
    // The entry with code 0 stands for the separator, so eleven choices make twelve entries.
    const std::vector<std::pair<int32_t, std::string>> items = {
        {2010, "All Messages"},   {2011, "Unread Messages"},   {0, ""},
        {2013, "General News"},   {2012, "Transactions"},      {2014, "Contracts"},
        {2015, "DUZ News"},       {2016, "Game Performances"}, {2017, "Accomplishments"},
        {2018, "Major Awards"},   {2019, "Minor Awards"},      {2020, "Injury News"},
    };
    ASSERT_EQ(menu->popup->item_count, int32_t(items.size()));
    for (int32_t i = 0; i < menu->popup->item_count; ++i) {
        WM_BUTTON* item = menu->popup->get_item(i);
        // The popup gives null for a separator, and only there may it do so.
        EXPECT_EQ(item == nullptr, items[size_t(i)].first == 0) << i;
        if (item == nullptr)
            continue;
        EXPECT_EQ(std::string(item->get_text()), items[size_t(i)].second);
        EXPECT_EQ(item->callback_code, items[size_t(i)].first);
    }
    // A choice goes to the page with the panel as sender; other codes do
    // nothing.
    EXPECT_EQ(MESSAGE_LIST_PANEL::handle_callback(nullptr, page->panel, 2016), 0);
    // One past the last box code: it is answered with 0 and must not reach the page, so a single
    // call is recorded below.
    EXPECT_EQ(MESSAGE_LIST_PANEL::handle_callback(nullptr, page->panel, 2021), 0);
    ASSERT_EQ(page->handed.size(), 1u);
    EXPECT_EQ(page->handed[0], std::make_pair(2016, 0));
    EXPECT_EQ(page->senders[0], page->panel);
    // The page's answer (a rebuild) goes back to the toolkit, which would
    // otherwise leave the list as it was.
    page->answer = WM_RESULT_REBUILD_PAGE;
    EXPECT_EQ(MESSAGE_LIST_PANEL::handle_callback(nullptr, page->panel, 2012), WM_RESULT_REBUILD_PAGE);
    page->handed.pop_back();
    page->senders.pop_back();
    // Built once: a rebuild keeps the same menu.
    page->panel->table->request_rebuild();
    // The rebuild is only requested above; these frames let it run, and the fill calls
    // create_filter_menu again.
    wm_test::WM_TEST_BENCH::frame();
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_EQ(page->panel->filter_menu, menu);

    LIST_HOST_PAGE* home = open(MESSAGE_LIST_MAILBOX, -1, MANAGER_HOME_PAGE_ID);
    // The table is still built on the manager home page; only the menu is left out.
    ASSERT_NE(home->panel->table, nullptr);
    EXPECT_EQ(home->panel->filter_menu, nullptr);
}

// The filter menu lies on the table's header line: a click there finds the
// menu, not the table built after it.
TEST_F(MessageListPanel, TheSelectFilterMenuLiesAboveTheTable)
{
    add_message(0, false);
    for (uint8_t kind : {MESSAGE_LIST_MAILBOX, MESSAGE_LIST_LEAGUE}) {
        SCOPED_TRACE(int(kind));
        LIST_HOST_PAGE* page = open(kind);
        WM_MENU* menu = page->panel->filter_menu;
        ASSERT_NE(menu, nullptr);
        // Asks for the object at the middle of the menu, a point the table's header line covers
        // too. If the menu lay below the table, the table or one of its parts would be found.
        WM_SCREEN_OBJECT* found = page->panel->object_at(menu->x + menu->width / 2, menu->y + menu->height / 2);
        // The hit may be the menu itself or a part of it.
        EXPECT_TRUE(found == menu || (found && menu->children.contains(found)))
            << (found ? typeid(*found).name() : "nothing");
    }
}

TEST_F(MessageListPanel, AHeadingClickLeavesThePagesOrder)
{
    // The dates fall from row to row, so sorting by date upwards would bring "Subject 3" to the
    // top and show in the check at the end.
    for (int32_t i = 0; i < 3; ++i)
        add_message(i, true);
    LIST_HOST_PAGE* page = open(MESSAGE_LIST_MAILBOX);
    TABLE* table = page->panel->table;
    // Looked up by column id 1, the date, which is not its place on screen.
    const TABLE_VIEW_COLUMN* date = table->current_view.find_column(1);
    ASSERT_NE(date, nullptr);
    ASSERT_NE(date->heading_label, nullptr);
    click_centre(date->heading_label);
    // Leaves time for a rebuild that the click might have asked for, so that a changed order would
    // be seen.
    for (int32_t i = 0; i < 3; ++i)
        wm_test::WM_TEST_BENCH::frame();
    for (int32_t r = 0; r < 3; ++r)
        EXPECT_EQ(text_of(table->get_cell(r, 1)), "Subject " + std::to_string(r + 1)) << r;
}

TEST_F(MessageListPanel, TheSelectedFirstMessageScrollsToTheTopOnce)
{
    for (int32_t i = 0; i < 40; ++i)
        add_message(0, true);
    LIST_HOST_PAGE* first = open(MESSAGE_LIST_LEAGUE, 1);
    // Set in the constructor because id 1 is the first message, then cleared by the first fill
    // that ran to its end.
    EXPECT_EQ(first->panel->scroll_to_top_pending, 0);
    LIST_HOST_PAGE* later = open(MESSAGE_LIST_LEAGUE, 2);
    EXPECT_EQ(later->panel->scroll_to_top_pending, 0);
    // Not first: nothing pending from the start.
    MESSAGE_LIST_PANEL probe(&messages, 600, 400, MESSAGE_LIST_LEAGUE, 0, nullptr, 2);
    EXPECT_EQ(probe.scroll_to_top_pending, 0);
    // Without a frame the first fill returns before it scrolls, so the flag can still be read here
    // as the constructor set it.
    MESSAGE_LIST_PANEL top(&messages, 600, 400, MESSAGE_LIST_LEAGUE, 0, nullptr, 1);
    EXPECT_EQ(top.scroll_to_top_pending, 1);
}

TEST_F(MessageListPanel, BuildsWithoutTableFrameOrMessageOnlyReport)
{
    add_message(0, true);
    // Makes row 1 an empty entry behind a valid row 0.
    messages.add(nullptr);
    BOX_RECORDER boxes;
    // The table's first fill comes with the construction.
    MESSAGE_LIST_PANEL orphan(&messages, 600, 400, MESSAGE_LIST_LEAGUE, 0, nullptr, -1);
    // create_message_list stores the pointer it is given before testing it, so the call with null
    // overwrites the panel's table. It is kept here and put back for the next call.
    TABLE* table = orphan.table;
    orphan.create_message_list(nullptr, 0, 1);
    orphan.table = table;
    orphan.create_message_list(orphan.table, 0, 1);
    EXPECT_EQ(MESSAGE_LIST_PANEL::handle_callback(nullptr, nullptr, 2010), 0);
    EXPECT_EQ(MESSAGE_LIST_PANEL::table_callback(nullptr, TABLE_EVENT_FILL, 0, 1, 0, nullptr, nullptr), 0);
    // In the order they appear: the first comes from the construction, the other four from the
    // calls above.
    const std::vector<std::string> expected = {
        "MESSAGE_LIST_PANEL::create_message_list - invalid panel frame",
        "MESSAGE_LIST_PANEL::create_message_list - invalid table",
        "MESSAGE_LIST_PANEL::create_message_list - invalid panel frame",
        "MESSAGE_LIST_PANEL::handle_callback - invalid message list panel",
        "MESSAGE_LIST_PANEL::table_callback - invalid message list panel",
    };
    EXPECT_EQ(BOX_RECORDER::errors(), expected);
    // An empty entry stops the build with its own box.
    LIST_HOST_PAGE* page = open(MESSAGE_LIST_LEAGUE);
    EXPECT_EQ(BOX_RECORDER::errors().back(), "MESSAGE_LIST_PANEL:: create_message_list - unable to get current message");
    // Row 0 was filled before the empty entry in row 1 ended the build, and its cells stay.
    EXPECT_EQ(text_of(page->panel->table->get_cell(0, 0)), "Subject 1");
}
