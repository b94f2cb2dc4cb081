// The league files dialog over a league made through the new-game road,
// with one farm league, and played for a few weeks: it offers the news and
// history of both of the game's leagues and looks as its golden picture.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/world/world.h"
#include "pages/online/league_files_upload_dialog.h"
#include "pages/testing/page_test_league.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_manager.h"

namespace {

class LeagueFilesUploadDialogPlayed : public dialog_test::SKINNED_BENCH {
protected:
    void TearDown() override
    {
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        SKINNED_BENCH::TearDown();
    }
    static int32_t opener(WM_SCREEN_OBJECT*, void*, int32_t) { return 0; }

    LEAGUE_FILES_UPLOAD_DIALOG* dialog = nullptr;
};

TEST_F(LeagueFilesUploadDialogPlayed, OffersTheGamesLeagues)
{
    auto kit = std::make_unique<SMALL_REPORT_LEAGUE>(page_league_shape({.affiliates = 1}));
    std::string why;
    ASSERT_TRUE(kit->build(&why)) << why;
    dialog = new LEAGUE_FILES_UPLOAD_DIALOG(current_database, &opener, "Upload League Files", "Create Files", 1,
                                            "Close", 2, LEAGUE_FILES_MODE_INTERACTIVE);
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    frames(3);
    ASSERT_EQ(dialog->league_boxes.size(), 6u) << "three a league: team news, league news, player history";
    for (WM_CHECK_BOX* box : dialog->league_boxes) {
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->is_checked());
    }
    // A fixed folder: the league's own is new each run.
    dialog->set_archive_folder("/home/player/league files");
    wm_test::WM_TEST_BENCH::move_mouse(0, 0);
    frames(2);
    EXPECT_TRUE(dialog_test::snapshot("league_files_upload_dialog", dialog_test::rect_of(dialog)));
}

}  // namespace
