// The GM request dialog over a league made through the new-game road and
// played for a few weeks, run as an online league: the request fetched
// from our service is offered every club of the league but the one the
// user already manages, and the dialog looks as its golden picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "online/fake_online_service_test_support.h"
#include "online/online_league_interface.h"
#include "pages/online/skarvet_gm_request_dialog.h"
#include "pages/testing/page_test_league.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_manager.h"

namespace {

class SkarvetGmRequestDialogPlayed : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        earlier = online_league_interface;
    }
    void TearDown() override
    {
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        client.user_id = 0;
        client.session_key.empty();
        online_league_interface = earlier;
        SKINNED_BENCH::TearDown();
    }

    FAKE_ONLINE_SERVICE service;
    ONLINE_LEAGUE_INTERFACE client;
    ONLINE_LEAGUE_INTERFACE* earlier = nullptr;
    SKARVET_GM_REQUEST_DIALOG* dialog = nullptr;
};

TEST_F(SkarvetGmRequestDialogPlayed, TheClubsWithoutAManagerAreOffered)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    DATABASE* played = current_database;
    ASSERT_NE(played, nullptr);
    HUMAN_MANAGER* user = played->active_human_manager;
    ASSERT_NE(user, nullptr);
    // The league's user takes the first club; the others wait for theirs.
    TEAM* club = played->get_team(user->team_id > 0 ? user->team_id : 1);
    ASSERT_NE(club, nullptr);
    user->team_id = club->team_id;
    club->human_id = user->id;
    played->world->settings.online_league_mode = 1;
    client.service_url.set(service.url().c_str());
    client.user_id = 7;
    client.session_key.set("SK");
    // What the opener fetched.
    client.gm_request_id = 12;
    client.user_data_user_id = 31;
    client.user_info.set("casey (Casey Stone), member since 2011");
    client.user_message.set("I ran a team in the Ohio league for three seasons.");
    online_league_interface = &client;

    dialog = new SKARVET_GM_REQUEST_DIALOG();
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    frames(3);
    std::vector<int32_t> offered;
    for (const TEAM* team : dialog->teams)
        offered.push_back(team->team_id);
    EXPECT_EQ(offered.size(), size_t(SMALL_REPORT_LEAGUE::TEAMS - 1));
    EXPECT_EQ(std::count(offered.begin(), offered.end(), user->team_id), 0) << "his club has its manager";
    EXPECT_TRUE(dialog_test::snapshot("skarvet_gm_request_dialog", dialog_test::rect_of(dialog)));
    played->world->settings.online_league_mode = 0;
}

}  // namespace
