// The database information page as the factory builds it for its id: the
// game it names and whether the game is loaded.

#include "pages/admin/database_info_page.h"

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

class DatabaseInfoPage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_database_info_page();
    }
    static DATABASE_INFO_PAGE* pending_page()
    {
        auto* page = static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data);
        return dynamic_cast<DATABASE_INFO_PAGE*>(page);
    }
};

TEST_F(DatabaseInfoPage, ItsIdBuildsThePageFromALinkAndWithoutArgumentsAndNamesTheLoadedGame)
{
    PAGE_LINK link;
    link.page_id = DATABASE_INFO_PAGE_ID;
    ASSERT_TRUE(link.create_page());
    EXPECT_NE(pending_page(), nullptr);
    wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot());
    ASSERT_EQ(create_page_from_arguments(DATABASE_INFO_PAGE_ID, nullptr, 0), PAGE_CREATED);
    DATABASE_INFO_PAGE* page = pending_page();
    ASSERT_NE(page, nullptr);

    database->league_name.set("MyLeague");
    database->is_open = 1;
    show(page);
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_TRUE(wm_test::WM_TEST_BENCH::snapshot("database_info_page", 0, 160, 1023, 719));
    // Its link holds nothing but the id.
    PAGE_LINK written;
    written.page_id = DATABASE_INFO_PAGE_ID;
    ASSERT_TRUE(page->write_to_page_link(&written));
    EXPECT_EQ(written.size(), 0);
}

}  // namespace
