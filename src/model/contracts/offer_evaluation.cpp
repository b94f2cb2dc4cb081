// How a player weighs a contract offer: what it is worth to him by his
// ability and age, and his answer against a reference offer.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/league_lookup.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/number_texts.h"

namespace {

constexpr int32_t CODE_STARTER = 11;
constexpr int32_t CODE_RELIEVER = 12;
constexpr int32_t CODE_CLOSER = 13;

int32_t clamp_money(double amount)
{
    return static_cast<int32_t>(std::clamp(amount, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

int32_t level_of(const LEAGUE* league, int32_t n)
{
    return static_cast<int32_t>(std::min<uint32_t>(league->rules_player_salary[n], INT32_MAX));
}

// His position code: 2..10, or 11 starter, 12 reliever, 13 closer.
int32_t position_code(const PLAYER& player)
{
    if (player.position != 1)
        return player.position;
    return player.role >= CODE_STARTER && player.role <= CODE_CLOSER ? player.role : CODE_RELIEVER;
}

// Chance in percent (or share) that a requirement q is met between the
// lower expectation l and the upper e.
double vesting_share(double q, double e, double l)
{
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
    return std::min(1.0, 0.5 + 0.5 * (1.0 - (q - l) / (e - l)));
}

}  // namespace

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

int32_t CONTRACT_OFFER::get_value_to_player() const
{
    PLAYER* player = current_database ? current_database->get_player(player_id) : nullptr;
    const TEAM* team = current_database ? current_database->get_team(contract_team_id) : nullptr;
    const LEAGUE* league = top_league(league_by_id(team ? team->league_id : contract_league_id));
    if (!player || !league)
        return get_total_value();
    const int32_t tier = player->get_ability_tier();
    const int32_t y = std::min<int32_t>(years, PLAYER_CONTRACT_MAX_YEARS);
    const int32_t age = player->age;
    double g = get_guaranteed_value(true);
    const bool plain_minor = !is_major && !major_league_option;
    if (!plain_minor && g == 0 && (non_guaranteed || major_league_option))
        g = get_total_value();
    double v = g;

    const bool under_way = season_under_way();
    const double played = under_way ? std::min(league->get_season_percent_played(), 100) / 100.0 : 0.0;
    const double n = league->rules_schedule_games_per_team;
    const int32_t rotation = league->rotation_size > 0 ? league->rotation_size : 5;
    int32_t code = position_code(*player);
    if (promised_role >= CODE_STARTER && promised_role <= CODE_CLOSER)
        code = promised_role;

    // Option seasons.
    for (int32_t slot = 0; slot < 2; ++slot) {
        const int32_t season = y - 2 + slot;
        if (season < 0 || option_type[slot] == CONTRACT_OPTION_NONE)
            continue;
        const double s = salary[season];
        if (option_type[slot] == CONTRACT_OPTION_PLAYER) {
            v += s;
        } else if (option_type[slot] == CONTRACT_OPTION_TEAM) {
            const int32_t h = std::clamp(age + y - slot - 35, 0, 6);
            v += std::max<double>(option_buyout[slot], round_to_int((0.8 - 0.1 * h) * s));
        } else if (option_type[slot] == CONTRACT_OPTION_VESTING) {
            double e = 0, l = 0;
            const int32_t stat = vesting_stat[slot];
            if (code == CODE_STARTER && stat == 2) {
                e = round_to_int(n / rotation);
                l = 0.2 * n / rotation;
            } else if (code == CODE_STARTER && stat == 3) {
                e = round_to_int(6 * n / rotation);
                l = 3 * n / rotation;
            } else if ((code == CODE_RELIEVER || code == CODE_CLOSER) && stat == 4) {
                e = round_to_int(n / 3);
                l = n / 6;
            } else if ((code == CODE_RELIEVER || code == CODE_CLOSER) && stat == 3) {
                e = round_to_int(0.45 * n);
                l = 0.2 * n;
            } else if (code < CODE_STARTER && stat == 1) {
                e = round_to_int((code == 2 ? 0.8 : 0.9) * n);
                l = 0.2 * n;
            } else if (code < CODE_STARTER && stat == 0) {
                e = round_to_int((code == 2 ? 500 : 600) * n / 162);
                l = (code == 2 ? 120 : 150) * n / 162;
            }
            e *= 1.0 - played;
            if (e > 0)
                v += round_to_int(s * vesting_share(vesting_needed[slot], e, l));
        }
    }

    // Incentives.
    const int32_t cap2 = level_of(league, 2);
    const bool pitcher = code >= CODE_STARTER;
    if (!under_way) {
        if (tier > 3)
            v += static_cast<int64_t>(round_to_int(std::min<double>(level_of(league, 0) / 2, allstar_bonus) *
                                                   (tier - 3) * 2 / 10)) *
                 y / 2;
        const int32_t award = pitcher ? (code == CODE_STARTER ? cyyoung_bonus : 0) : mvp_bonus;
        if (tier > 5 && award > 0)
            v += static_cast<int64_t>(round_to_int((tier - 3) * std::min(cap2, award) * 2 / 10.0)) * y / 5;
    }
    auto bonus_chance = [&](double q, double e, double l) {
        e = round_to_int(e) * (1.0 - played);
        l = round_to_int(l) * (1.0 - played);
        if (q > e)
            return 0.0;
        if (q < l || e <= l)
            return 100.0;
        return static_cast<double>(round_to_int((e - q) * 100 / (e - l)));
    };
    double chance = -1;
    int32_t bonus = 0;
    if (!pitcher && minimum_pa > 0) {
        chance = bonus_chance(minimum_pa, 600 * n / 162, 200 * n / 162);
        bonus = minimum_pa_bonus;
    } else if (pitcher && minimum_ip > 0) {
        const bool starter = code == CODE_STARTER;
        chance = bonus_chance(minimum_ip, (starter ? 220 : 80) * n / 162, (starter ? 150 : 20) * n / 162);
        bonus = minimum_ip_bonus;
    }
    if (chance >= 0) {
        const double i_part = std::trunc(chance * std::min(cap2, bonus) / 100);
        for (int32_t i = 0; i < y; ++i) {
            const int32_t j = std::clamp(age + i - 32, 0, 9);
            v += round_to_int(i_part * (1.0 - j / 5.0));
        }
    }

    // Caps.
    if (g > 0) {
        if (v > 2000000)
            v = std::min<double>(v, round_to_int(1.5 * g));
        v = std::min(v, 2 * g);
    }

    // Scaling by the kind of contract and his tier.
    const int32_t t = std::clamp(tier, 0, 7);
    const int64_t whole = static_cast<int64_t>(v);
    if (!is_major) {
        static const double minor[4] = {4, 3, 2, 1.5};
        if (t < 3)
            v = static_cast<double>(whole / static_cast<int64_t>(minor[t]));
        else if (t == 3)
            v = round_to_int(v / 1.5);
    } else if (non_guaranteed) {
        static const double divisors[8] = {6, 4, 3, 2, 1.8, 1.6, 1.4, 1.2};
        if (t <= 2)
            v = static_cast<double>(whole / static_cast<int64_t>(divisors[t]));
        else if (t == 3)
            v = round_to_int(v * 0.5);
        else
            v = round_to_int(v / divisors[t]);
    }
    return clamp_money(v + signing_bonus);
}

double calc_offer_value_ratio(int32_t /*league_id*/, const PLAYER_CONTRACT* offer, int32_t /*reference_league_id*/,
                              const PLAYER_CONTRACT* reference)
{
    if (!offer || !reference)
        return 1.0;
    CONTRACT_OFFER first;
    static_cast<PLAYER_CONTRACT&>(first) = *offer;
    CONTRACT_OFFER second;
    static_cast<PLAYER_CONTRACT&>(second) = *reference;
    const double vr = second.get_value_to_player();
    if (vr <= 0)
        return 1.0;
    return first.get_value_to_player() / vr;
}
