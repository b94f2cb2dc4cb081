// How a player weighs a contract offer: what it is worth to him by his
// ability and age, and his answer against a reference offer.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/codes.h"
#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/league_lookup.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/number_texts.h"

namespace {

int32_t clamp_money(double amount)
{
    // Converting a double outside the int32_t range is undefined in C++, so the amount is held to
    // the range before the cast.
    return static_cast<int32_t>(std::clamp(amount, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

int32_t level_of(const LEAGUE* league, int32_t n)
{
    // A level above INT32_MAX is held at it, so the signed result cannot turn negative.
    return static_cast<int32_t>(std::min<uint32_t>(league->rules_player_salary[n], INT32_MAX));
}

// His position code: 2..10, or 11 starter, 12 reliever, 13 closer.
int32_t position_code(const PLAYER& player)
{
    if (player.position != 1)
        return player.position;
    // A role outside starter to closer counts as reliever, so position 1 never comes back as a
    // code of its own.
    return player.role >= ROLE_STARTER && player.role <= ROLE_CLOSER ? player.role : ROLE_RELIEVER;
}

// Chance in percent (or share) that a requirement q is met between the
// lower expectation l and the upper e.
double vesting_share(double q, double e, double l)
{
    // The tests run from the hardest requirement to the easiest, so their order matters. With e =
    // 32 and l = 6.48, a q of 39 gives 0, 36 gives 0.1, 33 gives 0.2, 32 gives 0.5 and 20 gives
    // about 0.74.
    if (e <= 0)
        return 0.0;
    if (q > round_to_int(1.2 * e))
        return 0.0;
    if (q > 1.1 * e)
        return 0.1;
    if (q > e)
        return 0.2;
    if (q < round_to_int(l))
        return 1.0;
    // E at or below L leaves no room between them: sure to vest.
    if (e <= l)
        return 1.0;
    // A q between the rounded l and l itself would come out above 1: with l = 6.48 and e = 32, q =
    // 6 gives about 1.01, hence the cap.
    return std::min(1.0, 0.5 + 0.5 * (1.0 - (q - l) / (e - l)));
}

}  // namespace

// The team with the most games sets the figure, so 81 games of a 162-game schedule give 50.
// Without a schedule it is 0, which also avoids a division by zero. It can pass 100 when a team
// plays more games than scheduled.
int32_t LEAGUE::get_season_percent_played() const
{
    if (rules_schedule_games_per_team == 0 || !current_database)
        return 0;
    int32_t most = 0;
    for (int32_t i = 0; i < current_database->teams.count; ++i) {
        const auto* team = static_cast<const TEAM*>(current_database->teams.get(i));
        if (team && team->league_id == league_id)
            most = std::max<int32_t>(most, team->standing.g);
    }
    return round_to_int(100.0 * most / rules_schedule_games_per_team);
}

// Only a one-year contract can be under way, and its club's top league must be in the regular
// season or playoffs with at least 20 percent played. get_value_to_player then drops the award
// bonuses and shrinks what he can still reach.
bool CONTRACT_OFFER::season_under_way() const
{
    if (years != 1 || !current_database)
        return false;
    const TEAM* team = current_database->get_team(contract_team_id);
    const LEAGUE* league = team ? top_league(league_by_id(team->league_id)) : nullptr;
    return league && (league->league_state == LEAGUE_STATE_REGULAR_SEASON ||
                      league->league_state == LEAGUE_STATE_PLAYOFFS) &&
           league->get_season_percent_played() > 19;
}

// Starts from the guaranteed money, adds option seasons and incentives at their likely worth, caps
// the sum and scales it by his ability tier. When the player or the league can't be found, the
// plain total value is returned instead.
int32_t CONTRACT_OFFER::get_value_to_player() const
{
    PLAYER* player = current_database ? current_database->get_player(player_id) : nullptr;
    const TEAM* team = current_database ? current_database->get_team(contract_team_id) : nullptr;
    const LEAGUE* league = top_league(league_by_id(team ? team->league_id : contract_league_id));
    if (!player || !league)
        return get_total_value();
    const int32_t tier = player->get_ability_tier();
    // The option seasons below index salary by this count, so it must not pass the array's
    // maximum.
    const int32_t y = std::min<int32_t>(years, PLAYER_CONTRACT_MAX_YEARS);
    const int32_t age = player->age;
    double g = get_guaranteed_value(true);
    const bool plain_minor = !is_major && !major_league_option;
    // A contract with nothing guaranteed would start at 0 and escape the caps below, so its total
    // value serves as the base. A plain minor league deal keeps its 0.
    if (!plain_minor && g == 0 && (non_guaranteed || major_league_option))
        g = get_total_value();
    double v = g;

    const bool under_way = season_under_way();
    const double played = under_way ? std::min(league->get_season_percent_played(), 100) / 100.0 : 0.0;
    const double n = league->rules_schedule_games_per_team;
    // The rotation size is a divisor below, so a size that isn't set counts as 5.
    const int32_t rotation = league->rotation_size > 0 ? league->rotation_size : 5;
    int32_t code = position_code(*player);
    // A promised pitching role replaces his own, so that vesting terms and incentives are measured
    // by the work he would be given.
    if (promised_role >= ROLE_STARTER && promised_role <= ROLE_CLOSER)
        code = promised_role;

    // Option seasons.
    for (int32_t slot = 0; slot < 2; ++slot) {
        // Slot 0 is the next to last season and slot 1 the last. A one-year contract gives -1 for
        // slot 0, which is skipped.
        const int32_t season = y - 2 + slot;
        if (season < 0 || option_type[slot] == CONTRACT_OPTION_NONE)
            continue;
        const double s = salary[season];
        if (option_type[slot] == CONTRACT_OPTION_PLAYER) {
            v += s;
        } else if (option_type[slot] == CONTRACT_OPTION_TEAM) {
            // The older he is by then, the less likely the club is to keep him, but the buyout is
            // the floor. At 34 on three years, slot 1 gives h = 1 and 0.7 of the salary, while h =
            // 6 leaves 0.2.
            const int32_t h = std::clamp(age + y - slot - 35, 0, 6);
            v += std::max<double>(option_buyout[slot], round_to_int((0.8 - 0.1 * h) * s));
        } else if (option_type[slot] == CONTRACT_OPTION_VESTING) {
            // A vesting stat that doesn't fit his position code leaves both expectations at 0, and
            // the season then adds nothing.
            double e = 0, l = 0;
            const int32_t stat = vesting_stat[slot];
            if (code == ROLE_STARTER && stat == 2) {
                e = round_to_int(n / rotation);
                l = 0.2 * n / rotation;
            } else if (code == ROLE_STARTER && stat == 3) {
                e = round_to_int(6 * n / rotation);
                l = 3 * n / rotation;
            } else if ((code == ROLE_RELIEVER || code == ROLE_CLOSER) && stat == 4) {
                e = round_to_int(n / 3);
                l = n / 6;
            } else if ((code == ROLE_RELIEVER || code == ROLE_CLOSER) && stat == 3) {
                e = round_to_int(0.45 * n);
                l = 0.2 * n;
            } else if (code < ROLE_STARTER && stat == 1) {
                e = round_to_int((code == 2 ? 0.8 : 0.9) * n);
                l = 0.2 * n;
            } else if (code < ROLE_STARTER && stat == 0) {
                e = round_to_int((code == 2 ? 500 : 600) * n / 162);
                l = (code == 2 ? 120 : 150) * n / 162;
            }
            // Only the unplayed part of the season can still count towards the requirement. With
            // everything played e is 0 and the option is worth nothing.
            e *= 1.0 - played;
            if (e > 0)
                v += round_to_int(s * vesting_share(vesting_needed[slot], e, l));
        }
    }

    // Incentives.
    const int32_t cap2 = level_of(league, 2);
    const bool pitcher = code >= ROLE_STARTER;
    // Award bonuses count only before the season is well along.
    if (!under_way) {
        // From tier 4 up the all-star bonus counts, limited to half of salary level 0. A bonus of
        // 100000 within that limit, at tier 5 over four years, adds 40000 * 4 / 2 = 80000. The
        // 64-bit product keeps the multiplication by years from overflowing.
        if (tier > 3)
            v += static_cast<int64_t>(round_to_int(std::min<double>(level_of(league, 0) / 2, allstar_bonus) *
                                                   (tier - 3) * 2 / 10)) *
                 y / 2;
        // Relievers and closers get no award value. From tier 6 a starter's or position player's
        // award adds a share: 500000 at tier 6 over five years, if below level 2, adds 300000.
        const int32_t award = pitcher ? (code == ROLE_STARTER ? cyyoung_bonus : 0) : mvp_bonus;
        if (tier > 5 && award > 0)
            v += static_cast<int64_t>(round_to_int((tier - 3) * std::min(cap2, award) * 2 / 10.0)) * y / 5;
    }
    // The chance in percent falls in a straight line from 100 at l to 0 at e, both first reduced
    // to the unplayed part of the season. With e = 600 and l = 200, a requirement of 500 gives 25.
    auto bonus_chance = [&](double q, double e, double l) {
        e = round_to_int(e) * (1.0 - played);
        l = round_to_int(l) * (1.0 - played);
        if (q > e)
            return 0.0;
        if (q < l || e <= l)
            return 100.0;
        return static_cast<double>(round_to_int((e - q) * 100 / (e - l)));
    };
    // Stays at -1 when no playing-time incentive applies to him, which a real chance of 0 must not
    // be confused with.
    double chance = -1;
    int32_t bonus = 0;
    if (!pitcher && minimum_pa > 0) {
        chance = bonus_chance(minimum_pa, 600 * n / 162, 200 * n / 162);
        bonus = minimum_pa_bonus;
    } else if (pitcher && minimum_ip > 0) {
        const bool starter = code == ROLE_STARTER;
        chance = bonus_chance(minimum_ip, (starter ? 220 : 80) * n / 162, (starter ? 150 : 20) * n / 162);
        bonus = minimum_ip_bonus;
    }
    if (chance >= 0) {
        // The expected bonus is counted once for each contract season, weighed by his age in it:
        // in full up to 32, then a fifth less for each year, so 0.6 at 34.
        const double i_part = std::trunc(chance * std::min(cap2, bonus) / 100);
        for (int32_t i = 0; i < y; ++i) {
            const int32_t j = std::clamp(age + i - 32, 0, 9);
            v += round_to_int(i_part * (1.0 - j / 5.0));
        }
    }

    // Caps.
    if (g > 0) {
        // Options and incentives can at most double the guaranteed base, and above 2000000 the
        // limit is 1.5 times. A base of 1500000 with v at 3500000 ends at 2250000, while 900000
        // with 1900000 ends at 1800000.
        if (v > 2000000)
            v = std::min<double>(v, round_to_int(1.5 * g));
        v = std::min(v, 2 * g);
    }

    // The signing bonus is added after the caps and the tier scaling, so neither reduces this
    // part.
    return clamp_money(value_by_ability_tier(v, tier, *this) + signing_bonus);
}

// Lesser players discount uncertain money more. A minor league value of 900000 becomes 300000 at
// tier 1 and stays whole from tier 4. A major league value is cut only when it isn't guaranteed:
// 900000 at tier 5 becomes 562500.
double value_by_ability_tier(double value, int32_t tier, const PLAYER_CONTRACT& contract)
{
    const int32_t t = std::clamp(tier, 0, 7);
    const int64_t whole = static_cast<int64_t>(value);
    if (!contract.is_major) {
        static const int64_t minor[3] = {4, 3, 2};
        if (t < 3)
            return static_cast<double>(whole / minor[t]);
        if (t == 3)
            return round_to_int(value / 1.5);
        return value;
    }
    if (!contract.non_guaranteed)
        return value;
    static const int64_t whole_divisors[3] = {6, 4, 3};
    // The first four entries are never used as divisors, because tiers up to 3 return before the
    // table is read.
    static const double divisors[8] = {0, 0, 0, 0, 1.8, 1.6, 1.4, 1.2};
    if (t <= 2)
        return static_cast<double>(whole / whole_divisors[t]);
    if (t == 3)
        return round_to_int(value * 0.5);
    return round_to_int(value / divisors[t]);
}

// Above 1 the offer is worth more to its player than the reference. A missing side or a reference
// worth nothing gives 1.0, which keeps the division valid.
double calc_offer_value_ratio(int32_t /*league_id*/, const PLAYER_CONTRACT* offer, int32_t /*reference_league_id*/,
                              const PLAYER_CONTRACT* reference)
{
    if (!offer || !reference)
        return 1.0;
    CONTRACT_OFFER first;
    // Only the contract part is copied, into a temporary offer, because the valuation is a method
    // of CONTRACT_OFFER. The caller's contracts are left alone.
    static_cast<PLAYER_CONTRACT&>(first) = *offer;
    CONTRACT_OFFER second;
    static_cast<PLAYER_CONTRACT&>(second) = *reference;
    const double vr = second.get_value_to_player();
    if (vr <= 0)
        return 1.0;
    return first.get_value_to_player() / vr;
}

namespace {

constexpr int32_t ROLE_STARTING_LINEUP = 1;

// The club's league comes first, and the contract's own league serves only when the club isn't
// found.
const LEAGUE* offer_league(const PLAYER_CONTRACT& c)
{
    const TEAM* team = current_database ? current_database->get_team(c.contract_team_id) : nullptr;
    return top_league(league_by_id(team ? team->league_id : c.contract_league_id));
}

// How far a value falls short of another: -1, -2 or -3.
int16_t shortfall(double ratio, double far, double near)
{
    // The limits must be given with far below near. With 0.5 and 0.8, a ratio of 0.7 gives -2.
    return ratio < far ? -3 : ratio < near ? -2 : -1;
}

// The first salary of his demand in the league, as a free agent would ask
// there alone.
int32_t first_demanded_salary(const PLAYER& player, const LEAGUE* league)
{
    if (!league)
        return 0;
    PLAYER_CONTRACT demand;
    PLAYER::get_demanded_contract(player.id, &demand, league->league_id, true, false);
    return demand.salary[0];
}

}  // namespace

// The checks run in a fixed order and the first that decides ends the matter, so moving one
// changes answers. Code 1 means this offer holds up against the reference, and it is also the
// answer when there is no reference or no player.
int32_t CONTRACT_OFFER::evaluate(const CONTRACT_OFFER* reference)
{
    int16_t code = 1, gap = 0, reason = 0;
    // Every exit goes through here, so the three stored response fields always match the returned
    // code.
    auto answer = [&](int16_t c, int16_t g, int16_t r) {
        response = c;
        response_gap = g;
        response_reason = r;
        return static_cast<int32_t>(c);
    };
    PLAYER* player = current_database ? current_database->get_player(player_id) : nullptr;
    if (!reference || !player)
        return answer(code, gap, reason);

    const int32_t deal_type = player->minor_league_deal_type(contract_team_id, false);
    const bool wants_no_trade = player->wants_no_trade_clause();
    if (offer_kind == OFFER_KIND_EXTENSION) {
        if (!is_major) {
            if (player->contract.is_major && player->contract.years > 0)
                return answer(3, 0, 0);
            // Under deal type 2 a minor league extension may run two years at most. A longer one
            // gets code 2 with reason 2.
            if (deal_type == 2)
                return years > 2 ? answer(2, -1, 2) : answer(1, 0, 0);
            return answer(3, 0, 0);
        }
        // For this deal type a major league extension under three years is taken without looking
        // at its money.
        if (deal_type == 2 && years < 3)
            return answer(1, 0, 0);
        if (wants_no_trade && !no_trade)
            return answer(7, -1, 0);
    }
    if (offer_kind == OFFER_KIND_FREE_AGENT && is_major != reference->is_major && !player->international_free_agent &&
        deal_type == 0)
        return answer(3, 0, 0);

    // The leagues' minimums, then a coin the player's seed throws for two
    // different teams, settle two equal minor league offers.
    auto tie_break = [&]() {
        const LEAGUE* mine = offer_league(*this);
        const LEAGUE* theirs = offer_league(*reference);
        const uint32_t a = mine ? mine->rules_minimum_salary : 0;
        const uint32_t b = theirs ? theirs->rules_minimum_salary : 0;
        if (a != b)
            return answer(a > b ? 1 : 3, 0, 0);
        if (contract_team_id == reference->contract_team_id)
            return answer(1, 0, 0);
        // The sum is 64 bits wide so that adding the ids can't overflow. The test is against 0
        // because an odd negative sum leaves -1. The same two clubs and player always give the
        // same result.
        const int64_t coin = static_cast<int64_t>(contract_team_id) + reference->contract_team_id + player->seed2;
        return answer(coin % 2 != 0 ? 1 : 3, 0, 0);
    };
    auto compare = [&](double mine, double theirs) {
        if (mine > theirs)
            return answer(1, 0, 0);
        if (mine == theirs)
            return tie_break();
        // The ratio is formed only when the other value is positive; otherwise the smallest gap is
        // reported.
        return answer(2, theirs > 0 ? shortfall(mine / theirs, 0.5, 0.8) : -1, 0);
    };
    if (!is_major && offer_kind == OFFER_KIND_FREE_AGENT) {
        if (!reference->is_major && !reference->major_league_option) {
            // An offer with a major league option against a plain minor league one is not settled
            // here and goes on to the full comparison below.
            if (!major_league_option)
                return compare(get_value_to_player(), reference->get_value_to_player());
        } else if (!reference->is_major) {
            if (!major_league_option)
                return answer(get_value_to_player() > reference->get_value_to_player() ? 1 : 3, 0, 0);
            if (reference->salary[0] <= 0)
                return tie_break();
            if (salary[0] == reference->salary[0]) {
                // At equal salaries the same club or the better liked one wins. Equal liking for
                // two different clubs leaves the reference ahead.
                if (contract_team_id == reference->contract_team_id ||
                    player->calc_team_preference(contract_team_id, false) >
                        player->calc_team_preference(reference->contract_team_id, false))
                    return answer(1, 0, 0);
                return answer(2, -1, 0);
            }
            return compare(salary[0], reference->salary[0]);
        } else {
            if (major_league_option)
                return answer(1, 0, 0);
            return compare(signing_bonus, reference->signing_bonus);
        }
    }

    // Major league offers and everything else.
    const int32_t tier = player->get_ability_tier();
    const int32_t position = position_code(*player);
    const bool pitcher = position >= ROLE_STARTER;
    // A pitcher promised a lineup place, or a position player promised a pitching role, gets code
    // 12 whatever the money.
    if ((pitcher && promised_role == ROLE_STARTING_LINEUP) ||
        (!pitcher && promised_role >= ROLE_STARTER && promised_role <= ROLE_CLOSER))
        return answer(12, 0, 0);
    // A fitting promise is worth more the lower his tier: a reliever of tier 3 counts the offer at
    // 1.25 + 0.25 = 1.5 times. Without a promise, or with one that doesn't fit, the value stays as
    // it is.
    auto role_scale = [&](const PLAYER_CONTRACT& side) {
        const int32_t role = side.promised_role;
        const bool fits = role != 0 && (role == position || (!pitcher && role == ROLE_STARTING_LINEUP) ||
                                        (position == ROLE_RELIEVER && role >= ROLE_STARTER && role <= ROLE_CLOSER));
        if (!fits)
            return 1.0;
        double scale = tier >= 5 ? 1.0 : tier == 4 ? 1.1 : tier == 3 ? 1.25 : tier == 2 ? 1.5 : 1.75;
        if (position == ROLE_RELIEVER)
            scale += 0.25;
        return scale;
    };
    double vo = get_value_to_player() * role_scale(*this);
    double vr = reference->get_value_to_player() * role_scale(*reference);
    int32_t offer_years = years;
    int32_t reference_years = reference->years;
    double ao = offer_years > 0 ? vo / offer_years : 0;
    const double ar = reference_years > 0 ? vr / reference_years : 0;

    // Liking one club more moves the offer by up to 5 percent either way. A difference of 45 gives
    // 3, then 4 after the step away from zero; one under 15 changes nothing.
    if (contract_team_id != reference->contract_team_id) {
        int32_t p = (player->calc_team_preference(contract_team_id, false) -
                     player->calc_team_preference(reference->contract_team_id, false)) /
                    15;
        if (p != 0)
            p += p > 0 ? 1 : -1;
        p = std::clamp(p, -5, 5);
        vo *= 1.0 + p / 100.0;
        ao *= 1.0 + p / 100.0;
    }

    // Captures by reference, so each call sees the values and years as adjusted up to that point.
    auto gap_of = [&]() {
        const double mine = offer_years > 0 ? vo / offer_years : 0;
        const double theirs = reference_years > 0 ? vr / reference_years : 0;
        return theirs > 0 ? shortfall(mine / theirs, 0.6, 0.85) : static_cast<int16_t>(-1);
    };
    // A young player will not sign away his best seasons cheaply.
    if (player->age <= 25 && offer_years > 4 && offer_years > reference_years && ao < 12000000)
        return answer(2, gap_of(), 2);
    const LEAGUE* league = offer_league(*this);
    if (offer_kind == OFFER_KIND_FREE_AGENT && offer_years > 1 && league &&
        league->league_state != LEAGUE_STATE_PRESEASON && league->league_state != LEAGUE_STATE_OFFSEASON) {
        // During the season he ties himself down for more than a year only if the yearly average
        // reaches his own demand.
        CONTRACT_OFFER demand;
        player->get_demanded_offer(&demand, contract_team_id, OFFER_KIND_FREE_AGENT, false, false);
        if (ao < demand.get_average_salary())
            return answer(2, gap_of(), 2);
    }
    // Unequal lengths: the shorter side is worth the seasons it leaves open
    // at his demand, less so the older he is then.
    const int32_t u = offer_years - reference_years;
    // Example: four years against two at age 30 gives k = 1.5 - 7 / 15, about 1.03, so the
    // reference gains about 2.07 times his first demanded salary. Its years are raised as well, so
    // that gap_of divides both sides by the same length.
    if (u > 0 && ao <= ar) {
        const double k = std::clamp(1.5 - (reference_years + player->age - 25) / 15.0, 0.3, 1.5);
        vr += round_to_int(k * first_demanded_salary(*player, offer_league(*reference)) * u);
        reference_years += u;
    } else if (u < 0 && ao >= ar) {
        const double k = std::clamp(1.0 - (offer_years + player->age - 25) / 15.0, 0.3, 1.5);
        vo += round_to_int(k * first_demanded_salary(*player, league) * -u);
        // u is negative here, so subtracting it lengthens the offer to the reference's years.
        offer_years -= u;
    }

    // Taken before the no-trade discount, so a loss caused by the clause alone can be told apart.
    // An offer of 10 million without it falls to 8.5 million, loses to 9 million with it and gets
    // code 7, not 2.
    const bool was_higher = vo > vr;
    if (wants_no_trade) {
        if (!no_trade)
            vo = round_to_int(0.85 * vo);
        if (!reference->no_trade)
            vr = round_to_int(0.85 * vr);
    }
    if (vo > vr || (vo == vr && contract_team_id == reference->contract_team_id))
        return answer(1, 0, 0);
    return answer(was_higher ? 7 : 2, gap_of(), static_cast<int16_t>(std::clamp(u, -3, 1)));
}
