// The getting-started dialog: its texts and links top to bottom, the links
// that open the browser only for a web address and leave the dialog open,
// and the tick that keeps the dialog from the next start whichever way the
// dialog is closed.

#include "pages/inplay_dialogs/start_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_helpers.h"
#include "platform/local_user.h"
#include "platform/sys/input.h"
#include "ui/app/app_settings.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/hyper_text.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_manager.h"

namespace {

namespace fs = std::filesystem;

// Shared bench for the tests below. It swaps the browser for a small script that logs the address
// it is given, and sets known addresses for the videos and forums links, so a test can tell from
// the log what would have been opened.
class StartDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        // local_user is shared by the whole program, so its setting is kept here and put back in
        // TearDown. Otherwise a test that unticks the box would change what later tests start
        // from.
        saved_setting = local_user.show_start_dialog;
        local_user.show_start_dialog = 1;
        // Whatever the dialog hands the browser is written down, never opened.
        browser_log = root / "browser.txt";
        const fs::path script = root / "browser.sh";
        // The script appends its first argument as one line, so two launches leave two lines
        // instead of the second replacing the first.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << browser_log.string() << "'\n";
        fs::permissions(script, fs::perms::owner_all);
        my_browser_exe.set(script.c_str());
        ASSERT_TRUE(set_app_setting("video_tutorials_address", "https://videos.example.org/duva"));
        ASSERT_TRUE(set_app_setting("forum_address", "https://forum.example.org/"));
    }
    void TearDown() override
    {
        // A test may already have closed the dialog, so it is removed only while the popup list
        // still holds it. The pointer is merely compared before that, never followed.
        if (dialog != nullptr && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        my_browser_exe.set("");
        // Drops a key a test may have left behind, such as Escape, so that the next dialog does
        // not act on it.
        last_key = -1;
        local_user.show_start_dialog = saved_setting;
        SKINNED_BENCH::TearDown();
    }
    // Opens a dialog and runs a few frames before a test looks at it. The member is overwritten,
    // so a test that opens several must remove the earlier one first, or TearDown will know only
    // the last.
    START_DIALOG* open()
    {
        dialog = new START_DIALOG();
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        frames(3);
        return dialog;
    }
    // Waits for the browser script, which runs as a separate process. It looks up to 300 times, 10
    // ms apart, so about 3 seconds at the least before it gives up. It then returns the lines it
    // has, and the caller's comparison shows what was absent.
    std::vector<std::string> browsed(size_t expected)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < 300 && lines.size() < expected; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // The log is read from its start in each round, so lines of the round before must go
            // or they would be counted twice.
            lines.clear();
            std::ifstream in(browser_log);
            for (std::string line; std::getline(in, line);)
                lines.push_back(line);
        }
        return lines;
    }

    START_DIALOG* dialog = nullptr;
    fs::path browser_log;
    uint8_t saved_setting = 1;
};

TEST_F(StartDialog, ShowsTheWelcomeAndTheLinksInTurn)
{
    open();
    EXPECT_STREQ(dialog->get_title(), "GETTING STARTED");
    // The height grows by 60 for each step of the font modifier: 640 at 0, 760 at 2.
    EXPECT_EQ(dialog->height, 640 + 60 * wm_font_size_modifier);
    // The texts and links down the dialog, each below the one before.
    std::vector<std::string> order;
    int32_t last_bottom = 0;
    for (int32_t i = 0; i < dialog->client->children.count(); ++i) {
        WM_SCREEN_OBJECT* child = dialog->client->children.at(i);
        if (auto* text = dynamic_cast<HYPER_TEXT*>(child)) {
            // Texts are cut to 20 characters, which is why the last expected entry ends in a
            // space. Links are compared whole. Continue is a WM_BUTTON too and has to be left out
            // by identity.
            order.push_back(std::string(text->text).substr(0, 20));
        } else if (auto* link = dynamic_cast<WM_BUTTON*>(child);
                   link && child != dialog->find_button(START_DIALOG::CODE_CONTINUE)) {
            order.push_back(link->get_text());
        } else {
            continue;
        }
        // Walks the children in their stored order, so this checks that the order of the list
        // agrees with the positions on screen. Neighbours may touch but not overlap.
        EXPECT_GE(child->y, last_bottom) << order.back();
        last_bottom = child->y + child->height;
    }
    const std::vector<std::string> expected = {
        "Welcome to Duvanelle", "Take me to the online manual", "We have put together",
        "Take me to the videos", "The fans of DUVA are", "Take me to the forums", "And now we wish you ",
    };
    EXPECT_EQ(order, expected);
    ASSERT_NE(dialog->show_upon_start, nullptr);
    EXPECT_TRUE(dialog->show_upon_start->is_checked());
    EXPECT_LT(dialog->show_upon_start->y + dialog->show_upon_start->height, last_bottom + 200);
    EXPECT_TRUE(dialog_test::snapshot("start_dialog", dialog_test::rect_of(dialog)));
}

// The addresses come from app.cfg: only a whole web address is
// opened, and a link without one is not offered.
TEST_F(StartDialog, ALinkOpensOnlyAWebAddressAndLeavesTheDialogOpen)
{
    struct CASE {
        const char* address;
        bool offered;
    } cases[] = {
        {"https://videos.example.org/duva", true},
        {"http://videos.example.org/", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://videos.example.org/a b", false},
        {"https://videos.example.org/\r\nx", false},
        {"-https://videos.example.org/", false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.address);
        ASSERT_TRUE(set_app_setting("video_tutorials_address", c.address));
        // An accepted address must come back unchanged, a refused one as an empty string.
        EXPECT_EQ(start_dialog_link_address(START_DIALOG::CODE_VIDEOS), c.offered ? c.address : "");
        open();
        // The button exists even for a refused address; it is only disabled.
        ASSERT_NE(dialog->link_buttons[1], nullptr);
        EXPECT_EQ(dialog->link_buttons[1]->enabled, c.offered);
        wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        dialog = nullptr;
    }
    // The table's last row left a refused address in the setting, so a good one is stored before
    // the links are followed.
    ASSERT_TRUE(set_app_setting("video_tutorials_address", "https://videos.example.org/duva"));
    open();
    EXPECT_EQ(START_DIALOG::handle_callback(dialog->link_buttons[1], dialog, START_DIALOG::CODE_VIDEOS),
              WM_RESULT_NONE);
    EXPECT_EQ(START_DIALOG::handle_callback(dialog->link_buttons[2], dialog, START_DIALOG::CODE_FORUMS),
              WM_RESULT_NONE);
    // The browser runs on its own: the two may arrive in either order.
    std::vector<std::string> opened = browsed(2);
    // Sorting makes the comparison independent of arrival: the forum address comes before the
    // videos address alphabetically.
    std::sort(opened.begin(), opened.end());
    EXPECT_EQ(opened, (std::vector<std::string>{"https://forum.example.org/", "https://videos.example.org/duva"}));
    EXPECT_TRUE(wm_state.popups.contains(dialog));
}

TEST_F(StartDialog, AnUntickedBoxKeepsTheDialogFromTheNextStartEitherWayItCloses)
{
    for (const bool by_escape : {false, true}) {
        SCOPED_TRACE(by_escape ? "Escape" : "Continue");
        local_user.show_start_dialog = 1;
        // Stores a ticked setting on disk in each round. Without it the Escape round would start
        // from the 0 that the Continue round saved, and would pass even if Escape wrote nothing.
        ASSERT_TRUE(save_local_user());
        open();
        dialog->show_upon_start->set_checked(false);
        // set_checked changes the box and the callback reports it, the two halves of a click. The
        // setting in memory changes here; the profile is checked only after closing.
        EXPECT_EQ(START_DIALOG::handle_callback(dialog->show_upon_start, dialog, START_DIALOG::CODE_SHOW_UPON_START),
                  WM_RESULT_NONE);
        EXPECT_EQ(local_user.show_start_dialog, 0);
        if (by_escape) {
            // The key is handled while frames run, and the popup has to be gone afterwards.
            // Continue is instead judged by the result it returns, so that round may still need
            // the removal below.
            key(SDLK_ESCAPE);
            frames(20);
            EXPECT_FALSE(wm_state.popups.contains(dialog));
        } else {
            EXPECT_EQ(dialog->press_button(DIALOG_BUTTON_POSITIVE), WM_RESULT_REMOVE_POPUP);
        }
        if (wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        dialog = nullptr;
        // Memory is set to the opposite value before loading, so the 0 expected next can only have
        // come from the saved profile.
        local_user.show_start_dialog = 1;
        ASSERT_TRUE(load_local_user());
        EXPECT_EQ(local_user.show_start_dialog, 0) << "kept in the profile";
    }
}

}  // namespace
