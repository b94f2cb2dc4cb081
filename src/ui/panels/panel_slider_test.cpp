#include "ui/panels/panel_slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/parameter.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/scrollbar.h"

namespace {

class PanelSlider : public dialog_test::SKINNED_BENCH {
protected:
    void TearDown() override
    {
        for (PANEL_SLIDER* slider : sliders)
            wm_areas[WM_AREA_CONTENT]->remove_child(slider, true, false);
        dialog_test::SKINNED_BENCH::TearDown();
    }
    PANEL_SLIDER* make(int32_t* target, int32_t minimum, int32_t maximum, bool enabled, int16_t top = 200)
    {
        auto* slider = new PANEL_SLIDER(target, minimum, maximum, enabled);
        slider->move_to(300, top);
        wm_areas[WM_AREA_CONTENT]->add_child(slider, false);
        sliders.push_back(slider);
        wm_test::WM_TEST_BENCH::frame();
        return slider;
    }
    static int32_t shown(const PANEL_SLIDER* slider) { return slider->scroll_bar->value->get_int(PARAMETER_VALUE); }
    // A click on the track near the bar's right end: one step up.
    static void click_right_end(const PANEL_SLIDER* slider)
    {
        const WM_SCROLLBAR* bar = slider->scroll_bar;
        click(bar->x + bar->width - 3, bar->y + bar->height / 2);
    }

    std::vector<PANEL_SLIDER*> sliders;
};

// The variable's value shown clamped, the variable itself untouched until
// the user moves the slider; then every step is written back at once.
TEST_F(PanelSlider, ShowsClampedAndWritesOnlyOnMoves)
{
    int32_t tendency = 8;
    PANEL_SLIDER* slider = make(&tendency, -5, 5, true);
    ASSERT_NE(slider->scroll_bar, nullptr);
    EXPECT_EQ(shown(slider), 5);
    EXPECT_EQ(tendency, 8);
    EXPECT_EQ(slider->scroll_bar->width, 251);
    EXPECT_EQ(slider->scroll_bar->height, 20);
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_EQ(tendency, 8);

    // At the top already, the first move goes down.
    click(slider->scroll_bar->x + 3, slider->scroll_bar->y + 10);
    EXPECT_EQ(tendency, 4);
    EXPECT_EQ(shown(slider), 4);
    // A value the caller writes later is not shown, and the next move starts
    // from the slider's own value.
    tendency = -3;
    click_right_end(slider);
    EXPECT_EQ(tendency, 5);
}

// A disabled slider shows the value and never writes, whatever the user does.
TEST_F(PanelSlider, DisabledNeverWrites)
{
    int32_t roster = 3;
    PANEL_SLIDER* slider = make(&roster, -10, 10, false);
    EXPECT_EQ(shown(slider), 3);
    EXPECT_EQ(slider->scroll_bar->enabled, 0);
    click(slider->scroll_bar->x + 3, slider->scroll_bar->y + 10);
    click_right_end(slider);
    EXPECT_EQ(roster, 3);
    // Even a change of the value from elsewhere is not written.
    slider->scroll_bar->value->set_int(PARAMETER_VALUE, -7);
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_EQ(roster, 3);
    // A range given the wrong way round is taken the right way.
    int32_t other = 20;
    PANEL_SLIDER* reversed = make(&other, 10, -10, true, 240);
    EXPECT_EQ(reversed->minimum, -10);
    EXPECT_EQ(reversed->maximum, 10);
    EXPECT_EQ(shown(reversed), 10);
    EXPECT_EQ(other, 20);
}

// With a change callback every written value is told, with the user data;
// a disabled slider tells nothing.
TEST_F(PanelSlider, AChangeCallbackHearsEveryWrittenValue)
{
    struct HEARD {
        std::vector<int32_t> values;
        void* data = nullptr;
    };
    static HEARD heard;
    heard = HEARD{};
    auto tell = [](WM_SCREEN_OBJECT*, void* data, int32_t value) -> int32_t {
        heard.values.push_back(value);
        heard.data = data;
        return 0;
    };
    int32_t owned = 0;
    PANEL_SLIDER* slider = make(&owned, -5, 5, true);
    int32_t tag = 0;
    slider->set_change_callback(tell, &tag);
    click_right_end(slider);
    click_right_end(slider);
    click(slider->scroll_bar->x + 3, slider->scroll_bar->y + 10);
    EXPECT_EQ(heard.values, (std::vector<int32_t>{1, 2, 1}));
    EXPECT_EQ(heard.data, &tag);
    EXPECT_EQ(owned, 1);
    heard = HEARD{};
    int32_t locked = 4;
    PANEL_SLIDER* disabled = make(&locked, -5, 5, false, 240);
    disabled->set_change_callback(tell, &tag);
    click_right_end(disabled);
    EXPECT_TRUE(heard.values.empty());
}

// A grid cell's size gives a scroll bar of that size on the same value; the
// same size again keeps it.
TEST_F(PanelSlider, ResizeBuildsANewBarOfTheNewSize)
{
    int32_t base_running = 2;
    PANEL_SLIDER* slider = make(&base_running, -5, 5, true);
    slider->resize(120, 18, true);
    WM_SCROLLBAR* bar = slider->scroll_bar;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->width, 120);
    EXPECT_EQ(bar->height, 18);
    EXPECT_EQ(shown(slider), 2);
    slider->resize(120, 18, true);
    EXPECT_EQ(slider->scroll_bar, bar);
    EXPECT_EQ(slider->background->children.count(), 1);
    EXPECT_EQ(base_running, 2);
}

// Sliders as a strategy page shows them: the middle, an end and disabled.
TEST_F(PanelSlider, Picture)
{
    int32_t values[3] = {0, -5, 3};
    make(&values[0], -5, 5, true, 200);
    make(&values[1], -5, 5, true, 230);
    make(&values[2], -10, 10, false, 260);
    wm_test::WM_TEST_BENCH::frame();
    EXPECT_TRUE(dialog_test::snapshot("panel_sliders", {300, 200, 551, 279}));
}

}  // namespace
