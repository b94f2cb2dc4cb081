// Contract talks around the demand: the player's counter-offer on the
// contract page, the renewal contract of the season step, the cost of his
// next three seasons, whether a free agent may sign in a league, and the
// questions over the offers in front of him.

#include <algorithm>
#include <cstdint>

#include "model/codes.h"
#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/league_lookup.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "platform/number_texts.h"

namespace {

constexpr int16_t RESPONSE_TOO_FAR_APART = 11;

int32_t seed_mod(int32_t seed, int32_t m)
{
    return ((seed % m) + m) % m;
}

int32_t money_unit(const LEAGUE* league)
{
    return league && league->money_rounding_unit > 0 ? league->money_rounding_unit : 1;
}

int32_t minimum_salary(const LEAGUE* league)
{
    return static_cast<int32_t>(std::min<uint32_t>(league->rules_minimum_salary, INT32_MAX));
}

int32_t band(const LEAGUE* league, int32_t i)
{
    return static_cast<int32_t>(std::min<uint32_t>(league->rules_player_salary[i], INT32_MAX));
}

// Always above the amount: the next whole money unit.
int32_t step_above(int64_t amount, const LEAGUE* league)
{
    const int64_t unit = money_unit(league);
    return static_cast<int32_t>(std::clamp<int64_t>((amount / unit + 1) * unit, INT32_MIN, INT32_MAX));
}

// The money of the contract's next pending option: its slot's buyout, the
// second-to-last season's slot before the last season's; 0 without one.
int32_t next_option_amount(const PLAYER_CONTRACT& contract)
{
    for (int32_t slot = 0; slot < 2; ++slot)
        if (contract.option_type[slot] != CONTRACT_OPTION_NONE)
            return contract.option_buyout[slot];
    return 0;
}

// The level of his regular-season line of the league's season (the
// league's own levels counted) with the most at-bats, pitchers' with the
// most innings, newest first; 0 when he has none there.
template <class LINE, class COUNT>
int32_t most_played_level(const PTRARRAY& lines, const LEAGUE* league, COUNT LINE::*measure)
{
    int32_t level = 0;
    int32_t most = 0;
    for (int32_t i = lines.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const LINE*>(lines.get(i));
        if (!line || line->year != league->season_year || line->split_id != 1 || line->*measure <= most)
            continue;
        if (line->league_id != league->league_id && top_league(league_by_id(line->league_id)) != league)
            continue;
        most = line->*measure;
        level = line->level_id;
    }
    return level;
}

int32_t main_level_in_league_season(const PLAYER& player, const LEAGUE* league)
{
    return player.position == 1
               ? most_played_level(player.pitching_lines, league, &BASIC_PITCHING_STATS::ip)
               : most_played_level(player.batting_lines, league, &BASIC_BATTING_STATS::ab);
}

const CONTRACT_OFFER* offer_at(const PTRARRAY& offers, int32_t i)
{
    return static_cast<const CONTRACT_OFFER*>(offers.get(i));
}

// The contract terms of one contract put under the ids and season of
// another.
void take_terms(PLAYER_CONTRACT* to, const PLAYER_CONTRACT& from)
{
    const int32_t team = to->contract_team_id;
    const int32_t player = to->player_id;
    const int32_t league = to->contract_league_id;
    const int32_t season = to->season_year;
    *to = from;
    to->contract_team_id = team;
    to->player_id = player;
    to->contract_league_id = league;
    to->season_year = season;
}

}  // namespace

bool PLAYER::has_open_offer_from_team(int32_t kind, int32_t for_team_id) const
{
    // A free agent holds offers of many clubs, nearly all of one kind: the
    // club is asked first, as it turns most of them away.
    const int32_t count = contract_offers.count;
    void* const* offers = contract_offers.data;
    for (int32_t i = 0; i < count; ++i)
        if (const auto* o = static_cast<const CONTRACT_OFFER*>(offers[i]))
            if (o->contract_team_id == for_team_id && o->offer_kind == kind && !o->answered && o->active)
                return true;
    return false;
}

bool PLAYER::has_open_offer_of_kind(int32_t kind) const
{
    for (int32_t i = 0; i < contract_offers.count; ++i)
        if (const CONTRACT_OFFER* o = offer_at(contract_offers, i))
            if (o->offer_kind == kind && !o->answered && o->active && !o->withdrawn)
                return true;
    return false;
}

bool PLAYER::refuses_team(int32_t for_team_id)
{
    // The club's league only decides for a free agent who may have played
    // for it: without a line or a game log he has played for nobody in any
    // season, and the clubs' market passes ask that of every free agent.
    const bool may_have_played = free_agent && (batting_lines.count > 0 || pitching_lines.count > 0 ||
                                                batting_game_logs.count > 0 || pitching_game_logs.count > 0);
    const TEAM* team = may_have_played ? team_by_id(for_team_id) : nullptr;
    return refuses_team(for_team_id, team ? top_league(league_by_id(team->league_id)) : nullptr);
}

namespace {

// The parts of refuses_team that most free agents never reach are kept
// apart: every club's market walk asks it of each of them, and the common
// answer then needs no frame.
[[gnu::noinline]] bool said_not_interested(const PTRARRAY& offers, int32_t for_team_id)
{
    for (int32_t i = 0; i < offers.count; ++i)
        if (const CONTRACT_OFFER* o = offer_at(offers, i))
            if (o->contract_team_id == for_team_id && o->answered && o->response == RESPONSE_NOT_INTERESTED)
                return true;
    return false;
}

// The season's lines first: most free agents never played for the club,
// and the loyalty is the dearer question.
[[gnu::noinline]] bool left_club_this_season(const PLAYER& player, int32_t year, int32_t for_team_id)
{
    return player.played_for_team_in_year(year, for_team_id) && player.calc_team_loyalty(for_team_id) < 50;
}

}  // namespace

int32_t PLAYER::offer_marks_of_team(int32_t for_team_id) const
{
    int32_t marks = 0;
    for (int32_t i = 0; i < contract_offers.count; ++i)
        if (const CONTRACT_OFFER* o = offer_at(contract_offers, i))
            if (o->contract_team_id == for_team_id) {
                if (o->offer_kind == OFFER_KIND_FREE_AGENT && !o->answered && o->active)
                    marks |= OPEN_FREE_AGENT_OFFER;
                else if (o->answered && o->response == RESPONSE_NOT_INTERESTED)
                    marks |= SAID_NOT_INTERESTED;
            }
    return marks;
}

bool PLAYER::refuses_team(int32_t for_team_id, const LEAGUE* league)
{
    if (contract_offers.count > 0 && said_not_interested(contract_offers, for_team_id))
        return true;
    return refuses_team_unless_said_no(for_team_id, league);
}

bool PLAYER::refuses_team_unless_said_no(int32_t for_team_id, const LEAGUE* league) const
{
    if (for_team_id != 0 && for_team_id == last_organization_id && transaction_flag_a)
        return true;
    if (!league || league->league_state != LEAGUE_STATE_REGULAR_SEASON || !free_agent)
        return false;
    // Of a season year only his lines tell whether he played for the club
    // (the year 0, the club's current season, asks its game logs too): most
    // free agents have no line at all.
    if (league->season_year != 0 && batting_lines.count == 0 && pitching_lines.count == 0)
        return false;
    return left_club_this_season(*this, league->season_year, for_team_id);
}

bool PLAYER::best_offer_is_from_team(int32_t for_team_id) const
{
    if (best_contract_offer_id == 0)
        return false;
    const CONTRACT_OFFER* best = DATABASE::get_contract_offer(best_contract_offer_id);
    return best && best->contract_team_id == for_team_id && !best->withdrawn;
}

int32_t PLAYER::calc_three_year_cost()
{
    const TEAM* team = team_by_id(team_id);
    const LEAGUE* L = nullptr;
    if (team) {
        L = top_league(league_by_id(team->league_id));
    } else if (current_database) {
        if (const LEAGUE* main = DATABASE::get_main_league(current_database))
            for (int32_t i = 0; i < current_database->teams.count && !L; ++i)
                if (const auto* t = static_cast<const TEAM*>(current_database->teams.get(i)))
                    if (t->league_id == main->league_id)
                        L = top_league(league_by_id(t->league_id));
    }
    if (!L)
        return 0;
    const int32_t minimum = minimum_salary(L);
    const int32_t a = L->rules_salary_arbitration_minimum_years;
    const int32_t F = L->rules_fa_minimum_years;
    int64_t c[3] = {};
    for (int32_t j = 0; j < 3 && contract.is_major; ++j) {
        const int32_t year = contract.current_year + j;
        const int32_t s = mlb_service_years + j;
        if (year < contract.years && year < PLAYER_CONTRACT_MAX_YEARS && contract.salary[year] >= 1) {
            c[j] = contract.salary[year];
        } else if (const int32_t option = next_option_amount(contract); option > 0) {
            c[j] = option;
        } else if (s >= F) {
            PLAYER_CONTRACT market;
            get_flat_demand_contract(L->league_id, id, &market, false);
            c[j] = market.get_average_salary();
        } else if (s < a) {
            c[j] = minimum;
        } else {
            PLAYER_CONTRACT market;
            get_flat_demand_contract(L->league_id, id, &market, false);
            const int32_t m = std::max(market.get_average_salary(), round_to_int(2.0 * minimum));
            const double f = m > band(L, 7) ? 0.7 : m > band(L, 6) ? 0.75 : m > band(L, 5) ? 0.8
                           : m > band(L, 4) ? 0.9 : 0.95;
            // Equal minimums (a damaged league) leave no arbitration years to spread over.
            const double spread = F > a ? (s - a + 1) * 0.4 / (F - a) : 0.4;
            c[j] = round_to_int(f * (spread + 0.5) * m);
        }
    }
    for (int64_t& x : c)
        if (x >= minimum)
            x -= minimum;
    const int32_t p = team ? team->standing.g : 0;
    const int32_t G = L->rules_schedule_games_per_team;
    // A league of no games counts as a season not yet played.
    const int64_t h = G > 0 ? round_to_int(static_cast<double>(p) * c[0] / G) : 0;
    const int64_t t = G > 0 ? round_to_int(static_cast<double>(p) * c[2] / G) : 0;
    return round_to_int((c[0] - h + c[1] + c[2] + t) / 3.0);
}

void PLAYER::calc_renewal_demand(int32_t for_team_id, CONTRACT_OFFER* offer)
{
    if (!offer)
        return;
    offer->prepare(OFFER_KIND_FREE_AGENT, for_team_id, id, false);
    const TEAM* team = team_by_id(for_team_id);
    const LEAGUE* L = team ? top_league(league_by_id(team->league_id)) : nullptr;
    if (!L)
        return;
    if (minor_league_deal_type(for_team_id, false) == 2 || values.overall_value < values.talent_value / 2)
        return;
    PLAYER_CONTRACT market;
    get_demanded_contract(id, &market, L->league_id, true, true);
    take_terms(offer, market);
    int32_t* s = offer->salary;
    const int32_t a = (calc_team_preference(for_team_id, false) + calc_team_loyalty(for_team_id)) / 2;
    const double d = 1.1 - a / 500.0;
    if (role < ROLE_RELIEVER && offer->years < 3 && offer->years >= 1 && get_ability_tier() > 3 &&
        L->roster_age_maximum == 0) {
        int32_t y = offer->years;
        if (y == 1 && age < 37)
            y = 2;
        if (seed_mod(seed1, 3) == 1 && age < 36)
            ++y;
        for (int32_t i = offer->years; i < y; ++i)
            s[i] = s[0];
        offer->years = static_cast<uint8_t>(y);
    }
    double factor = d + 0.15 - (age >= 33 ? 0.05 * (age - 31) : 0.0);
    if (L->is_arbitration_eligible(this)) {
        factor = d + 0.05;
    } else if (L->is_pre_arbitration(this)) {
        s[0] = minimum_salary(L);
        factor = 1.0;
    }
    const int32_t unit = money_unit(L);
    for (int32_t i = 0; i < PLAYER_CONTRACT_MAX_YEARS; ++i)
        s[i] = i < offer->years ? std::max(unit * (round_to_int(factor * s[i]) / unit), minimum_salary(L)) : 0;
}

bool PLAYER::can_sign_in_league(int32_t for_league_id)
{
    return can_sign_in_league(top_league(league_by_id(for_league_id)));
}

bool PLAYER::can_sign_in_league(const LEAGUE* L)
{
    if (!L)
        return false;
    // Most free agents last played in the league that asks: the same league
    // by the same lookup, its own top when it has no parent.
    if (last_league_id == L->league_id && L->parent_league_id <= 0)
        return true;
    return can_sign_in_league(L, top_league(league_by_id(last_league_id)));
}

bool PLAYER::can_sign_in_league(const LEAGUE* L, const LEAGUE* T)
{
    if (!L)
        return false;
    if (last_league_id == L->league_id && L->parent_league_id <= 0)
        return true;
    if (T) {
        if (T == L)
            return true;
        if (!T->rules_free_agents_leave_other_leagues)
            return false;
    }
    if (draft_league_id != 0 && draft_league_id != L->league_id && !league_by_id(draft_league_id))
        draft_league_id = 0;
    if (draft_league_id == L->league_id && last_league_id == 0)
        return true;
    // A player who played in the league this season may sign there again,
    // whatever league he came from.
    if (main_level_in_league_season(*this, L) != 0)
        return true;
    return (!T && draft_league_id == 0) || L->rules_free_agents_from_other_leagues;
}

void PLAYER::calc_counter_offer(CONTRACT_OFFER* offer, const CONTRACT_OFFER* team_offer, bool re_signing)
{
    if (!offer)
        return;
    const int32_t kind = re_signing ? OFFER_KIND_EXTENSION : OFFER_KIND_FREE_AGENT;
    const int32_t team = team_offer ? team_offer->contract_team_id : 0;
    const TEAM* team_record = team_by_id(team);
    const LEAGUE* L = team_record ? top_league(league_by_id(team_record->league_id)) : nullptr;
    const int32_t deal_type = L ? minor_league_deal_type(team, false) : 0;
    auto empty_answer = [&]() {
        offer->clear();
        offer->prepare(kind, team, id, false);
    };
    if (!team_offer || team == 0 || !L ||
        (deal_type == 2 && team_offer->signing_bonus == 0 && !international_free_agent)) {
        empty_answer();
        return;
    }
    const CONTRACT_OFFER& T = *team_offer;
    const int32_t g = personality_greed;
    CONTRACT_OFFER D;
    CONTRACT_OFFER B;
    bool involved = false;
    if (re_signing) {
        get_extension_demand_negotiated(team, &D);
        if ((!T.is_major && deal_type != 2) || T.response == RESPONSE_TOO_FAR_APART) {
            offer->copy(D);
            return;
        }
        get_extension_demand(team, &B);
    } else {
        get_contract_demand_negotiated(team, &D);
        if (!T.is_major && deal_type != 2) {
            offer->copy(D);
            return;
        }
        const CONTRACT_OFFER* best =
            best_contract_offer_id != 0 ? DATABASE::get_contract_offer(best_contract_offer_id) : nullptr;
        if (best && best->contract_team_id != team) {
            const int32_t k = compare_team_preference(best->contract_team_id, team);
            B.copy(*best);
            if (!B.is_major && B.signing_bonus > 0) {
                B.signing_bonus += round_to_int(B.signing_bonus * (k + 1) / 100.0);
            } else {
                B.is_major = 1;
                for (int32_t i = 0; i < std::min<int32_t>(B.years, PLAYER_CONTRACT_MAX_YEARS); ++i)
                    B.salary[i] = std::max(B.salary[i] + round_to_int(B.salary[i] * (k + 1) / 100.0),
                                           minimum_salary(L));
            }
            D.copy(B);
            D.contract_team_id = team;
            D.contract_league_id = L->league_id;
            D.set_offer_date_today();
            for (int32_t i = 0; i < std::min<int32_t>(D.years, PLAYER_CONTRACT_MAX_YEARS); ++i)
                D.salary[i] += round_to_int(D.salary[i] * (g / 2000.0 + 0.05));
            involved = true;
        } else {
            get_contract_demand(team, &B);
        }
    }

    const int32_t p = (calc_team_preference(team, false) + calc_team_loyalty(team)) / 2;
    const int32_t n = involved ? 1 : T.offer_round;
    int32_t y = D.years;
    const int32_t avg_t = T.get_average_salary();
    const int32_t avg_b = B.get_average_salary();
    auto above_offer = [&]() { return step_above(avg_t + int64_t(round_to_int(avg_t * (g / 5000.0 + 0.02))), L); };
    int64_t A = 0;
    if (avg_b < avg_t) {
        y = std::min<int32_t>(y, B.years);
        A = above_offer();
    } else {
        const int32_t s = std::max(10 - p / 12, 100 - p / 5 - (p / 20 + 5) * n);
        A = avg_b + int64_t(round_to_int((D.get_average_salary() - avg_b) * s / 100.0));
        if (!involved && T.is_major) {
            if ((p > 50 && n > 0) || (p > 20 && n > 2))
                y = B.years;
            if ((p > 50 && n > 1) || (p > 20 && n > 4)) {
                const int32_t t = T.years;
                const int32_t gap = t - y;
                if (gap == -1 || (gap == -2 && n > 6))
                    y = t;
                else if (gap <= -3)
                    y = y - 1;
                else if (gap >= 1)
                    y = y + 1;
            }
            y = std::max(y, 1);
            if (y < B.years) {
                PLAYER_CONTRACT market;
                get_demanded_contract(id, &market, L->league_id, false, false);
                const double f = std::clamp(1.5 - (age + y - 25) / 15.0, 0.3, 1.5);
                A += round_to_int(f * market.salary[0] * (B.years - y));
            }
        }
        A = step_above(A, L);
        if (A <= avg_t)
            A = above_offer();
    }

    y = std::clamp(y, 0, PLAYER_CONTRACT_MAX_YEARS);
    CONTRACT_OFFER answer;
    answer.copy(D);
    answer.years = static_cast<uint8_t>(y);
    if (y == 1)
        answer.option_type[0] = answer.option_type[1] = CONTRACT_OPTION_NONE;
    const int32_t amount = static_cast<int32_t>(std::clamp<int64_t>(A, 0, INT32_MAX));
    if (!answer.is_major) {
        answer.signing_bonus = round_up_money_amount(amount, true);
    } else {
        for (int32_t i = 0; i < PLAYER_CONTRACT_MAX_YEARS; ++i)
            answer.salary[i] = i < y ? amount : 0;
    }
    offer->copy(answer);
}
