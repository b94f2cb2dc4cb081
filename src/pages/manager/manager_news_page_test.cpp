#include "pages/manager/manager_news_page.h"

#include <gtest/gtest.h>

#include <string>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/mail/mail_message.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "ui/app/link_dispatcher.h"
#include "ui/framework/content_page_test_support.h"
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
