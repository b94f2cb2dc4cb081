// What a player asks of a team: the contract demand, shaped from his market
// contract by his situation, personality, preference for the team and
// ability, and the bonus an international amateur asks.
//
// The league's international bonus base is its "International Amateur FA
// Signing Cap" (intl_amateur_signing_cap).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/codes.h"
#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/ability_tier_memo.h"
#include "model/player/contract_demands.h"
#include "model/player/free_agency_day.h"
#include "model/player/league_lookup.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

namespace {

int32_t seed_mod(int32_t seed, int32_t m)
{
    return ((seed % m) + m) % m;
}

int32_t money_unit(const LEAGUE* league)
{
    return league->money_rounding_unit > 0 ? league->money_rounding_unit : 1;
}

// Rounded half away from zero, then cut down to whole money units.
int32_t round_down_to_unit(double amount, const LEAGUE* league)
{
    const int32_t unit = money_unit(league);
    return unit * (round_to_int(amount) / unit);
}

int32_t round_up(double amount)
{
    return round_up_money_amount(round_to_int(amount), false);
}

int32_t band(const LEAGUE* league, int32_t i)
{
    return static_cast<int32_t>(std::min<uint32_t>(league->rules_player_salary[i], INT32_MAX));
}

int32_t minimum_salary(const LEAGUE* league)
{
    return static_cast<int32_t>(std::min<uint32_t>(league->rules_minimum_salary, INT32_MAX));
}

// How much a demanding player's ask rises with his lack of preference, by
// the salary band his first salary reaches.
double band_factor(const LEAGUE* league, int32_t u)
{
    static const double factors[8] = {0.015, 0.01, 0.006, 0.005, 0.004, 0.003, 0.002, 0.001};
    for (int32_t i = 7; i >= 1; --i)
        if (u >= band(league, i))
            return factors[i];
    return factors[0];
}

// The demanding multiplier's limits: a strong season lets it run to 2.5.
double clamp_demanding(double mult, double performance)
{
    if (mult > 1.5)
        return performance <= 5 ? 1.5 : std::min(mult, 2.5);
    return std::max(mult, 1.1);
}

// Years added to the contract repeat the amount.
void add_years(PLAYER_CONTRACT* c, int32_t added, int32_t amount)
{
    const int32_t to = std::min(PLAYER_CONTRACT_MAX_YEARS, c->years + std::max(added, 0));
    for (int32_t i = c->years; i < to; ++i)
        c->salary[i] = amount;
    c->years = static_cast<uint8_t>(to);
}

// Durable players take less when the offer is poor.
double durability_cut(double mult, double e, int32_t durability)
{
    if (e <= 0.8 && durability == 4)
        mult *= 0.75;
    if (e <= 0.5 && durability == 5)
        mult *= 0.6;
    return mult;
}

// The user's rating options as the international bonus grade wants them,
// restored on every way out.
class BONUS_GRADE_OPTIONS {
public:
    BONUS_GRADE_OPTIONS()
    {
        world_ = current_database ? current_database->world : nullptr;
        if (!world_)
            return;
        saved_[0] = world_->settings.overall_rating_all_players;
        saved_[1] = world_->settings.overall_rating_ai_based;
        saved_[2] = world_->settings.complete_scouting;
        world_->settings.overall_rating_all_players = 0;
        world_->settings.overall_rating_ai_based = 1;
        world_->settings.complete_scouting = 0;
    }
    ~BONUS_GRADE_OPTIONS()
    {
        if (!world_)
            return;
        world_->settings.overall_rating_all_players = saved_[0];
        world_->settings.overall_rating_ai_based = saved_[1];
        world_->settings.complete_scouting = saved_[2];
    }
    BONUS_GRADE_OPTIONS(const BONUS_GRADE_OPTIONS&) = delete;
    BONUS_GRADE_OPTIONS& operator=(const BONUS_GRADE_OPTIONS&) = delete;

private:
    WORLD* world_ = nullptr;
    uint8_t saved_[3] = {};
};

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

// The market contract a demand of a team of the league starts from: the
// league's, or outside the regular season his last league's when that one
// is worth more.
void market_contract_of(PLAYER& player, const LEAGUE* league, bool own_league_only, PLAYER_CONTRACT* market)
{
    PLAYER::get_demanded_contract(player.id, market, league->league_id, own_league_only, true);
    if (LEAGUE* last = top_league(league_by_id(player.last_league_id));
        last && last != league && league->league_state != LEAGUE_STATE_REGULAR_SEASON) {
        PLAYER_CONTRACT other;
        PLAYER::get_demanded_contract(player.id, &other, last->league_id, own_league_only, true);
        if (other.get_total_value() > market->get_total_value())
            *market = other;
    }
}

// Whether he is a prospect, kept for the open free-agency day for what his
// two grades are kept for there and the rating options. Every club's depth
// scan asks it of every young free agent, and his grades stand still while
// the clubs shop.
struct DAY_PROSPECT {
    DAY_GRADE_KEY key;
    uint32_t options = 0;
    bool prospect = false;
};

std::vector<DAY_PROSPECT> day_prospects;  // by player id

// The grades worked out and the answer kept for the day. asked (optional)
// tells whether the grades were asked of him rather than found kept for the
// day.
[[gnu::noinline]] bool work_out_prospect(PLAYER& player, const LEAGUE* league, const DAY_PROSPECT& key, bool keeps,
                                         bool* asked)
{
    int32_t grade[2] = {};
    const bool asked_him = current_and_potential_grades(player, *league, grade);
    if (asked)
        *asked = asked_him || *asked;
    const int32_t current_grade = grade[0];
    const int32_t potential_grade = grade[1];
    const bool prospect = current_grade < potential_grade / 2.0 && potential_grade >= 50;
    if (keeps) {
        if (size_t(player.id) >= day_prospects.size())
            day_prospects.resize(size_t(player.id) + 1);
        day_prospects[size_t(player.id)] = key;
        day_prospects[size_t(player.id)].prospect = prospect;
    }
    return prospect;
}

// A prospect asks a minor-league deal: his current grade is below half of
// a potential grade of 50 or more. options: the rating options the grades
// read, as rating_options_of gives them now.
// worked_out (optional) is set when the grades were asked of him, which may
// fill caches of his; an answer kept for the day asks nothing, nor do grades
// the day keeps. Every club's depth scan asks this of the whole market: the
// kept answer is found without the working out the grades need.
[[gnu::always_inline]] inline bool demands_as_prospect(PLAYER& player, const LEAGUE* league, uint32_t options,
                                                       bool* worked_out = nullptr)
{
    const uint32_t day = open_free_agency_day_serial();
    const bool keeps = day != 0 && player.id > 0;
    const DAY_PROSPECT key{DAY_GRADE_KEY::of(player, day, league->league_id), options, false};
    if (keeps && size_t(player.id) < day_prospects.size()) {
        const DAY_PROSPECT& kept = day_prospects[size_t(player.id)];
        if (kept.options == key.options && kept.key == key.key)
            return kept.prospect;
    }
    return work_out_prospect(player, league, key, keeps, worked_out);
}

uint32_t rating_options_now()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return rating_options_of(world ? &world->settings : nullptr);
}

// His ability tier, asked by a demand and again by its options, worked out
// once for the demand where nobody keeps it already: nothing the demand
// does moves what it reads (his grades, his league, his position; only a
// position of none would be mended on the way, so then it is asked each
// time). The mark goes back as the demand found it.
class DEMAND_TIER {
public:
    explicit DEMAND_TIER(PLAYER& player) : player_(player), opened_(player.ability_tier_memo == 0 && player.position != 0)
    {
        if (opened_)
            player_.ability_tier_memo = ABILITY_TIER_MEMO_OPEN;
    }
    ~DEMAND_TIER()
    {
        if (opened_)
            player_.ability_tier_memo = 0;
    }
    DEMAND_TIER(const DEMAND_TIER&) = delete;
    DEMAND_TIER& operator=(const DEMAND_TIER&) = delete;

private:
    PLAYER& player_;
    bool opened_;
};

// The league under which a contract's value to its player is weighed, as
// CONTRACT_OFFER::get_value_to_player finds it: its team's top league, or
// without a team the top league of its own.
const LEAGUE* weighing_league(const PLAYER_CONTRACT& contract)
{
    const TEAM* team = current_database ? current_database->get_team(contract.contract_team_id) : nullptr;
    return top_league(league_by_id(team ? team->league_id : contract.contract_league_id));
}

const PLAYER* weighed_player(const PLAYER_CONTRACT& contract)
{
    return current_database ? current_database->get_player(contract.player_id) : nullptr;
}

}  // namespace

double demand_value_ratio(const PLAYER_CONTRACT& work, const PLAYER_CONTRACT& market)
{
    // A value to the player reads the terms, the player, the league it is
    // weighed under and, for a one-season contract of a club whose league
    // plays its season or playoffs, how far the season is under way (a
    // contract of no club is never under way). With the same terms, player
    // and league and neither under way, both values are one sum: the ratio
    // is 1, as it is where the market is worth nothing. Every demand of a
    // free agent asks it, nearly always so.
    const LEAGUE* league = weighing_league(work);
    const bool may_be_under_way =
        work.years == 1 && league &&
        (league->league_state == LEAGUE_STATE_REGULAR_SEASON || league->league_state == LEAGUE_STATE_PLAYOFFS);
    if (!may_be_under_way && league == weighing_league(market) && weighed_player(work) == weighed_player(market))
        return 1.0;
    return calc_offer_value_ratio(0, &work, 0, &market);
}

int32_t PLAYER::calc_international_bonus_demand(bool personality)
{
    const LEAGUE* main = current_database ? DATABASE::get_main_league(current_database) : nullptr;
    if (!main)
        return 0;
    int32_t grade = 0;
    {
        BONUS_GRADE_OPTIONS options;
        grade = get_rating_20_80(main->league_id, false);
    }
    // (grade from, low, high) in parts of the base.
    static const struct {
        int32_t from;
        double low, high;
    } bands[] = {{80, 1.25, 2.5}, {78, 1.25, 1.75}, {75, 0.75, 1.5}, {70, 0.5, 1.0}, {65, 0.3, 0.75},
                 {60, 0.25, 0.4}, {55, 0.2, 0.3},   {50, 0.15, 0.25}, {45, 0.12, 0.2}, {40, 0.08, 0.15},
                 {35, 0.04, 0.1}, {30, 0.02, 0.05}, {0, 0.01, 0.03}};
    const double b = main->intl_amateur_signing_cap;
    double low_part = 0.01;
    double high_part = 0.03;
    for (const auto& entry : bands)
        if (grade >= entry.from) {
            low_part = entry.low;
            high_part = entry.high;
            break;
        }
    const int32_t low = round_up(low_part * b);
    const int32_t high = round_up(high_part * b);
    const int32_t x = round_to_int((high - low) / 200.0 * personality_greed);
    int32_t demand = low + x;
    // The seed share is a fraction (0 to 0.5) on top of 1.5.
    if (personality)
        demand = round_to_int((low + x) / (seed_mod(seed2, 200) / 400.0 + 1.5));
    return round_up_money_amount(demand, false);
}

void calc_free_agent_demand(PLAYER& player, CONTRACT_OFFER* offer, int32_t for_team_id, bool personality,
                            int32_t mode, const CLUB_DEMAND_ANSWERS& answers)
{
    player.calc_contract_demand(offer, for_team_id, false, personality, mode, &answers);
}

void PLAYER::calc_contract_demand(CONTRACT_OFFER* offer, int32_t for_team_id, bool re_signing, bool personality,
                                  int32_t mode, const CLUB_DEMAND_ANSWERS* club_answers)
{
    if (!offer)
        return;
    const int32_t kind = re_signing ? OFFER_KIND_EXTENSION : OFFER_KIND_FREE_AGENT;
    TEAM* team = team_by_id(for_team_id);
    LEAGUE* league = team ? top_league(league_by_id(team->league_id)) : nullptr;
    if (!league) {
        offer->clear();
        offer->prepare(kind, for_team_id, id, false);
        return;
    }
    const LEAGUE* L = league;

    PLAYER_CONTRACT market;
    market_contract_of(*this, league, mode != 0, &market);
    CONTRACT_OFFER work;
    work.prepare(kind, for_team_id, id, false);
    take_terms(&work, market);
    int32_t* s = work.salary;

    const int32_t pref = club_answers ? club_answers->preference : calc_team_preference(for_team_id, false);
    const bool plain = !personality;
    // An international amateur asks a signing bonus alone: his loyalty and
    // ability tier are not read.
    if (!re_signing && international_free_agent) {
        work.reset_terms();
        work.is_major = 0;
        work.years = 1;
        work.signing_bonus = calc_international_bonus_demand(plain);
        offer->copy(work);
        return;
    }
    const int32_t loyal = calc_team_loyalty(for_team_id);
    const int32_t g2 = personality_greed / 2;
    const DEMAND_TIER tier_of_the_demand(*this);
    const int32_t tier = get_ability_tier();
    const bool limited_years = L->roster_age_maximum != 0 || L->reserve_clause_era;
    double mult = 1.0;
    double e = 1.0;
    auto each_year = [&](auto&& f) {
        for (int32_t i = 0; i < std::min<int32_t>(work.years, PLAYER_CONTRACT_MAX_YEARS); ++i)
            f(s[i]);
    };

    if (re_signing) {
        if (L->is_pre_arbitration(this)) {
            if (!plain)
                mult = std::max(1.1, 1 + 0.1 * tier + 0.005 * g2 - 0.003 * pref);
            each_year([&](int32_t& x) { x = round_down_to_unit(mult * x, L); });
        } else if (L->is_arbitration_eligible(this) &&
                   mlb_service_years < L->rules_minor_league_fa_minimum_years - 1) {
            if (!plain)
                mult = std::max(1.1, 1 + 0.05 * tier + 0.005 * g2 - 0.005 * pref);
            bool long_deal = false;
            if (tier > 5 || (tier >= 4 && !plain)) {
                if (seed_mod(seed2, 51) < 25 && plain) {
                    mult = 1 + 0.001 * g2;
                    long_deal = true;
                } else if (!plain) {
                    mult = std::min(mult, 1.5);
                    long_deal = true;
                }
            }
            if (long_deal) {
                const int32_t fa = L->rules_fa_minimum_years;
                const int32_t y = std::min(fa - mlb_service_years, fa - L->rules_salary_arbitration_minimum_years);
                const int32_t u = std::max({market.get_average_salary(),
                                            round_to_int(1.5 * minimum_salary(L)), get_current_salary()});
                if (!L->reserve_clause_era) {
                    int32_t m = work.years + std::max(y, 0) + (tier > 6 ? 1 : 0);
                    work.years = static_cast<uint8_t>(std::clamp(m, 0, 7));
                    double w = mult;
                    for (int32_t i = 0; i < work.years; ++i) {
                        w += i < y ? 0.2 : 0.075;
                        s[i] = round_up(w * u);
                    }
                }
            } else {
                if (work.years > 1 && (pref < 40 || std::as_const(*this).compute_morale() < 30))
                    work.years = 1;
                each_year([&](int32_t& x) { x = round_down_to_unit(mult * x, L); });
            }
        } else {
            e = demand_value_ratio(work, market);
            const int32_t u = s[0];
            if (plain) {
                mult = 1 - (loyal + std::as_const(*this).compute_morale() + pref) / 3000.0;
            } else {
                mult = 1.1 - (loyal + pref) * 0.5 / 500 + g2 / 2000.0 + band_factor(L, u) * (100 - pref);
                mult = clamp_demanding(mult, calc_current_season_performance());
            }
            if (!limited_years && e >= 0.9 && work.years > 0) {
                const bool two = tier > 5 || (work.years + age < 40 && u > band(L, 7));
                add_years(&work, two ? 2 : 1, u);
            }
            if (wants_to_test_free_agency(for_team_id))
                mult += 0.25;
            mult = durability_cut(mult, e, get_durability_class());
            each_year([&](int32_t& x) { x = round_up(mult * x); });
        }
        // Nobody re-signs for much less than he earns now.
        const int32_t c = get_current_salary();
        each_year([&](int32_t& x) {
            if (x >= round_to_int(1.05 * c))
                return;
            double r = 0.3;
            if (age < 33 && x > round_to_int(0.8 * c))
                r = 1.05;
            else if (x > round_to_int(0.7 * c))
                r = 0.8;
            else if (x > round_to_int(0.6 * c))
                r = 0.7;
            else if (x > round_to_int(0.5 * c))
                r = 0.6;
            else if (x > round_to_int(0.4 * c))
                r = 0.5;
            else if (x > round_to_int(0.3 * c))
                r = 0.4;
            x = round_up(c * r);
            if (personality)
                x = round_up(1.3 * x);
        });
    } else {
        e = demand_value_ratio(work, market);
        const bool prospect = demands_as_prospect(*this, L, rating_options_now());
        const int32_t u = s[0];
        if (plain) {
            mult = 1 - pref / 1000.0;
        } else if (!prospect) {
            mult = 1.2 - pref / 500.0 + g2 / 2000.0 + band_factor(L, u) * (100 - pref);
            mult = clamp_demanding(mult, calc_current_season_performance());
            if (L->league_state == LEAGUE_STATE_OFFSEASON && !limited_years) {
                if (e >= 1 && round_to_int(mult * u) >= band(L, 2))
                    add_years(&work, 1, u);
                const bool reliever = position == POSITION_PITCHER && role >= ROLE_RELIEVER;
                if (!reliever && work.years < 4 && u > band(L, 4)) {
                    int32_t y = work.years + (seed_mod(seed2, 2) == 1 ? 1 : 0);
                    if (age > 26 && age <= 33 && y < 4)
                        y += 2;
                    if (seed_mod(seed1, 5) == 1)
                        ++y;
                    add_years(&work, std::min(y, 10) - work.years, u);
                }
            }
        }
        mult = durability_cut(mult, e, get_durability_class());

        // Minor-league shaping.
        const WORLD* world = current_database ? current_database->world : nullptr;
        const int32_t days = world ? world->current_date.days_since(L->start_date) : 0;
        const int32_t v = club_answers ? club_answers->deal : minor_league_deal_type(for_team_id, false);
        const int32_t w = work.signing_bonus + s[0];
        const int32_t t = tier;
        const int32_t state = L->league_state;
        auto one_year_minor = [&]() {
            work.years = 1;
            work.is_major = 0;
            s[0] = 0;
        };
        if (prospect) {
            one_year_minor();
            work.signing_bonus = round_up(0.8 * w);
        } else if (v >= 1 && state == LEAGUE_STATE_REGULAR_SEASON && days >= 30) {
            one_year_minor();
        } else if ((v == 1 && state != LEAGUE_STATE_OFFSEASON) ||
                   (v == 2 && state == LEAGUE_STATE_OFFSEASON && has_major_or_international_line() && t >= 2) ||
                   v > 2) {
            mult -= 0.1;
            work.years = 1;
            work.is_major = 0;
            work.major_league_option = 1;
            s[0] = round_up(w * mult);
            if (s[0] > band(L, 2))
                s[0] = round_up(band(L, 2) * (1 + 0.025 * t));
        } else if (v == 2) {
            one_year_minor();
        } else if (state == LEAGUE_STATE_PRESEASON) {
            mult -= 0.2;
        } else if (state != LEAGUE_STATE_PLAYOFFS && state != LEAGUE_STATE_OFFSEASON) {
            if (t < 5)
                work.years = std::min<uint8_t>(work.years, 1);
            else if (work.years > 3)
                work.years = static_cast<uint8_t>(work.years - 2);
            else if (work.years >= 2)
                work.years = static_cast<uint8_t>(work.years - 1);
            work.option_type[0] = work.option_type[1] = CONTRACT_OPTION_NONE;
            if (state == LEAGUE_STATE_SPRING_TRAINING) {
                mult -= 0.35 + 0.01 * t;
            } else {
                work.years = std::min<uint8_t>(work.years, 1);
                const int32_t games = team->standing.g;
                const int32_t season = L->rules_schedule_games_per_team;
                // A league of no games counts as a season not yet played.
                const double played = season > 0 ? static_cast<double>(games) / season : 0.0;
                mult -= 0.5 + 0.01 * t + 0.3 * played;
            }
        }
        if (personality)
            each_year([&](int32_t& x) { x = round_up_money_amount(static_cast<int32_t>(std::trunc(mult * x)), false); });
        else
            each_year([&](int32_t& x) { x = round_down_to_unit(mult * x, L); });
    }

    auto floors = [&](int32_t floor) {
        if (work.is_major || work.major_league_option)
            each_year([&](int32_t& x) { x = std::max(x, floor); });
    };
    floors(round_to_int((mlb_service_years * (plain ? 0.05 : 0.1) + (plain ? 1.1 : 1.5)) * minimum_salary(L)));
    add_contract_options(&work, personality, re_signing, e);
    floors(minimum_salary(L));
    for (int32_t i = work.years; i < PLAYER_CONTRACT_MAX_YEARS; ++i)
        s[i] = 0;
    offer->copy(work);
}

void PLAYER::get_contract_demand(int32_t for_team_id, CONTRACT_OFFER* offer)
{
    calc_contract_demand(offer, for_team_id, false, false, 0);
}

void PLAYER::get_contract_demand_negotiated(int32_t for_team_id, CONTRACT_OFFER* offer)
{
    calc_contract_demand(offer, for_team_id, false, true, 0);
}

void PLAYER::get_extension_demand(int32_t for_team_id, CONTRACT_OFFER* offer)
{
    calc_contract_demand(offer, for_team_id, true, false, 0);
}

void PLAYER::get_extension_demand_negotiated(int32_t for_team_id, CONTRACT_OFFER* offer)
{
    calc_contract_demand(offer, for_team_id, true, true, 0);
}

namespace {

// Team 0 is the main league's first team.
int32_t estimate_team(int32_t team_id)
{
    if (team_id != 0 || !current_database)
        return team_id;
    const LEAGUE* main = DATABASE::get_main_league(current_database);
    if (!main)
        return 0;
    for (int32_t i = 0; i < current_database->teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(current_database->teams.get(i)))
            if (team->league_id == main->league_id)
                return team->team_id;
    return 0;
}

}  // namespace

int32_t PLAYER::get_expected_salary(int32_t for_team_id)
{
    const int32_t team = estimate_team(for_team_id);
    if (minor_league_deal_type(team, false) == 2)
        return 0;
    CONTRACT_OFFER demand;
    get_contract_demand(team, &demand);
    return demand.get_average_salary();
}

int32_t PLAYER::get_expected_extension_salary(int32_t for_team_id)
{
    const int32_t team = estimate_team(for_team_id);
    if (minor_league_deal_type(team, false) == 2)
        return 0;
    CONTRACT_OFFER demand;
    get_extension_demand(team, &demand);
    return demand.get_average_salary();
}

int32_t PLAYER::get_expected_years(int32_t for_team_id)
{
    const int32_t team = estimate_team(for_team_id);
    if (minor_league_deal_type(team, false) == 2)
        return 0;
    CONTRACT_OFFER demand;
    get_contract_demand(team, &demand);
    return demand.years;
}

bool world_demands_may_draw()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return true;
    for (int32_t i = 0; i < world->leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
        if (league && league->reserve_clause_era)
            return true;
    }
    return false;
}

DEPTH_DEAL_QUESTION::DEPTH_DEAL_QUESTION(int32_t for_team_id) : team_id(for_team_id)
{
    team = team_by_id(for_team_id);
    league = team ? top_league(league_by_id(team->league_id)) : nullptr;
    if (!league)
        return;
    // A player's last league is one of the world's: where none draws for
    // market contracts, his is never looked up.
    draws_anywhere = league->reserve_clause_era != 0 || world_demands_may_draw();
    const TEAM* organisation = team;
    if (team->parent_team_id > 0)
        if (const TEAM* parent = team_by_id(team->parent_team_id))
            organisation = parent;
    organisation_has_affiliates = organisation->has_affiliates();
    rating_options = rating_options_now();
    day = open_free_agency_day_serial();
}

bool DEPTH_DEAL_QUESTION::shareable_side(DEPTH_DEAL_SIDE* side) const
{
    if (!league || day == 0 || draws_anywhere || day != open_free_agency_day_serial())
        return false;
    side->league = league;
    side->day = day;
    side->rating_options = rating_options;
    side->league_state = league->league_state;
    side->organisation_has_affiliates = organisation_has_affiliates;
    return true;
}

bool DEPTH_DEAL_QUESTION::demands_major_league_deal(PLAYER& player, int32_t flagged_deal) const
{
    // Every club's depth scan asks each young free agent of the market: in
    // a free-agency day of a world without market-contract draws his answer
    // as a prospect is nearly always kept, and the flagged deal type, just
    // asked, gives the rest. That case is read here with few registers; any
    // other is asked in full.
    if (day == 0 || draws_anywhere || flagged_deal < 0 || player.international_free_agent || player.id <= 0 ||
        size_t(player.id) >= day_prospects.size())
        return asked_in_full(player, flagged_deal);
    const DAY_PROSPECT& kept = day_prospects[size_t(player.id)];
    if (kept.options != rating_options || kept.key != DAY_GRADE_KEY::of(player, day, league->league_id))
        return asked_in_full(player, flagged_deal);
    return !kept.prospect && major_by_deal(flagged_deal);
}

bool DEPTH_DEAL_QUESTION::major_by_deal(int32_t flagged_deal) const
{
    // The unflagged deal type differs from the flagged one only where the
    // organisation has no affiliates (0 then).
    const int32_t v = flagged_deal != 0 && organisation_has_affiliates ? flagged_deal : 0;
    // Type 1 keeps a major-league deal only in the offseason (which is not
    // the regular season's late signing), types 2 and above never.
    return v == 0 || (v == 1 && league->league_state == LEAGUE_STATE_OFFSEASON);
}

bool DEPTH_DEAL_QUESTION::asked_in_full(PLAYER& player, int32_t flagged_deal) const
{
    // The steps of calc_contract_demand that can clear is_major, in its
    // order; none of them sets it.
    if (!league)
        return true;
    // His market contract is always a major-league one: it is worked out
    // only for the draws a reserve-clause league makes on the way, which
    // the demand makes too, an international amateur's as well.
    bool touched = false;
    if (draws_anywhere) {
        const LEAGUE* last = top_league(league_by_id(player.last_league_id));
        if (league->reserve_clause_era || (last && last->reserve_clause_era)) {
            touched = true;
            PLAYER_CONTRACT market;
            market_contract_of(player, league, false, &market);
            if (!market.is_major)
                return false;
        }
    }
    if (player.international_free_agent || demands_as_prospect(player, league, rating_options, &touched))
        return false;
    // When nothing of his was worked out since the flagged deal type,
    // asking again would only fill his totals as they already stand.
    if (flagged_deal >= 0 && !touched)
        return major_by_deal(flagged_deal);
    const int32_t v = player.minor_league_deal_type(team_id, false);
    return v == 0 || (v == 1 && league->league_state == LEAGUE_STATE_OFFSEASON);
}

bool demands_major_league_deal(PLAYER& player, int32_t for_team_id)
{
    return DEPTH_DEAL_QUESTION(for_team_id).demands_major_league_deal(player, -1);
}

