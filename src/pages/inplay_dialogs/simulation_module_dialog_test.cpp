#include "pages/inplay_dialogs/simulation_module_dialog.h"

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/simulation_series.h"
#include "model/team/team.h"
#include "pages/league/league_pages_test_support.h"
#include "platform/local_user.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

using league_pages_test::LEAGUE_ID;

TEST(SimulationGamesText, ItsLeadingNumberOrNone)
{
    const struct {
        const char* text;
        int32_t games;
    } cases[] = {{"162", 162}, {"12ab", 12}, {"", 0}, {"many", 0}, {"-3", -3}, {"99999999999", 10000}, {nullptr, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(simulation_games_from_text(c.text), c.games) << (c.text ? c.text : "null");
}

class SimulationModuleDialog : public league_pages_test::LEAGUE_PAGES_BENCH {
protected:
    void SetUp() override
    {
        LEAGUE_PAGES_BENCH::SetUp();
        kept_league = local_user.current_league_id;
        local_user.current_league_id = LEAGUE_ID;
        league->league_level = 1;
        dialog = new SIMULATION_MODULE_DIALOG();
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        frames(3);
    }
    void TearDown() override
    {
        if (wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        local_user.current_league_id = kept_league;
        LEAGUE_PAGES_BENCH::TearDown();
    }
    WM_LIST_BOX* list(int32_t column, int32_t row) const
    {
        return dynamic_cast<WM_LIST_BOX*>(dialog->grid->get_cell_object(GRID_COLUMN(column), GRID_ROW(row)));
    }

    int32_t kept_league = 1;
    SIMULATION_MODULE_DIALOG* dialog = nullptr;
};

TEST_F(SimulationModuleDialog, BothClubsAndTheOptionsOfARun)
{
    // Both leagues start as the user's league; Start waits for two clubs.
    EXPECT_EQ(database->sim_module_league_ids[0], LEAGUE_ID);
    EXPECT_EQ(database->sim_module_league_ids[1], LEAGUE_ID);
    EXPECT_FALSE(dialog->is_positive_enabled());
    choose_list_item(list(1, 2), "Halifax Harbourmen");
    choose_list_item(list(1, 4), "Tucson Saguaros");
    EXPECT_EQ(database->sim_module_team_ids[0], clubs[0]->team_id);
    EXPECT_EQ(database->sim_module_team_ids[1], clubs[9]->team_id);
    EXPECT_TRUE(dialog->is_positive_enabled());
    ASSERT_NE(dialog->games_edit, nullptr);
    EXPECT_STREQ(dialog->games_edit->get_text(), "162");
    EXPECT_TRUE(wm_test::WM_TEST_BENCH::snapshot("simulation_module_dialog"));

    // A count beyond a thousand is refused; one that is no number is none.
    type_into(dialog->games_edit, "5000");
    EXPECT_EQ(database->sim_module_games, 500);  // "500" was typed on the way
    type_into(dialog->games_edit, "x");
    EXPECT_EQ(database->sim_module_games, 0);

    // A series leaves no number to type.
    choose_list_item(list(1, 7), "Best of 7 Series");
    frames(2);
    EXPECT_EQ(database->sim_module_mode, SIMULATION_BEST_OF_7);
    EXPECT_EQ(dialog->games_edit, nullptr);
    choose_list_item(list(1, 9), "After 2 Games");
    EXPECT_EQ(database->sim_module_off_days, SIMULATION_OFF_DAYS_AFTER_2);
}

}  // namespace
