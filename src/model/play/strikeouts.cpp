// The strikeout: most are an out and a putout for the catcher; a swinging
// third strike with first base open (or two out) may get away from the
// catcher or make him throw the batter out, and a called one may cost an
// arguing batter the game and a few more.

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/engine_settings.h"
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

constexpr int32_t NARRATE_STRIKEOUT = 1004;
constexpr int32_t NARRATE_RUN_SCORES = 1018;
// These go to narrate_play as the variant of the strikeout line, with 0 for the plain one. The two
// ejection values also serve play_strikeout as its flag that the batter has to leave.
constexpr int32_t STRIKEOUT_WILD_PITCH = 1;
constexpr int32_t STRIKEOUT_PASSED_BALL = 2;
constexpr int32_t STRIKEOUT_THROWN_OUT = 3;
constexpr int32_t STRIKEOUT_EJECTED_SUSPENDED = 4;
constexpr int32_t STRIKEOUT_EJECTED = 5;
constexpr int LATE_INNING = 9;

// Adding 50 before the division does the rounding: 5 at 90 percent is 450 + 50 = 500, which gives
// 5 for 4.5. At 100 percent the value comes back unchanged.
int32_t scaled_chance(int32_t value, int setting)
{
    // Half away from zero; both factors are never negative.
    return (value * engine_settings.percent[setting] + 50) / 100;
}

// Either line may be null and is then skipped. The count stops at INT16_MAX instead of wrapping to
// a negative number.
void add_passed_ball(PLAYER* catcher)
{
    if (!catcher)
        return;
    for (BASIC_FIELDING_STATS* line :
         {catcher->game_block.game_fielding_record, catcher->game_block.game_season_fielding_line})
        if (line && line->pb < INT16_MAX)
            line->pb++;
}

}  // namespace

// A quiet call opens the record and books the statistics but takes no out and narrates nothing;
// both are left to the caller. Otherwise handled tells the second half whether the first has
// already finished the play.
void GAME::play_strikeout(bool quiet)
{
    open_plate_appearance_record(RESULT_STRIKEOUT);
    bool handled = false;
    int32_t ejection = 0;

    if (!quiet && pitch_class == PITCH_SWINGING_STRIKE && (!runner[0] || outs == 2)) {
        const int32_t wild = pitcher ? pitcher->internal_pitching_ratings_overall.wild_pitch : 0;
        PLAYER* catcher = get_player_at_position(POSITION_CATCHER);
        const int32_t catcher_miss = 300 - (catcher ? catcher->internal_fielding_ratings.catcher_ability : 0);
        // The wild pitch is tried before the passed ball. A rating of 200 at 100 percent is 200 in
        // 4000, or 1 in 20; a rating of 0 uses up no draw.
        if (wild > 0 && rand_1_to_n(4000) <= scaled_chance(wild, GAME_WILD_PITCH_FREQUENCY)) {
            narrate_play(NARRATE_STRIKEOUT, 0, STRIKEOUT_WILD_PITCH);
            const bool home_leads_late = batting_side == 1 && scheduled_game && scheduled_game->innings >= LATE_INNING
                                         && scheduled_game->runs[1] > scheduled_game->runs[0];
            if (runner[2] && outs < 3 && !home_leads_late) {
                narrate_play(NARRATE_RUN_SCORES, 0, 2);
                add_scored_runner(runner[2]);
                runner[2] = nullptr;
            }
            // The runner ahead moves first, so second base is free when the man from first
            // arrives, and first is free for the batter.
            move_runner(1, 1, false);
            move_runner(0, 1, false);
            runner[0] = batter;
            if (pitcher) {
                // The counters are shared between plays and must be cleared, or old values would
                // be booked along with this wild pitch.
                clear_play_counters(pitching_increments);
                pitching_increments.wp = 1;
                pitcher->record_pitching_event(scheduled_game, pitching_increments, batter_bats_left != 0);
            }
            handled = true;
        } else if (catcher && catcher_miss > 0
                   && rand_1_to_n(80000) <= scaled_chance(catcher_miss, GAME_PASSED_BALL_FREQUENCY)) {
            narrate_play(NARRATE_STRIKEOUT, 0, STRIKEOUT_PASSED_BALL);
            // The batter is not out, but the missed out is tallied here. A wild pitch leaves this
            // count alone.
            error_outs++;
            add_runner_bases(1);
            move_runner(2, 1, false);
            move_runner(1, 1, false);
            move_runner(0, 1, false);
            if (batter)
                batter->game_block.reached_on_error = 1;
            runner[0] = batter;
            add_passed_ball(catcher);
            handled = true;
        } else if (current_pitch.zone_y < 2 || (auto_play && rand_1_to_n(25) == 1)) {
            // The draw comes before the look at the bases, so it is used up even with runners on.
            // If either test fails, handled stays false and the ordinary out below follows.
            if (rand_1_to_n(4) == 1 && bases_empty()) {
                narrate_play(NARRATE_STRIKEOUT, 0, STRIKEOUT_THROWN_OUT);
                credit_assist(POSITION_CATCHER);
                credit_putout(POSITION_FIRST_BASE);
                record_out();
                handled = true;
            }
        }
    }

    if (!quiet && !handled) {
        const bool late_two_out = scheduled_game && scheduled_game->innings >= LATE_INNING && outs == 2;
        // This is 2 in 400, drawn on each called third strike that gets here, before the batter
        // and the situation are looked at.
        if (pitch_class == PITCH_CALLED_STRIKE && rand_1_to_n(400) <= 2 && batter
            && batter->game_block.game_position != POSITION_PITCHER && !late_two_out && !runner_going[0]
            && !runner_going[1] && !runner_going[2])
            ejection = suspension_draw_succeeds(1000) ? STRIKEOUT_EJECTED_SUSPENDED : STRIKEOUT_EJECTED;
        narrate_play(NARRATE_STRIKEOUT, 0, ejection);
        // The strikeout must count before the runners are resolved: with two out it ends the
        // inning and a steal comes to nothing. The true lets a caught runner complete a double
        // play.
        record_out();
        credit_putout(POSITION_CATCHER);
        resolve_runners_going(true);
    }

    record_play_statistics(PLAY_STAT_STRIKEOUT);

    // The ejection waits until the statistics are booked, so the strikeout is recorded while he is
    // still the batter.
    if (ejection && batter) {
        PLAYER* ejected = batter;
        // If any of these conditions fails he is still ejected below, but without a suspension.
        if (ejection == STRIKEOUT_EJECTED_SUSPENDED && suspensions_enabled() && scheduled_game
            && scheduled_game->game_type != GAME_TYPE_EXHIBITION) {
            ejected->suspended = 1;
            ejected->game_block.ejected_in_game = 1;
            ejected->game_block.suspended_in_game = 1;
            // One time in four this gives 5 to 7 games, otherwise 2 to 4.
            ejected->suspension_games =
                static_cast<int16_t>(rand_1_to_n(4) == 1 ? 4 + rand_1_to_n(3) : 1 + rand_1_to_n(3));
            send_ejection_suspension_news(this);
            compose_suspension(ejected, false);
            trigger_storyline_event(TRIGGER_PLAYER_SUSPENDED, current_database, league, ejected,
                                    DATA_OBJECT_PLAYER);
        }
        add_ejection_ticker_event(*this, batting_side, ejected, " gets ejected for arguing a strike call.");
        add_ejection_note(*this, " %n was ejected in the %i inning for arguing a strike call.", ejected, nullptr);
        replace_injured_player(batting_side, ejected);
    } else if (!handled && !quiet) {
        narrate_play(NARRATE_AT_BAT_CLOSE, 0, 1);
    }
}
