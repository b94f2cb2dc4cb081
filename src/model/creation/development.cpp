/*
 * Develops one player at a time through the shared development_context, which
 * set_development_context fills with his team, leagues, coaching quality, ages and rates.
 * develop_player then sends him to the growth, prime or decline routines by those ages, rolls for
 * a talent change and clears the player, so the context must be set again before the next call.
 * The calc functions derive their results from stored seeds, personality and coaching, so they
 * need the context's player and staff first. Talent changes mostly move potentials, and a boost
 * then runs the growth routines to let the ratings follow.
 */
#include "model/creation/development.h"

#include <algorithm>
#include <cmath>

#include "model/codes.h"
#include "model/creation/batting_development.h"
#include "model/creation/pitching_development.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/stat_records.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/game_random.h"

// The calc and develop functions take no player argument but read him from here, so setting the
// context for another player in the middle of a run would redirect them all.
DEVELOPMENT_CONTEXT development_context;
// Optional hook: develop_player calls it with the player before it changes anything, so an
// observer sees his state from before the development.
DEVELOPMENT_OBSERVER development_observer = nullptr;

namespace {

// Levels from this one down (college, high school) do not count as recent
// playing time.
constexpr int32_t DECLINE_AGE_CAP = 43;

// Null while no database is loaded; the lookups below build on this so that they give null instead
// of failing.
WORLD* development_world()
{
    return current_database ? current_database->world : nullptr;
}

// Without a world the default settings answer, so callers can read a setting without a null check.
const WORLD_SETTINGS& development_settings()
{
    static const WORLD_SETTINGS defaults;
    const WORLD* world = development_world();
    return world ? world->settings : defaults;
}

// An id of 0 or less means no team and gives null without a lookup, as do the coach and league
// lookups below.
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

// Halves round away from zero, so 2.5 gives 3. Only NaN differs from itself, and it gives 0. The
// clamp to 2e9 either way stays inside int32_t, because casting a double beyond that range is
// undefined.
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

// The array holds untyped pointers, so LINE must be the type the list really stores. Lines from
// first_year on count, and null entries and lines without games are skipped.
template <class LINE>
int32_t recent_games(const PTRARRAY& lines, int32_t first_year)
{
    int32_t games = 0;
    for (int32_t i = 0; i < lines.count; ++i) {
        const auto* line = static_cast<const LINE*>(lines.get(i));
        if (line != nullptr && line->level_id < LEVEL_COLLEGE && line->year >= first_year &&
            counts_as_season_line(line->split_id) && line->g > 0)
            games += line->g;
    }
    return games;
}

// Under 24 the rookie rating counts, from 24 to 32 the general one, and from 33 the veteran one.
int32_t handling_value(const COACH& coach, int32_t age)
{
    if (age < 24)
        return coach.handle_rookies;
    if (age > 32)
        return coach.handle_veterans;
    return coach.handle_players;
}

// False when the team's staff has no doctor at all under the complete
// coaching system: the budget then does not weigh in.
bool gather_staff(DEVELOPMENT_CONTEXT& c, const PLAYER& player)
{
    if (c.development_team == nullptr)
        return true;
    // Without the complete coaching system each team gets the same fixed staff values, and the
    // budget may still change the coaching quality.
    if (!development_settings().complete_coaching) {
        c.coaching_quality = 500;
        c.fielding_coaching = 120;
        c.doctor_quality = 150;
        return true;
    }
    const TEAM& team = *c.development_team;
    // The manager assigns and the others add, so he has to come first. With a manager's handling
    // of 100, a bench coach's 80 and a hitting coach's 120, the quality is 100 + 80 / 4 + 2 * 120
    // = 360.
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
    // A team without a doctor of its own falls back on the one of its parent organization.
    if (doctor == nullptr && c.development_organization != nullptr)
        doctor = coach_by_id(c.development_organization->doctor);
    if (doctor == nullptr)
        return false;
    c.doctor_quality = doctor->doctor_value;
    return true;
}

void apply_development_budget(DEVELOPMENT_CONTEXT& c, bool budget_counts)
{
    const LEAGUE* top = c.development_top_league;
    // development_organization is set only through a team's parent, so the budget weighs in for
    // players of a team that has one. The average must be above 0 because it is the divisor.
    if (budget_counts && c.development_organization != nullptr && top != nullptr && top->rules_financials &&
        top->average_development_budget > 0) {
        const double ratio = static_cast<double>(c.development_organization->finances.development_budget) /
                             static_cast<double>(top->average_development_budget);
        // A budget above the league average adds points, up to 300, while one at or below it
        // scales the quality down. From a quality of 360, a ratio of 1.5 gives 360 + 50 = 410 and
        // a ratio of 0.5 gives 180.
        if (ratio > 1.0)
            c.coaching_quality += round_to_int(std::min(ratio - 1.0, 3.0) * 100.0);
        else
            c.coaching_quality = round_to_int(ratio * c.coaching_quality);
    }
    c.coaching_quality = std::max(c.coaching_quality, 0);
}

}  // namespace

// Returns true only for an active player who can be developed. The context is wiped first, so a
// false result leaves no development_player behind from an earlier call, and develop_player then
// does nothing.
bool set_development_context(PLAYER* player)
{
    DEVELOPMENT_CONTEXT& c = development_context;
    c = DEVELOPMENT_CONTEXT();
    if (player == nullptr || player->deleted || player->retired)
        return false;

    c.development_team = team_by_id(player->team_id);
    // A player without a current team is developed under the last one he had.
    if (c.development_team == nullptr)
        c.development_team = team_by_id(player->last_team_id);
    if (TEAM* team = c.development_team) {
        c.development_league = league_by_id(team->league_id);
        // This looks at the league of the player's own team, so it must come before the parent
        // team's league replaces development_league below.
        if (c.development_league != nullptr && c.development_league->feeding_league_id != 0 &&
            c.development_league->league_level == LEVEL_HIGH_SCHOOL)
            c.amateur_slowdown = true;
        if (team->is_in_international_complex(player->id) && rand_1_to_n(3) == 1)
            c.amateur_slowdown = true;
        // From here an affiliate's player is measured against the league of the parent team. If
        // the parent can't be found, his own team's league stays.
        if (team->parent_team_id > 0) {
            c.development_organization = team_by_id(team->parent_team_id);
            if (c.development_organization != nullptr)
                c.development_league = league_by_id(c.development_organization->league_id);
        }
        // The top league is the parent of the development league, or that league itself when it
        // has no parent.
        if (c.development_league != nullptr) {
            LEAGUE* league = league_by_id(c.development_league->league_id);
            if (league != nullptr && league->parent_league_id >= 1)
                c.development_top_league = league_by_id(league->parent_league_id);
            else
                c.development_top_league = league;
        }
    }

    // Someone who is not a player keeps the team and leagues found so far but goes into
    // development_person, so the player routines don't touch him.
    if (player->person_type != PERSON_TYPE_PLAYER) {
        c.development_person = player;
        return false;
    }
    c.development_player = player;
    // A player with no team is placed by the league he is to be drafted in, if he has one.
    if (c.development_league == nullptr && player->draft_league_id != 0) {
        c.development_league = league_by_id(player->draft_league_id);
        if (c.development_league != nullptr)
            c.development_top_league = get_parent_league(c.development_league->league_id, current_database);
    }

    // This fills coaching_quality, which the growth and decline calculations at the end read; the
    // budget works on the staff's result and so comes second.
    const bool budget_counts = gather_staff(c, *player);
    apply_development_budget(c, budget_counts);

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

    // Counting from year - 2 covers three seasons: for 2024 these are 2022, 2023 and 2024.
    const int32_t batting_games = recent_games<BASIC_BATTING_STATS>(player->batting_lines, year - 2);
    const int32_t pitching_games = recent_games<BASIC_PITCHING_STATS>(player->pitching_lines, year - 2);
    // True from the third year after the draft: a player drafted in 2020 is settled from 2023.
    // Until then no fielding experience is wiped for lack of use.
    const bool settled = year > player->draft_year + 2;
    // A settled pitcher who has pitched more than 10 recent games and batted in none loses his
    // experience at positions 2 to 9.
    if (player->position == 1 && batting_games == 0 && pitching_games > 10 && settled) {
        for (int32_t p = 2; p <= 9; ++p)
            player->fielding_experience[p] = 0;
    }
    // These tests only switch a side on, so the side of his listed position stays active whatever
    // he played. With 60 batting and 20 pitching games d is 40: 20 is above 40 / 3 + 1 = 14 and 40
    // is above 20 / 3 + 1 = 7, so both sides develop. With 100 and 5 games, 5 is not above 95 / 3
    // + 1 = 32, and a position player stays a batter only.
    const int32_t d = batting_games - pitching_games;
    if (pitching_games > d / 3 + 1)
        c.pitching_active = true;
    if (d > pitching_games / 3 + 1)
        c.batting_active = true;
    // The mirror case: a settled position player with more than 10 batting games and none pitched
    // loses his pitching experience.
    if (player->position != 1 && pitching_games == 0 && d > 10 && player->fielding_experience[1] > 0 && settled)
        player->fielding_experience[1] = 0;

    c.development_performance = round_to_int(player->calc_season_performance(year, 0));

    // The calculations return 0 without development_player and read coaching_quality, so both must
    // be in place by now. The ages are stored because calc_decline_age flips a coin and could
    // answer differently when asked again.
    c.growth_age = calc_growth_end_age() + 1;
    c.growth_rate = calc_growth_rate();
    c.decline_age = std::min(calc_decline_age(), DECLINE_AGE_CAP);
    c.decline_rate = calc_decline_rate();
    // A player whose decline starts after 40 gets a decline rate of at least 4.
    if (c.decline_age > 40 && c.decline_rate < 4)
        c.decline_rate = 4;
    return true;
}

// The age at which growth ends, 18 to 28, found by laying the seed's last three digits over bands
// that personality and coaching shift. It draws nothing at random, so the answer holds until a
// seed, the personality or the coaching changes.
int32_t calc_growth_end_age()
{
    const PLAYER* player = development_context.development_player;
    if (player == nullptr)
        return 0;
    const int32_t we = player->personality_work_ethic;
    const int32_t in = player->personality_intelligence;
    const int32_t q = development_context.coaching_quality;
    const int32_t s = remainder_of(player->development_seed1, 1000);

    // With work ethic and intelligence 100 and coaching quality 500, low is 20 - 10 - 10 - 5 = -5
    // and high is -4, so no seed gives 18 or 19. The next bands give 20 for 0..8, 21 for 9..42, 22
    // for 43..116, 23 for 157..272 and 24 for 429..634. A seed of 130 lies in a gap and goes on to
    // the second seed.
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

    // The second seed settles the late ages. With the same player m is 20 + 20 - 10 = 30, so
    // 0..310 gives 25 and 311..500 gives 26. l3 is 310 + 500 = 810, so 810..960 gives 27, and what
    // lies between or above falls back to 26.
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

// The age at which decline sets in, read from seed1 and seed2, which the talent changes here leave
// alone. The coin flip at the end means two calls for one player can differ by a year.
int32_t calc_decline_age()
{
    const PLAYER* player = development_context.development_player;
    if (player == nullptr)
        return 0;
    const bool knuckleballer = player->internal_pitching_ratings_pitches_talent.knuckleball > 100;
    int32_t s = remainder_of(player->seed1, 1000);
    // For three in four values of seed2 a catcher's seed loses 300, which moves his decline
    // earlier: 600 becomes 300, and the walk below stops at 34 instead of 36.
    if (player->position == 2 && remainder_of(player->seed2, 4) != 1 && s > 300)
        s -= 300;
    s = std::max(s, 1);
    // Adding 500 moves a knuckleballer past most of the bounds, so he declines late; the test
    // reads his talent for the pitch, not the current rating.
    if (knuckleballer)
        s += 500;

    static constexpr int32_t bounds[] = {10, 20, 30, 50, 100, 200, 350, 450, 650, 750, 800, 900, 940, 960, 980, 990};
    int32_t age = 28;
    // Each bound at or below s adds a year. For s = 600 the eight bounds from 10 to 450 are
    // passed, giving 28 + 8 = 36, and passing all sixteen gives 44.
    for (int32_t bound : bounds) {
        if (s < bound)
            break;
        ++age;
    }
    if (rand_coin_flip())
        ++age;
    // The cap comes before the knuckleballer's three extra years, so he can reach 48 here, though
    // set_development_context then limits the stored age to 43.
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

// A rate from 1 to 15 out of personality, coaching and the sum of both development seeds. With
// work ethic and intelligence 100, quality 500 and a seed part of 1000, e is 1650, x is 516 and
// the band is 6.
int32_t calc_growth_rate()
{
    const PLAYER* player = development_context.development_player;
    if (player == nullptr)
        return 0;
    const int32_t we = player->personality_work_ethic;
    const int32_t in = player->personality_intelligence;
    // The seeds are added as 64-bit values so that two large ones can't overflow.
    const int64_t v = remainder_of(static_cast<int64_t>(player->development_seed1) + player->development_seed2, 2500);
    const double e = static_cast<double>(we + v + in / 2) + development_context.coaching_quality;
    static constexpr int32_t bounds[9] = {20, 60, 100, 250, 500, 750, 900, 940, 980};
    int32_t rate = rate_band(e, 3.2, bounds);
    if (we > 100)
        rate += round_to_int(we / 75.0);
    // The cap of 12 applies before the seed bonus, so a player whose second seed leaves remainder
    // 1 can still reach 15.
    rate = std::min(rate, 12);
    if (remainder_of(player->development_seed2, 15) == 1)
        rate += 3;
    return rate;
}

// Works like the growth rate but turned round: the more a player has of personality, speed and
// coaching, the higher his band and the lower his rate, from 10 down to 1. An e of 1650 gives x =
// 550, band 6 and a rate of 11 - 6 = 5.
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

// While develop_player defers the splits, this only notes that a rebuild is due; outside that
// stretch it rebuilds at once.
void refresh_platoon_splits(PLAYER& player)
{
    if (development_context.defer_platoon_splits)
        development_context.platoon_splits_pending = true;
    else
        player.apply_platoon_splits();
}

// Running declines years before the rest, and work ethic delays it. With a decline age of 36 and a
// work ethic of 100, it is due from 36 - 11 + 2 = 27.
bool is_running_decline_due()
{
    const PLAYER* player = development_context.development_player;
    if (player == nullptr)
        return false;
    return player->age >= development_context.decline_age - 11 + round_to_int(player->personality_work_ethic / 50.0);
}

// Expects a context freshly set for this player. Height and weight develop even when the settings
// stop draft-eligible players from developing further.
void develop_player()
{
    PLAYER* player = development_context.development_player;
    if (player == nullptr)
        return;
    if (development_observer != nullptr)
        development_observer(player);

    develop_height_and_weight();
    if (!(development_settings().draft_eligible_development_disabled && player->draft_eligible)) {
        // The batting routines read no pitching rating, so one rebuild of
        // the dependent ratings after both serves.
        development_context.defer_platoon_splits = true;
        // Growth is tested first, so a player who meets both age limits still grows.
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
        // Deferral has to end before the pending rebuild and the steps below, or a later refresh
        // would be noted and never carried out.
        development_context.defer_platoon_splits = false;
        if (development_context.platoon_splits_pending) {
            development_context.platoon_splits_pending = false;
            player->apply_platoon_splits();
        }
        develop_fielding_and_running();
        if (is_running_decline_due())
            apply_running_decline(false);
        develop_talents_and_tendencies();
        // In about one run out of 100 a seed is drawn anew. The ages and rates in the context stay
        // as they are; the new seed shows when the context is next set.
        if (rand_1_to_n(100) == 77)
            player->development_seed1 = rand_1_to_n(PLAYER_SEED_RANGE);
        if (rand_1_to_n(100) == 33)
            player->development_seed2 = rand_1_to_n(PLAYER_SEED_RANGE);
        // Comes last, so a talent change works on the ratings this run has already developed.
        apply_weekly_talent_change();
    }
    // Clearing the player makes a second call do nothing until the context is set again.
    development_context.development_player = nullptr;
}

// ---- Talent changes ---------------------------------------------------------------------------

namespace {

LEAGUE* own_league(const PLAYER& p)
{
    return league_by_id(p.league_id);
}

// A farm or amateur league's players change talent only a quarter as often.
bool held_back_in_feeder(const PLAYER& p)
{
    const LEAGUE* league = own_league(p);
    return league != nullptr && league->feeding_league_id != 0 && rand_1_to_n(4) != 1;
}

// The position code 1..10, or 11..13 for a pitcher by his role, that his
// league's value reference is kept under.
int32_t position_or_pitcher_role(const PLAYER& p)
{
    // A pitcher whose role is outside 11..13 is measured as role 11.
    if (p.position == 1)
        return p.role >= 11 && p.role <= 13 ? p.role : 11;
    return std::clamp<int32_t>(p.position, 0, 10);
}

// The league's computer-evaluation value of a position; 0 when it has none.
int32_t value_reference(const LEAGUE* league, int32_t code)
{
    if (league == nullptr || code < 0 || code >= LEAGUE_POSITION_CLASSES)
        return 0;
    return league->position_value_avg[code];
}

// How a player's value compares with his position's level, sharpened above
// it and kept within 0.3..3. A league without a level scales nothing.
double value_ratio(int32_t value, int32_t reference)
{
    if (reference <= 0)
        return 1.0;
    // A value of 400 against a level of 500 gives 440 / 500 = 0.88. At 500 the 1.1 lifts it to
    // 1.1, and the part above 1 counts ten times more, giving 1.1 + 1.0 = 2.1. From about 1.2 on,
    // the cap of 3 is reached.
    double w = round_to_int(1.1 * value) / static_cast<double>(reference);
    if (w > 1.0)
        w += (w - 1.0) * 10.0;
    return std::clamp(w, 0.3, 3.0);
}

// His value above 1.1 times his position's level: drops come more easily.
bool above_reference(const PLAYER& p, const LEAGUE* league)
{
    const int32_t reference = value_reference(league, position_or_pitcher_role(p));
    return reference > 0 && p.values.overall_value > 1.1 * reference;
}

// At twice his position's level or more a boost gives nothing.
bool twice_the_reference(const PLAYER& p, const LEAGUE* league)
{
    const int32_t reference = value_reference(league, position_or_pitcher_role(p));
    return reference > 0 && p.values.overall_value >= 2 * reference;
}

// The size of a big boost or a severe drop: 1.5..3.4.
double big_amount_factor()
{
    return 3.5 - rand_1_to_n(20) / 10.0;
}

// An absurd league average gives an amount far past any rating, but one
// that later sums cannot overflow.
int32_t league_scaled(double m, int32_t average, int32_t divisor)
{
    // The random part multiplies by 0.8 to 1.3: with m = 1, an average of 100 and a divisor of 5,
    // the result lies between 16 and 26.
    return std::clamp(round_to_int(m * average / divisor * (rand_1_to_n(6) / 10.0 + 0.7)), -100000, 100000);
}

// The callers cast s to int32_t for the random check, so the product is formed in 64 bits and
// stops at the largest value that cast can hold.
int64_t scaled(int64_t s, int32_t factor)
{
    return std::min<int64_t>(s * factor, INT32_MAX);
}

// Both development seeds feed the growth end age and the growth rate, so a talent change followed
// by this can also change how long and how fast he grows.
void redraw_development_seeds(PLAYER& p)
{
    p.development_seed1 = rand_1_to_n(PLAYER_SEED_RANGE);
    p.development_seed2 = rand_1_to_n(PLAYER_SEED_RANGE);
}

// One pass for a player below growth_age, otherwise four to six, since develop_player gives older
// players few or no growth passes of their own.
int32_t replay_weeks(const PLAYER& p)
{
    return p.age < development_context.growth_age ? 1 : 3 + rand_1_to_n(3);
}

// A potential raised by a gain, within cap; never lowered.
template <class T>
void raise_potential(T& potential, int32_t gain, int32_t cap)
{
    // A potential already at or above the cap stays as it is: with a cap of 200, 190 plus 25 gives
    // 200, but 205 remains 205.
    if (potential < cap)
        potential = static_cast<T>(std::min<int32_t>(potential + std::max(gain, 0), cap));
}

// The floor is 1, because 0 marks a pitch that isn't thrown. For the same reason callers must skip
// pitches at 0, which this would turn into 1.
template <class T>
void lower_potential(T& potential, int32_t loss)
{
    potential = static_cast<T>(std::max<int32_t>(potential - std::max(loss, 0), 1));
}

// The kinds a new pitch is chosen from, in order; never a knuckleball.
constexpr int NEW_PITCH_ORDER[11] = {PITCH_FASTBALL, PITCH_SLIDER,       PITCH_CURVEBALL, PITCH_CHANGEUP,
                                     PITCH_SINKER,   PITCH_SPLITTER,     PITCH_FORKBALL,  PITCH_CUTTER,
                                     PITCH_SCREWBALL, PITCH_CIRCLECHANGE, PITCH_KNUCKLECURVE};

// Counts down through the kinds still rated 0. With only a fastball and a slider thrown, a is 9,
// and a draw of 3 passes curveball and changeup and returns the sinker. 0 means there is no kind
// to add.
int pick_new_pitch_kind(PLAYER& p)
{
    const int32_t a = 11 - p.count_pitches(false);
    if (a <= 0)
        return 0;
    int32_t j = rand_1_to_n(a);
    for (int kind : NEW_PITCH_ORDER) {
        if (pitch_rating_of(p.internal_pitching_ratings_pitches, kind) == 0 && --j == 0)
            return kind;
    }
    return 0;
}

// Raises the potentials of thrown pitches, movement and control, may add a pitch, velocity or
// stamina, and then runs growth passes so that the ratings can follow.
void boost_pitching(PLAYER& p, bool big, bool all_ratings, double m)
{
    const LEAGUE* league = development_context.development_league;
    int32_t v = 0, u = 0, c = 0;
    if (league != nullptr) {
        v = league_scaled(m, league->avg_rating_stuff, 9);
        u = league_scaled(m, league->avg_rating_movement, 5);
        c = league_scaled(m, league->avg_rating_control, 5);
    } else {
        v = u = c = static_cast<int32_t>(m * 20);
    }

    // The secondary pitch is recognised by its address among the current ratings, so the
    // comparison below must use that same set and not the potentials.
    const uint8_t* signature = p.pick_secondary_pitch();
    int32_t gain = v;  // once cut, later pitches get no more
    for (int kind : PITCH_DEVELOPMENT_ORDER) {
        uint8_t& potential = pitch_rating_of(p.true_potential_pitches, kind);
        if (potential == 0 || !percent_chance(50))
            continue;
        int32_t this_gain = gain;
        if (&pitch_rating_of(p.internal_pitching_ratings_pitches, kind) == signature && potential < 100 &&
            rand_1_to_n(5) == 1) {
            // The secondary pitch can jump by 31 to 80 points while its potential is below 100.
            // This leaves gain untouched, so later pitches aren't affected.
            this_gain = 30 + rand_1_to_n(50);
        } else {
            if (gain + potential > 200 && rand_1_to_n(3) != 1)
                gain /= 2;
            if (potential > 100 && !big && rand_1_to_n(3) != 1)
                gain = std::min(gain, 10);
            this_gain = gain;
        }
        raise_potential(potential, this_gain, 255);
    }

    const int32_t count = p.count_pitches(false);
    const bool new_pitch = (big && rand_1_to_n(4) == 1) || rand_1_to_n(25) == 1;
    // From age 26 on, only a pitcher with at least three pitches learns another, and nobody with
    // five or more does.
    if (new_pitch && count < 5 && (p.age < 26 || count >= 3)) {
        if (const int kind = pick_new_pitch_kind(p)) {
            p.last_added_pitch = static_cast<uint8_t>(kind);
            const int32_t average = PLAYER::average_pitch_rating(p, true);
            int32_t n = 0;
            if (big && rand_coin_flip())
                n = average;
            else if (league != nullptr)
                n = rand_1_to_n(60) + league->avg_rating_stuff - (big ? 0 : 50);
            else
                n = average / 2;
            n = std::clamp(n, 20, 200);
            // The current rating is kept from exceeding the potential. With a potential n of 120
            // and an average current rating of 100, current is 50, and the pitch starts at 16 with
            // a talent of 40.
            const int32_t current = std::min(PLAYER::average_pitch_rating(p, false) / 2, n);
            // Some new pitches also raise ground_fly, a curveball by 3 to 6. The sums stop at 255
            // because a uint8_t would wrap round to a small number.
            uint8_t& ground_fly = p.internal_pitching_ratings_misc.ground_fly;
            if (kind == PITCH_CURVEBALL)
                ground_fly = static_cast<uint8_t>(std::min(ground_fly + 2 + rand_1_to_n(4), 255));
            else if (kind == PITCH_SINKER)
                ground_fly = static_cast<uint8_t>(std::min(ground_fly + 10, 255));
            else if (kind == PITCH_SCREWBALL)
                ground_fly = static_cast<uint8_t>(std::min(ground_fly + 3, 255));
            // A new pitch starts raw; it is thrown, so never at 0.
            pitch_rating_of(p.internal_pitching_ratings_pitches_talent, kind) = static_cast<uint8_t>(std::max(n / 3, 1));
            pitch_rating_of(p.internal_pitching_ratings_pitches, kind) = static_cast<uint8_t>(std::max(current / 3, 1));
            pitch_rating_of(p.true_potential_pitches, kind) = static_cast<uint8_t>(n);
        }
    }

    uint8_t& control = p.true_potential_pitching.control;
    uint8_t& movement = p.true_potential_pitching.movement;
    // The limits work in order: a gain halved here can still be replaced by 5 in the next test,
    // and that second test spares big boosts.
    if (c + control > 160 && rand_1_to_n(100) != 1)
        c /= 2;
    if (control > 120 && !big && rand_1_to_n(3) != 1)
        c = 5;
    if (u + movement > 180)
        u = 5;
    if (movement > 120 && !big && rand_1_to_n(3) != 1)
        u = 5;
    if ((all_ratings || percent_chance(50)) && movement < 190)
        raise_potential(movement, u, 200);
    if (all_ratings || percent_chance(50))
        raise_potential(control, c, 200);

    PITCHING_MISC_RATINGS& misc = p.internal_pitching_ratings_misc;
    // Below 13 a point comes in one of three ordinary boosts, from 13 to 18 in one of five, and a
    // big boost adds it in both ranges. At 19 and above nothing is added.
    if (misc.velocity < 13) {
        if (big || rand_1_to_n(3) == 1)
            ++misc.velocity;
    } else if (misc.velocity < 19 && (big || rand_1_to_n(5) == 1)) {
        ++misc.velocity;
    }
    // The limit of 190 keeps the sum at 214 or less, within a uint8_t.
    if (misc.stamina < 190 && rand_1_to_n(5) == 1 && p.age < 25)
        misc.stamina = static_cast<uint8_t>(misc.stamina + 25);

    // Raised potentials alone don't change what he can do now, so the growth routine runs here
    // even for a player past his growth years.
    for (int32_t n = replay_weeks(p); n > 0; --n)
        develop_pitching_young(true);
    p.apply_platoon_splits();
}

void boost_batting(PLAYER& p, bool big, bool all_ratings, double m)
{
    const LEAGUE* league = development_context.development_league;
    int32_t b = 0, w = 0, e = 0, k = 0;
    if (league != nullptr) {
        b = league_scaled(m, league->avg_rating_babip, 12);
        w = league_scaled(m, league->avg_rating_power, 5);
        e = league_scaled(m, league->avg_rating_eye, 6);
        k = league_scaled(m, league->avg_rating_strikeouts, 5);
    } else {
        b = k = static_cast<int32_t>(m * 10);
        w = e = static_cast<int32_t>(m * 20);
    }
    BATTING_RATINGS& tp = p.true_potential_batting;
    int32_t babip = b;
    if (b + tp.babip > 150 && rand_1_to_n(200) != 1)
        babip = 5;
    if (tp.babip > 100 && !big && rand_1_to_n(3) != 1)
        babip = 5;
    // Near the top, the gain is cut to end just below 200: from a potential of 180 and a gain of
    // 30 it becomes 10 to 19. At 200 or more it is 0.
    if (w + tp.power > 200 && rand_1_to_n(20) != 1)
        w = std::max(200 - tp.power - rand_1_to_n(10), 0);
    if (tp.power > 100 && !big && rand_1_to_n(2) != 1)
        w = 5;
    if (e + tp.eye > 180 && rand_1_to_n(20) != 1)
        e /= 2;
    if (tp.eye > 100 && !big && rand_1_to_n(4) != 1)
        e = 5;
    if (k + tp.strikeouts > 150)
        k /= 2;
    if (tp.strikeouts > 100 && !big && rand_1_to_n(3) != 1)
        k = 5;
    // Gap gains twice what babip does, so this has to follow the cuts to babip above.
    int32_t gap = 2 * babip;
    if (tp.gap + gap > 170)
        gap = 5;
    // Half of the boosts replace the power gain, whatever it was by now, with a token one: 1 point
    // for m = 1 and 2 for m = 3.4.
    if (percent_chance(50))
        w = round_to_int(m / 2);

    // A boost helps either babip and gap or strikeouts, not both groups, though all_ratings brings
    // gap along with strikeouts.
    if (percent_chance(50)) {
        raise_potential(tp.babip, babip, 200);
        raise_potential(tp.gap, gap, 200);
    } else {
        raise_potential(tp.strikeouts, k, 200);
        if (all_ratings)
            raise_potential(tp.gap, gap, 200);
    }
    if (all_ratings || percent_chance(50))
        raise_potential(tp.power, w, 220);
    if (all_ratings || percent_chance(50))
        raise_potential(tp.eye, e, 220);

    for (int32_t n = replay_weeks(p); n > 0; --n)
        develop_batting_young(true);
    p.apply_platoon_splits();
}

// A player active on both sides gets a fresh coin flip at each call, so either half of the weekly
// change can end up altering either side. With neither side active the answer is batting.
bool pitching_side(const DEVELOPMENT_CONTEXT& c)
{
    return c.pitching_active && (!c.batting_active || percent_chance(50));
}

}  // namespace

// The pointer leads into the player's current ratings, to a pitch still at 0, so writing through
// it is what adds the pitch. Null means no player is set or no kind is left.
uint8_t* pick_new_pitch()
{
    PLAYER* p = development_context.development_player;
    if (p == nullptr)
        return nullptr;
    const int kind = pick_new_pitch_kind(*p);
    return kind == 0 ? nullptr : &pitch_rating_of(p->internal_pitching_ratings_pitches, kind);
}

// Raises potentials on one side of his game. Even a boost that was rolled can come to nothing,
// through a feeder league or a value of twice his position's level.
void apply_talent_boost(bool big)
{
    const DEVELOPMENT_CONTEXT& c = development_context;
    PLAYER* player = c.development_player;
    if (player == nullptr)
        return;
    PLAYER& p = *player;
    if (held_back_in_feeder(p))
        return;
    const bool pitching = pitching_side(c);
    const bool all_ratings = rand_1_to_n(7) == 1;
    double m = 1.0;
    if (big) {
        m = big_amount_factor();
        // A big boost for a player rated below 45 adds 2.0 in one of four cases, so m can reach
        // 5.4.
        if (p.get_rating_20_80(p.league_id, false) < 45 && rand_1_to_n(4) == 1)
            m += 2.0;
    }
    // A player already far above his position's level gains nothing more.
    if (twice_the_reference(p, c.development_league)) {
        p.apply_platoon_splits();
        return;
    }
    if (pitching)
        boost_pitching(p, big, all_ratings, m);
    else
        boost_batting(p, big, all_ratings, m);
}

// Lowers potentials on one side. The weekly change also uses it for plain talent drops of healthy
// players, so it isn't tied to an injury.
void apply_injury_rating_effects(bool severe, int /*kind*/)
{
    const DEVELOPMENT_CONTEXT& c = development_context;
    PLAYER* player = c.development_player;
    if (player == nullptr)
        return;
    PLAYER& p = *player;
    const bool pitching = pitching_side(c);
    if (held_back_in_feeder(p))
        return;
    const bool all_ratings = rand_1_to_n(4) == 1;
    const double m = severe ? big_amount_factor() : 1.0;
    const LEAGUE* league = c.development_league;

    if (pitching) {
        int32_t v = 0, u = 0, ctl = 0;
        PITCHING_RATINGS& tp = p.true_potential_pitching;
        if (league != nullptr) {
            v = league_scaled(m, league->avg_rating_stuff, 5);
            u = league_scaled(m, league->avg_rating_movement, 6);
            // With a league average of 100, a loss of 17 from 80 would leave 63, below 70 percent
            // of the average, so only 5 is taken instead.
            if (tp.movement - u < round_to_int(0.7 * league->avg_rating_movement))
                u = 5;
            ctl = league_scaled(m, league->avg_rating_control, 6);
        } else {
            v = u = ctl = static_cast<int32_t>(m * 20);
        }
        // An ordinary drop has m = 1, so this brings pitches and control up to the mildest severe
        // factor, 1.5.
        if (!severe) {
            v = round_to_int(v * 1.5);
            ctl = round_to_int(ctl * 1.5);
        }
        for (int kind : PITCH_DEVELOPMENT_ORDER) {
            uint8_t& potential = pitch_rating_of(p.true_potential_pitches, kind);
            if (potential == 0 || !percent_chance(50))
                continue;
            // No pitch loses more than half. The reduced loss carries on to the pitches after it:
            // with a loss of 30, a pitch at 40 loses 20, and so does a later one at 160.
            v = std::min(v, potential / 2);
            lower_potential(potential, v);
        }
        ctl = std::min(ctl, tp.control / 2);
        u = std::min(u, tp.movement / 2);

        // Velocity and stamina lost wait aside until he is healthy again.
        PITCHING_MISC_RATINGS& misc = p.internal_pitching_ratings_misc;
        // A severe drop from above 14 passes both tests and costs two points, so 15 becomes 13,
        // while one from 6..14 costs a single point.
        int32_t velocity = misc.velocity;
        if (velocity > 14 && (severe || rand_1_to_n(3) == 1))
            --velocity;
        if (velocity > 5 && (severe || rand_1_to_n(5) == 1))
            --velocity;
        // Written even when nothing was lost, so the pending value then equals the current one.
        // Pending stamina is set only when there is a loss.
        misc.pending_velocity = static_cast<uint8_t>(velocity);
        if (all_ratings || percent_chance(50))
            lower_potential(tp.movement, u);
        if (all_ratings || percent_chance(50))
            lower_potential(tp.control, ctl);
        if (misc.stamina > 25) {
            if (severe)
                misc.pending_stamina = static_cast<uint8_t>(round_to_int(misc.stamina * 0.7));
            else if (percent_chance(50))
                misc.pending_stamina = static_cast<uint8_t>(round_to_int(misc.stamina * 0.85));
        }
    } else {
        int32_t b = 0, w = 0, e = 0, k = 0;
        BATTING_RATINGS& tp = p.true_potential_batting;
        if (league != nullptr) {
            b = league_scaled(m, league->avg_rating_babip, 5);
            w = league_scaled(m, league->avg_rating_power, 5);
            e = league_scaled(m, league->avg_rating_eye, 5);
            k = league_scaled(m, league->avg_rating_strikeouts, 15);
        } else {
            b = static_cast<int32_t>(15 * m);
            w = e = static_cast<int32_t>(20 * m);
            k = static_cast<int32_t>(10 * m);
        }
        b = std::min(b, tp.babip / 2);
        w = std::min<int32_t>(w, tp.power / 2);
        e = std::min(e, tp.eye / 2);
        k = std::min(k, tp.strikeouts / 2);
        // The gap loss starts from the babip loss, so it must be taken before the fallback to 5
        // below changes b.
        int32_t g = std::min(b, tp.gap / 2);
        // Losses that would take gap below 80 or babip below 50 shrink to 5: a gap of 90 with a
        // loss of 20 drops to 85, not 70.
        if (tp.gap - g < 80)
            g = 5;
        if (tp.babip - b < 50)
            b = 5;
        // A severe drop leaves the eye potential alone, although the call at the end still runs.
        if (severe)
            e = 0;
        // Gap has its own floor of 30, and a potential already at or below that isn't changed.
        auto lower_gap = [&] {
            if (tp.gap > 30)
                tp.gap = static_cast<uint8_t>(std::max(tp.gap - g, 30));
        };
        if (percent_chance(50)) {
            lower_potential(tp.babip, b);
            lower_gap();
        } else {
            lower_potential(tp.strikeouts, k);
            if (all_ratings)
                lower_gap();
        }
        if (all_ratings || percent_chance(50))
            lower_potential(tp.power, w);
        lower_potential(tp.eye, e);
    }
    p.apply_platoon_splits();
}

// Makes up to one talent check for each active side: a first roll picks drop or boost, and a
// second one decides whether it happens. Players who are hurt are left out.
void apply_weekly_talent_change()
{
    const DEVELOPMENT_CONTEXT& c = development_context;
    PLAYER* player = c.development_player;
    if (player == nullptr)
        return;
    PLAYER& p = *player;
    if (p.injury_left > 0 || p.injury_dl_left > 0)
        return;
    // Players whose second seed leaves remainder 3 when divided by 5 have steady talent: they get
    // past this test in only one of 25 calls.
    if (p.development_seed2 % 5 == 3 && rand_1_to_n(25) != 1)
        return;
    const int32_t experience = p.experience;
    // Experience lowers k from 90 at 0 to 70, 50 and 30, and to 10 from 4 on. Players of 16 or
    // younger get three times that, so a newcomer of 16 has 270.
    int64_t k = experience >= 4 ? 10 : 90 - 20LL * experience;
    int32_t t = 550;
    int64_t s = 15000;
    if (p.age <= 16) {
        k *= 3;
        t = 750;
    } else if (p.age == 17) {
        k *= 2;
        t = 650;
    }
    k = std::min<int64_t>(k, INT32_MAX);
    const int32_t randomness = development_settings().talent_change_randomness;
    const LEAGUE* league = c.development_league;
    const LEAGUE* top = c.development_top_league;
    const bool top_without_minors = top != nullptr && !top->has_minor_leagues() && p.age > 23;

    if (c.pitching_active) {
        // For a pitcher of 19, s falls to 3333, and for one of 28 it grows to 58331.
        s = 8333;
        t += 50;
        if (rand_1_to_n(1000) < t) {
            if (p.age <= 20)
                s = round_to_int(s * 0.4);
            else if (p.age <= 23)
                s = round_to_int(s * 0.6);
            if (p.age >= 27)
                s = scaled(s, 7);
            else if (p.age >= 25)
                s = scaled(s, 3);
            if (top_without_minors)
                s = scaled(s, 4);
            if (league != nullptr && p.age > 23 && above_reference(p, league))
                s = scaled(s, 10);
            if (k > 0 && rand_check_scaled(static_cast<int32_t>(k), static_cast<int32_t>(s), randomness)) {
                // Only players under 27 can suffer a severe drop, one in five of theirs; big
                // boosts have the same age limit but come in one of three.
                const bool severe = rand_1_to_n(5) == 1 && p.age < 27;
                apply_injury_rating_effects(severe, 0);
                // The seeds are redrawn in one of three cases even if the feeder league test held
                // the drop itself back.
                if (rand_1_to_n(3) == 1)
                    redraw_development_seeds(p);
            }
        } else {
            if (p.age > 28)
                s = scaled(s, 3);
            // A copy, so that the velocity bonus doesn't reach the batting checks. Velocity 13
            // adds 8 and velocity 19 adds 20.
            int64_t pitch_k = k;
            const int32_t velocity = p.internal_pitching_ratings_misc.velocity;
            if (velocity >= 13)
                pitch_k += 2 * velocity - 18;
            if (league != nullptr) {
                // Pitchers are compared here with the league's level for code 1, not for their
                // role. round_to_int stops at 2e9, so s still fits the later cast.
                s = round_to_int(value_ratio(p.values.pitching_value_talent, value_reference(league, 1)) * s);
                if (top_without_minors)
                    s = scaled(s, 4);
            }
            if (pitch_k > 0 && rand_check_scaled(static_cast<int32_t>(std::min<int64_t>(pitch_k, INT32_MAX)),
                                                 static_cast<int32_t>(s), randomness)) {
                apply_talent_boost(rand_1_to_n(3) == 1 && p.age < 27);
                if (rand_1_to_n(3) == 1)
                    redraw_development_seeds(p);
            }
        }
    }

    if (c.batting_active) {
        if (rand_1_to_n(1000) < t) {
            if (p.age <= 20)
                s = round_to_int(s * 0.5);
            else if (p.age <= 23)
                s = round_to_int(s * 0.7);
            if (p.age >= 30)
                s = scaled(s, 16);
            else if (p.age >= 27)
                s = scaled(s, 8);
            else if (p.age >= 25)
                s = scaled(s, 3);
            if (top_without_minors)
                s = scaled(s, 4);
            if (league != nullptr && p.age > 23 && above_reference(p, league))
                s = scaled(s, 10);
            if (k > 0 && rand_check_scaled(static_cast<int32_t>(k), static_cast<int32_t>(s), randomness)) {
                apply_injury_rating_effects(rand_1_to_n(5) == 1 && p.age < 27, 0);
                if (rand_1_to_n(10) == 1)
                    redraw_development_seeds(p);
            }
        } else {
            if (p.age > 30)
                s = scaled(s, 3);
            if (league != nullptr) {
                // A designated hitter is measured against the level of first basemen.
                const int32_t code = p.position == 10 ? 3 : std::clamp<int32_t>(p.position, 0, 10);
                s = round_to_int(value_ratio(p.values.talent_value, value_reference(league, code)) * s);
                if (top_without_minors)
                    s = scaled(s, 2);
            }
            if (k > 0 && rand_check_scaled(static_cast<int32_t>(k), static_cast<int32_t>(s), randomness)) {
                apply_talent_boost(rand_1_to_n(3) == 1 && p.age < 27);
                // On the batting side the seeds are redrawn in one of ten cases, against one of
                // three for pitching.
                if (rand_1_to_n(10) == 1)
                    redraw_development_seeds(p);
            }
        }
    }
}
