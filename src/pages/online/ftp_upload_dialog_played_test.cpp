// The report upload dialog over a league made through the new-game road,
// with one farm league, and played for a few weeks: its report set takes
// both of the game's leagues from the league's own settings folder, and
// its first page looks as its golden picture.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/world/world.h"
#include "pages/online/ftp_upload_dialog.h"
#include "pages/testing/page_test_league.h"
#include "reports/reports_set.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int32_t PAGE_CODE = -1;
constexpr int32_t CLOSE_CODE = -2;

class FtpUploadDialogPlayed : public dialog_test::SKINNED_BENCH {
protected:
    void TearDown() override
    {
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        SKINNED_BENCH::TearDown();
    }

    FTP_UPLOAD_DIALOG* dialog = nullptr;
};

TEST_F(FtpUploadDialogPlayed, TheSetTakesTheGamesLeagues)
{
    auto kit = std::make_unique<SMALL_REPORT_LEAGUE>(page_league_shape({.affiliates = 1}));
    std::string why;
    ASSERT_TRUE(kit->build(&why)) << why;
    ASSERT_NE(current_database->settings_folder, nullptr);
    dialog = new FTP_UPLOAD_DIALOG(nullptr, CLOSE_CODE, "Create Reports & FTP Upload", nullptr, "Next page",
                                   PAGE_CODE, "Close", FTP_UPLOAD_INTERACTIVE, false);
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    frames(4);
    ASSERT_EQ(dialog->entries.size(), 2u) << "the league and its farm league";
    for (const REPORTS_SET_LEAGUE* entry : dialog->entries) {
        ASSERT_NE(entry->league, nullptr);
        EXPECT_STREQ(entry->league_name.c_str(), entry->league->name.c_str());
    }
    EXPECT_TRUE(dialog_test::snapshot("ftp_upload_dialog_selection", dialog_test::rect_of(dialog)));
}

}  // namespace
