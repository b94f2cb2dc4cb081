// The computer's roster management of a team and the team's hiring view.

#include "model/team/team.h"

void TEAM::ai_manage_roster(int32_t, bool, bool)
{
    // Least version: does nothing; sets the active roster, line-ups, depth
    // charts and pitching staff from the organisation once the roster AI
    // exists.
}

bool TEAM::willing_to_hire_manager(const HUMAN_MANAGER* manager) const
{
    // For now only a computer-run team without a manager looks for one; the
    // weighing of reputation against the club's ambitions comes with the
    // manager career rules.
    if (manager == nullptr || deleted || allstar_team || human_team)
        return false;
    return this->manager == 0;
}
