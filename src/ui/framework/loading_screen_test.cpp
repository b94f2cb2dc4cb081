// The start-up loading screen: the picture it composes, when its step and
// its finish run, and a click that ends the wait.

#include "ui/framework/loading_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/sys/pump.h"
#include "ui/wm/wm_test_bench.h"

namespace {

namespace fs = std::filesystem;
using wm_test::BENCH_CLOCK;
using wm_test::WM_TEST_BENCH;

constexpr uint32_t text_colour = 0xFFD04030u;
constexpr uint32_t maker_colour = 0xFF30B050u;
constexpr uint32_t logo_colour = 0xFF3060D0u;

// The members are static because the loading screen takes plain function pointers, which carry no
// object; SetUp therefore resets the two counters for each test.
struct COUNTS {
    static inline int32_t steps = 0;
    static inline int32_t finishes = 0;
    static inline uint32_t finish_second = 0;
    static void step() { ++steps; }
    static int32_t finish()
    {
        ++finishes;
        finish_second = get_clock_seconds();
        return 0;
    }
};

class LoadingScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        COUNTS::steps = COUNTS::finishes = 0;
        root = fs::path(std::getenv("DUVA_HOME")) / "loading_screen";
        // Removes what an interrupted run may have left, so each test starts with known files.
        fs::remove_all(root);
        for (const char* sub : {"app", "app/data", "custom"})
            fs::create_directories(root / sub);
        // The program's folder too: the build's own pictures stay out of it.
        set_macro("$APP", root / "app");
        set_macro("$MYAPPDATA", root / "app" / "data");
        // This folder starts empty, so the pictures saved below are found through $MYAPPDATA until
        // a test puts one here.
        set_macro("$MYCUSTDATA", root / "custom");
        // A width of 266 is twice the 133 the loading screen subtracts from the middle, so the
        // picture is centred: on a screen 1024 wide it covers x 379 to 644.
        save_picture("loading_text.png", 266, 40, text_colour);
        save_picture("ridadoz_kelm_logo.png", 266, 36, maker_colour);
        set_loading_screen_step(&COUNTS::step);
    }
    void TearDown() override
    {
        // The step outlives a showing, so it is taken away here or a later test would still count
        // with it.
        set_loading_screen_step(nullptr);
        fs::remove_all(root);
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the test goes on with
    // the failure recorded.
    void set_macro(const char* name, const fs::path& path)
    {
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists(path.c_str()));
        add_path_macro(name, &folder);
    }
    void save_picture(const char* name, int32_t width, int32_t height, uint32_t colour)
    {
        IMAGE picture(width, height);
        picture.reset_clip();
        picture.clear(colour, true);
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists((root / "app" / "data").c_str()));
        ASSERT_TRUE(save_png_image_file(&picture, &folder, name));
    }
    // What the screen showed before: orange on the left, teal on the right.
    static void paint_previous_screen()
    {
        // Without the reset a clip left by earlier drawing could cut the two halves short.
        screen_image.reset_clip();
        screen_image.fill_rectangle(0, 0, 511, 767, 0xFFE08020u, false);
        screen_image.fill_rectangle(512, 0, 1023, 767, 0xFF208080u, false);
    }
    static bool close_to(uint32_t actual, uint32_t expected)
    {
        // Compares the three low bytes and ignores the alpha. Each may differ by up to 3: 0x63
        // passes for 0x60, 0x64 does not.
        for (int shift = 0; shift <= 16; shift += 8) {
            const int d = int((actual >> shift) & 0xFF) - int((expected >> shift) & 0xFF);
            if (d > 3 || d < -3)
                return false;
        }
        return true;
    }

    // A member of the fixture, so it exists before SetUp runs and is new for each test.
    WM_TEST_BENCH bench;
    fs::path root;
};

TEST_F(LoadingScreen, WithNoMinimumItFinishesInTheFirstNewSecondAfterOneStep)
{
    // Half a second before a new second begins.
    BENCH_CLOCK::now_ms = 3000500;
    // The two transition times differ, so the checks can tell which of them was set last.
    show_loading_screen(0, 0xFF101820u, &COUNTS::finish, 300, 500);
    EXPECT_EQ(wm_page_manager->transition_ms, 300) << "the transition during loading is set at once";
    bench.frame();  // the screen's page becomes current
    bench.frame();  // its first monitor sets the deadline
    const uint32_t start_second = get_clock_seconds();
    EXPECT_EQ(COUNTS::steps, 0);
    int32_t frames = 0;
    int32_t steps_before_finish = 0;
    uint32_t last_second_without_finish = 0;
    // The limit of 2000 frames turns a finish that never comes into a failed assertion instead of
    // an endless loop.
    while (COUNTS::finishes == 0 && frames < 2000) {
        // Both values are taken before the frame, so after the loop they describe the moment just
        // before the finishing frame.
        last_second_without_finish = get_clock_seconds();
        steps_before_finish = COUNTS::steps;
        bench.frame();
        ++frames;
    }
    ASSERT_EQ(COUNTS::finishes, 1);
    EXPECT_GE(steps_before_finish, 1) << "the step runs before the finish";
    // With a minimum of 0 the deadline is the start second itself, and the finish needs a later
    // one; the finishing frame is thus the one that carries the clock over.
    EXPECT_EQ(last_second_without_finish, start_second) << "no frame of the start second finishes";
    EXPECT_EQ(COUNTS::finish_second, start_second + 1) << "the first frame of the next second does";
    EXPECT_EQ(wm_page_manager->transition_ms, 500) << "the transition after loading is set at the finish";
    // More frames after the finish show that the finished flag holds.
    for (int32_t i = 0; i < 5; ++i)
        bench.frame();
    EXPECT_EQ(COUNTS::finishes, 1) << "finished once";
}

TEST_F(LoadingScreen, AMousePressEndsTheWaitAfterTheNextStep)
{
    show_loading_screen(60, 0xFF101820u, &COUNTS::finish, 0, 0);
    const int32_t transition = wm_page_manager->transition_ms;
    // The first frames make the page current and set the deadline without a step, so the check
    // below asks for more than 10 steps and not for 20.
    for (int32_t i = 0; i < 20; ++i)
        bench.frame();
    EXPECT_EQ(COUNTS::finishes, 0) << "a minute is still to wait";
    EXPECT_GT(COUNTS::steps, 10) << "the step runs on every frame meanwhile";
    bench.move_mouse(100, 100);
    bench.button(SDL_BUTTON_LEFT, true);
    // Taken after the press but before a frame has seen it. The first frame then moves the
    // deadline into the past and runs its step; the second finishes.
    const int32_t steps = COUNTS::steps;
    bench.frame();
    EXPECT_EQ(COUNTS::steps, steps + 1);
    EXPECT_EQ(COUNTS::finishes, 0);
    bench.frame();
    EXPECT_EQ(COUNTS::finishes, 1);
    EXPECT_EQ(COUNTS::steps, steps + 1) << "the finish frame runs no step";
    EXPECT_EQ(wm_page_manager->transition_ms, transition) << "0 leaves the transition alone";
    bench.button(SDL_BUTTON_LEFT, false);
}

TEST_F(LoadingScreen, ComposesTheBackgroundThePicturesAndTheLogo)
{
    struct CASE {
        const char* why;
        uint32_t colour;
        bool with_logo;
        const char* snapshot;
        uint32_t corner;  // (5, 5): the background
    } cases[] = {
        {"alpha 249 shows the screen as it was", 0xF9304060u, true, "loading_screen_alpha_249", 0xFFE08020u},
        {"alpha 250 fills with the colour", 0xFA304060u, true, "loading_screen_alpha_250", 0xFF304060u},
        {"without logo.png only the background and two pictures", 0xFF304060u, false, nullptr, 0xFF304060u},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Removes the logo of the case before; a file that is not there is no error.
        fs::remove(root / "app" / "data" / "logo.png");
        if (c.with_logo)
            save_picture("logo.png", 100, 80, logo_colour);
        // Painted for each case, because the case before left its own picture on the screen and
        // the alpha 249 case copies what it finds.
        paint_previous_screen();
        show_loading_screen(0, c.colour, &COUNTS::finish, 0, 0);
        bench.frame();
        EXPECT_TRUE(close_to(WM_TEST_BENCH::pixel(5, 5), c.corner));
        // Ten pixels inside each picture's corner: (389, 538) for the text and (389, 638) for the
        // maker's logo.
        EXPECT_TRUE(close_to(WM_TEST_BENCH::pixel(512 - 133 + 10, 768 - 240 + 10), text_colour));
        EXPECT_TRUE(close_to(WM_TEST_BENCH::pixel(512 - 133 + 10, 768 - 140 + 10), maker_colour));
        // Comparing with with_logo checks both ways: the colour must be there with the file and
        // must be absent without it.
        EXPECT_EQ(close_to(WM_TEST_BENCH::pixel(512, 384), logo_colour), c.with_logo) << "the logo, centred";
        if (c.snapshot) {
            EXPECT_TRUE(bench.snapshot(c.snapshot));
        }
        // The next screen starts from a fresh area.
        wm_shutdown();
        // The manager is destroyed only after the shutdown, and a new one must exist before its
        // cursor is set and the next case registers a page.
        wm_destroy_page_manager();
        wm_init_page_manager();
        wm_page_manager->last_cursor = 0;
    }
}

TEST_F(LoadingScreen, MissingOrDamagedPicturesDrawNothing)
{
    fs::remove(root / "app" / "data" / "ridadoz_kelm_logo.png");
    std::FILE* damaged = std::fopen((root / "app" / "data" / "logo.png").c_str(), "wb");
    ASSERT_NE(damaged, nullptr);
    // The file begins like a PNG and goes on as plain text, so it is found in the folder but
    // cannot be decoded.
    std::fputs("\x89PNG\r\n\x1a\n not a picture", damaged);
    std::fclose(damaged);
    show_loading_screen(0, 0xFF304060u, &COUNTS::finish, 0, 0);
    bench.frame();
    EXPECT_TRUE(close_to(WM_TEST_BENCH::pixel(512 - 133 + 10, 768 - 240 + 10), text_colour));
    // With no file to draw, the maker's place shows the plain background.
    EXPECT_TRUE(close_to(WM_TEST_BENCH::pixel(512 - 133 + 10, 768 - 140 + 10), 0xFF304060u));
    EXPECT_TRUE(close_to(WM_TEST_BENCH::pixel(512, 384), 0xFF304060u));
}

TEST_F(LoadingScreen, FindsThePicturesInTheUsersFolderFirst)
{
    const FOLDER installed("$MYAPPDATA"), user("$MYCUSTDATA");
    FOLDER found;
    ASSERT_TRUE(find_startup_picture("loading_text.png", &found));
    EXPECT_TRUE(found.is_same(&installed));
    // Now both folders hold the file, so the answer shows which is asked first.
    fs::copy_file(root / "app" / "data" / "loading_text.png", root / "custom" / "loading_text.png");
    ASSERT_TRUE(find_startup_picture("loading_text.png", &found));
    EXPECT_TRUE(found.is_same(&user));
    // This name misses in both macro folders, so the walk up from $APP runs to its end as well.
    EXPECT_FALSE(find_startup_picture("no_such.png", &found));
    // An empty or null name is refused before a folder is looked at.
    EXPECT_FALSE(find_startup_picture("", &found));
    EXPECT_FALSE(find_startup_picture(nullptr, &found));
}

}  // namespace
