/*
 * Reads the window and unit settings, opens the main window and puts the background picture on the
 * screen. read_window_settings fills the globals from which open_graphics works out the size, so
 * it has to run first. A window that turns out too low is replaced by a full screen.
 * load_background_picture draws into screen_image and does nothing there while that has no size or
 * the page manager is missing.
 */
#include <SDL.h>

#include <algorithm>

#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/log_file.h"
#include "platform/utility_functions.h"
#include "platform/sys/window.h"
#include "ui/app/app_settings.h"
#include "ui/app/app_startup.h"
#include "ui/framework/loading_screen.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_object.h"

uint8_t gs_full_screen = 0;
int32_t gs_window_size = 0;
int32_t gs_window_udf_width = 1024;
int32_t gs_window_udf_height = 768;
int32_t gs_table_sub_sort_key = 160;
int32_t gs_menu_mode = 1;

namespace {

// A screen lower than this cannot show the pages; a full screen is used.
constexpr int16_t MINIMUM_SCREEN_HEIGHT = 660;

bool open_real_window(const WINDOW_SETTINGS* settings, int16_t* width, int16_t* height)
{
    if (!create_main_window(settings))
        return false;
    // Both stay 0 if there is no window handle. open_graphics then sees a height below its minimum
    // and tries the full screen.
    int w = 0, h = 0;
    if (SDL_Window* window = main_window_handle())
        SDL_GetWindowSize(window, &w, &h);
    *width = int16_t(w);
    *height = int16_t(h);
    return true;
}

bool open_window(int16_t width, int16_t height, bool full_screen, int16_t* screen_height)
{
    WINDOW_SETTINGS settings{};
    settings.title = "Duvanelle Baseball 14";
    settings.width = width;
    settings.height = height;
    settings.full_screen = full_screen ? 1 : 0;
    settings.min_width = 0;
    settings.max_width = -1;
    settings.min_height = 0;
    settings.max_height = -1;
    settings.borderless = 0;
    settings.x = -1;
    settings.y = -1;
    // The caller needs only the height; the width is received because the function writes both.
    int16_t screen_width = 0;
    *screen_height = 0;
    return open_window_function(&settings, &screen_width, screen_height);
}

}  // namespace

// open_window calls through this pointer, so another function can take its place. It must report
// the real height, on which open_graphics bases its second attempt.
OPEN_WINDOW_FUNCTION open_window_function = &open_real_window;

void read_window_settings()
{
    int32_t value = 0;
    gs_full_screen = get_app_setting_int("FULL_SCREEN", &value) ? uint8_t(value) : 0;
    value = 0;
    // The range is checked only after a successful read. Numbers without a size of their own, such
    // as 50, pass here and get the first size in window_size_of.
    gs_window_size = get_app_setting_int("WINDOW_SIZE", &value) && value >= 0 && value <= 99 ? value : 0;
    value = 0;
    // A value out of range gives the default and not the nearest limit: 500 becomes 1024, not
    // 1000.
    gs_window_udf_width =
        get_app_setting_int("WINDOW_SIZE_UDF_WIDTH", &value) && value >= 1000 && value <= 9999 ? value : 1024;
    value = 0;
    gs_window_udf_height =
        get_app_setting_int("WINDOW_SIZE_UDF_HEIGHT", &value) && value >= 680 && value <= 9999 ? value : 768;
}

void read_unit_settings()
{
    // The result of the read is not looked at, so the default has to be in place beforehand.
    height_unit = 0;
    get_app_setting_int("HEIGHT_UNIT", &height_unit);
    weight_unit = 2;
    get_app_setting_int("WEIGHT_UNIT", &weight_unit);
    // An unknown unit would show an error box with every height or weight
    // on the screen.
    if (height_unit < 0 || height_unit > 3) {
        add_to_log_file("APP_FRAMEWORK::startup", "unknown HEIGHT_UNIT in app.cfg; feet and inches are used");
        height_unit = 0;
    }
    if (weight_unit < 0 || weight_unit > 2) {
        add_to_log_file("APP_FRAMEWORK::startup", "unknown WEIGHT_UNIT in app.cfg; pounds are used");
        weight_unit = 2;
    }
}

void window_size_of(int32_t choice, int32_t udf_width, int32_t udf_height, int16_t* width, int16_t* height)
{
    // The settings store the position in this table, so rows must keep their order: 9 means 1440 x
    // 900. 98 takes the user's own size, 99 gives -1 for both sides, and an unknown number uses
    // row 0.
    static const int16_t sizes[][2] = {
        {1024, 768},  {1280, 1024}, {1600, 1200}, {1024, 720},  {1152, 864},
        {1280, 720},  {1280, 768},  {1280, 800},  {1360, 768},  {1440, 900},
        {1680, 1050}, {1920, 1200}, {2560, 1600}, {1920, 1080}, {1600, 900},
    };
    // The limits are checked again because the sizes arrive as parameters; they also keep the
    // values within int16_t.
    if (choice == 98) {
        *width = int16_t(udf_width >= 1000 && udf_width <= 9999 ? udf_width : 1024);
        *height = int16_t(udf_height >= 680 && udf_height <= 9999 ? udf_height : 768);
        return;
    }
    if (choice == 99) {
        *width = *height = -1;
        return;
    }
    const int32_t index = choice >= 1 && choice <= 14 ? choice : 0;
    *width = sizes[index][0];
    *height = sizes[index][1];
}

bool open_graphics()
{
    // -1 stays in place for a full screen, which takes no size from the settings.
    int16_t width = -1, height = -1;
    if (!gs_full_screen)
        window_size_of(gs_window_size, gs_window_udf_width, gs_window_udf_height, &width, &height);
    int16_t screen_height = 0;
    if (!open_window(width, height, gs_full_screen != 0, &screen_height))
        return false;
    // Example: a window reported as 600 high is below 660, so a full screen is opened. The result
    // of that second attempt is final, and its height is not checked.
    if (screen_height >= MINIMUM_SCREEN_HEIGHT)
        return true;
    return open_window(-1, -1, true, &screen_height);
}

void load_background_picture()
{
    IMAGE picture;
    FOLDER folder;
    bool loaded = false;
    // The first name that is both found and loads wins; a file that is found but cannot be loaded
    // passes the turn to the next name.
    for (const char* name : {"background.png", "background.jpg", "background.raw", "background.pcx"})
        if (find_startup_picture(name, &folder) && load_image(&picture, &folder, name, -1, -1)) {
            loaded = true;
            break;
        }
    // A picture without width or height counts as a failure too, since the scale below divides by
    // both.
    if (!loaded || picture.width <= 0 || picture.height <= 0) {
        add_to_log_file("startup", "Failed to load background image");
        fatal_startup_error("APP_FRAMEWORK::startup - Failed to load background image. Please reinstall DUVA.");
    }
    const int32_t screen_width = screen_image.width, screen_height = screen_image.height;
    if (screen_width <= 0 || screen_height <= 0 || !wm_page_manager)
        return;
    // Keeping its shape, the picture covers the screen.
    const double scale = std::max(double(screen_width) / picture.width, double(screen_height) / picture.height);
    // Example: 800 x 600 on a screen of 1280 x 720 gives the ratios 1.6 and 1.2. The larger one
    // makes it 1280 x 960, and the draw call below is limited to 1280 x 720. Adding 0.5 rounds to
    // the nearest pixel, and no side falls below 1.
    picture.scale_to(std::max(1, int32_t(picture.width * scale + 0.5)), std::max(1, int32_t(picture.height * scale + 0.5)));
    // Drawn into the screen, where the loading screen takes it up behind its
    // pictures. The background canvas stays empty: the loading screen draws
    // its picture outside any screen object, and a canvas behind the redrawn
    // rectangles would cover it at the next redraw.
    IMAGE::draw_image(&screen_image, 0, &picture, 0, 0, 0, int16_t(std::min<int32_t>(screen_width, picture.width)),
                      int16_t(std::min<int32_t>(screen_height, picture.height)), 1);
}
