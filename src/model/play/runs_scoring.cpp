// Runs, earned runs and the pitchers of record. The play handlers only put
// the runners who crossed the plate into scored_runners; the end of the play
// credits them here. Whether a run is earned is decided by replaying the
// half inning without the defence's mistakes: the bases a runner gained
// through them are owed on the runner, and his run is earned once later
// clean advances have paid them before the errors, counted as outs, would
// have ended the inning.

#include <algorithm>

#include "model/codes.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/play/league_totals.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/record_book.h"
#include "model/team/team.h"

namespace {

// Caps both a side's total and an inning's cell of the line score; a run past the cap still
// reaches the players' lines.
constexpr int MAX_SCORE = 250;

// The fielding team's catcher in the game, or null.
PLAYER* catcher_of(const GAME& game, int side)
{
    const TEAM* team = game.teams[side];
    if (!team)
        return nullptr;
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; spot++) {
        if (team->game_lineup[spot].position == POSITION_CATCHER)
            return game.lineup_player(side, spot);
    }
    return nullptr;
}

void charge_catcher_earned_run(const GAME& game)
{
    PLAYER* catcher = catcher_of(game, game.fielding_side);
    BASIC_FIELDING_STATS* line = catcher ? catcher->game_block.game_fielding_record : nullptr;
    if (line && line->er < INT16_MAX)
        line->er++;
}

bool counts_in_league_totals(const GAME& game)
{
    return game.league && game.scheduled_game && game.scheduled_game->game_type == GAME_TYPE_REGULAR_SEASON;
}

// The league's season totals count the runs and runs batted in that the
// players' lines do, on the league line of the player's position too.
void add_batting_to_league_totals(const GAME& game, const PLAYER* player, const BASIC_BATTING_STATS& line)
{
    if (!counts_in_league_totals(game))
        return;
    const int position = player ? player->game_block.game_position : 0;
    if (position > 0)
        add_to_league_batting(*game.league, position, line);
    add_to_league_batting(*game.league, 0, line);
}

// Sends one event to the pitcher's lines and, in a counted game, to the league's. The flags are
// independent because a run can arrive in two parts: the run when it scores, its earned run on a
// later call. The pitcher must not be null.
void pitching_event(GAME& game, PLAYER* pitcher, bool run, bool earned, bool run_support)
{
    BASIC_PITCHING_STATS line;
    line.r = run ? 1 : 0;
    line.er = earned ? 1 : 0;
    line.rs = run_support ? 1 : 0;
    pitcher->record_pitching_event(game.scheduled_game, line, game.batter_bats_left != 0);
    if (counts_in_league_totals(game))
        add_to_league_pitching(*game.league, line);
}

// The player's current plate-appearance record: the last one of this game.
SHORT_BATTING_STATS* current_plate_appearance(PLAYER* player)
{
    const PTRARRAY& list = player->game_plate_appearances;
    return list.count > 0 ? static_cast<SHORT_BATTING_STATS*>(list.get(list.count - 1)) : nullptr;
}

void check_batting_record(GAME& game, PLAYER* player, int category)
{
    game.check_single_game_records(player, game.teams[game.batting_side & 1], category == RECORD_RUNS ? -4 : -3);
}

}  // namespace

// Adds the error outs to the real ones: 1 out and 2 error outs make 3, so the inning would be
// over, while 0 and 2 leave it open. With no error outs the answer is true even at 3 real outs, so
// a run on the last play can still be earned.
bool GAME::inning_still_going_without_errors() const
{
    return error_outs == 0 || outs + error_outs < 3;
}

void GAME::add_runner_bases(int16_t n)
{
    for (PLAYER* on_base : runner) {
        if (on_base)
            on_base->game_block.error_free_bases = static_cast<int16_t>(on_base->game_block.error_free_bases + n);
    }
}

// Pays down the debts of runners who have already scored. The argument gives the bases for results
// without a case of their own, and for a ground out unless it is 0, which counts as 1. Once the
// inning would have ended, the early return leaves the debts as they are.
void GAME::update_responsible_runners(int argument)
{
    if (!inning_still_going_without_errors())
        return;
    int bases = argument;
    switch (play_result) {
    case RESULT_SINGLE:
    case RESULT_WALK:
    case RESULT_HIT_BY_PITCH:
        bases = 1;
        break;
    case RESULT_GROUND_OUT:
        bases = argument == 0 ? 1 : argument;
        break;
    case RESULT_DOUBLE:
        bases = 2;
        break;
    case RESULT_TRIPLE:
        bases = 3;
        break;
    case RESULT_HOME_RUN:
        bases = 4;
        break;
    default:
        break;
    }
    if (bases < 1)
        return;
    // Compacts the list in place: kept cannot overtake i, so no entry is overwritten before it is
    // read.
    int kept = 0;
    for (int i = 0; i < inning_runner_count; i++) {
        PLAYER* scored = inning_runners[i];
        PLAYER_GAME_BLOCK& block = scored->game_block;
        // A runner owing 3 still owes 2 after a single and stays listed; a double then brings him
        // to 0 and off the list.
        block.error_free_bases = static_cast<int16_t>(std::max(block.error_free_bases - bases, 0));
        if (block.error_free_bases > 0) {
            inning_runners[kept++] = scored;
            continue;
        }
        if (block.responsible_pitcher && !block.reached_on_error) {
            // The run itself was charged when he scored, so only the earned run is added; passing
            // true for the run would count it twice.
            pitching_event(*this, block.responsible_pitcher, false, true, false);
            charge_catcher_earned_run(*this);
        }
    }
    for (int i = kept; i < inning_runner_count; i++)
        inning_runners[i] = nullptr;
    inning_runner_count = kept;
}

void GAME::score_runners()
{
    // Without a scheduled game there is no score to raise, so the queued runners are dropped. The
    // flag is cleared here too, or it would carry over to the next play.
    if (scored_runner_count == 0 || !scheduled_game) {
        no_rbi_play = 0;
        scored_runner_count = 0;
        return;
    }
    const int side = batting_side == 1 ? 1 : 0;
    const int inning = scheduled_game->innings;
    PLAYER* own_pitcher = side_pitcher[side];
    const bool starter_alone = own_pitcher && pitchers_used[side] <= 1;
    int runs_batted_in = 0;
    for (int i = 0; i < scored_runner_count; i++) {
        PLAYER* scored = scored_runners[i];
        if (scheduled_game->runs[side] < MAX_SCORE)
            scheduled_game->runs[side]++;
        inning_runs++;
        if (inning >= 1 && inning < SCHEDULED_GAME_INNINGS && scheduled_game->line_score[side][inning - 1] < MAX_SCORE)
            scheduled_game->line_score[side][inning - 1]++;
        if (!scored)
            continue;

        BASIC_BATTING_STATS run;
        run.r = 1;
        scored->record_batting_event(scheduled_game, run);
        add_batting_to_league_totals(*this, scored, run);
        if (SHORT_BATTING_STATS* record = current_plate_appearance(scored); record && record->r < UINT8_MAX)
            record->r++;
        check_batting_record(*this, scored, RECORD_RUNS);

        // On a flagged play the first runner brings no run batted in, and later ones do unless two
        // are out. With three runners, the flag at 1 out gives 2, the flag at 2 outs gives 0, and
        // no flag gives 3.
        if (batter && (!no_rbi_play || (i > 0 && outs != 2))) {
            BASIC_BATTING_STATS rbi;
            rbi.rbi = 1;
            batter->record_batting_event(scheduled_game, rbi);
            add_batting_to_league_totals(*this, batter, rbi);
            if (SHORT_BATTING_STATS* record = current_plate_appearance(batter); record && record->rbi < UINT8_MAX)
                record->rbi++;
            runs_batted_in++;
        }

        PLAYER_GAME_BLOCK& block = scored->game_block;
        // Listed so that update_responsible_runners can turn the run earned later; a run that
        // finds the list full stays unearned.
        if (block.error_free_bases > 0 && inning_runner_count < GAME_MAX_INNING_RUNNERS)
            inning_runners[inning_runner_count++] = scored;

        if (PLAYER* charged = block.responsible_pitcher) {
            const bool earned =
                !block.reached_on_error && block.error_free_bases == 0 && inning_still_going_without_errors();
            pitching_event(*this, charged, true, earned, false);
            if (earned)
                charge_catcher_earned_run(*this);
            // An inherited runner: the run is charged to the pitcher responsible for him, and the
            // current one only has it noted.
            if (charged != pitcher && pitcher && pitcher->game_block.inherited_scored < UINT8_MAX)
                pitcher->game_block.inherited_scored++;
        }
        if (starter_alone)
            pitching_event(*this, own_pitcher, false, false, true);
    }
    if (runs_batted_in > 0 && batter)
        check_batting_record(*this, batter, RECORD_RBI);
    no_rbi_play = 0;
    // Must follow the loop, which raises the score, and precede the clearing of scored_runners,
    // which is searched for the go-ahead run.
    update_pitchers_of_record();
    for (int i = 0; i < scored_runner_count; i++)
        scored_runners[i] = nullptr;
    scored_runner_count = 0;
}

// Acts only when the leader changes, a tie counting as leader 2; runs that merely widen or narrow
// a lead change nothing here.
void GAME::update_pitchers_of_record()
{
    if (!scheduled_game)
        return;
    const int away = scheduled_game->runs[0];
    const int home = scheduled_game->runs[1];
    const int16_t leader = static_cast<int16_t>(away > home ? 0 : home > away ? 1 : 2);
    if (leader == leading_side)
        return;
    leading_side = leader;

    PLAYER* loser = pitcher;
    if (leader != 2) {
        const int batting = scheduled_game->runs[batting_side == 1 ? 1 : 0];
        const int fielding = scheduled_game->runs[batting_side == 1 ? 0 : 1];
        // The go-ahead run sits at the number of runners less the new margin. Behind 1 to 2, two
        // runners make it 3 to 2, so 2 - 1 = 1 picks the second runner. Otherwise the current
        // pitcher remains the loser.
        const int k = scored_runner_count - (batting - fielding);
        if (k >= 0 && k < scored_runner_count && scored_runners[k]
            && scored_runners[k]->game_block.responsible_pitcher)
            loser = scored_runners[k]->game_block.responsible_pitcher;
    }
    if (pitcher) {
        PLAYER_GAME_BLOCK& block = pitcher->game_block;
        if (block.save_situation) {
            BASIC_PITCHING_STATS* line = block.game_pitching_line;
            // The game line's bs doubles as a once-a-game mark, so the season line rises at most
            // once with it.
            if (line && line->bs != 1) {
                line->bs = 1;
                BASIC_PITCHING_STATS* season = block.game_season_pitching_line;
                if (season && scheduled_game->game_type == GAME_TYPE_REGULAR_SEASON)
                    season->bs++;
            }
            block.save_situation = 0;
        }
        block.hold_situation = 0;
    }
    if (leader == 2) {
        winning_pitcher = nullptr;
        losing_pitcher = nullptr;
    } else {
        winning_pitcher = side_pitcher[leader];
        losing_pitcher = loser;
    }
}
