// The organisation tree of a team (its affiliates) and its staff.

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/affiliate_order.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

// Ids of zero or below mean no team, so empty slots and a missing parent can be passed in without
// a check by the caller.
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
    // Coach ids start at 1 and list entries at 0: coach 1 is entry 0. Zero has to be turned away
    // first, or it would ask for entry -1.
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

}  // namespace

// Negative when a comes first: the lower level number, then the higher sort value, then the higher
// id, so of two otherwise equal teams 12 comes before 7. It reads team_sort_value as it stands, so
// that must be set beforehand.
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

// Looks only at the ids and does not check that the teams exist, so it can be true while
// sorted_affiliates returns 0.
bool TEAM::has_affiliates() const
{
    for (int32_t id : affiliates) {
        if (id > 0)
            return true;
    }
    return false;
}

bool TEAM::is_of_organisation(int32_t id) const
{
    // Without this test an id of 0 would match an empty affiliate slot.
    if (id <= 0)
        return false;
    if (id == team_id)
        return true;
    for (int32_t affiliate : affiliates)
        if (affiliate == id)
            return true;
    return false;
}

// An affiliate uses its parent's head scout, looked up one step only. A parent that cannot be
// found gives 0, the id that stands for no coach.
int32_t TEAM::get_scouting_director() const
{
    if (parent_team_id == 0)
        return head_scout;
    const TEAM* parent = find_team(parent_team_id);
    return parent ? parent->head_scout : 0;
}

// Fills the front of the caller's array and returns how many entries are valid; those after them
// are left unset and must not be read.
int sorted_affiliates(const TEAM& team, TEAM* (&teams)[TEAM_AFFILIATE_SLOTS])
{
    int count = 0;
    for (int32_t id : team.affiliates) {
        if (id <= 0)
            continue;
        TEAM* affiliate = find_team(id);
        if (affiliate == nullptr)
            continue;
        // Must be set before the comparison below, which reads it; the teams already placed got
        // theirs in earlier rounds. The value stays on the affiliate after the call.
        affiliate->team_sort_value = league_strength(affiliate->league_id);
        // Put in place as it comes, after those it does not come before: the
        // order a stable sort of the slot order gives, with no list to build.
        int at = count++;
        while (at > 0 && compare_affiliates(teams[at - 1], affiliate) > 0) {
            teams[at] = teams[at - 1];
            --at;
        }
        teams[at] = affiliate;
    }
    return count;
}

void TEAM::get_affiliate_list(PTRARRAY* list) const
{
    // The list is replaced here, whereas the two staff collectors below append to what it already
    // holds.
    list->remove_all();
    TEAM* teams[TEAM_AFFILIATE_SLOTS];
    const int count = sorted_affiliates(*this, teams);
    for (int i = 0; i < count; ++i)
        list->add(teams[i]);
}

// Appends the coach of each filled post in this fixed order. The owner is not included, and a
// coach named in two slots is added twice.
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

// The team's own staff come first, then each affiliate's in slot order, not in the sorted order of
// get_affiliate_list.
void TEAM::collect_organization_staff(PTRARRAY* list) const
{
    collect_staff(list);
    for (int32_t id : affiliates) {
        const TEAM* affiliate = find_team(id);
        if (affiliate != nullptr)
            affiliate->collect_staff(list);
    }
}

void TEAM::update_staff_histories(const TEAM_HISTORY* season)
{
    // The season year comes from the league, so without one there is no entry to choose and
    // nothing is written.
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    if (!league)
        return;
    // The scouts keep no season entries of the team.
    const int32_t posts[] = {head_scout, manager, general_manager, pitching_coach, hitting_coach, bench_coach, doctor};
    for (int32_t id : posts) {
        auto* coach = static_cast<COACH*>(find_coach(id));
        TEAM_HISTORY* entry = coach ? coach->get_team_history(league->season_year, team_id, true) : nullptr;
        if (!entry)
            continue;
        // With a season, the entry's own counts are replaced by the season's totals. Without one,
        // only position and games behind are taken from the standing, and the games, wins and
        // losses that check_manager_milestones has counted stay as they are.
        if (season) {
            entry->batting_stats.assign(season->batting_stats);
            entry->pitching_stats.assign(season->pitching_stats);
            // The clear has to stay ahead of the add; the other way round it would wipe the line
            // just copied.
            entry->fielding_stats.clear();
            entry->fielding_stats.add(season->fielding_stats);
            entry->g = season->g;
            entry->w = season->w;
            entry->l = season->l;
            entry->pos = season->pos;
            entry->pct = season->pct;
            entry->gb = season->gb;
            entry->streak = season->streak;
            entry->magic_number = season->magic_number;
            entry->finances = season->finances;
            entry->name = season->name;
            entry->nickname = season->nickname;
            entry->abbr = season->abbr;
            entry->best_hitter_id = season->best_hitter_id;
            entry->best_pitcher_id = season->best_pitcher_id;
            entry->best_rookie_id = season->best_rookie_id;
            entry->made_playoffs = season->made_playoffs;
            entry->won_playoffs = season->won_playoffs;
            entry->performance_score = season->performance_score;
            for (int k = 0; k < TEAM_HISTORY_SERIES_SLOTS; ++k)
                entry->playoff_series[k] = season->playoff_series[k];
        } else {
            entry->pos = standing.pos;
            entry->gb = standing.gb;
        }
        // Set in both cases, from the occupation the coach has at the time of the call.
        entry->person_role = coach->occupation;
    }
}

namespace {

// Accepts a null entry, so callers can pass a lookup's result straight in. Each game is either a
// win or a loss; the share is worked out again from the totals, so 3 wins in 4 games give 0.75.
void count_game(TEAM_HISTORY* entry, bool won)
{
    if (!entry)
        return;
    ++entry->g;
    if (won)
        ++entry->w;
    else
        ++entry->l;
    entry->pct = entry->g > 0 ? static_cast<double>(entry->w) / entry->g : 0.0;
}

}  // namespace

void TEAM::check_manager_milestones(bool won)
{
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    if (!league)
        return;
    const int32_t posts[] = {head_scout, manager, general_manager, pitching_coach, hitting_coach, bench_coach, doctor};
    for (int32_t id : posts)
        if (auto* coach = static_cast<COACH*>(find_coach(id)))
            count_game(coach->get_team_history(league->season_year, team_id, true), won);

    // The database needs no second null check, because a league was found through it above.
    HUMAN_MANAGER* human = human_team ? current_database->get_human_manager(human_id) : nullptr;
    if (!human)
        return;
    // The human manager's lookup takes the team before the year, the reverse of the coaches'
    // lookup above. Both are plain numbers, so a swap would compile unnoticed.
    count_game(human->get_team_history(team_id, league->season_year, true), won);
    // A loss cannot bring a new win total, and games of a team with a parent lead to no award.
    if (!won || parent_team_id != 0)
        return;
    WIN_LOSS_RECORD career;
    human->sum_career_record(&career, 0);
    // Compared for equality so that an award falls on the one win that reaches the number: a total
    // of 499 or 501 gives none.
    if (career.wins == 500)
        human->award_achievement(58, "500 career wins");
    else if (career.wins == 1500)
        human->award_achievement(59, "1500 career wins");
    else if (career.wins == 3000)
        human->award_achievement(60, "3000 career wins");
}
