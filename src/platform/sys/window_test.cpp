/*
 * Checks window placement as plain arithmetic, then the real window on SDL's offscreen driver,
 * then the services that work without a window. MainWindowTest closes the window and puts back the
 * resize hook after each test, so the next one starts without either. The cursor and clipboard
 * tests outside that fixture allow for what earlier tests left: they skip or narrow their checks
 * when a window or the video subsystem is up. The ShellOpen test works in a temporary folder of
 * its own.
 */
#include "platform/sys/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/folder.h"
#include "platform/sys/input.h"

namespace {

// A bordered, centred window without limits other than the minimum width passed in; the tests
// change just the fields they are about.
WINDOW_SETTINGS windowed(int16_t width, int16_t height, int16_t min_width = -1)
{
    WINDOW_SETTINGS settings{};
    settings.title = "test";
    settings.width = width;
    settings.height = height;
    settings.full_screen = 0;
    settings.min_width = min_width;
    settings.max_width = -1;
    settings.min_height = -1;
    settings.max_height = -1;
    settings.borderless = 0;
    settings.x = -1;
    settings.y = -1;
    return settings;
}

TEST(WindowPlacement, SizesAreLimitedCutAndCentred)
{
    struct CASE {
        WINDOW_SETTINGS settings;
        int16_t frame, caption;
        bool placed;
        int16_t x, y, width, height;
    };
    WINDOW_SETTINGS too_wide = windowed(1200, 700);
    WINDOW_SETTINGS too_wide_min = windowed(1200, 700, 1100);
    WINDOW_SETTINGS cut_to_min = windowed(1200, 700, 1000);
    WINDOW_SETTINGS whole = windowed(-1, -1);
    // Width -1 becomes 1024 and is cut to 800, height 500 is raised to 600; centring gives (1024 -
    // 800) / 2 = 112 and (768 - 600) / 2 = 84.
    WINDOW_SETTINGS limited = windowed(-1, 500);
    limited.max_width = 800;
    limited.min_height = 600;
    // Full screen ignores 640 by 480 and x = 5: the expected place is 0, 0 with the whole 1024 by
    // 768.
    WINDOW_SETTINGS full = windowed(640, 480);
    full.full_screen = 1;
    full.x = 5;
    WINDOW_SETTINGS full_small_max = full;
    full_small_max.max_width = 800;
    // A borderless window is not cut to the area: (1024 - 1200) / 2 = -88 and (768 - 900) / 2 =
    // -66, so it reaches past every edge.
    WINDOW_SETTINGS borderless = windowed(1200, 900);
    borderless.borderless = 1;
    WINDOW_SETTINGS placed_at = windowed(400, 300);
    placed_at.x = 10;
    placed_at.y = 20;

    // The rows assume the 1024 by 768 area passed below. With frame 3 and caption 20 the largest
    // bordered window is 1024 - 2 * 3 = 1018 by 768 - 20 - 3 = 745.
    const CASE cases[] = {
        {too_wide, 0, 0, true, 0, 34, 1024, 700},
        {too_wide, 3, 20, true, 0, 22, 1018, 700},
        {too_wide_min, 0, 0, false, 0, 0, 0, 0},
        {cut_to_min, 0, 0, true, 0, 34, 1024, 700},
        {whole, 3, 20, true, 0, 0, 1018, 745},
        {limited, 0, 0, true, 112, 84, 800, 600},
        {full, 3, 20, true, 0, 0, 1024, 768},
        {full_small_max, 0, 0, false, 0, 0, 0, 0},
        {borderless, 3, 20, true, -88, -66, 1200, 900},
        {placed_at, 0, 0, true, 10, 20, 400, 300},
    };
    int n = 0;
    for (const CASE& c : cases) {
        WINDOW_PLACEMENT place{};
        bool placed = place_main_window(c.settings, 1024, 768, c.frame, c.frame, c.caption, &place);
        ASSERT_EQ(placed, c.placed) << "case " << n;
        // The zeros in a refused row are fillers and are not compared.
        if (placed) {
            EXPECT_EQ(place.x, c.x) << "case " << n;
            EXPECT_EQ(place.y, c.y) << "case " << n;
            EXPECT_EQ(place.width, c.width) << "case " << n;
            EXPECT_EQ(place.height, c.height) << "case " << n;
        }
        ++n;
    }
}

// The offscreen driver stands in for a display: its work area is the whole
// virtual screen.
class MainWindowTest : public ::testing::Test {
protected:
    // SDL picks its driver from the environment when video starts, so the variable has to be set
    // before that. Once another driver runs it can't be changed here, and the test is skipped.
    void SetUp() override
    {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            return;
        }
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!driver || std::strcmp(driver, "offscreen") != 0)
            GTEST_SKIP() << "video already runs on another driver";
    }
    // Runs after a failed or skipped test as well. The window is closed while the test's own hook
    // is still installed, so the -1 by -1 call goes to that hook and not to the saved one.
    void TearDown() override
    {
        close_main_window();
        screen_resize_hook = saved_resize_hook;
    }
    // The screen image's own hook is installed for the whole test program.
    void (*saved_resize_hook)(int16_t, int16_t) = screen_resize_hook;
};

int16_t resized_width = 0, resized_height = 0;
void note_resize(int16_t width, int16_t height)
{
    resized_width = width;
    resized_height = height;
}

TEST_F(MainWindowTest, WideWindowIsCutToTheWorkArea)
{
    screen_resize_hook = &note_resize;
    WINDOW_SETTINGS settings = windowed(32000, 300, 200);
    ASSERT_TRUE(create_main_window(&settings));
    ASSERT_NE(main_window_handle(), nullptr);
    ASSERT_GT(available_width, 0);
    int width = 0, height = 0;
    SDL_GetWindowSize(main_window_handle(), &width, &height);
    EXPECT_EQ(width, available_width);
    EXPECT_EQ(height, 300);
    EXPECT_EQ(resized_width, available_width);
    EXPECT_EQ(resized_height, 300);

    // Too little room for the minimum: refused, the old window stays.
    WINDOW_SETTINGS too_big = windowed(32000, 300, int16_t(available_width + 1));
    // The minimum is one pixel more than the cut leaves, so place_main_window refuses before
    // main_window is touched.
    EXPECT_FALSE(create_main_window(&too_big));
    EXPECT_NE(main_window_handle(), nullptr);

    // Closed here to see the hook's -1 by -1 call; the close in TearDown then finds no window and
    // returns.
    close_main_window();
    EXPECT_EQ(main_window_handle(), nullptr);
    EXPECT_EQ(resized_width, -1);
    EXPECT_EQ(resized_height, -1);
}

TEST_F(MainWindowTest, WindowIsRemadeForANewMode)
{
    WINDOW_SETTINGS settings = windowed(640, 480);
    ASSERT_TRUE(create_main_window(&settings));
    SDL_Window* first = main_window_handle();
    settings.width = 800;
    settings.height = 600;
    settings.title = nullptr;
    ASSERT_TRUE(create_main_window(&settings));
    EXPECT_EQ(main_window_handle(), first) << "the window is changed, not replaced";
    int width = 0, height = 0;
    SDL_GetWindowSize(first, &width, &height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    EXPECT_STREQ(SDL_GetWindowTitle(first), "");
}

TEST_F(MainWindowTest, ServerModeOpensNoWindow)
{
    server_mode_no_display = true;
    WINDOW_SETTINGS settings = windowed(640, 480);
    // Expectations, not assertions: an early return would skip the reset below and leave later
    // tests in server mode.
    EXPECT_FALSE(create_main_window(&settings));
    EXPECT_EQ(main_window_handle(), nullptr);
    server_mode_no_display = false;
}

TEST_F(MainWindowTest, ClipboardCarriesEightBitText)
{
    // Both clipboard functions give up until video runs; making the window starts it.
    WINDOW_SETTINGS settings = windowed(640, 480);
    ASSERT_TRUE(create_main_window(&settings));
    set_clipboard_text("caf\xe9 au lait");
    char buffer[64];
    ASSERT_TRUE(get_clipboard_text(int32_t(sizeof(buffer)), buffer));
    EXPECT_STREQ(buffer, "caf\xe9 au lait");
    // Four characters and the terminator fit: the accented letter takes one byte in the buffer,
    // though it is two in UTF-8.
    char small[5] = "xxxx";
    ASSERT_TRUE(get_clipboard_text(int32_t(sizeof(small)), small));
    EXPECT_STREQ(small, "caf\xe9");

    // Goes straight to SDL, because set_clipboard_text can't produce a code above 255; the three
    // bytes are one character, 0x20ac.
    SDL_SetClipboardText("\xe2\x82\xac 5");
    ASSERT_TRUE(get_clipboard_text(int32_t(sizeof(buffer)), buffer));
    EXPECT_STREQ(buffer, "? 5") << "characters above 255 become '?'";
}

TEST(WindowServices, CursorNeedsAWindowExceptForTheRestore)
{
    if (main_window_handle())
        GTEST_SKIP();
    EXPECT_FALSE(set_mouse_cursor(0, false));
    EXPECT_FALSE(set_mouse_cursor(1, true));
    EXPECT_TRUE(set_mouse_cursor(255, false));
    EXPECT_EQ(cursor_kind, 255);
}

// Size 0 returns before the buffer is written. With video off the buffer is emptied first, so a
// false result still leaves a valid string; if video already runs, that part is left out.
TEST(WindowServices, ClipboardBufferIsAlwaysTerminated)
{
    char buffer[8] = "xxxxxxx";
    EXPECT_FALSE(get_clipboard_text(0, buffer));
    EXPECT_FALSE(get_clipboard_text(8, nullptr));
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        EXPECT_FALSE(get_clipboard_text(8, buffer));
        EXPECT_STREQ(buffer, "");
    }
}

// The expected values are the test program's own name and build folder, so renaming it or building
// it elsewhere fails the test.
TEST(WindowServices, ModuleFolderIsTheProgramsFolder)
{
    char name[64];
    FOLDER folder;
    get_module_folder(name, int32_t(sizeof(name)), &folder);
    EXPECT_STREQ(name, "platform_tests");
    EXPECT_NE(std::strstr(folder.path, "/src/platform"), nullptr) << folder.path;

    char small[5];
    get_module_folder(small, int32_t(sizeof(small)), nullptr);
    EXPECT_STREQ(small, "plat");
}

TEST(WindowServices, ShutdownBlockIsNeverHeld)
{
    set_shutdown_block_reason("Saving");
    EXPECT_FALSE(shutdown_blocked);
    set_shutdown_block_reason(nullptr);
    EXPECT_FALSE(shutdown_blocked);
}

// A file named from editable text is opened only as a plain name of a
// regular file in its folder: never a way out of it, a folder or a link.
TEST(ShellOpen, OnlyARegularFileOfTheFolderIsOpened)
{
    namespace fs = std::filesystem;
    const char* home = std::getenv("DUVA_HOME");
    std::string pattern = std::string(home && home[0] ? home : "/tmp") + "/shell_open_XXXXXX";
    // mkdtemp replaces the XXXXXX in place, so root can be taken from pattern only after this
    // call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is checked.
    std::ofstream(root / "park.kml") << "<kml/>";
    fs::create_directories(root / "folder.kml");
    // The target is itself a regular file, so the refusal has to come from looking at the link and
    // not at what it points to.
    fs::create_symlink("/etc/passwd", root / "link.kml");
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    const struct {
        const char* name;
        bool opened;
    } cases[] = {
        {"park.kml", true}, {"../park.kml", false}, {"folder.kml", false},
        {"link.kml", false}, {"missing.kml", false}, {"", false},
    };
    // While no window is open shell_open returns at once, so park.kml counts as opened without
    // xdg-open being started.
    for (const auto& c : cases)
        EXPECT_EQ(shell_open_regular_file(&folder, c.name), c.opened) << c.name;
    EXPECT_FALSE(shell_open_regular_file(nullptr, "park.kml"));
    EXPECT_FALSE(shell_open_regular_file(&folder, nullptr));
    fs::remove_all(root);
}

}  // namespace
