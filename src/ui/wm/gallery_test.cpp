// The gallery: scenes drawn through the window manager on the test bench and
// compared with the pictures in testdata/gallery.

#include <gtest/gtest.h>

#include <cstring>

#include "ui/wm/page_manager.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::BOX;
using wm_test::WM_TEST_BENCH;

// Builds one object of a class of the kind table, or null while the class
// does not exist yet.
WM_SCREEN_OBJECT* make_object_of(const char* class_name)
{
    if (std::strcmp(class_name, "WM_MANAGER") == 0)
        return new WM_MANAGER;
    return nullptr;
}

class Gallery : public ::testing::Test {
protected:
    WM_TEST_BENCH bench;
};

// Every class of the kind table that exists is built, carries its bit and
// stands in the scene: the areas with their objects, a manager clipping its
// children, and a popup with a child over every area.
void build_scene()
{
    wm_areas[WM_AREA_TOP_BAR]->add_child(new BOX(0, 0, 1024, 60, 0xFF1B2A41u), false);
    wm_areas[WM_AREA_ICON_BAR]->add_child(new BOX(0, 708, 1024, 60, 0xFF2C3E50u), false);
    wm_areas[WM_AREA_CONTENT]->add_child(new BOX(0, 60, 1024, 648, 0xFFF4F1EAu), false);
    int32_t built = 0;
    for (int32_t i = 0; i < wm_kind_table_count; ++i) {
        WM_SCREEN_OBJECT* object = make_object_of(wm_kind_table[i].class_name);
        if (!object)
            continue;
        ++built;
        EXPECT_TRUE(object->has_kind(wm_kind_table[i].bit)) << wm_kind_table[i].class_name;
        object->move_to(int16_t(540 + 60 * built), 520);
        object->resize(200, 120, false);
        object->add_child(new BOX(-40, -40, 120, 100, 0xFFE0A030u), true);
        object->add_child(new BOX(150, 90, 100, 100, 0xFF30A0E0u), true);
        wm_areas[WM_AREA_CONTENT]->add_child(object, false);
    }
    EXPECT_GE(built, 1);

    for (int32_t i = 0; i < 5; ++i)
        wm_areas[WM_AREA_CONTENT]->add_child(new BOX(40 + i * 110, 100, 90, 90, 0xFF000000u | (0x30 * i) << 16 | 0x6080), false);
    auto* dialog = new BOX(300, 250, 400, 220, 0xFF808890u);
    dialog->kind |= WM_KIND_DIALOG;
    dialog->add_child(new BOX(20, 160, 120, 40, 0xFF40C040u), true);
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    auto* tip = new BOX(650, 420, 160, 30, 0xFFFFF0A0u);
    wm_add_popup(tip, wm_areas[WM_AREA_TOP_BAR], false);

    wm_invalidate_all(nullptr);
    WM_TEST_BENCH::frame();
}

TEST_F(Gallery, AreasManagersAndPopups)
{
    build_scene();
    EXPECT_TRUE(bench.snapshot("areas_managers_popups"));
}

// The program's larger screen: the picture is compared at 1024 x 768 only,
// the screen check's records at both sizes.
TEST_F(Gallery, AreasManagersAndPopupsOnTheLargerScreen)
{
    WM_TEST_BENCH::set_screen_size(1400, 900);
    build_scene();
    EXPECT_TRUE(wm_test::screen_records_as_known("areas_managers_popups 1400x900", wm_check_screen()));
}

}  // namespace
