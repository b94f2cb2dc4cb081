// The computer manager's orders for one pitch: the fielding side's defence
// intent and positioning, the batting side's offence intent. They weigh the
// side's situation strategy, the players' own strategy settings, the
// league's tendencies and the ratings; the draws are made in the order the
// rules are tried, so a seeded game replays the same.

#include "model/codes.h"
#include "model/game/engine_settings.h"
#include "model/game/game.h"
#include "model/game/manager_roster.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

constexpr int HITTER_TYPE_PULL = 2;

// A side without a team plays by an all-neutral cell.
constexpr int32_t NEUTRAL_CELL[STRATEGY_SETTINGS] = {};

// A missing player rates 0 here and in stealing_of, so an empty base or vacant slot reads as the
// slowest runner instead of being dereferenced.
int speed_of(const PLAYER* player)
{
    return player ? player->internal_running_ratings.speed : 0;
}

int stealing_of(const PLAYER* player)
{
    return player ? player->internal_running_ratings.stealing : 0;
}

// Unlike the two helpers above, this one needs a player. The offence rules rely on
// ai_choose_offence_intent returning early without a batter, and ai_choose_positioning makes the
// same check.
const BATTING_RATINGS& batting_of(const PLAYER* player)
{
    return player->internal_batting_ratings_overall;
}

// Tests where the player stands in this game, not his listed position as slow_pitcher_runner does.
// Null gives false, so the result of get_next_batter can be passed straight in.
bool is_pitcher_in_game(const PLAYER* player)
{
    return player && player->game_block.game_position == POSITION_PITCHER;
}

// A runner who is a pitcher by trade and slow never runs on his own.
bool slow_pitcher_runner(const PLAYER* runner)
{
    return runner->position == POSITION_PITCHER && speed_of(runner) < 100;
}

// The heart of the order (the third to fifth batters, spots 2..4).
bool heart_of_order(int spot)
{
    return spot >= 2 && spot <= 4;
}

// The team's value with the player's own added, or his alone when he
// overrides the team.
int combined(const PLAYER* player, int32_t team_value, int32_t own_value)
{
    // With a team value of 2 and an own value of 1 the result is 3, or just 1 when the player
    // overrides. Sums can fall below -5, so callers test for <= -5 and not for equality.
    return player && player->strategy_override_team ? own_value : team_value + own_value;
}

// The count's factor for the pickoff and steal rules.
double count_factor(int balls, int strikes)
{
    // The two-strike column stays at 1.0 because the pickoff rule and the steal of second apply
    // their own two-strike cuts, which also depend on the outs.
    static constexpr double FACTORS[4][3] = {
        // strikes 0, 1, 2
        {1.0, 0.4, 1.0},   // 0 balls
        {0.5, 0.33, 1.0},  // 1 ball
        {0.15, 0.2, 1.0},  // 2 balls
        {1.0, 0.05, 1.0},  // 3 balls
    };
    // Keeps the table index in range; an impossible count leaves the caller's factor unchanged.
    if (balls < 0 || balls > 3 || strikes < 0 || strikes > 2)
        return 1.0;
    return FACTORS[balls][strikes];
}

// The pickoff rule's step by the target's speed.
double pickoff_speed_step(int speed)
{
    // The step is added to a factor built from the hold-runner setting, so slow runners can drive
    // the total below zero. The caller then makes no throw, because it requires a positive weight.
    if (speed > 180)
        return 2.0;
    if (speed > 160)
        return 1.5;
    if (speed > 140)
        return 1.0;
    if (speed > 120)
        return 0.5;
    if (speed >= 80)
        return 0.0;
    if (speed >= 60)
        return -0.3;
    if (speed >= 40)
        return -0.4;
    if (speed >= 20)
        return -0.5;
    return -0.7;
}

// The steal of second's factor t from its start by the runner's speed.
double second_base_speed_factor(double t, int speed)
{
    // Above 200 this term is negative and partly offsets the fixed bonus. At speed 230 it is -0.3,
    // so the result is t + 1.1; at 205 it is -0.05, giving t + 0.95.
    const double beyond = (200 - speed) / 100.0;
    if (speed > 220)
        return t + beyond + 1.4;
    if (speed > 210)
        return t + beyond + 1.2;
    if (speed > 200)
        return t + beyond + 1.0;
    if (speed > 180)
        return t + 0.8;
    if (speed > 160)
        return t + 0.7;
    if (speed > 140)
        return t + 0.6;
    if (speed > 120)
        return t + 0.2;
    if (speed >= 80)
        return t;
    if (speed >= 60)
        return t - 0.3;
    if (speed >= 40)
        return t - 0.4;
    if (speed >= 20)
        return t - 0.5;
    return t - 0.7;
}

// Follows the same scheme as second base, except that below 80 the incoming t is dropped for a
// small constant. For such slow runners the stealing settings no longer affect the factor.
double third_base_speed_factor(double t, int speed)
{
    const double beyond = (200 - speed) / 100.0;
    if (speed > 220)
        return beyond + 1.6 + t;
    if (speed > 210)
        return beyond + 1.4 + t;
    if (speed > 200)
        return beyond + 1.2 + t;
    if (speed > 180)
        return t + 1.0;
    if (speed > 140)
        return t + 0.8;
    if (speed > 120)
        return t + 0.2;
    if (speed >= 80)
        return t;
    if (speed >= 50)
        return 0.3;
    return 0.1;
}

// The catcher's arm and the runner's speed in the steal weight.
int arm_and_speed_terms(int arm, int speed)
{
    // Callers have already subtracted the arm once, so each arm point above 150 costs three in
    // all. An arm of 170 adds -40 here, and a speed of 215 adds 15.
    int w = 0;
    if (arm > 150)
        w += (150 - arm) * 2;
    if (speed > 200)
        w += speed - 200;
    return w;
}

}  // namespace

// The last lineup spot wraps round to the first. Any side other than 0 or 1 yields null, which
// callers have to allow for.
PLAYER* GAME::get_next_batter(int side) const
{
    if (side != 0 && side != 1)
        return nullptr;
    return lineup_player(side, (order_index[side] + 1) % TEAM_LINEUP_SPOTS);
}

// Compares the batter with the man after him, using their values against the current pitcher's
// throwing hand; without a pitcher the values against right-handers are used. A higher setting
// makes a yes easier.
bool GAME::next_batter_is_weaker(int setting) const
{
    const PLAYER* next = get_next_batter(batting_side);
    if (!next || !batter || !scheduled_game)
        return false;
    // A pitcher due up late, or after his side has gone to the bullpen, is
    // likely to be hit for.
    if (is_pitcher_in_game(next) && (scheduled_game->innings > 6 || pitchers_used[batting_side] > 1))
        return false;
    // At setting 0 a next batter worth 100 gives a bar of 115, so the current batter needs 116. At
    // setting 4 the margin is 1.05 and 106 is enough.
    const double margin = 1.15 - 0.025 * setting;
    const bool lefty = pitcher && pitcher->throws == THROWS_LEFT;
    const int current = lefty ? batter->values.offensive_value_vsl : batter->values.offensive_value_vsr;
    const int following = lefty ? next->values.offensive_value_vsl : next->values.offensive_value_vsr;
    return current > round_to_int(following * margin);
}

// Runs as a chain of vetoes that ends in an inning and batter-strength test. The order matters:
// the first rule ignores the count and the strategy cell, and the bonus for a pitcher on deck
// counts only in the tests after it.
bool GAME::wants_intentional_walk() const
{
    if (!scheduled_game || (batting_side != 0 && batting_side != 1))
        return false;
    const int inning = scheduled_game->innings;
    const bool tied = get_run_deficit(0) == 0;
    // With side 1 batting in the ninth or later of a tied game, the runner on third ends it by
    // scoring. The man put on first costs nothing, so this holds even at a setting of -5.
    if (batting_side == 1 && inning >= 9 && runner[2] && tied && outs <= 1 && !runner[0])
        return true;
    // Stops the walk once the pitcher is ahead or has two strikes. A 2-2 count ends here, while
    // 3-2 goes on.
    if (strikes > balls || (strikes == 2 && balls < 3))
        return false;
    const int32_t* cell = manager::situation_cell(*this, fielding_side);
    int c = cell ? cell[STRATEGY_INTENTIONAL_WALK] : 0;
    if (c <= -5)
        return false;
    const int runners = count_runners_on_base();
    const bool pitcher_next = (order_index[batting_side] + 1) % TEAM_LINEUP_SPOTS == pitcher_spot[batting_side];
    if (outs <= 1 && runners == 1 && pitcher_next)
        return false;
    if (inning >= 9 && tied && runner[2] && !runner[1] && outs == 0)
        return false;
    // Positive when the fielding side is ahead, since get_run_deficit counts runs behind.
    const int lead = -get_run_deficit(fielding_side);
    if (lead > runners)
        return false;
    // Loosens each later test that uses c. From a neutral 0 it becomes 4, so the close-game limit
    // goes from 4 to 6 and the earliest inning from the sixth to the third.
    if (pitcher_next)
        c += 4;
    // First base must be open and someone must be on, so the walk never forces a runner along.
    if (runner[0] || runners == 0)
        return false;
    if (outs == 2 && c <= 1 && !pitcher_next)
        return false;
    if (!is_close_game(c / 2 + 4))
        return false;
    if (lead > 0 && lead - runners <= 2 && !pitcher_next)
        return false;
    // At c = 3 the walk is possible from the fourth inning, at 0 from the sixth, at -3 from the
    // eighth.
    return inning >= 6 - round_to_int(c / 1.5) && next_batter_is_weaker(c);
}

// Both league branches want first base open, a runner on, a close game and a weaker man next. At a
// neutral setting the historical one starts an inning later, in the seventh, and allows a margin
// of one run against two.
bool GAME::wants_pitch_around() const
{
    if (!scheduled_game || !batter)
        return false;
    const int32_t* cell = manager::situation_cell(*this, fielding_side);
    const int a = cell ? cell[STRATEGY_PITCH_AROUND] : 0;
    if (a <= -5)
        return false;
    const int inning = scheduled_game->innings;
    if (league && league->historical_league && league->season_year < 2011) {
        if (!runner[0] && count_runners_on_base() >= 1 && is_close_game(1) && inning >= 7 - round_to_int(a / 1.5)
            && next_batter_is_weaker(a))
            return true;
    } else if (!runner[0] && (runner[1] || runner[2]) && is_close_game(2) && inning >= 6 - round_to_int(a / 1.5)
               && next_batter_is_weaker(a - 2)) {
        return true;
    }
    const BASIC_BATTING_STATS* line = batter->game_block.game_batting_line;
    // A batter with two home runs in this game is pitched around whatever the inning, score or
    // bases; only the -5 setting above prevents it.
    return line && line->hr >= 2;
}

// The rules run in sequence and a later one that fires replaces the earlier choice, so a pitchout
// or a throw can displace a walk. Holding the runner is the exception: it replaces only a plain
// pitch.
void GAME::ai_choose_defence_intent()
{
    defence_intent = DEFENCE_PITCH;
    if (wants_intentional_walk())
        defence_intent = DEFENCE_INTENTIONAL_WALK;
    else if (wants_pitch_around())
        defence_intent = DEFENCE_PITCH_AROUND;
    if (!scheduled_game)
        return;
    const int32_t* batting_cell = manager::situation_cell(*this, batting_side);
    const int32_t* fielding_cell = manager::situation_cell(*this, fielding_side);
    // The neutral cell lets the rules below index the settings without testing for null each time.
    if (!batting_cell)
        batting_cell = NEUTRAL_CELL;
    if (!fielding_cell)
        fielding_cell = NEUTRAL_CELL;

    // Pitch out against a runner on first who may go.
    if (runner[0] && !runner[1]) {
        const PLAYER* on_first = runner[0];
        const int speed = speed_of(on_first);
        // Leaves only the counts 0-1, 0-2 and 1-2, where a wasted ball costs the pitcher least.
        if (speed + stealing_of(on_first) > 250 && balls < 2 && strikes - balls >= 1) {
            const int e = combined(on_first, batting_cell[STRATEGY_STEALING], on_first->strategy_stealing / 2);
            // With e at 0 and a speed of 150 the chance is about 150 in 1000. The runner's own
            // stealing setting enters e at half weight here.
            const int chance = round_to_int((1 + 0.15 * e) * speed);
            // The close-game test comes first so that no random number is used when it fails.
            // Swapping the two would shift the later draws of a seeded game.
            if (is_close_game(3) && random_1_to_n(1000) < chance)
                defence_intent = DEFENCE_PITCH_OUT;
        }
    }
    // Hold him on.
    if (defence_intent == DEFENCE_PITCH && runner[0] && !runner[1] && strikes != 2
        && speed_of(runner[0]) + stealing_of(runner[0]) > 300)
        defence_intent = DEFENCE_HOLD_RUNNERS;

    // A throw over to first or second.
    const bool first_alone = runner[0] && !runner[1];
    const bool second_open_third = runner[1] && !runner[2] && !(balls == 3 && strikes == 0);
    if (first_alone || second_open_third) {
        // When only the first condition holds, second base is empty and this is false, so the
        // target below is never null. With men on first and second the throw goes to second.
        const bool to_second = runner[1] && !runner[2];
        const PLAYER* target = to_second ? runner[1] : runner[0];
        const int speed = speed_of(target);
        int e = fielding_cell[STRATEGY_HOLD_RUNNER];
        const int lead = -get_run_deficit(fielding_side);
        const bool late = scheduled_game->innings > 7;
        // Protecting a late lead, the side mostly ignores the runner. Here -5 is a low value and
        // not a stop: it makes the base factor 0.25, which a runner of speed 170 still lifts to
        // 1.75.
        if (late && lead >= 1 && lead <= 3 && e < 4)
            e = -5;
        if (late && lead >= count_runners_on_base() + 1)
            e = -5;
        double t = 1 + 0.15 * e + pickoff_speed_step(speed);
        if (slow_pitcher_runner(target))
            t = 0;
        const int tendency = league ? league->strategy_stealing : 0;
        t *= 1 + 0.3 * tendency;
        t *= count_factor(balls, strikes);
        // From t = 1 this gives 0.2 with none out, 0.4 with one and 0.8 with two. Runners slower
        // than 80 draw no throw with two strikes.
        if (strikes == 2) {
            double w = t * 0.8;
            if (outs == 0)
                w *= 0.25;
            t = speed < 80 ? 0.0 : (outs == 1 ? w * 0.5 : w);
        } else if (outs == 1) {
            t *= 1.6;
        } else if (outs == 2) {
            t *= 1.8;
        }
        // With t = 1 and stealing 125 the weight is 380 for first but only 24 for second, so
        // throws to second are far rarer.
        int c = round_to_int(t * (to_second ? 0.06 : 0.95) * (2 * stealing_of(target) + 150));
        if (c > 1000)
            c = 1000;
        // The c > 0 test skips the check, along with any draw it makes, when the factors came out
        // at zero or below.
        if (c > 0 && rand_check_scaled(c, 3000, engine_settings.percent[GAME_PICKOFF_FREQUENCY]))
            defence_intent = to_second ? DEFENCE_THROW_TO_SECOND : DEFENCE_THROW_TO_FIRST;
    }
    // A rare throw to third.
    if (runner[2] && speed_of(runner[2]) > 150 && outs >= 1 && !(strikes == 0 && balls == 3)
        && random_1_to_n(2000) <= 3)
        defence_intent = DEFENCE_THROW_TO_THIRD;
}

// "Guard Lines", "Outfield Deep" and the squeeze bunt have no rule that can
// reach them: the computer never chooses them.
void GAME::ai_choose_positioning()
{
    // Set before the early return, so a call without a game or batter still leaves a normal
    // alignment. The rules below are not exclusive: the last one that matches decides, and the
    // runner-on-third rules come last for the infield.
    infield_positioning = POSITIONING_NORMAL;
    outfield_positioning = OUTFIELD_NORMAL;
    if (!scheduled_game || !batter)
        return;
    const int32_t* cell = manager::situation_cell(*this, fielding_side);
    if (!cell)
        cell = NEUTRAL_CELL;
    const int inning = scheduled_game->innings;
    const int runners = count_runners_on_base();
    const int spot = order_index[batting_side];
    const BATTING_MISC_RATINGS& misc = batter->internal_batting_ratings_misc;

    if (outs < 2 && is_pitcher_in_game(batter) && runners > 0 && !bases_loaded() && !(runner[1] && runner[2])
        && (runner[0] || runner[1]))
        infield_positioning = POSITIONING_CORNERS_IN;
    if (runner[0] && !runner[2] && outs < 2 && is_close_game(1) && !heart_of_order(spot) && misc.bunt > 80
        && inning >= 6 - round_to_int(cell[STRATEGY_CORNERS_IN] / 1.5))
        infield_positioning = POSITIONING_CORNERS_IN;
    // Better bunters bring the third baseman in sooner. A rating of 174 takes off 24 / 8 = 3
    // innings, so at a neutral setting this applies from the second inning instead of the fifth.
    if (bases_empty() && outs < 2 && is_close_game(3) && !heart_of_order(spot) && misc.bunt_for_hit > 150
        && inning >= 5 - (misc.bunt_for_hit - 150) / 8 - round_to_int(cell[STRATEGY_CORNERS_IN]))
        infield_positioning = POSITIONING_THIRD_IN;
    // Once a bunt has been tried the defence expects another, until two strikes make it risky for
    // the batter.
    if (bunt_attempted && strikes != 2)
        infield_positioning = runners > 0 ? POSITIONING_CORNERS_IN : POSITIONING_THIRD_IN;
    if (bases_empty() && outs < 2 && is_close_game(2) && heart_of_order(spot) && misc.hitter_type == HITTER_TYPE_PULL
        && league) {
        // At a neutral setting the power is divided by 1.75 before the comparison, so a rating of
        // 175 counts as 100 against the league average.
        const int power = round_to_int(batting_of(batter).power / (1.75 + 0.05 * cell[STRATEGY_SHIFT_IF]));
        if (power > league->avg_rating_power && inning >= 6 - round_to_int(cell[STRATEGY_SHIFT_IF] / 1.5))
            infield_positioning = batter_bats_left ? POSITIONING_SHIFT_RIGHT : POSITIONING_SHIFT_LEFT;
    }
    if (runner[2]) {
        const int infield_in = cell[STRATEGY_INFIELD_IN];
        // The setting widens the score margin in steps: below 2 allows one run, 2 to 4 allows two,
        // and 5 allows three.
        const int n = infield_in < 2 ? 1 : infield_in == 5 ? 3 : 2;
        if (!(runner[0] && outs == 1) && outs != 2 && (is_close_game(n) || trails_by_at_most(fielding_side, 3))
            && inning >= 6 - round_to_int(infield_in / 1.5))
            infield_positioning = POSITIONING_INFIELD_IN;
        // Late in a close game this overrides the choice above whatever the setting. With a man on
        // first, one out and the bases not full, only the corners come in, which keeps the middle
        // infielders back for a double play.
        if (inning >= 9 && outs < 2 && is_close_game(1))
            infield_positioning = runner[0] && outs == 1 && !bases_loaded() ? POSITIONING_CORNERS_IN : POSITIONING_INFIELD_IN;
    }
    // The runner on third wins the game by scoring, so a deep fly is as good as a hit and the
    // outfield gives up depth.
    if (batting_side == 1 && runner[2] && outs < 2 && get_run_deficit(0) == 0 && inning >= 9)
        outfield_positioning = OUTFIELD_IN;
}

// The attempts run in a fixed order, and the first to change the intent ends the search. The bunt
// step reads infield_positioning, so ai_choose_positioning has to run beforehand for the bunt to
// answer the current alignment.
void GAME::ai_choose_offence_intent()
{
    offence_intent = OFFENCE_SWING_AWAY;
    if (!scheduled_game || !batter)
        return;
    // With two out and a full count forced runners go on the pitch at no risk, so no draw is
    // needed.
    if (outs == 2 && balls == 3 && strikes == 2) {
        offence_intent = OFFENCE_SEND_FORCED;
        return;
    }
    const int32_t* cell = manager::situation_cell(*this, batting_side);
    if (!cell)
        cell = NEUTRAL_CELL;
    try_hit_and_run(cell);
    if (offence_intent == OFFENCE_SWING_AWAY)
        try_steal_of_second(cell);
    if (offence_intent == OFFENCE_SWING_AWAY)
        try_steal_of_third(cell);
    if (offence_intent == OFFENCE_SWING_AWAY)
        try_steal_of_home(cell);
    if (offence_intent == OFFENCE_SWING_AWAY)
        try_sending_runners();
    if (offence_intent == OFFENCE_SWING_AWAY && engine_settings.percent[GAME_BUNTING_SUCCESS] > 1)
        try_bunt(cell);
}

// Compares the sum of two ratings with the sum of the league averages, so strength in one can
// cover weakness in the other. Without a league the answer is false.
bool GAME::contact_above_league_average() const
{
    const BATTING_RATINGS& ratings = batting_of(batter);
    return league && ratings.contact + ratings.strikeouts > league->avg_rating_contact + league->avg_rating_strikeouts;
}

void GAME::try_hit_and_run(const int32_t* cell)
{
    const bool only_first = runner[0] && !runner[1] && !runner[2];
    if (outs >= 2 || !only_first || strikes == 2 || (balls == 3 && strikes <= 1) || (balls == 2 && strikes == 0)
        || !league)
        return;
    const bool late_and_close = is_close_game(1) && scheduled_game->innings > 6;
    // Late and close, the base and all three adjustments shrink to a tenth, so the whole weight
    // does too.
    const int d = late_and_close ? 10 : 1;
    int b = late_and_close ? 500 : 5000;
    // An override drops only the team's part; the league's tendency and the batter's own setting
    // are added either way.
    if (!batter->strategy_override_team)
        b += round_to_int(1000.0 * cell[STRATEGY_HIT_RUN] / d);
    const int t = b + round_to_int(2500.0 * league->strategy_hit_and_run / d)
                  + round_to_int(1000.0 * batter->strategy_hit_run / d);
    // Slower batters get more weight. With t = 5000 a batter of speed 100 gets 2500 against the
    // base of 20000, and from speed 200 up the weight is no longer positive and the play is ruled
    // out.
    const int w = round_to_int(t / 200.0 * (200 - speed_of(batter)));
    const BATTING_RATINGS& ratings = batting_of(batter);
    const PLAYER* on_first = runner[0];
    // The runner must be a modest threat: stealing above 50 but speed and stealing together under
    // 280. Faster ones are left to the steal rules that follow.
    if (balls != 3 && w > 0 && contact_above_league_average() && stealing_of(on_first) > 50
        && speed_of(on_first) + stealing_of(on_first) < 280 && ratings.power < league->avg_rating_power
        && (!heart_of_order(order_index[batting_side]) || batter->strategy_hit_run > 0)
        && rand_check_scaled(w, 20000, 100))
        offence_intent = OFFENCE_HIT_AND_RUN;
}

// The combined stealing value of the runner, with the late-game stop; below
// -4 the runner stays.
int GAME::late_stealing_value(const int32_t* cell, const PLAYER* runner_player) const
{
    // From the eighth inning on, -5 is the value both callers treat as a refusal. A setting of 4
    // or more escapes the first condition but not the second: five runs down with one man on,
    // nobody goes.
    int e = combined(runner_player, cell[STRATEGY_STEALING], runner_player->strategy_stealing);
    if (scheduled_game->innings > 7) {
        const int deficit = get_run_deficit(batting_side);
        if ((trails_by_at_most(batting_side, 3) && e < 4) || deficit >= count_runners_on_base() + 1)
            e = -5;
    }
    return e;
}

void GAME::try_steal_of_second(const int32_t* cell)
{
    if (!runner[0] || runner[1] || (balls == 3 && strikes == 0) || !league)
        return;
    const PLAYER* on_first = runner[0];
    const int e = late_stealing_value(cell, on_first);
    // The runner's own setting is tested apart from the sum, because a team value of 3 would lift
    // his -5 to -2 and hide the refusal.
    if (on_first->strategy_stealing <= -5 || e <= -5)
        return;
    const PLAYER* catcher = get_player_at_position(POSITION_CATCHER);
    const int arm = catcher ? catcher->internal_fielding_ratings.catcher_arm : 0;
    const int speed = speed_of(on_first);
    const int tendency = league->strategy_stealing;
    // Stealing 150 against an arm of 100 gives 350. Without a catcher the arm is 0, which favours
    // the runner. The league tendency counts twice, in this weight and in the factor t below.
    int w = 2 * stealing_of(on_first) + 150 - arm;
    if (tendency == 1)
        w += 100;
    else if (tendency == 2)
        w += 200;
    w += arm_and_speed_terms(arm, speed);

    double t = second_base_speed_factor(e == 0 ? 1.0 : 1 + 0.15 * e, speed);
    if (slow_pitcher_runner(on_first))
        t = 0;
    t *= 1 + 0.3 * tendency;
    t *= count_factor(balls, strikes);
    if (strikes == 2) {
        t *= 0.8;
        if (outs == 0)
            t *= 0.25;
        else if (outs == 1)
            t *= 0.5;
        if (speed < 80)
            t = 0;
    } else if (outs == 1) {
        t *= 1.6;
    } else if (outs == 2) {
        t *= 1.8;
    }
    // With a man on third and two out, being caught would strand him, so the attempt is five times
    // rarer.
    if (outs == 2 && runner[2])
        t /= 5;
    if (is_pitcher_in_game(batter) && outs == 2)
        w = 0;
    // With t = 1, a league modifier of 1 and w = 350, x is 420 against the base of 3500.
    const int x = round_to_int(t * league->mod_sb_attempt * 1.2 * w);
    if (!rand_check_scaled(x, 3500, 100))
        return;
    offence_intent = OFFENCE_STEAL_SECOND;
    // With third empty and two strikes the batter has to protect the plate anyway, so the steal
    // becomes a run and hit; before that, a good contact batter turns it into one a tenth of the
    // time.
    if (!runner[2]) {
        if (strikes == 2)
            offence_intent = OFFENCE_RUN_AND_HIT;
        else if (contact_above_league_average() && random_1_to_n(10) == 1)
            offence_intent = OFFENCE_RUN_AND_HIT;
    } else if (strikes == 2) {
        offence_intent = OFFENCE_SEND_FORCED;
    }
}

void GAME::try_steal_of_third(const int32_t* cell)
{
    if (!runner[1] || runner[2] || strikes == 2 || (balls == 3 && strikes == 0) || !league)
        return;
    const PLAYER* on_second = runner[1];
    const int e = late_stealing_value(cell, on_second);
    if (on_second->strategy_stealing <= -5 || e <= -5)
        return;
    const PLAYER* catcher = get_player_at_position(POSITION_CATCHER);
    const int arm = catcher ? catcher->internal_fielding_ratings.catcher_arm : 0;
    const int speed = speed_of(on_second);
    const int tendency = league->strategy_stealing;
    int w = 2 * stealing_of(on_second) - arm;
    if (tendency == 1)
        w += 25;
    else if (tendency == 2)
        w += 50;
    w += arm_and_speed_terms(arm, speed);
    // The floor gives a poor stealer or a strong arm a small weight instead of a negative one. It
    // must precede the zero for a pitcher batting with two out, or it would undo it.
    if (w < 20)
        w = 20;

    // The setting moves this factor by 0.3 a point, twice as much as at second base.
    double t = third_base_speed_factor(e == 0 ? 1.0 : 1 + 0.3 * e, speed);
    t *= 1 + 0.3 * tendency;
    // One out is the favoured moment to take third. With none out only runners of 150 or faster
    // try, and with two out they must also have their side in the lead.
    if (outs == 1)
        t *= 2;
    else if (outs == 0 && speed < 150)
        t = 0;
    else if (outs == 2)
        t = get_run_deficit(batting_side) < 0 && speed >= 150 ? t / 3 : 0.0;
    t *= count_factor(balls, strikes);
    t /= 3;
    if (is_pitcher_in_game(batter) && outs == 2)
        w = 0;
    // Stealing 160 against an arm of 100 gives w = 220. Speed 170, neutral settings, one out and a
    // 0-0 count give t = 1.8 * 2 / 3 = 1.2, so x is 264 against 1800.
    const int x = round_to_int(t * league->mod_sb_attempt * w);
    if (!rand_check_scaled(x, 1800, 100))
        return;
    offence_intent = OFFENCE_STEAL_THIRD;
    if (runner[0] && rand_coin_flip()) {
        const int trailing_stealing = stealing_of(runner[0]);
        // A trailing runner above 120 always joins once the coin flip allows it; one with 100 does
        // so about 60 percent of the time.
        if (trailing_stealing > 120 || random_1_to_n(250) < trailing_stealing + 50)
            offence_intent = OFFENCE_DOUBLE_STEAL;
    }
}

// Needs a left-hander, who faces away from third in his set position. It calls combined directly,
// so the late-game stop of the other steals does not apply.
void GAME::try_steal_of_home(const int32_t* cell)
{
    const bool only_third = runner[2] && !runner[0] && !runner[1];
    if (!only_third || outs < 1 || strikes == 2 || (balls == 3 && strikes == 0) || !pitcher
        || pitcher->throws != THROWS_LEFT || is_close_game(1) || !league)
        return;
    if (outs == 2 && random_1_to_n(3) != 1)
        return;
    const PLAYER* on_third = runner[2];
    const int e = combined(on_third, cell[STRATEGY_STEALING], on_third->strategy_stealing);
    const int speed = speed_of(on_third);
    if (on_third->strategy_stealing <= -5 || e <= -5 || speed + stealing_of(on_third) <= 300
        || batting_of(batter).contact >= league->avg_rating_contact)
        return;
    // With e = 0 and speed 200 the bar is 20, which gives 19 chances in 130.
    if (random_1_to_n(130) < round_to_int((1 + 0.15 * e) * speed / 10))
        offence_intent = OFFENCE_STEAL_HOME;
}

// Sends runners on a full count with fewer than two out, as the caller has already settled the
// two-out case. The lead runner must be quick enough, and a slow batter favours going because he
// is easier to double up.
void GAME::try_sending_runners()
{
    if (!runner[0] || (runner[1] && runner[2]) || balls != 3 || strikes != 2)
        return;
    const int inning = scheduled_game->innings;
    const bool fielding_leads = get_run_deficit(fielding_side) < 0;
    const int batter_speed = speed_of(batter);
    if (runner[1]) {
        const PLAYER* on_second = runner[1];
        if (speed_of(on_second) + stealing_of(on_second) <= 200 || random_1_to_n(700) >= stealing_of(on_second))
            return;
        if (inning > 6 && is_close_game(2) && fielding_leads)
            return;
        // Batters under 75 pass without a draw, those from 75 to 109 one time in three, and faster
        // ones not at all. The draw comes before the 110 test, so it is used up even for the
        // fastest.
        if (batter_speed >= 75 && (random_1_to_n(3) != 1 || batter_speed >= 110))
            return;
    } else {
        const PLAYER* on_first = runner[0];
        if (speed_of(on_first) + stealing_of(on_first) <= 150 || random_1_to_n(700) >= 2 * stealing_of(on_first))
            return;
        if (inning > 7 && is_close_game(1) && fielding_leads)
            return;
        if (batter_speed >= 75 && random_1_to_n(3) != 1)
            return;
    }
    offence_intent = OFFENCE_SEND_FORCED;
}

void GAME::try_bunt(const int32_t* cell)
{
    if (!league)
        return;
    const int spot = order_index[batting_side];
    const int tendency = league->strategy_bunting;
    const bool pitcher_bats = is_pitcher_in_game(batter);
    if ((heart_of_order(spot) && tendency <= 0) || bases_loaded() || (runner[1] && runner[2] && !runner[0])
        || (strikes == 2 && !pitcher_bats) || (balls == 3 && strikes == 0))
        return;
    const BATTING_MISC_RATINGS& misc = batter->internal_batting_ratings_misc;
    // A range test, so it depends on the order of the positioning codes; a new code placed between
    // these two would count as drawn in.
    const bool infield_drawn_in = infield_positioning >= POSITIONING_INFIELD_IN && infield_positioning <= POSITIONING_THIRD_IN;
    // Choosing the bunt for a hit is final: if its check fails, no sacrifice is tried on this
    // pitch. With the infield drawn in and the bases empty, the sacrifice rule returns at once and
    // there is no bunt.
    if (!infield_drawn_in && (bases_empty() || (misc.bunt_for_hit > 150 && random_1_to_n(10) == 1))) {
        try_bunt_for_hit(cell);
        return;
    }
    try_sacrifice_bunt(cell);
}

void GAME::try_bunt_for_hit(const int32_t* cell)
{
    const BATTING_MISC_RATINGS& misc = batter->internal_batting_ratings_misc;
    const int b = combined(batter, cell[STRATEGY_BUNT_HIT], batter->strategy_bunt_for_hit);
    // A rating of 115 gives 200 and one below 75 goes negative. The floor of 10 then keeps a small
    // chance for a batter whose own setting asks for bunts.
    int w = (misc.bunt_for_hit - 75) * 5;
    if (batter->strategy_bunt_for_hit > 0 && w < 10)
        w = 10;
    int x = round_to_int((b == 0 ? 1.0 : 1 + 0.2 * b) * (1 + 0.2 * league->strategy_bunting) * w);
    if (outs == 1)
        x = round_to_int(x * 0.5);
    else if (outs == 2)
        x = round_to_int(x * 0.25);
    const int lead = -get_run_deficit(batting_side);
    if (lead > 2)
        x = round_to_int(static_cast<double>(x) / lead);
    // Needed beyond b = -5, where the setting's factor turns negative. At b = -6 it is -0.2, and
    // times a w of -100 it would give a positive 20.
    if (b <= -5)
        x = 0;
    if (scheduled_game->innings >= 7 && misc.bunt_for_hit < 150 && is_close_game(2))
        return;
    if (rand_check_scaled(x, 3000, 100))
        offence_intent = OFFENCE_BUNT_FOR_HIT;
}

// Builds a weight w from bunting skill, batting spot and score, and a factor t from the settings,
// then lets the game situation override either. The later steps replace earlier results, so their
// order decides which rule wins.
void GAME::try_sacrifice_bunt(const int32_t* cell)
{
    if (outs >= 2)
        return;
    const int inning = scheduled_game->innings;
    const int runners = count_runners_on_base();
    const int deficit = get_run_deficit(batting_side);
    const bool pitcher_bats = is_pitcher_in_game(batter);
    const bool only_first = runner[0] && !runner[1] && !runner[2];
    const bool only_second = runner[1] && !runner[0] && !runner[2];
    const bool only_third = runner[2] && !runner[0] && !runner[1];
    // No sacrifice with a man on third alone, with a pitcher due up next before the seventh, or
    // from the ninth on when more runs are needed than there are runners.
    if (bases_empty() || only_third || (inning < 7 && is_pitcher_in_game(get_next_batter(batting_side)))
        || (inning >= 9 && deficit > runners))
        return;
    const int tendency = league->strategy_bunting;
    const double sac_modifier = league->mod_sac_bunt;
    const bool considered = (is_close_game(3) && inning < 9) || deficit == 0 || tendency > 0 || sac_modifier > 2.0
                            || deficit == 1 || (deficit == runners && outs == 0) || pitcher_bats;
    if (!considered)
        return;

    const int spot = order_index[batting_side];
    const int bunt = batter->internal_batting_ratings_misc.bunt;
    const int s = combined(batter, cell[STRATEGY_BUNT], batter->strategy_sac_bunt);
    // A bunt rating of 100 gives 50, or 200 at tendency 2. The spot cuts below reach the heart of
    // the order only in leagues with a positive tendency, since try_bunt turns the others away.
    int w = tendency == 2 ? 2 * bunt : 2 * bunt - 150;
    if (spot == 2)
        w /= 5;
    else if (spot == 3)
        w /= 3;
    else if (spot == 4)
        w /= 2;
    w = round_to_int(1.15 * w);
    if (batter->strategy_sac_bunt > 0 && w < 10)
        w = 10;
    // Trailing by more than the runners can score, a sacrifice gives away outs: a third of the
    // weight remains before the sixth, a fifth in the sixth and seventh, nothing later.
    if (!pitcher_bats && deficit > runners)
        w = inning < 6 ? w / 3 : inning <= 7 ? w / 5 : 0;
    if (!pitcher_bats && outs == 1)
        w /= 2;

    double t = s == 0 ? 1.0 : 1 + 0.2 * s;
    if (use_dh[batting_side])
        t += 0.8;
    t *= 1 + 0.4 * tendency;
    if (tendency == 2)
        t += 1;

    // Replaces everything worked out for w so far. The inning gate below opens in the fifth at
    // tendency 0, in the third at 1 and in the first at 2.
    if (pitcher_bats || bunt_attempted) {
        w = 2000;
    } else if (s <= -5 || inning < 5 - round_to_int(2.0 * tendency)) {
        w = 0;
    } else if (outs == 1) {
        if (only_second)
            w = 0;
        else if (only_first)
            w = deficit > 1 ? w / 10 : w / 3;
        else if (runners == 2)
            w /= 3;
    } else if (outs == 0) {
        if (only_first)
            w *= 2;
        else if (only_second)
            w /= 10;
    }

    int x = round_to_int(sac_modifier * t * w);
    if (outs == 1)
        x = round_to_int(x * 0.5);
    // Must come before the next rule, which has to be able to put this minimum back to zero.
    if (league->historical_league && !heart_of_order(spot) && x < 10)
        x = 10;
    if (!pitcher_bats && (runner[2] || (outs == 1 && (deficit > 3 || inning < 7)) || (outs == 1 && only_second)))
        x = 0;
    // A pitcher hitting below 80 percent of the league's contact average gets a flat weight equal
    // to the full base of 500 at a modifier of 1, or at most 25 with one out and a man on second
    // only.
    if (pitcher_bats && s >= -2 && batting_of(batter).contact < round_to_int(0.8 * league->avg_rating_contact)) {
        x = round_to_int(500 * sac_modifier);
        if (outs == 1 && only_second && x > 25)
            x = 25;
    }
    if (rand_check_scaled(x, 500, 100))
        offence_intent = OFFENCE_BUNT_FOR_HIT;
}
