// The air out: a line drive, fly or pop-up the model made an out. The
// fielder may drop it; a liner with two runners going may become a triple
// play; a runner who strayed may be doubled off; otherwise the lead runner
// may tag up, which can make it a sacrifice fly.

#include <cmath>
#include <cstdint>

#include "model/codes.h"
#include "model/game/engine_settings.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/play/runner_advancement.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "platform/game_random.h"

namespace {

constexpr int32_t NARRATE_CATCH = 1014;
constexpr int32_t NARRATE_DOUBLE_PLAY = 1015;
constexpr int32_t NARRATE_TRIPLE_PLAY = 1016;
constexpr int32_t TRIPLE_PLAY_RELAYED = 2;
constexpr int32_t TRIPLE_PLAY_UNASSISTED = 3;
constexpr int32_t INJURY_DEFENSIVE_PLAY = 4;

int32_t baserunning_of(const PLAYER* player)
{
    return player ? player->internal_running_ratings.baserunning : 0;
}

// The catching fielder's rating at his position; nobody there rates 0.
int32_t position_rating(const GAME& game, int position)
{
    const PLAYER* player = game.get_player_at_position(position);
    return player ? player->calc_position_rating(false, true, position) : 0;
}

bool turned(int32_t score, int32_t n, int32_t percent)
{
    // A score of 0 or less fails without drawing a random number.
    return score > 0 && rand_check_scaled(score, n, percent);
}

bool regular_season(const GAME& game)
{
    // A game without a schedule entry does not count as regular season.
    return game.scheduled_game && game.scheduled_game->game_type == GAME_TYPE_REGULAR_SEASON;
}

void count_league_double_play(GAME& game)
{
    if (game.league && regular_season(game) && game.league->line_drive_dp_count < INT32_MAX)
        game.league->line_drive_dp_count++;
}

void raise(int16_t& counter)
{
    // Stops at the type's maximum instead of wrapping to a negative count.
    if (counter < INT16_MAX)
        counter++;
}

// One try at doubling a runner off base: the runner is out, got back (the
// play is over) or the next base is tried.
enum TRY_RESULT { TRY_NEXT, TRY_MADE, TRY_GOT_BACK };

// When a try fails, whether the runner was nearly caught and got back:
// a runner who was going always was; one who was not, one time in odds.
struct DOUBLE_OFF_TRY {
    int base;       // 0 first, 1 second, 2 third
    int32_t score;  // S
    int32_t n;
    // The fielder who makes the out at the base. When he is also the one who caught the ball, the
    // play is unassisted.
    int pivot;
    bool going;
    int32_t odds;  // 0: only a runner who was going
};

TRY_RESULT play_double_off(GAME& game, const DOUBLE_OFF_TRY& t, int32_t percent)
{
    const int f = game.fielder_position;
    const int32_t assisted = f != t.pivot ? 1 : 0;
    const int32_t narrated_base = t.base + 1;
    // Set before the roll, so it holds the pivot even when the try fails.
    game.second_fielder = t.pivot;
    if (!turned(t.score, t.n, percent)) {
        // A runner who was going skips the roll and is narrated as having got back. For the others
        // odds of 0 ends the try without a draw, and odds of 30 lets one in thirty through.
        if (!t.going && (t.odds == 0 || rand_1_to_n(t.odds) != 1))
            return TRY_NEXT;
        game.narrate_play(NARRATE_DOUBLE_PLAY, narrated_base, assisted, 1, 0, 0);
        return TRY_GOT_BACK;
    }
    // In an unassisted play catcher and pivot are the same man, so he gets no assist and his
    // double play is credited once, below.
    if (assisted)
        game.credit_assist(f);
    game.credit_putout(t.pivot);
    if (assisted)
        game.credit_double_play(f);
    game.credit_double_play(t.pivot);
    game.add_double_play_text(f, assisted ? t.pivot : 0, 0);
    raise(game.double_plays[game.fielding_side & 1]);
    // The doubled-off runner can no longer be left on base; the count is kept from going below 0.
    if (game.inning_left_on_base > 0)
        game.inning_left_on_base--;
    game.narrate_play(NARRATE_DOUBLE_PLAY, narrated_base, assisted, 0, 0, 0);
    count_league_double_play(game);
    game.record_out();
    game.runner[t.base] = nullptr;
    return TRY_MADE;
}

int32_t as_outcome(TRY_RESULT result)
{
    // Expects a finished try: TRY_NEXT would come out as got back, so callers test for it first.
    return result == TRY_MADE ? DOUBLE_OFF_MADE : DOUBLE_OFF_GOT_BACK;
}

}  // namespace

bool GAME::try_lined_triple_play()
{
    // Three outs on one ball need nobody out beforehand. A runner on third is neither required nor
    // looked at.
    if (outs != 0 || ball_type != BALL_LINE_DRIVE || !runner[0] || !runner[1])
        return false;
    const bool first_going = runner_going[0] != 0;
    const bool second_going = runner_going[1] != 0;
    // A runner who stayed near his base is caught off it only now and then.
    if (!first_going && rand_1_to_n(200 + baserunning_of(runner[0])) > 100)
        return false;
    if (!second_going && rand_1_to_n(200 + baserunning_of(runner[1])) > 100)
        return false;

    const int f = fielder_position;
    // Positions 1 to 6 include the pitcher and the catcher.
    const bool infielder = f >= 1 && f <= 6;
    // A fielder rated 60 starts at 160. An infielder with both runners going and depth 1 reaches
    // 160 + 500 + 500 + 100 + 1000 = 2260.
    int32_t s = position_rating(*this, f) + 100;
    if (first_going)
        s += 500;
    if (second_going)
        s += 500;
    if (ball_depth == 1)
        s += 100;
    if (infielder)
        s += 1000;
    // Only the runner from first lowers the bar: if just the one from second was going, the score
    // is still held against 10000.
    const int32_t n = first_going ? 2000 : 10000;
    if (!turned(s, n, engine_settings.percent[GAME_TRIPLE_PLAY_FREQUENCY]))
        return false;

    // The one-in-ten roll comes last, so it is drawn only when both runners were going and an
    // infielder made the catch.
    const bool unassisted = first_going && second_going && infielder && rand_1_to_n(10) == 1;
    if (unassisted) {
        second_fielder = 0;
        third_fielder = 0;
        narrate_play(NARRATE_TRIPLE_PLAY, 0, TRIPLE_PLAY_UNASSISTED, 0, 0, 0);
    } else {
        second_fielder = POSITION_SECOND_BASE;
        third_fielder = POSITION_FIRST_BASE;
        narrate_play(NARRATE_TRIPLE_PLAY, 0, TRIPLE_PLAY_RELAYED, 0, 0, 0);
    }
    add_triple_play_text(f, second_fielder, third_fielder);

    // The catch is credited here, because play_air_out skips its own putout when this returns
    // true. Both branches below bring the total to three outs.
    credit_putout(f);
    record_out();
    if (unassisted) {
        record_out();
        record_out();
        credit_triple_play(f);
    } else {
        // The ball goes from the catcher to second and on to first. A second baseman who caught it
        // himself gets no assist for throwing to himself, and the checks further down keep anyone
        // from being credited twice with the triple play.
        if (f != POSITION_SECOND_BASE)
            credit_assist(f);
        credit_putout(POSITION_SECOND_BASE);
        credit_assist(POSITION_SECOND_BASE);
        record_out();
        credit_putout(POSITION_FIRST_BASE);
        record_out();
        credit_triple_play(f);
        if (f != POSITION_SECOND_BASE)
            credit_triple_play(POSITION_SECOND_BASE);
        if (f != POSITION_FIRST_BASE)
            credit_triple_play(POSITION_FIRST_BASE);
    }
    raise(triple_plays[fielding_side & 1]);
    // A triple play on a liner goes into the same league count as a doubled-off runner.
    count_league_double_play(*this);
    runner[0] = nullptr;
    runner[1] = nullptr;
    return true;
}

int32_t GAME::try_double_off_runner()
{
    // The caller has already recorded the catch, so a catch for the third out ends here.
    if (outs >= 3 || bases_empty())
        return DOUBLE_OFF_NOTHING;
    second_fielder = 0;
    third_fielder = 0;
    const int f = fielder_position;
    if (f < 1 || f > 9)
        return DOUBLE_OFF_NOTHING;
    const int32_t r = position_rating(*this, f);
    const double modifier = league ? league->mod_line_drive_dp : 1.0;
    // The league's factor scales the engine setting and is rounded: 100 with 0.75 gives 75.
    // Without a league the setting stands.
    const int32_t percent = int32_t(std::lround(engine_settings.percent[GAME_LINE_DOUBLE_PLAY_FREQUENCY] * modifier));
    const bool liner = ball_type == BALL_LINE_DRIVE;
    const bool shallow = ball_depth == 1;
    const bool shift_right = infield_positioning == POSITIONING_SHIFT_RIGHT;

    if (f <= 6) {
        if (!liner)
            return DOUBLE_OFF_NOTHING;
        // Runners are tried from third back to first, and the first try that is made or gets the
        // runner back ends the play, so at most one is doubled off. In a shift to the right the
        // try at third is skipped.
        if (runner[2] && !shift_right) {
            const bool going = runner_going[2] != 0;
            const int32_t br = baserunning_of(runner[2]);
            // For a runner who stayed, a rating of 60 and baserunning of 40 give 2 * 60 - 40 = 80,
            // or 280 for the third baseman, against 3000.
            const int32_t s = going ? 3000 : 2 * r - br + (f == POSITION_THIRD_BASE ? 200 : 0);
            const TRY_RESULT result = play_double_off(*this, {2, s, 3000, POSITION_THIRD_BASE, going, 30}, percent);
            if (result != TRY_NEXT)
                return as_outcome(result);
        }
        if (runner[1]) {
            const bool going = runner_going[1] != 0;
            const int32_t br = baserunning_of(runner[1]);
            // Rating 60 against baserunning 50 gives 20, and 320 for either middle infielder,
            // against 2000.
            const int32_t s = going ? 2000 : 2 * (r - br) + (f == POSITION_SHORTSTOP || f == POSITION_SECOND_BASE ? 300 : 0);
            int pivot = POSITION_SHORTSTOP;
            // With the ball in sector 3 a middle infielder makes the out at second himself;
            // otherwise he throws to his partner. The third baseman throws to the second baseman,
            // and everyone else to the shortstop.
            if (f == POSITION_SHORTSTOP)
                pivot = ball_sector == 3 ? POSITION_SHORTSTOP : POSITION_SECOND_BASE;
            else if (f == POSITION_SECOND_BASE)
                pivot = ball_sector == 3 ? POSITION_SECOND_BASE : POSITION_SHORTSTOP;
            else if (f == POSITION_THIRD_BASE)
                pivot = POSITION_SECOND_BASE;
            const TRY_RESULT result = play_double_off(*this, {1, s, 2000, pivot, going, 30}, percent);
            if (result != TRY_NEXT)
                return as_outcome(result);
        }
        if (runner[0]) {
            const bool going = runner_going[0] != 0;
            int32_t s = r - baserunning_of(runner[0]);
            switch (f) {
            case POSITION_FIRST_BASE:
                s += 500;
                break;
            case 1:
                s += 200;
                break;
            case POSITION_THIRD_BASE:
                s -= 150;
                break;
            case POSITION_SHORTSTOP:
                s -= 100;
                break;
            default:
                break;
            }
            // Set after the switch on purpose of effect: a runner who was going gets the full
            // 1000, whatever the position added or took away.
            if (going)
                s = 1000;
            const TRY_RESULT result = play_double_off(*this, {0, s, 1000, POSITION_FIRST_BASE, going, 30}, percent);
            if (result != TRY_NEXT)
                return as_outcome(result);
        }
        return DOUBLE_OFF_NOTHING;
    }

    // An outfield catch: only a liner or a fly short of the warning track
    // leaves a runner who strayed too far to get back.
    if (ball_type == BALL_POPUP || ball_depth >= 3)
        return DOUBLE_OFF_NOTHING;
    // Shared by the three outfield scores below: 300 for a shallow liner, 0 for a deeper fly.
    const int32_t carry = (liner ? 200 : 0) + (shallow ? 100 : 0);
    if (runner[2]) {
        const bool going = runner_going[2] != 0;
        const int32_t br = baserunning_of(runner[2]);
        // At third a plain limit decides whether a runner who stayed is tried; the runners on
        // second and first face a roll instead.
        if (going || br <= 50) {
            // Rating 80, baserunning 30, a shallow liner in sector 4 and a runner who stayed give
            // 80 + 300 - 60 = 320 against 10000. In sectors below 3 the extra 300 off makes it 20.
            const int32_t s = r + (going ? 150 : 0) + carry - (ball_sector < 3 ? 300 : 0) - 2 * br;
            int pivot = POSITION_THIRD_BASE;
            if (f == POSITION_LEFT_FIELD && shallow && going && rand_1_to_n(500) == 1)
                pivot = POSITION_LEFT_FIELD;
            // Odds of 0 mean that a runner who stayed never gets the close-call narration here,
            // and a failed try passes on to second.
            const TRY_RESULT result = play_double_off(*this, {2, s, going ? 1000 : 10000, pivot, going, 0}, percent);
            if (result != TRY_NEXT)
                return as_outcome(result);
        }
    }
    if (runner[1]) {
        const bool going = runner_going[1] != 0;
        const int32_t br = baserunning_of(runner[1]);
        // Baserunning 0 lets 50 rolls of 200 through, one in four; baserunning 100 lets 50 of 300
        // through, one in six.
        if (going || rand_1_to_n(200 + br) <= 50) {
            const int32_t s = r + (going ? 300 : 0) + carry - 2 * br;
            int pivot = ball_sector >= 3 || shift_right ? POSITION_SHORTSTOP : POSITION_SECOND_BASE;
            if (f == POSITION_CENTER_FIELD && shallow && going && rand_1_to_n(300) == 1)
                pivot = POSITION_CENTER_FIELD;
            const TRY_RESULT result = play_double_off(*this, {1, s, going ? 1000 : 3000, pivot, going, 100}, percent);
            if (result != TRY_NEXT)
                return as_outcome(result);
        }
    }
    if (runner[0]) {
        const bool going = runner_going[0] != 0;
        const int32_t br = baserunning_of(runner[0]);
        if (going || rand_1_to_n(200 + br) <= 50) {
            const int32_t s = r + (going ? 300 : 0) + carry - (ball_sector > 3 ? 300 : 0) - 2 * br;
            int pivot = POSITION_FIRST_BASE;
            if (f == POSITION_RIGHT_FIELD && shallow && going && rand_1_to_n(500) == 1)
                pivot = POSITION_RIGHT_FIELD;
            // Rating 60, baserunning 50, a shallow liner in sector 3 and a runner who was going
            // give 60 + 300 + 300 - 100 = 560. That is held against 5000 here but against 1000 at
            // second.
            const TRY_RESULT result = play_double_off(*this, {0, s, going ? 5000 : 10000, pivot, going, 100}, percent);
            if (result != TRY_NEXT)
                return as_outcome(result);
        }
    }
    return DOUBLE_OFF_NOTHING;
}

void GAME::play_air_out()
{
    open_plate_appearance_record(RESULT_AIR_OUT);
    const int f = fielder_position;
    // A dropped ball is played out by the error check, statistics and all.
    if (check_fielding_error(f))
        return;

    if (try_lined_triple_play()) {
        get_play_text(RESULT_AIR_OUT, 2);
    } else {
        narrate_play(NARRATE_CATCH, 0, 0, 0, 0, 0);
        credit_putout(f);
        // Recorded before the double-off try and the tag-up, since both depend on the number of
        // outs after the catch.
        record_out();
        const int32_t outcome = try_double_off_runner();
        if (outcome == DOUBLE_OFF_MADE) {
            get_play_text(RESULT_AIR_OUT, 1);
        } else if (outcome == DOUBLE_OFF_GOT_BACK) {
            get_play_text(RESULT_AIR_OUT, 0, 0);
        } else {
            if (outs < 3) {
                // Only the lead runner may try to tag up.
                for (int base = 2; base >= 0; base--) {
                    if (runner[base]) {
                        advance_base_close(base, *this);
                        // Stops at the first occupied base even if that runner stays, so nobody
                        // behind him is tried.
                        break;
                    }
                }
            }
            get_play_text(RESULT_AIR_OUT, 0, sacrifice_fly);
        }
    }

    if (fielding_difficulty >= 3) {
        PLAYER* fielder = get_player_at_position(f);
        if (fielder && check_injury_on_play(fielder, INJURY_DEFENSIVE_PLAY))
            replace_injured_player(fielding_side, fielder);
    }
    // There may be no plate appearance record, so the pointer is tested.
    if (batter_plate_appearance)
        batter_plate_appearance->sac = sacrifice_fly;
    record_play_statistics(sacrifice_fly ? PLAY_STAT_SACRIFICE_FLY : PLAY_STAT_AIR_OUT);
    // Cleared last, after the text, the record and the statistics have read it, so it does not
    // carry over into the next play.
    sacrifice_fly = 0;
}
