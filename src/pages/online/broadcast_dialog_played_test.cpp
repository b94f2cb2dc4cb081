// The broadcast options dialog over a league made through the new-game
// road, with one farm league, and played for a few weeks: it offers both
// of the game's leagues for the broadcast and looks as its golden picture.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "pages/online/broadcast_dialog.h"
#include "pages/testing/page_test_league.h"
#include "platform/startup_settings.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/wm/check_box.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_manager.h"

namespace {

class BroadcastDialogPlayed : public dialog_test::SKINNED_BENCH {
protected:
    void TearDown() override
    {
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        SKINNED_BENCH::TearDown();
    }

    BROADCAST_DIALOG* dialog = nullptr;
};

TEST_F(BroadcastDialogPlayed, OffersTheGamesLeagues)
{
    auto kit = std::make_unique<SMALL_REPORT_LEAGUE>(page_league_shape({.affiliates = 1}));
    std::string why;
    ASSERT_TRUE(kit->build(&why)) << why;
    WORLD* world = current_database->world;
    ASSERT_NE(world, nullptr);
    world->ftp_report_upload.files_url.set("http://league.example.org/reports");
    dialog = new BROADCAST_DIALOG(world);
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    frames(3);
    ASSERT_EQ(dialog->league_boxes.size(), 2u) << "the league and its farm league";
    for (size_t i = 0; i < dialog->league_boxes.size(); ++i)
        ASSERT_NE(dialog->league_boxes[i], nullptr);
    ASSERT_NE(dialog->address_label, nullptr);
    EXPECT_STREQ(dialog->address_label->get_text(), "http://league.example.org/reports/real_time_sim/index.html");
    wm_test::WM_TEST_BENCH::move_mouse(0, 0);
    frames(2);
    EXPECT_TRUE(dialog_test::snapshot("broadcast_dialog", dialog_test::rect_of(dialog)));
}

}  // namespace
