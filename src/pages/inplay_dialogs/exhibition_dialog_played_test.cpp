// The exhibition dialog over a league made through the new-game road and
// played for its days: the league's clubs, named as a new game names them,
// one chosen for each side; it looks as its golden picture, and Play is
// offered.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "pages/inplay_dialogs/exhibition_dialog.h"
#include "pages/testing/page_test_league.h"
#include "platform/local_user.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_manager.h"
#include "ui/wm/wm_test_bench.h"

namespace {

// Keeps the open dialog and the user's league across the test, because teardown also runs after a
// failed assertion, when the popup may still be up.
class ExhibitionDialogPlayed : public dialog_test::SKINNED_BENCH {
protected:
    void TearDown() override
    {
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        local_user.current_league_id = kept_league;
        SKINNED_BENCH::TearDown();
    }
    WM_LIST_BOX* list(int32_t column, int32_t row) const
    {
        return dynamic_cast<WM_LIST_BOX*>(dialog->choice_grid->get_cell_object(GRID_COLUMN(column), GRID_ROW(row)));
    }

    EXHIBITION_DIALOG* dialog = nullptr;
    // Initialised as the fixture is constructed, hence before the test body changes the league.
    int32_t kept_league = local_user.current_league_id;
};

TEST_F(ExhibitionDialogPlayed, TwoClubsOfTheLeagueLookAsItsGolden)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    // Has to precede the dialog's constructor, which copies the current league to both sides.
    local_user.current_league_id = kit->league->league_id;
    std::vector<const TEAM*> clubs;
    for (int32_t i = 0; i < current_database->teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(current_database->teams.get(i));
            team && team->league_id == kit->league->league_id && !team->allstar_team)
            clubs.push_back(team);
    // With fewer than two clubs, front and back would be the same club and Play would stay
    // disabled.
    ASSERT_GE(clubs.size(), 2u);
    dialog = new EXHIBITION_DIALOG();
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    frames(3);
    ASSERT_NE(dialog->choice_grid, nullptr);
    const std::string away = clubs.front()->get_team_name(true);
    const std::string home = clubs.back()->get_team_name(true);
    // The away club is chosen first; the rebuild that follows makes a home list without it, from
    // which the second choice is taken.
    choose_list_item(list(1, 1), away.c_str());
    choose_list_item(list(1, 3), home.c_str());
    EXPECT_EQ(dialog->away_team_id, clubs.front()->team_id);
    EXPECT_EQ(dialog->home_team_id, clubs.back()->team_id);
    EXPECT_TRUE(dialog->is_positive_enabled());
    EXPECT_TRUE(wm_test::WM_TEST_BENCH::snapshot("exhibition_dialog"));
    // The league kit is a local and is destroyed before TearDown runs, so the dialog is removed
    // while its clubs still exist. The null pointer tells TearDown to skip it.
    wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
    dialog = nullptr;
}

}  // namespace
