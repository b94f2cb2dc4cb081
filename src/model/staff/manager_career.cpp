// A human manager's career: his record and years by league, his reputation
// grade, and the job offers teams made him.

#include <algorithm>
#include <cstdint>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

const TEAM_HISTORY* entry_at(const PTRARRAY& list, int32_t index)
{
    return static_cast<const TEAM_HISTORY*>(list.get(index));
}

// Now by the world's clock; unset without a world.
CALENDAR_DATE world_now()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->current_date : CALENDAR_DATE();
}

}  // namespace

// Not const, unlike the lookups below: the walk stores a missing league in the entry itself. Those
// lookups compare league_id as it stands, so they find such an entry under its team's league once
// this has run. A league_id of 0 asks for all leagues.
void HUMAN_MANAGER::sum_career_record(WIN_LOSS_RECORD* result, int32_t league_id)
{
    if (!result)
        return;
    *result = WIN_LOSS_RECORD{};
    int32_t games = 0;
    int32_t wins = 0;
    int32_t losses = 0;
    for (int32_t i = job_history.count - 1; i >= 0; --i) {
        auto* entry = static_cast<TEAM_HISTORY*>(job_history.get(i));
        if (!entry)
            continue;
        // An entry saved without its league counts under its team's league.
        if (entry->league_id == 0 && entry->team_id != 0 && current_database)
            if (const TEAM* team = current_database->get_team(entry->team_id))
                entry->league_id = team->league_id;
        // Comes after the repair, so an entry mended just now already counts for its league. One
        // whose team isn't found keeps league 0 and enters the overall total alone.
        if (league_id != 0 && entry->league_id != league_id)
            continue;
        games += entry->g;
        wins += entry->w;
        losses += entry->l;
    }
    // The totals are cut to the 16-bit fields instead of wrapping, while pct uses the uncut ones:
    // 20000 wins in 40000 games store 32767 games and a pct of 0.5.
    result->games = static_cast<int16_t>(std::clamp<int32_t>(games, INT16_MIN, INT16_MAX));
    result->wins = static_cast<int16_t>(std::clamp<int32_t>(wins, INT16_MIN, INT16_MAX));
    result->losses = static_cast<int16_t>(std::clamp<int32_t>(losses, INT16_MIN, INT16_MAX));
    result->pct = games > 0 ? static_cast<double>(wins) / games : 0.0;
}

bool HUMAN_MANAGER::has_history_in_league(int32_t league) const
{
    for (int32_t i = 0; i < job_history.count; ++i) {
        const TEAM_HISTORY* entry = entry_at(job_history, i);
        if (entry && entry->league_id == league)
            return true;
    }
    return false;
}

// Gives the year of the matching entry nearest the front, not the smallest year, so it relies on a
// history kept oldest first. 0 means no entry there.
int32_t HUMAN_MANAGER::first_year_in_league(int32_t league) const
{
    for (int32_t i = 0; i < job_history.count; ++i) {
        const TEAM_HISTORY* entry = entry_at(job_history, i);
        if (entry && entry->league_id == league)
            return entry->year;
    }
    return 0;
}

int32_t HUMAN_MANAGER::last_year_in_league(int32_t league) const
{
    for (int32_t i = job_history.count - 1; i >= 0; --i) {
        const TEAM_HISTORY* entry = entry_at(job_history, i);
        if (entry && entry->league_id == league)
            return entry->year;
    }
    return 0;
}

// Compares a matching entry with the match before it, so entries of one year must be neighbours
// among the league's own; jobs elsewhere between them do no harm. The seen flag lets the first
// match count even if its year is 0.
int32_t HUMAN_MANAGER::seasons_in_league(int32_t league) const
{
    int32_t seasons = 0;
    bool seen = false;
    int32_t last_year = 0;
    for (int32_t i = job_history.count - 1; i >= 0; --i) {
        const TEAM_HISTORY* entry = entry_at(job_history, i);
        if (!entry || entry->league_id != league)
            continue;
        // Two clubs of one season are one season.
        if (!seen || entry->year != last_year)
            ++seasons;
        seen = true;
        last_year = entry->year;
    }
    return seasons;
}

// Results 0 to 2 are the plain count of seasons with more than ten games, for a manager not yet
// proven. Grading, from 3 to 10, starts at three such seasons or at one with a level 1 or 7 team.
int32_t HUMAN_MANAGER::compute_reputation() const
{
    const int32_t n = job_history.count;
    if (n == 0)
        return 0;
    double sum = 0.0;
    int32_t qualifying = 0;
    bool top_level = false;
    // The direction matters, because a factor below also reaches the newer seasons already added:
    // 20 from a level 1 season, then 10 from an older level 3 one, give (20 + 10) * 0.5 = 15.
    for (int32_t i = n - 1; i >= 0; --i) {
        const TEAM_HISTORY* entry = entry_at(job_history, i);
        if (entry == nullptr)
            continue;
        sum += (entry->pct - 0.45) * 100.0;
        if (entry->won_playoffs)
            sum += 20.0;
        else if (entry->made_playoffs)
            sum += 10.0;
        else if (entry->position_in_division < 3)
            sum += 5.0;
        if (entry->fired)
            sum -= 10.0;
        // The team's level today scales everything summed so far; seasons
        // in the majors or abroad prove him at once.
        if (const TEAM* team = current_database ? current_database->get_team(entry->team_id) : nullptr) {
            switch (team->level) {
            case 1:
            case 7:
                top_level = top_level || entry->g > 10;
                break;
            case 2: sum /= 1.5; break;
            case 3: sum *= 0.5; break;
            case 4: sum /= 2.5; break;
            case 5: sum /= 3.0; break;
            case 6: sum *= 0.25; break;
            default: break;
            }
        }
        if (entry->g > 10)
            ++qualifying;
    }
    if (qualifying < 3 && !top_level)
        return qualifying;
    const double a = sum / n;
    // One season at .600 with the playoffs won on a level 1 team: 15 + 20 = 35, grade 10, then (10
    // + 5 + 1) / 2 = 8. Below five seasons the result stays between 4 and 8.
    const int32_t grade = a < -7 ? 3 : a < -2 ? 4 : a < 3 ? 5 : a < 7 ? 6 : a < 15 ? 7 : a < 20 ? 8 : a < 25 ? 9 : 10;
    // Fewer than five full seasons pull the grade towards the middle, half
    // grades up.
    return qualifying < 5 ? (grade + 5 + 1) / 2 : grade;
}

// ---- Job offers

const MANAGER_JOB_OFFER* HUMAN_MANAGER::find_job_offer(int32_t team) const
{
    for (int32_t i = 0; i < job_offers.count; ++i) {
        const auto* offer = static_cast<const MANAGER_JOB_OFFER*>(job_offers.get(i));
        if (offer && offer->team_id == team)
            return offer;
    }
    return nullptr;
}

// Refreshes the entry a team already has, so repeated offers don't lengthen the list. A new object
// is freed here if the list fails to take it.
void HUMAN_MANAGER::record_job_offer(int32_t team)
{
    const CALENDAR_DATE now = world_now();
    if (auto* offer = const_cast<MANAGER_JOB_OFFER*>(find_job_offer(team))) {
        offer->date = now;
        return;
    }
    auto* offer = new MANAGER_JOB_OFFER;
    offer->team_id = team;
    offer->date = now;
    if (!job_offers.add(offer))
        delete offer;
}

// An older file may list a team more than once: any of its entries counts.
bool HUMAN_MANAGER::had_recent_job_offer(int32_t team) const
{
    CALENDAR_DATE limit = world_now();
    // The bound is exclusive: an offer made exactly RECENT_JOB_OFFER_DAYS ago, to the second, is
    // no longer recent.
    limit.subtract_days(RECENT_JOB_OFFER_DAYS);
    for (int32_t i = 0; i < job_offers.count; ++i) {
        const auto* offer = static_cast<const MANAGER_JOB_OFFER*>(job_offers.get(i));
        if (!offer || offer->team_id != team)
            continue;
        // Without dates to compare, the team is taken to have asked lately
        // rather than ask again every day.
        if (!offer->date.is_set() || !limit.is_set() || offer->date.is_later_than(limit))
            return true;
    }
    return false;
}

// Strictly before now: an offer recorded at this moment counts once the clock has moved on, though
// had_recent_job_offer reports it at once.
bool HUMAN_MANAGER::had_job_offer(int32_t team) const
{
    const CALENDAR_DATE now = world_now();
    for (int32_t i = 0; i < job_offers.count; ++i) {
        const auto* offer = static_cast<const MANAGER_JOB_OFFER*>(job_offers.get(i));
        if (offer && offer->team_id == team && offer->date.is_earlier_than(now))
            return true;
    }
    return false;
}
