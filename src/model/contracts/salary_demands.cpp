// What a player asks for: the salary and seasons his value, performance,
// awards and age are worth in every market he could join, then shaped by his
// contract status and the league's reserve-clause settings.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/codes.h"
#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/league_lookup.h"
#include "model/player/player.h"
#include "model/player/fielding_stats.h"
#include "model/player/free_agency_day.h"
#include "model/player/player_sub_records.h"
#include "model/player/player_values.h"
#include "model/player/stat_records.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// Bounds the fixed array of markets in compute_contract_demand. His own league takes the first
// place, so at most 63 others are weighed and later ones in the world's list are passed over.
constexpr int32_t MAX_DEMAND_LEAGUES = 64;

// Amounts are worked in 64 bits and held at the ends of the int32_t range here, so a huge salary
// sticks at the limit instead of wrapping to a negative one.
int32_t clamp_money(int64_t amount)
{
    return static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX));
}

int32_t minimum_of(const LEAGUE* league)
{
    return clamp_money(league->rules_minimum_salary);
}

// Any n may be asked: below 0 reads the lowest level, past the table the highest.
int32_t level_of(const LEAGUE* league, int32_t n)
{
    return clamp_money(league->rules_player_salary[std::clamp(n, 0, LEAGUE_PLAYER_SALARIES - 1)]);
}

int32_t average_at(const LEAGUE* league, int32_t code)
{
    return reference_of(league->position_value_avg, code);
}

// The player's position, put back on every way out: looking for his best
// position puts a missing one (0) at 3, and a demand leaves it as it was.
// Put back as it stood, it is no change the market sheets count.
class POSITION_GUARD {
public:
    explicit POSITION_GUARD(PLAYER* player) : player_(player), position_(player->position) {}
    ~POSITION_GUARD() { player_->position = position_; }
    POSITION_GUARD(const POSITION_GUARD&) = delete;
    POSITION_GUARD& operator=(const POSITION_GUARD&) = delete;

private:
    PLAYER* player_;
    uint8_t position_;
};

struct SEASON_TOTALS {
    int32_t pitching_g = 0, pitching_gs = 0, saves = 0;
    int32_t batting_g = 0;
};

// His pitching and batting games of the year, or of the year before where
// the year has none.
SEASON_TOTALS season_totals(const PLAYER& player, int32_t year)
{
    // Index 0 is the asked year and 1 the year before, so k, the distance in years, picks the slot
    // directly. The test on k must stay ahead of the indexing, since a later year gives a negative
    // k.
    SEASON_TOTALS totals[2];
    for (int32_t i = 0; i < player.pitching_lines.count; ++i) {
        const auto* l = static_cast<const BASIC_PITCHING_STATS*>(player.pitching_lines.get(i));
        const int32_t k = year - l->year;
        if ((k == 0 || k == 1) && l->split_id <= 1 && l->game_id == 0) {
            totals[k].pitching_g += l->g;
            totals[k].pitching_gs += l->gs;
            totals[k].saves += l->s;
        }
    }
    for (int32_t i = 0; i < player.batting_lines.count; ++i) {
        const auto* l = static_cast<const BASIC_BATTING_STATS*>(player.batting_lines.get(i));
        const int32_t k = year - l->year;
        if ((k == 0 || k == 1) && l->split_id <= 1 && l->game_id == 0)
            totals[k].batting_g += l->g;
    }
    SEASON_TOTALS out = totals[0];
    // Pitching and batting fall back separately, so the result may pair this year's batting with
    // last year's pitching. The three pitching figures move together, which keeps the shares of
    // starts and saves within one season.
    if (out.pitching_g == 0) {
        out.pitching_g = totals[1].pitching_g;
        out.pitching_gs = totals[1].pitching_gs;
        out.saves = totals[1].saves;
    }
    if (out.batting_g == 0)
        out.batting_g = totals[1].batting_g;
    return out;
}

// The fielding position 2..9 he played most in the year (ties: the lower
// one); 0 when he has no games there.
int32_t most_played_position(const PLAYER& player, int32_t year)
{
    // Indexed by position itself; the 2..9 test below keeps odd positions out of bounds from being
    // counted, and slots 0 and 1 stay empty.
    int32_t games[10] = {};
    for (int32_t i = 0; i < player.fielding_lines.count; ++i) {
        const auto* l = static_cast<const BASIC_FIELDING_STATS*>(player.fielding_lines.get(i));
        if (l->year == year && l->split_id <= 1 && l->position >= 2 && l->position <= 9)
            games[l->position] += l->g;
    }
    int32_t best = 0;
    for (int32_t p = 2; p <= 9; ++p)
        if (games[p] > 0 && (best == 0 || games[p] > games[best]))
            best = p;
    return best;
}

// The position code he is valued at: 2..10 for hitters, 11 starter, 12
// reliever, 13 closer.
int32_t valuation_code(PLAYER& player, const LEAGUE* league, const SEASON_TOTALS& totals)
{
    // Two pitches are the least for a pitcher. A listed pitcher with one is valued as a hitter,
    // while a fielder with two counts as a pitcher only with more than 150 experience at position
    // 1 and more games pitched than batted.
    const int32_t pitches = player.count_pitches(false);
    bool pitcher = player.position == 1 && pitches >= 2;
    if (player.position != 1 && pitches >= 2 && player.fielding_experience[1] > 150 &&
        totals.pitching_g > totals.batting_g)
        pitcher = true;
    if (pitcher) {
        const int32_t g = totals.pitching_g;
        // No games in either season leave no shares to judge by, and the division by g below needs
        // a nonzero count, so his rating as a starter and then his listed role decide.
        if (g == 0) {
            if (player.rate_as_starting_pitcher(league->league_id, false) >= 3)
                return ROLE_STARTER;
            return player.role == ROLE_CLOSER ? ROLE_CLOSER : ROLE_RELIEVER;
        }
        // Starts come first, then saves: 28 starts in 30 games make a starter, 30 saves in 60
        // games (0.5) a closer, 5 saves in 55 (0.09) a reliever. Exactly half the games started is
        // not enough for a starter.
        if (totals.pitching_gs > g / 2.0)
            return ROLE_STARTER;
        return static_cast<double>(totals.saves) / g > 0.3 ? ROLE_CLOSER : ROLE_RELIEVER;
    }
    // Games in the field outrank the listed position, this season's before last season's. A
    // shortstop with 100 games at 2 and 20 at 6 is valued at 2.
    int32_t code = most_played_position(player, league->season_year);
    if (code == 0)
        code = most_played_position(player, league->season_year - 1);
    if (code == 0) {
        // A listed pitcher who got here is not asked for his best position but goes straight to 3.
        // Answers outside 2..9 become 3 as well, so a hitter's code is within 2..9.
        code = player.position == 1 ? 3 : player.find_best_position(false);
        if (code <= 1 || code >= 10)
            code = 3;
    }
    return code;
}

}  // namespace

// Works in two halves: the first picks a length from age, grade n, service and the player's stored
// seeds, the second (from label10 on) shortens it by role and age. Nothing is drawn at random
// here, so the same player in the same state gets the same answer. The result is at least 1.
int32_t demanded_contract_years(const PLAYER& player, const LEAGUE* l0, int32_t code, int32_t n)
{
    const int32_t age = player.age;
    const int32_t service = player.mlb_service_years;
    const int32_t r1 = player.seed1;
    const int32_t r2 = player.seed2;
    int32_t y = 0;

    // The remainders keep the dividend's sign, as the seeds may be negative.
    if (age <= 34 && n >= 5 && code <= ROLE_STARTER && (player.free_agent || service >= 6) &&
        r1 % 300 < player.personality_loyalty) {
        y = 4 + r2 % 4;
        goto label9;
    }
    // A talented player short of free agency asks for the seasons that lead up to it: with a
    // minimum of 6 years, service 3 gives 3 and service 4 gives 2. At 5 or more years he falls
    // through to the rules below.
    if (!player.free_agent && n >= 4 && player.values.talent_value > average_at(l0, code)) {
        if (service <= 2) {
            y = 1;
            goto label10;
        }
        if (service < 5) {
            y = l0->rules_fa_minimum_years - service;
            goto label9;
        }
    }
    if (age > 35 || age > 31) {
        // With a seed that is not negative this gives 2 or 3 seasons past 35, and 3 or 4 from 32
        // to 35. Grades under 3 fall through to the later rules.
        if (n >= 4) {
            y = (age > 35 ? 2 : 3) + r1 % 2;
            goto label9;
        }
        if (n == 3) {
            y = 2;
            goto label10;
        }
    }
    if (code <= ROLE_STARTER && n >= 3) {
        // Hitters and starters from grade 3 up: for seeds of zero or more, 4 to 6 seasons at grade
        // 6, 3 or 4 at 5, 2 to 4 at 4, and 2 or 3 at 3. A seed of -10 at grade 4 gives 2 + (-1) =
        // 1.
        if (n >= 6)
            y = 4 + r1 % 3;
        else if (n == 5)
            y = 3 + r1 % 2;
        else if (n == 4)
            y = 2 + r1 % 3;
        else
            y = 2 + r1 % 2;
        goto label9;
    }
    if (age > 31 && n >= 3) {
        y = 3;
        goto label10;
    }
    if (n <= 1) {
        y = 1;
        goto label10;
    }
    y = 1 + r1 % 3;

label9:
    // Catches lengths that came out at zero or less, from a negative seed or from service beyond
    // the free-agency minimum. The jumps to label10 pass this by because they set fixed positive
    // lengths.
    if (y <= 0)
        y = 2;

label10:
    // Each role has its own cuts. Relievers past 30 get one season up to grade 4, and both bullpen
    // roles stay within 3. For the others a contract of more than 3 seasons reaching age 38 falls
    // to 2: at 34, four seasons become two, at 33 they stand.
    if (code == ROLE_CLOSER) {
        if (age > 32 && n <= 3 && y > 2) {
            y = 2;
            goto label13;
        }
        y = std::min(y, 3);
    } else if (code == ROLE_RELIEVER) {
        if (age > 30 && n <= 4) {
            y = 1;
            goto label13;
        }
        if (age > 32 && y > 2) {
            y = 2;
            goto label13;
        }
        y = std::min(y, 3);
    } else if (y > 3 && age + y >= 38) {
        y = 2;
        goto label13;
    }
    if (y > 2 && age + y >= 40)
        y = 2;
    if (y <= 1)
        goto label14;

label13:
    // The last cuts by age: a contract reaching 42, or several seasons from age 35 on at grade 3
    // or lower, becomes a single one.
    if (age + y >= 42 || (y > 1 && age >= 35 && n <= 3))
        y = 1;

label14:
    if (age > 25 && n < 3)
        y = 1;
    // Comes after the cuts to one season so that it lifts those too: a man of 36 at grade 3 is cut
    // to 1 above, and in the playoffs or offseason, until contracts are renewed, goes back to 2.
    if (y == 1 && !l0->contracts_renewed &&
        (l0->league_state == LEAGUE_STATE_PLAYOFFS || l0->league_state == LEAGUE_STATE_OFFSEASON))
        y = 2;
    if (age <= 25)
        y = std::min(y, 3);
    // Stands last so that the league's age limit also overrides the lift to 2 above: at 37 with a
    // maximum of 38, two seasons become one. A maximum of 0 means no limit.
    if (l0->roster_age_maximum != 0 && age + y > l0->roster_age_maximum)
        y = 1;
    return y;
}

// Prices a grade n with w twentieths of the way to the next level. With levels 1,000,000 apart
// from 1,000,000 up, n = 3 and w = 10 give 4,500,000; a reliever takes 0.9 of that, 4,050,000,
// then 0.35, which is 1,417,500.
int32_t demanded_salary_of_grade(const LEAGUE* league, int32_t code, int32_t n, int32_t w)
{
    const int32_t level = level_of(league, n);
    // The top grade has no level above it, so its steps climb towards 110 % of level 7.
    const int32_t next = n >= 7 ? round_to_int(1.1 * level_of(league, 7)) : level_of(league, n + 1);
    double s = level + static_cast<double>(std::min(w, 20)) * round_to_int((next - level) / 20.0);
    // Only the part above ten million is reduced, so the curve has no jump: 20,000,000 becomes
    // 19,000,000.
    if (s > 10000000.0)
        s = 10000000.0 + 0.9 * (s - 10000000.0);
    if (code >= ROLE_STARTER) {
        s = round_to_int(s * 0.9);
        // These shares apply on top of the 0.9 for all pitchers. In the top grade a closer's share
        // grows with w: 0.6 at w = 5, and 0.8 from w = 15 on, where it is capped.
        if (code == ROLE_RELIEVER)
            s = round_to_int(s * 0.35);
        else if (code == ROLE_CLOSER)
            s = round_to_int(s * (n < 7 ? 0.45 : std::min(0.5 + 0.02 * w, 0.8)));
    }
    // A step of 0 would divide by zero below, so it counts as 1.
    const int64_t step = league->budget_step > 0 ? league->budget_step : 1;
    int64_t money = round_to_int(s * league->fa_market_factor);
    money = money / step * step;
    // The minimum is applied after the cut to whole steps, so that cut cannot push a salary under
    // it. The result need not be a multiple of the step then.
    return clamp_money(std::max<int64_t>(money, minimum_of(league)));
}

// Builds one value from ability, recent seasons and awards, grades it in each market and keeps the
// highest salary; the years follow his own top league's rules. Without a league or database the
// outputs stay untouched, so callers should set them beforehand. Either pointer may be null.
void PLAYER::compute_contract_demand(int32_t for_league_id, bool this_league_only, int32_t* salary_out,
                                     int32_t* years_out)
{
    LEAGUE* l0 = top_league(league_by_id(for_league_id));
    if (!l0 || !current_database)
        return;
    // Must stand before valuation_code, whose search for a best position may write to the player.
    POSITION_GUARD guard(this);
    const SEASON_TOTALS totals = season_totals(*this, l0->season_year);
    const int32_t code = valuation_code(*this, l0, totals);
    // The season performance reads the player at the position he is valued
    // at, handed to it: what is written on him stays his own.
    const int32_t valued_position = code >= ROLE_STARTER ? 1 : code;
    const int32_t valued_role = code >= ROLE_STARTER ? code : role;

    // Value g.
    const int32_t c = values.overall_value;
    const int32_t t = values.talent_value;
    int32_t g = c;
    // Talent above his present value counts only while he is young. With c = 900 and t = 1000, g
    // is 966 at 21, 950 at 23, 916 at 26 and 900 from 27 on.
    if (c < t) {
        if (age < 22)
            g = (c + 2 * t) / 3;
        else if (age < 25)
            g = (c + t) / 2;
        else if (age < 27)
            g = (5 * c + t) / 6;
    }
    if (code == ROLE_STARTER) {
        const int32_t k = rate_as_starting_pitcher(l0->league_id, false);
        // A starter rated under 4 without a real starter's workload loses 15 % for each point
        // short: g = 900 with k = 2 drops by 270 to 630.
        if (k < 4 && (totals.pitching_gs < totals.pitching_g / 2.0 || totals.pitching_gs < 10))
            g -= round_to_int(g * (4 - k) * 0.15);
    }

    // Performance o of the last three seasons at the league's level.
    const int32_t year = l0->season_year;
    // His priced role reads nothing of the season asked: worked out once
    // for all three.
    int32_t priced_role = 0;
    const auto performance = [&](int32_t season) {
        return season_performance_at(*this, season, l0->league_level, &priced_role, valued_position, valued_role);
    };
    const double p0 = performance(year);
    // The weights sum to 1.75 but the divisor is 3, so even seasons shrink: 50 in each gives about
    // 29.2. Dividing by 50 makes that 0.58, held at 0.5. Negative results are divided by 100, so a
    // bad run weighs half as much per point, down to -0.7.
    const double h = (p0 + 0.5 * performance(year - 1) + 0.25 * performance(year - 2)) / 3.0;
    const double o = std::clamp(h >= 0 ? h / 50.0 : h / 100.0, -0.7, 0.5);

    // Awards from the season before on.
    double a = 1.0;
    // Awards add up, and only those of his own top league count: one of 0.1 and one of 0.05 lift g
    // = 900 by 15 % to 1035.
    for (int32_t i = 0; i < awards.count; ++i) {
        const auto* award = static_cast<const PLAYER_AWARD*>(awards.get(i));
        if (!award || award->league_id != l0->league_id || award->year < year - 1)
            continue;
        if (award->award_id == 4 || award->award_id == 5 || award->award_id == 6)
            a += 0.1;
        else if (award->award_id == 7 || award->award_id == 9)
            a += 0.05;
    }
    const int32_t b = round_to_int(a * g);

    // Every market he could join: his league first.
    const LEAGUE* markets[MAX_DEMAND_LEAGUES];
    int32_t count = 0;
    markets[count++] = l0;
    if (!this_league_only && !creating_initial_contracts && current_database->world) {
        const PTRARRAY& leagues = current_database->world->leagues;
        for (int32_t i = 0; i < leagues.count && count < MAX_DEMAND_LEAGUES; ++i) {
            const auto* other = static_cast<const LEAGUE*>(leagues.get(i));
            // Another league joins only if it is a top league with financials, open to free agents
            // from outside, and he is eligible there. His overall value must also exceed 80 % of
            // its average for his position: above 800 where the average is 1000.
            if (!other || other == l0 || other->deleted || other->parent_league_id > 0 || !other->rules_financials ||
                !other->rules_free_agents_from_other_leagues || !other->is_free_agent_eligible(this) ||
                round_to_int(average_at(other, code) * 0.8) >= values.overall_value)
                continue;
            markets[count++] = other;
        }
    }

    int32_t best = INT32_MIN;
    int32_t n = 0;
    for (int32_t i = 0; i < count; ++i) {
        const LEAGUE* market = markets[i];
        const int32_t average = average_at(market, code);
        // Performance moves the value by a share of this market's average, so the same player can
        // be graded differently from league to league.
        int32_t v = b + round_to_int(average * o);
        // Draft-eligible players, and those without service who are not free agents, keep only 40
        // % of what lies above the average: 1000 against an average of 800 becomes 880.
        if (((mlb_service_years == 0 && !free_agent) || draft_eligible) && v > average)
            v = average + round_to_int(0.4 * (v - average));
        int32_t w = 0;
        // Hitters of every position are graded under code 10, pitchers under their own role code.
        // The average above still goes by his exact position.
        LEAGUE::grade_rating_for_position(market->league_id, v, std::max(code, 10), &n, &w);
        // A poor current season costs one grade from 4 up, while the steps w within the grade are
        // kept.
        if (p0 < 0 && n >= 4)
            --n;
        n = std::clamp(n, 0, LEAGUE_PLAYER_SALARIES - 1);
        best = std::max(best, demanded_salary_of_grade(market, code, n, w));
    }
    if (salary_out)
        *salary_out = best;
    if (years_out)
        *years_out = demanded_contract_years(*this, l0, code, n);
}

// Fills the contract with the same salary for each season, before any status rules. Whatever it
// held is wiped first; for an unknown player or league it comes back with the player id set and no
// years. A null contract is handed straight back.
PLAYER_CONTRACT* PLAYER::get_flat_demand_contract(int32_t for_league_id, int32_t for_player_id,
                                                  PLAYER_CONTRACT* contract, bool this_league_only)
{
    if (!contract)
        return contract;
    *contract = PLAYER_CONTRACT();
    contract->player_id = for_player_id;
    PLAYER* player = current_database ? current_database->get_player(for_player_id) : nullptr;
    const LEAGUE* league = top_league(league_by_id(for_league_id));
    if (!player || !league)
        return contract;
    int32_t salary = 0;
    int32_t years = 0;
    player->compute_contract_demand(league->league_id, this_league_only, &salary, &years);
    contract->contract_league_id = league->league_id;
    contract->is_major = 1;
    contract->current_year = 0;
    // Held to the size of the salary array before the loop writes to it.
    contract->years = static_cast<uint8_t>(std::clamp(years, 0, PLAYER_CONTRACT_MAX_YEARS));
    for (int32_t i = 0; i < contract->years; ++i)
        contract->salary[i] = salary;
    return contract;
}

namespace {

// A market contract kept for the open free-agency day, with everything of
// the player's it was worked from that may move within the day: a signing
// or an extension (his status and running salary), a mended position or
// role, a repriced value. His ratings, statistics, awards and age, the
// leagues' settings, samples and state and the early-arbitration ranking
// (under the service generation) stand still in the day. Every club's
// offers ask it of the same free agents, one or two leagues each.
struct DEMAND_KEY {
    DAY_DEMAND_STATE player;
    int32_t league_id = 0;
    uint32_t flags = 0;  // see demand_flags

    // Compares every field, so a field added to the key takes part in the match without further
    // work.
    bool operator==(const DEMAND_KEY&) const = default;
};

struct DAY_MARKET_DEMAND {
    DEMAND_KEY key;
    PLAYER_CONTRACT contract;
};

constexpr size_t DEMANDS_PER_PLAYER = 2;
// A flat table: player id times DEMANDS_PER_PLAYER is his first slot. It grows on demand, so
// pointers into it do not survive another request for a demand.
std::vector<DAY_MARKET_DEMAND> day_market_demands;  // DEMANDS_PER_PLAYER per player id

// Reads current_database without a test, so it may be called only once a database is known to
// exist. The different reasons for staying in his own league share one bit, as they lead to the
// same markets.
uint32_t demand_flags(bool this_league_only, bool as_arbitration)
{
    // The markets beyond his league are left out under the same conditions
    // as where the demand is worked out.
    const bool own_league_only = this_league_only || creating_initial_contracts || !current_database->world;
    return (own_league_only ? 1u : 0u) | (as_arbitration ? 2u : 0u);
}

DEMAND_KEY demand_key(const PLAYER& player, const LEAGUE& league, uint32_t day, bool this_league_only,
                      bool as_arbitration)
{
    DEMAND_KEY key;
    key.player = DAY_DEMAND_STATE::of(player, day);
    key.league_id = league.league_id;
    key.flags = demand_flags(this_league_only, as_arbitration);
    return key;
}

// The contract of get_demanded_contract, worked out.
PLAYER_CONTRACT* work_out_demanded_contract(PLAYER* player, LEAGUE* league, PLAYER_CONTRACT* contract,
                                            bool this_league_only, bool as_arbitration);

}  // namespace

// Answers from the day's table where it can and works the contract out otherwise. An unknown
// player or league yields an empty contract, and the caller's contract is overwritten in every
// case but null.
PLAYER_CONTRACT* PLAYER::get_demanded_contract(int32_t for_player_id, PLAYER_CONTRACT* contract,
                                               int32_t for_league_id, bool this_league_only, bool as_arbitration)
{
    if (!contract)
        return contract;
    PLAYER* player = current_database ? current_database->get_player(for_player_id) : nullptr;
    LEAGUE* league = top_league(league_by_id(for_league_id));
    if (!player || !league) {
        *contract = PLAYER_CONTRACT();
        return contract;
    }
    // A league of the reserve clause draws for its terms: its demand is
    // drawn afresh every time.
    const uint32_t day = open_free_agency_day_serial();
    // Serial 0 means no day is open, and nothing is kept then. The id tests protect the table,
    // which is indexed by player id.
    if (day == 0 || player->id != for_player_id || for_player_id <= 0 || league->reserve_clause_era)
        return work_out_demanded_contract(player, league, contract, this_league_only, as_arbitration);
    const size_t at = size_t(for_player_id) * DEMANDS_PER_PLAYER;
    if (day_market_demands.size() < at + DEMANDS_PER_PLAYER) {
        // The spare 1024 players keep the table from growing again for each new id, and taking the
        // larger of id and count makes sure the asked slots fit.
        const size_t players = std::max<size_t>(size_t(for_player_id), size_t(current_database->players.count));
        day_market_demands.resize((players + 1024) * DEMANDS_PER_PLAYER);
    }
    const DEMAND_KEY key = demand_key(*player, *league, day, this_league_only, as_arbitration);
    for (size_t k = 0; k < DEMANDS_PER_PLAYER; ++k)
        if (day_market_demands[at + k].key == key) {
            *contract = day_market_demands[at + k].contract;
            return contract;
        }
    work_out_demanded_contract(player, league, contract, this_league_only, as_arbitration);
    // Taken only now: a demand asked within the working out may have grown
    // the table. A slot of another day first.
    DAY_MARKET_DEMAND* kept = &day_market_demands[at];
    // If both slots already belong to today, the last one is overwritten and the first stays for
    // the rest of the day.
    DAY_MARKET_DEMAND* slot = &kept[DEMANDS_PER_PLAYER - 1];
    for (size_t k = 0; k < DEMANDS_PER_PLAYER; ++k)
        if (kept[k].key.player.day != day) {
            slot = &kept[k];
            break;
        }
    slot->key = key;
    slot->contract = *contract;
    return contract;
}

namespace {

// Starts from the flat market demand and reshapes it along one of three paths: before arbitration,
// in arbitration, or on the market. Reserve-clause terms come next and the salary array is settled
// last. It reads player and league without tests, so both must exist.
PLAYER_CONTRACT* work_out_demanded_contract(PLAYER* player, LEAGUE* league, PLAYER_CONTRACT* contract,
                                            bool this_league_only, bool as_arbitration)
{
    const int32_t for_player_id = player->id;
    PLAYER::get_flat_demand_contract(league->league_id, for_player_id, contract, this_league_only);
    contract->season_year = league->season_year;
    const int32_t minimum = minimum_of(league);
    const int32_t service = player->mlb_service_years;
    const bool pre_arbitration = league->is_pre_arbitration(player);

    if (pre_arbitration && !as_arbitration) {
        contract->years = 1;
        // Each service year adds 5 % of the minimum: 500,000 with 2 years gives 550,000.
        contract->salary[0] = clamp_money(minimum + round_to_int(0.05 * service * minimum));
    } else if ((league->is_arbitration_eligible(player) || pre_arbitration) &&
               (!player->free_agent || league->next_draft_type == 1)) {
        const double m = std::max<double>(contract->get_average_salary(), 2.0 * minimum);
        double u = 0.95;
        // The share falls as m passes higher levels, tested from the top down. An m equal to a
        // level has not passed it: with all levels at 4,000,000, m = 4,000,000 keeps 0.95 and
        // 4,400,000 gets 0.7.
        if (m > level_of(league, 7))
            u = 0.7;
        else if (m > level_of(league, 6))
            u = 0.75;
        else if (m > level_of(league, 5))
            u = 0.8;
        else if (m > level_of(league, 4))
            u = 0.9;
        const int32_t a = league->rules_salary_arbitration_minimum_years;
        const int32_t f = league->rules_fa_minimum_years;
        // h counts the seasons left until free agency, at most the whole arbitration span. With a
        // = 3 and f = 6, service 3 gives h = 3 and a share of 0.5, service 5 gives h = 1 and 0.7.
        const int32_t h = std::min(f - service, f - a);
        // Without arbitration years the first year's half is all there is.
        const double share = f - a > 0 ? (f - a - h) * 0.3 / (f - a) + 0.5 : 0.5;
        int64_t b = round_to_int(u * share * m);
        // The market factor is already in m, so a factor above 1 is divided out again: at 1.1,
        // 4,400,000 x 0.7 x 0.5 = 1,540,000 becomes 1,400,000. A factor below 1 is left in.
        if (league->fa_market_factor > 1.0)
            b = round_to_int(b / league->fa_market_factor);
        b = std::max<int64_t>(b, round_to_int(1.5 * minimum));
        const int32_t current = player->get_current_salary();
        // Checked after the floor of 1.5 minimums: a running salary of 3,000,000 above the demand
        // makes it 3,300,000.
        if (current > b)
            b = round_to_int(1.1 * current);
        contract->years = 1;
        contract->salary[0] = round_up_money_amount(clamp_money(b), false);
    } else {
        if (league->is_free_agent_eligible(player))
            for (int32_t i = 0; i < contract->years; ++i)
                contract->salary[i] = round_up_money_amount(clamp_money(round_to_int(contract->salary[i] * 1.1)), false);
        if (player->wants_no_trade_clause())
            contract->no_trade = 1;
    }

    if (league->reserve_clause_era) {
        const int32_t rating = player->get_rating_20_80(league->league_id, true);
        switch (league->guaranteed_contracts) {
        case 0: contract->non_guaranteed = 1; break;
        case 1:
            if (rating <= 70)
                contract->non_guaranteed = 1;
            break;
        default:
            // Guaranteed only with 3 service years and a draw of 1. A player with less service
            // makes no draw, so the order of the two tests shapes the random sequence that
            // follows.
            if (service < 3 || rand_1_to_n(3) != 1)
                contract->non_guaranteed = 1;
            break;
        }
        if (contract->years > 1) {
            switch (league->multi_year_contracts) {
            case 0: contract->years = 1; break;
            // The bounds meet at 70: under setting 1 of both rules a player rated exactly 70 may
            // have up to 3 seasons, yet not guaranteed.
            case 1: contract->years = static_cast<uint8_t>(rating < 70 ? 1 : std::min<int32_t>(contract->years, 3)); break;
            default:
                if (service < 3)
                    contract->years = 1;
                else
                    contract->years = static_cast<uint8_t>(rand_1_to_n(4) == 1 ? std::min<int32_t>(contract->years, 3) : 1);
                break;
            }
        }
    }

    // Must come last, after the years are final: it clears salaries left from seasons cut above
    // and lifts the remaining ones to the league minimum.
    for (int32_t i = 0; i < PLAYER_CONTRACT_MAX_YEARS; ++i)
        contract->salary[i] = i < contract->years ? std::max(contract->salary[i], minimum) : 0;
    return contract;
}

}  // namespace
