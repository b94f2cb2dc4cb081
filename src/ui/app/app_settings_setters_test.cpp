// The setters of app.cfg on the skinned bench with a window that only
// records its openings: what each writes and when it writes nothing, the
// window and the areas following a new size, the units of the person texts,
// and the error boxes of writes that fail on a full disk.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/config_file.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/kelm_string.h"
#include "platform/local_user.h"
#include "platform/log_file.h"
#include "platform/profiler.h"
#include "platform/startup_settings.h"
#include "platform/sys/window.h"
#include "platform/utility_functions.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_settings.h"
#include "ui/app/app_startup.h"
#include "ui/app/screen_areas.h"
#include "ui/app/usage_tracker.h"
#include "ui/framework/box_recorder_test_support.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"

namespace {

namespace fs = std::filesystem;
using framework_test::BOX_RECORDER;

struct OPENING {
    int16_t width, height;
    uint8_t full_screen;
    bool operator==(const OPENING&) const = default;
};
std::vector<OPENING> openings;

// The window takes the size asked for (a full screen is 1920 x 1080), as the
// real one does through the screen's resize.
bool record_opening(const WINDOW_SETTINGS* settings, int16_t* width, int16_t* height)
{
    openings.push_back({settings->width, settings->height, settings->full_screen});
    *width = settings->full_screen ? 1920 : settings->width;
    *height = settings->full_screen ? 1080 : settings->height;
    screen_image.set_size(*width, *height);
    screen_image.reset_clip();
    return true;
}

class AppSettingsSetters : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        dialog_test::SKINNED_BENCH::SetUp();
        saved_open = open_window_function;
        open_window_function = &record_opening;
        openings.clear();
        saved_position = local_user.icon_bar_position;
        local_user.icon_bar_position = 0;
        gs_full_screen = 0;
        gs_window_size = 0;
        gs_window_udf_width = 1024;
        gs_window_udf_height = 768;
        height_unit = 0;
        weight_unit = 2;
        gs_menu_mode = wm_menu_mode = 1;
        gs_font_size_modifier = 0;
        gs_csv_delimiter.set(",");
        background_scaled = false;
    }
    void TearDown() override
    {
        open_window_function = saved_open;
        local_user.icon_bar_position = saved_position;
        gs_full_screen = 0;
        gs_window_size = 0;
        gs_window_udf_width = 1024;
        gs_window_udf_height = 768;
        height_unit = 0;
        weight_unit = 2;
        gs_menu_mode = wm_menu_mode = 1;
        gs_font_size_modifier = 0;
        gs_csv_delimiter.set(",");
        gs_handle_team_files_after_import = gs_facegen_angle = 0;
        gs_facegen_zoom = gs_facegen_pp_zoom = gs_picture_search_mode = 1;
        background_scaled = false;
        screen_image.set_size(wm_test::WM_TEST_BENCH::width, wm_test::WM_TEST_BENCH::height);
        dialog_test::SKINNED_BENCH::TearDown();
    }
    fs::path settings_file() const { return root / "prefs" / "app.cfg"; }
    std::string settings_text() const
    {
        std::ifstream file(settings_file(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    void remove_settings() const { fs::remove(settings_file()); }
    static uint32_t* canvas_corner() { return wm_page_manager->canvases[0]->pixel_at(0, 0); }

    BOX_RECORDER boxes;
    OPEN_WINDOW_FUNCTION saved_open = nullptr;
    int16_t saved_position = 0;
};

// The same size writes nothing and opens nothing; a user-defined 800 x 600
// is kept as given but opens 1024 x 768; a new size opens the window, lays
// the areas out for it and scales the background to it.
TEST_F(AppSettingsSetters, WindowSizeWritesItsThreeKeysAndOpensTheWindowAgain)
{
    remove_settings();
    EXPECT_TRUE(APP_FRAMEWORK::set_window_size(0, 1024, 768));
    EXPECT_TRUE(openings.empty());
    EXPECT_FALSE(fs::exists(settings_file()));

    EXPECT_TRUE(APP_FRAMEWORK::set_window_size(98, 800, 600));
    EXPECT_EQ(settings_text(), "WINDOW_SIZE\n\t98\nWINDOW_SIZE_UDF_WIDTH\n\t800\nWINDOW_SIZE_UDF_HEIGHT\n\t600\n");
    EXPECT_EQ(gs_window_size, 98);
    EXPECT_EQ(gs_window_udf_width, 800);
    EXPECT_EQ(gs_window_udf_height, 600);
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(openings[0], (OPENING{1024, 768, 0}));

    EXPECT_TRUE(APP_FRAMEWORK::set_window_size(5, 800, 600));
    ASSERT_EQ(openings.size(), 2u);
    EXPECT_EQ(openings[1], (OPENING{1280, 720, 0}));
    int32_t stored = 0;
    EXPECT_TRUE(get_app_setting_int("WINDOW_SIZE", &stored));
    EXPECT_EQ(stored, 5);
    // The areas and the background follow the new screen.
    EXPECT_EQ(wm_areas[WM_AREA_TOP_BAR]->width, 1280);
    EXPECT_EQ(wm_areas[WM_AREA_ICON_BAR]->x, 1280 - 34);
    EXPECT_EQ(content_area_width(), 1280 - 4 - 4 - 34);
    EXPECT_EQ(wm_page_manager->canvases[0]->width, 1280);
    EXPECT_EQ(wm_page_manager->canvases[0]->height, 720);
    EXPECT_TRUE(background_scaled);
    EXPECT_TRUE(BOX_RECORDER::boxes.empty());
}

// The same flag only scales the background again; a new one opens the
// window first and then writes 0 or 1.
TEST_F(AppSettingsSetters, FullScreenOpensTheWindowThenWrites)
{
    ASSERT_TRUE(load_background_image(false));
    const uint32_t corner = *canvas_corner();
    *canvas_corner() = 0xFF010203u;
    remove_settings();
    EXPECT_TRUE(APP_FRAMEWORK::set_full_screen(0));
    EXPECT_TRUE(openings.empty());
    EXPECT_FALSE(fs::exists(settings_file()));
    EXPECT_EQ(*canvas_corner(), corner);

    EXPECT_TRUE(APP_FRAMEWORK::set_full_screen(7));
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(openings[0], (OPENING{-1, -1, 1}));
    EXPECT_EQ(settings_text(), "FULL_SCREEN\n\t1\n");
    EXPECT_EQ(content_area_width(), 1920 - 4 - 4 - 34);
    EXPECT_EQ(wm_page_manager->canvases[0]->width, 1920);

    EXPECT_TRUE(APP_FRAMEWORK::set_full_screen(0));
    ASSERT_EQ(openings.size(), 2u);
    EXPECT_EQ(openings[1], (OPENING{1024, 768, 0}));
    EXPECT_EQ(settings_text(), "FULL_SCREEN\n\t0\n");
    EXPECT_EQ(content_area_width(), 1024 - 4 - 4 - 34);
    EXPECT_TRUE(BOX_RECORDER::boxes.empty());
}

// The units change the person texts at once, are read back at the next
// start, and an unknown unit is refused (when set) or replaced (when read).
TEST_F(AppSettingsSetters, UnitsChangeThePersonTextsAndAreReadBack)
{
    EXPECT_TRUE(APP_FRAMEWORK::set_height_unit(3));
    EXPECT_TRUE(APP_FRAMEWORK::set_weight_unit(1));
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_player_height_string(183), "183 cm");
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_player_weight_string(203), "14 st 7 lbs");
    height_unit = 0;
    weight_unit = 2;
    read_unit_settings();
    EXPECT_EQ(height_unit, 3);
    EXPECT_EQ(weight_unit, 1);

    remove_settings();
    EXPECT_TRUE(APP_FRAMEWORK::set_height_unit(3));
    EXPECT_TRUE(APP_FRAMEWORK::set_weight_unit(1));
    EXPECT_FALSE(fs::exists(settings_file()));

    EXPECT_FALSE(APP_FRAMEWORK::set_height_unit(4));
    EXPECT_FALSE(APP_FRAMEWORK::set_weight_unit(-1));
    EXPECT_EQ(height_unit, 3);
    EXPECT_EQ(weight_unit, 1);
    EXPECT_FALSE(fs::exists(settings_file()));
    EXPECT_EQ(BOX_RECORDER::errors(),
              (std::vector<std::string>{"APP_FRAMEWORK::set_height_unit - invalid height unit",
                                        "APP_FRAMEWORK::set_weight_unit - invalid weight unit"}));

    {
        std::ofstream file(settings_file(), std::ios::binary);
        file << "HEIGHT_UNIT\n\t7\nWEIGHT_UNIT\n\t-3\n";
    }
    read_unit_settings();
    EXPECT_EQ(height_unit, 0);
    EXPECT_EQ(weight_unit, 2);
    remove_settings();
    read_unit_settings();
    EXPECT_EQ(height_unit, 0);
    EXPECT_EQ(weight_unit, 2);
}

// Each other setting round-trips through app.cfg; the menu mode and the font
// size write nothing when unchanged, the five picture and import settings
// write again, and the delimiter writes an empty text as such and nothing
// when given its own text.
TEST_F(AppSettingsSetters, EachSettingIsWrittenUnderItsKey)
{
    const struct {
        const char* key;
        bool (*set)(int32_t);
        int32_t* global;
        int32_t value;
        bool rewrites_unchanged;
    } cases[] = {
        {"FONT_SIZE_MODIFIER", &APP_FRAMEWORK::set_font_size_modifier, &gs_font_size_modifier, 2, false},
        {"MENU_MODE", &APP_FRAMEWORK::set_menu_mode, &gs_menu_mode, 2, false},
        {"handle_team_files_after_import", &APP_FRAMEWORK::set_handle_team_files_after_import,
         &gs_handle_team_files_after_import, 2, true},
        {"facegen_angle", &APP_FRAMEWORK::set_facegen_angle, &gs_facegen_angle, 3, true},
        {"facegen_zoom", &APP_FRAMEWORK::set_facegen_zoom, &gs_facegen_zoom, 0, true},
        {"facegen_pp_zoom", &APP_FRAMEWORK::set_facegen_pp_zoom, &gs_facegen_pp_zoom, 2, true},
        {"picture_search_mode", &APP_FRAMEWORK::set_search_mode, &gs_picture_search_mode, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        remove_settings();
        EXPECT_TRUE(c.set(c.value));
        EXPECT_EQ(*c.global, c.value);
        int32_t stored = -99;
        EXPECT_TRUE(get_app_setting_int(c.key, &stored));
        EXPECT_EQ(stored, c.value);
        remove_settings();
        EXPECT_TRUE(c.set(c.value));
        EXPECT_EQ(fs::exists(settings_file()), c.rewrites_unchanged);
    }
    EXPECT_EQ(wm_menu_mode, 2);
    // The loaded skin keeps its modifier until the next start.
    EXPECT_EQ(wm_font_size_modifier, 0);

    char value[CONFIG_VALUE_SIZE];
    const KELM_STRING semicolon(";");
    EXPECT_TRUE(APP_FRAMEWORK::set_field_delimiter(&semicolon));
    EXPECT_STREQ(gs_csv_delimiter.c_str(), ";");
    EXPECT_TRUE(get_app_setting("csv_delimiter", value));
    EXPECT_STREQ(value, ";");
    const KELM_STRING empty("");
    EXPECT_TRUE(APP_FRAMEWORK::set_field_delimiter(&empty));
    EXPECT_TRUE(APP_FRAMEWORK::set_field_delimiter(nullptr));
    EXPECT_TRUE(get_app_setting("csv_delimiter", value));
    EXPECT_STREQ(value, "");
    remove_settings();
    EXPECT_TRUE(APP_FRAMEWORK::set_field_delimiter(&gs_csv_delimiter));
    EXPECT_FALSE(fs::exists(settings_file()));
    EXPECT_TRUE(BOX_RECORDER::boxes.empty());
}

// The preferences' other settings: each written under its key when it
// changed (the help and online modes every time), the news and usage
// choices with news_system_error 0 so that the next start asks again; the
// profile's choices only in the profile.
TEST_F(AppSettingsSetters, ThePreferencesOtherSettingsAreWrittenWhenChanged)
{
    const int32_t profiler = performance_profiler_mode;
    const bool facegen_off = gs_facegen_off, trace = gs_trace_mode, ftp_trace = gs_ftp_trace_mode;
    const bool tracker = usage_tracking_enabled;
    const STARTUP_SETTINGS settings = gs_startup_settings;
    performance_profiler_mode = 0;
    gs_facegen_off = gs_trace_mode = gs_ftp_trace_mode = false;
    usage_tracking_enabled = false;
    const LOCAL_USER user = local_user;
    const struct {
        const char* key;
        bool (*set)(int32_t);
        int32_t (*read)();
        int32_t value;
        bool rewrites_unchanged;
    } cases[] = {
        {"performance_profiler", &APP_FRAMEWORK::set_performance_profiler, [] { return performance_profiler_mode; }, 2,
         false},
        {"disable_facegen", [](int32_t v) { return APP_FRAMEWORK::set_facegen_disabled(v != 0); },
         [] { return int32_t(gs_facegen_off); }, 1, false},
        {"help_dialog_mode", &APP_FRAMEWORK::set_help_dialog_mode,
         [] { return int32_t(gs_startup_settings.help_dialog_mode); }, 1, true},
        {"online_mode", &APP_FRAMEWORK::set_online_mode, [] { return int32_t(gs_startup_settings.online_mode); }, 0,
         true},
        {"trace_mode", [](int32_t v) { return APP_FRAMEWORK::set_trace_mode(v != 0); },
         [] { return int32_t(gs_trace_mode); }, 1, false},
        {"ftp_trace_mode", [](int32_t v) { return APP_FRAMEWORK::set_ftp_trace_mode(v != 0); },
         [] { return int32_t(gs_ftp_trace_mode); }, 1, false},
        {"confirmed_usage_tracker", [](int32_t v) { return APP_FRAMEWORK::set_usage_tracker(v != 0); },
         [] { return int32_t(usage_tracking_enabled); }, 1, false},
        {"load_news_from_server", [](int32_t v) { return APP_FRAMEWORK::set_news_from_server(v != 0); },
         [] { return int32_t(news_from_server_setting()); }, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        remove_settings();
        EXPECT_TRUE(c.set(c.value));
        EXPECT_EQ(c.read(), c.value);
        int32_t stored = -99;
        EXPECT_TRUE(get_app_setting_int(c.key, &stored));
        EXPECT_EQ(stored, c.value);
        if (std::string(c.key) == "confirmed_usage_tracker") {
            int32_t marker = -1;
            EXPECT_TRUE(get_app_setting_int("news_system_error", &marker));
            EXPECT_EQ(marker, 0);
        }
        // The news choice reads app.cfg: it stays written for the second
        // call.
        if (std::string(c.key) != "load_news_from_server")
            remove_settings();
        EXPECT_TRUE(c.set(c.value));
        if (std::string(c.key) != "load_news_from_server") {
            EXPECT_EQ(fs::exists(settings_file()), c.rewrites_unchanged);
        }
    }
    EXPECT_TRUE(BOX_RECORDER::boxes.empty());

    // The profile's: stored there, nothing in app.cfg.
    remove_settings();
    EXPECT_TRUE(APP_FRAMEWORK::set_in_game_sound(3));
    EXPECT_EQ(in_game_sound_choice(), 3);
    APP_FRAMEWORK::set_rating_bars(false);
    APP_FRAMEWORK::set_page_selectors(true);
    APP_FRAMEWORK::set_auto_play_standings(false);
    EXPECT_EQ(local_user.show_rating_bars, 0);
    EXPECT_EQ(local_user.use_page_selectors, 1);
    EXPECT_EQ(local_user.auto_play_display, 0);
    EXPECT_TRUE(APP_FRAMEWORK::set_icon_bar_position(1));
    EXPECT_EQ(local_user.icon_bar_position, 1);
    EXPECT_FALSE(fs::exists(settings_file()));

    performance_profiler_mode = profiler;
    gs_facegen_off = facegen_off;
    gs_trace_mode = trace;
    gs_ftp_trace_mode = ftp_trace;
    usage_tracking_enabled = tracker;
    gs_startup_settings = settings;
    local_user = user;
    // The areas the bar's move laid out go back to the bench's.
    layout_screen_areas();
}

// On a full disk every setter keeps its new value in force; each shows its
// own box, but the font size and the window size none, and the full screen
// stops before the background.
TEST_F(AppSettingsSetters, FailedWritesShowTheirBoxesAndKeepTheNewValues)
{
    ASSERT_TRUE(load_background_image(false));
    remove_settings();
    const int result = run_with_file_size_limit(4, [this]() {
        *canvas_corner() = 0xFF010203u;
        const KELM_STRING semicolon(";");
        const bool any_written = APP_FRAMEWORK::set_font_size_modifier(1) |
                                 APP_FRAMEWORK::set_window_size(5, 1024, 768) |
                                 APP_FRAMEWORK::set_full_screen(1) | APP_FRAMEWORK::set_height_unit(3) |
                                 APP_FRAMEWORK::set_weight_unit(0) | APP_FRAMEWORK::set_field_delimiter(&semicolon) |
                                 APP_FRAMEWORK::set_menu_mode(2) |
                                 APP_FRAMEWORK::set_handle_team_files_after_import(1) |
                                 APP_FRAMEWORK::set_facegen_angle(2) | APP_FRAMEWORK::set_facegen_zoom(2) |
                                 APP_FRAMEWORK::set_facegen_pp_zoom(3) | APP_FRAMEWORK::set_search_mode(0);
        const std::vector<std::string> expected = {
            "APP_FRAMEWORK::set_full_screen - unable to write full screen to app.cfg config file",
            "APP_FRAMEWORK::set_height_unit - unable to write height unit to app.cfg config file",
            "APP_FRAMEWORK::set_weight_unit - unable to write weight unit to app.cfg config file",
            "APP_FRAMEWORK::set_field_delimiter - unable to write field delimiter to app.cfg config file",
            "APP_FRAMEWORK::set_menu_mode - unable to write menu mode to app.cfg config file",
            "APP_FRAMEWORK::set_handle_team_files_after_import - unable to write handle_team_files_after_import "
            "to app.cfg config file",
            "APP_FRAMEWORK::set_facegen_angle - unable to write facegen_angle to app.cfg config file",
            "APP_FRAMEWORK::set_facegen_zoom - unable to write facegen_zoom to app.cfg config file",
            "APP_FRAMEWORK::set_facegen_pp_zoom - unable to write facegen_pp_zoom to app.cfg config file",
            "APP_FRAMEWORK::set_search_mode - unable to write picture_search_mode to app.cfg config file",
        };
        const std::vector<std::string> shown = BOX_RECORDER::errors();
        if (shown != expected) {
            for (const std::string& text : shown)
                std::fprintf(stderr, "box: %s\n", text.c_str());
            return 1;
        }
        if (any_written)
            return 2;
        if (gs_font_size_modifier != 1 || gs_window_size != 5 || gs_full_screen != 1 || height_unit != 3 ||
            weight_unit != 0 || !gs_csv_delimiter.equals(";") || gs_menu_mode != 2 || wm_menu_mode != 2 ||
            gs_handle_team_files_after_import != 1 || gs_facegen_angle != 2 || gs_facegen_zoom != 2 ||
            gs_facegen_pp_zoom != 3 || gs_picture_search_mode != 0)
            return 3;
        // The new unit is in force for the texts.
        if (std::string(UTILITY_FUNCTIONS::get_player_height_string(183)) != "183 cm" ||
            std::string(UTILITY_FUNCTIONS::get_player_weight_string(203)) != "92 kg")
            return 4;
        // The window size went on to the background; the full screen
        // stopped at its failed write, after the window had changed.
        if (openings.size() != 2 || !(openings[0] == OPENING{1280, 720, 0}) || !(openings[1] == OPENING{-1, -1, 1}))
            return 5;
        if (*canvas_corner() == 0xFF010203u || wm_page_manager->canvases[0]->width != 1280)
            return 6;
        return 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(fs::exists(settings_file()));
}

bool refuse_opening(const WINDOW_SETTINGS*, int16_t*, int16_t*)
{
    return false;
}

// A window that cannot be opened again ends the program with the setter's
// text; the full screen's key is not written before the window opens.
TEST_F(AppSettingsSetters, AWindowThatCannotOpenAgainEndsTheProgram)
{
    open_window_function = &refuse_opening;
    EXPECT_EXIT(APP_FRAMEWORK::set_window_size(5, 1024, 768), testing::ExitedWithCode(EXIT_FAILURE),
                "APP_FRAMEWORK::set_window_size - unable to open graphics");
    remove_settings();
    EXPECT_EXIT(APP_FRAMEWORK::set_full_screen(1), testing::ExitedWithCode(EXIT_FAILURE),
                "APP_FRAMEWORK::set_full_screen - unable to open graphics");
    EXPECT_FALSE(fs::exists(settings_file()));
}

}  // namespace
