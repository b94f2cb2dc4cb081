// The plate appearances that put the batter on first without a ball in
// play: the walk (also the intentional one), the hit batter with the
// bench-clearing brawl a retaliation pitch can start, and catcher's
// interference.

#include <algorithm>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/mail/news.h"
#include "model/mail/player_letters.h"
#include "model/play/ejections.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_triggers.h"
#include "platform/game_random.h"

namespace {

constexpr int32_t NARRATE_WALK = 1005;
constexpr int32_t NARRATE_INTERFERENCE = 1006;
constexpr int32_t NARRATE_HIT_BY_PITCH = 1007;
constexpr int32_t INJURY_HIT_BY_PITCH = 8;
constexpr int32_t LOCATION_AT_THE_PLATE = 86;
constexpr int32_t BALLS_BEFORE_BALL_FOUR = 3;
constexpr int KIND_RELIEVER = 1;

// The side's previous plate appearance (or the one before that) ended
// with this result.
bool previous_result_was(const GAME& game, int back, int32_t result)
{
    return game.recent_results[game.batting_side & 1][GAME_RECENT_RESULTS - back] == result;
}

int16_t draw_brawl_suspension()
{
    if (rand_coin_flip())
        return static_cast<int16_t>(1 + rand_1_to_n(4));
    if (rand_1_to_n(10) == 1)
        return static_cast<int16_t>(7 + rand_1_to_n(8));
    return static_cast<int16_t>(4 + rand_1_to_n(6));
}

void suspend(PLAYER* player, int16_t games)
{
    player->suspended = 1;
    player->suspension_games = games;
    player->game_block.ejected_in_game = 1;
    player->game_block.suspended_in_game = 1;
}

}  // namespace

void GAME::play_walk(bool intentional, bool quiet)
{
    open_plate_appearance_record(RESULT_WALK);
    // The record keeps the count before ball four, however the walk came.
    plate_appearance_record.balls = BALLS_BEFORE_BALL_FOUR;
    if (batter_plate_appearance)
        batter_plate_appearance->balls = BALLS_BEFORE_BALL_FOUR;
    if (!quiet)
        narrate_play(NARRATE_WALK, 0, intentional ? 1 : 0);
    for (int base = 0; base < 3 && runner[base]; base++) {
        runner_going[base] = 0;
        runner_stealing[base] = 0;
    }
    if (!quiet && !intentional)
        resolve_runners_going(false);
    advance_forced_runners();
    record_play_statistics(intentional ? PLAY_STAT_INTENTIONAL_WALK : PLAY_STAT_WALK);
    if (intentional && pitcher) {
        // The pitches the walk still needed count as thrown.
        const int32_t remaining = std::max(0, BALLS_BEFORE_BALL_FOUR - balls);
        PLAYER_GAME_BLOCK& block = pitcher->game_block;
        block.game_pitch_count += remaining;
        uint16_t& today = pitcher->fatigue_pitches[PLAYER_FATIGUE_DAYS - 1];
        today = static_cast<uint16_t>(std::min<int32_t>(today + remaining, UINT16_MAX));
    }
    if (!quiet && !intentional)
        narrate_play(NARRATE_AT_BAT_CLOSE, 0, 2);
}

void GAME::play_hit_by_pitch()
{
    open_plate_appearance_record(RESULT_HIT_BY_PITCH);
    bool brawl = false;
    if (previous_result_was(*this, 1, RESULT_HOME_RUN)
        || (previous_result_was(*this, 1, RESULT_HIT_BY_PITCH) && previous_result_was(*this, 2, RESULT_HIT_BY_PITCH)))
        brawl = suspension_draw_succeeds(400);
    // Both players leave, so both sides must have someone to bring in; a
    // pinch hitter has no position to fill and never starts one.
    brawl = brawl && batter && pitcher
            && substitute_available(batting_side, batter->game_block.game_position, teams[batting_side & 1])
            && substitute_available(fielding_side, KIND_RELIEVER, teams[fielding_side & 1]);
    narrate_play(NARRATE_HIT_BY_PITCH, 0, brawl ? 1 : 0);
    advance_forced_runners();
    record_play_statistics(PLAY_STAT_HIT_BY_PITCH);

    if (brawl) {
        PLAYER* hit = batter;
        PLAYER* thrower = pitcher;
        if (suspensions_enabled() && scheduled_game && scheduled_game->game_type == GAME_TYPE_REGULAR_SEASON) {
            const int16_t games = draw_brawl_suspension();
            suspend(hit, games);
            suspend(thrower, games);
            send_brawl_suspension_news(this);
            compose_suspension(hit, false);
            compose_suspension(thrower, false);
            trigger_storyline_event(TRIGGER_TWO_PLAYERS_BRAWL, current_database, league, thrower,
                                    DATA_OBJECT_PLAYER, hit, DATA_OBJECT_PLAYER);
        }
        add_ejection_ticker_event(*this, fielding_side, thrower, " gets ejected following a brawl.");
        add_ejection_ticker_event(*this, batting_side, hit, " gets ejected following a brawl.");
        add_ejection_note(*this, " %n and %m were ejected in the %i inning for igniting a bench-clearing brawl.", hit,
                          thrower);
        hit->game_block.injury_marker = 1;
        replace_injured_player(batting_side, hit);
        replace_pitcher(fielding_side);
        return;
    }

    narrate_play(NARRATE_AT_BAT_CLOSE, 0, 10);
    if (batter && check_injury_on_play(batter, INJURY_HIT_BY_PITCH))
        replace_injured_player(batting_side, batter);
}

void GAME::play_catcher_interference()
{
    open_plate_appearance_record(RESULT_CATCHER_INTERFERENCE);
    get_location_data(1, LOCATION_AT_THE_PLATE);
    narrate_play(NARRATE_INTERFERENCE);
    advance_forced_runners();
    charge_error(POSITION_CATCHER, true);
    // He is on by the catcher's error: a run he scores is never earned.
    if (batter)
        batter->game_block.reached_on_error = 1;
    inning_error_count++;
    record_play_statistics(PLAY_STAT_INTERFERENCE);
}
