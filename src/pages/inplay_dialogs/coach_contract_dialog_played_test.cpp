// The coach contract dialog over a league made through the new-game road
// and played for a few weeks: the user's club offers a job to one of the
// league's free-agent coaches, who answers with his own demand, and the
// dialog looks as its golden picture.

#include <gtest/gtest.h>

#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/inplay_dialogs/coach_contract_dialog.h"
#include "pages/testing/page_test_league.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_manager.h"
#include "ui/wm/wm_test_bench.h"

namespace {

class CoachContractDialogPlayed : public dialog_test::SKINNED_BENCH {
protected:
    void TearDown() override
    {
        if (dialog && wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        SKINNED_BENCH::TearDown();
    }
    static std::string text_at(WM_GRID* grid, int32_t column, int32_t row)
    {
        if (!grid || row >= grid->row_count || column >= grid->rows[row]->cell_count)
            return "";
        auto* label = dynamic_cast<WM_SCRIPT*>(grid->rows[row]->cells[column]);
        return label ? label->get_text() : "";
    }

    COACH_CONTRACT_DIALOG* dialog = nullptr;
};

TEST_F(CoachContractDialogPlayed, AFreeAgentPitchingCoachAnswersTheUsersClub)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    DATABASE* played = current_database;
    ASSERT_NE(played, nullptr);
    HUMAN_MANAGER* user = played->active_human_manager;
    ASSERT_NE(user, nullptr);
    TEAM* club = played->get_team(user->team_id > 0 ? user->team_id : 1);
    ASSERT_NE(club, nullptr);
    user->team_id = club->team_id;
    const LEAGUE* league = played->get_league(club->league_id);
    ASSERT_NE(league, nullptr);
    ASSERT_TRUE(league->rules_financials) << "the new game runs the league's finances";
    COACH* coach = nullptr;
    for (int32_t i = 0; i < played->coaches.count && !coach; ++i)
        if (auto* c = static_cast<COACH*>(played->coaches.get(i));
            c && c->free_agent && c->position == COACH_ROLE_PITCHING_COACH)
            coach = c;
    ASSERT_NE(coach, nullptr) << "the new game leaves coaches without a club";
    // Every job of the new game's clubs is filled: the club lets its
    // pitching coach go, as a user does before he looks for another.
    ASSERT_GT(club->pitching_coach, 0);
    club->fire_coach(club->pitching_coach, false);
    ASSERT_EQ(club->pitching_coach, 0);

    ASSERT_TRUE(open_coach_contract_dialog(coach->id, false));
    dialog = dynamic_cast<COACH_CONTRACT_DIALOG*>(wm_state.popups.last());
    ASSERT_NE(dialog, nullptr);
    frames(3);
    dialog->handle(nullptr, COACH_CONTRACT_CODE_JOB, STAFF_JOB_PITCHING_COACH);
    frames(2);
    ASSERT_NE(dialog->action_button, nullptr);
    EXPECT_STREQ(dialog->action_button->get_text(), "Submit Offer");
    EXPECT_EQ(text_at(dialog->grid, 0, 6), std::string("Comment from ") + coach->get_full_name(false).c_str());
    EXPECT_EQ(text_at(dialog->grid, 0, 7).rfind("I would sign a ", 0), 0u) << text_at(dialog->grid, 0, 7);
    EXPECT_GT(dialog->terms.salary, 0);
    wm_test::WM_TEST_BENCH::move_mouse(0, 0);
    frames(2);
    EXPECT_TRUE(dialog_test::snapshot("coach_contract_dialog", dialog_test::rect_of(dialog)));
}

}  // namespace
