/*
 * Checks the grid row heights picked from a font size modifier, and the settings, crash marker and
 * installation key that prepare_news_and_usage handles. The news tests run against a scratch user
 * folder: they seed settings with set_app_setting_int, call prepare_news_and_usage and read the
 * stored text back through value(). The usage tracking switch is a global, so the fixture saves it
 * before a test and restores it afterwards.
 */
#include "ui/app/deferred_startup.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/config_file.h"
#include "platform/folder.h"
#include "ui/app/app_settings.h"
#include "ui/app/usage_tracker.h"
#include "ui/wm/skin_test_support.h"

namespace fs = std::filesystem;

namespace {

TEST(DeferredStartup, RowHeightsFollowTheFontSizeModifier)
{
    // A modifier outside 0 to 2 gets the heights of 0: both 3 and -1 give 20 and 12, while 2 gives
    // 26 and 18.
    const struct {
        int32_t modifier;
        int16_t standard, compact;
    } cases[] = {{0, 20, 12}, {1, 23, 15}, {2, 26, 18}, {3, 20, 12}, {-1, 20, 12}};
    for (const auto& row : cases) {
        set_grid_row_heights(row.modifier);
        EXPECT_EQ(gs_grid_row_height, row.standard) << row.modifier;
        EXPECT_EQ(gs_grid_small_row_height, row.compact) << row.modifier;
    }
    // The heights are globals, so those of modifier 0 are put back for whatever runs next.
    set_grid_row_heights(0);
}

class DeferredStartupNews : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = make_scratch_user_folders("news");
        ASSERT_FALSE(root.empty());
        tracking = usage_tracking_enabled;
    }
    void TearDown() override
    {
        usage_tracking_enabled = tracking;
        clear_usage_counts();
        fs::remove_all(root);
    }
    std::string value(const char* key)
    {
        char text[CONFIG_VALUE_SIZE] = {};
        return get_app_setting(key, text) ? text : "<missing>";
    }
    static int32_t this_month()
    {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // tm_mon counts from 0, so January becomes 1 and 0 stays free to mean that no crash is
        // marked.
        return local.tm_mon + 1;
    }

    fs::path root;
    bool tracking = false;
};

TEST_F(DeferredStartupNews, AFirstStartWritesTheDefaultsAndAnInstallationKey)
{
    EXPECT_TRUE(prepare_news_and_usage()) << "news is on by default";
    EXPECT_EQ(value("load_news_from_server"), "1");
    EXPECT_EQ(value("confirmed_usage_tracker"), "0");
    EXPECT_EQ(value("asked_for_usage_tracking_confirmation"), "0");
    EXPECT_EQ(value("news_system_error"), "0");
    const std::string key = value("inst_key");
    ASSERT_EQ(key.size(), 20u);
    // The cast matters because isalnum is undefined for a negative char.
    for (char c : key)
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << key;
    EXPECT_FALSE(usage_tracking_enabled);
    // A second start keeps the key.
    prepare_news_and_usage();
    EXPECT_EQ(value("inst_key"), key);
}

TEST_F(DeferredStartupNews, TheCrashMarkerOfThisMonthStopsTheRequestAndStays)
{
    const int32_t month = this_month();
    // The month after this one, wrapping at the year's end: 11 gives 12 and 12 gives 1, so it
    // differs from the current month.
    const int32_t other = month % 12 + 1;
    ASSERT_TRUE(set_app_setting_int("news_system_error", month));
    EXPECT_FALSE(prepare_news_and_usage());
    EXPECT_EQ(value("news_system_error"), std::to_string(month)) << "every start this month goes without";

    ASSERT_TRUE(set_app_setting_int("news_system_error", other));
    EXPECT_TRUE(prepare_news_and_usage());
    // A marker of another month has expired: it is reset to 0 and the request is allowed again.
    EXPECT_EQ(value("news_system_error"), "0");

    // News and the tracker both off: no request whatever the marker says.
    ASSERT_TRUE(set_app_setting_int("load_news_from_server", 0));
    EXPECT_FALSE(prepare_news_and_usage());
    // The tracker alone asks for the request and turns the counting on.
    ASSERT_TRUE(set_app_setting_int("confirmed_usage_tracker", 1));
    EXPECT_TRUE(prepare_news_and_usage());
    EXPECT_TRUE(usage_tracking_enabled);
}

}  // namespace
