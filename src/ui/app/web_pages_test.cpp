#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "online/web_server.h"
#include "platform/sys/input.h"
#include "ui/app/app_framework.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

using namespace wm_test;

namespace {

struct FRAME_SEEN {
    bool left;
    bool double_click;
    int16_t x, y;
};
std::vector<FRAME_SEEN> frames_seen;

void create_nothing(WM_PAGE_MANAGER*) {}

int32_t watch_frame()
{
    frames_seen.push_back({(mouse_buttons & MOUSE_BUTTON_LEFT) != 0, double_click, mouse_x, mouse_y});
    return 0;
}

// A click on the remote picture presses and releases the left button over
// the two frames after the request, at the position kept inside the screen;
// a second click within a second is a double click; a request without a
// position clicks nothing. The request itself runs no frame.
TEST(WebServerPages, ClicksAreClampedAndQuickPairsAreDoubleClicks)
{
    WM_TEST_BENCH bench;
    wm_register_area_page(wm_current_area, &create_nothing, nullptr, nullptr, &watch_frame, 1, 0, nullptr);
    bench.frame();
    bench.frame();
    auto output = std::make_unique<char[]>(WEB_SERVER_OUTPUT_SIZE);
    int32_t length = 0;

    frames_seen.clear();
    ASSERT_TRUE(web_server_page_handler(nullptr, nullptr, 0, output.get(), &length));
    EXPECT_TRUE(frames_seen.empty());
    const std::string page(output.get(), size_t(length));
    EXPECT_NE(page.find("<TITLE>Duvanelle Baseball</TITLE>"), std::string::npos);
    EXPECT_NE(page.find(" ISMap></A>"), std::string::npos);

    const struct {
        const char* query;
        uint32_t pause_ms;
        int16_t x, y;
        bool double_click;
    } clicks[] = {
        {"5000,-20", 5000, WM_TEST_BENCH::width - 1, 0, false},
        {"10,20", 100, 10, 20, true},
        {"-7,99999", 2000, 0, WM_TEST_BENCH::height - 1, false},
        {"99999999999999999999,5", 2000, WM_TEST_BENCH::width - 1, 5, false},
        {"x,y", 0, -2, -2, false},
    };
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.query);
        BENCH_CLOCK::now_ms += click.pause_ms;
        frames_seen.clear();
        ASSERT_TRUE(web_server_page_handler(&click.query, nullptr, 1, output.get(), &length));
        EXPECT_TRUE(frames_seen.empty()) << "the answer never waits on a frame";
        for (int turn = 0; turn < 3; ++turn) {
            web_server_turn();
            bench.frame();
        }
        if (click.x == -2) {
            for (const FRAME_SEEN& frame : frames_seen)
                EXPECT_FALSE(frame.left);
            continue;
        }
        ASSERT_EQ(frames_seen.size(), 3u);
        EXPECT_TRUE(frames_seen[0].left);
        EXPECT_EQ(frames_seen[0].double_click, click.double_click);
        EXPECT_EQ(frames_seen[0].x, click.x);
        EXPECT_EQ(frames_seen[0].y, click.y);
        EXPECT_FALSE(frames_seen[1].left);
        EXPECT_FALSE(frames_seen[2].left);
    }
}

// Clicks that come faster than the frames are played in their order, each
// pressed on one turn and released on the next.
TEST(WebServerPages, WaitingClicksArePlayedInTheirOrder)
{
    WM_TEST_BENCH bench;
    wm_register_area_page(wm_current_area, &create_nothing, nullptr, nullptr, &watch_frame, 1, 0, nullptr);
    bench.frame();
    auto output = std::make_unique<char[]>(WEB_SERVER_OUTPUT_SIZE);
    int32_t length = 0;
    for (const char* query : {"1,2", "3,4", "5,6"})
        ASSERT_TRUE(web_server_page_handler(&query, nullptr, 1, output.get(), &length));
    frames_seen.clear();
    for (int turn = 0; turn < 7; ++turn) {
        web_server_turn();
        bench.frame();
    }
    ASSERT_EQ(frames_seen.size(), 7u);
    const int16_t pressed_at[] = {1, 3, 5};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(frames_seen[size_t(2 * i)].left);
        EXPECT_EQ(frames_seen[size_t(2 * i)].x, pressed_at[i]);
        EXPECT_FALSE(frames_seen[size_t(2 * i + 1)].left);
    }
    EXPECT_FALSE(frames_seen[6].left);
}

}  // namespace
