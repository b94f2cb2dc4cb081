// How many days a scouting task takes: a better scout is quicker, and a
// subject close to his own organisation, league and nation, or near his
// team's city, is quicker to see. Every division here truncates.

#include <cstdint>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"

namespace {

COACH* coach_by_id(int32_t coach_id)
{
    // A coach found here also proves that current_database is set, which is why the callers use it
    // afterwards without another test.
    return current_database ? current_database->get_coach(coach_id) : nullptr;
}

const CITY* home_city(const WORLD* world, const TEAM& team)
{
    if (!world || team.city_id <= 0)
        return nullptr;
    // The city is looked up within the team's nation first, and by id alone if that nation does
    // not have it.
    const CITY* city = world->get_city(team.nation_id, team.city_id);
    return city ? city : world->find_city_by_id(team.city_id);
}

// The extra days of travel between the two teams; 1 when either city is
// unknown.
int32_t distance_bonus(const TEAM& target, const TEAM& own)
{
    // The database is used untested because both teams were fetched from it; the world may be
    // missing, which home_city answers with null.
    const WORLD* world = current_database->world;
    const CITY* a = home_city(world, target);
    const CITY* b = home_city(world, own);
    if (!a || !b)
        return 1;
    const int32_t miles = CITY::get_distance(a, b);
    // Up to 500 miles adds nothing, 501 to 3999 adds one day, and 4000 or more adds two.
    if (miles <= 500)
        return 0;
    return miles < 4000 ? 1 : 2;
}

// The days to see another club once.
int32_t base_time(int32_t v, const TEAM& target, const TEAM& own)
{
    // A scout value of 200 gives 12 - 5 = 7 days, and another league adds 6 - 4 = 2 for a total of
    // 9. At 0 the same trip takes 18.
    int32_t days = 12 - v / 40;
    if (target.league_id != own.league_id)
        days += 6 - v / 50;
    return days;
}

// A nation of the league other than his team's.
bool abroad(const LEAGUE& league, const TEAM& own) { return league.nation_id != own.nation_id; }

int32_t player_days(const COACH& coach, int32_t player_id)
{
    // An unknown player takes 0 days. The comparisons with a former team or organisation test for
    // a nonzero id first, so two empty ids do not pass for a shared past.
    const PLAYER* player = current_database->get_player(player_id);
    if (!player)
        return 0;
    // Anyone close to his club is seen in a day.
    if (player->team_id == coach.team_id
        || (player->last_team_id != 0 && player->last_team_id == coach.last_team_id)
        || player->organization_id == coach.organization_id
        || (player->organization_id != 0 && player->organization_id == coach.last_organization_id)
        || (player->last_organization_id != 0 && player->last_organization_id == coach.organization_id)
        || player->league_id == coach.league_id || player->draft_league_id == coach.league_id)
        return 1;
    return 2;
}

int32_t draft_class_days(int32_t v, const LEAGUE& league, const TEAM& own)
{
    // A scout value of 100 gives 28 - 5 = 23 days, or 25 for a league abroad.
    return 28 - v / 20 + (abroad(league, own) ? 2 : 0);
}

}  // namespace

int32_t COACH::get_scouting_task_days(int32_t coach_id, int32_t type, int32_t target_id)
{
    const COACH* coach = coach_by_id(coach_id);
    const TEAM* own = coach ? current_database->get_team(coach->team_id) : nullptr;
    // Without a team there is no home to measure from, so the answer is 0 for all task types, even
    // those with a fixed length.
    if (!own)
        return 0;
    const int32_t v = coach->scout_value;
    // The full and quick variants share a case below, and this flag tells them apart.
    const bool quick = type == COACH_TASK_QUICK_SCOUT_TEAM || type == COACH_TASK_QUICK_SCOUT_ORGANIZATION
                       || type == COACH_TASK_QUICK_SCOUT_LEAGUE;
    switch (type) {
    case COACH_TASK_QUICK_SCOUT_PLAYER:
        return 1;
    case COACH_TASK_SCOUT_PLAYER:
        return player_days(*coach, target_id);
    case COACH_TASK_SCOUT_TEAM:
    case COACH_TASK_QUICK_SCOUT_TEAM: {
        const TEAM* target = current_database->get_team(target_id);
        if (!target)
            return 0;
        // His own club takes a fixed time, whatever his scouting value.
        if (target == own)
            return quick ? 2 : 3;
        int32_t days = base_time(v, *target, *own);
        // The halving comes before the travel days, so a quick look does not shorten the journey:
        // 9 days become 4, and a distance of 4000 miles makes it 6.
        if (quick)
            days /= 2;
        days += distance_bonus(*target, *own);
        return days < 1 ? 1 : days;
    }
    case COACH_TASK_SCOUT_ORGANIZATION:
    case COACH_TASK_QUICK_SCOUT_ORGANIZATION: {
        const TEAM* target = current_database->get_team(target_id);
        if (!target)
            return 0;
        const int32_t n = target->count_affiliates();
        // With six affiliates his own organisation takes 15 + 6 = 21 days, or 7 + 6 = 13 for the
        // quick variant; the n added at the end is not halved.
        if (target == own)
            return (quick ? (2 * n + 3) / 2 : 2 * n + 3) + n;
        // The club and each affiliate cost one base time. With six affiliates, a value of 200 and
        // the same league that is 7 * 7 = 49 days, or 24 when quick, plus 6 and the distance
        // bonus.
        int32_t days = (n + 1) * base_time(v, *target, *own);
        if (quick)
            days /= 2;
        days += n + distance_bonus(*target, *own);
        return days < 1 ? 1 : days;
    }
    case COACH_TASK_SCOUT_LEAGUE:
    case COACH_TASK_QUICK_SCOUT_LEAGUE: {
        const LEAGUE* league = current_database->get_league(target_id);
        if (!league)
            return 0;
        const int32_t n = league->count_teams(-1);
        // Thirty teams and a value of 200 give 7 * 30 - 10 + 15 = 215 days. Out of season 15 more
        // are added, a quick look halves the 230 to 115, and a league abroad brings it to 118.
        int32_t days = (12 - v / 40) * n - v / 20 + n / 2;
        // The range test depends on the order of the league states: those from spring training to
        // the playoffs must stay adjacent in the enumeration.
        const bool in_season = league->league_state >= LEAGUE_STATE_SPRING_TRAINING
                               && league->league_state <= LEAGUE_STATE_PLAYOFFS;
        if (!in_season)
            days += n / 2;
        if (quick)
            days /= 2;
        if (abroad(*league, *own))
            days += 3;
        // A strong scout and a small league would finish before he starts.
        return days < 1 ? 1 : days;
    }
    case COACH_TASK_SCOUT_DRAFT_CLASS: {
        const LEAGUE* league = current_database->get_league(target_id);
        return league ? draft_class_days(v, *league, *own) : 0;
    }
    // Nation tasks end up here with 0; set_nation_scouting_task sets their length itself.
    default:
        return 0;
    }
}

namespace {

void give_task(COACH* coach, int32_t type, int32_t target_id, int32_t days)
{
    // All four fields are overwritten, so a task still in progress is replaced. The queue in
    // task_list is left alone.
    coach->current_task.type = type;
    coach->current_task.data = target_id;
    coach->current_task.days_left = days;
    coach->current_task.busy = 1;
}

}  // namespace

void COACH::set_team_scouting_task(int32_t coach_id, int32_t team_id, bool quick)
{
    const int32_t type = quick ? COACH_TASK_QUICK_SCOUT_TEAM : COACH_TASK_SCOUT_TEAM;
    if (COACH* coach = coach_by_id(coach_id))
        give_task(coach, type, team_id, get_scouting_task_days(coach_id, type, team_id));
}

// The flag comes before the team id here, while set_team_scouting_task has it last. Since bool and
// int32_t convert to each other silently, swapped arguments would still compile.
void COACH::set_organization_scouting_task(int32_t coach_id, bool quick, int32_t team_id)
{
    const int32_t type = quick ? COACH_TASK_QUICK_SCOUT_ORGANIZATION : COACH_TASK_SCOUT_ORGANIZATION;
    if (COACH* coach = coach_by_id(coach_id))
        give_task(coach, type, team_id, get_scouting_task_days(coach_id, type, team_id));
}

void COACH::set_league_scouting_task(int32_t coach_id, bool quick, int32_t league_id)
{
    const int32_t type = quick ? COACH_TASK_QUICK_SCOUT_LEAGUE : COACH_TASK_SCOUT_LEAGUE;
    if (COACH* coach = coach_by_id(coach_id))
        give_task(coach, type, league_id, get_scouting_task_days(coach_id, type, league_id));
}

void COACH::set_draft_class_scouting_task(int32_t league_id, int32_t coach_id)
{
    COACH* coach = coach_by_id(coach_id);
    if (!coach)
        return;
    const TEAM* own = current_database->get_team(coach->team_id);
    const LEAGUE* league = current_database->get_league(league_id);
    // The days come from the same helper that get_scouting_task_days uses, so both give the same
    // figure, with 0 when his team or the league is not found.
    give_task(coach, COACH_TASK_SCOUT_DRAFT_CLASS, league_id,
              own && league ? draft_class_days(coach->scout_value, *league, *own) : 0);
}

void COACH::set_nation_scouting_task(int32_t coach_id, int32_t nation_id)
{
    // Two days flat, whatever the scout's value or the nation.
    if (COACH* coach = coach_by_id(coach_id))
        give_task(coach, COACH_TASK_SCOUT_NATION, nation_id, 2);
}

bool COACH::set_player_scouting_task(int32_t coach_id, int32_t player_id)
{
    COACH* coach = coach_by_id(coach_id);
    const PLAYER* player = current_database ? current_database->get_player(player_id) : nullptr;
    // This setter checks its target first: an unknown or deleted player leaves the current task as
    // it was, and the result tells the caller so.
    if (!coach || !player || player->deleted)
        return false;
    give_task(coach, COACH_TASK_SCOUT_PLAYER, player_id,
              get_scouting_task_days(coach_id, COACH_TASK_SCOUT_PLAYER, player_id));
    return true;
}

bool COACH::is_assigned_to_scout_player(int32_t player_id) const
{
    // Only the task in hand is looked at. A player queued through add_scout_task, or one covered
    // by a quick look, does not count.
    return current_task.type == COACH_TASK_SCOUT_PLAYER && current_task.data == player_id;
}
