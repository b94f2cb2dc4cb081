// The clauses a demanded contract receives once its years and salaries are
// set: the role a pitcher demands, a last-year option, playing-time
// incentives, award bonuses and back-loading. Every choice comes from the
// player's seeds, so a player asked twice gets the same clauses.
//
// The league's "Use of Relievers" and "Use of Closers" are strategy_relievers
// and strategy_closers; its computer-evaluation reference values are
// position_value_avg.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/league_lookup.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/team/team.h"
#include "platform/clamp16.h"
#include "platform/number_texts.h"

namespace {

enum : uint8_t { VESTING_PA = 0, VESTING_GAMES = 1, VESTING_GS = 2, VESTING_IP = 3, VESTING_GF = 4 };

// In C++ a negative seed leaves a negative remainder, so m is added and the remainder taken again:
// seed -1 with m 3 gives (-1 + 3) % 3 = 2. The result is 0 to m - 1.
int32_t seed_mod(int32_t seed, int32_t m)
{
    return ((seed % m) + m) % m;
}

// Rounded, then down to a multiple of the step.
int32_t down_to(double x, int32_t step)
{
    // The integer division drops what is left over: 29.16 with step 5 rounds to 29, and 5 * (29 /
    // 5) is 25.
    return step * (round_to_int(x) / step);
}

// The most games any team of the league has played.
int32_t most_games_played(const LEAGUE* league)
{
    int32_t most = 0;
    if (!current_database)
        return 0;
    for (int32_t i = 0; i < current_database->teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(current_database->teams.get(i)))
            if (team->league_id == league->league_id)
                most = std::max<int32_t>(most, team->standing.g);
    return most;
}

// One more year repeating the last salary, never past ten.
void add_repeated_year(PLAYER_CONTRACT* c)
{
    // Below one year there is no last salary to repeat, and at the maximum the write would land
    // past the salary array. The contract then keeps its length, though the caller has already set
    // its option.
    if (c->years < 1 || c->years >= PLAYER_CONTRACT_MAX_YEARS)
        return;
    c->salary[c->years] = c->salary[c->years - 1];
    ++c->years;
}

// An award bonus: a seed share of the top band's salary by how far above
// tier 4 he stands.
int32_t award_bonus(int32_t m, int32_t seed, int32_t t)
{
    // The seed adds 0 to 49 percent to m, and each tier above 4 is worth a quarter of the sum.
    // With m 1,000,000, seed 31 and tier 6 that is 1,310,000 * 2 * 0.25 = 655,000 before rounding.
    // Tier 4 would give 0, so callers ask from tier 5 up.
    const double base = m + round_to_int(m * seed_mod(seed, 50) / 100.0);
    return round_up_money_amount(static_cast<int32_t>(std::trunc(base * (t - 4) * 0.25)), false);
}

}  // namespace

int32_t PLAYER::get_role_demand(int32_t for_league_id)
{
    if (position != POSITION_PITCHER)
        return 0;
    const int32_t type = get_personality_type();
    if (type != 2 && type != 3 && !(personality_loyalty < 120 && seed_mod(seed2, 3) == 1))
        return 0;
    const LEAGUE* league = top_league(league_by_id(for_league_id));
    if (!league)
        return 0;
    // Service raises his view of himself until ten years, where the first part stops at 1.1;
    // loyalty below 100 raises it further. Five years and loyalty 50 give 1.0 + 0.1 = 1.1 times
    // his value.
    const double f = std::min(1.1, 0.9 + 0.02 * mlb_service_years) + (100 - personality_loyalty) * 0.002;
    const int32_t v = round_to_int(values.overall_value * f);
    // The starter's test comes first, so a pitcher who passes both demands to start. Its bar is 95
    // percent of the reference, while a closer must beat the full reference and have closed
    // recently.
    if (rate_as_starting_pitcher(league->league_id, false) > 2 && internal_pitching_ratings_misc.stamina > 80 &&
        v > round_to_int(0.95 * reference_of(league->position_value_avg, ROLE_STARTER)))
        return ROLE_STARTER;
    if (v > reference_of(league->position_value_avg, ROLE_CLOSER) && was_recent_closer())
        return ROLE_CLOSER;
    return 0;
}

// Fills k in place; its years and salaries must be set before the call. The order matters: an
// option may add a year when personality is true, and back-loading at the end spreads money over
// the longer contract. A lower e opens more clauses: vesting options below 0.8, incentives below
// 0.9.
void PLAYER::add_contract_options(PLAYER_CONTRACT* k, bool personality, bool re_signing, double e)
{
    if (!k)
        return;
    const LEAGUE* L = top_league(league_by_id(k->contract_league_id));
    if (!L)
        return;
    const int32_t G = L->rules_schedule_games_per_team;
    // At least 1, because the starters' thresholds divide by it.
    const int32_t R = std::max<int32_t>(L->rotation_size, 1);
    const int32_t t = get_ability_tier() + (personality ? 1 : 0);
    // The length before any option year is added. A, his age at the end of that term, keeps this
    // length too, whatever happens to k->years later.
    const int32_t y = k->years;
    const int32_t A = age + y;
    // A league of no games counts as a season not yet played.
    const bool late = y == 1 &&
                      (L->league_state == LEAGUE_STATE_REGULAR_SEASON || L->league_state == LEAGUE_STATE_PLAYOFFS) &&
                      G > 0 && round_to_int(100.0 * most_games_played(L) / G) >= 20;

    k->promised_role = static_cast<uint8_t>(get_role_demand(L->league_id));
    // His own demand wins; only without one does a re-signing in talks carry over the role
    // promised in his extension.
    if (k->promised_role == 0 && personality && re_signing && contract_extension.promised_role != 0)
        k->promised_role = contract_extension.promised_role;
    const int32_t rd = k->promised_role;
    const double f = find_best_position(false) == POSITION_CATCHER ? 0.75 : 0.85;

    if (y >= 2) {
        // The three kinds of option exclude each other, and the first that fits is taken. In talks
        // the second seed test passes for 31 of 41 remainders, so the player option is far more
        // common there.
        if ((A <= 37 || personality) && t >= 5 &&
            (seed_mod(seed2, 17) <= 2 || (personality && seed_mod(seed2, 41) <= 30))) {
            k->option_type[1] = CONTRACT_OPTION_PLAYER;
            if (personality)
                add_repeated_year(k);
        } else if ((e < 0.8 || A >= 37) && seed_mod(seed2, 5) <= 2) {
            uint8_t stat = VESTING_PA;
            int32_t needed = 0;
            if (position == POSITION_PITCHER) {
                const int32_t c = update_current_stats_summary(L->league_id);
                const int32_t v = L->strategy_closers;
                const int32_t r = L->strategy_relievers;
                if (c == ROLE_STARTER || rd == ROLE_STARTER) {
                    if (seed_mod(seed2, 3) == 1) {
                        // Over 162 games and five starters: 0.9 * 162 / 5 = 29.16, down to 25, or
                        // 22 in talks. The innings below come to 180, or 160 in talks.
                        stat = VESTING_GS;
                        needed = down_to(0.9 * G / R, 5) - (personality ? 3 : 0);
                    } else {
                        stat = VESTING_IP;
                        needed = down_to(5.7 * G / R, 10) - (personality ? 20 : 0);
                    }
                } else if ((c == ROLE_CLOSER || rd == ROLE_CLOSER) && v >= 0) {
                    // The divisor shrinks as the league's setting rises, so a higher setting asks
                    // for more: with 162 games, 40 at setting 2 and 20 at setting 1. A negative
                    // setting skips this branch.
                    stat = VESTING_GF;
                    needed = std::max(down_to(0.25 * G, 5) / (3 - v) - (personality ? 5 : 0), 5);
                } else if (r >= 0) {
                    stat = VESTING_IP;
                    needed = std::max(down_to(G / 3.0, 5) / (3 - r) - (personality ? 10 : 0), 30);
                }
            } else if (seed_mod(seed2, 7) < 3) {
                stat = VESTING_GAMES;
                needed = down_to(f * G, 5);
            } else {
                // The stat stays VESTING_PA, as it was set above. For 162 games and f 0.85 this is
                // 550.8, down to 550.
                needed = down_to(4 * f * G, 10);
            }
            // Pitchers had their reduction in talks subtracted above; other players get a tenth
            // off here, 550 becoming 490.
            if (position != POSITION_PITCHER && personality)
                needed = down_to(0.9 * needed, 10);
            k->option_type[1] = CONTRACT_OPTION_VESTING;
            k->vesting_stat[1] = stat;
            k->vesting_needed[1] = clamp16(needed);
            if (personality) {
                add_repeated_year(k);
                // This counts the year just added, unlike A. A five-year demand at age 32 is now
                // six years and ends at 38, so with the right seed1 the year before the last vests
                // on the same terms.
                if (age + k->years >= 38 && k->years > 5 && seed_mod(seed1, 3) == 1) {
                    k->option_type[0] = CONTRACT_OPTION_VESTING;
                    k->vesting_stat[0] = stat;
                    k->vesting_needed[0] = clamp16(needed);
                }
            }
        } else if (!personality && (e < 0.75 || A >= 36) && seed_mod(seed2, 5) <= 2) {
            // The vesting branch has the same seed test and comes first, so this one is reached
            // only when A is exactly 36 and e is at least 0.8. The buyout is 10, 15 or 20 percent
            // of the last salary.
            k->option_type[1] = CONTRACT_OPTION_TEAM;
            k->option_buyout[1] =
                round_up_money_amount(round_to_int((seed_mod(seed3, 3) * 0.05 + 0.1) * k->salary[y - 1]), false);
        }
    }

    if (!late) {
        const int32_t c = update_current_stats_summary(L->league_id);
        const int32_t minimum = static_cast<int32_t>(std::min<uint32_t>(L->rules_minimum_salary, INT32_MAX));
        if (e < 0.9) {
            // A fifth of the part of the average salary that e falls short of 1: e 0.5 and
            // 1,000,000 give 100,000. The floor of a fifth of the league minimum keeps the bonus
            // from fading as e nears 0.9.
            const int32_t bonus = std::max(
                round_up_money_amount(round_to_int(0.2 * (1 - e) * k->get_average_salary()), false), minimum / 5);
            if (c == ROLE_STARTER || rd == ROLE_STARTER) {
                k->minimum_ip = clamp16(down_to(5.7 * G / R, 10) - (personality ? 20 : 0));
                k->minimum_ip_bonus = bonus;
            } else if (c == ROLE_CLOSER) {
                k->minimum_ip = clamp16(down_to(G / 2.5, 10));
                k->minimum_ip_bonus = bonus;
            } else if (c < 10) {
                k->minimum_pa = clamp16(down_to(4 * (c == POSITION_CATCHER ? 0.75 : 0.85) * G, 10));
                k->minimum_pa_bonus = bonus;
            }
        }
        // The salary rule is unsigned, so it is capped before the cast; a larger value would not
        // fit an int32_t.
        const int32_t m = static_cast<int32_t>(std::min<uint32_t>(L->rules_player_salary[0], INT32_MAX));
        auto holds = [&](int32_t award_id) {
            // The award must come from the league the player is in, which need not be the
            // contract's league.
            for (int32_t i = 0; i < awards.count; ++i)
                if (const auto* a = static_cast<const PLAYER_AWARD*>(awards.get(i)))
                    if (a->award_id == award_id && a->league_id == league_id)
                        return true;
            return false;
        };
        const bool six_and_lucky = t == 6 && (personality || seed_mod(seed2, 3) == 1);
        // A c above ROLE_STARTER matches neither branch, so such a pitcher can get only the
        // all-star bonus.
        if (c == ROLE_STARTER) {
            if (t >= 7 || six_and_lucky || (t >= 5 && holds(AWARD_PITCHER)))
                k->cyyoung_bonus = award_bonus(m, seed2, t);
        } else if (c < ROLE_STARTER) {
            if (t >= 7 || six_and_lucky || (t == 5 && personality) || (t >= 5 && holds(AWARD_HITTER)))
                k->mvp_bonus = award_bonus(m, seed2, t);
        }
        if (L->allstar_game &&
            (t >= 7 || (t == 6 && (personality || seed_mod(seed2, 2) == 1)) ||
             (t >= 5 && (personality || seed_mod(seed2, 4) == 1)) ||
             (t >= 5 && (holds(AWARD_HITTER) || holds(AWARD_ALLSTAR)))))
            k->allstar_bonus = award_bonus(m, seed1, t) / 5;
    }

    const int32_t n = k->years;
    // n includes a year added by an option, so a seven-year demand that grew to eight is not
    // back-loaded.
    if (seed_mod(seed3, 2) == 1 && n >= 2 && n <= 7) {
        int32_t p = (seed_mod(seed2, 3) + 1) * 5;
        // Longer contracts move several times d out of the first year: at seven years 3 * d is 30
        // percent of that salary with the cap, and would be 45 without it.
        if (n > 4)
            p = std::min(p, 10);
        const int32_t d = round_up_money_amount(round_to_int(k->salary[0] * p / 100.0), false);
        int32_t* s = k->salary;
        // (from year, to year, amount) moves; the total stays.
        auto move = [&](int32_t from, int32_t to, int32_t amount) {
            s[from] -= amount;
            s[to] += amount;
        };
        switch (n) {
        case 2: move(0, 1, d); break;
        case 3: move(0, 2, d); break;
        case 4: move(1, 2, d); move(0, 3, 3 * d); break;
        case 5: move(1, 3, d); move(0, 4, 2 * d); break;
        // The halves are integer divisions, but both sides of a move use the same amount, so a
        // dropped unit never changes the total.
        case 6: move(0, 5, 5 * d / 2); move(1, 4, 3 * d / 2); move(2, 3, d / 2); break;
        default: move(2, 4, d); move(1, 5, 2 * d); move(0, 6, 3 * d); break;
        }
    }
}
