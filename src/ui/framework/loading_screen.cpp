/*
 * Composes one screen-sized picture and shows it as a page of the current area until a deadline
 * has passed. show_loading_screen resets the state, draws the background and pictures, and
 * registers a create callback, which copies the picture to the screen, and a monitor callback,
 * which times the wait, runs the step and calls the finish. They all share one file-level state,
 * so there is one loading screen at a time. The step is set separately and is kept from one
 * showing to the next.
 */
#include "ui/framework/loading_screen.h"

#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "ui/wm/page_manager.h"

namespace {

// A picture with how to show it; the loading screen keeps one for the logo.
struct LOADING_PICTURE {
    IMAGE image;
    int16_t shown = 1;
    int16_t spare = 0;
    int32_t reserved = 0;
    uint32_t background_colour = 0;  // filled behind the picture when its alpha is not 0
};

struct LOADING_SCREEN {
    IMAGE picture;
    int32_t minimum_seconds = 0;
    uint32_t deadline = 0;  // seconds since 1970; 0 until the first monitor
    LOADING_SCREEN_STEP step = nullptr;
    LOADING_SCREEN_FINISH finish = nullptr;
    bool step_has_run = false;
    bool finished = false;
    int32_t transition_after_loading = 0;
    LOADING_PICTURE logo;
};
LOADING_SCREEN loading;

constexpr int32_t picture_offset_x = 133;
constexpr int32_t loading_text_rise = 240;
constexpr int32_t maker_logo_rise = 140;

bool folder_of_macro_holding(const char* macro, const char* file_name, FOLDER* folder)
{
    // The macro is tested before it is used. On false the folder may already point at the macro's
    // folder, so its content then means nothing.
    return path_macro_exists(macro) && folder->set_to_macro(macro, false, nullptr, true) &&
           folder->file_exists(file_name);
}

// A missing or damaged picture draws nothing: the start goes on without it.
bool load_startup_picture(const char* file_name, IMAGE* image)
{
    FOLDER folder;
    return find_startup_picture(file_name, &folder) && load_image(image, &folder, file_name, -1, -1) &&
           image->has_pixels();
}

void draw_startup_picture(const char* file_name, int32_t x, int32_t y)
{
    IMAGE image;
    if (load_startup_picture(file_name, &image))
        image.draw_to(&loading.picture, int16_t(x), int16_t(y), 0);
}

void create_loading_page(WM_PAGE_MANAGER*)
{
    wm_redraw_all();
    // A screen without pixels takes the picture's size and starts black; without this the test
    // below would give up.
    if (!screen_image.has_pixels() && loading.picture.has_pixels()) {
        screen_image.set_size(loading.picture.width, loading.picture.height);
        screen_image.reset_clip();
        screen_image.drawable = 1;
        screen_image.clear(0xFF000000u, true);
    }
    if (!screen_image.has_pixels() || !loading.picture.has_pixels())
        return;
    // The clip is widened for the whole picture and put back afterwards, so later drawing keeps
    // its limits.
    const IMAGE_RECT saved = screen_image.clip;
    screen_image.reset_clip();
    // Centred by half the difference in size: a picture 800 wide on a screen 1024 wide starts at x
    // 112. The target's x is the second argument, its y the sixth.
    IMAGE::draw_image(&screen_image, int16_t((screen_image.width - loading.picture.width) / 2), &loading.picture, 0,
                      0, int16_t((screen_image.height - loading.picture.height) / 2), loading.picture.width,
                      loading.picture.height, 1);
    screen_image.clip = saved;
}

int32_t monitor_loading_page()
{
    if (loading.finished)
        return 0;
    const uint32_t now = get_clock_seconds();
    // The wait starts at the first monitor, not at the registration, so time spent before the page
    // is running does not shorten it.
    if (loading.deadline == 0) {
        loading.deadline = now + uint32_t(loading.minimum_seconds);
        return 0;
    }
    // The clock counts whole seconds and the test is strict: with a minimum of 2 and a first
    // monitor in second 100 the deadline is 102, and the finish comes in second 103.
    if (loading.step_has_run && now > loading.deadline) {
        // Set before the finish callback runs, so a further monitor call returns at once and
        // cannot finish twice.
        loading.finished = true;
        loading.picture.set_size(0, 0);
        loading.logo.image.set_size(0, 0);
        const int32_t result = loading.finish ? loading.finish() : 0;
        // Written after the finish callback, so it replaces a time the callback may have set.
        if (loading.transition_after_loading != 0 && wm_page_manager)
            wm_page_manager->transition_ms = loading.transition_after_loading;
        return result;
    }
    if (loading.step)
        loading.step();
    // A click skips the rest of the wait.
    if (mouse_buttons & MOUSE_BUTTON_LEFT)
        loading.deadline = now - 1;
    // A click's deadline of now - 1 takes effect on the next frame, even within the same second,
    // and this frame's step has still run.
    loading.step_has_run = true;
    return 0;
}

}  // namespace

bool find_startup_picture(const char* file_name, FOLDER* folder)
{
    if (file_name == nullptr || file_name[0] == '\0' || folder == nullptr)
        return false;
    if (folder_of_macro_holding("$MYCUSTDATA", file_name, folder) ||
        folder_of_macro_holding("$MYAPPDATA", file_name, folder))
        return true;
    FOLDER level;
    if (!path_macro_exists("$APP") || !level.set_to_macro("$APP", false, nullptr, true))
        return false;
    do {
        // Works on a copy, since entering "data" would spoil the level the walk goes up from. A
        // "data" folder without the file is passed over and the walk goes on.
        FOLDER attempt(level);
        if (attempt.enter_sub_folder("data", false) && attempt.file_exists(file_name)) {
            *folder = attempt;
            return true;
        }
    } while (level.go_up());
    return false;
}

void show_loading_screen(int32_t minimum_seconds, uint32_t background_colour, LOADING_SCREEN_FINISH finish,
                         int32_t transition_during_loading, int32_t transition_after_loading)
{
    loading.minimum_seconds = minimum_seconds < 0 ? 0 : minimum_seconds;
    loading.finish = finish;
    loading.deadline = 0;
    loading.step_has_run = false;
    loading.finished = false;
    loading.transition_after_loading = transition_after_loading;
    const int32_t width = screen_image.width;
    const int32_t height = screen_image.height;
    loading.picture.set_size(0, 0);
    if (width > 0 && height > 0) {
        loading.picture.set_size(width, height);
        loading.picture.reset_clip();
        loading.picture.drawable = 1;
        // The alpha is the top byte: 0xF9304060 gives 249, 0xFA304060 gives 250.
        if ((background_colour >> 24) >= opaque_alpha_threshold) {
            loading.picture.clear(background_colour, true);
        } else {
            // Brings the screen up to date before it is copied as the background.
            wm_redraw_all();
            IMAGE::draw_image(&loading.picture, 0, &screen_image, 0, 0, 0, int16_t(width), int16_t(height), 1);
        }
        draw_startup_picture("loading_text.png", width / 2 - picture_offset_x, height - loading_text_rise);
        draw_startup_picture("ridadoz_kelm_logo.png", width / 2 - picture_offset_x, height - maker_logo_rise);
        LOADING_PICTURE& logo = loading.logo;
        if (load_startup_picture("logo.png", &logo.image)) {
            // A logo of 100 by 80 on 1024 by 768 starts at (462, 344) and ends at (561, 423); the
            // rectangle's right and bottom are inclusive, hence the - 1.
            const int32_t left = (width - logo.image.width) / 2;
            const int32_t top = (height - logo.image.height) / 2;
            if ((logo.background_colour >> 24) != 0)
                loading.picture.fill_rectangle(left, top, left + logo.image.width - 1, top + logo.image.height - 1,
                                               logo.background_colour, false);
            logo.image.draw_to(&loading.picture, int16_t(left), int16_t(top), 0);
        }
    }
    if (transition_during_loading != 0 && wm_page_manager)
        wm_page_manager->transition_ms = transition_during_loading;
    wm_register_area_page(wm_current_area, &create_loading_page, nullptr, nullptr, &monitor_loading_page, 0, 0,
                          nullptr);
}

void set_loading_screen_step(LOADING_SCREEN_STEP step)
{
    loading.step = step;
}
