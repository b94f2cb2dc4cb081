/*
 * Requests help through open_help_page and checks which dialog, if any, ends up among the window
 * manager's popups and which file was made for it. The fixture supplies the page template, a new
 * help engine with its topic table, and known settings. Engine, settings and key state are
 * globals, so TearDown closes the dialog, removes the engine and resets the rest for the next
 * test.
 */
#include "ui/help/help_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/database/database_test_support.h"
#include "platform/startup_settings.h"
#include "platform/sys/input.h"
#include "reports/templates_cache.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/help/help_engine.h"
#include "ui/help/help_page.h"
#include "ui/html/browser.h"
#include "ui/html/browser_location.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_manager.h"

namespace fs = std::filesystem;

namespace {

class HelpDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        clear_templates();
        fs::create_directories(root / "custom" / "templates");
        fs::copy_file(fs::path(installed_data_path()) / "templates" / "manual_page.tpl",
                      root / "custom" / "templates" / "manual_page.tpl");
        kept_online = gs_startup_settings.online_mode;
        kept_dialog_mode = gs_startup_settings.help_dialog_mode;
        gs_startup_settings.online_mode = 0;
        help_engine = new HELP_ENGINE;
        // The constructor loads just the conversions; the topic table has to be filled by this
        // separate call.
        help_engine->build_help_topic_table();
        // Clears what an earlier test recorded, so the outside-browser checks see this test's
        // request.
        last_help_page_request = {};
    }
    void TearDown() override
    {
        // Closed while the engine still exists, the reverse of the order in which they were made.
        close_help();
        delete help_engine;
        help_engine = nullptr;
        gs_startup_settings.online_mode = kept_online;
        gs_startup_settings.help_dialog_mode = kept_dialog_mode;
        last_key = -1;
        help_requested = 0;
        clear_templates();
        SKINNED_BENCH::TearDown();
    }
    static HELP_DIALOG* shown_help()
    {
        // Popups of other types fail the cast and are passed over; the first help dialog found is
        // returned, or null.
        for (int32_t i = 0; i < wm_state.popups.count(); ++i)
            if (auto* dialog = dynamic_cast<HELP_DIALOG*>(wm_state.popups.at(i)))
                return dialog;
        return nullptr;
    }
    static void close_help()
    {
        // The removal must also destroy the dialog: the tests expect help_dialog_open to be false
        // afterwards, and the destructor is what clears it.
        if (HELP_DIALOG* dialog = shown_help())
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
    }

    int16_t kept_online = 2, kept_dialog_mode = 0;
};

// F1 on a page opens its help in a dialog; another request while it is
// open does nothing, F1 inside it is swallowed, "OK" closes it and the
// next request opens a new one.
TEST_F(HelpDialog, OpensOnceAndClosesWithOK)
{
    open_help_page(2, 3, 4);
    HELP_DIALOG* dialog = shown_help();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(help_dialog_open);
    // setup has replaced the empty name with that of the file it made.
    EXPECT_STREQ(dialog->help_name.c_str(), "help_team_page.roster.html");
    EXPECT_TRUE(fs::is_regular_file(root / "custom" / "help" / "help_team_page.roster.html"));
    EXPECT_EQ(dialog->width, 1010);
    EXPECT_NE(dialog->frame, nullptr);

    // The same page opens as help_news_dialog.html further down, so the unchanged pointer here
    // shows a request that was ignored, not one with nothing to show.
    open_help_page(nullptr, 1, 1051, 0, 0, nullptr, false);
    EXPECT_EQ(shown_help(), dialog) << "a second help dialog was opened";
    // Counted separately because shown_help stops at the first match and would miss a second
    // dialog behind it.
    int32_t help_dialogs = 0;
    for (int32_t i = 0; i < wm_state.popups.count(); ++i)
        help_dialogs += dynamic_cast<HELP_DIALOG*>(wm_state.popups.at(i)) ? 1 : 0;
    EXPECT_EQ(help_dialogs, 1);

    last_key = VK_F1;
    EXPECT_EQ(dialog->monitor(), 0);
    EXPECT_EQ(last_key, -1);

    // The callback ignores its object and data and merely returns a result code, so null is fine
    // here and the dialog stays open until close_help.
    EXPECT_EQ(HELP_DIALOG::handle_callback(nullptr, dialog, HELP_DIALOG_OK_CODE), 4);
    EXPECT_EQ(HELP_DIALOG::handle_callback(nullptr, dialog, 2), 0);
    close_help();
    EXPECT_FALSE(help_dialog_open);
    open_help_page(nullptr, 1, 1051, -5, -5, nullptr, false);
    ASSERT_NE(shown_help(), nullptr);
    EXPECT_STREQ(shown_help()->help_name.c_str(), "help_news_dialog.html");
}

// A browser showing a page gives the help its name; a popup in front, or a
// mode that asks for the index, does not.
TEST_F(HelpDialog, TheShownBrowserPageNamesTheHelp)
{
    FOLDER reports;
    ASSERT_TRUE(reports.set_path_if_exists((root / "custom").c_str()));
    // Set before the browser is constructed, which takes its page from these two globals.
    next_browser_folder = reports;
    next_browser_file.set("league_123_home.html");
    auto* browser = new BROWSER(0, 100, 0, 100);
    live_browsers.add(browser);
    // The number in "league_123_home.html" does not appear in the help name.
    EXPECT_EQ(help_name_of_shown_browser(), "helpb_league_home");

    open_help_page(2, 13, 0);
    ASSERT_NE(shown_help(), nullptr);
    EXPECT_STREQ(shown_help()->help_name.c_str(), "helpb_league_home.html");
    // This title belongs to the constructor taking a name, so it shows which of the two was used.
    EXPECT_STREQ(shown_help()->get_title(), "IN-GAME HELP");
    close_help();

    // The browser is still live and the other two arguments are unchanged, so the first argument
    // alone makes the difference.
    open_help_page(3, 13, 0);
    ASSERT_NE(shown_help(), nullptr);
    EXPECT_STREQ(shown_help()->help_name.c_str(), "help_index.html") << "mode 3 is the help index";
    close_help();
    delete browser;
    // Keeps the file name from reaching a browser made by a later test.
    next_browser_file.empty();
}

// With "help_dialog_mode" 1 the page is built and handed outside; no
// dialog opens. Without the engine nothing opens at all.
TEST_F(HelpDialog, TheOutsideBrowserModeAndNoEngine)
{
    gs_startup_settings.help_dialog_mode = 1;
    open_help_page(2, 3, 4);
    EXPECT_EQ(shown_help(), nullptr);
    EXPECT_TRUE(last_help_page_request.external);
    EXPECT_EQ(last_help_page_request.opened_file, "help_team_page.roster.html");
    // The page is written to the help folder in this mode too, even though no dialog shows it.
    EXPECT_TRUE(fs::is_regular_file(root / "custom" / "help" / "help_team_page.roster.html"));

    // Back to the dialog mode, so that the missing engine is the reason no dialog appears.
    gs_startup_settings.help_dialog_mode = 0;
    delete help_engine;
    // Null is what the help code tests for, and it also makes the second delete in TearDown
    // harmless.
    help_engine = nullptr;
    open_help_page(2, 3, 4);
    EXPECT_EQ(shown_help(), nullptr);
    EXPECT_FALSE(help_dialog_open);
}

}  // namespace
