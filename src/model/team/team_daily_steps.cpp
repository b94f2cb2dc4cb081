// The team's hiring view: whether it would offer a manager the job.

#include <cstdint>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

// The need for a parentless team's general manager from its affiliates, last
// winning percentage (thousandths) and last season's result.
int32_t organization_need(bool affiliates, int64_t pct, int32_t result)
{
    // The limits are exclusive, so 580 adds 2 and 581 adds 3. With affiliates, 590 and result 2
    // the need is 3 + 3 + 2 = 8.
    int32_t need = affiliates ? 3 : 0;
    if (pct > 620)
        need += 4;
    else if (pct > 580)
        need += 3;
    else if (pct > 520)
        need += 2;
    else if (pct > 480)
        need += 1;
    return need + (result == 2 ? 2 : result == 1 ? 1 : 0);
}

int32_t affiliate_need(int32_t level, int64_t pct, int32_t result)
{
    // Level 2 at 560 with result 1 needs 2 + 1 + 3 = 6.
    int32_t need = pct > 550 ? 2 : pct > 500 ? 1 : 0;
    need += result == 2 ? 2 : result == 1 ? 1 : 0;
    if (level == 2)
        need += 3;
    else if (level == 3)
        need += 2;
    else if (level == 4)
        need += 1;
    return need;
}

// A near miss still gets the job for 3 of every 20 (one short) or 50 (two
// short) values of the manager's seeded sum.
bool near_miss_passes(int32_t reputation, int32_t need, int64_t sum)
{
    if (reputation == need - 1)
        return sum % 20 < 3;
    if (reputation == need - 2)
        return sum % 50 < 3;
    return false;
}

}  // namespace

bool TEAM::is_job_available_to_manager(const HUMAN_MANAGER* human) const
{
    if (!human && current_database)
        human = current_database->active_human_manager;
    if (!human || deleted || allstar_team)
        return false;
    if (human->is_commissioner())
        return true;
    auto* self = const_cast<TEAM*>(this);
    const int32_t result = get_last_season_result();
    // Has to run before playoff_sort_key is read, as that field carries the percentage here. The
    // team is changed in spite of the const method, so a playoff key put there for sorting may be
    // lost.
    self->update_last_season_pct();
    const int64_t pct = playoff_sort_key;
    if (team_id == human->last_team_id || team_id == human->organization_id || team_id == human->last_organization_id)
        return false;
    const int32_t reputation = human->compute_reputation();
    WORLD* world = current_database ? current_database->world : nullptr;
    const LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    const int32_t year = league ? league->season_year : 0;
    const bool coaching = world && world->settings.complete_coaching;

    if (parent_team_id == 0) {
        // A post that is not open bars the manager only when complete_coaching is on.
        if (!is_staff_post_open(1) && coaching)
            return false;
        const bool has_tree = has_affiliates();
        const int32_t need = organization_need(has_tree, pct, result);
        if (reputation >= need)
            return true;
        // Year, team id and the manager's stored number make up the sum, so asking again in the
        // same season gives the same sum instead of a new draw. A team with affiliates allows no
        // near miss.
        return !has_tree && near_miss_passes(reputation, need, int64_t(year) + human->random_value_1 + team_id);
    }
    if (!is_staff_post_open(2) && coaching)
        return false;
    const int32_t need = affiliate_need(level, pct, result);
    if (reputation >= need)
        return true;
    // Uses random_value_2, so a manager's luck with affiliates is separate from that with
    // parentless teams.
    return near_miss_passes(reputation, need, int64_t(year) + human->random_value_2 + team_id);
}
