#include "ui/wm/screen_areas.h"

#include <gtest/gtest.h>

namespace {

// Five areas, each showing its second history slot.
class ScreenAreas : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int32_t i = 0; i < WM_AREA_COUNT; ++i) {
            areas[i].current_slot = 1;
            areas[i].slots[0] = {&pages[0], 99};
            areas[i].slots[1] = {&pages[i], 10 + i};
        }
        wm_areas = areas;
        wm_area_count = WM_AREA_COUNT;
        wm_current_area = 0;
    }
    void TearDown() override
    {
        wm_areas = nullptr;
        wm_area_count = 0;
        wm_current_area = 0;
    }

    WM_SCREEN_AREA areas[WM_AREA_COUNT];
    int pages[WM_AREA_COUNT] = {};
};

TEST_F(ScreenAreas, MarkingSetsEveryAreaAndNothingWithoutAreas)
{
    mark_all_pages_for_update();
    for (const WM_SCREEN_AREA& area : areas)
        EXPECT_EQ(area.rebuild_now, 1);

    for (WM_SCREEN_AREA& area : areas)
        area.rebuild_now = 0;
    wm_area_count = 0;
    mark_all_pages_for_update();
    wm_areas = nullptr;
    wm_area_count = WM_AREA_COUNT;  // a count without records is passed over too
    mark_all_pages_for_update();
    for (const WM_SCREEN_AREA& area : areas)
        EXPECT_EQ(area.rebuild_now, 0);
}

TEST_F(ScreenAreas, ShownPageOfAnAreaAndMinusOneFollowsTheCurrentArea)
{
    EXPECT_EQ(get_area_page_id(2), 12);
    EXPECT_EQ(get_area_page(2), &pages[2]);
    EXPECT_EQ(get_area_page_id(-1), 10);
    wm_current_area = 3;
    EXPECT_EQ(get_area_page_id(-1), 13) << "the area current at the call";
    EXPECT_EQ(get_area_page(-1), &pages[3]);
    areas[3].current_slot = 0;
    EXPECT_EQ(get_area_page_id(-1), 99);

    for (int32_t bad : {-2, WM_AREA_COUNT, 100}) {
        EXPECT_EQ(get_area_page_id(bad), 0) << bad;
        EXPECT_EQ(get_area_page(bad), nullptr) << bad;
    }
    areas[1].current_slot = WM_AREA_SLOTS;
    EXPECT_EQ(get_area_page(1), nullptr);
    wm_areas = nullptr;
    EXPECT_EQ(get_area_page_id(-1), 0);
}

}  // namespace
