#include "model/team/team.h"

void TEAM::check_manager_milestones(bool) {}

int64_t TEAM::calc_payroll() const
{
    return finances.player_expenses;
}
