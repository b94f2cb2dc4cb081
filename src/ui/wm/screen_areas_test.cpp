/*
 * Checks the area globals through a fixture whose bench supplies the page manager and runs frames.
 * Pages are registered first and become readable by area number once a frame has shown them, so
 * the first test asserts on both sides of bench.frame(). The page id reader, the areas and the
 * current area are process-wide, so the fixture sets the reader before a test and clears it after.
 */
#include "ui/wm/screen_areas.h"

#include <gtest/gtest.h>

#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::WM_TEST_BENCH;

struct PAGE {
    int32_t id;
};

void create_nothing(WM_PAGE_MANAGER*) {}

int32_t read_page_id(const void* page)
{
    return static_cast<const PAGE*>(page)->id;
}

class ScreenAreas : public ::testing::Test {
protected:
    void SetUp() override { wm_page_id_reader = &read_page_id; }
    void TearDown() override { wm_page_id_reader = nullptr; }

    WM_TEST_BENCH bench;
    // Each id is 10 plus the area number, so an id read back tells which area answered: 12 can
    // only come from area 2.
    PAGE pages[WM_AREA_COUNT] = {{10}, {11}, {12}, {13}, {14}};
};

TEST_F(ScreenAreas, TheShownPageOfAnAreaAndMinusOneFollowsTheCurrentArea)
{
    for (int32_t i = 0; i < WM_AREA_COUNT; ++i)
        wm_register_area_page(i, &create_nothing, nullptr, &pages[i], nullptr, 1, 0, nullptr);
    EXPECT_EQ(get_area_page(2), nullptr) << "registered, not yet shown";
    bench.frame();
    EXPECT_EQ(get_area_page_id(2), 12);
    EXPECT_EQ(get_area_page(2), &pages[2]);
    wm_current_area = 3;
    EXPECT_EQ(get_area_page_id(-1), 13) << "the area current at the call";
    EXPECT_EQ(get_area_page(-1), &pages[3]);
    for (int32_t bad : {-2, WM_AREA_COUNT, 100}) {
        EXPECT_EQ(get_area_page_id(bad), 0) << bad;
        EXPECT_EQ(get_area_page(bad), nullptr) << bad;
    }
    // The id comes through the reader alone; with no reader the same shown page gives 0.
    wm_page_id_reader = nullptr;
    EXPECT_EQ(get_area_page_id(2), 0);
}

TEST_F(ScreenAreas, MarkingSetsEveryAreaAndNothingWithoutAreas)
{
    mark_all_pages_for_update();
    for (int32_t i = 0; i < wm_area_count; ++i)
        EXPECT_EQ(wm_areas[i]->rebuild_now, 1) << i;
    bench.frame();
    for (int32_t i = 0; i < wm_area_count; ++i)
        EXPECT_EQ(wm_areas[i]->rebuild_now, 0) << "rebuilt in the next frame";

    wm_shutdown();
    wm_destroy_page_manager();
    EXPECT_EQ(wm_area_count, 0);
    mark_all_pages_for_update();
    EXPECT_EQ(get_area_page(-1), nullptr);
    EXPECT_EQ(get_area_page_id(-1), 0);
    wm_init_page_manager();  // the bench takes it down again
}

// A fresh stamp is never below the last one, even within one second.
TEST_F(ScreenAreas, EveryClearedSlotGetsAFreshStamp)
{
    WM_PAGE_SLOT first;
    WM_PAGE_SLOT second;
    EXPECT_GT(second.stamp, first.stamp);
    const uint32_t before = second.stamp;
    wm_clear_page_slot(false, &second);
    EXPECT_GT(second.stamp, before);
    // Both slots are empty here, so only their stamps set them apart.
    EXPECT_FALSE(wm_page_slots_equal(first, second));
    first.copy_from(second);
    EXPECT_TRUE(wm_page_slots_equal(first, second));
}

// The application makes the one page manager; a second is a fatal error.
TEST_F(ScreenAreas, ASecondPageManagerIsFatal)
{
    ASSERT_NE(wm_page_manager, nullptr);
    EXPECT_EQ(wm_area_count, WM_AREA_COUNT);
    for (int32_t i = 0; i < WM_AREA_COUNT; ++i)
        EXPECT_EQ(wm_areas[i]->layer, i) << "each area's layer is its number";
    // The death test runs the call in a child process, so the manager of this process lives on for
    // the bench.
    EXPECT_EXIT(wm_init_page_manager(), testing::ExitedWithCode(EXIT_FAILURE), "ERROR: 006A");
}

}  // namespace
