// Who decides a team's roster matters, and the transactions the pending
// user actions hand to the computer.

#include "model/transactions/team_transactions.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"

bool user_move_override = false;

namespace {

// A chain of parent clubs longer than this is damaged data (a loop); the
// parent's rights are then not asked.
constexpr int MAX_PARENT_DEPTH = 8;

// The team's league replays recorded historical transactions, so the
// computer must not make its own.
bool replays_historical_transactions(const TEAM& team, DATABASE* database)
{
    const LEAGUE* top = get_parent_league(team.league_id, database);
    return top && top->historical_league && top->use_historical_transactions &&
           top->historical_transactions.count > 0;
}

bool may_manage(const TEAM& team, int32_t kind, bool skip_history_check, int depth)
{
    if (team.prevent_any_moves && !user_move_override)
        return false;
    DATABASE* database = current_database;

    if (team.parent_team_id > 0 && !team.human_team && database && depth < MAX_PARENT_DEPTH) {
        const TEAM* parent = database->get_team(team.parent_team_id);
        if (parent && parent != &team) {
            if (kind == AI_KIND_LINEUPS && may_manage(*parent, AI_KIND_MINOR_LINEUPS, false, depth + 1))
                return true;
            if (kind == AI_KIND_ROSTER_MOVES && may_manage(*parent, AI_KIND_MINOR_PROMOTIONS, false, depth + 1))
                return true;
            if (!may_manage(*parent, AI_KIND_MINOR_SIGNINGS, false, depth + 1))
                return false;
        }
    }

    if ((kind == AI_KIND_TRANSACTIONS || kind == AI_KIND_TRADES) && !skip_history_check && database &&
        replays_historical_transactions(team, database))
        return false;

    if (!team.human_team)
        return true;
    const HUMAN_MANAGER* manager = database ? database->get_human_manager(team.human_id) : nullptr;
    if (!manager)
        return true;

    if (team.parent_team_id > 0) {
        // An affiliate run by its own manager: only its lineups follow his
        // settings.
        if (kind != AI_KIND_LINEUPS)
            return true;
        return (manager->on_vacation ? manager->vacation_computer_control[AI_KIND_LINEUPS]
                                     : manager->computer_control[AI_KIND_LINEUPS]) != 0;
    }
    if (kind < 0 || kind >= HUMAN_MANAGER_DECISION_KINDS)
        return false;
    if (manager->on_vacation && manager->vacation_computer_control[kind])
        return true;
    return manager->computer_control[kind] != 0;
}

}  // namespace

bool TEAM::ai_may_manage(int32_t kind, bool skip_history_check) const
{
    return may_manage(*this, kind, skip_history_check, 0);
}

void TEAM::ai_submit_protection_list()
{
    // A new expansion club protects nobody. The choice of the protected
    // players comes with the expansion draft; handing the list in is what
    // lets the expansion proceed.
    if (expansion_flag)
        return;
    draft_page_flag = 1;
}

void TEAM::designate_for_assignment(PLAYER* player)
{
    if (!player)
        return;
    int32_t period = 0;
    if (DATABASE* database = current_database)
        if (const LEAGUE* league = database->get_league(league_id))
            period = league->rules_dfa_period_length;
    player->designated_for_assignment = 1;
    player->days_on_dfa_left = uint8_t(std::clamp<int32_t>(period, 0, 255));
    player->claimed_team_id = 0;
    player->rehab_days_left = 0;
    player->is_changed = 1;
}
