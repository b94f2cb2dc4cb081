// The skin's progress-bar dialog: its size and bar come from the skin, and
// a skin without them still gives a dialog that draws.

#include "ui/framework/progress_bar_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/folder.h"
#include "platform/font.h"
#include "ui/framework/skin_load_progress.h"
#include "ui/skin_names.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/progress_bar.h"
#include "ui/wm/skin.h"
#include "ui/wm/skin_test_support.h"
#include "ui/wm/wm_test_bench.h"

namespace {

namespace fs = std::filesystem;

class SkinProgressBarDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::path(std::getenv("DUVA_HOME")) / "skin_progress_dialog";
        fs::remove_all(root);
        fs::create_directories(root);
        // The skins the build made lie beside the fonts it copied.
        FOLDER fonts, user;
        ASSERT_TRUE(fonts.set_path("$FONTDATA"));
        FOLDER data(fonts);
        ASSERT_TRUE(data.go_up());
        add_path_macro("$MYAPPDATA", &data);
        // The skin is loaded from a copy in the user's folder, where its
        // cache file is written; the build's own skins stay as made.
        std::error_code error;
        fs::copy(fs::path(data.path) / "skins", root / "skins", fs::copy_options::recursive, error);
        ASSERT_FALSE(error) << error.message();
        ASSERT_TRUE(user.set_path_if_exists(root.c_str()));
        add_path_macro("$MYCUSTDATA", &user);
        add_path_macro("$MYPREFDATA", &user);
        start_font_system();
    }
    void TearDown() override
    {
        shutdown_font_system();
        fs::remove_all(root);
    }

    SKIN_STATE_GUARD guard;
    wm_test::WM_TEST_BENCH bench;
    fs::path root;
};

TEST_F(SkinProgressBarDialog, TakesItsSizeAndBarFromTheSkin)
{
    ASSERT_TRUE(load_skin(SKIN_DUVA_DEFAULT, 0, false, nullptr, 0));
    PROGRESS_BAR_DIALOG dialog;
    int16_t cached = -1;
    EXPECT_EQ(dialog.width, get_skin_constant(CONSTANT_PROGRESS_BAR_DIALOG_WIDTH, &wm_skin, &cached));
    EXPECT_EQ(dialog.height, get_skin_constant(CONSTANT_PROGRESS_BAR_DIALOG_HEIGHT, &wm_skin, &cached));
    EXPECT_GT(dialog.width, 0);
    int32_t style_index = -1;
    const WM_STYLE_SET* bar_style = get_style_set(nullptr, STYLE_DIALOG_PROGRESS_BAR, &wm_skin, &style_index);
    ASSERT_NE(dialog.bar, nullptr);
    EXPECT_EQ(dialog.bar->bar_colour, bar_style->highlight_colour);
    EXPECT_EQ(dialog.bar->height, bar_style->get_text_height(&screen_image));
    EXPECT_EQ(bench.presented.size(), 1u);
}

TEST_F(SkinProgressBarDialog, WithoutTheSkinsValuesIsAnEmptyDialog)
{
    PROGRESS_BAR_DIALOG dialog;
    EXPECT_EQ(dialog.width, 0);
    EXPECT_EQ(dialog.height, 0);
    EXPECT_TRUE(dialog.has_kind(WM_KIND_PROGRESS_BAR_DIALOG));
    dialog.set_title("Loading Skin...");
    dialog.bar->step(true);
    EXPECT_EQ(bench.presented.size(), 3u);
}

// A skin chosen while the program runs: the popup's bar moves on the screen
// as the loader reads, and the popup is gone again whether the skin loaded
// or not (one left behind would cover the rebuilt pages).
TEST_F(SkinProgressBarDialog, AReloadShowsItsBarAndLeavesNoPopup)
{
    ASSERT_TRUE(load_skin(SKIN_DUVA_DEFAULT, 0, false, nullptr, 0));
    const int32_t popups = wm_state.popups.count();
    const size_t before = bench.presented.size();
    ASSERT_TRUE(load_skin_showing_progress(SKIN_DUVA_DEFAULT, 0, true));
    EXPECT_TRUE(wm_skin_loaded);
    EXPECT_GT(bench.presented.size(), before + 2) << "shown, moved as the loader went, and taken down";
    EXPECT_EQ(wm_state.popups.count(), popups);

    EXPECT_FALSE(load_skin_showing_progress("no such skin", 0, false));
    EXPECT_EQ(wm_state.popups.count(), popups);
}

}  // namespace
