#include "model/creation/development.h"

#include <algorithm>
#include <cmath>

#include "model/creation/batting_development.h"
#include "model/creation/pitching_development.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/stat_records.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/game_random.h"

DEVELOPMENT_CONTEXT development_context;
DEVELOPMENT_OBSERVER development_observer = nullptr;

namespace {

// Levels from this one down (college, high school) do not count as recent
// playing time.
constexpr int32_t FIRST_AMATEUR_LEVEL = 9;
constexpr int32_t HIGH_SCHOOL_LEVEL = 10;
constexpr int32_t DECLINE_AGE_CAP = 43;

WORLD* development_world()
{
    return current_database ? current_database->world : nullptr;
}

const WORLD_SETTINGS& development_settings()
{
    static const WORLD_SETTINGS defaults;
    const WORLD* world = development_world();
    return world ? world->settings : defaults;
}

TEAM* team_by_id(int32_t id)
{
    return current_database && id > 0 ? current_database->get_team(id) : nullptr;
}

COACH* coach_by_id(int32_t id)
{
    return current_database && id > 0 ? current_database->get_coach(id) : nullptr;
}

LEAGUE* league_by_id(int32_t id)
{
    WORLD* world = development_world();
    return world && id > 0 ? world->get_league(id) : nullptr;
}

int32_t round_to_int(double value)
{
    if (!(value == value))
        return 0;
    return static_cast<int32_t>(std::round(std::clamp(value, -2e9, 2e9)));
}

// The remainder with the sign of the value, as the seed tests read it.
int32_t remainder_of(int64_t value, int32_t m)
{
    return static_cast<int32_t>(value % m);
}

// Only a line of the whole regular season counts: the split lines repeat its
// games.
bool counts_as_season_line(int32_t split_id)
{
    return split_id == 0 || split_id == 1;
}

template <class LINE>
int32_t recent_games(const PTRARRAY& lines, int32_t first_year)
{
    int32_t games = 0;
    for (int32_t i = 0; i < lines.count; ++i) {
        const auto* line = static_cast<const LINE*>(lines.get(i));
        if (line != nullptr && line->level_id < FIRST_AMATEUR_LEVEL && line->year >= first_year &&
            counts_as_season_line(line->split_id) && line->g > 0)
            games += line->g;
    }
    return games;
}

int32_t handling_value(const COACH& coach, int32_t age)
{
    if (age < 24)
        return coach.handle_rookies;
    if (age > 32)
        return coach.handle_veterans;
    return coach.handle_players;
}

void gather_staff(DEVELOPMENT_CONTEXT& c, const PLAYER& player)
{
    if (c.development_team == nullptr)
        return;
    if (!development_settings().complete_coaching) {
        c.coaching_quality = 500;
        c.fielding_coaching = 120;
        c.doctor_quality = 150;
        return;
    }
    const TEAM& team = *c.development_team;
    if (const COACH* manager = coach_by_id(team.manager)) {
        c.coaching_quality = handling_value(*manager, player.age);
        c.fielding_coaching = manager->teach_fielding / 2;
    }
    if (const COACH* bench = coach_by_id(team.bench_coach)) {
        c.coaching_quality += handling_value(*bench, player.age) / 4;
        c.fielding_coaching += bench->teach_fielding;
    }
    if (player.position == 1) {
        if (const COACH* coach = coach_by_id(team.pitching_coach))
            c.coaching_quality += 2 * coach->teach_pitching;
    } else if (const COACH* coach = coach_by_id(team.hitting_coach)) {
        c.coaching_quality += 2 * coach->teach_hitting;
    }
    const COACH* doctor = coach_by_id(team.doctor);
    if (doctor == nullptr && c.development_organization != nullptr)
        doctor = coach_by_id(c.development_organization->doctor);
    if (doctor != nullptr)
        c.doctor_quality = doctor->doctor_value;
}

void apply_development_budget(DEVELOPMENT_CONTEXT& c)
{
    const LEAGUE* top = c.development_top_league;
    if (c.development_organization != nullptr && top != nullptr && top->rules_financials &&
        top->average_development_budget > 0) {
        const double ratio = static_cast<double>(c.development_organization->finances.development_budget) /
                             static_cast<double>(top->average_development_budget);
        if (ratio > 1.0)
            c.coaching_quality += round_to_int(std::min(ratio - 1.0, 3.0) * 100.0);
        else
            c.coaching_quality = round_to_int(ratio * c.coaching_quality);
    }
    c.coaching_quality = std::max(c.coaching_quality, 0);
}

}  // namespace

bool set_development_context(PLAYER* player)
{
    DEVELOPMENT_CONTEXT& c = development_context;
    c = DEVELOPMENT_CONTEXT();
    if (player == nullptr || player->deleted || player->retired)
        return false;

    c.development_team = team_by_id(player->team_id);
    if (c.development_team == nullptr)
        c.development_team = team_by_id(player->last_team_id);
    if (TEAM* team = c.development_team) {
        c.development_league = league_by_id(team->league_id);
        if (c.development_league != nullptr && c.development_league->feeding_league_id != 0 &&
            c.development_league->league_level == HIGH_SCHOOL_LEVEL)
            c.amateur_slowdown = true;
        if (team->is_in_international_complex(player->id) && rand_1_to_n(3) == 1)
            c.amateur_slowdown = true;
        if (team->parent_team_id > 0) {
            c.development_organization = team_by_id(team->parent_team_id);
            if (c.development_organization != nullptr)
                c.development_league = league_by_id(c.development_organization->league_id);
        }
        if (c.development_league != nullptr) {
            LEAGUE* league = league_by_id(c.development_league->league_id);
            if (league != nullptr && league->parent_league_id >= 1)
                c.development_top_league = league_by_id(league->parent_league_id);
            else
                c.development_top_league = league;
        }
    }

    if (player->person_type != PERSON_TYPE_PLAYER) {
        c.development_person = player;
        return false;
    }
    c.development_player = player;
    if (c.development_league == nullptr && player->draft_league_id != 0) {
        c.development_league = league_by_id(player->draft_league_id);
        if (c.development_league != nullptr)
            c.development_top_league = get_parent_league(c.development_league->league_id, current_database);
    }

    gather_staff(c, *player);
    apply_development_budget(c);

    int32_t year = 0;
    if (c.development_league != nullptr) {
        year = c.development_league->season_year;
        c.accelerated_development = c.development_league->league_state == 1 || c.development_league->league_state == 2;
    } else if (const WORLD* world = development_world()) {
        year = world->current_date.year;
    }
    if (player->draft_eligible) {
        c.accelerated_development = true;
        c.amateur_slowdown = true;
    }
    c.pitching_active = player->position == 1;
    c.batting_active = player->position != 1;

    const int32_t batting_games = recent_games<BASIC_BATTING_STATS>(player->batting_lines, year - 2);
    const int32_t pitching_games = recent_games<BASIC_PITCHING_STATS>(player->pitching_lines, year - 2);
    const bool settled = year > player->draft_year + 2;
    if (player->position == 1 && batting_games == 0 && pitching_games > 10 && settled) {
        for (int32_t p = 2; p <= 9; ++p)
            player->fielding_experience[p] = 0;
    }
    const int32_t d = batting_games - pitching_games;
    if (pitching_games > d / 3 + 1)
        c.pitching_active = true;
    if (d > pitching_games / 3 + 1)
        c.batting_active = true;
    if (player->position != 1 && pitching_games == 0 && d > 10 && player->fielding_experience[1] > 0 && settled)
        player->fielding_experience[1] = 0;

    c.development_performance = round_to_int(player->calc_season_performance(year, 0));

    c.growth_age = calc_growth_end_age() + 1;
    c.growth_rate = calc_growth_rate();
    c.decline_age = std::min(calc_decline_age(), DECLINE_AGE_CAP);
    c.decline_rate = calc_decline_rate();
    if (c.decline_age > 40 && c.decline_rate < 4)
        c.decline_rate = 4;
    return true;
}

int32_t calc_growth_end_age()
{
    const PLAYER* player = development_context.development_player;
    if (player == nullptr)
        return 0;
    const int32_t we = player->personality_work_ethic;
    const int32_t in = player->personality_intelligence;
    const int32_t q = development_context.coaching_quality;
    const int32_t s = remainder_of(player->development_seed1, 1000);

    int32_t low = 20 - in / 10 - we / 10 - q / 100;
    if (s < low)
        return 18;
    int32_t high = low + 30 - q / 100 - we / 8 - in / 8;
    if (s <= high)
        return 19;
    // Each lower bound is the sum of the previous bounds, so a seed can fall
    // between two bands and go on to the late bands below.
    low += high;
    high = low + 50 - in / 7 - we / 7 - q / 100;
    if (low <= s && s <= high)
        return 20;
    low += high;
    high = low + 80 - in / 6 - we / 6 - q / 100;
    if (low <= s && s <= high)
        return 21;
    low += high;
    const int32_t k = -in / 5 - we / 5 - q / 100;
    high = low + 120 + k;
    if (low <= s && s <= high)
        return 22;
    low += high;
    high = low + 160 + k;
    if (low <= s && s <= high)
        return 23;
    low += high;
    high = low + 250 + k;
    if (low <= s && s <= high)
        return 24;

    const int32_t t = remainder_of(player->development_seed2, 1000);
    const int32_t m = we / 5 + in / 5 - q / 50;
    const int32_t u1 = 280 + m;
    if (0 <= t && t <= u1)
        return 25;
    const int32_t u2 = u1 + m + 160;
    if (u1 <= t && t <= u2)
        return 26;
    const int32_t l3 = u1 + u2;
    const int32_t u3 = l3 + m + 120;
    if (l3 <= t && t <= u3)
        return 27;
    const int32_t l4 = l3 + u3;
    if (t < l4)
        return 26;
    if (t <= l4 + m + 80)
        return 28;
    return 26;
}

int32_t calc_decline_age()
{
    const PLAYER* player = development_context.development_player;
    if (player == nullptr)
        return 0;
    const bool knuckleballer = player->internal_pitching_ratings_pitches_talent.knuckleball > 100;
    int32_t s = remainder_of(player->seed1, 1000);
    if (player->position == 2 && remainder_of(player->seed2, 4) != 1 && s > 300)
        s -= 300;
    s = std::max(s, 1);
    if (knuckleballer)
        s += 500;

    static constexpr int32_t bounds[] = {10, 20, 30, 50, 100, 200, 350, 450, 650, 750, 800, 900, 940, 960, 980, 990};
    int32_t age = 28;
    for (int32_t bound : bounds) {
        if (s < bound)
            break;
        ++age;
    }
    if (rand_coin_flip())
        ++age;
    age = std::min(age, 45);
    if (knuckleballer)
        age += 3;
    return age;
}

namespace {

// Bands over x = round(e / divisor). A negative x counts as the largest band,
// as a value past every bound would.
int32_t rate_band(double e, double divisor, const int32_t (&bounds)[9])
{
    const int32_t x = round_to_int(e / divisor);
    if (x == 0)
        return 1;
    if (x < 0 || x > 1000)
        return 10;
    for (int32_t band = 0; band < 9; ++band)
        if (x < bounds[band])
            return band + 1;
    return 10;
}

}  // namespace

int32_t calc_growth_rate()
{
    const PLAYER* player = development_context.development_player;
    if (player == nullptr)
        return 0;
    const int32_t we = player->personality_work_ethic;
    const int32_t in = player->personality_intelligence;
    const int64_t v = remainder_of(static_cast<int64_t>(player->development_seed1) + player->development_seed2, 2500);
    const double e = static_cast<double>(we + v + in / 2) + development_context.coaching_quality;
    static constexpr int32_t bounds[9] = {20, 60, 100, 250, 500, 750, 900, 940, 980};
    int32_t rate = rate_band(e, 3.2, bounds);
    if (we > 100)
        rate += round_to_int(we / 75.0);
    rate = std::min(rate, 12);
    if (remainder_of(player->development_seed2, 15) == 1)
        rate += 3;
    return rate;
}

int32_t calc_decline_rate()
{
    const PLAYER* player = development_context.development_player;
    if (player == nullptr)
        return 0;
    const int32_t we = player->personality_work_ethic;
    const int32_t in = player->personality_intelligence;
    const int64_t v = remainder_of(static_cast<int64_t>(player->seed2) + player->development_seed1, 2500) +
                      player->internal_running_ratings.speed / 2;
    const double e = static_cast<double>(in / 2 + v + we) + development_context.coaching_quality;
    static constexpr int32_t bounds[9] = {20, 60, 100, 250, 500, 700, 800, 900, 950};
    return std::max(11 - rate_band(e, 3.0, bounds), 1);
}

bool is_running_decline_due()
{
    const PLAYER* player = development_context.development_player;
    if (player == nullptr)
        return false;
    return player->age >= development_context.decline_age - 11 + round_to_int(player->personality_work_ethic / 50.0);
}

void develop_player()
{
    PLAYER* player = development_context.development_player;
    if (player == nullptr)
        return;
    if (development_observer != nullptr)
        development_observer(player);

    develop_height_and_weight();
    if (!(development_settings().draft_eligible_development_disabled && player->draft_eligible)) {
        if (player->age <= development_context.growth_age) {
            develop_pitching_young(false);
            develop_batting_young(false);
        } else if (player->age >= development_context.decline_age) {
            develop_pitching_decline();
            develop_batting_decline();
        } else {
            develop_pitching_prime();
            develop_batting_prime();
        }
        develop_fielding_and_running();
        if (is_running_decline_due())
            apply_running_decline(false);
        develop_talents_and_tendencies();
        if (rand_1_to_n(100) == 77)
            player->development_seed1 = rand_1_to_n(PLAYER_SEED_RANGE);
        if (rand_1_to_n(100) == 33)
            player->development_seed2 = rand_1_to_n(PLAYER_SEED_RANGE);
        apply_weekly_talent_change();
    }
    development_context.development_player = nullptr;
}

void apply_weekly_talent_change() {}
void apply_injury_rating_effects(bool, int) {}
