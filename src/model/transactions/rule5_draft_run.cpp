// The loops that let the computer make the Rule 5 picks: to the end of the
// draft (the day's own run), to the end of a round, up to the user's pick.

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/transactions/rule5_draft.h"
#include "platform/progress_dialog.h"

namespace {

// Computer picks while the condition holds and the draft runs. A pick
// without a team is moved past, so no loop stops or spins on it; each step
// moves at least one pick, and the bound is every pick and some more.
template <typename KEEP_GOING>
void run_picks(RULE5_DRAFT& draft, KEEP_GOING keep_going)
{
    const int32_t bound = draft.picks.count + 16;
    for (int32_t step = 0; step < bound && !draft.finished && keep_going(); ++step) {
        if (draft.get_current_team() == nullptr)
            draft.advance_pick();
        else
            draft.make_computer_pick();
    }
}

}  // namespace

void RULE5_DRAFT::run_draft_to_end()
{
    build_eligible_player_list();
    open_progress_bar_dialog("Please wait...", "Rule 5 Draft", 0, false);
    run_picks(*this, [] { return true; });
    close_progress_bar_dialog();
}

void RULE5_DRAFT::run_round_to_end()
{
    build_eligible_player_list();
    open_progress_bar_dialog("Please wait...", "Drafting", 1, false);
    const int16_t round = current_round;
    run_picks(*this, [&] { return current_round == round; });
    close_progress_bar_dialog();
}

void RULE5_DRAFT::run_to_user_pick()
{
    build_eligible_player_list();
    open_progress_bar_dialog("Please wait...", "Drafting", 1, false);
    const HUMAN_MANAGER* user = current_database ? current_database->active_human_manager : nullptr;
    const int32_t user_team = user ? user->team_id : 0;
    run_picks(*this, [&] { return user_team == 0 || get_current_team_id() != user_team; });
    close_progress_bar_dialog();
}
