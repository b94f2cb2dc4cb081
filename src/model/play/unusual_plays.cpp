// Four rare plays that break the ordinary course of a hit or an out: the
// batter tagged out on third after his triple, the batter who misses first
// base, the batter run down at second after a single to left, and the
// runner from first run down between second and third. Each is tried at
// one point of its play; when it happens it is played out here and the
// caller stops its own play.

#include "model/codes.h"
#include "model/game/game.h"
#include "model/player/player.h"
#include "platform/game_random.h"

namespace {

constexpr int32_t NARRATE_UNUSUAL_PLAY = 1036;
constexpr int32_t LOG_UNUSUAL_PLAY = 36;
constexpr int32_t RECORD_CODE_AT_BAT = -2;

enum UNUSUAL_PLAY_KIND {
    TAGGED_OUT_ON_THIRD = 0,
    MISSED_FIRST_BASE = 1,
    RUN_DOWN_AT_SECOND = 2,
    RUN_DOWN_GOING_TO_THIRD = 3,
};

void unusual_play_texts(GAME& game, int32_t variant)
{
    // Its log line: the variant is the kind of play; the rundown at second
    // ends with the runner out.
    if (game.write_log)
        game.add_log_line(LOG_UNUSUAL_PLAY, variant == 2 ? 1 : 0, variant);
    game.narrate_unusual_play(variant, variant == 2 ? 1 : 0);
}

bool tagged_out_on_third(GAME& game)
{
    if (!game.runner[2] || rand_1_to_n_uncapped(1000) != 77)
        return false;
    game.fielder_position = POSITION_THIRD_BASE;
    unusual_play_texts(game, 0);
    game.runner[2] = nullptr;
    game.credit_putout(game.fielder_position);
    game.record_out();
    return true;
}

bool missed_first_base(GAME& game)
{
    if ((game.infield_sector != 9 && game.infield_sector != 1) || game.infield_depth < 2
        || rand_1_to_n_uncapped(500) != 1)
        return false;
    game.infield_depth = 4;
    game.ball_hardness = 2;
    unusual_play_texts(game, 1);
    game.credit_assist(game.outfielder_on_hit);
    game.credit_putout(POSITION_FIRST_BASE);
    game.record_out();
    game.get_play_text(NARRATE_UNUSUAL_PLAY, 0);
    // The lines of a ground out; the record check is the plain at-bat's.
    fill_play_counters(PLAY_STAT_GROUND_OUT, game.batting_increments, game.pitching_increments, nullptr);
    game.record_play_increments(true, RECORD_CODE_AT_BAT, true, false);
    return true;
}

bool run_down_at_second(GAME& game)
{
    if (game.ball_sector != 6 || game.fielder_position != POSITION_LEFT_FIELD || rand_1_to_n_uncapped(200) != 1
        || !game.bases_empty() || game.ball_type != BALL_LINE_DRIVE)
        return false;
    if (rand_coin_flip()) {
        // Left fielder to first, then back and forth between first and
        // second: each hand that threw gets its one assist, the second
        // baseman tags him.
        game.credit_assist(POSITION_LEFT_FIELD);
        game.credit_assist(POSITION_FIRST_BASE);
        game.credit_putout(POSITION_SECOND_BASE);
        game.second_fielder = POSITION_FIRST_BASE;
        unusual_play_texts(game, 2);
        game.record_out();
        if (game.outs < 3) {
            game.move_runner(2, 1, false);
            game.move_runner(1, 2, false);
            game.move_runner(0, 2, false);
        }
        game.get_play_text(NARRATE_UNUSUAL_PLAY, 1, 0);
    } else {
        game.narrate_play(NARRATE_UNUSUAL_PLAY, 0, 2);
        game.move_runner(2, 1, false);
        game.move_runner(1, 2, false);
        game.move_runner(0, 2, false);
        if (!game.runner[0])
            game.runner[0] = game.batter;
        game.get_play_text(NARRATE_UNUSUAL_PLAY, 1, 1);
    }
    return true;
}

bool run_down_going_to_third(GAME& game)
{
    // The runner from first stands on second with third open; anything else
    // is no place for this play and would lose a runner.
    if (!game.runner[1] || game.runner[2])
        return false;
    if (game.fielder_position != POSITION_CENTER_FIELD || rand_1_to_n(50) != 1)
        return false;
    const int32_t d = rand_1_to_n(300);
    // The batter, now on first, reads the play for him.
    const PLAYER* on_first = game.runner[0] ? game.runner[0] : game.batter;
    const int32_t baserunning = on_first ? on_first->internal_running_ratings.baserunning : 0;
    if (d < baserunning) {
        game.narrate_play(NARRATE_UNUSUAL_PLAY, 0, 3);
        game.runner[2] = game.runner[1];
        game.runner[1] = nullptr;
        return true;
    }
    game.narrate_play(NARRATE_UNUSUAL_PLAY, 1, 3);
    game.credit_assist(POSITION_CENTER_FIELD);
    game.credit_assist(POSITION_THIRD_BASE);
    game.credit_assist(POSITION_SECOND_BASE);
    game.credit_putout(POSITION_SHORTSTOP);
    game.runner[1] = nullptr;
    game.record_out();
    return true;
}

}  // namespace

bool GAME::check_unusual_play(int kind)
{
    if (game_would_end())
        return false;
    switch (kind) {
    case TAGGED_OUT_ON_THIRD:
        return tagged_out_on_third(*this);
    case MISSED_FIRST_BASE:
        return missed_first_base(*this);
    case RUN_DOWN_AT_SECOND:
        return run_down_at_second(*this);
    case RUN_DOWN_GOING_TO_THIRD:
        return run_down_going_to_third(*this);
    default:
        return false;
    }
}
