// The storyline list over a league made through the new-game road and
// played for a few weeks, its storylines read from the installed storyline
// files: every storyline the league loaded is a row, and the dialog looks
// as its golden picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/text/storyline_engine.h"
#include "model/text/storylines.h"
#include "pages/admin/storylines_list_dialog.h"
#include "pages/testing/page_test_league.h"
#include "platform/folder.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_manager.h"

namespace fs = std::filesystem;

namespace {

class StorylinesListPlayed : public dialog_test::SKINNED_BENCH {
protected:
    void TearDown() override
    {
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        dialog = nullptr;
        wm_close_dialogs();
        for (int32_t i = 0; i < 100 && wm_state.popups.count() > 0; ++i)
            frames(1);
        SKINNED_BENCH::TearDown();
    }

    STORYLINES_LIST_DIALOG* dialog = nullptr;
};

TEST_F(StorylinesListPlayed, TheLeaguesStorylinesAreListed)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    DATABASE* played = current_database;
    ASSERT_NE(played, nullptr);
    ASSERT_NE(played->storyline_engine, nullptr);
    // The user's storyline folder holds the installed storylines, as a
    // started game finds them; the league switches its storylines on.
    FOLDER custom;
    ASSERT_TRUE(custom.set_to_macro("$MYCUSTDATA", false, nullptr, true));
    fs::copy(fs::path(installed_data_path()) / "storylines", fs::path(custom.path) / "storylines",
             fs::copy_options::recursive | fs::copy_options::skip_existing);
    played->storylines_enabled = 1;
    ASSERT_TRUE(load_storylines(played));
    const int32_t loaded = played->storyline_engine->storylines.count;
    ASSERT_GT(loaded, 0);

    dialog = new STORYLINES_LIST_DIALOG(played);
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    frames(3);
    EXPECT_EQ(dialog->rows.size(), size_t(loaded));
    EXPECT_EQ(dialog->handle(0), WM_RESULT_NONE);
    frames(2);
    EXPECT_EQ(dialog->selected_row, 0);
    EXPECT_TRUE(dialog_test::snapshot("storylines_list_dialog", dialog_test::rect_of(dialog)));
    played->storylines_enabled = 0;
}

}  // namespace
