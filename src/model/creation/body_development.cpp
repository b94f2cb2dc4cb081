/*
 * Applies one round of random development to the player in development_context: body growth,
 * fielding and running growth and loss, and the drift of talents and tendencies. The entry points
 * that change him do so in place, and return before drawing a random number when no player is set.
 * The body step leaves the weight gained in pending_weight_gain, and the fielding step charges it
 * to mobility and clears it. All chances come from one shared random generator, so adding,
 * dropping or reordering a draw changes the results that follow for a given seed.
 */
#include "model/creation/body_development.h"

#include <algorithm>
#include <cstdint>

#include "model/creation/development.h"
#include "model/creation/development_common.h"
#include "model/league/league.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "platform/game_random.h"

using namespace development_detail;

namespace {

const WORLD* world()
{
    return current_database ? current_database->world : nullptr;
}

int32_t current_year()
{
    const WORLD* w = world();
    // Without a world the year is 0, which also passes a test such as "2012 or earlier", so a
    // caller with such a test has to check the world itself.
    return w ? w->current_date.year : 0;
}

uint8_t lowered(uint8_t value, int32_t step)
{
    // The subtraction is done in int32_t, so a large step cannot wrap the byte: 5 less 9 gives 1.
    return to_byte(std::max(value - step, 1));
}

int16_t add_clamped(int16_t value, int32_t step)
{
    return static_cast<int16_t>(std::clamp(value + step, -32768, 32767));
}

// Grows a skill by its hundredths: a whole point per hundred above the first,
// then the rest as a chance in a hundred; never past 200.
void grow_skill(uint8_t& value)
{
    if (value >= 200)
        return;
    // 150 becomes 151 for certain and 152 in 49 of 100 draws; 60 becomes 61 in 59 of 100. A skill
    // of 0 never grows, because no draw is below 0.
    double f = value / 100.0;
    int32_t grown = value;
    if (f > 1.0) {
        ++grown;
        f -= 1.0;
    }
    if (rand_1_to_n(100) < round_to_int(f * 100.0))
        ++grown;
    value = to_byte(std::min(grown, 200));
}

// A seed of the creation list as a floor of 10..19 (bad seeds stay within
// 1..19).
int32_t seed_floor(const PLAYER& p, int index)
{
    // The remainder keeps the seed's sign: 103 gives 13 and -103 gives 7.
    return p.seed_list[index] % 10 + 10;
}

}  // namespace

double exact_age_of_development_player()
{
    const PLAYER* p = development_context.development_player;
    if (p == nullptr)
        return 0.0;
    const WORLD* w = world();
    if (w == nullptr)
        return p->age;
    // A negative difference means this year's birthday is still ahead, so the days count from last
    // year's: one day short of it gives -1 + 365 = 364.
    int32_t d = w->current_date.get_day_of_year() - p->date_of_birth.get_day_of_year();
    if (d < 0)
        d += 365;
    return p->age + d / 365.0;
}

void develop_height_and_weight()
{
    const DEVELOPMENT_CONTEXT& c = development_context;
    PLAYER* player = c.development_player;
    if (player == nullptr)
        return;
    PLAYER& p = *player;
    // Real players of the past keep close to their recorded build.
    if (!p.historical_id.is_empty() && world() != nullptr && current_year() <= 2012 && rand_1_to_n(4) != 1)
        return;
    const double a = exact_age_of_development_player();
    const double bmi = p.get_body_mass_index();
    // A body-mass index of 25 gives 1.0. The clamp is reached at 24 (0.8) and 26 (1.2), so
    // anything beyond that narrow band counts the same.
    double f = 1.0 - (25.0 - bmi) * 0.2;
    // Only a NaN differs from itself. It has to go before the clamp, since std::clamp would pass
    // it on to the rounding below.
    if (!(f == f))
        f = 1.0;
    f = std::clamp(f, 0.8, 1.2);

    int32_t w = 0;
    int32_t h = 0;
    const int32_t s = p.seed2 % 10 + 10;
    // Dividing by f makes a lean player fill out sooner: with s at 16 the result is 20 at f = 0.8
    // but 13 at f = 1.2.
    const int32_t filling = round_to_int(s / f);
    if (a < 18.0) {
        // The chance of a growth spurt shrinks towards 18: at exactly 16.0 the bound is 20, so 19
        // draws in 500 pass. Height grows only here and in the rarer spurt before 20.
        if (rand_1_to_n(500) < round_to_int((18.0 - a) * 10.0)) {
            w = 2;
            h = 1;
        } else if (rand_1_to_n(400) < filling) {
            w = 1;
        }
    } else if (a < 22.0) {
        if (a < 20.0 && rand_1_to_n(1000) <= round_to_int(22.0 - a)) {
            w = 2;
            h = 1;
        } else if (rand_1_to_n(500) < filling) {
            w = 1;
        }
    } else if (a < 26.0) {
        if (rand_1_to_n(200) < filling)
            w = 1;
    } else if (a < 30.0) {
        // From 26 on the build no longer counts; the seed alone sets the chance.
        if (rand_1_to_n(200) < s)
            w = 1;
    } else if (rand_1_to_n(p.age < c.decline_age ? 250 : 300) < s) {
        w = 1;
    }
    // The seed picks the same players every time, so these keep their weight after 25 in nine
    // weeks out of ten.
    if (p.age > 25 && p.seed1 % 43 < 16 && rand_1_to_n(10) != 1)
        w = 0;
    if (p.position == 1 && w > 0 && rand_1_to_n(4) == 1)
        --w;
    if (w > 0 && p.age > 26 && p.seed_list[6] % 5 == 1 && rand_1_to_n(10) != 7)
        w = 0;
    // This comes after the cancellations above, so even a player whose gain was wiped out can move
    // by one, and w can end at -1.
    if (rand_1_to_n(10) == 1)
        w += rand_1_to_n(3) - 2;
    p.weight = add_clamped(p.weight, w);
    p.height = add_clamped(p.height, h);
    // A loss is added too and offsets earlier gains that have not been charged yet.
    p.pending_weight_gain = add_clamped(p.pending_weight_gain, w);
}

void develop_fielding_and_running()
{
    const DEVELOPMENT_CONTEXT& c = development_context;
    PLAYER* player = c.development_player;
    if (player == nullptr)
        return;
    PLAYER& p = *player;
    const double a = exact_age_of_development_player();
    // Widened to 64 bits so that adding 10 cannot overflow. A growth rate of 5 gives 7, and a test
    // against 50 then passes in 6 draws of 50.
    const int32_t r = clamp_to_int((static_cast<int64_t>(c.growth_rate) + 10) / 2);
    // The seed fixes a limit of 19 to 21 for a non-negative seed, and the coin flip may add a year
    // for this call only.
    int32_t fielding_limit = 19 + p.seed_list[4] % 3;
    if (!percent_chance(50))
        ++fielding_limit;
    const int32_t speed_limit = 20 + p.seed_list[5] % 3;
    const int32_t stealing_limit = 23 + p.seed_list[5] % 3;

    FIELDING_RATINGS& fr = p.internal_fielding_ratings;
    RUNNING_RATINGS& run = p.internal_running_ratings;
    if (a < fielding_limit) {
        if (p.position == 2) {
            if (rand_1_to_n(35) < r)
                grow_skill(fr.catcher_ability);
            if (rand_1_to_n(50) < r)
                grow_skill(fr.catcher_arm);
        }
        // The scale is the size of the draw, so a larger one means slower growth: the arms at 100
        // grow about a third as often as the error skills at 35.
        const struct {
            uint8_t* value;
            int32_t scale;
        } skills[] = {{&fr.infield_range, 50},  {&fr.infield_error, 35},  {&fr.infield_arm, 100},
                      {&fr.turn_doubleplay, 35}, {&fr.outfield_range, 50}, {&fr.outfield_error, 35},
                      {&fr.outfield_arm, 100}};
        for (const auto& skill : skills)
            if (rand_1_to_n(skill.scale) < r)
                grow_skill(*skill.value);
    }
    if (a < speed_limit && rand_1_to_n(40) < r)
        grow_skill(run.speed);
    if (a < stealing_limit) {
        if (rand_1_to_n(60) < r)
            grow_skill(run.stealing);
        if (rand_1_to_n(60) < r)
            grow_skill(run.baserunning);
    }

    // The weight gained is paid for in mobility once.
    const int32_t gained = p.pending_weight_gain;
    // Each skill pays on its own coin flip. A gain of 3 costs 6 points of catching ability or 9
    // points of the others, and no skill falls below 1.
    if (gained > 0) {
        if (percent_chance(50))
            fr.catcher_ability = lowered(fr.catcher_ability, 2 * gained);
        if (percent_chance(50))
            fr.infield_range = lowered(fr.infield_range, 3 * gained);
        if (percent_chance(50))
            fr.outfield_range = lowered(fr.outfield_range, 3 * gained);
        if (percent_chance(50))
            run.speed = lowered(run.speed, 3 * gained);
        if (percent_chance(50))
            p.internal_batting_ratings_misc.bunt_for_hit = lowered(p.internal_batting_ratings_misc.bunt_for_hit, 3 * gained);
    }
    // Cleared even when nothing was charged, so no gain is paid for twice and a net loss gives
    // nothing back.
    p.pending_weight_gain = 0;

    if (rand_1_to_n(10) == 1) {
        // Adding 1 to 3 and later taking off 2 moves bunting by -1, 0 or +1. The range test on t
        // means only results of 1 to 199 are stored.
        const int32_t t = p.internal_batting_ratings_misc.bunt + rand_1_to_n(3);
        if (t > 2 && t < 202)
            p.internal_batting_ratings_misc.bunt = to_byte(t - 2);
    }

    TEAM* team = current_database && p.team_id > 0 ? current_database->get_team(p.team_id) : nullptr;
    const bool in_complex = team != nullptr && team->is_in_international_complex(p.id);
    if (c.accelerated_development && in_complex) {
        for (int32_t i = 1; i <= 9; ++i) {
            // A position with no experience is never started here. His own position gains each
            // time, the others on a coin flip.
            uint8_t& e = p.fielding_experience[i];
            if (e >= 1 && e <= 149 && (i == p.position || rand_coin_flip()))
                e = to_byte(e + 2);
        }
    }

    // Only a player who plays (or has nowhere else to play) forgets. The
    // roster is searched only when the answer matters.
    if (in_complex)
        return;
    // In these two cases a player off the active roster forgets nothing. Others, such as an
    // affiliate's player outside accelerated development, go on without a roster check.
    if (c.accelerated_development || (team != nullptr && team->parent_team_id == 0 && !team->has_affiliates())) {
        if (team == nullptr || !team->is_on_active_roster(p.id))
            return;
    }

    const int32_t y = current_year();
    bool recent[10] = {};
    // This year or last year counts as recent: in 2030 that is 2029 or later.
    for (int32_t i = 1; i <= 9; ++i)
        recent[i] = p.get_last_year_at_position(i) > y - 2;
    for (int32_t i = 1; i <= 9; ++i) {
        uint8_t& e = p.fielding_experience[i];
        if (i == p.position || e == 0 || recent[i])
            continue;
        if (!c.accelerated_development && !percent_chance(50))
            continue;
        // Small remainders drop straight to 0: 5 becomes 3, but 4 becomes 0.
        e = e - 2 < 3 ? 0 : to_byte(e - 2);
        // Catching skill can slip only in a week when catching experience was lost, so it stops
        // slipping here once that experience is 0.
        if (i == 2 && rand_coin_flip()) {
            if (rand_coin_flip() && fr.catcher_ability > 1)
                --fr.catcher_ability;
            if (rand_coin_flip() && fr.catcher_arm > 1)
                --fr.catcher_arm;
        }
    }

    // The draw is made by the caller as an argument, so it is spent even when the value is already
    // at its floor.
    auto fade = [](uint8_t& value, bool draw, int32_t floor) {
        if (draw && value > floor)
            --value;
    };
    // One recent position of the group protects all four infield skills. Otherwise each loses a
    // point in about one call in twenty.
    if (!recent[3] && !recent[4] && !recent[6] && !recent[5] && !recent[1] && rand_1_to_n(10) == 1) {
        fade(fr.infield_range, rand_coin_flip(), seed_floor(p, 0));
        fade(fr.infield_error, rand_coin_flip(), seed_floor(p, 1));
        fade(fr.infield_arm, rand_coin_flip(), seed_floor(p, 2));
        fade(fr.turn_doubleplay, rand_coin_flip(), seed_floor(p, 3));
    }
    if (!recent[7] && !recent[8] && !recent[9] && rand_1_to_n(10) == 1) {
        fade(fr.outfield_range, rand_coin_flip(), seed_floor(p, 4));
        fade(fr.outfield_error, rand_coin_flip(), seed_floor(p, 5));
        fade(fr.outfield_arm, percent_chance(50), seed_floor(p, 6));
    }
}

void apply_running_decline(bool injury)
{
    const DEVELOPMENT_CONTEXT& c = development_context;
    PLAYER* player = c.development_player;
    if (player == nullptr)
        return;
    PLAYER& p = *player;
    const int32_t b = speed_threshold(settings().batter_aging_speed, 600.0);
    RUNNING_RATINGS& run = p.internal_running_ratings;
    const int32_t speed = run.speed;
    if (speed < 3)
        return;
    // A lower n makes a loss likelier, so fast runners and high decline rates lose sooner: speed
    // 100 at rate 5 gives 19000 - 5000 - 2000 = 12000. Seeds with a remainder of 2 or less use a
    // flat 25000.
    const int32_t n = p.seed3 % 8 > 2 ? clamp_to_int(19000LL - 50LL * speed - 400LL * c.decline_rate) : 25000;
    // Faster runners lose more at once: speed 200 gives a step of 5, which half the time becomes 4
    // or 6.
    int32_t step = round_to_int(speed / 40.0);
    if (step <= 0)
        step = 1;
    else if (percent_chance(50))
        step += rand_coin_flip() ? 1 : -1;
    if (rand_1_to_n(n) >= b && !(injury && rand_coin_flip()))
        return;
    run.speed = lowered(run.speed, step);
    // Stealing follows only while it is above the speed just lowered.
    if (run.speed < run.stealing && percent_chance(50))
        run.stealing = lowered(run.stealing, step);
    // The last cut can land a little under the limit, but not below 0.02375.
    if (p.triples_share > 0.025)
        p.triples_share *= 0.95;
    if (p.age >= c.decline_age - 5) {
        if (percent_chance(50))
            ++step;
        // Range fades with speed, but never to nothing.
        FIELDING_RATINGS& fr = p.internal_fielding_ratings;
        // A step that would reach 35 or less is skipped whole, not cut short: 38 less 3 stays 38.
        if (fr.outfield_range - step > 35)
            fr.outfield_range = to_byte(fr.outfield_range - step);
        if (fr.infield_range - step > 35)
            fr.infield_range = to_byte(fr.infield_range - step);
    }
}

namespace {

// The pitch kinds in the order talents converge.
constexpr int CONVERGENCE_ORDER[12] = {PITCH_FASTBALL, PITCH_SLIDER,   PITCH_CURVEBALL, PITCH_CHANGEUP,
                                       PITCH_SINKER,   PITCH_SPLITTER, PITCH_CUTTER,    PITCH_FORKBALL,
                                       PITCH_SCREWBALL, PITCH_CIRCLECHANGE, PITCH_KNUCKLECURVE, PITCH_KNUCKLEBALL};

// The order in which a weak pitch is given up.
constexpr int DROP_ORDER[8] = {PITCH_CHANGEUP,     PITCH_SCREWBALL, PITCH_FORKBALL,  PITCH_CIRCLECHANGE,
                               PITCH_KNUCKLECURVE, PITCH_SLIDER,    PITCH_CURVEBALL, PITCH_SPLITTER};

// Moves a talent at most one point per call. A fall never passes the potential, so the second test
// cannot undo the first. With work ethic 100 a fall passes in 350 draws of 400 and a rise in 250;
// at 200 both pass in 300.
template <class T>
void converge(T& talent, int32_t potential, int32_t we)
{
    if (potential < talent && rand_1_to_n(400) <= 400 - we / 2)
        talent = static_cast<T>(talent - 1);
    if (talent < potential && rand_1_to_n(400) <= we / 2 + 200)
        talent = static_cast<T>(talent + 1);
}

void converge_talents(PLAYER& p)
{
    const int32_t we = p.personality_work_ethic;
    for (int kind : CONVERGENCE_ORDER)
        converge(pitch_rating_of(p.internal_pitching_ratings_pitches_talent, kind),
                 pitch_rating_of(p.true_potential_pitches, kind), we);
    converge(p.internal_pitching_ratings_talent.control, p.true_potential_pitching.control, we);
    converge(p.internal_pitching_ratings_talent.movement, p.true_potential_pitching.movement, we);
    BATTING_RATINGS& t = p.internal_batting_ratings_talent;
    const BATTING_RATINGS& tp = p.true_potential_batting;
    converge(t.babip, tp.babip, we);
    converge(t.gap, tp.gap, we);
    converge(t.power, tp.power, we);
    converge(t.eye, tp.eye, we);
    converge(t.strikeouts, tp.strikeouts, we);
}

void drop_weak_pitch(PLAYER& p, const DEVELOPMENT_CONTEXT& c)
{
    if (p.age <= 25 || c.development_top_league == nullptr || p.count_pitches(false) <= 2)
        return;
    const int32_t s4 = p.seed4 % 100;
    // Every player has the one-in-a-hundred chance. The one-in-twenty chance needs a seed
    // remainder above 60, or above 30 when college is 0.
    if (!(rand_1_to_n(100) == 1 || (rand_1_to_n(20) == 1 && (s4 > 60 || (p.college == 0 && s4 > 30)))))
        return;
    // A league average of 120 makes a pitch weak below 20.
    const int32_t weak = c.development_league != nullptr ? c.development_league->avg_rating_stuff / 6 : 0;
    int kind = 0;
    for (int k : DROP_ORDER) {
        if (pitch_rating_of(p.internal_pitching_ratings_pitches, k) < weak) {
            kind = k;
            break;
        }
    }
    if (kind == 0 || p.role == 11)
        return;
    // Only a reliever who has settled into the bullpen this season gives it up.
    const int32_t year = current_year();
    int32_t games = 0;
    int32_t starts = 0;
    for (int32_t i = 0; i < p.pitching_lines.count; ++i) {
        const auto* line = static_cast<const BASIC_PITCHING_STATS*>(p.pitching_lines.get(i));
        if (line != nullptr && line->year == year && (line->split_id == 0 || line->split_id == 1)) {
            games += line->g;
            starts += line->gs;
        }
    }
    if (games >= 11 && starts == 0) {
        // All three ratings go together: a true potential left standing would let converge_talents
        // raise the talent again.
        pitch_rating_of(p.internal_pitching_ratings_pitches, kind) = 0;
        pitch_rating_of(p.internal_pitching_ratings_pitches_talent, kind) = 0;
        pitch_rating_of(p.true_potential_pitches, kind) = 0;
    }
}

// A tenth of the time the value moves by step, within 1..255.
void drift(uint8_t& value, int32_t step, int32_t scale)
{
    // At a scale of 5000 the draw passes 499 times; the 4000 used for stamina makes it about one
    // in eight.
    if (rand_1_to_n(scale) < 500)
        value = to_byte(std::clamp(value + step, 1, 255));
}

// One in 500 weeks a tendency moves by one within floor..cap; the split
// copies follow the overall value.
void drift_tendency(uint8_t& overall, uint8_t& vsl, uint8_t& vsr, int32_t floor, int32_t cap)
{
    if (rand_1_to_n(500) != 1)
        return;
    if (percent_chance(50)) {
        if (overall > floor)
            --overall;
    } else if (overall < cap) {
        ++overall;
    }
    // Runs on a passing draw even if the overall value was held at a bound, so splits that
    // differed are levelled then.
    vsl = vsr = overall;
}

}  // namespace

void develop_talents_and_tendencies()
{
    const DEVELOPMENT_CONTEXT& c = development_context;
    PLAYER* player = c.development_player;
    if (player == nullptr)
        return;
    PLAYER& p = *player;
    PITCHING_MISC_RATINGS& misc = p.internal_pitching_ratings_misc;

    // One or two passes in accelerated development, otherwise none or one. With no pass, values
    // set aside by an injury also wait.
    const int32_t passes = rand_1_to_n(2) - (c.accelerated_development ? 0 : 1);
    for (int32_t pass = 0; pass < passes; ++pass) {
        if (p.injury_is_injured == 0) {
            if (misc.pending_stamina != 0) {
                misc.stamina = misc.pending_stamina;
                misc.pending_stamina = 0;
            }
            if (misc.pending_velocity != 0) {
                misc.velocity = misc.pending_velocity;
                misc.pending_velocity = 0;
            }
        }
        converge_talents(p);
    }

    drop_weak_pitch(p, c);

    RUNNING_RATINGS& run = p.internal_running_ratings;
    BATTING_MISC_RATINGS& bm = p.internal_batting_ratings_misc;
    const int32_t a = rand_1_to_n(3);
    if (p.age < 35 && a != 2)
        drift(run.speed, a - 2, 5000);
    for (uint8_t* value : {&run.stealing, &run.baserunning, &bm.bunt}) {
        const int32_t k = rand_1_to_n(3);
        if (k != 2)
            drift(*value, k - 2, 5000);
    }
    const int32_t f = rand_1_to_n(3);
    // From 35 on this skill can only fall.
    if (f != 2 && (p.age < 35 || f == 1))
        drift(bm.bunt_for_hit, f - 2, 5000);

    if (c.pitching_active) {
        const int32_t k = rand_1_to_n(5) - 3;
        // From 91 to 109 downward steps are ignored, so this drift never takes a stamina in that
        // band below 91.
        if (k != 0 && (misc.stamina < 91 || misc.stamina > 109 || k > 0))
            drift(misc.stamina, k, 4000);
        const int32_t h = rand_1_to_n(3);
        if (h != 2)
            drift(misc.hold, h - 2, 5000);
        if (misc.ground_fly > 35 && misc.ground_fly < 65 && rand_1_to_n(100) == 1)
            misc.ground_fly = to_byte(misc.ground_fly + rand_1_to_n(3) - 2);

        drift_tendency(p.internal_batting_ratings_overall.hp, p.internal_batting_ratings_vsl.hp,
                       p.internal_batting_ratings_vsr.hp, 2, 10);
        PITCHING_RATINGS& po = p.internal_pitching_ratings_overall;
        PITCHING_RATINGS& pl = p.internal_pitching_ratings_vsl;
        PITCHING_RATINGS& pr = p.internal_pitching_ratings_vsr;
        drift_tendency(po.hp, pl.hp, pr.hp, 2, 10);
        drift_tendency(po.balk, pl.balk, pr.balk, 1, 6);
        drift_tendency(po.wild_pitch, pl.wild_pitch, pr.wild_pitch, 2, 6);
    }

    // The draw comes before the flag, so it is spent for players who are not pitching too. Testing
    // the flag first would shift every later draw.
    if (rand_1_to_n(400) == 1 && c.pitching_active) {
        if (percent_chance(50)) {
            if (misc.ground_fly > 35)
                --misc.ground_fly;
        } else if (misc.ground_fly < 75) {
            ++misc.ground_fly;
        }
    }
}
