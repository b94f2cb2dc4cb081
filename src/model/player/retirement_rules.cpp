// The rules of a player's retirement.

#include "model/player/retirement_rules.h"

#include <cmath>

#include "platform/game_random.h"

namespace {

// A rating of 25 falls between the two limits: it is not low enough to count as rated out, nor
// high enough to keep a player without an organisation.
constexpr int32_t LOW_RATING = 25;
constexpr int32_t KEEPING_RATING = 26;

bool below_reference(const RETIREMENT_FACTS& f)
{
    // With a reference of 100 the limit is 70, so 69 is below and 70 is not.
    return f.overall_value < static_cast<int32_t>(std::lround(0.7 * f.reference_value));
}

// A player closing in on a round career number plays on.
bool chasing_milestone(const RETIREMENT_FACTS& f)
{
    if (f.pitcher)
        return f.career_wins >= 285 && f.career_wins <= 299;
    return (f.career_hits >= 2850 && f.career_hits <= 2999) || (f.career_home_runs >= 470 && f.career_home_runs <= 499);
}

bool late_career_draw(const RETIREMENT_FACTS& f)
{
    // The seed test gives the same player the same answer every year. The coin is tossed only when
    // that test fails, so it is drawn afresh on each call.
    return f.age >= 45 && (f.seed1 % 17 <= 5 || rand_coin_flip());
}

// Without an organisation: a stale career or age ends it, unless he is
// still good enough for the main league.
bool decide_without_organization(const RETIREMENT_FACTS& f, bool retire)
{
    bool decided = false;
    if (f.last_line_year > 0 && f.last_line_year + 1 < f.current_year && !f.injured)
        decided = true;
    // The coins are tossed even when the decision is already made. At 30 both apply, which gives
    // three chances in four; from 31 no luck is needed.
    if (f.age >= 27 && rand_coin_flip())
        decided = true;
    if (f.age >= 29 && rand_coin_flip())
        decided = true;
    if (f.age >= 31)
        decided = true;
    // Clears only what was decided here. A retirement passed in by the caller still stands.
    if (decided && f.has_main_league && f.main_rating >= KEEPING_RATING)
        decided = false;
    return retire || decided;
}

bool level_rule_applies(const RETIREMENT_FACTS& f)
{
    switch (f.level) {
    case 6: return f.age >= 26;
    case 5: return f.age >= 27;
    case 4: return f.age >= 29;
    case 3: return f.age >= 31;
    default: return false;
    }
}

}  // namespace

bool decide_player_retirement(const RETIREMENT_FACTS& f)
{
    if (f.hidden)
        return f.age > 18 && percent_chance(50);
    const bool history_before_2012 = f.history_mode && f.history_year < 2012;
    if (history_before_2012 && f.in_league && !f.line_after_history_year)
        return true;
    if (f.career_ended)
        return true;
    // Has to come before the announcement test: a later line keeps a player under 50 even if he
    // has announced, but not one whose career has ended.
    if (history_before_2012 && f.age < 50 && f.line_after_history_year)
        return false;
    if (f.announced)
        return true;
    if (f.history_mode && f.age < 50)
        return false;

    bool retire = false;
    if (f.free_agent) {
        const bool rated_out = !f.has_main_league || f.main_rating < LOW_RATING;
        // A whole season must be missing: in 2030 a last line of 2028 counts as idle, one of 2029
        // does not.
        if (f.last_line_year > 0 && f.last_line_year + 1 < f.current_year && !f.injured && !f.league_historical
            && rated_out)
            retire = true;
        if (f.last_line_year == 0 && f.experience >= 10 && f.age >= 30 && rated_out && !f.injured
            && !f.league_historical)
            retire = true;
    }

    if (!f.has_organization)
        return decide_without_organization(f, retire);

    if (f.free_agent && f.last_line_year > 0 && f.has_own_league && f.last_line_year < f.own_league_year && !f.injured
        && !f.own_league_historical)
        retire = true;
    if (level_rule_applies(f) && f.season_performance <= 0 && f.seed1 > 0 && f.seed1 % 2 == 1)
        retire = true;
    if (f.level >= 2 && f.level <= 6 && f.age >= 33 && f.mlb_service_years >= 10 && f.current_salary == 0
        && below_reference(f))
        retire = true;
    // Leaving here puts the rules above out of reach of the milestone reprieve, which covers only
    // the season rules further down.
    if (retire)
        return true;

    if (f.free_agent && f.age >= 35) {
        if (below_reference(f))
            return true;
        return late_career_draw(f);
    }
    if (f.age >= 35 && below_reference(f)) {
        if (f.meets_hall_of_fame)
            retire = true;
        else if (f.pitcher)
            retire = f.season_games <= 5 || f.season_era - 2.0 > f.league_era;
        else
            retire = f.season_games <= 5 || f.season_average + 0.055 < f.league_average;
    } else if (f.age >= 42) {
        // Few games protect him here, whereas in the branch above they end his career.
        if (f.pitcher)
            retire = f.season_games >= 2 && f.season_era - 1.5 > f.league_era;
        else
            retire = f.season_games >= 10 && f.season_average + 0.055 < f.league_average;
    }
    if (f.season_performance < 0) {
        if (f.age >= 38 && rand_1_to_n(6) == 1)
            retire = true;
        if (f.age >= 42 && rand_1_to_n(3) == 1)
            retire = true;
    }
    if (retire && chasing_milestone(f))
        retire = false;
    // The late draw comes after the reprieve, so from 45 even a player near a milestone can go.
    return retire || late_career_draw(f);
}
