#include "pages/manager/manager_news_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/mail/mail_message.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "pages/pages.h"
#include "ui/app/link_dispatcher.h"
#include "platform/data_device.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/page_link.h"
#include "ui/panels/message_panel.h"
#include "ui/panels/message_list_panel.h"
#include "ui/tables/table.h"
#include "ui/wm/button.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

class ManagerNewsPage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_pages();  // the program's own registrations, this page's among them
        database->world->current_date.set_date(5, 2028, 10);
        auto* manager = new HUMAN_MANAGER();
        database->add_human_manager(manager);
        database->active_human_manager = manager;
        for (int32_t type : {0, 1, 1}) {
            auto* message = new MAIL_MESSAGE();
            message->message_type = type;
            message->importance = 0;
            message->recipient_id = manager->id;
            message->date = database->world->current_date;
            message->set_subject(type == 0 ? "News" : "Trade");
            database->add_mail_message(message, 0);  // his recipient record with it
        }
        // The new mail's notice would open the mailbox through the links.
        status_notice = STATUS_NOTICE();
    }
    void frames()
    {
        for (int32_t i = 0; i < 3; ++i)
            wm_test::WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
    }
};

}  // namespace

TEST_F(ManagerNewsPage, TheListsBoxAndSubjectClicksRebuildThePage)
{
    auto* page = show(new MANAGER_NEWS_PAGE());
    frames();
    ASSERT_NE(page->list_panel, nullptr);
    ASSERT_NE(page->list_panel->table, nullptr);
    EXPECT_EQ(page->box_code, 2010);
    EXPECT_EQ(page->list_panel->table->row_count, 3);

    // "Transactions" from the list's menu: the box, nothing selected.
    page->selected_message_id = 2;
    ASSERT_EQ(get_area_page(-1), page);
    EXPECT_EQ(MESSAGE_LIST_PANEL::handle_callback(nullptr, page->list_panel, 2012), 0);
    EXPECT_EQ(page->box_code, 2012);
    EXPECT_EQ(page->selected_message_id, 0);
    frames();
    EXPECT_EQ(page->list_panel->table->row_count, 2);

    // A subject click selects that message in the rebuilt list.
    auto* subject = dynamic_cast<WM_BUTTON*>(page->list_panel->table->get_cell(1, 1));
    ASSERT_NE(subject, nullptr);
    const int32_t clicked = int32_t(subject->callback_code);
    WM_SCREEN_OBJECT::call_event_callback(subject, true);
    EXPECT_EQ(page->selected_message_id, clicked);
    frames();
    EXPECT_EQ(page->list_panel->selected_message_id, clicked);
}

// A skin that names a picture for one of the frame's pieces and lacks it
// still gives the frame (the piece drawn without its picture), and the page
// shows its list in it.
TEST_F(ManagerNewsPage, ASkinWithoutOneFramePictureStillOpensThePage)
{
    WM_STYLE_SET* piece = skin_style("PANEL_FRAME_TOP_NO_TABS_FIRST");
    ASSERT_NE(piece, nullptr);
    const std::string picture = piece->image_filename ? piece->image_filename : "";
    piece->free_state_images();
    piece->set_image_filename("no_such_frame_picture");
    piece->build_state_images();
    for (const WM_FRAMED_IMAGE* slot : piece->state_images)
        EXPECT_EQ(slot, nullptr);

    auto* page = show(new MANAGER_NEWS_PAGE());
    frames();
    EXPECT_EQ(get_area_page(WM_AREA_CONTENT), page);
    EXPECT_NE(page->frame, nullptr);
    ASSERT_NE(page->list_panel, nullptr);
    ASSERT_NE(page->list_panel->table, nullptr);
    EXPECT_EQ(page->list_panel->table->row_count, 3);

    piece->free_state_images();
    piece->set_image_filename(picture.c_str());
    if (!picture.empty())
        piece->build_state_images();
}

// A trade proposal's notice asks for the mailbox the way every caller does,
// (tab, note, 0): the registered page opens on the mail tab, not a
// stand-in, with the oldest unread message selected and shown beside the
// list.
TEST_F(ManagerNewsPage, TheTradeProposalNoticeOpensTheMailboxWithAMessageShown)
{
    auto* notes_page = show(new MANAGER_NEWS_PAGE(MANAGER_NEWS_TAB_NOTES));
    frames();
    set_status_notice(1, "You have received a trade proposal!", MANAGER_NEWS_PAGE_ID, 0);
    notes_page->monitor();
    frames();
    auto* page = dynamic_cast<MANAGER_NEWS_PAGE*>(static_cast<PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, MANAGER_NEWS_TAB_MAIL);
    EXPECT_EQ(page->box_code, 2010);
    ASSERT_NE(page->list_panel, nullptr);
    ASSERT_GT(page->messages.count, 0);
    // All unread: the last of the list, newest first, is the oldest.
    const int32_t first = static_cast<const MAIL_MESSAGE*>(page->messages.get(page->messages.count - 1))->message_id;
    EXPECT_EQ(page->selected_message_id, first);
    EXPECT_EQ(page->list_panel->selected_message_id, first);
    ASSERT_NE(page->message_panel, nullptr);
    EXPECT_EQ(page->message_panel->message->message_id, first);
    EXPECT_NE(page->message_panel->recipient, nullptr);  // his own record, not league news

    // A box without mail selects nothing and shows no message.
    EXPECT_EQ(page->handle_page(nullptr, 2020, 0), 0);
    frames();
    EXPECT_EQ(page->selected_message_id, -1);
    EXPECT_EQ(page->message_panel, nullptr);

    // The notes' request keeps its tab and note for the page's link.
    const int32_t notes[3] = {MANAGER_NEWS_TAB_NOTES, 1, 0};
    PAGE_FROM_ARGUMENTS constructor = registered_page_constructor(MANAGER_NEWS_PAGE_ID);
    ASSERT_NE(constructor, nullptr);
    page = show(static_cast<MANAGER_NEWS_PAGE*>(constructor(notes, 3)));
    frames();
    EXPECT_EQ(page->tab_item_id, MANAGER_NEWS_TAB_NOTES);
    EXPECT_EQ(page->selected_note_index, 1);
    EXPECT_EQ(page->list_panel, nullptr);
}

// The link holds the user id, the message, the box, the tab and the note;
// a damaged one is told once and opens with the defaults for what it
// could not read.
TEST_F(ManagerNewsPage, TheLinkKeepsItsFiveFieldsAndADamagedOneOpensTheDefaults)
{
    struct CASE {
        const char* why;
        std::vector<int32_t> values;
        std::vector<int32_t> read;  // user, message, box, tab, note
        size_t boxes;
    };
    const CASE cases[] = {
        {"whole", {7, 2, 2012, 2, 3}, {7, 2, 2012, 2, 3}, 0},
        {"ends after the message", {7, 2}, {7, 2, 2010, 1, 0}, 1},
        {"empty", {}, {-1, 0, 2010, 1, 0}, 1},
        {"a box it does not know", {7, 2, 3000, 1, 0}, {7, 2, 2010, 1, 0}, 1},
        {"a negative message and note", {7, -9, 2011, 1, -4}, {7, -1, 2011, 1, 0}, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        boxes.boxes.clear();
        PAGE_LINK link;
        for (int32_t value : c.values)
            write_long(&link, value);
        link.seek(0, false);
        auto* page = new MANAGER_NEWS_PAGE(&link);  // the area's page slot owns it
        EXPECT_EQ((std::vector<int32_t>{page->user_id, page->selected_message_id, page->box_code, page->tab_item_id,
                                        page->selected_note_index}),
                  c.read);
        EXPECT_EQ(boxes.errors().size(), c.boxes);

        PAGE_LINK written;
        ASSERT_TRUE(page->write_to_page_link(&written));
        written.seek(0, false);
        std::vector<int32_t> back;
        for (int32_t value = 0; read_long(&written, &value);)
            back.push_back(value);
        EXPECT_EQ(back, c.read);
    }
}
