/*
 * Drives the image widget frame by frame with simulated mouse input and checks when its callback
 * fires, then paints it on the bench's screen to check how image and picture take each other's
 * size. The fixture's helper moves the pointer, sends a button event on a change and runs one
 * monitor pass, while the callback logs an offset for each firing.
 */
#include "ui/wm/image_widget.h"

#include <gtest/gtest.h>

#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::WM_TEST_BENCH;

int32_t count_fires(WM_SCREEN_OBJECT* object, void* user_data, int32_t)
{
    auto* image = static_cast<WM_IMAGE*>(object);
    auto* fires = static_cast<std::vector<int32_t>*>(user_data);
    // The offset has to be read in here, because monitor() sets it back to -1 as soon as the
    // callback returns.
    fires->push_back(image->click_offset_x);
    return 0;
}

class ImageWidget : public ::testing::Test {
protected:
    // One frame of input: the pointer at (x, y) with the left button as given.
    void at(WM_IMAGE* image, int32_t x, int32_t y, bool down)
    {
        WM_TEST_BENCH::move_mouse(x, y);
        // The held flag outlives a single image, so a test must end with the button up before it
        // hands over to a new image, whose stored state starts as up.
        if (down != held) {
            WM_TEST_BENCH::button(SDL_BUTTON_LEFT, down);
            held = down;
        }
        image->monitor();
    }

    WM_TEST_BENCH bench;
    std::vector<int32_t> fires;
    bool held = false;
};

TEST_F(ImageWidget, ClickFlagsChooseThePressTheReleaseOrEveryHeldFrame)
{
    WM_IMAGE on_release(100, 100, 20, 20, count_fires, &fires, 7, WM_IMAGE_FIRE_ON_RELEASE);
    at(&on_release, 105, 105, false);
    at(&on_release, 105, 105, true);
    at(&on_release, 105, 105, true);
    EXPECT_TRUE(fires.empty()) << "pressing and holding fire nothing";
    at(&on_release, 106, 105, false);
    ASSERT_EQ(fires.size(), 1u);
    // The pointer is at 106 and the image starts at 100, which makes 6.
    EXPECT_EQ(fires[0], 6) << "the offset of the release inside the image";
    EXPECT_EQ(on_release.click_offset_x, -1) << "only while the callback runs";
    // Released outside the image: nothing.
    at(&on_release, 105, 105, true);
    at(&on_release, 300, 300, false);
    EXPECT_EQ(fires.size(), 1u);

    fires.clear();
    WM_IMAGE on_press(100, 100, 20, 20, count_fires, &fires, 7, WM_IMAGE_FIRE_ON_PRESS);
    at(&on_press, 105, 105, false);
    at(&on_press, 105, 105, true);
    at(&on_press, 105, 105, true);
    at(&on_press, 105, 105, false);
    EXPECT_EQ(fires.size(), 1u) << "once, on the press";

    fires.clear();
    // The first frame fires as a change and the next two as repeats. The release frame fires
    // nothing, because only the press flag is set, so the total is 3.
    on_press.repeat_while_held = 1;
    at(&on_press, 105, 105, true);
    at(&on_press, 105, 105, true);
    at(&on_press, 105, 105, true);
    at(&on_press, 105, 105, false);
    EXPECT_EQ(fires.size(), 3u) << "every frame while held";
}

TEST_F(ImageWidget, WithoutASizeTheImageTakesItsPicturesAtItsFirstPaint)
{
    auto* image = new WM_IMAGE(40, 50, 0, 0, nullptr, nullptr, 0, WM_IMAGE_FIRE_ON_PRESS);
    EXPECT_FALSE(image->picture.has_pixels());
    image->picture.set_size(30, 20);
    image->picture.clear(0xFF00FF00, true);
    image->frame_flags = 0;
    WM_SCREEN_AREA* area = wm_current_screen_area();
    area->add_child(image, false);
    wm_invalidate_all(nullptr);
    wm_redraw_all();
    EXPECT_EQ(image->width, 30);
    EXPECT_EQ(image->height, 20);
    EXPECT_EQ(WM_TEST_BENCH::pixel(40, 50), 0xFF00FF00u);
    // The far corner of the picture: 40 + 30 - 1 and 50 + 20 - 1 both give 69.
    EXPECT_EQ(WM_TEST_BENCH::pixel(69, 69), 0xFF00FF00u);

    // With a size of its own the picture is fitted to it.
    image->resize(60, 10, false);
    // The picture is fitted while painting, so its new size can only be checked after this redraw.
    wm_redraw_all();
    EXPECT_EQ(image->picture.width, 60);
    EXPECT_EQ(image->picture.height, 10);
    area->remove_child(image, true, false);
}

}  // namespace
