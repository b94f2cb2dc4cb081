/*
 * Drives the news dialog through the window manager with simulated clicks and checks its layout,
 * its link buttons and its check box. A test fills gs_server_news first, then open() builds and
 * shows the dialog, and close() takes it away again. Addresses that would leave the program land
 * in the list opened instead, since SetUp swaps the opener for one that records them.
 */
#include "ui/app/news_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/app/link_dispatcher.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/text_box.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/wm_manager.h"

namespace {

using wm_test::WM_TEST_BENCH;

// Lives outside the fixture because the recording opener is a plain function pointer, and a lambda
// with captures could not become one.
std::vector<std::string> opened;

class NewsDialog : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        opened.clear();
        saved_opener = outside_address_opener;
        outside_address_opener = [](const char* address) { opened.push_back(address); };
        gs_server_news.clear();
        gs_server_news.id = 4;
        gs_server_news.title.set("Version 14.7 is out");
        gs_server_news.message.set("The new version brings faster simulation and the new draft screens.");
    }
    void TearDown() override
    {
        outside_address_opener = saved_opener;
        gs_server_news.clear();
        SKINNED_BENCH::TearDown();
    }
    // The news has to be complete before this call: the dialog copies it while it is constructed,
    // and later changes to gs_server_news do not reach it.
    static NEWS_DIALOG* open()
    {
        auto* dialog = new NEWS_DIALOG;
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        WM_TEST_BENCH::frame();
        return dialog;
    }
    // A test may have closed the dialog with its own button already, so it is removed here just
    // when it is still among the popups.
    static void close(NEWS_DIALOG* dialog)
    {
        if (wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        WM_TEST_BENCH::frame();
    }
    static void set_link(int n, const char* label, const char* address)
    {
        gs_server_news.link_labels[n].set(label);
        gs_server_news.link_addresses[n].set(address);
    }

    void (*saved_opener)(const char*) = nullptr;
};

TEST_F(NewsDialog, LabelsWithoutAddressesMakeNoButtons)
{
    set_link(0, "Read more", "");
    set_link(2, "Forum", "");
    NEWS_DIALOG* dialog = open();
    EXPECT_STREQ(dialog->get_title(), "Version 14.7 is out");
    EXPECT_EQ(dialog->growth, 0);
    for (WM_BUTTON* button : dialog->link_buttons)
        EXPECT_EQ(button, nullptr);
    EXPECT_EQ(dialog->width, NEWS_DIALOG_WIDTH);
    // No growth and no links leave 200 + 20 + 24 = 244.
    EXPECT_EQ(dialog->height, NEWS_DIALOG_HEIGHT + 20 + 24) << "only the check box row is added";
    EXPECT_EQ(dialog->x, (WM_TEST_BENCH::width - dialog->width) / 2);
    EXPECT_EQ(dialog->y, (WM_TEST_BENCH::height - dialog->height) / 2);
    ASSERT_NE(dialog->dismiss_box, nullptr);
    EXPECT_EQ(dialog->dismiss_box->y - (dialog->text_box->y + dialog->text_box->height), 8);
    EXPECT_STREQ(dialog->find_button(NEWS_DIALOG_CLOSE_CODE)->get_text(), "Close");
    close(dialog);
}

TEST_F(NewsDialog, ThreeLinksGiveThreeButtonsEachOpeningItsOwnAddress)
{
    set_link(0, "Download", "https://example.org/download");
    set_link(1, "Changes", "http://example.org/changes");
    set_link(2, "Forum", "https://example.org/forum");
    NEWS_DIALOG* dialog = open();
    EXPECT_EQ(dialog->height, NEWS_DIALOG_HEIGHT + 20 + 3 * 24 + 24);
    screen_image.reset_clip();
    screen_image.clear(0xFF5A6B3Cu, true);
    wm_invalidate_all(nullptr);
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(dialog_test::snapshot("news_dialog_three_links", dialog_test::rect_of(dialog)));

    // Follows the lower edge from the text box down, so a gap or an overlap between two rows fails
    // at the row where it starts.
    int32_t last_bottom = dialog->text_box->y + dialog->text_box->height;
    for (int n = 0; n < 3; ++n) {
        WM_BUTTON* button = dialog->link_buttons[n];
        ASSERT_NE(button, nullptr) << n;
        EXPECT_EQ(button->height, NEWS_LINK_BUTTON_HEIGHT);
        EXPECT_EQ(button->width, dialog->client->width - 2);
        EXPECT_EQ(button->y, last_bottom) << "one below the other";
        last_bottom = button->y + button->height;
        click_centre(button);
    }
    const std::vector<std::string> expected = {"https://example.org/download", "http://example.org/changes",
                                               "https://example.org/forum"};
    EXPECT_EQ(opened, expected);
    EXPECT_EQ(dialog->dismiss_box->y, last_bottom + 8);

    EXPECT_FALSE(dialog->dismiss_checked());
    click_centre(dialog->dismiss_box->box);
    EXPECT_TRUE(dialog->dismiss_checked());
    click_centre(dialog->find_button(NEWS_DIALOG_CLOSE_CODE));
    // Frames are run here so that the window manager can act on the click's result before shown is
    // read.
    for (int i = 0; i < 30; ++i)
        WM_TEST_BENCH::frame();
    EXPECT_FALSE(dialog->shown) << "Close closes it";
    EXPECT_TRUE(dialog->dismiss_checked()) << "the check box stays readable for the start screen";
    close(dialog);
}

TEST_F(NewsDialog, OnlyWebAddressesAreOpened)
{
    const char* addresses[] = {"file:///etc/passwd", "javascript:alert(1)", "xdg-open http://a", "-e /bin/sh",
                               "https://example.org/a b", "https://example.org/ok"};
    for (const char* address : addresses) {
        SCOPED_TRACE(address);
        set_link(0, "Go", address);
        NEWS_DIALOG* dialog = open();
        // A button appears even for an address that will not be opened: the address is judged at
        // the click, not when the dialog is built.
        ASSERT_NE(dialog->link_buttons[0], nullptr);
        click_centre(dialog->link_buttons[0]);
        close(dialog);
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/ok"});
}

TEST_F(NewsDialog, ALongMessageGrowsTheBoxUntilItNeedsNoScrollBar)
{
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "The league files were updated with the new season's rosters. ";
    gs_server_news.message.set(text.c_str());
    NEWS_DIALOG* dialog = open();
    EXPECT_GT(dialog->growth, 0);
    // The box grows in steps of 8, so another remainder would mean that growth is no longer the
    // sum of those steps.
    EXPECT_EQ(dialog->growth % 8, 0);
    EXPECT_FALSE(DIALOG_BASE::text_box_needs_scrolling(dialog->text_box));
    EXPECT_EQ(dialog->height, NEWS_DIALOG_HEIGHT + dialog->growth + 20 + 24);
    EXPECT_EQ(dialog->y, (WM_TEST_BENCH::height - dialog->height) / 2);
    close(dialog);
}

}  // namespace
