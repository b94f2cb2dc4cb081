// A coach's abilities condensed into one value per kind of job, and the
// reputation his seasons earned him.

#include <algorithm>
#include <cstdint>

#include "model/database/database.h"
#include "model/staff/coach.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "platform/clamp16.h"
#include "platform/number_texts.h"

namespace {

// Clamping comes before the narrowing cast because the cast alone keeps only the low eight bits:
// 300 is stored as 255, where a bare cast would give 44, and a negative value becomes 0.
uint8_t to_byte(int32_t value)
{
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

// Success at a lower level counts for less.
double level_divisor(int32_t level)
{
    // Level 1 and any level not listed share the divisor 1.0, so the result can be divided by
    // without a test for zero.
    switch (level) {
    case 2: return 1.5;
    case 3: return 2.0;
    case 4: return 2.5;
    case 5: return 3.0;
    case 6: return 4.0;
    default: return 1.0;
    }
}

}  // namespace

int32_t COACH::get_job_value(int32_t job) const
{
    // A general manager is rated by his raw experience. The other jobs read stored fields, so a
    // changed ability shows here only once compute_role_values has run again. A job without a case
    // of its own gets the scout value.
    switch (job) {
    case STAFF_JOB_GENERAL_MANAGER:
        return experience;
    case STAFF_JOB_MANAGER:
    case STAFF_JOB_BENCH_COACH:
        return manager_value;
    case STAFF_JOB_PITCHING_COACH:
        return pitching_coach_value;
    case STAFF_JOB_HITTING_COACH:
        return hitting_coach_value;
    case STAFF_JOB_TRAINER:
        return doctor_value;
    default:
        return scout_value;
    }
}

void COACH::compute_role_values()
{
    // Four abilities are divided by 6, so they weigh two thirds of a true mean, and reputation
    // adds up to 100. Four abilities of 120 give 80, and a reputation of 5 lifts that to 130. The
    // sum is then held to 250.
    const int32_t manager = round_to_int((teach_hitting + teach_pitching + teach_fielding + handle_players) / 6.0)
        + 10 * compute_reputation();
    manager_value = to_byte(std::min(250, manager));
    // Teaching weighs three quarters and handling players one quarter: 140 and 100 give (100 +
    // 420) * 0.25 = 130. The hitting coach's value has the same weights.
    pitching_coach_value = to_byte(round_to_int((handle_players + 3 * teach_pitching) * 0.25));
    hitting_coach_value = to_byte(round_to_int((handle_players + 3 * teach_hitting) * 0.25));
    // The weights 3, 3, 2 and 1 add up to the divisor 9, so four equal abilities come out
    // unchanged.
    scout_value = to_byte(round_to_int(((scout_amateur + scout_major) * 3 + scout_minor * 2 + scout_international) / 9.0));
    doctor_value = to_byte(round_to_int((heal_legs + heal_arms + heal_back + heal_other + heal_rest) / 5.0));
}

// The result runs from 0 to 10: 0 without a history, the number of entries for one or two, and a
// grade from 3 up beyond that.
int32_t COACH::compute_reputation() const
{
    const int32_t n = team_histories.count;
    if (n == 0)
        return 0;
    double sum = 0.0;
    for (int32_t i = n - 1; i >= 0; --i) {
        const TEAM_HISTORY* entry = get_team_history(i);
        if (entry == nullptr)
            continue;
        // A .450 season is neutral and each .010 above or below it is worth one point, so .550
        // adds 10.
        sum += (entry->pct - 0.45) * 100.0;
        // Only the best finish counts: a title brings 20 and not 30, although it also means the
        // playoffs were made.
        if (entry->won_playoffs)
            sum += 20.0;
        else if (entry->made_playoffs)
            sum += 10.0;
        else if (entry->position_in_division < 3)
            sum += 5.0;
        // The deduction is separate from the finish, so a coach fired after a title still nets 10
        // from the two.
        if (entry->fired)
            sum -= 10.0;
        if (const TEAM* team = current_database ? current_database->get_team(entry->team_id) : nullptr)
            sum /= level_divisor(team->level);
    }
    if (n < 3)
        return n;
    const double a = sum / n;
    // The upper bounds are exclusive: an average of 3 already gets grade 6, and 25 or more gets
    // 10.
    const int32_t grade = a < -7 ? 3 : a < -2 ? 4 : a < 3 ? 5 : a < 7 ? 6 : a < 15 ? 7 : a < 20 ? 8 : a < 25 ? 9 : 10;
    // With three to six entries the grade is averaged with 6, so a short career cannot reach the
    // extremes: a 10 becomes 8 and a 4 becomes 5.
    return n >= 7 ? grade : round_to_int((grade + 6) * 0.5);
}

// ---- Career

namespace {

bool is_manager_season(const TEAM_HISTORY& entry)
{
    // An entry without a role counts as a manager's season too.
    return entry.person_role == STAFF_JOB_NONE || entry.person_role == STAFF_JOB_MANAGER;
}

bool in_league(const TEAM_HISTORY& entry, int32_t league_id)
{
    // League 0 matches any league. The year and season counts further down compare the id directly
    // and have no such wildcard.
    return league_id == 0 || entry.league_id == league_id;
}

}  // namespace

bool COACH::has_managed_in_league(int32_t league_id) const
{
    for (int32_t i = team_histories.count - 1; i >= 0; --i) {
        const TEAM_HISTORY* entry = get_team_history(i);
        if (entry && in_league(*entry, league_id) && is_manager_season(*entry))
            return true;
    }
    return false;
}

void COACH::sum_career_record(WIN_LOSS_RECORD* result, int32_t league_id, bool manager_only) const
{
    if (!result)
        return;
    *result = WIN_LOSS_RECORD{};
    int32_t games = 0;
    int32_t wins = 0;
    int32_t losses = 0;
    for (int32_t i = 0; i < team_histories.count; ++i) {
        const TEAM_HISTORY* entry = get_team_history(i);
        if (!entry || !in_league(*entry, league_id) || (manager_only && !is_manager_season(*entry)))
            continue;
        // The totals are kept in 32 bits and narrowed only at the end, so the percentage comes
        // from the full sums even where a stored total is clamped.
        games += entry->g;
        wins += entry->w;
        losses += entry->l;
    }
    result->games = clamp16(games);
    result->wins = clamp16(wins);
    result->losses = clamp16(losses);
    result->pct = games > 0 ? double(wins) / games : 0.0;
}

int32_t COACH::get_first_manager_year(int32_t league_id) const
{
    // The first match from the front is taken as the earliest year, and get_last_manager_year
    // searches from the back, so both rely on the histories running from oldest to newest. Both
    // return 0 when nothing matches.
    for (int32_t i = 0; i < team_histories.count; ++i) {
        const TEAM_HISTORY* entry = get_team_history(i);
        if (entry && entry->league_id == league_id && is_manager_season(*entry))
            return entry->year;
    }
    return 0;
}

int32_t COACH::get_last_manager_year(int32_t league_id) const
{
    for (int32_t i = team_histories.count - 1; i >= 0; --i) {
        const TEAM_HISTORY* entry = get_team_history(i);
        if (entry && entry->league_id == league_id && is_manager_season(*entry))
            return entry->year;
    }
    return 0;
}

int32_t COACH::count_seasons_in_league(int32_t league_id) const
{
    // Entries are counted whatever the role, and two entries for the same year count as two.
    int32_t count = 0;
    for (int32_t i = 0; i < team_histories.count; ++i)
        if (const TEAM_HISTORY* entry = get_team_history(i); entry && entry->league_id == league_id)
            ++count;
    return count;
}

int32_t COACH::count_seasons_with_team(int32_t team_id_to_count) const
{
    int32_t count = 0;
    for (int32_t i = 0; i < team_histories.count; ++i)
        if (const TEAM_HISTORY* entry = get_team_history(i); entry && entry->team_id == team_id_to_count)
            ++count;
    return count;
}
