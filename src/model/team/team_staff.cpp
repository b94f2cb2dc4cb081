// The organisation tree of a team (its affiliates) and its staff.

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

TEAM* find_team(int32_t team_id)
{
    if (team_id <= 0 || current_database == nullptr)
        return nullptr;
    return current_database->get_team(team_id);
}

// A slot names an existing coach when the id lies within the coach list and
// its entry is not empty.
void* find_coach(int32_t coach_id)
{
    if (coach_id <= 0 || current_database == nullptr)
        return nullptr;
    return current_database->coaches.get(coach_id - 1);
}

// How strong the league plays, as the major-league equivalency factors of
// batting average, home runs and walks add up; 0 without a league.
double league_strength(int32_t league_id)
{
    if (current_database == nullptr || current_database->world == nullptr)
        return 0.0;
    const LEAGUE* league = current_database->world->get_league(league_id);
    if (league == nullptr)
        return 0.0;
    return league->ml_equivalencies_avg + league->ml_equivalencies_hr + league->ml_equivalencies_bb;
}

int compare_affiliate_items(const void* a, const void* b, void*)
{
    return compare_affiliates(static_cast<const TEAM*>(a), static_cast<const TEAM*>(b));
}

}  // namespace

int compare_affiliates(const TEAM* a, const TEAM* b)
{
    if (a->level != b->level)
        return a->level < b->level ? -1 : 1;
    if (a->team_sort_value != b->team_sort_value)
        return a->team_sort_value > b->team_sort_value ? -1 : 1;
    if (a->team_id != b->team_id)
        return a->team_id > b->team_id ? -1 : 1;
    return 0;
}

bool TEAM::has_affiliates() const
{
    for (int32_t id : affiliates) {
        if (id > 0)
            return true;
    }
    return false;
}

int32_t TEAM::get_scouting_director() const
{
    if (parent_team_id == 0)
        return head_scout;
    const TEAM* parent = find_team(parent_team_id);
    return parent ? parent->head_scout : 0;
}

void TEAM::get_affiliate_list(PTRARRAY* list) const
{
    list->remove_all();
    for (int32_t id : affiliates) {
        if (id <= 0)
            continue;
        TEAM* affiliate = find_team(id);
        if (affiliate == nullptr)
            continue;
        affiliate->team_sort_value = league_strength(affiliate->league_id);
        list->add(affiliate);
    }
    list->sort(compare_affiliate_items);
}

void TEAM::collect_staff(PTRARRAY* list) const
{
    const int32_t slots[] = {head_scout,    manager,     general_manager, pitching_coach,
                             hitting_coach, bench_coach, doctor,          scouts[0],
                             scouts[1],     scouts[2],   scouts[3],       scouts[4]};
    for (int32_t id : slots) {
        void* coach = find_coach(id);
        if (coach != nullptr)
            list->add(coach);
    }
}

void TEAM::collect_organization_staff(PTRARRAY* list) const
{
    collect_staff(list);
    for (int32_t id : affiliates) {
        const TEAM* affiliate = find_team(id);
        if (affiliate != nullptr)
            affiliate->collect_staff(list);
    }
}

void TEAM::record_standing_in_staff_history()
{
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    if (!league)
        return;
    PTRARRAY staff(16);
    collect_staff(&staff);
    for (int32_t i = 0; i < staff.count; ++i) {
        auto* coach = static_cast<COACH*>(staff.get(i));
        if (TEAM_HISTORY* entry = coach ? coach->get_team_history(league->season_year, team_id, true) : nullptr) {
            entry->pos = standing.pos;
            entry->gb = standing.gb;
        }
    }
}
