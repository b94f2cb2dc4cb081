// The four hits: the runners move by the hit's bases and a lead runner may
// try for one more; each hit has its rare variants (a batter thrown out
// stretching, a runner hit by the ball, a ground-rule double, an
// inside-the-park home run). Every hit counts for the half inning and the
// line score, and the batter who ran hard may get hurt doing it.

#include <algorithm>
#include <cmath>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/play/base_hits.h"
#include "model/play/runner_advancement.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "platform/game_random.h"

namespace {

constexpr int32_t NARRATE_SINGLE = 1008;
constexpr int32_t NARRATE_DOUBLE = 1009;
constexpr int32_t NARRATE_DOUBLE_RUNNERS = 1010;
constexpr int32_t NARRATE_TRIPLE = 1011;
constexpr int32_t NARRATE_HOME_RUN = 1012;
constexpr int32_t NARRATE_RUN_SCORES = 1018;

constexpr int32_t INJURY_RUNNING_THE_BASES = 1;
constexpr int32_t ACHIEVEMENT_WALK_OFF = 16;
constexpr int32_t ACHIEVEMENT_WALK_OFF_GRAND_SLAM = 17;


constexpr int LATE_INNING = 9;
// Ground balls at these locations never leave the infield.
constexpr int32_t LAST_INFIELD_LOCATION = 10;
constexpr int32_t LEFT_LINE_CORNER = 49;
constexpr int32_t RIGHT_LINE_CORNER = 70;
constexpr int32_t STRETCH_DIE = 5000;
constexpr int32_t STRETCH_BASE = 220;
constexpr int32_t INSIDE_THE_PARK_SPEED = 101;
constexpr int32_t INSIDE_THE_PARK_DIE = 20000;
constexpr int32_t INSIDE_THE_PARK_DISTANCE = -15;
constexpr int32_t MAX_GROUND_RULE_WALL = 9;

int32_t running_rating(const PLAYER* player, uint8_t RUNNING_RATINGS::*rating)
{
    return player ? player->internal_running_ratings.*rating : 0;
}

int32_t inning_of(const GAME& game)
{
    return game.scheduled_game ? game.scheduled_game->innings : 0;
}

// The home side bats late and the runs already in have put it ahead.
bool home_side_has_won(const GAME& game)
{
    if (game.batting_side != 1 || inning_of(game) < LATE_INNING || !game.scheduled_game)
        return false;
    return game.scheduled_game->runs[1] + game.scored_runner_count > game.scheduled_game->runs[0];
}

// The runner on third scores on the hit, told on his own, unless the inning
// is over or the game already won.
void runner_on_third_scores(GAME& game)
{
    if (!game.runner[2] || game.outs >= 3 || home_side_has_won(game))
        return;
    game.narrate_play(NARRATE_RUN_SCORES, 0, 2);
    game.add_scored_runner(game.runner[2]);
    game.runner[2] = nullptr;
}

// A runner forced to stay (the game was won ahead of him) keeps his base:
// the batter never takes it from him.
void batter_takes(GAME& game, int base)
{
    if (!game.runner[base])
        game.runner[base] = game.batter;
}

// A liner an infielder could not hold is sometimes told as the outfielder's.
void maybe_credit_outfielder(GAME& game)
{
    if (game.fielder_position < POSITION_LEFT_FIELD && game.ball_type == BALL_LINE_DRIVE && rand_coin_flip()
        && game.outfielder_on_hit > 0)
        game.fielder_position = game.outfielder_on_hit;
}

void take_outfielder(GAME& game)
{
    if (game.outfielder_on_hit > 0)
        game.fielder_position = game.outfielder_on_hit;
}

// A ball down a line ends up in the corner.
void ball_into_corner(GAME& game)
{
    if ((game.ball_type != BALL_GROUNDBALL && game.ball_type != BALL_LINE_DRIVE)
        || (game.ball_sector != 0 && game.ball_sector != 6))
        return;
    game.ball_location = game.ball_sector == 0 ? LEFT_LINE_CORNER : RIGHT_LINE_CORNER;
    game.get_location_data(1, game.ball_location);
}

// Sector 0..6 of the park's fields; a damaged sector reads the middle.
int park_sector(const GAME& game)
{
    return game.ball_sector >= 0 && game.ball_sector <= 6 ? game.ball_sector : 3;
}

int32_t wall_height(const GAME& game)
{
    return game.park ? game.park->wall_heights[park_sector(game)] : 0;
}

int32_t fence_distance(const GAME& game)
{
    return game.park ? game.park->distances[park_sector(game)] : 0;
}

// Thrown out trying for one base more: a draw out of 5000 below 220 less
// his baserunning.
bool thrown_out_stretching(const GAME& game)
{
    return rand_1_to_n(STRETCH_DIE) < STRETCH_BASE - running_rating(game.batter, &RUNNING_RATINGS::baserunning);
}

HUMAN_MANAGER* batting_human_manager(const GAME& game)
{
    const TEAM* team = game.teams[game.batting_side & 1];
    if (!team || !team->human_team || !current_database)
        return nullptr;
    return current_database->get_human_manager(team->human_id);
}

int32_t home_run_distance_over_the_fence(const GAME& game)
{
    const double factor = game.ball_type == BALL_LINE_DRIVE ? 1.2 : 0.8;
    const int32_t fence =
        static_cast<int32_t>(std::lround(factor * wall_height(game))) + fence_distance(game);
    if (game.wind_changed_result)
        return fence + 2 + rand_1_to_n(5);
    const bool pulled = game.batter_bats_left ? game.ball_sector >= 3 : game.ball_sector <= 3;
    const int32_t power = game.batter ? game.batter->internal_batting_ratings_overall.power : 0;
    if (pulled && power > 100 && rand_1_to_n(500) < power - 100) {
        int32_t distance = 415 + rand_1_to_n(40);
        if (rand_1_to_n(5) == 1)
            distance += rand_1_to_n(20);
        if (power > 120 && rand_1_to_n(3) == 1)
            distance += rand_1_to_n(30);
        if (power > 160 && rand_1_to_n(5) == 1)
            distance += rand_1_to_n(80);
        if (distance < fence)
            distance = fence + 40 + rand_1_to_n(20);
        return distance;
    }
    const int32_t distance = fence + 3 + rand_1_to_n(30);
    return distance > 440 ? fence + rand_1_to_n(10) : distance;
}

enum CLOSING { CLOSING_NONE, CLOSING_ALWAYS, CLOSING_UNLESS_UNUSUAL_PLAY };

// What every hit does once its own part is played: the statistics, the
// half inning's and the line score's hits, the closing narration of a
// normal hit, and the batter-runner's injury check.
void finish_hit(GAME& game, int32_t result, int32_t kind, CLOSING closing, bool check_injury)
{
    game.record_play_statistics(kind);
    if (game.inning_hits < INT16_MAX)
        game.inning_hits++;
    if (game.scheduled_game && game.scheduled_game->hits[game.batting_side & 1] < UINT8_MAX)
        game.scheduled_game->hits[game.batting_side & 1]++;
    if (closing == CLOSING_ALWAYS || (closing == CLOSING_UNLESS_UNUSUAL_PLAY && !game.check_unusual_play(0)))
        game.narrate_play(NARRATE_AT_BAT_CLOSE, 0, result);
    if (check_injury && game.batter && game.check_injury_on_play(game.batter, INJURY_RUNNING_THE_BASES)) {
        // His runs are in before a substitute takes his place.
        game.score_runners();
        game.replace_injured_player(game.batting_side, game.batter);
    }
}

}  // namespace

int32_t walk_off_achievement(const GAME& game)
{
    const SCHEDULED_GAME* scheduled = game.scheduled_game;
    if (game.auto_play || !scheduled || game.batting_side != 1 || scheduled->innings < LATE_INNING
        || (scheduled->game_type != GAME_TYPE_REGULAR_SEASON && scheduled->game_type != GAME_TYPE_PLAYOFF)
        || !batting_human_manager(game))
        return 0;
    // Tied, or the runs on base and his own put the home side ahead.
    const int runners_on = game.count_runners_on_base();
    if (scheduled->runs[0] - scheduled->runs[1] >= runners_on + 1)
        return 0;
    return runners_on == 3 ? ACHIEVEMENT_WALK_OFF_GRAND_SLAM : ACHIEVEMENT_WALK_OFF;
}

void GAME::play_single(bool quiet)
{
    open_plate_appearance_record(RESULT_SINGLE);
    if (quiet) {
        move_runner(0, 1, false);
        batter_takes(*this, 0);
        finish_hit(*this, RESULT_SINGLE, PLAY_STAT_SINGLE, CLOSING_NONE, infield_hit != 0);
        return;
    }

    if (!infield_hit && outfielder_on_hit >= POSITION_LEFT_FIELD && check_outfield_fielding_error(outfielder_on_hit)) {
        finish_hit(*this, RESULT_SINGLE, PLAY_STAT_SINGLE, CLOSING_NONE, false);
        return;
    }

    if (ball_type == BALL_GROUNDBALL && ball_location >= 0 && ball_location <= LAST_INFIELD_LOCATION && !infield_hit) {
        infield_hit = 1;
        fielding_difficulty = 4;
    }
    if (infield_hit)
        second_fielder = fielder_position == POSITION_FIRST_BASE ? POSITION_PITCHER : POSITION_FIRST_BASE;

    if (!runner[0] && !infield_hit && outfielder_on_hit > 0 && ball_type == BALL_FLYBALL && thrown_out_stretching(*this)) {
        fielder_position = outfielder_on_hit;
        narrate_play(NARRATE_SINGLE, 0, 1);
        runner_on_third_scores(*this);
        move_runner(1, 2, false);
        credit_assist(outfielder_on_hit);
        second_fielder = ball_sector > 3 ? POSITION_SHORTSTOP : POSITION_SECOND_BASE;
        credit_putout(second_fielder);
        record_out();
        get_play_text(RESULT_SINGLE, 1);
        finish_hit(*this, RESULT_SINGLE, PLAY_STAT_SINGLE, CLOSING_NONE, false);
        return;
    }

    if (ball_type == BALL_GROUNDBALL && ball_hardness == 2 && rand_1_to_n(150) == 1) {
        // The runner the ball hits is out; the batter is on with a single.
        int hit_base = -1;
        if (runner[0] && infield_sector == 7)
            hit_base = 0;
        else if (runner[1] && infield_sector == 3)
            hit_base = 1;
        if (hit_base >= 0) {
            narrate_play(NARRATE_SINGLE, 0, hit_base + 2);
            runner[hit_base] = nullptr;
            record_out();
            if (outs < 3) {
                move_runner(2, 1, false);
                move_runner(hit_base == 0 ? 1 : 0, 1, false);
            }
            batter_takes(*this, 0);
            get_play_text(RESULT_SINGLE, 2);
            finish_hit(*this, RESULT_SINGLE, PLAY_STAT_SINGLE, CLOSING_NONE, infield_hit != 0);
            return;
        }
    }

    if (check_unusual_play(2)) {
        finish_hit(*this, RESULT_SINGLE, PLAY_STAT_SINGLE, CLOSING_NONE, infield_hit != 0);
        return;
    }

    maybe_credit_outfielder(*this);
    narrate_play(NARRATE_SINGLE);

    PLAYER* const from_first = runner[0];
    PLAYER* const from_second = runner[1];
    const bool first_running = from_first && runner_going[0];
    const bool second_running = from_second && runner_going[1];
    if (outs == 2 || !infield_hit || fielder_position > POSITION_CATCHER) {
        move_runner(2, 1, false);
        move_runner(1, 1, false);
    } else if (!runner[2]) {
        // An infield hit to the pitcher or catcher holds the runner on third,
        // and the runner on second with him.
        move_runner(1, 1, false);
    }
    move_runner(0, 1, false);
    batter_takes(*this, 0);
    take_outfielder(*this);

    if (!infield_hit) {
        if (offence_intent == OFFENCE_SEND_FORCED || offence_intent == OFFENCE_HIT_AND_RUN
            || offence_intent == OFFENCE_RUN_AND_HIT) {
            move_runner(2, 1, false);
            move_runner(1, 1, false);
        } else if (runner[1] && runner[1] == from_first && first_running) {
            move_runner(1, 1, false);
        } else if (runner[2] && runner[2] == from_second && second_running) {
            move_runner(2, 1, false);
        } else if (runner[2]) {
            advance_base_close(2, *this);
        } else if (runner[1]) {
            advance_base_close(1, *this);
        }
    }
    get_play_text(RESULT_SINGLE, 0);
    finish_hit(*this, RESULT_SINGLE, PLAY_STAT_SINGLE, CLOSING_ALWAYS, infield_hit != 0);
}

void GAME::play_double()
{
    open_plate_appearance_record(RESULT_DOUBLE);
    bool normal = true;

    // A damaged park's negative wall counts as no wall at all.
    const int32_t wall = std::max(0, wall_height(*this));
    if (ball_type == BALL_FLYBALL && ball_depth > 2 && wall <= MAX_GROUND_RULE_WALL && rand_1_to_n(5 * wall + 20) <= 2) {
        narrate_play(NARRATE_DOUBLE, 0, 2);
        runner_on_third_scores(*this);
        move_runner(1, 2, false);
        move_runner(0, 2, false);
        batter_takes(*this, 1);
        get_play_text(RESULT_DOUBLE, 0);
    } else if (bases_empty() && outfielder_on_hit >= POSITION_LEFT_FIELD && thrown_out_stretching(*this)
               && (ball_sector >= 3 || ball_depth >= 3)) {
        narrate_play(NARRATE_DOUBLE, 0, 1);
        credit_assist(outfielder_on_hit);
        second_fielder = POSITION_THIRD_BASE;
        credit_putout(second_fielder);
        record_out();
        get_play_text(RESULT_DOUBLE, 1);
        normal = false;
    } else {
        maybe_credit_outfielder(*this);
        narrate_play(NARRATE_DOUBLE);
        PLAYER* const from_first = runner[0];
        const bool first_running = from_first && runner_going[0];
        move_runner(2, 1, false);
        move_runner(1, 2, false);
        move_runner(0, 2, false);
        batter_takes(*this, 1);
        take_outfielder(*this);
        if (first_running && runner[2] == from_first)
            move_runner(2, 1, false);
        if (runner[2]) {
            advance_base_close(2, *this);
            narrate_play(NARRATE_DOUBLE_RUNNERS, 0, 1);
        } else {
            narrate_play(NARRATE_DOUBLE_RUNNERS);
        }
        get_play_text(RESULT_DOUBLE, 0);
    }
    if (down_the_line)
        ball_into_corner(*this);
    finish_hit(*this, RESULT_DOUBLE, PLAY_STAT_DOUBLE, normal ? CLOSING_ALWAYS : CLOSING_NONE, true);
}

void GAME::play_triple()
{
    open_plate_appearance_record(RESULT_TRIPLE);
    narrate_play(NARRATE_TRIPLE);
    runner_on_third_scores(*this);
    move_runner(1, 2, false);
    move_runner(0, 3, false);
    batter_takes(*this, 2);
    get_play_text(RESULT_TRIPLE, 0);
    ball_into_corner(*this);

    finish_hit(*this, RESULT_TRIPLE, PLAY_STAT_TRIPLE, CLOSING_UNLESS_UNUSUAL_PLAY, true);
}

void GAME::play_home_run()
{
    open_plate_appearance_record(RESULT_HOME_RUN);
    home_run_distance = 0;

    const int32_t speed = running_rating(batter, &RUNNING_RATINGS::speed);
    bool inside_the_park = false;
    if (speed >= INSIDE_THE_PARK_SPEED && rand_1_to_n(INSIDE_THE_PARK_DIE) < speed) {
        // Never when the runs on base would end the game at the plate anyway.
        inside_the_park = true;
        if (batting_side == 1 && inning_of(*this) >= LATE_INNING && scheduled_game
            && count_runners_on_base() + scheduled_game->runs[1] - scheduled_game->runs[0] > 0)
            inside_the_park = false;
    }
    if (inside_the_park) {
        home_run_distance = INSIDE_THE_PARK_DISTANCE;
        narrate_play(NARRATE_HOME_RUN, 0, 1);
    } else {
        home_run_distance = home_run_distance_over_the_fence(*this);
        narrate_play(NARRATE_HOME_RUN);
        get_location_data(0, 0);
    }

    const int32_t achievement = walk_off_achievement(*this);
    // Every run of a home run counts, the game won or not.
    for (int base = 2; base >= 0; base--) {
        if (runner[base])
            add_scored_runner(runner[base]);
        runner[base] = nullptr;
    }
    add_scored_runner(batter);
    get_play_text(RESULT_HOME_RUN, 0);
    finish_hit(*this, RESULT_HOME_RUN, PLAY_STAT_HOME_RUN, CLOSING_ALWAYS, false);

    if (achievement && batter) {
        if (HUMAN_MANAGER* manager = batting_human_manager(*this)) {
            const KELM_STRING line = make_batting_line_text(batter, teams[fielding_side & 1]);
            manager->award_achievement(achievement, line.c_str());
        }
    }
}
