// A player's attitude toward teams and contracts: free agency, veteran's
// rights, loyalty and preference, minor-league deals, his mood and patience
// in talks, his ability tiers and the roster-status marks beside his name.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <vector>

#include "model/codes.h"
#include "model/contracts/contract_offer.h"
#include "model/contracts/scouted_working_values.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/ability_tier_memo.h"
#include "model/player/contract_demands.h"
#include "model/player/free_agency_day.h"
#include "model/player/league_lookup.h"
#include "model/player/market_walk_prefetch.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

namespace {

int32_t code_of(const PLAYER& p)
{
    return p.position == POSITION_PITCHER ? p.role : p.position;
}

int32_t salary_this_year(const PLAYER_CONTRACT& contract)
{
    return contract_salary_this_year(contract);
}

// The tiers judge a player the same way whatever the user's rating options:
// by the computer's evaluation, against his position, without the scouts'
// view: the world's options they set for that (null without a world).
WORLD_SETTINGS* tier_settings()
{
    WORLD* world = current_database ? current_database->world : nullptr;
    return world ? &world->settings : nullptr;
}

// The league the tiers judge him in; null when there is none.
LEAGUE* tier_league(const PLAYER& p)
{
    LEAGUE* league = nullptr;
    if (p.league_id != 0)
        league = league_by_id(p.league_id);
    else if (p.last_league_id > 0)
        league = league_by_id(p.last_league_id);
    else if (current_database)
        league = DATABASE::get_main_league(current_database);
    return top_league(league);
}

int32_t tier_of_stars(double stars)
{
    if (stars <= 1.0)
        return 1;
    if (stars <= 1.5)
        return 2;
    if (stars <= 2.0)
        return 3;
    if (stars <= 2.5)
        return 4;
    if (stars <= 3.5)
        return 5;
    if (stars <= 4.5)
        return 6;
    return 7;
}

}  // namespace

// ---- Tiers and stars -------------------------------------------------------------------------

double PLAYER::get_ability_stars()
{
    LEAGUE* league = tier_league(*this);
    if (!league)
        return 3.0;
    const COMPUTER_RATING_OPTIONS scope(tier_settings(), true);
    return rating_to_stars(get_rating_20_80(league->league_id, true));
}

int32_t PLAYER::get_ability_tier()
{
    if (ability_tier_memo > 0 && ability_tier_memo != ABILITY_TIER_MEMO_OPEN)
        return ability_tier_memo;
    const int32_t tier = tier_league(*this) ? tier_of_stars(get_ability_stars()) : 3;
    if (ability_tier_memo == ABILITY_TIER_MEMO_OPEN)
        ability_tier_memo = static_cast<uint8_t>(tier);
    return tier;
}

int32_t PLAYER::get_potential_tier()
{
    LEAGUE* league = tier_league(*this);
    if (!league)
        return 3;
    const COMPUTER_RATING_OPTIONS scope(tier_settings(), true);
    return tier_of_stars(rating_to_stars(get_rating_20_80(league->league_id, false)));
}

// ---- Free agency -----------------------------------------------------------------------------

bool PLAYER::will_be_free_agent() const
{
    if (!contract.is_major || contract.years - contract.current_year != 1 || contract_extension.years != 0)
        return false;
    const LEAGUE* league = top_league(league_by_id(league_id));
    return league && league->rules_financials && league->rules_fa_minimum_years > 0 &&
           league->rules_fa_minimum_years <= mlb_service_years;
}

bool PLAYER::wants_to_test_free_agency(int32_t for_team_id)
{
    if (!will_be_free_agent())
        return false;
    const int32_t m = compute_morale();
    const int32_t t = calc_team_loyalty(for_team_id);
    if (m < 40 && (m + t / 3 < 30 || m < 20))
        return true;
    if (t > personality_greed / 10 + 50)
        return false;
    if (m >= 80)
        return false;
    const int32_t x = (personality_greed / 2 - t + 100) / 2;
    auto chance = [x](int32_t tier) { return round_to_int(tier * 15 * x / 100.0); };
    // The chance moves one way with his tier, which runs from 1 to 7: he is
    // graded, a full pricing, only when his seed falls between the chances
    // of the two ends.
    const int32_t draw = seed1 % 100;
    const int32_t low = std::min(chance(1), chance(7));
    const int32_t high = std::max(chance(1), chance(7));
    if (draw <= low || draw > high)
        return draw <= low;
    return draw <= chance(get_ability_tier());
}

bool PLAYER::is_trade_restricted() const
{
    const LEAGUE* league = top_league(league_by_id(league_id));
    const TEAM* team = team_by_id(team_id);
    if (team && team->parent_team_id > 0)
        team = team_by_id(team->parent_team_id);
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!league || !team || !world || league->season_year == world->settings.starting_year)
        return false;
    const bool in_season = league->league_state < LEAGUE_STATE_OFFSEASON;
    if (contract.is_major && contract.season_year == league->season_year && in_season &&
        team->standing.g < league->rules_schedule_games_per_team / 3)
        return true;
    return pro_service_years == 0 && draft_year == league->season_year && in_season;
}

// The veteran's no-trade demand the contract talks ask about compares
// seed2 % 700 with loyalty + trait + age - 1500, which the value ranges can
// never reach: no player ever asks, and none does here.
bool PLAYER::wants_no_trade_clause() const
{
    return false;
}

bool PLAYER::refuses_secondary_roster_removal()
{
    const LEAGUE* league = top_league(league_by_id(league_id));
    if (!league || league->rules_secondary_roster_limit == 0 || mlb_service_years < 3 || is_on_dl60)
        return false;
    const int32_t a = round_to_int(0.8 * reference_of(league->position_value_avg, code_of(*this)));
    const int32_t p = calc_team_preference(organization_id, false);
    const int32_t b = round_to_int(p / 200.0 * a);
    return values.overall_value - b >= a;
}

bool PLAYER::can_refuse_assignment(int32_t for_team_id)
{
    if (for_team_id == 0)
        for_team_id = team_id;
    const TEAM* target = team_by_id(for_team_id);
    const LEAGUE* league = target ? top_league(league_by_id(target->league_id)) : nullptr;
    if (!league || league->refuse_assignment_disabled || team_id == 0)
        return false;
    const TEAM* own = team_by_id(team_id);
    if (own && !own->has_affiliates())
        return false;
    if (mlb_service_years < 5 || !contract.is_major || salary_this_year(contract) <= 0)
        return false;
    if (mlb_service_years > round_to_int(personality_loyalty / 30.0) + 6)
        return true;
    const int32_t d = round_to_int(0.75 * reference_of(league->position_value_avg, code_of(*this)));
    const int32_t p = calc_team_preference(for_team_id, false);
    const int32_t e = round_to_int(p / 200.0 * d);
    return values.overall_value - e >= d;
}

// ---- Loyalty and preference ------------------------------------------------------------------

int32_t PLAYER::calc_team_loyalty(int32_t for_team_id) const
{
    if (!team_by_id(for_team_id))
        return personality_loyalty / 2;
    const int32_t seasons = count_seasons_with_team(for_team_id);
    return std::clamp(round_to_int(personality_loyalty * (seasons + 1) / 20.0), 0, 100);
}

namespace {

// calc_team_preference, and in *deal (when given) the deal type the club
// would give him (minor_league_deal_type, not flagged), which it asks on
// the way for any club it finds; *deal is left as it was without one.
int32_t team_preference(PLAYER& player, int32_t for_team_id, bool league_quality, int32_t* deal)
{
    TEAM* team = team_by_id(for_team_id);
    if (!team)
        return 0;
    const int32_t t = player.calc_team_loyalty(for_team_id);

    team->update_last_season_pct();
    const double last_pct = team->playoff_sort_key / 1000.0;
    double s = 0.0;
    int32_t n = 0;
    if (team->standing.g > 20) {
        s = team->standing.pct;
        n = 1;
    }
    if (last_pct > 0.0) {
        s += last_pct;
        ++n;
    } else {
        s = 0.5;
    }
    int32_t wf = 50;
    if (n > 0) {
        const double a = s / n;
        const double lo = player.personality_play_for_winner / 1000.0 + 0.35;
        const double hi = lo + 0.1;
        wf = a <= lo ? 0 : a >= hi ? 100 : round_to_int((a - lo) * 1000.0);
    }
    const int32_t result_last = team->get_last_season_result();
    if (result_last == 2)
        wf = 100;
    else if (result_last == 1)
        wf += 50;
    wf = std::clamp(wf, 0, 100);
    const int32_t deal_type = player.minor_league_deal_type(for_team_id, false);
    if (deal)
        *deal = deal_type;
    if (deal_type == 2)
        wf = 0;

    int32_t h = 100;
    const WORLD* world = current_database->world;
    const CITY* team_city = world ? world->find_city_by_id(team->city_id) : nullptr;
    const CITY* birth_city =
        world && player.city_of_birth_id > 0 ? world->get_city(player.nation_id, player.city_of_birth_id) : nullptr;
    if (team_city && birth_city) {
        const int32_t distance = CITY::get_distance(team_city, birth_city);
        if (distance > 150)
            h = std::clamp(100 - distance / 50, -50, 100);
    }
    const int32_t hf = round_to_int(h * player.personality_trait_a / 200.0);

    int32_t result = 0;
    if (!league_quality) {
        result = round_to_int((hf + wf + t) / 3.0);
    } else {
        int32_t lf = 50;
        const LEAGUE* main = DATABASE::get_main_league(current_database);
        if (main && main->avg_rating_overall > 0) {
            const LEAGUE* own = league_by_id(team->league_id);
            const double average = own ? own->avg_rating_overall : 0.0;
            lf = std::clamp(round_to_int((average / main->avg_rating_overall - 0.5) * 200.0), 0, 100);
        }
        result = round_to_int((hf + 2 * lf + wf + t) / 5.0);
    }
    result = std::max(result, 0);
    if (player.free_agent && player.find_team_in_league(team->league_id, -1) == for_team_id)
        result /= 3;
    return result;
}

}  // namespace

int32_t PLAYER::calc_team_preference(int32_t for_team_id, bool league_quality)
{
    return team_preference(*this, for_team_id, league_quality, nullptr);
}

CLUB_DEMAND_ANSWERS club_demand_answers(PLAYER& player, int32_t for_team_id)
{
    CLUB_DEMAND_ANSWERS answers;
    answers.deal = -1;
    answers.preference = team_preference(player, for_team_id, false, &answers.deal);
    // Without the club the preference asks no deal.
    if (answers.deal < 0)
        answers.deal = player.minor_league_deal_type(for_team_id, false);
    return answers;
}

namespace {

// The highest preference calc_team_preference without league quality can
// give him for any club: his home's part is largest at home (a weight of
// at most 100), and the winning and loyalty parts are each within 0..100.
// The floor at 0 and the third for the club he just left only lower it.
int32_t team_preference_ceiling(const PLAYER& player)
{
    const int32_t home = round_to_int(100 * player.personality_trait_a / 200.0);
    return round_to_int((home + 100 + 100) / 3.0);
}

}  // namespace

bool team_preference_short_of(PLAYER& player, int32_t for_team_id, int32_t draw)
{
    if (draw <= team_preference_ceiling(player))
        return player.calc_team_preference(for_team_id, false) < draw;
    // What working it out writes, in its order; without the team it writes
    // nothing.
    if (TEAM* team = team_by_id(for_team_id)) {
        team->update_last_season_pct();
        player.minor_league_deal_type(for_team_id, false);
    }
    return true;
}

// Least version: his interest in a team is his preference for it, kept
// within 0..100; the free-agent interest rules of the player's side will
// replace it.
int32_t PLAYER::get_interest_in_team(int32_t for_team_id)
{
    return std::clamp(calc_team_preference(for_team_id, false), 0, 100);
}

int32_t PLAYER::compare_team_preference(int32_t team_a_id, int32_t team_b_id)
{
    int32_t d = (calc_team_preference(team_a_id, true) - calc_team_preference(team_b_id, true)) / 15;
    if (d > 0)
        ++d;
    else if (d < 0)
        --d;
    return std::clamp(d, -5, 5);
}

// ---- Minor-league deals ----------------------------------------------------------------------

namespace {

// A pitcher's role from his stats summary, kept for the open day.
struct DAY_PITCHER_ROLE {
    uint32_t day = 0;
    int32_t league_id = 0;
    uint8_t position = 0;
    uint8_t role = 0;
    bool known = false;
    int32_t kept_role = 0;
};

// A player's 20-80 grades of the open day, for what its key holds, by the
// rating options they were asked under (a bit each) and current or
// potential.
struct DAY_RATINGS {
    DAY_GRADE_KEY key;
    uint32_t known = 0;  // bit slot(options, overall)
    int32_t grade[2 * (RATING_OPTION_ALL + 1)] = {};

    static uint32_t slot(uint32_t options, bool overall) { return options * 2 + (overall ? 1 : 0); }
};

uint32_t free_agency_day_serial = 0;
uint32_t open_free_agency_day = 0;
std::vector<DAY_RATINGS> day_ratings;  // by player id
// The role is asked for the top league, the grades for his own.
std::vector<DAY_PITCHER_ROLE> day_pitcher_roles;  // by player id

std::vector<DAY_DEAL> day_deals;  // by player id
uint64_t deals_worked_out = 0;    // a free agent's, not carried from an earlier day

}  // namespace

namespace {
void forget_carried_of_another_database();
}  // namespace

FREE_AGENCY_DAY::FREE_AGENCY_DAY()
{
    outermost = open_outermost_scope(free_agency_day_serial, open_free_agency_day);
    if (outermost)
        forget_carried_of_another_database();
}

FREE_AGENCY_DAY::~FREE_AGENCY_DAY()
{
    if (outermost)
        open_free_agency_day = 0;
}

void renew_open_free_agency_day()
{
    renew_open_scope(free_agency_day_serial, open_free_agency_day);
}

namespace {

// The player's memo for the open day, his league, position and role; any
// other key starts it empty. Null outside a day.
DAY_PITCHER_ROLE* day_memo_of(const PLAYER& player, int32_t for_league_id)
{
    if (open_free_agency_day == 0 || player.id <= 0 || player.id >= KEPT_BY_ID_LIMIT)
        return nullptr;
    if (size_t(player.id) >= day_pitcher_roles.size())
        day_pitcher_roles.resize(size_t(player.id) + 1);
    DAY_PITCHER_ROLE& memo = day_pitcher_roles[size_t(player.id)];
    if (memo.day != open_free_agency_day || memo.league_id != for_league_id || memo.position != player.position ||
        memo.role != player.role) {
        memo.day = open_free_agency_day;
        memo.league_id = for_league_id;
        memo.position = player.position;
        memo.role = player.role;
        memo.known = false;
    }
    return &memo;
}

inline bool day_deal_fits(const DAY_DEAL& memo, const PLAYER& player, const LEAGUE& league)
{
    return kept_deal_fits(memo, player, league.league_id, open_free_agency_day);
}

inline KEPT_DEALS day_view()
{
    return KEPT_DEALS{day_deals.data(), day_deals.size(), open_free_agency_day};
}

DAY_DEAL* day_deal_of(const PLAYER& player, const LEAGUE& league)
{
    if (open_free_agency_day == 0 || player.id <= 0 || player.id >= KEPT_BY_ID_LIMIT)
        return nullptr;
    if (size_t(player.id) >= day_deals.size())
        day_deals.resize(size_t(player.id) + 1);
    DAY_DEAL& memo = day_deals[size_t(player.id)];
    if (!day_deal_fits(memo, player, league))
        memo = day_deal_as_he_is(player, open_free_agency_day, league.league_id);
    return &memo;
}

// The answer kept for the open day, or null when none is. Only day_deal_of
// sets a memo up, never outside a day (a known memo's day is never 0) nor
// for an id below 1 (memo 0 is never known; a negative id fails the size).
[[gnu::always_inline]] inline const DAY_DEAL* kept_day_deal(const PLAYER& player, const LEAGUE& league)
{
    return find_kept_deal(day_view(), player, league.league_id);
}

// The kept answer with his totals filled again as the summary behind it
// filled them; out of the way of the quick path, which needs no frame.
[[gnu::noinline]] int32_t refilled_deal(PLAYER& player, int32_t season_year, int32_t deal)
{
    fill_current_stats_totals(player, season_year);
    return deal;
}

// The kept answer, his totals filled again unless they still hold what the
// fill of the summary behind it left.
[[gnu::always_inline]] inline int32_t kept_deal_with_totals(PLAYER& player, const LEAGUE& league,
                                                           const DAY_DEAL& kept)
{
    if (!kept_deal_stands(player, kept, current_stats_totals_mark(open_free_agency_day, league.season_year)))
        return refilled_deal(player, league.season_year, kept.deal);
    return kept.deal;
}

// The answer worked out for the memo day_deal_of gave. Found by his id
// again (working it out may have grown the memos), and kept only while
// what it read still fits: the summary gives a player without a position
// one.
void keep_day_deal(const PLAYER& player, const LEAGUE& league, int32_t deal, bool filled)
{
    if (open_free_agency_day == 0 || player.id <= 0 || size_t(player.id) >= day_deals.size())
        return;
    DAY_DEAL& memo = day_deals[size_t(player.id)];
    if (!day_deal_fits(memo, player, league))
        return;
    memo.deal = int8_t(deal);
    memo.filled = filled;
    memo.known = true;
}

}  // namespace

int32_t kept_pitcher_role_in_day(const PLAYER& player, int32_t for_league_id)
{
    const DAY_PITCHER_ROLE* memo = day_memo_of(player, for_league_id);
    return memo && memo->known ? memo->kept_role : 0;
}

void keep_pitcher_role_in_day(const PLAYER& player, int32_t for_league_id, int32_t role)
{
    if (DAY_PITCHER_ROLE* memo = day_memo_of(player, for_league_id)) {
        memo->kept_role = role;
        memo->known = true;
    }
}

KEPT_DEALS kept_deals_of_day()
{
    return day_view();
}

uint64_t free_agent_deals_worked_out()
{
    return deals_worked_out;
}

uint32_t open_free_agency_day_serial()
{
    return open_free_agency_day;
}

uint64_t current_stats_totals_mark(int32_t season_year)
{
    return current_stats_totals_mark(open_free_agency_day, season_year);
}

namespace {

// His memo, the memos reaching his id: started empty unless it was made
// for what DAY_GRADE_KEY::of would give now.
[[gnu::always_inline]] inline DAY_RATINGS* day_ratings_at(const PLAYER& player, int32_t league_id)
{
    DAY_RATINGS& memo = day_ratings[size_t(player.id)];
    if (!memo.key.holds(player, open_free_agency_day, league_id)) {
        memo.key = DAY_GRADE_KEY::of(player, open_free_agency_day, league_id);
        memo.known = 0;
    }
    return &memo;
}

// The memos grown to his id first: once per player a game, so out of the
// way of the look-up, which then calls nothing.
[[gnu::noinline]] DAY_RATINGS* grown_day_ratings_of(const PLAYER& player, int32_t league_id)
{
    day_ratings.resize(size_t(player.id) + 1);
    return day_ratings_at(player, league_id);
}

DAY_RATINGS* day_ratings_of(const PLAYER& player, int32_t league_id, uint32_t options)
{
    if (open_free_agency_day == 0 || player.id <= 0 || player.id >= KEPT_BY_ID_LIMIT || options > RATING_OPTION_ALL)
        return nullptr;
    if (size_t(player.id) >= day_ratings.size())
        return grown_day_ratings_of(player, league_id);
    return day_ratings_at(player, league_id);
}

}  // namespace

uint32_t rating_options_of(const WORLD_SETTINGS* settings)
{
    if (!settings)
        return 0;
    return (settings->complete_scouting ? RATING_OPTION_COMPLETE_SCOUTING : 0) |
           (settings->overall_rating_all_players ? RATING_OPTION_ALL_PLAYERS : 0) |
           (settings->overall_rating_ai_based ? RATING_OPTION_AI_BASED : 0) |
           (settings->show_potential_below_actual ? RATING_OPTION_POTENTIAL_BELOW_ACTUAL : 0);
}

DAY_DEMAND_STATE DAY_DEMAND_STATE::of(const PLAYER& player, uint32_t day)
{
    DAY_DEMAND_STATE state;
    state.day = day;
    state.service_generation = service_time_generation;
    state.current_salary = player.get_current_salary();
    state.overall_value = player.values.overall_value;
    state.talent_value = player.values.talent_value;
    state.position = player.position;
    state.role = player.role;
    state.service_years = player.mlb_service_years;
    state.status = (player.free_agent ? FREE_AGENT : 0) | (player.draft_eligible ? DRAFT_ELIGIBLE : 0);
    return state;
}

bool kept_rating_20_80_in_day(const PLAYER& player, int32_t league_id, uint32_t options, bool overall,
                              int32_t* grade)
{
    const DAY_RATINGS* memo = day_ratings_of(player, league_id, options);
    const uint32_t slot = DAY_RATINGS::slot(options, overall);
    if (!memo || !(memo->known & (1u << slot)))
        return false;
    *grade = memo->grade[slot];
    return true;
}

void keep_rating_20_80_in_day(const PLAYER& player, int32_t league_id, uint32_t options, bool overall,
                              int32_t grade)
{
    if (DAY_RATINGS* memo = day_ratings_of(player, league_id, options)) {
        const uint32_t slot = DAY_RATINGS::slot(options, overall);
        memo->grade[slot] = grade;
        memo->known |= 1u << slot;
    }
}

void keep_worked_out_grades_in_day(const PLAYER& player, int32_t league_id, uint32_t options, bool overall,
                                   int32_t grade, int32_t current)
{
    if (DAY_RATINGS* memo = day_ratings_of(player, league_id, options)) {
        const uint32_t slot = DAY_RATINGS::slot(options, overall);
        memo->grade[slot] = grade;
        memo->known |= 1u << slot;
        if (!overall) {
            const uint32_t current_slot = DAY_RATINGS::slot(options, true);
            memo->grade[current_slot] = current;
            memo->known |= 1u << current_slot;
        }
    }
}

// Of a league, everything the carried answers read besides its samples.
struct LEAGUE_EPOCHS::FACTS {
    int16_t value_avg[LEAGUE_POSITION_CLASSES];
    int16_t potential_ref[LEAGUE_POSITION_CLASSES];
    int32_t league_id;
    int32_t parent_league_id;
    int32_t season_year;
    int32_t next_draft_type;
    int32_t avg_stuff;
    int32_t avg_movement;
    int32_t avg_control;
    uint32_t spare_word;  // never read
    uint64_t equivalency_bits;
    uint64_t creation_stuff_bits;
    uint8_t state;
    uint8_t level;
    uint8_t spare[6];  // never read

    static FACTS of(const LEAGUE& league)
    {
        FACTS facts;
        std::memset(&facts, 0, sizeof facts);
        std::memcpy(facts.value_avg, league.position_value_avg, sizeof facts.value_avg);
        std::memcpy(facts.potential_ref, league.position_potential_ref, sizeof facts.potential_ref);
        facts.league_id = league.league_id;
        facts.parent_league_id = league.parent_league_id;
        facts.season_year = league.season_year;
        facts.next_draft_type = league.next_draft_type;
        facts.avg_stuff = league.avg_rating_stuff;
        facts.avg_movement = league.avg_rating_movement;
        facts.avg_control = league.avg_rating_control;
        facts.equivalency_bits = std::bit_cast<uint64_t>(league.ml_equivalencies_k);
        facts.creation_stuff_bits = std::bit_cast<uint64_t>(league.player_creation_modifier_stuff);
        facts.state = league.league_state;
        facts.level = league.league_level;
        return facts;
    }
};

// A league as last read, with an epoch for each kind (0: to be given).
struct LEAGUE_EPOCHS::ENTRY {
    int32_t league_id = 0;
    FACTS facts{};
    // The steady-leagues serial under which the facts were last read (0:
    // none): no league is revalued while it stays open, so the facts read
    // then still stand.
    uint32_t facts_serial = 0;
    LEAGUE_SAMPLES_READ samples[2];
    uint32_t epochs[3] = {};
};

LEAGUE_EPOCHS::LEAGUE_EPOCHS() = default;
LEAGUE_EPOCHS::~LEAGUE_EPOCHS() = default;

void LEAGUE_EPOCHS::clear()
{
    std::vector<ENTRY>().swap(entries_);
}

uint32_t LEAGUE_EPOCHS::of(const LEAGUE& league, int32_t kind)
{
    ENTRY* kept = nullptr;
    for (ENTRY& entry : entries_)
        if (entry.league_id == league.league_id) {
            kept = &entry;
            break;
        }
    if (!kept) {
        kept = &entries_.emplace_back();
        kept->league_id = league.league_id;
    }
    // Compared as bytes: every one of them is a field's. A day's questions
    // read the same league a thousand times and more: within the steady
    // serial they were last compared under, they are not read again.
    static_assert(std::has_unique_object_representations_v<FACTS>);
    const uint32_t steady = open_steady_leagues_serial();
    if (steady == 0 || kept->facts_serial != steady) {
        const FACTS facts = FACTS::of(league);
        if (std::memcmp(&facts, &kept->facts, sizeof facts) != 0) {
            kept->facts = facts;
            std::fill(std::begin(kept->epochs), std::end(kept->epochs), 0u);
        }
        kept->facts_serial = steady;
    }
    // A kind of samples read otherwise gives a new epoch to its own kind and
    // to both; the samples the kind does not read are not looked at.
    const PTRARRAY* lists[2] = {&league.league_values_current, &league.league_values_potential};
    const uint64_t scopes = open_samples_scopes();
    const uint32_t rebuilds = league_samples_rebuilds();
    for (int32_t k = CURRENT; k <= POTENTIAL; ++k)
        if ((kind == k || kind == BOTH) && league_samples_moved(*lists[k], kept->samples[k], scopes, rebuilds))
            kept->epochs[k] = kept->epochs[BOTH] = 0;
    uint32_t& epoch = kept->epochs[kind];
    if (epoch == 0) {
        if (++last_ == 0)
            last_ = 1;
        epoch = last_;
    }
    return epoch;
}

namespace {

// His two grades (current, then potential: a bit each) under the league
// and options, as kept_rating_20_80_in_day gives each, at one look-up of
// his memo: the carried deals read and keep them as a pair.
uint8_t kept_grade_pair_in_day(const PLAYER& player, int32_t league_id, uint32_t options, int32_t (&grade)[2])
{
    const DAY_RATINGS* memo = day_ratings_of(player, league_id, options);
    uint8_t known = 0;
    for (int32_t k = 0; memo && k < 2; ++k) {
        const uint32_t slot = DAY_RATINGS::slot(options, k == 0);
        if (memo->known & (1u << slot)) {
            grade[k] = memo->grade[slot];
            known |= uint8_t(1 << k);
        }
    }
    return known;
}

// Those of the pair the bits name, kept as keep_rating_20_80_in_day keeps
// each.
void keep_grade_pair_in_day(const PLAYER& player, int32_t league_id, uint32_t options, uint8_t grades,
                            const int32_t (&grade)[2])
{
    if (grades == 0)
        return;
    if (DAY_RATINGS* memo = day_ratings_of(player, league_id, options))
        for (int32_t k = 0; k < 2; ++k)
            if (grades >> k & 1) {
                const uint32_t slot = DAY_RATINGS::slot(options, k == 0);
                memo->grade[slot] = grade[k];
                memo->known |= 1u << slot;
            }
}

// The deal by his worth against the league's references, once no contract,
// offer or club has decided it; filled tells whether his current stats
// summary was asked (and so his totals filled).
int32_t deal_by_worth(PLAYER& player, LEAGUE& league, const TEAM& team, bool* filled)
{
    const PLAYER_VALUES& values = player.values;
    const int32_t talent_reference = reference_of(league.position_potential_ref, code_of(player));
    if (player.free_agent && values.talent_value > round_to_int(0.8 * talent_reference) && player.age < 33 &&
        (player.age >= 21 || player.get_rating_20_80(player.league_id, true) >= 25) &&
        player.get_rating_20_80(player.league_id, false) > 50)
        return 0;

    const int32_t v = values.overall_value + round_to_int(values.overall_value * player.mlb_service_years / 50.0);
    *filled = true;
    const int32_t r = reference_of(league.position_value_avg, player.update_current_stats_summary(league.league_id));
    double f = 1.0;
    if (player.free_agent) {
        static const double by_state[5] = {0.95, 0.8, 0.8, 1.0, 1.1};
        if (league.next_draft_type != 1 && league.league_state < 5)
            f = by_state[league.league_state];
    } else if (team.standing.g > league.rules_schedule_games_per_team / 2.0 &&
               !player.played_in_league_this_year(league.league_id, false)) {
        f = 0.8;
    }
    const int32_t d = round_to_int(f * v);
    if (d > round_to_int(0.8 * r))
        return 0;
    if (d <= round_to_int(0.65 * r))
        return 2;
    return league.league_state <= 1 ? 1 : 2;
}

// ---- Deals carried from one day to the next ----
// A free agent's ratings move on his development day, and the leagues'
// samples when they are rebuilt: on most days every input of his deal by
// worth reads as it did the day before, so the answer of an earlier day is
// carried over while all of them read the same: the leagues by an epoch
// each, the player by his own bytes. Only a player without any stat line
// is carried: the lines are not compared.

// The leagues as the carried deals last read them.
LEAGUE_EPOCHS carried_leagues;

// The league's epoch as a deal by worth reads it (both kinds of samples);
// 0 for none.
uint32_t league_epoch(const LEAGUE* league)
{
    return league ? carried_leagues.of(*league, LEAGUE_EPOCHS::BOTH) : 0;
}

// Where his ratings lie in the record, from the first group through the
// triples share: his groups, experience, running and splits.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr size_t RATINGS_BEGIN = offsetof(PLAYER, batting_ratings_overall);
constexpr size_t RATINGS_END = offsetof(PLAYER, triples_share) + sizeof(double);
#pragma GCC diagnostic pop

// Everything of the player, the leagues and the options a deal by worth
// reads, as bytes. The league asking, his grading league (the top one of
// his own), his own league (his starter bar) and the main league go by
// their epochs. His birthday and today's date are left out: only his
// career value reads them (past 29 or not), and neither his grades nor his
// summary read that.
struct CARRIED_DEAL_KEY {
    uint32_t epochs[4];  // asking, grading, own, main
    uint32_t options;
    int32_t grading_league_id;
    int32_t own_league_id;
    int32_t best_position_cache;
    int16_t height;
    int16_t age;
    uint8_t position;
    uint8_t role;
    uint8_t throws;
    uint8_t service_years;
    uint8_t stats_computed;
    uint8_t has_world;
    uint8_t spare[6];  // never read
    uint8_t values[sizeof(PLAYER_VALUES)];
    uint8_t ratings[RATINGS_END - RATINGS_BEGIN];
};
static_assert(std::has_unique_object_representations_v<CARRIED_DEAL_KEY>);
constexpr size_t KEY_COPIED_AT = offsetof(CARRIED_DEAL_KEY, values);
static_assert(offsetof(CARRIED_DEAL_KEY, ratings) == KEY_COPIED_AT + sizeof(CARRIED_DEAL_KEY::values) &&
                  sizeof(CARRIED_DEAL_KEY) == offsetof(CARRIED_DEAL_KEY, ratings) + sizeof(CARRIED_DEAL_KEY::ratings),
              "his values and ratings fill the key from where they begin");

// The key he would be carried under now; false when he cannot be (a
// line of stats, a stats part not worked out, no position yet, no world).
bool carried_deal_key(const PLAYER& player, const LEAGUE& league, CARRIED_DEAL_KEY& key)
{
    if (!current_database || player.position == 0 ||
        (player.batting_lines.count | player.pitching_lines.count | player.fielding_lines.count) != 0 ||
        !player.stats_value_computed || (player.position == POSITION_PITCHER && !player.pitching_stats_value_computed))
        return false;
    // His values and ratings are copied over whole below: only the fields
    // before them are cleared first (the spare bytes among them too).
    std::memset(&key, 0, KEY_COPIED_AT);
    // A batter's grades and summary read neither his own league's starter
    // bar nor the main league, unless that grades him.
    const bool pitcher = player.position == POSITION_PITCHER;
    LEAGUE* own = league_by_id(player.league_id);
    LEAGUE* main = pitcher || player.league_id <= 0 ? DATABASE::get_main_league(current_database) : nullptr;
    LEAGUE* grading = top_league(player.league_id > 0 ? own : main);
    if (!pitcher)
        own = nullptr;
    key.epochs[0] = league_epoch(&league);
    key.epochs[1] = grading == &league ? key.epochs[0] : league_epoch(grading);
    key.epochs[2] = own == &league ? key.epochs[0] : own == grading ? key.epochs[1] : league_epoch(own);
    key.epochs[3] = main == &league    ? key.epochs[0]
                    : main == grading  ? key.epochs[1]
                    : main == own      ? key.epochs[2]
                                       : league_epoch(main);
    const WORLD* world = current_database->world;
    key.options = rating_options_of(world ? &world->settings : nullptr);
    key.has_world = world != nullptr;
    key.grading_league_id = grading ? grading->league_id : 0;
    key.own_league_id = player.league_id;
    key.best_position_cache = player.best_position_cache;
    key.height = player.height;
    key.age = player.age;
    key.position = player.position;
    key.role = player.role;
    key.throws = player.throws;
    key.service_years = player.mlb_service_years;
    key.stats_computed = uint8_t(player.stats_value_computed | player.pitching_stats_value_computed << 1);
    std::memcpy(key.values, &player.values, sizeof key.values);
    std::memcpy(key.ratings, reinterpret_cast<const char*>(&player) + RATINGS_BEGIN, sizeof key.ratings);
    return true;
}

// The last deal by worth of a free agent without lines, with what it left
// of his best position (the answer it may have cached) and the grades it
// worked out, current and potential, which the day keeps for the other
// questions about him: the key names all they read.
struct CARRIED_DEAL {
    CARRIED_DEAL_KEY key;
    // The mark of the fill of his totals it last left (0: none).
    uint64_t totals_mark = 0;
    int32_t best_position_cache = 0;
    int32_t grade[2] = {};
    uint8_t grades = 0;  // a bit a grade: it is there
    int8_t deal = 0;
    bool filled = false;
};

// Which of his grades under the key's options the open day keeps, a bit
// each (current, potential), with them.
uint8_t grades_kept_in_day(const PLAYER& player, const CARRIED_DEAL_KEY& key, int32_t (&grade)[2])
{
    return kept_grade_pair_in_day(player, key.grading_league_id, key.options, grade);
}

// By player id, the place of his carried deal (0: none yet); the deals in
// the order first kept, so that the free agents' deals sit together.
std::vector<uint32_t> carried_deal_place;
std::vector<CARRIED_DEAL> carried_deals;
// The game the deals and leagues above were carried for: another game's
// players and leagues would never ask for them, so they are let go.
const DATABASE* carried_for = nullptr;

void forget_carried_of_another_database()
{
    if (carried_for == current_database)
        return;
    carried_for = current_database;
    std::vector<CARRIED_DEAL>().swap(carried_deals);
    std::vector<uint32_t>().swap(carried_deal_place);
    carried_leagues.clear();
}

CARRIED_DEAL* carried_deal_of(const PLAYER& player)
{
    const size_t id = size_t(player.id);
    return id < carried_deal_place.size() && carried_deal_place[id] != 0 ? &carried_deals[carried_deal_place[id] - 1]
                                                                         : nullptr;
}

void carry_deal(const PLAYER& player, const CARRIED_DEAL_KEY& key, int32_t deal, bool filled, uint8_t grades,
                const int32_t (&grade)[2])
{
    const size_t id = size_t(player.id);
    if (id >= carried_deal_place.size())
        carried_deal_place.resize(id + 1, 0);
    uint32_t& place = carried_deal_place[id];
    if (place == 0) {
        carried_deals.emplace_back();
        place = uint32_t(carried_deals.size());
    }
    CARRIED_DEAL& kept = carried_deals[place - 1];
    kept.key = key;
    kept.best_position_cache = player.best_position_cache;
    kept.deal = int8_t(deal);
    kept.filled = filled;
    kept.grades = grades;
    kept.grade[0] = grade[0];
    kept.grade[1] = grade[1];
    kept.totals_mark = filled ? player.totals.summary_mark() : 0;
}

// The deal by his worth, kept for the day when he is a free agent: asked
// once per free agent and day, so kept out of the way of the kept answer.
// An answer carried from an earlier day leaves what asking would: his
// totals filled, his best position cached.
[[gnu::noinline]] int32_t work_out_deal(PLAYER& player, LEAGUE& league, const TEAM& team)
{
    if (!player.free_agent) {
        bool filled = false;
        return deal_by_worth(player, league, team, &filled);
    }
    DAY_DEAL* memo = day_deal_of(player, league);
    CARRIED_DEAL_KEY key;
    const bool carried = open_free_agency_day != 0 && player.id > 0 && player.id < KEPT_BY_ID_LIMIT &&
                         carried_deal_key(player, league, key);
    if (CARRIED_DEAL* kept = carried ? carried_deal_of(player) : nullptr) {
        if (std::memcmp(&kept->key, &key, sizeof key) == 0) {
            player.best_position_cache = kept->best_position_cache;
            keep_grade_pair_in_day(player, key.grading_league_id, key.options, kept->grades, kept->grade);
            DAY_DEAL answer;
            answer.deal = kept->deal;
            answer.filled = kept->filled;
            // Totals nothing wrote since the fill it last left hold what a
            // fill would leave now: that fill read no line, as he has none
            // now, and the same season year. Only the mark is today's then.
            if (kept->filled && kept->totals_mark != 0 && player.totals.summary_mark() == kept->totals_mark &&
                uint32_t(kept->totals_mark) == uint32_t(league.season_year))
                player.totals.set_summary_mark(current_stats_totals_mark(open_free_agency_day, league.season_year));
            const int32_t deal = kept_deal_with_totals(player, league, answer);
            kept->totals_mark = kept->filled ? player.totals.summary_mark() : 0;
            // Kept in the memo made above: what it was made for still
            // holds (the carried answer writes only his totals, his best
            // position and the day's grades), and nothing since asked a
            // deal, which may grow the memos.
            if (memo) {
                memo->deal = int8_t(deal);
                memo->filled = kept->filled;
                memo->known = true;
            }
            return deal;
        }
    }
    // Only the grades this question worked out are carried: one the day
    // kept before it was worked out for the day's other questions.
    int32_t grade[2] = {};
    const uint8_t kept_before = carried ? grades_kept_in_day(player, key, grade) : 0;
    bool filled = false;
    const int32_t deal = deal_by_worth(player, league, team, &filled);
    ++deals_worked_out;
    keep_day_deal(player, league, deal, filled);
    if (carried) {
        const uint8_t worked_out = uint8_t(grades_kept_in_day(player, key, grade) & ~kept_before);
        carry_deal(player, key, deal, filled, worked_out, grade);
    }
    return deal;
}

}  // namespace

namespace {

// Whether PLAYER::get_rating_20_80 asked for the league's id reads the
// day's grades kept under that same id: a database is open and the id
// names a league that has no parent over it.
bool grades_asked_of(const LEAGUE& league)
{
    const LEAGUE* grading = top_league(league_by_id(league.league_id));
    return grading && grading->league_id == league.league_id;
}

}  // namespace

bool current_and_potential_grades(PLAYER& player, const LEAGUE& league, int32_t (&grade)[2])
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    const uint32_t options = rating_options_of(world ? &world->settings : nullptr);
    // Only within a day: the carried deals are the open day's game's.
    const bool in_day = open_free_agency_day != 0 && player.id > 0 && player.id < KEPT_BY_ID_LIMIT;
    const uint8_t kept_before = in_day ? kept_grade_pair_in_day(player, league.league_id, options, grade) : 0;
    // His carried deal's key, read before the grades are asked, names what
    // they are worked out from, as for the grades the deal works out: while
    // he reads as it says, the grades it holds are his, and those asked
    // afresh join it.
    CARRIED_DEAL_KEY key;
    const size_t id = size_t(player.id);
    const bool carries = in_day && kept_before != 3 && id < carried_deal_place.size() && carried_deal_place[id] != 0 &&
                         carried_deal_key(player, league, key) && key.grading_league_id == league.league_id &&
                         key.options == options &&
                         std::memcmp(&carried_deals[carried_deal_place[id] - 1].key, &key, sizeof key) == 0;
    if (carries) {
        const CARRIED_DEAL& kept = carried_deals[carried_deal_place[id] - 1];
        keep_grade_pair_in_day(player, league.league_id, options, uint8_t(kept.grades & ~kept_before), kept.grade);
    }
    const uint8_t known = carries ? grades_kept_in_day(player, key, grade) : kept_before;
    // Most days' questions find both grades kept already: asking them then
    // gives what the day keeps and changes nothing, as long as the grades
    // would be asked of this very league (it is its own top league).
    if (known == 3 && grades_asked_of(league))
        return false;
    grade[0] = player.get_rating_20_80(league.league_id, true);
    grade[1] = player.get_rating_20_80(league.league_id, false);
    if (!carries || known == 3)
        return true;
    // Found again by his id: asking the grades adds no carried deal, but
    // the place is not relied on.
    if (id >= carried_deal_place.size() || carried_deal_place[id] == 0)
        return true;
    CARRIED_DEAL& kept = carried_deals[carried_deal_place[id] - 1];
    for (int32_t k = 0; k < 2; ++k)
        if (!(known >> k & 1)) {
            kept.grade[k] = grade[k];
            kept.grades |= uint8_t(1 << k);
        }
    return true;
}

MINOR_DEAL_CLUB minor_deal_club(int32_t for_team_id, bool flag)
{
    MINOR_DEAL_CLUB club;
    club.flag = flag;
    club.database = current_database != nullptr;
    if (!current_database)
        return club;
    TEAM* team = team_by_id(for_team_id);
    if (!team) {
        const LEAGUE* main = DATABASE::get_main_league(current_database);
        for (int32_t i = 0; main && i < current_database->teams.count && !team; ++i) {
            auto* candidate = static_cast<TEAM*>(current_database->teams.get(i));
            if (candidate && candidate->league_id == main->league_id)
                team = candidate;
        }
    }
    if (!team)
        return club;
    club.league = top_league(league_by_id(team->league_id));
    if (!club.league)
        return club;
    // The deal is judged for the organisation.
    if (team->parent_team_id > 0)
        if (TEAM* parent = team_by_id(team->parent_team_id))
            team = parent;
    club.team = team;
    club.quick = flag;
    return club;
}

int32_t PLAYER::minor_league_deal_type(int32_t for_team_id, bool flag)
{
    return minor_league_deal_type(minor_deal_club(for_team_id, flag));
}

namespace {

// The whole deal question for the club; the kept answer's quick path
// below hands every case it does not take to it.
[[gnu::noinline]] int32_t deal_type_in_full(PLAYER& player, const MINOR_DEAL_CLUB& club)
{
    if (player.contract.is_major && salary_this_year(player.contract) > 0)
        return 0;
    if (player.international_free_agent)
        return 2;
    if (!club.database || !current_database)
        return 0;
    if (player.free_agent && player.best_contract_offer_id > 0) {
        const CONTRACT_OFFER* best = DATABASE::get_contract_offer(player.best_contract_offer_id);
        if (best && best->is_major)
            return 0;
    }
    TEAM* team = club.team;
    LEAGUE* league = club.league;
    if (!team || !league)
        return 0;

    if (player.free_agent && league->league_state == LEAGUE_STATE_OFFSEASON) {
        const TEAM* last = team_by_id(player.last_team_id);
        const LEAGUE* last_league = last ? league_by_id(last->league_id) : nullptr;
        if (last && last->level == 1 && last_league &&
            (player.has_line_for_year_and_team(last_league->season_year, player.last_team_id) ||
             player.has_line_for_year_and_team(last_league->season_year - 1, player.last_team_id)))
            return 0;
    }
    if (!club.flag && !team->has_affiliates())
        return 0;

    // A free agent's answer from here on is the same for every club under
    // the league: the day keeps it, and leaves his totals as the summary
    // behind it left them.
    if (const DAY_DEAL* kept = player.free_agent ? kept_day_deal(player, *league) : nullptr)
        return kept_deal_with_totals(player, *league, *kept);
    return work_out_deal(player, *league, *team);
}

}  // namespace

int32_t PLAYER::minor_league_deal_type(const MINOR_DEAL_CLUB& club)
{
    // Every club's market scan asks each free agent for a flagged club. For
    // a free agent without a contract for this year, a best offer or an
    // international signing, asked outside the off-season, every test of
    // the whole question passes him on to the answer kept for the day: he
    // goes to it straight, without a frame (the club's own tests were made
    // once, by minor_deal_club). Without an answer kept he goes as straight
    // to working it out, where the same tests lead him. Any other case is
    // asked in full.
    if (club.quick && current_database && club.league->league_state != LEAGUE_STATE_OFFSEASON &&
        deal_goes_to_kept_answer(*this)) {
        if (const DAY_DEAL* kept = kept_day_deal(*this, *club.league))
            return kept_deal_with_totals(*this, *club.league, *kept);
        return work_out_deal(*this, *club.league, *club.team);
    }
    return deal_type_in_full(*this, club);
}

// ---- Negotiation -----------------------------------------------------------------------------

int32_t PLAYER::get_negotiation_patience(int32_t for_team_id)
{
    const int32_t p = calc_team_preference(for_team_id, false);
    if (for_team_id != organization_id)
        return p / 15 + 4;
    const int32_t m = compute_morale();
    if (m < 20)
        return 2;
    return (p + calc_team_loyalty(for_team_id)) / 80 + round_to_int((m - 40) / 10.0) + 5;
}

int32_t PLAYER::get_negotiation_mood(int32_t for_team_id)
{
    double b = calc_team_preference(for_team_id, false);
    if (for_team_id == organization_id)
        b += 20;
    const int32_t m = compute_morale();
    double s = 100.0;
    if (!free_agent) {
        s = wants_to_test_free_agency(organization_id) ? 50.0 : 100.0;
        if (m < 50)
            s = s / (2.0 - m / 50.0);
    }
    const WORLD* world = current_database ? current_database->world : nullptr;
    for (int32_t i = 0; i < contract_offers.count; ++i) {
        const auto* offer = static_cast<const CONTRACT_OFFER*>(contract_offers.get(i));
        if (!offer || offer->contract_team_id != for_team_id || offer->withdrawn || !offer->answered ||
            offer->response == 1)
            continue;
        double change = 0.0;
        switch (offer->response) {
        case 12: change = -5; break;
        case 4: change = -40; break;
        case 7: change = -10; break;
        case 3: change = -10.0 * (1 + get_ability_tier()); break;
        case 11: change = -30; break;
        default: break;
        }
        change += offer->response_gap < 0 ? 15.0 * offer->response_gap : 5.0 * offer->response_gap;
        if (offer->response_reason < 0)
            change += 10.0 * offer->response_reason;
        if (change == 0.0)
            continue;
        const int32_t days = world ? world->current_date.days_since(offer->offer_date) : 0;
        if (days > 30)
            change -= days * change / 365.0;
        s += change * (1.0 - (b + m) * 0.5 / 200.0);
    }
    return round_to_int(s);
}

// ---- Roster-status marks and offers ----------------------------------------------------------

void PLAYER::get_roster_status_marks(KELM_STRING* text) const
{
    text->empty();
    const LEAGUE* league = top_league(league_by_id(league_id));
    if (!league)
        return;
    if (league->rules_secondary_roster_limit > 0 && is_on_secondary)
        text->append("*");
    if (league->rules_minor_league_options && options_used == 3 && !option_used_this_year)
        text->append("+");
    if (league->rules_rule_5 && league->feeding_league_id == 0 && is_rule5_eligible())
        text->append("#");
    if (league->postseason_roster_rules && transaction_flag_d)
        text->append("&");
    const TEAM* team = team_by_id(team_id);
    if (!team)
        return;
    if ((team->has_affiliates() || team->parent_team_id > 0) && mlb_service_years >= 5)
        text->append("^");
    if (must_be_active)
        text->append("!");
}

int16_t PLAYER::count_recent_offer_teams() const
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (contract_offers.count == 0 || !world)
        return 0;
    auto counts = [&](const CONTRACT_OFFER* offer) {
        return offer && !offer->withdrawn && offer->active && world->current_date.days_since(offer->offer_date) <= 30
               && team_by_id(offer->contract_team_id);
    };
    // A team counts at its first counting offer; the daily offer step asks
    // for every free agent, so nothing is collected.
    int16_t teams = 0;
    for (int32_t i = 0; i < contract_offers.count; ++i) {
        const auto* offer = static_cast<const CONTRACT_OFFER*>(contract_offers.get(i));
        if (!counts(offer))
            continue;
        bool counted = false;
        for (int32_t j = 0; j < i && !counted; ++j) {
            const auto* earlier = static_cast<const CONTRACT_OFFER*>(contract_offers.get(j));
            counted = earlier && earlier->contract_team_id == offer->contract_team_id && counts(earlier);
        }
        if (!counted)
            ++teams;
    }
    return teams;
}
