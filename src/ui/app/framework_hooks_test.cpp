// The page framework reaches the application only through the hooks the
// application registers: every test of this program builds pages as the
// program does, with them registered from the start.

#include "ui/app/framework_hooks.h"

#include <gtest/gtest.h>

#include "ui/app/app_framework.h"
#include "ui/app/app_settings.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/page_link.h"

namespace {

const bool hooks_registered = (register_framework_hooks(), true);

// Puts the application's hooks back after a test that took them away.
struct REGISTERED_AGAIN {
    ~REGISTERED_AGAIN() { register_framework_hooks(); }
};

// What the framework asks reaches the application's own lists.
TEST(FrameworkHooks, TheFrameworksCallsReachTheApplication)
{
    ASSERT_TRUE(hooks_registered);
    APP_FRAMEWORK::clear_recent_page_links();
    PAGE_LINK link;
    link.page_id = 23;
    write_long(&link, 7);
    EXPECT_TRUE(app_add_recent_page_link(link));
    EXPECT_EQ(APP_FRAMEWORK::count_recent_page_links(), 1);
    EXPECT_EQ(app_count_recent_page_links(), 1);
    ASSERT_NE(app_get_recent_page_link(0), nullptr);
    EXPECT_TRUE(app_get_recent_page_link(0)->equal_contents(link));
    app_clear_recent_page_links();
    EXPECT_EQ(APP_FRAMEWORK::count_recent_page_links(), 0);
    EXPECT_STREQ(app_default_skin_name(), DEFAULT_SKIN_NAME);
}

// Without an application every call answers no and nothing breaks: no list,
// no setting, no help, no screen; a page still finds its (absent)
// background loaded.
TEST(FrameworkHooks, WithoutTheApplicationEveryCallAnswersNo)
{
    REGISTERED_AGAIN again;
    set_framework_app_hooks(FRAMEWORK_APP_HOOKS());
    PAGE_LINK link;
    link.page_id = 23;
    EXPECT_EQ(app_global_callback(nullptr, -1005, 4), 0);
    EXPECT_EQ(app_global_event(nullptr, nullptr, 4), 0);
    EXPECT_EQ(app_navigate_page_history(true, false), 0);
    EXPECT_FALSE(app_add_recent_page_link(link));
    EXPECT_EQ(app_get_recent_page_link(0), nullptr);
    EXPECT_EQ(app_count_recent_page_links(), 0);
    EXPECT_FALSE(app_get_current_page_link(&link));
    EXPECT_EQ(app_current_page_link(), nullptr);
    EXPECT_FALSE(app_save_recent_page_links());
    EXPECT_EQ(app_count_bookmark_page_links(), 0);
    EXPECT_FALSE(app_get_bookmark_page_link(0, &link));
    EXPECT_FALSE(app_add_bookmark_page_link(link));
    EXPECT_FALSE(app_save_bookmark_page_links());
    EXPECT_FALSE(app_get_starting_page_link(&link));
    char value[16] = "kept";
    int32_t number = 5;
    EXPECT_FALSE(app_get_setting("CURRENT_SKIN", value));
    EXPECT_FALSE(app_get_setting_int("FONT_SIZE_MODIFIER", &number));
    EXPECT_STREQ(value, "kept");
    EXPECT_EQ(number, 5);
    EXPECT_STREQ(app_default_skin_name(), "");
    EXPECT_TRUE(app_load_background_image(false));
    EXPECT_FALSE(app_track_usage(1, 23001));
    EXPECT_FALSE(app_count_test_frame());
    EXPECT_TRUE(app_standard_favourite_paths().empty());
    EXPECT_FALSE(app_open_screen_port("GAME_PAGE", 0));
    KELM_STRING title, body;
    app_make_about_text(&title, &body);
    EXPECT_STREQ(title.c_str(), "");
    // The calls that only ask for something do nothing.
    app_clear_recent_page_links();
    app_set_current_page_link(link);
    app_clear_bookmark_page_links();
    app_set_starting_page_link(link);
    app_reset_page_link_slots();
    app_open_help_for_current_screen(3);
    app_request_quit(true);
    app_load_area_layout_constants();
    EXPECT_FALSE(app_open_game_screen(nullptr, 0));
}

}  // namespace
