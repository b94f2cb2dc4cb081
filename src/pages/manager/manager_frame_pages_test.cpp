// The owner confidence and general manager statistics pages: their titles,
// their one-value links, and that they ignore every command.

#include "pages/manager/manager_frame_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/framework/content_page_test_support.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

// Adds nothing to the bench; its boxes collect the error messages that both tests look at.
class ManagerFramePages : public CONTENT_PAGE_BENCH {};

// One row for each page class, so that both tests run the same checks on both. The makers return
// the common base, and the lambdas capture nothing, which lets them be stored as plain function
// pointers.
struct KIND {
    const char* class_name;
    const char* title;
    MANAGER_FRAME_PAGE* (*made)();
    MANAGER_FRAME_PAGE* (*from_link)(PAGE_LINK*);
};
const KIND kinds[] = {
    {"MANAGER_OWNER_CONFIDENCE_PAGE", "Owner Confidence", []() -> MANAGER_FRAME_PAGE* {
         return new MANAGER_OWNER_CONFIDENCE_PAGE();
     },
     [](PAGE_LINK* link) -> MANAGER_FRAME_PAGE* { return new MANAGER_OWNER_CONFIDENCE_PAGE(link); }},
    {"MANAGER_GENERAL_MANAGER_STATS_PAGE", "General Manager Statistics", []() -> MANAGER_FRAME_PAGE* {
         return new MANAGER_GENERAL_MANAGER_STATS_PAGE();
     },
     [](PAGE_LINK* link) -> MANAGER_FRAME_PAGE* { return new MANAGER_GENERAL_MANAGER_STATS_PAGE(link); }},
};

}  // namespace

TEST_F(ManagerFramePages, EachShowsItsTitledFrameAndIgnoresEveryCommand)
{
    for (const KIND& kind : kinds) {
        // Names the page class in any failure below, as the loop would otherwise hide which one
        // failed.
        SCOPED_TRACE(kind.class_name);
        MANAGER_FRAME_PAGE* page = show(kind.made());
        wm_test::WM_TEST_BENCH::frame();
        // Fatal on null, so that the checks below never run on a page without its frame.
        ASSERT_NE(page->frame, nullptr);
        EXPECT_STREQ(page->get_main_title(), kind.title);
        // Zero, small, large and negative codes, all sent as if from the page's own frame.
        for (int32_t code : {0, 1, 5, 200, 400000, -1009, 20000000})
            EXPECT_EQ(page->handle_page(page->frame, code, 3), 0) << code;
        EXPECT_TRUE(boxes.errors().empty());
    }
}

TEST_F(ManagerFramePages, TheLinkIsTheUserIdAndAnEmptyOneIsTold)
{
    for (const KIND& kind : kinds) {
        SCOPED_TRACE(kind.class_name);
        // Without this the second class would also count the first one's message, and the check
        // for exactly one error would find two.
        boxes.boxes.clear();
        // A page made goes to the content area, which owns it.
        MANAGER_FRAME_PAGE* made = kind.made();
        PAGE_LINK link;
        ASSERT_TRUE(made->write_to_page_link(&link));
        // Four bytes are one 32-bit value: the user id and nothing after it.
        EXPECT_EQ(link.size(), 4);
        // Writing left the position at the end, so the read needs it back at the start.
        link.seek(0, false);
        int32_t stored = 0;
        ASSERT_TRUE(read_long(&link, &stored));
        EXPECT_EQ(stored, -1);  // two visits make equal links

        PAGE_LINK empty;
        // The constructor still yields a usable object from an empty link: the user id falls back
        // to -1 and one error is told.
        MANAGER_FRAME_PAGE* read = kind.from_link(&empty);
        EXPECT_EQ(read->user_id, -1);
        const std::vector<std::string> errors = boxes.errors();
        // Fatal on a wrong count, because the next check reads the first element.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], std::string(kind.class_name) + "::" + kind.class_name +
                                 " - unable to read user id from page link");
    }
}
